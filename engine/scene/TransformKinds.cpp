#include "engine/scene/TransformKinds.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
TransformKinds::RectMaker& Maker() {
    static TransformKinds::RectMaker make;
    return make;
}
TransformKinds::RectReader& Reader() {
    static TransformKinds::RectReader read;
    return read;
}
}  // namespace

bool TransformKinds::RegisterRect(RectMaker make, RectReader read) {
    Maker() = std::move(make);
    Reader() = std::move(read);
    return true;
}

std::unique_ptr<Transform> TransformKinds::MakeRect() {
    return Maker() ? Maker()() : Component::Make<Transform>();
}

void TransformKinds::ReadRect(Transform& transform, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!Reader()) {
        ctx.Fail(path, "the template's root is not a UI object");
    }
    Reader()(transform, j, ctx, path);
}

}  // namespace engine
