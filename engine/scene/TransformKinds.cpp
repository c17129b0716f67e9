/*
 * Holds the maker and the reader of UI transforms in two shared slots that RegisterRect fills and
 * the other methods call through.
 */
#include "engine/scene/TransformKinds.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
TransformKinds::RectMaker& Maker() {
    // Created on first use, so a registration made from another file's static initialiser works in
    // whatever order those run.
    static TransformKinds::RectMaker make;
    return make;
}
TransformKinds::RectReader& RectReaderSlot() {
    static TransformKinds::RectReader read;
    return read;
}
}  // namespace

bool TransformKinds::RegisterRect(RectMaker make, RectReader read) {
    Maker() = std::move(make);
    RectReaderSlot() = std::move(read);
    return true;
}

std::unique_ptr<Transform> TransformKinds::MakeRect() {
    return Maker() ? Maker()() : Component::Make<Transform>();
}

void TransformKinds::ReadRect(Transform& transform, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!RectReaderSlot()) {
        ctx.Fail(path, "the template's root is not a UI object");
    }
    RectReaderSlot()(transform, j, ctx, path);
}

}  // namespace engine
