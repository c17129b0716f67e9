#pragma once
// Reads the arguments of a script's `event` line. Each literal gives its own type: 12 is an
// int, 1.5 or 1.5f a float, true/false a bool, "quoted text" a string, AchieveType.LoadGame
// an AchieveType, and @TARGET an object's transform, or its image widget, picture or the object
// itself where the event's own argument list names one of those.
#include <optional>
#include <string>
#include <vector>

#include "game/core/EventArg.h"
#include "game/core/GameEventType.h"

class ScriptEventArgs {
public:
    // Splits at spaces outside quotes; quoted tokens keep their quotes. None when a quote is
    // left open.
    static std::optional<std::vector<std::string>> Tokenize(const std::string& text);
    // The argument a token stands for at a position of an event; none (with a problem) when
    // the token is not a literal or its target does not exist.
    static std::optional<EventArg> Parse(const std::string& token, GameEventType event, int position,
                                         std::string& problem);
};
