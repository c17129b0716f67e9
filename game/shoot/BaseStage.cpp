/*
 * Builds one mission record from a JSON object and refuses anything it does not understand.
 * FromJson starts from the defaults in BaseStage, walks the keys that are present and sends each
 * to its field through ReadChecked, while story lines go to PlotStruct::FromJson. Every key gets
 * its full path first, so an error points at the exact entry in the catalogue.
 */
#include "game/shoot/BaseStage.h"

#include <cmath>
#include <type_traits>

#include "engine/resources/AssetError.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"

namespace {

// "stages[4]" and "EnemyCount" give "stages[4].EnemyCount"; an empty prefix gives the bare name
// without a leading dot.
std::string Join(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + "." + name;
}

// Reads one field through the engine's codecs, refusing numbers too large for the field.
template <typename T>
void ReadChecked(const nlohmann::json& value, T& out, engine::LoadContext& ctx, const std::string& path) {
    engine::FieldCodec<T>::Read(value, out, ctx, path);
    // A JSON number such as 1e39 is a valid double but exceeds the float range, so the result is
    // tested after conversion. Strings, booleans and integers have only the codec's own checks.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(out)) {
            ctx.Fail(path, "number out of range");
        }
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        if (!std::isfinite(out.x) || !std::isfinite(out.y) || !std::isfinite(out.z)) {
            ctx.Fail(path, "number out of range");
        }
    }
}

}  // namespace

BaseStage BaseStage::FromJson(const nlohmann::json& json, const std::string& file, const std::string& field) {
    if (!json.is_object()) {
        // Thrown directly because the load context that reports the other errors is not set up
        // yet.
        throw engine::AssetError(file, field, "expected an object");
    }
    engine::LoadContext ctx;
    ctx.file = file;
    BaseStage stage;
    // Only keys present in the file are visited, which is why a missing field keeps its default.
    // No branch depends on another field, so the order of the keys does not matter.
    for (const auto& [key, value] : json.items()) {
        const std::string path = Join(field, key);
        if (key == "Imformation") {
            ReadChecked(value, stage.Imformation, ctx, path);
        } else if (key == "Keyword") {
            ReadChecked(value, stage.Keyword, ctx, path);
        } else if (key == "Tips") {
            ReadChecked(value, stage.Tips, ctx, path);
        } else if (key == "HasPlot") {
            // Read as its own switch; it is not derived from whether plots has entries.
            ReadChecked(value, stage.HasPlot, ctx, path);
        } else if (key == "plots") {
            if (!value.is_array()) {
                ctx.Fail(path, "expected a list of story lines");
            }
            stage.plots.reserve(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                // The index becomes part of the path, so an error in the second line of stage 4 is
                // reported under "stages[4].plots[1]".
                stage.plots.push_back(PlotStruct::FromJson(value[i], file, path + "[" + std::to_string(i) + "]"));
            }
        } else if (key == "cameraPos") {
            ReadChecked(value, stage.cameraPos, ctx, path);
        } else if (key == "cameraAngle") {
            ReadChecked(value, stage.cameraAngle, ctx, path);
        } else if (key == "cameraIniteFieldView") {
            ReadChecked(value, stage.cameraIniteFieldView, ctx, path);
        } else if (key == "cameraTargetFieldView") {
            ReadChecked(value, stage.cameraTargetFieldView, ctx, path);
        } else if (key == "screenHeightMinRate") {
            ReadChecked(value, stage.screenHeightMinRate, ctx, path);
        } else if (key == "screenHeightMaxRate") {
            ReadChecked(value, stage.screenHeightMaxRate, ctx, path);
        } else if (key == "screenWidthRate") {
            ReadChecked(value, stage.screenWidthRate, ctx, path);
        } else if (key == "needWeaponLevel") {
            ReadChecked(value, stage.needWeaponLevel, ctx, path);
        } else if (key == "EnemyCount") {
            ReadChecked(value, stage.EnemyCount, ctx, path);
            // Checked only when the key is present; the default of 1 already meets the rule.
            if (stage.EnemyCount < 1) {
                ctx.Fail(path, "a stage needs at least one enemy to win");
            }
        } else if (key == "rewardCoin") {
            ReadChecked(value, stage.rewardCoin, ctx, path);
            // Zero is accepted. ReadChecked has already refused NaN, which would slip past this
            // comparison.
            if (stage.rewardCoin < 0.0) {
                ctx.Fail(path, "a reward cannot be negative");
            }
        } else if (key == "sensitivity") {
            ReadChecked(value, stage.sensitivity, ctx, path);
        } else if (key == "isDay") {
            ReadChecked(value, stage.isDay, ctx, path);
        } else {
            // A misspelt key is an error, since otherwise the field would silently keep its
            // default. A new field in BaseStage needs its own branch above before the catalogue
            // can use it.
            ctx.Fail(path, "unknown field");
        }
    }
    return stage;
}
