/*
 * Turns the text after an event command into typed arguments in two steps. Tokenize cuts the text
 * into words but leaves quotes and escapes as written, and Parse then picks a type from the
 * spelling of one token, resolving escapes and scene targets. Because the quotes survive the first
 * step, "12" in quotes stays a string while a bare 12 becomes an int. Both report failure by an
 * empty optional, and Parse adds the reason in problem.
 */
#include "app/ScriptEventArgs.h"

#include <charconv>
#include <cmath>
#include <climits>

#include "app/ScriptExcerpt.h"
#include "app/ScriptTargets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace {

// What an @TARGET stands for at an argument position of an event.
enum class ObjectArg { Transform, Image, Sprite, GameObject };

// The event decides what a target is passed as, and for AchieveGetRewardBtnClick the position does
// too: position 1 gets the object itself, other positions its transform. An event not listed here
// gets a transform.
ObjectArg ObjectArgOf(GameEventType event, int position) {
    switch (event) {
        case GameEventType::ShowQuickBuyGuide:
        case GameEventType::ShowMergeGuide:
        case GameEventType::ShowStartGameGuide:
            return ObjectArg::Image;
        case GameEventType::UpdateCurrentItemImage:
            return ObjectArg::Sprite;
        case GameEventType::AchieveGetRewardBtnClick:
            return position == 1 ? ObjectArg::GameObject : ObjectArg::Transform;
        default:
            return ObjectArg::Transform;
    }
}

}  // namespace

// Walks the text once, with inQuotes telling whether a blank ends the token. A quote may open in
// the middle of a token, so a"b c"d is one token. Text of blanks alone gives an empty list, which
// differs from the empty optional for an open quote.
std::optional<std::vector<std::string>> ScriptEventArgs::Tokenize(const std::string& text) {
    std::vector<std::string> tokens;
    std::string current;
    bool inQuotes = false;
    bool hasToken = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            // The backslash and the character after it are copied as a pair, so an escaped quote
            // does not close the string. Parse removes the backslash later.
            if (c == '\\' && i + 1 < text.size()) {
                current += c;
                current += text[++i];
            } else {
                current += c;
                if (c == '"') {
                    inQuotes = false;
                }
            }
        } else if (c == ' ' || c == '\t') {
            if (hasToken) {
                tokens.push_back(current);
                current.clear();
                hasToken = false;
            }
        } else {
            current += c;
            hasToken = true;
            if (c == '"') {
                inQuotes = true;
            }
        }
    }
    if (inQuotes) {
        return std::nullopt;
    }
    if (hasToken) {
        tokens.push_back(current);
    }
    return tokens;
}

namespace {

// Literals are matched by hand, not by a regular expression: the standard library's matcher
// recurses per character and a literal of tens of thousands of digits overflows the stack.
size_t SkipDigits(const std::string& t, size_t i) {
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        ++i;
    }
    return i;
}

// -?[0-9]+
bool IsIntLiteral(const std::string& t) {
    // A lone "-" fails because no digit follows the start.
    const size_t start = (!t.empty() && t[0] == '-') ? 1 : 0;
    const size_t end = SkipDigits(t, start);
    return end > start && end == t.size();
}

// -?([0-9]+.[0-9]*|.[0-9]+|[0-9]+)([eE][-+]?[0-9]+)?f?
bool IsFloatLiteral(const std::string& t) {
    // Digits are needed on at least one side of the point: "1." and ".5" pass, "." does not. An
    // exponent needs digits of its own, so "1e" fails. Plain "12" passes too, which is why Parse
    // tries the int form first.
    size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
    const size_t intEnd = SkipDigits(t, i);
    bool digits = intEnd > i;
    i = intEnd;
    if (i < t.size() && t[i] == '.') {
        const size_t fracEnd = SkipDigits(t, i + 1);
        digits = digits || fracEnd > i + 1;
        i = fracEnd;
    }
    if (!digits) {
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) {
            ++j;
        }
        const size_t expEnd = SkipDigits(t, j);
        if (expEnd == j) {
            return false;
        }
        i = expEnd;
    }
    if (i < t.size() && t[i] == 'f') {
        ++i;
    }
    return i == t.size();
}

}  // namespace

