#pragma once
// How a target's action field is read from a template: null for none, a resource path naming
// an action file (TargetActionAsset), or an action description written in place. The field
// then holds the authored action; the target makes its own copies when it starts (BaseTarget),
// one per authored action, so that two fields naming the same file share one copy within a
// target and two targets never share one.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/DataAssets.h"
#include "engine/scene/FieldCodec.h"
#include "game/shoot/targets/actions/TargetAction.h"
#include "game/shoot/targets/actions/TargetActionAsset.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<TargetAction>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<TargetAction>& out, LoadContext& ctx,
                     const std::string& field) {
        if (j.is_null()) {
            out = nullptr;
        } else if (j.is_string()) {
            const std::string path = j.get<std::string>();
            if (!Resources::Exists(path)) {
                ctx.Fail(field, "no action file at '" + path + "'");
            }
            out = DataAssets::Load<TargetActionAsset>(path)->action;
        } else if (j.is_object()) {
            out = TargetActionRegistry::Read(j, ctx, field);
        } else {
            ctx.Fail(field, "expected an action: a resource path or a description");
        }
    }
};

}  // namespace engine
