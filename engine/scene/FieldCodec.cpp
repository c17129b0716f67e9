/*
 * Holds the field codecs for rotations, object references and sprites. Null clears a reference or
 * a sprite, and bad input is reported through the LoadContext with the field's name.
 */
#include "engine/scene/FieldCodec.h"

#include "engine/resources/AssetError.h"
#include "engine/scene/Transform.h"

namespace engine {

void FieldCodec<glm::quat>::Read(const nlohmann::json& j, glm::quat& out, LoadContext& ctx, const std::string& field) {
    out = Transform::EulerToQuat(detail::ReadVec<3>(j, ctx, field));
}

void FieldCodec<Handle<GameObject>>::Read(const nlohmann::json& j, Handle<GameObject>& out, LoadContext& ctx,
                                          const std::string& field) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) {
        ctx.Fail(field, "expected the path of an object in this file");
    }
    const std::string path = j.get<std::string>();
    Handle<GameObject>* target = &out;
    LoadContext* context = &ctx;
    // The lookup waits in the fixups list. It keeps the address of out and of the context, so both
    // must stay in place until it runs; path and field are copied.
    ctx.fixups.push_back([target, context, path, field]() { *target = context->Resolve(path, field); });
}

void FieldCodec<std::shared_ptr<Sprite>>::Read(const nlohmann::json& j, std::shared_ptr<Sprite>& out, LoadContext& ctx,
                                               const std::string& field) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) {
        ctx.Fail(field, "expected a sprite's resource path");
    }
    // A refused path is reported again through the context, which adds the field.
    try {
        out = Sprite::Load(j.get<std::string>());
    } catch (const AssetError& e) {
        ctx.Fail(field, e.what());
    }
}

}  // namespace engine