std::optional<EventArg> ScriptEventArgs::Parse(const std::string& token, GameEventType event, int position,
                                               std::string& problem) {
    // Quoted text is tested first, so that "true" or "12" in quotes is not read as a bool or a
    // number.
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
        std::string text;
        for (size_t i = 1; i + 1 < token.size(); ++i) {
            // The bound i + 2 keeps the closing quote from being taken as the escaped character.
            // \n gives a line break; after a backslash other characters stand for themselves, so
            // "a\"b" yields a"b.
            if (token[i] == '\\' && i + 2 < token.size()) {
                const char next = token[++i];
                text += next == 'n' ? '\n' : next;
            } else {
                text += token[i];
            }
        }
        return EventArg{text};
    }
    if (token == "true" || token == "false") {
        return EventArg{token == "true"};
    }
    if (IsIntLiteral(token)) {
        // Parsed wider than int so that 3000000000 is read and then refused by the range test; a
        // number too long even for long long is caught by ec. Neither falls through to the float
        // form.
        long long value = 0;
        auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec != std::errc() || value < INT_MIN || value > INT_MAX) {
            problem = "event: " + ScriptExcerpt::Of(token) + " is out of the int range";
            return std::nullopt;
        }
        return EventArg{static_cast<int>(value)};
    }
    if (IsFloatLiteral(token)) {
        // from_chars knows no f suffix, so it is cut off first: 1.5f is read as 1.5. A value
        // beyond float, such as 1e99, is refused.
        const std::string digits = token.back() == 'f' ? token.substr(0, token.size() - 1) : token;
        float value = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || !std::isfinite(value)) {
            problem = "event: " + ScriptExcerpt::Of(token) + " is not a float";
            return std::nullopt;
        }
        return EventArg{value};
    }
    const std::string achievePrefix = "AchieveType.";
    // rfind from position 0 matches at the start only, so this is a prefix test.
    if (token.rfind(achievePrefix, 0) == 0) {
        const auto type = AchieveTypeFromName(token.substr(achievePrefix.size()));
        if (!type) {
            problem = "event: unknown " + ScriptExcerpt::Of(token);
            return std::nullopt;
        }
        return EventArg{*type};
    }
    if (token.size() > 1 && token[0] == '@') {
        const std::string target = token.substr(1);
        // Resolve is called only for a well-formed target; a malformed one and one without a match
        // give the same message.
        engine::GameObject* object = ScriptTargets::WellFormed(target) ? ScriptTargets::Resolve(target, false) : nullptr;
        if (object == nullptr) {
            problem = "no object matches " + ScriptExcerpt::Quoted(target);
            return std::nullopt;
        }
        switch (ObjectArgOf(event, position)) {
            case ObjectArg::GameObject:
                return EventArg{object};
            case ObjectArg::Transform:
                return EventArg{object->GetTransform()};
            case ObjectArg::Image:
            case ObjectArg::Sprite: {
                // Image and Sprite both start from the image widget, so an object without one is
                // refused for either.
                auto* image = object->GetComponent<engine::Image>();
                if (image == nullptr) {
                    problem = ScriptExcerpt::Quoted(target) + " has no image widget";
                    return std::nullopt;
                }
                if (ObjectArgOf(event, position) == ObjectArg::Image) {
                    return EventArg{image};
                }
                // get() takes the bare pointer out of the image's sprite handle, so no ownership
                // is passed on.
                return EventArg{image->GetSprite().get()};
            }
        }
    }
    problem = "event: " + ScriptExcerpt::Quoted(token) + " is not an argument literal";
    return std::nullopt;
}
