#include "app/ScriptEventArgs.h"

#include <charconv>
#include <climits>
#include <regex>

#include "app/ScriptTargets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace {

// What an @TARGET stands for at an argument position of an event.
enum class ObjectArg { Transform, Image, Sprite, GameObject };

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

std::optional<std::vector<std::string>> ScriptEventArgs::Tokenize(const std::string& text) {
    std::vector<std::string> tokens;
    std::string current;
    bool inQuotes = false;
    bool hasToken = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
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

std::optional<EventArg> ScriptEventArgs::Parse(const std::string& token, GameEventType event, int position,
                                               std::string& problem) {
    static const std::regex intPattern("-?[0-9]+");
    static const std::regex floatPattern("-?([0-9]+\\.[0-9]*|\\.[0-9]+|[0-9]+)([eE][-+]?[0-9]+)?f?");
    if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
        std::string text;
        for (size_t i = 1; i + 1 < token.size(); ++i) {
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
    if (std::regex_match(token, intPattern)) {
        long long value = 0;
        auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec != std::errc() || value < INT_MIN || value > INT_MAX) {
            problem = "event: " + token + " is out of the int range";
            return std::nullopt;
        }
        return EventArg{static_cast<int>(value)};
    }
    if (std::regex_match(token, floatPattern)) {
        const std::string digits = token.back() == 'f' ? token.substr(0, token.size() - 1) : token;
        float value = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc()) {
            problem = "event: " + token + " is not a float";
            return std::nullopt;
        }
        return EventArg{value};
    }
    const std::string achievePrefix = "AchieveType.";
    if (token.rfind(achievePrefix, 0) == 0) {
        const auto type = AchieveTypeFromName(token.substr(achievePrefix.size()));
        if (!type) {
            problem = "event: unknown " + token;
            return std::nullopt;
        }
        return EventArg{*type};
    }
    if (token.size() > 1 && token[0] == '@') {
        const std::string target = token.substr(1);
        engine::GameObject* object = ScriptTargets::WellFormed(target) ? ScriptTargets::Resolve(target, false) : nullptr;
        if (object == nullptr) {
            problem = "no object matches '" + target + "'";
            return std::nullopt;
        }
        switch (ObjectArgOf(event, position)) {
            case ObjectArg::GameObject:
                return EventArg{object};
            case ObjectArg::Transform:
                return EventArg{object->GetTransform()};
            case ObjectArg::Image:
            case ObjectArg::Sprite: {
                auto* image = object->GetComponent<engine::Image>();
                if (image == nullptr) {
                    problem = "'" + target + "' has no image widget";
                    return std::nullopt;
                }
                if (ObjectArgOf(event, position) == ObjectArg::Image) {
                    return EventArg{image};
                }
                return EventArg{image->GetSprite().get()};
            }
        }
    }
    problem = "event: '" + token + "' is not an argument literal";
    return std::nullopt;
}
