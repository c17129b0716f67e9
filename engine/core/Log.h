#pragma once
// The debug log: plain lines written to standard error and also collected in memory, so that
// automation scripts can read back what the game wrote since they last looked.
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    // Writes one line to standard error and to the collected lines.
    static void Write(const std::string& line);
    // Returns the lines written since the previous call and forgets them.
    static std::vector<std::string> TakeCollected();
    // Stops (or restarts) echoing to standard error; collection continues either way.
    static void SetEcho(bool echo);
};

}  // namespace engine
