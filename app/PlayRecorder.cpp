#include "app/PlayRecorder.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "app/ScriptHeader.h"
#include "app/ScriptProbes.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "game/ui/SaveNotice.h"

namespace {
// Frames between flushes of the file (about a second of play).
constexpr long kFramesPerFlush = 60;
}  // namespace

std::string PlayRecorder::Exact(double value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

bool PlayRecorder::Open(const std::string& file, std::string& problem) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        problem = "cannot write the recording " + file;
        return false;
    }
    return true;
}

void PlayRecorder::WriteHeader(std::uint32_t seed, double clock, int screenWidth, int screenHeight) {
    const std::time_t start = static_cast<std::time_t>(clock);
    char date[32] = "";
    std::tm utc{};
    if (gmtime_r(&start, &utc) != nullptr) {
        std::strftime(date, sizeof(date), "%Y-%m-%d %H:%M:%S UTC", &utc);
    }
    out_ << "# ScopeForge recording of real play, started " << date << "\n"
         << "# Replay: scopeforge --headless --script THIS_FILE (a fresh save of its own)\n";
    // The player was told the save was rebuilt (or cannot be kept); a replay starts from the
    // save the game went on with and shows no notice, so the words are kept for the reader.
    if (const auto notice = engine::KeyValueStore::PendingNotice()) {
        std::string words = SaveNotice::Message(*notice);
        std::replace(words.begin(), words.end(), '\n', ' ');
        out_ << "# The game started with this notice, which the replay does not show: " << words << "\n";
    }
    out_ << "seed " << seed << "\n"
         << "clock " << Exact(clock) << "\n"
         << "screen " << screenWidth << "x" << screenHeight << "\n"
         << "save\n";
    for (const auto& entry : engine::KeyValueStore::Entries()) {
        out_ << "save " << entry.key << " ";
        if (const int* i = std::get_if<int>(&entry.value)) {
            out_ << "int " << *i;
        } else if (const float* f = std::get_if<float>(&entry.value)) {
            out_ << "float " << ScriptProbes::FormatFloat(*f);
        } else {
            out_ << "string " << ScriptHeader::EscapeValue(std::get<std::string>(entry.value));
        }
        out_ << "\n";
    }
    out_ << "ad player yes\n";
    out_.flush();
}

void PlayRecorder::WriteLine(const std::string& line) {
    FlushFrames();
    out_ << line << "\n";
}

void PlayRecorder::FlushFrames() {
    if (runCount_ == 0) {
        return;
    }
    out_ << "frame " << Exact(runSeconds_);
    if (runCount_ > 1) {
        out_ << " " << runCount_;
    }
    out_ << "\n";
    runCount_ = 0;
}

void PlayRecorder::BeforeFrame() {
    if (!adEndings_.empty()) {
        FlushFrames();
        out_ << adEndings_;
        adEndings_.clear();
    }
}

void PlayRecorder::ClockJump(double seconds) { WriteLine("clock +" + Exact(seconds)); }

void PlayRecorder::AfterFrame(double seconds) {
    // What this frame saw of the pointer, written before the frame when it changed.
    const bool pressed = engine::Input::GetMouseButton(0);
    const glm::vec2 position = engine::Input::MousePosition();
    const bool cancelled =
        engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Canceled;
    if (cancelled || pressed != pressed_ || position != position_) {
        // A cancel keeps the position the pointer had: the line needs none.
        WriteLine(cancelled ? std::string("pointer cancel")
                            : std::string("pointer ") + (pressed ? "down " : "up ") + ScriptProbes::FormatFloat(position.x) + " " +
                                  ScriptProbes::FormatFloat(position.y));
        pressed_ = pressed;
        position_ = position;
    }
    if (runCount_ > 0 && seconds != runSeconds_) {
        FlushFrames();
    }
    runSeconds_ = seconds;
    ++runCount_;
    BeforeFrame();  // the endings reported while this frame ran follow it
    if (++framesSinceFlush_ >= kFramesPerFlush) {
        FlushFrames();
        out_.flush();
        framesSinceFlush_ = 0;
    }
}

void PlayRecorder::AdEnded(const std::string& ending) { adEndings_ += "ad end " + ending + "\n"; }

void PlayRecorder::Finish() {
    if (!out_.is_open()) {
        return;
    }
    BeforeFrame();
    FlushFrames();
    out_ << "expect digest = " << engine::KeyValueStore::Digest() << "\n";
    out_.close();
}
