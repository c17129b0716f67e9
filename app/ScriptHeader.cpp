/*
 * Parses the settings at the top of a script and can put its save into the store. Read goes line
 * by line until a command that is not a header setting, collecting values without touching the
 * store; ApplySave does that later, as a separate step. Read also copies the lines it takes from
 * the stream into consumed, including the one that ended the header, so the caller still has their
 * text. EscapeValue and UnescapeValue are inverses that keep a string value on one line.
 */
#include "app/ScriptHeader.h"

#include <charconv>
#include <cmath>

#include "app/ScriptExcerpt.h"

namespace {

using Limits = ScriptHeader;

// Succeeds only if the whole text is one number in T's range: "12x" leaves ptr short of the end,
// and a leading + or blank is refused. For an unsigned T a minus sign is refused as well. Since
// "12x" still stores 12 in out, callers must use out only after success.
template <typename T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// The word starting at pos (moved past it and the blanks after it).
std::string NextWord(const std::string& line, size_t& pos) {
    pos = line.find_first_not_of(Limits::kBlank, pos);
    if (pos == std::string::npos) {
        return "";
    }
    const size_t end = line.find_first_of(Limits::kBlank, pos);
    std::string word = line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // pos stops on the blank right after the word, not beyond it. ParseSave counts on this to drop
    // exactly one separator and keep further leading spaces of a string value.
    pos = end == std::string::npos ? line.size() : end;
    return word;
}

// Reads "save KEY KIND VALUE"; the value of a string is the rest of the line after one space.
bool ParseSave(const std::string& line, size_t pos, engine::KeyValueStore::Entry& entry, std::string& problem) {
    const std::string key = NextWord(line, pos);
    const std::string kind = NextWord(line, pos);
    // The default message for the failures below that set none of their own, an unknown kind among
    // them. It is set on success too, so it means something only when the result is false.
    problem = "save needs: save KEY int|float|string VALUE";
    if (key.empty()) {
        return false;
    }
    entry.key = key;
    if (kind == "string") {
        // With nothing after the kind the value is the empty string, which is valid. In "save k
        // string  x" one space is the separator and the value is " x".
        const auto value = ScriptHeader::UnescapeValue(pos < line.size() ? line.substr(pos + 1) : "");
        if (!value) {
            problem = "save " + ScriptExcerpt::Of(key) + ": a backslash in a string stands before \\, n or r only";
            return false;
        }
        entry.value = *value;
        return true;
    }
    const std::string value = NextWord(line, pos);
    // A number must be the last word on the line; trailing words are refused.
    if (value.empty() || !NextWord(line, pos).empty()) {
        return false;
    }
    if (kind == "int") {
        int v = 0;
        if (!ParseWhole(value, v)) {
            problem = "save " + ScriptExcerpt::Of(key) + " int needs a 32-bit whole number";
            return false;
        }
        entry.value = v;
        return true;
    }
    if (kind == "float") {
        float v = 0;
        // from_chars accepts "inf" and "nan", so finiteness needs its own test.
        if (!ParseWhole(value, v) || !std::isfinite(v)) {
            problem = "save " + ScriptExcerpt::Of(key) + " float needs a finite number";
            return false;
        }
        entry.value = v;
        return true;
    }
    return false;
}

}  // namespace

// getline leaves the \r of a CRLF line end in place. Stripping it loses nothing from a saved
// string, since EscapeValue writes a real carriage return as a backslash and r.
void ScriptHeader::Clean(std::string& line, int lineNumber) {
    if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) {
        line.erase(0, 3);  // a UTF-8 byte-order mark written by some editors
    }
    while (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
}

// clock is not listed, because its +SECONDS form is an ordinary command that ends the header.
bool ScriptHeader::IsHeaderOnly(const std::string& command) {
    return command == "seed" || command == "screen" || command == "save";
}

// Gives the header, or none with error set to the first bad line. Input that ends early, even
// empty input, is a valid header with whatever was found. When seed, clock or screen is repeated,
// the last one wins.
std::optional<ScriptHeader> ScriptHeader::Read(std::istream& in, std::string& consumed, std::string& error) {
    ScriptHeader header;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Stored before Clean changes the line, and with a line break even if the last line had
        // none.
        consumed += line;
        consumed += '\n';
        Clean(line, number);
        size_t pos = 0;
        const std::string command = NextWord(line, pos);
        if (command.empty() || command[0] == '#') {
            continue;
        }
        // Kept because the reads below move pos, while ParseSave has to start again right after
        // the command.
        const size_t afterCommand = pos;
        const std::string value = NextWord(line, pos);
        const bool single = !value.empty() && NextWord(line, pos).empty();
        auto fail = [&](const std::string& message) {
            error = "line " + std::to_string(number) + ": " + message;
            return std::nullopt;
        };
        if (command == "seed") {
            std::uint32_t seed = 0;
            if (!single || !ParseWhole(value, seed)) {
                return fail("seed needs a whole number from 0 to 4294967295");
            }
            header.seed = seed;
        } else if (command == "clock" && !value.empty() && value[0] != '+') {
            // Only an absolute time gets here. "clock +5" and a bare "clock" match no header
            // branch and end the header.
            double clock = 0;
            if (!single || !ParseWhole(value, clock) || !std::isfinite(clock) || clock < 0 || clock > Limits::kMaxUnixSeconds) {
                return fail("clock needs +SECONDS or UNIX_SECONDS from 0 to 253402300799");
            }
            header.clock = clock;
        } else if (command == "screen") {
            const size_t x = value.find('x');
            int w = 0;
            int h = 0;
            // "1280x720" splits at index 4 into 1280 and 720. A second x stays in the height part,
            // and ParseWhole refuses it.
            if (!single || x == std::string::npos || !ParseWhole(value.substr(0, x), w) ||
                !ParseWhole(value.substr(x + 1), h) || w < Limits::kMinScreenSide || h < Limits::kMinScreenSide ||
                w > Limits::kMaxScreenSide || h > Limits::kMaxScreenSide) {
                return fail("screen needs WxH with each side from 240 to 8192 pixels");
            }
            header.screen = std::make_pair(w, h);
        } else if (command == "save" && value.empty()) {
            // A bare save line sets the flag without an entry, so a script can ask for an empty
            // save.
            header.hasSave = true;
        } else if (command == "save") {
            engine::KeyValueStore::Entry entry;
            std::string problem;
            if (!ParseSave(line, afterCommand, entry, problem)) {
                return fail(problem);
            }
            // A repeated key is an error, not an overwrite.
            for (auto& existing : header.save) {
                if (existing.key == entry.key) {
                    return fail("save " + ScriptExcerpt::Of(entry.key) + " appears twice");
                }
            }
            header.hasSave = true;
            header.save.push_back(std::move(entry));
        } else {
            break;  // the first other command ends the header
        }
    }
    return header;
}

void ScriptHeader::ApplySave() const {
    // Without a save line the store stays as it is. With one it is emptied first, so keys the
    // script does not name are gone afterwards.
    if (!hasSave) {
        return;
    }
    engine::KeyValueStore::DeleteAll();
    for (const auto& entry : save) {
        engine::KeyValueStore::Set(entry);
    }
}

std::string ScriptHeader::EscapeValue(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        switch (c) {
            // The backslash is doubled so that a literal backslash followed by n does not read
            // back as a line break.
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> ScriptHeader::UnescapeValue(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the escaped character; a backslash at the very end has none, so the text is
        // refused.
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}
