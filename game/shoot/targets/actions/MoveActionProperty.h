#pragma once
// One step of a MoveActionBySpeed: after stepWaitTime seconds the owner turns to `angle`
// (local Euler degrees), sets its animationName bool and moves by moveSpeed (world axes, units
// per second) until the arriveAxis coordinate of its local position passes arrivePoint in the
// direction of judge. In data:
//
//     { "animationName": "Walk", "arriveAxis": "X", "judge": "Greater", "arrivePoint": 12,
//       "moveSpeed": [1.5, 0, 0], "angle": [0, 90, 0], "stepWaitTime": 0 }
//
// arriveAxis, judge and arrivePoint are required; animationName defaults to Null (the animator
// is left alone), the rest to zero.
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "game/shoot/targets/EnemyAnimationName.h"
#include "game/shoot/targets/actions/ArriveAxis.h"
#include "game/shoot/targets/actions/ArriveJudge.h"

struct MoveActionProperty {
    EnemyAnimationName animationName = EnemyAnimationName::Null;
    ArriveAxis arriveAxis = ArriveAxis::X;
    ArriveJudge judge = ArriveJudge::Samller;
    float arrivePoint = 0.0f;
    glm::vec3 moveSpeed{0.0f};
    glm::vec3 angle{0.0f};
    float stepWaitTime = 0.0f;
};

namespace engine {

// Steps are read from objects with the fields above, by name; unknown fields and enumeration
// values fail the load.
template <>
struct FieldCodec<MoveActionProperty> {
    static void Read(const nlohmann::json& j, MoveActionProperty& out, LoadContext& ctx, const std::string& field);
};

}  // namespace engine
