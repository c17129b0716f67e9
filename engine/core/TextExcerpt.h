#pragma once
// How messages quote text they did not write (a file's values, a script's words): whatever its
// length or bytes, it shows as a short, printable excerpt on one line, so that printing or
// logging a message is always safe and readable.
#include <cstddef>
#include <string>

namespace engine {

class TextExcerpt {
public:
    // At most maxBytes bytes of text, cut between characters (never inside a UTF-8 sequence),
    // with control bytes and bytes that are not well-formed UTF-8 written as \xNN (four bytes
    // each, counted in maxBytes), and "..." after it when the text was cut.
    static std::string Of(const std::string& text, std::size_t maxBytes);
};

}  // namespace engine
