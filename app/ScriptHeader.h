#pragma once
// The lines at the top of a script that set up the run before the game starts, so that a script
// (a recorded game above all) carries its own starting point: `seed N`, `clock UNIX_SECONDS`,
// `screen WxH`, and `save` (the run starts from a save of its own: an empty one, plus each entry
// of a following `save KEY int|float|string VALUE` line). The header ends at the first other
// command; comments and blank lines may stand among its lines. The header wins over the
// command line's flags (a recorded game must start as it was recorded).
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

class ScriptHeader {
public:
    // What separates the words of a script line (and makes a line blank).
    static constexpr const char* kBlank = " \t\r\v\f";
    // The wall clock's range, 1970 to the year 9999, in UNIX seconds.
    static constexpr double kMaxUnixSeconds = 253402300799.0;
    // The smallest and largest screen sides the layouts and the render target are made for.
    static constexpr int kMinScreenSide = 240;
    static constexpr int kMaxScreenSide = 8192;

    std::optional<std::uint32_t> seed;
    std::optional<double> clock;
    std::optional<std::pair<int, int>> screen;
    // True when the script brings its starting save (a `save` line), with its entries in script
    // order.
    bool hasSave = false;
    std::vector<engine::KeyValueStore::Entry> save;

    // Reads a script's header from its stream, up to and including the first line after it (so
    // a script on standard input is not read ahead); every line taken is appended to consumed,
    // for the runner to run before the rest of the stream. On a malformed header line returns
    // nothing and sets error to "line N: MESSAGE" as the script runner reports it.
    static std::optional<ScriptHeader> Read(std::istream& script, std::string& consumed, std::string& error);

    // Makes the open store hold exactly the header's save (when it has one).
    void ApplySave() const;

    // Whether a command word belongs to the header only (seed, screen, save).
    static bool IsHeaderOnly(const std::string& command);
    // A line as the runner reads it: without a UTF-8 byte-order mark on line 1 and without
    // trailing carriage returns.
    static void Clean(std::string& line, int lineNumber);

    // The text of a string value in a save line, and back: a backslash, a newline and a carriage
    // return are written \\, \n and \r, so every stored string fits on one line.
    static std::string EscapeValue(const std::string& value);
    static std::optional<std::string> UnescapeValue(const std::string& text);
};
