/*
 * Reads one event entry from JSON, passing the event to SceneObjectEvents and the action to the
 * action codec.
 */
#include "game/shoot/targets/EventStruct.h"

#include "game/shoot/targets/SceneObjectEvents.h"
#include "game/shoot/targets/actions/TargetActionCodec.h"

namespace engine {

void FieldCodec<EventStruct>::Read(const nlohmann::json& j, EventStruct& out, LoadContext& ctx,
                                   const std::string& field) {
    if (!j.is_object()) {
        ctx.Fail(field, "expected an object with \"eventType\" and \"action\"");
    }
    EventStruct entry;
    // A key that is absent keeps its default, Null for the event and an empty action. An unknown
    // key is an error, which catches misspellings.
    for (const auto& [key, value] : j.items()) {
        const std::string where = field + "." + key;
        if (key == "eventType") {
            entry.eventType = SceneObjectEvents::Read(value, ctx, where);
        } else if (key == "action") {
            FieldCodec<std::shared_ptr<TargetAction>>::Read(value, entry.action, ctx, where);
        } else {
            ctx.Fail(where, "unknown field of an event entry");
        }
    }
    // Assigned as a whole at the end, so nothing from an earlier value of out survives.
    out = entry;
}

}  // namespace engine
