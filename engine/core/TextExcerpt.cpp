/*
 * Walks the text once, taking a whole character or a single bad byte at a time, until the next
 * piece would not fit.
 */
#include "engine/core/TextExcerpt.h"

#include <cstdio>

namespace engine {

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
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // below inside the string.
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

}  // namespace

std::string TextExcerpt::Of(const std::string& text, std::size_t maxBytes) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : SequenceLength(text, i);
        const bool escaped = length == 0 || byte < 0x20 || byte == 0x7F;
        // A piece goes in whole or not at all: with 3 bytes left, an escape ends the excerpt.
        if (out.size() + (escaped ? 4 : length) > maxBytes) {
            break;
        }
        if (escaped) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
            // Only the bad byte is consumed, so the next one may start a character.
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    // The dots come on top of maxBytes: a limit of 10 can return 13 bytes.
    if (i < text.size()) {
        out += "...";
    }
    return out;
}

}  // namespace engine
