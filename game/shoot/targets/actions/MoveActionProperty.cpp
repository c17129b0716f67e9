/*
 * Reads one movement step from a JSON object in two passes: first the required keys are looked
 * for, then each key present is passed to the reader for its field, and an unknown key is a
 * failure. Failures are reported under the path of the offending field.
 */
#include "game/shoot/targets/actions/MoveActionProperty.h"

#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace engine {

void FieldCodec<MoveActionProperty>::Read(const nlohmann::json& j, MoveActionProperty& out, LoadContext& ctx,
                                          const std::string& field) {
    if (!j.is_object()) {
        ctx.Fail(field, "expected a step description");
    }
    // Checked separately because the loop below sees only keys that are present; a missing one
    // would otherwise quietly keep its default, such as axis X or point 0.
    for (const char* required : {"arriveAxis", "judge", "arrivePoint"}) {
        if (!j.contains(required)) {
            ctx.Fail(field + "." + required, "a step needs this field");
        }
    }
    // Filling a fresh step gives absent optional keys the defaults of the struct instead of
    // whatever out held before.
    MoveActionProperty step;
    for (const auto& [key, value] : j.items()) {
        // For field "steps[1]" and key "judge" this gives "steps[1].judge".
        const std::string where = field + "." + key;
        if (key == "animationName") {
            step.animationName = TargetActionRegistry::ReadEnum<EnemyAnimationName>(value, ctx, where, EnemyAnimationNameCount);
        } else if (key == "arriveAxis") {
            step.arriveAxis = TargetActionRegistry::ReadEnum<ArriveAxis>(value, ctx, where, ArriveAxisCount);
        } else if (key == "judge") {
            step.judge = TargetActionRegistry::ReadEnum<ArriveJudge>(value, ctx, where, ArriveJudgeCount);
        } else if (key == "arrivePoint") {
            FieldCodec<float>::Read(value, step.arrivePoint, ctx, where);
        } else if (key == "moveSpeed") {
            FieldCodec<glm::vec3>::Read(value, step.moveSpeed, ctx, where);
        } else if (key == "angle") {
            FieldCodec<glm::vec3>::Read(value, step.angle, ctx, where);
        } else if (key == "stepWaitTime") {
            FieldCodec<float>::Read(value, step.stepWaitTime, ctx, where);
        } else {
            ctx.Fail(where, "unknown field of a step");
        }
    }
    out = step;
}

}  // namespace engine
