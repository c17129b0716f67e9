/*
 * Converts doubles to and from one fixed text form, using the locale-independent std::to_chars and
 * std::from_chars. Format lets the library round to scientific notation, takes the digits and
 * exponent apart, and lays them out again as plain decimal or exponent text. Parse trims the text
 * and demands that one number fills what remains. Neither keeps any state between calls.
 */
#include "game/core/DoubleText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kSignificantDigits = 15;
constexpr std::string_view kSpaces = " \t\r\n\v\f";
}  // namespace

std::string DoubleText::Format(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0.0) {
        return "0";
    }
    // Round to 15 significant digits first: the rounding may carry into the exponent.
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const bool negative = scientific.front() == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    // Leaves the bare digits without sign or point, so "-1.23500000000000e+02" becomes
    // "123500000000000" and, after the zeros are trimmed, "1235".
    for (const char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += c;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    // Copied into a std::string because atoi needs a terminating null, which the view lacks.
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    std::string text = negative ? "-" : "";
    // The exponent is the one after rounding: 999999999999999.9 arrives as 1.00000000000000e+15
    // and gives "1E+15".
    if (exponent >= kSignificantDigits || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    } else if (exponent >= 0) {
        // With exponent 2, "1235" splits after three digits into "123.5"; with exponent 3, "12" is
        // padded to "1200".
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits);
            text += '.';
            text.append(digits, integerDigits);
        }
    } else {
        text += "0.";
        // Exponent -3 needs two zeros after the point, so 0.001 comes out right.
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

std::optional<double> DoubleText::Parse(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    // std::from_chars rejects a leading '+', so it is removed here; the second sign check keeps
    // "+-5" from passing as -5.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') {
            return std::nullopt;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that doesn't fit, so the end check is what refuses
    // "1,000" or "12abc".
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}
