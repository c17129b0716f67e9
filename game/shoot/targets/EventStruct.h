#pragma once
// One event-triggered action of a target: whenever eventType is raised (for whichever target),
// the target makes `action` current. In data:
//
//     { "eventType": "KillEnemy", "action": "StageConfig/Actions/Stage3/PersonFlee" }
//
// The event must carry a scene object; the action is a resource path or a description.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "game/core/GameEventType.h"
#include "game/shoot/targets/actions/TargetAction.h"

struct EventStruct {
    GameEventType eventType = GameEventType::Null;
    std::shared_ptr<TargetAction> action;
};

namespace engine {

template <>
struct FieldCodec<EventStruct> {
    static void Read(const nlohmann::json& j, EventStruct& out, LoadContext& ctx, const std::string& field);
};

}  // namespace engine
