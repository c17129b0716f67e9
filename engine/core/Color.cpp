/*
 * Converts hex colour text to floats, checking prefix, length and every digit before writing to
 * out, so a failed parse leaves it unchanged.
 */
#include "engine/core/Color.h"

#include <cstdlib>
#include <cstring>

namespace engine {

bool ParseHexColor(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') {
        return false;
    }
    const size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) {
        return false;
    }
    // strtoul alone would accept a sign or leading blanks and stop quietly at a bad digit.
    for (size_t i = 1; i <= len; ++i) {
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) {
            return false;
        }
    }
    const unsigned long v = std::strtoul(text + 1, nullptr, 16);
    // "#FF8000" gives about (1, 0.502, 0) with alpha 1.
    if (len == 6) {
        out = Color(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f);
    } else {
        out = Color(((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
                    (v & 0xFF) / 255.0f);
    }
    return true;
}

}  // namespace engine
