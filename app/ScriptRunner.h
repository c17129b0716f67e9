#pragma once
// Plays the game from an automation script: one command per line, run in order, with output
// lines and exit codes that tests and tools rely on (0 all ran and every expect held, 1 an
// expect failed, 2 the script is malformed, 3 the game itself failed).
#include <istream>
#include <ostream>
#include <string>
#include <vector>

class ScriptRunner {
public:
    // fps: scripted frames per second (each frame lasts exactly 1/fps s).
    ScriptRunner(std::ostream& out, std::ostream& err, int fps, bool headless);

    // Runs every line of the script; returns the exit status.
    int Run(std::istream& script);
    // Runs the lines of head, then those of rest, numbered as one script.
    int Run(std::istream& head, std::istream& rest);
    // Runs n frames (also used by the command line's --frames).
    void RunFrames(long n);
    // Runs n frames of the given unscaled duration each.
    void RunFrames(long n, double seconds);

    // Thrown for a malformed line (exit 2).
    struct ScriptError {
        std::string message;
    };
    // Thrown by quit.
    struct QuitRequest {};
    // Thrown when a wait for a condition ran out (fails as an expect does, exit 1).
    struct AimFailure {
        std::string message;
    };

private:
    // Runs one line; returns false when an expect failed (the message is printed).
    bool Execute(const std::string& line);
    // The output line of `print WHAT` (first line only for log and analytics).
    std::vector<std::string> PrintLines(const std::string& what, bool consumeLog);

    void Pointer(const std::vector<std::string>& words);
    void Ad(const std::vector<std::string>& words);
    // pointer down|up X Y, pointer cancel: the pointer the next frame sees (no frame runs).
    void PointerState(const std::vector<std::string>& words);
    void Event(const std::string& rest);
    void Store(const std::string& line, const std::vector<std::string>& words);
    void Clock(const std::vector<std::string>& words);
    // load N: the scene of build index N at once (one frame).
    void Load(const std::vector<std::string>& words);
    // hold until aim TARGET SECONDS.
    void HoldUntilAim(const std::vector<std::string>& words);
    void Screenshot(const std::vector<std::string>& words);

    std::ostream& out_;
    std::ostream& err_;
    int fps_;
    bool headless_;
    int lineNumber_ = 0;
    bool inHeader_ = true;  // no command other than the header's has run yet
};
