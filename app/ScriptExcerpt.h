#pragma once
// How a script's error messages quote the script's own words: a word of any length or bytes
// (a damaged or mutated script) shows as a short, printable excerpt, so that an error stays one
// readable line.
#include <cstddef>
#include <string>

class ScriptExcerpt {
public:
    // The longest excerpt of a word an error message shows, in bytes (an escaped byte counts 4).
    static constexpr std::size_t kMaxBytes = 60;
    // The word as engine::TextExcerpt shows it within kMaxBytes.
    static std::string Of(const std::string& word);
    // The excerpt between single quotes.
    static std::string Quoted(const std::string& word);
};
