/*
 * Reads a clip field from JSON: null clears it, a string goes through the clip cache, and another
 * type or a rejected path fails through the load context with the field's name.
 */
#include "engine/audio/AudioClipCodec.h"

#include "engine/resources/AssetError.h"

namespace engine {

void FieldCodec<std::shared_ptr<AudioClip>>::Read(const nlohmann::json& j, std::shared_ptr<AudioClip>& out,
                                                  LoadContext& ctx, const std::string& field) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) {
        ctx.Fail(field, "expected a sound's resource path");
    }
    try {
        out = AudioClip::Load(j.get<std::string>());
    } catch (const AssetError& e) {
        ctx.Fail(field, e.what());
    }
}

}  // namespace engine
