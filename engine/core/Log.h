#pragma once
// The debug log: plain lines collected in memory, so that automation scripts can read back what
// the game wrote since they last looked. Standard error carries warnings and errors only: a
// debug line reaches it only while echo is on (a developer's switch), a warning always does.
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    // Writes one debug line to the collected lines (and to standard error while echo is on).
    static void Write(const std::string& line);
    // Writes a warning: to standard error always, and to the collected lines.
    static void Warn(const std::string& line);
    // Returns the lines written since the previous call and forgets them.
    static std::vector<std::string> TakeCollected();
    // Echoes debug lines to standard error too (off by default); collection continues either way.
    static void SetEcho(bool echo);
};

}  // namespace engine
