/*
 * Builds actions from JSON by finding the named type in one shared table, creating a blank action
 * and running that type's stored reader for each key. Registration has to fill the table before a
 * description naming the type is read. The type's check runs last, so it sees every field already
 * set.
 */
#include "game/shoot/targets/actions/TargetActionRegistry.h"

#include "game/shoot/targets/SceneObjectEvents.h"

const TargetActionType* TargetActionRegistry::Find(const std::string& name) {
    const auto& types = Types();
    const auto it = types.find(name);
    // The pointer stays valid while further types register, since std::map does not move its
    // nodes.
    return it == types.end() ? nullptr : &it->second;
}

std::shared_ptr<TargetAction> TargetActionRegistry::Read(const nlohmann::json& description, engine::LoadContext& ctx,
                                                         const std::string& field) {
    // Prefix for error paths: field "actions" gives "actions.waitTime", an empty field plain
    // "waitTime".
    const std::string here = field.empty() ? "" : field + ".";
    if (!description.is_object()) {
        ctx.Fail(field, "expected an action description");
    }
    if (!description.contains("type") || !description.at("type").is_string()) {
        ctx.Fail(here + "type", "an action needs a \"type\"");
    }
    const std::string typeName = description.at("type").get<std::string>();
    const TargetActionType* type = Find(typeName);
    // Fail does not return, so type can be dereferenced below.
    if (type == nullptr) {
        ctx.Fail(here + "type", "unknown action type '" + typeName + "'");
    }
    std::shared_ptr<TargetAction> action = type->create();
    // Keys absent from the description keep the defaults the new action was created with.
    for (const auto& [key, value] : description.items()) {
        if (key == "type") {
            continue;
        }
        const auto it = type->fields.find(key);
        if (it == type->fields.end()) {
            ctx.Fail(here + key, "unknown field of " + typeName);
        }
        it->second(*action, value, ctx, here + key);
    }
    if (type->check) {
        type->check(*action, description, ctx, field);
    }
    return action;
}

// Runs before a type adds its own fields, so a type that registers one of these names replaces the
// common reader.
void TargetActionRegistry::AddCommonFields(TargetActionType& type) {
    type.fields["startEvent"] = [](TargetAction& a, const nlohmann::json& j, engine::LoadContext& ctx,
                                   const std::string& path) { a.startEvent = SceneObjectEvents::Read(j, ctx, path); };
    type.fields["completeEvent"] = [](TargetAction& a, const nlohmann::json& j, engine::LoadContext& ctx,
                                      const std::string& path) {
        a.completeEvent = SceneObjectEvents::Read(j, ctx, path);
    };
    type.fields["waitTime"] = [](TargetAction& a, const nlohmann::json& j, engine::LoadContext& ctx,
                                 const std::string& path) { engine::FieldCodec<float>::Read(j, a.waitTime, ctx, path); };
}

std::map<std::string, TargetActionType>& TargetActionRegistry::Types() {
    // Function-local, so the table exists for the first registration, whichever source file's
    // statics are initialised first.
    static std::map<std::string, TargetActionType> types;
    return types;
}
