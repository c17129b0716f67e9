#pragma once
// Writes real windowed play down as an automation script that replays it exactly (--record):
// a header with the seed, the starting clock, the screen and the whole save the game started
// from (and, as a comment, the save notice the player was shown, which a replay cannot show);
// then, frame by frame, the pointer as that frame saw it (`pointer down X Y`, `pointer up X Y`, `pointer cancel`),
// each frame's real duration (`frame SECONDS [COUNT]`), jumps of the wall clock when real time
// ran ahead of the frames (`clock +SECONDS`), and how every full-screen ad ended (`ad end ...`);
// at the end, `expect digest = HEX` with the save's digest when the player quit, so a replay
// checks itself. The file is written as the game goes (flushed about once a second), so a game
// that crashes leaves a recording up to its last second.
#include <cstdint>
#include <fstream>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/ads/VideoEnd.h"

class PlayRecorder {
public:
    // Opens the file for writing; false with the reason when it cannot.
    bool Open(const std::string& file, std::string& problem);
    // The header: seed, starting clock, screen size, `ad player yes` and the save as the store
    // holds it now (call after the engine started, before the first scene loads).
    void WriteHeader(std::uint32_t seed, double clock, int screenWidth, int screenHeight);
    // Before a frame: the ad endings reported since the last frame (outside any frame).
    void BeforeFrame();
    // Before a frame: the wall clock is moved forward by seconds.
    void ClockJump(double seconds);
    // After a frame of the given duration: its pointer state (read from the input now) and the
    // frame itself, then the ad endings reported while it ran.
    void AfterFrame(double seconds);
    // A full-screen ad ended as the player left it ("full", "close", "error" or "dismissed").
    void AdEnded(const std::string& ending);
    // The last line (the save's digest now) and the file's end.
    void Finish();

    // The shortest text that reads back as exactly this number.
    static std::string Exact(double value);

private:
    void WriteLine(const std::string& line);
    void FlushFrames();

    std::ofstream out_;
    bool pressed_ = false;
    glm::vec2 position_{0.0f};
    double runSeconds_ = 0.0;  // the frames not yet written: runCount_ of this duration
    long runCount_ = 0;
    std::string adEndings_;   // `ad end` lines of the frame now running
    long framesSinceFlush_ = 0;
};
