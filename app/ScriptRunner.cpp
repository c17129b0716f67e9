/*
 * Executes a text script against the game, one line at a time: each line is split into words,
 * matched to a command, and carried out through the input, clock, store, scene and event systems.
 * Game time moves when a command runs frames, so a script decides exactly how many frames pass
 * between two actions. Print and expect share one path that builds "WHAT = VALUE" lines, so what
 * print shows is what expect compares. Bad commands and missed aims travel as exceptions to the
 * main loop, which reports them with the line number and turns them into the exit code; a failed
 * expect writes its own message and returns false. The current line number and whether the header
 * is still open carry over from line to line.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/MissionProbes.h"
#include "app/ScriptEventArgs.h"
#include "app/ScriptExcerpt.h"
#include "app/ScriptHeader.h"
#include "app/ScriptedAdPlayer.h"
#include "app/ScriptProbes.h"
#include "app/ScriptTargets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/platform/ads/OrvaneSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/EventCenter.h"
#include "game/core/EventCenterException.h"
#include "game/core/GameEventType.h"
#include "game/core/Helper.h"

namespace {

using Error = ScriptRunner::ScriptError;

// What separates words and makes a line blank: one definition for both (and for the header), so
// a line of a stray carriage return, tab, vertical tab or form feed is blank and never an empty
// command.
constexpr const char* kBlank = ScriptHeader::kBlank;

// Runs of blanks count as one separator, so no word is ever empty. Callers rely on that when they
// look at the first character of a word without checking its length.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t pos = line.find_first_not_of(kBlank);
    while (pos != std::string::npos) {
        const size_t end = line.find_first_of(kBlank, pos);
        words.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? end : line.find_first_not_of(kBlank, end);
    }
    return words;
}

// The text without blanks at either end.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The number of single-character edits (insert, delete, change, swap of neighbours) between two
// words.
size_t EditDistance(const std::string& a, const std::string& b) {
    // d[i][j] holds the distance between the first i letters of a and the first j letters of b.
    // Row 0 and column 0 are the cost of building a word from nothing, which is its length.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            // The cheapest of dropping a letter of a, adding a letter of b, or keeping or changing
            // the last letter, where keeping costs nothing.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Two neighbours that are swapped count as one edit instead of two changes. For "tpa"
            // and "tap" the last two letters are crossed, so d[3][3] becomes d[1][1] + 1 = 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// "unknown command 'tpa' (did you mean 'tap'?)", when a known command is close enough.
std::string UnknownCommand(const std::string& cmd) {
    static const char* const kCommands[] = {"frames", "wait",  "clock",  "down",       "move",  "up",
                                            "tap",    "drag",  "hold",   "ad",         "event", "store",
                                            "screenshot", "quit", "print", "expect",   "load",  "frame",
                                            "pointer", "seed", "screen", "save"};
    std::string best;
    // One edit away for short words, two for longer ones; anything further suggests nothing.
    size_t bestDistance = cmd.size() <= 4 ? 2 : 3;
    // The word is cut to 32 characters to bound the table's size; a word that long is more than 20
    // edits from every known command, so the cut cannot create a suggestion. The strict comparison
    // lets the earlier command in the list win a tie.
    for (const char* known : kCommands) {
        const size_t d = EditDistance(cmd.substr(0, 32), known);
        if (d < bestDistance) {
            bestDistance = d;
            best = known;
        }
    }
    std::string message = "unknown command " + ScriptExcerpt::Quoted(cmd);
    if (!best.empty()) {
        message += " (did you mean '" + best + "'?)";
    }
    return message;
}

// Accepts a whole number only when it fills the entire text, so "12x" and an empty text fail. A
// leading plus sign fails too, because from_chars does not take one. On failure out may already
// hold a partial result and must not be used.
bool ParseLong(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The longest single frame a script may run (real frames are clamped far below it).
constexpr double kMaxFrameSeconds = 10.0;

// The longest wait or hold a script may ask for (about 11 days of game time), and the wall
// clock's range (1970 to the year 9999): beyond them the frame count or date would not fit.
constexpr double kMaxScriptSeconds = 1e6;
constexpr double kMaxUnixSeconds = ScriptHeader::kMaxUnixSeconds;

// Follows the rules of ParseLong, and also refuses "inf" and "nan", which from_chars would accept.
// The range checks of the callers depend on this, since a comparison with NaN is false and would
// let it through.
bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Read as a float directly (not through a double), so a float written in its shortest form reads
// back as exactly the same float.
bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Text values print with a newline written as \n.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// The rest of a line after its first n words and the single space that follows them.
std::string RestAfterWords(const std::string& line, int n) {
    // Cuts from the original line instead of joining words again, so blanks inside the rest
    // survive. With n = 1, "event  A b" gives " A b": one space is dropped as the separator and
    // the second one stays. A line that ends with its nth word gives an empty text.
    size_t pos = line.find_first_not_of(kBlank);
    for (int i = 0; i < n && pos != std::string::npos; ++i) {
        pos = line.find_first_of(kBlank, pos);
        if (pos == std::string::npos) {
            return "";
        }
        if (i < n - 1) {
            pos = line.find_first_not_of(kBlank, pos);
        }
    }
    if (pos == std::string::npos || pos >= line.size()) {
        return "";
    }
    return line.substr(pos + 1);
}

}  // namespace

// The streams are used in place, not copied, so they must outlive the runner. fps must be above
// zero: it sets the default frame length of 1 / fps seconds and converts seconds to frames.
ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err, int fps, bool headless)
    : out_(out), err_(err), fps_(fps), headless_(headless) {}

void ScriptRunner::RunFrames(long n) { RunFrames(n, 1.0 / fps_); }

// The wall clock moves after the frame has run, so the game sees the time at which the frame
// started. Both advance by the same dt, which keeps game time and date in step over any number of
// frames.
void ScriptRunner::RunFrames(long n, double dt) {
    for (long i = 0; i < n; ++i) {
        engine::FrameLoop::RunFrame(dt);
        engine::Clock::Advance(dt);
    }
}

// For a script that comes from one stream: the empty second stream ends the run as soon as the
// first one is used up.
int ScriptRunner::Run(std::istream& script) {
    std::istringstream none;
    return Run(script, none);
}

// Plays head to its end and then goes on with rest, as if they were one script. The result is 0
// when the script ends or quits, 1 when an expect fails or an aim is not reached, and 2 when a
// command is wrong or cannot be carried out.
int ScriptRunner::Run(std::istream& head, std::istream& rest) {
    std::string line;
    try {
        while (std::getline(head, line) || std::getline(rest, line)) {
            // Counted before blank and comment lines are skipped, and across both streams, so a
            // reported number matches the line in the script as written.
            ++lineNumber_;
            ScriptHeader::Clean(line, lineNumber_);
            const size_t first = line.find_first_not_of(kBlank);
            if (first == std::string::npos || line[first] == '#') {
                continue;
            }
            if (!Execute(line)) {
                out_.flush();
                return 1;
            }
            // Flushed after each command, so a program reading the output sees the answer before
            // the next line is waited for.
            out_.flush();
        }
    } catch (const QuitRequest&) {
    } catch (const AimFailure& e) {
        // Output goes out before the message, so the two keep their order when both streams end up
        // in the same place.
        out_.flush();
        err_ << "line " << lineNumber_ << ": " << e.message << "\n";
        return 1;
    } catch (const ScriptError& e) {
        out_.flush();
        err_ << "line " << lineNumber_ << ": " << e.message << "\n";
        return 2;
    }
    out_.flush();
    return 0;
}

// Needs a line with at least one word, which Run ensures by skipping blank ones. Returns false
// only for an expect that does not match; a malformed command throws instead.
bool ScriptRunner::Execute(const std::string& line) {
    const auto words = Words(line);
    const std::string& cmd = words[0];
    // The header's lines took effect before the game started (the command line read them).
    if (ScriptHeader::IsHeaderOnly(cmd)) {
        if (!inHeader_) {
            throw Error{cmd + " belongs to the top of the script, before any other command"};
        }
        return true;
    }
    // An absolute clock line may stand in the header as well as later, so it leaves the header
    // open. Any other command that gets this far closes it, "clock +5" included, and from then on
    // seed, screen and save are errors.
    if (!(cmd == "clock" && words.size() == 2 && words[1][0] != '+')) {
        inHeader_ = false;
    }
    if (cmd == "frame") {
        double seconds = 0;
        long count = 1;
        // The count is optional and stays 1 when left out: "frame 0.02 3" runs three frames of
        // 0.02 seconds. A duration of 0 is allowed and runs a frame in which no time passes.
        if (words.size() < 2 || words.size() > 3 || !ParseDouble(words[1], seconds) || seconds < 0 ||
            seconds > kMaxFrameSeconds || (words.size() == 3 && (!ParseLong(words[2], count) || count < 1))) {
            throw Error{"frame needs a duration from 0 to 10 seconds and an optional count of frames"};
        }
        RunFrames(count, seconds);
    } else if (cmd == "pointer") {
        PointerState(words);
    } else if (cmd == "frames") {
        long n = 0;
        if (words.size() != 2 || !ParseLong(words[1], n) || n < 0) {
            throw Error{"frames needs a count of frames"};
        }
        RunFrames(n);
    } else if (cmd == "wait") {
        double seconds = 0;
        if (words.size() != 2 || !ParseDouble(words[1], seconds) || seconds < 0 || seconds > kMaxScriptSeconds) {
            throw Error{"wait needs a number of seconds from 0 to 1000000"};
        }
        // Rounds up so that at least the requested time passes: at 60 frames per second, 0.5
        // seconds is 30 frames and 0.51 seconds (30.6) is 31. The tiny subtraction stops a product
        // that floating point left just above a whole number from costing an extra frame.
        RunFrames(static_cast<long>(std::ceil(seconds * fps_ - 1e-9)));
    } else if (cmd == "clock") {
        Clock(words);
    } else if (cmd == "load") {
        // Has to be tested before the plain hold below, which takes exactly one number and would
        // refuse the longer form.
        Load(words);
    } else if (cmd == "hold" && words.size() >= 2 && words[1] == "until") {
        HoldUntilAim(words);
    } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap" || cmd == "drag" || cmd == "hold") {
        Pointer(words);
    } else if (cmd == "ad") {
        Ad(words);
    } else if (cmd == "event") {
        // Gets the raw text and not the words, because a quoted argument may contain blanks that
        // splitting would lose.
        Event(RestAfterWords(line, 1));
    } else if (cmd == "store") {
        Store(line, words);
    } else if (cmd == "screenshot") {
        Screenshot(words);
    } else if (cmd == "quit") {
        if (words.size() != 1) {
            throw Error{"quit takes no arguments"};
        }
        // Leaves through an exception so that Run stops at once with result 0, whatever lines are
        // left.
        throw QuitRequest{};
    } else if (cmd == "print") {
        if (words.size() < 2) {
            throw Error{"print needs what to print"};
        }
        for (const auto& l : PrintLines(RestAfterWords(line, 1), true)) {
            out_ << l << "\n";
        }
    } else if (cmd == "expect") {
        const std::string rest = RestAfterWords(line, 1);
        // The first " = " separates name and value, so the value may contain " = " itself. For
        // "expect timescale = 1" the name is "timescale" and the value is "1".
        const size_t eq = rest.find(" = ");
        if (eq == std::string::npos) {
            throw Error{"expect needs the form: expect X = VALUE"};
        }
        const std::string what = rest.substr(0, eq);
        const std::string got = PrintLines(what, true).front();
        // PrintLines trims the name, so the expected text is built from the trimmed name too. The
        // value is compared exactly as written, including blanks at its end. Only the first line
        // of the answer counts, so for log or analytics the number of entries is checked, not
        // their text.
        if (got != Trimmed(what) + " = " + rest.substr(eq + 3)) {
            const size_t gotEq = got.find(" = ");
            const std::string gotValue = gotEq == std::string::npos ? got : got.substr(gotEq + 3);
            err_ << "line " << lineNumber_ << ": expected " << rest.substr(eq + 3) << ", got " << gotValue << "\n";
            return false;
        }
    } else {
        throw Error{UnknownCommand(cmd)};
    }
    return true;
}

// Answers one question about the game. The first line is always "WHAT = VALUE", with the question
// repeated as it was asked; further lines appear only for targets, log and analytics. Because the
// result is never empty, expect can take its first line without checking.
std::vector<std::string> ScriptRunner::PrintLines(const std::string& whatIn, bool consumeLog) {
    const auto words = Words(whatIn);
    // Reached by an expect with nothing before its " = ", so an empty name is an error and not an
    // empty answer.
    if (words.empty()) {
        throw Error{"print needs what to print"};
    }
    const std::string what = Trimmed(whatIn);
    const std::string& kind = words[0];
    auto one = [&](const std::string& value) { return std::vector<std::string>{what + " = " + value}; };
    auto noArgs = [&]() {
        if (words.size() != 1) {
            throw Error{"print " + kind + " takes no arguments"};
        }
    };
    if (kind == "scene") {
        noArgs();
        return one(std::to_string(engine::SceneManager::ActiveIndex()) + " " + engine::SceneManager::ActiveName());
    }
    if (kind == "screen") {
        noArgs();
        return one(std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()));
    }
    if (kind == "camera") {
        noArgs();
        return one(MissionProbes::Camera());
    }
    if (kind == "scope") {
        noArgs();
        return one(MissionProbes::Scope());
    }
    if (kind == "mission") {
        noArgs();
        return one(MissionProbes::Mission());
    }
    if (kind == "aim") {
        noArgs();
        return one(MissionProbes::Aim());
    }
    if (kind == "targets") {
        noArgs();
        const auto lines = MissionProbes::Targets();
        // The first target line shares the line of the question and the others follow as they are.
        // This relies on Targets giving at least one line.
        std::vector<std::string> out{what + " = " + lines.front()};
        out.insert(out.end(), lines.begin() + 1, lines.end());
        return out;
    }
    if (kind == "timescale") {
        noArgs();
        return one(ScriptProbes::FormatFloat(engine::Time::TimeScale()));
    }
    if (kind == "panels") {
        noArgs();
        return one(ScriptProbes::Panels());
    }
    if (kind == "cells") {
        noArgs();
        return one(ScriptProbes::Cells());
    }
    if (kind == "sounds") {
        noArgs();
        return one(ScriptProbes::Sounds());
    }
    if (kind == "store") {
        if (words.size() != 2) {
            throw Error{"print store needs one key"};
        }
        const std::string& key = words[1];
        // The stored kind picks the getter, so the script need not name a type. A key of none of
        // the three kinds reads "(missing)", which a script can expect like any other value.
        switch (engine::KeyValueStore::KindOf(key)) {
            case engine::KeyValueStore::Kind::Int:
                return one(std::to_string(engine::KeyValueStore::GetInt(key)));
            case engine::KeyValueStore::Kind::Float:
                return one(ScriptProbes::FormatFloat(engine::KeyValueStore::GetFloat(key)));
            case engine::KeyValueStore::Kind::String:
                return one(Escape(engine::KeyValueStore::GetString(key)));
            default:
                return one("(missing)");
        }
    }
    if (kind == "digest") {
        noArgs();
        return one(engine::KeyValueStore::Digest());
    }
    if (kind == "format") {
        double value = 0;
        if (words.size() < 2 || words.size() > 3 || !ParseDouble(words[1], value)) {
            throw Error{"print format needs a number and optional digits"};
        }
        if (words.size() == 3) {
            long digits = 0;
            if (!ParseLong(words[2], digits) || digits < 0 || digits > 15) {
                throw Error{"print format: digits must be a whole number from 0 to 15"};
            }
            return one(Helper::DoubleConvertToString(value, static_cast<int>(digits)));
        }
        return one(Helper::DoubleConvertToString(value));
    }
    if (kind == "text" || kind == "shown") {
        if (words.size() != 2 || !ScriptTargets::WellFormed(words[1])) {
            throw Error{"print " + kind + " needs one target"};
        }
        // Resolved with false, where the pointer commands pass true and speak of active objects.
        // An object that is inactive or absent is thus a normal "no" for shown, while text needs a
        // match and fails without one.
        engine::GameObject* target = ScriptTargets::Resolve(words[1], false);
        if (kind == "shown") {
            return one(target != nullptr && target->ActiveInHierarchy() ? "yes" : "no");
        }
        if (target == nullptr) {
            throw Error{"no object matches " + ScriptExcerpt::Quoted(words[1])};
        }
        return one(Escape(ScriptProbes::Text(target)));
    }
    if (kind == "log") {
        noArgs();
        // The messages are taken whether or not consumeLog is set; the flag only decides whether
        // they follow the count as "log ..." lines.
        const auto lines = engine::Log::TakeCollected();
        std::vector<std::string> out{what + " = " + std::to_string(lines.size())};
        if (consumeLog) {
            for (const auto& l : lines) {
                out.push_back("log " + Escape(l));
            }
        }
        return out;
    }
    if (kind == "analytics") {
        noArgs();
        const auto events = ScriptProbes::Analytics();
        std::vector<std::string> out{what + " = " + std::to_string(events.size())};
        for (const auto& e : events) {
            out.push_back("analytics " + Escape(e));
        }
        return out;
    }
    throw Error{"unknown print " + ScriptExcerpt::Quoted(kind)};
}

void ScriptRunner::Clock(const std::vector<std::string>& words) {
    if (words.size() != 2) {
        throw Error{"clock needs +SECONDS or UNIX_SECONDS"};
    }
    double value = 0;
    // A plus sign moves the clock forward from its present time, and a plain number sets it. The
    // sign is cut off before parsing because from_chars would refuse it. The sum is checked
    // against the upper limit before the clock is touched, so a refused line leaves the time as it
    // was.
    if (words[1][0] == '+') {
        if (!ParseDouble(words[1].substr(1), value) || value < 0 ||
            engine::Clock::UnixNow() + value > kMaxUnixSeconds) {
            throw Error{"clock +SECONDS needs a number of seconds that keeps the date before the year 10000"};
        }
        engine::Clock::Advance(value);
    } else {
        if (!ParseDouble(words[1], value) || value < 0 || value > kMaxUnixSeconds) {
            throw Error{"clock needs +SECONDS or UNIX_SECONDS from 0 to 253402300799"};
        }
        engine::Clock::SetScripted(value);
    }
}

// Carries out the pointer commands that also run frames. The new pointer state is set first and a
// frame follows, so the game has had a frame to react before the next script line.
void ScriptRunner::Pointer(const std::vector<std::string>& words) {
    const std::string& cmd = words[0];
    // Reads "TARGET" or "X Y" starting at word i; returns the screen point.
    auto point = [&](size_t i, size_t& used) -> glm::vec2 {
        if (i + 1 < words.size()) {
            double x = 0;
            double y = 0;
            // Two numbers in a row are taken as coordinates before a target name is considered.
            // The count of words used tells the caller where the next point starts: in "drag 10 20
            // B" the first point takes two words, so the second starts at word 3.
            if (ParseDouble(words[i], x) && ParseDouble(words[i + 1], y)) {
                used = 2;
                return {static_cast<float>(x), static_cast<float>(y)};
            }
        }
        if (i >= words.size() || !ScriptTargets::WellFormed(words[i])) {
            throw Error{cmd + " needs a target or X Y"};
        }
        used = 1;
        engine::GameObject* target = ScriptTargets::Resolve(words[i], true);
        if (target == nullptr) {
            throw Error{"no active object matches " + ScriptExcerpt::Quoted(words[i])};
        }
        glm::vec2 p;
        if (!ScriptTargets::ScreenPointOf(target, p)) {
            throw Error{ScriptExcerpt::Of(words[i]) + " is off screen"};
        }
        return p;
    };
    size_t used = 0;
    if (cmd == "up") {
        if (words.size() != 1) {
            throw Error{"up takes no arguments"};
        }
        // Releases where the pointer already is, so the release itself does not look like a
        // movement.
        engine::Input::SetPointer(false, engine::Input::PointerPosition());
        RunFrames(1);
    } else if (cmd == "hold") {
        double seconds = 0;
        if (words.size() != 2 || !ParseDouble(words[1], seconds) || seconds < 0 || seconds > kMaxScriptSeconds) {
            throw Error{"hold needs a number of seconds from 0 to 1000000"};
        }
        // Holding only lets frames pass and never presses, so an earlier down must have left the
        // pointer pressed.
        if (!engine::Input::PointerPressed()) {
            throw Error{"hold needs the pointer down"};
        }
        RunFrames(static_cast<long>(std::ceil(seconds * fps_ - 1e-9)));
    } else if (cmd == "down" || cmd == "move" || cmd == "tap") {
        const glm::vec2 p = point(1, used);
        if (1 + used != words.size()) {
            throw Error{cmd + " needs a target or X Y"};
        }
        engine::Input::SetPointer(true, p);
        RunFrames(1);
        // A tap is a press with a frame and a release with another frame, two in total, so the
        // game sees both states. For down and move the pointer stays pressed.
        if (cmd == "tap") {
            engine::Input::SetPointer(false, p);
            RunFrames(1);
        }
    } else {  // drag A B
        const glm::vec2 a = point(1, used);
        const size_t second = 1 + used;
        if (second >= words.size()) {
            throw Error{"drag needs two targets"};
        }
        engine::Input::SetPointer(true, a);
        RunFrames(1);
        size_t usedB = 0;
        // The end point is looked up after the press has had its frame, so a target that the press
        // moved or created is found where it is now.
        const glm::vec2 b = point(second, usedB);
        if (second + usedB != words.size()) {
            throw Error{"drag needs two targets"};
        }
        // Moves in ten equal steps with a frame for each, so the game sees a path and not a jump:
        // from (0, 0) to (100, 50), step 3 is at (30, 15). With the press and the release a drag
        // takes 12 frames. Step 10 uses the factor 1, which brings the pointer to b before it is
        // released there.
        for (int i = 1; i <= 10; ++i) {
            engine::Input::SetPointer(true, a + (b - a) * (static_cast<float>(i) / 10.0f));
            RunFrames(1);
        }
        engine::Input::SetPointer(false, b);
        RunFrames(1);
    }
}

void ScriptRunner::Ad(const std::vector<std::string>& words) {
    constexpr const char* kUsage =
        "ad needs: ad ready yes|no, ad next full|close|error, ad player yes|no or ad end full|close|error|dismissed";
    if (words.size() != 3) {
        throw Error{kUsage};
    }
    if (words[1] == "player" && (words[2] == "yes" || words[2] == "no")) {
        // The scripted player is cleared on both yes and no, so nothing from an earlier use
        // carries over when it is put in or taken out.
        ScriptedAdPlayer::Instance().Clear();
        engine::OrvaneSdk::getInstance().setPresenter(words[2] == "yes" ? &ScriptedAdPlayer::Instance() : nullptr);
    } else if (words[1] == "end" &&
               (words[2] == "full" || words[2] == "close" || words[2] == "error" || words[2] == "dismissed")) {
        std::string problem;
        if (!ScriptedAdPlayer::Instance().End(words[2], problem)) {
            throw Error{problem};
        }
    } else if (words[1] == "ready" && (words[2] == "yes" || words[2] == "no")) {
        ScriptProbes::SetAdReady(words[2] == "yes");
    } else if (words[1] == "next" && (words[2] == "full" || words[2] == "close" || words[2] == "error")) {
        ScriptProbes::SetAdNext(words[2]);
    } else {
        throw Error{kUsage};
    }
}

// Sets the pointer without running a frame, unlike down and up, so the script chooses when and how
// long the next frame is. Coordinates are parsed straight into floats to reproduce a written
// position exactly.
void ScriptRunner::PointerState(const std::vector<std::string>& words) {
    constexpr const char* kUsage = "pointer needs: pointer down X Y, pointer up X Y or pointer cancel";
    if (words.size() == 2 && words[1] == "cancel") {
        engine::Input::CancelPointer();
        return;
    }
    float x = 0;
    float y = 0;
    if (words.size() != 4 || (words[1] != "down" && words[1] != "up") || !ParseFloat(words[2], x) ||
        !ParseFloat(words[3], y)) {
        throw Error{kUsage};
    }
    engine::Input::SetPointer(words[1] == "down", {x, y});
}

void ScriptRunner::Event(const std::string& rest) {
    const auto tokens = ScriptEventArgs::Tokenize(rest);
    if (!tokens) {
        throw Error{"event: unterminated quoted text"};
    }
    if (tokens->empty()) {
        throw Error{"event needs an event name"};
    }
    const auto type = GameEventTypeFromName((*tokens)[0]);
    if (!type) {
        throw Error{"unknown event " + ScriptExcerpt::Quoted((*tokens)[0])};
    }
    std::vector<EventArg> args;
    for (size_t i = 1; i < tokens->size(); ++i) {
        std::string problem;
        // Token 0 is the event's name, so token i is argument i - 1. The event type and that
        // position go to the parser along with the text.
        const auto arg = ScriptEventArgs::Parse((*tokens)[i], *type, static_cast<int>(i - 1), problem);
        if (!arg) {
            throw Error{problem};
        }
        args.push_back(*arg);
    }
    try {
        EventCenter::BroadcastDynamic(*type, args);
    } catch (const EventCenterException& e) {
        // An error raised by the broadcast is part of the script's output, not a fault in the
        // script: it is printed and the run goes on with the next line.
        out_ << "error: " << e.what() << "\n";
    }
}

void ScriptRunner::Store(const std::string& line, const std::vector<std::string>& words) {
    if (words.size() >= 2 && words[1] == "del") {
        if (words.size() != 3) {
            throw Error{"store del needs one key"};
        }
        engine::KeyValueStore::DeleteKey(words[2]);
        return;
    }
    if (words.size() < 4 || words[1] != "set") {
        throw Error{"store needs: store set KEY int|float|string VALUE or store del KEY"};
    }
    const std::string& key = words[2];
    const std::string& kind = words[3];
    if (kind == "string") {
        // A string takes the rest of the line as it stands, so it may contain blanks, and with
        // nothing after the word string an empty text is stored. This is why string is handled
        // before the check for exactly five words.
        engine::KeyValueStore::SetString(key, RestAfterWords(line, 4));
        return;
    }
    if (words.size() != 5) {
        throw Error{"store set " + ScriptExcerpt::Of(kind) + " needs one value"};
    }
    if (kind == "int") {
        long v = 0;
        // long can be wider than 32 bits, so the range is checked before the cast; 2147483648 is
        // refused and not wrapped to a negative number.
        if (!ParseLong(words[4], v) || v < INT32_MIN || v > INT32_MAX) {
            throw Error{"store set int needs a 32-bit whole number"};
        }
        engine::KeyValueStore::SetInt(key, static_cast<int>(v));
    } else if (kind == "float") {
        double v = 0;
        if (!ParseDouble(words[4], v)) {
            throw Error{"store set float needs a number"};
        }
        engine::KeyValueStore::SetFloat(key, static_cast<float>(v));
    } else {
        throw Error{"store set needs the kind int, float or string"};
    }
}

void ScriptRunner::Screenshot(const std::vector<std::string>& words) {
    if (words.size() != 2) {
        throw Error{"screenshot needs a file name"};
    }
    if (headless_) {
        throw Error{"screenshot needs a window (this run is headless)"};
    }
    std::string problem;
    if (!ScriptProbes::Screenshot(words[1], problem)) {
        throw Error{problem};
    }
}

void ScriptRunner::Load(const std::vector<std::string>& words) {
    long index = 0;
    const int count = engine::SceneManager::SceneCount();
    if (words.size() != 2 || !ParseLong(words[1], index) || index < 0 || index >= count) {
        throw Error{"load needs a build index from 0 to " + std::to_string(count - 1)};
    }
    engine::SceneManager::LoadScene(static_cast<int>(index));
    // One frame runs straight after the request, so the next script line does not act before the
    // game has had a frame.
    RunFrames(1);
}

// Runs frames with the pointer held until the aim is on the target. The time given is a limit and
// not a duration, so the command returns as soon as the aim holds.
void ScriptRunner::HoldUntilAim(const std::vector<std::string>& words) {
    double seconds = 0;
    if (words.size() != 5 || words[2] != "aim" || !ScriptTargets::WellFormed(words[3]) ||
        !ParseDouble(words[4], seconds) || seconds < 0 || seconds > kMaxScriptSeconds) {
        throw Error{"hold until aim needs a target and a number of seconds from 0 to 1000000"};
    }
    if (!engine::Input::PointerPressed()) {
        throw Error{"hold until aim needs the pointer down"};
    }
    // Kept as a handle because the frames run below may destroy the object; the handle is asked
    // again on each pass instead of keeping a raw pointer.
    const engine::Handle<engine::GameObject> target(ScriptTargets::Resolve(words[3], true));
    if (!target) {
        throw Error{"no active object matches " + ScriptExcerpt::Quoted(words[3])};
    }
    const long frames = static_cast<long>(std::ceil(seconds * fps_ - 1e-9));
    // The aim is tested before each frame and once more after the last. With a limit of 3 frames
    // there are tests at i = 0, 1, 2 and 3, and an aim that already holds costs no frame.
    for (long i = 0;; ++i) {
        const engine::GameObject* object = target.Get();
        if (object == nullptr || !object->ActiveInHierarchy()) {
            break;
        }
        if (MissionProbes::AimHolds(object)) {
            return;
        }
        // Gives up early when the scope is no longer aiming, as well as when the frames are used
        // up.
        if (!MissionProbes::ScopeAiming() || i == frames) {
            break;
        }
        RunFrames(1);
    }
    // A missed aim is an outcome of the game and not a mistake in the script, so it has its own
    // exception type and ends the run with 1 instead of 2.
    throw AimFailure{"aim never reached " + words[3]};
}
