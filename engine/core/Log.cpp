/*
 * Keeps log lines in one process-wide list: Write and Warn append to it, and TakeCollected empties
 * it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
// A function-local static is built on first use, so code that runs during static initialisation
// can log too.
std::vector<std::string>& Collected() {
    static std::vector<std::string> lines;
    return lines;
}
bool g_echo = false;
}  // namespace

void Log::Write(const std::string& line) {
    if (g_echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    Collected().push_back(line);
}

void Log::Warn(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    Collected().push_back(line);
}

std::vector<std::string> Log::TakeCollected() {
    std::vector<std::string> out;
    out.swap(Collected());
    return out;
}

void Log::SetEcho(bool echo) { g_echo = echo; }

}  // namespace engine
