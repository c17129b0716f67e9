#pragma once
// The events whose one argument is a scene object (the acting target's transform): the only
// events that an action can raise as its start or complete event and that a target or effect
// can be configured to answer. Any other event would be raised with the wrong argument and the
// event center would refuse it in the middle of a mission, so data naming one fails at load.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/LoadContext.h"
#include "game/core/GameEventType.h"

class SceneObjectEvents {
public:
    SceneObjectEvents() = delete;

    // True when the event carries one scene object.
    static bool Carries(GameEventType eventType);
    // Reads an event of data by name (or number); Null is allowed, meaning none. Fails through
    // ctx on an unknown name or an event that does not carry a scene object.
    static GameEventType Read(const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field);
};
