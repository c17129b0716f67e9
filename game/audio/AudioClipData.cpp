/*
 * Reads one sound table row strictly, checking its shape and keys before any value is decoded.
 */
#include "game/audio/AudioClipData.h"

void engine::FieldCodec<AudioClipData>::Read(const nlohmann::json& j, AudioClipData& out, engine::LoadContext& ctx,
                                             const std::string& field) {
    if (!j.is_object()) {
        ctx.Fail(field, "expected { \"soundType\": ..., \"audioClip\": ... }");
    }
    for (const auto& [key, value] : j.items()) {
        if (key != "soundType" && key != "audioClip") {
            ctx.Fail(field + "." + key, "unknown field");
        }
    }
    if (!j.contains("soundType")) {
        ctx.Fail(field + ".soundType", "missing");
    }
    // Indexing a const json object requires the key to exist, hence the presence check above.
    FieldCodec<SoundType>::Read(j["soundType"], out.soundType, ctx, field + ".soundType");
    // Cleared first, so a row without audioClip ends with a null clip even if out already held
    // one.
    out.audioClip = nullptr;
    if (j.contains("audioClip")) {
        FieldCodec<std::shared_ptr<engine::AudioClip>>::Read(j["audioClip"], out.audioClip, ctx, field + ".audioClip");
    }
}
