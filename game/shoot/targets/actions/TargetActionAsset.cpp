/*
 * Turns the JSON of one action file into an asset; the empty field path makes errors name the
 * description's own keys.
 */
#include "game/shoot/targets/actions/TargetActionAsset.h"

#include "engine/scene/LoadContext.h"
#include "game/shoot/targets/actions/TargetActionRegistry.h"

TargetActionAsset TargetActionAsset::FromJson(const nlohmann::json& json, const std::string& file) {
    engine::LoadContext ctx;
    ctx.file = file;
    TargetActionAsset asset;
    asset.action = TargetActionRegistry::Read(json, ctx, "");
    return asset;
}
