#pragma once
// The transform an object of a UI rectangle carries, seen from the scene module: objects are
// made and templates loaded here without knowing the UI module, which registers how to make its
// RectTransform and how to read a template's "rect" block into one (once, as component types
// register themselves).
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct LoadContext;
class Transform;

class TransformKinds {
public:
    using RectMaker = std::function<std::unique_ptr<Transform>()>;
    using RectReader = std::function<void(Transform&, const nlohmann::json&, LoadContext&, const std::string&)>;

    // Sets how UI objects' transforms are made and read; returns true so it can initialise a static.
    static bool RegisterRect(RectMaker make, RectReader read);
    // A new transform for a UI object (a plain one when no UI module registered).
    static std::unique_ptr<Transform> MakeRect();
    // Reads a template's "rect" block into an object's transform; fails through ctx when the
    // transform is no UI rectangle.
    static void ReadRect(Transform& transform, const nlohmann::json& j, LoadContext& ctx, const std::string& path);
};

}  // namespace engine
