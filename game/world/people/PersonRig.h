#pragma once
// Builds one person of the mission world from simple low-poly parts: the joints that the
// person clips animate (Hips; Spine, Neck, Head; UpperArm, LowerArm, Hand and UpperLeg,
// LowerLeg, Foot, each L and R) as child objects carrying flat-shaded meshes in the person's
// colours, plus what the game shoots at and looks for:
//
//   - "Head", the head joint, with a sphere collider on the "Target" layer;
//   - "Body", under the hips, with a capsule collider over torso and legs on the "Target"
//     layer, so it follows the animated hips (a fallen body's collider lies down);
//   - "Phone" in the right hand, hidden, for a telephone effect to show;
//   - with a rifle, "Rifle" in the right hand and "Muzzle" at its tip;
//   - optional hair, hat, jacket with shirt front and tie, and a backpack.
//
// The person faces +z with the feet at y = 0, as tall as "height". The parts are built while
// the template loads, before references in the file are resolved, so a stage can name them by
// path (Enemy1/Hips/Body, Enemy1/Hips/Spine/Neck/Head); built in code, the rig builds when
// the component wakes. The animator on the same object gets the rig's scale (height / 1.8,
// the clips' reference height) at start. Mesh renderers are not static: people move.
//
// Template fields: "height" (m, default 1.8), "width" (girth factor, default 1), colours
// "skin", "hair", "shirt", "trousers", "shoes", optional colours "jacket", "tie", "hat",
// "bag" (null or absent for none), "hairStyle" ("Short", "Long", "Bald"), "hatStyle" ("Cap",
// "Beanie"), "shortSleeves", "phone" (default true) and "rifle" (default false).
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
struct LoadContext;
}  // namespace engine

enum class HairStyle { Short, Long, Bald };
// Reads a hair style by name ("Short", "Long", "Bald").
bool EnumFromName(const std::string& name, HairStyle& out);

enum class HatStyle { Cap, Beanie };
// Reads a hat style by name ("Cap", "Beanie").
bool EnumFromName(const std::string& name, HatStyle& out);

class PersonRig : public engine::Component {
public:
    // The height the person clips are authored for, in metres.
    static constexpr float kReferenceHeight = 1.8f;

    const char* TypeName() const override { return "PersonRig"; }

    // The names of the animated joints, parents before children.
    static const std::vector<std::string>& JointNames();

    // Builds the rig now; later calls do nothing.
    void Build();
    // Takes the built parts away and builds them again from the fields as they are now.
    void Rebuild();
    // True once the parts exist.
    bool Built() const { return built_; }
    // Template loading: builds the rig as soon as the file's objects exist, ahead of the
    // file's references (called by each field as it is read).
    void ScheduleBuild(engine::LoadContext& ctx);

    // Builds the rig when it was not built while loading.
    void Awake() override;
    // Hands the rig's scale to the animator on this object.
    void Start() override;

    float height = kReferenceHeight;
    float width = 1.0f;
    engine::Color skin{0.88f, 0.69f, 0.55f, 1.0f};
    engine::Color hair{0.23f, 0.16f, 0.12f, 1.0f};
    engine::Color shirt{0.55f, 0.6f, 0.67f, 1.0f};
    engine::Color trousers{0.23f, 0.25f, 0.31f, 1.0f};
    engine::Color shoes{0.13f, 0.13f, 0.13f, 1.0f};
    std::optional<engine::Color> jacket;
    std::optional<engine::Color> tie;
    std::optional<engine::Color> hat;
    std::optional<engine::Color> bag;
    HairStyle hairStyle = HairStyle::Short;
    HatStyle hatStyle = HatStyle::Cap;
    bool shortSleeves = false;
    bool phone = true;
    bool rifle = false;

private:
    // Makes a child object; during loading its components wait for the tree to wake.
    engine::GameObject* Part(const std::string& name, engine::GameObject* parent, const glm::vec3& position);
    template <typename C>
    C* Add(engine::GameObject* object);

    bool built_ = false;
    bool buildScheduled_ = false;
    // The rig's top joint, so a rebuild can take the old parts away.
    engine::Handle<engine::GameObject> hips_;
    bool woken_ = false;
};
