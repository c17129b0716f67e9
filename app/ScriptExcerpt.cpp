#include "app/ScriptExcerpt.h"

#include <cstdio>

namespace {

// Length of the UTF-8 sequence that starts at text[i], or 0 when no well-formed one does.
std::size_t SequenceLength(const std::string& text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
}

}  // namespace

std::string ScriptExcerpt::Of(const std::string& word) {
    std::string out;
    std::size_t i = 0;
    while (i < word.size()) {
        const auto byte = static_cast<unsigned char>(word[i]);
        const std::size_t length = byte < 0x80 ? 1 : SequenceLength(word, i);
        const std::size_t taken = length == 0 ? 1 : length;
        if (i + taken > kMaxBytes) {
            break;
        }
        if (byte < 0x20 || byte == 0x7F || length == 0) {
            AppendEscaped(out, byte);
        } else {
            out.append(word, i, length);
        }
        i += taken;
    }
    if (i < word.size()) {
        out += "...";
    }
    return out;
}

std::string ScriptExcerpt::Quoted(const std::string& word) {
    return "'" + Of(word) + "'";
}
