#pragma once
// Scene and template files name a clip by resource path ("Sounds/MergeBg"); null or "" is no
// clip. A path outside the assets folder fails the load naming the field; a missing file does
// not (the clip is silent and logged), so a checkout without generated sounds still runs.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<AudioClip>& out, LoadContext& ctx,
                     const std::string& field);
};

}  // namespace engine
