#pragma once
// One row of the sound manager's table: a sound type and the clip that plays for it. In a
// scene file: { "soundType": "MergeBg", "audioClip": "Sounds/MergeBg" }.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCodec.h"
#include "engine/scene/FieldCodec.h"
#include "game/audio/SoundType.h"

struct AudioClipData {
    SoundType soundType = SoundType::Award;
    std::shared_ptr<engine::AudioClip> audioClip;
};

// Reads a row; unknown keys and a missing soundType fail the load naming the field.
template <>
struct engine::FieldCodec<AudioClipData> {
    static void Read(const nlohmann::json& j, AudioClipData& out, engine::LoadContext& ctx, const std::string& field);
};
