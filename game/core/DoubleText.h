#pragma once
// The one text form of doubles in this game, shared by the saved values and the on-screen
// amounts: the general decimal form with at most 15 significant digits, written the same way
// on every device ("123.5", "0.001", "1E+20", "1.23456789012346E+15", "1E-05"), and a strict
// parser that takes back what Format writes.
#include <optional>
#include <string>
#include <string_view>

class DoubleText {
public:
    // The value rounded to 15 significant digits, without trailing zeros; the exponent form is
    // used from a decimal exponent of 15 up and below -4 (1E-05, but 0.0001). "NaN", "Infinity", "-Infinity" for
    // the non-finite values; negative zero is "0".
    static std::string Format(double value);
    // The number the whole text stands for (surrounding spaces and a leading '+' allowed,
    // "1e20" and "12" too); none for anything else, including thousands separators and
    // numbers beyond the double range.
    static std::optional<double> Parse(std::string_view text);
};
