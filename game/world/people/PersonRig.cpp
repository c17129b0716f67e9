/*
 * Reads a person's looks from a template and builds a tree of joints, flat-shaded meshes and
 * colliders from them. Reading a field queues one build for the rig, which runs before the file's
 * other fixups; Awake builds the rig if that has not happened. Build hangs everything under the
 * Hips object, so Rebuild can remove the old person by destroying that single object. Meshes are
 * shared between people of equal scale and girth, and materials between equal colours, through two
 * caches that last as long as the program. The flags built_, buildScheduled_ and woken_ decide
 * whether a call builds, rebuilds or wakes the parts.
 */
#include "game/world/people/PersonRig.h"

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/world/people/PartMesh.h"

using engine::Color;
using engine::GameObject;

namespace {

// Proportions of the reference person (1.8 m, girth 1), in metres.
constexpr float kHipsY = 0.98f;
// The leg lengths must add up so that the soles touch the ground: 0.98 - 0.06 - 0.44 - 0.43 puts
// the ankle at 0.05, and the foot mesh reaches 0.05 below it.
constexpr float kHipX = 0.095f;
constexpr float kHipY = -0.06f;
constexpr float kThigh = 0.44f;
constexpr float kShin = 0.43f;
constexpr float kSpineY = 0.07f;
// The upper body adds up to the reference height: 0.98 + 0.07 + 0.45 + 0.07 puts the head joint at
// 1.57, and the head mesh rises 0.23 above it, to 1.80.
constexpr float kTorso = 0.45f;
constexpr float kNeck = 0.07f;
constexpr float kShoulderY = 0.42f;
constexpr float kUpperArm = 0.30f;
constexpr float kForearm = 0.26f;
// How the rifle sits in the right hand: pointing forward and down while the arm hangs, level
// once the fire pose lifts the arm.
constexpr float kRifleTilt = 45.0f;
const Color kEyes{0.08f, 0.07f, 0.07f, 1.0f};
const Color kPhone{0.08f, 0.09f, 0.1f, 1.0f};
const Color kRifle{0.13f, 0.14f, 0.15f, 1.0f};

// The build function runs only when the key is new. The key must therefore name everything the
// shape depends on; two shapes under one key would both show the one built first.
std::shared_ptr<const engine::Mesh> CachedMesh(const std::string& key, const std::function<PartMesh()>& build) {
    static std::map<std::string, std::shared_ptr<const engine::Mesh>> cache;
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, build().Build()).first;
    }
    return it->second;
}

// One shared material per colour: people of the same clothes draw alike.
std::shared_ptr<engine::Material> CachedMaterial(const Color& color) {
    static std::map<std::array<int, 4>, std::shared_ptr<engine::Material>> cache;
    // Channels are rounded to whole steps of 255, so that colours with tiny float differences
    // share a material: 0.55 becomes 140. The material is shared, so changing it on one person
    // would recolour everybody who wears that colour.
    const std::array<int, 4> key = {static_cast<int>(color.r * 255.0f + 0.5f), static_cast<int>(color.g * 255.0f + 0.5f),
                                    static_cast<int>(color.b * 255.0f + 0.5f), static_cast<int>(color.a * 255.0f + 0.5f)};
    auto it = cache.find(key);
    if (it == cache.end()) {
        auto material = std::make_shared<engine::Material>();
        material->SetColor(color);
        it = cache.emplace(key, std::move(material)).first;
    }
    return it->second;
}

// Reads a field, then asks for the rig to be built once the file's objects exist.
template <typename F>
auto Built(F read) {
    // The reader only stores the value. The build waits in a fixup, because the object's other
    // fields may still be unread at this point.
    return [read](PersonRig& rig, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
        read(rig, j, ctx, field);
        rig.ScheduleBuild(ctx);
    };
}

// Reads a field that needs no check of its own straight into its member.
template <typename T>
auto Plain(T PersonRig::*member) {
    return Built([member](PersonRig& rig, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
        engine::FieldCodec<T>::Read(j, rig.*member, ctx, field);
    });
}

auto OptionalColor(std::optional<Color> PersonRig::*member) {
    return Built([member](PersonRig& rig, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
        // Null clears the colour, so a copy of a template can take off a jacket or hat that the
        // template put on.
        if (j.is_null()) {
            (rig.*member).reset();
            // This leaves only the inner reader; Built still schedules the build, so clearing a
            // colour also changes the parts.
            return;
        }
        Color c;
        engine::FieldCodec<Color>::Read(j, c, ctx, field);
        rig.*member = c;
    });
}

auto Ranged(float PersonRig::*member, float low, float high) {
    return Built([=](PersonRig& rig, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
        float value = 0.0f;
        engine::FieldCodec<float>::Read(j, value, ctx, field);
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // refused too.
        if (!(value >= low && value <= high)) {
            char text[96];
            std::snprintf(text, sizeof text, "expected a number from %g to %g", low, high);
            ctx.Fail(field, text);
        }
        rig.*member = value;
    });
}

// The constant exists for its initialiser, which registers the component under its template name
// at program start. Every field goes through Built, so whichever fields a template sets, the rig
// is scheduled. A new field that changes the look needs the same wrapping, or a copy that sets
// only that field would keep the old parts.
const bool personRigRegistered = engine::ComponentRegistry::Register<PersonRig>("PersonRig", [](auto& t) {
    t.Custom("height", Ranged(&PersonRig::height, 0.5f, 3.0f))
        .Custom("width", Ranged(&PersonRig::width, 0.5f, 2.0f))
        .Custom("skin", Plain(&PersonRig::skin))
        .Custom("hair", Plain(&PersonRig::hair))
        .Custom("shirt", Plain(&PersonRig::shirt))
        .Custom("trousers", Plain(&PersonRig::trousers))
        .Custom("shoes", Plain(&PersonRig::shoes))
        .Custom("jacket", OptionalColor(&PersonRig::jacket))
        .Custom("tie", OptionalColor(&PersonRig::tie))
        .Custom("hat", OptionalColor(&PersonRig::hat))
        .Custom("bag", OptionalColor(&PersonRig::bag))
        .Custom("hairStyle", Plain(&PersonRig::hairStyle))
        .Custom("hatStyle", Plain(&PersonRig::hatStyle))
        .Custom("shortSleeves", Plain(&PersonRig::shortSleeves))
        .Custom("phone", Plain(&PersonRig::phone))
        .Custom("rifle", Plain(&PersonRig::rifle));
});

// The scale and girth are kept to three decimals: a torso for a height of 1.7 m and girth 1 gets
// "torso 0.944 1.000". People whose numbers round alike share the mesh.
std::string Key(const char* part, float s, float w) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %.3f %.3f", part, s, w);
    return text;
}

}  // namespace

bool EnumFromName(const std::string& name, HairStyle& out) {
    static const std::map<std::string, HairStyle> names = {
        {"Short", HairStyle::Short}, {"Long", HairStyle::Long}, {"Bald", HairStyle::Bald}};
    const auto it = names.find(name);
    if (it == names.end()) {
        // An unknown name leaves out as it was.
        return false;
    }
    out = it->second;
    return true;
}

bool EnumFromName(const std::string& name, HatStyle& out) {
    static const std::map<std::string, HatStyle> names = {{"Cap", HatStyle::Cap}, {"Beanie", HatStyle::Beanie}};
    const auto it = names.find(name);
    if (it == names.end()) {
        return false;
    }
    out = it->second;
    return true;
}

// These must stay spelt as Build names its objects, where the arms and legs get their L or R
// appended. Extras such as Body, Hair or Rifle are left out, since they only follow a joint.
const std::vector<std::string>& PersonRig::JointNames() {
    static const std::vector<std::string> names = {
        "Hips",      "Spine",     "Neck",      "Head",      "UpperArmL", "LowerArmL", "HandL",
        "UpperArmR", "LowerArmR", "HandR",     "UpperLegL", "LowerLegL", "FootL",     "UpperLegR",
        "LowerLegR", "FootR"};
    return names;
}

void PersonRig::ScheduleBuild(engine::LoadContext& ctx) {
    // Each field that is read calls this, but one build per round is enough.
    if (buildScheduled_) {
        return;
    }
    buildScheduled_ = true;
    // Ahead of every other fixup of the file, so references into the rig resolve. A copy of a
    // person template gets its own fields after the template's file built the rig: those
    // fields then rebuild it, before the copying file resolves its references into it.
    ctx.fixups.insert(ctx.fixups.begin(), [this]() {
        // Cleared first, so that fields read later, for a copy, can schedule another round. The
        // fixup holds a bare pointer to the rig, which must still exist when it runs.
        buildScheduled_ = false;
        if (built_) {
            Rebuild();
        } else {
            Build();
        }
    });
}

void PersonRig::Awake() {
    // Set before Build, whose last step wakes the new parts only if the rig itself is awake. If
    // the parts were built while loading, Build returns at once.
    woken_ = true;
    Build();
}

void PersonRig::Start() {
    if (auto* animator = GetComponent<engine::Animator>()) {
        // Gives the animator the same factor the joints were placed with: a person 0.9 m tall gets
        // 0.5.
        animator->SetRigScale(height / kReferenceHeight);
    }
}

// The object takes ownership of the component; the returned pointer is only for setting it up. The
// cast is sound because the component was created as a C in the same line.
template <typename C>
C* PersonRig::Add(GameObject* object) {
    return static_cast<C*>(object->AddComponentDeferred(std::make_unique<C>()));
}

// Takes the position in the reference person's metres and scales it by height only. A caller that
// wants an offset to follow the girth multiplies by the width itself.
GameObject* PersonRig::Part(const std::string& name, GameObject* parent, const glm::vec3& position) {
    GameObject* part = GameObject::Create(name, parent);
    part->GetTransform()->SetLocalPosition(position * (height / kReferenceHeight));
    return part;
}

void PersonRig::Rebuild() {
    // The handle is empty if nothing was built or the old parts are already gone. The old tree
    // must go at once, not later, or two children named Hips would stand side by side while paths
    // are looked up. Pointers into the old parts are no longer valid after this.
    if (GameObject* old = hips_.Get()) {
        engine::World::Get().DestroyNow(old);
    }
    built_ = false;
    Build();
}

void PersonRig::Build() {
    // Without an object to hang the parts on, built_ stays false, so a later call can still build.
    if (built_ || GetGameObject() == nullptr) {
        return;
    }
    built_ = true;
    const float s = height / kReferenceHeight;
    const float w = width;
    // Falls back to layer 8 when no layer is called "Target".
    const int targetLayer = engine::LayerMask::NameToLayer("Target") >= 0 ? engine::LayerMask::NameToLayer("Target") : 8;

    // Gives an object its mesh and colour. The cache key holds only the part name, s and w, so a
    // shape may depend on nothing else; a variant that differs in form needs a part name of its
    // own. Colour is not in the key, because it sits in the material.
    auto paint = [&](GameObject* object, const char* part, const Color& color, const std::function<void(PartMesh&)>& shape) {
        auto* renderer = Add<engine::MeshRenderer>(object);
        renderer->SetMesh(CachedMesh(Key(part, s, w), [&]() {
            PartMesh m;
            shape(m);
            return m;
        }));
        renderer->SetSharedMaterial(CachedMaterial(color));
    };
    // Sizes below are for the reference person; S scales a length, W a girth.
    auto S = [s](float v) { return v * s; };
    // Girth grows with height as well as width: at height 0.9 and width 1.2, 0.1 becomes 0.06.
    auto W = [s, w](float v) { return v * s * w; };
    const Color torsoColor = jacket.value_or(shirt);
    const Color sleeveColor = jacket.value_or(shirt);
    // Short sleeves bare only the forearm, and only without a jacket; the upper arm keeps the
    // sleeve colour.
    const Color forearmColor = (shortSleeves && !jacket) ? skin : sleeveColor;

    GameObject* root = GetGameObject();
    GameObject* hips = Part("Hips", root, {0.0f, kHipsY, 0.0f});
    // Remembered at once, as this is how Rebuild finds the whole tree.
    hips_ = hips;
    paint(hips, "pelvis", trousers, [&](PartMesh& m) {
        m.Block(S(-0.12f), {W(0.16f), W(0.1f)}, S(0.08f), {W(0.155f), W(0.097f)});
    });
    // The hem is a slightly larger shell around the pelvis, 0.168 against 0.16 in half-width at
    // the bottom, so the trousers do not show through it.
    if (jacket) {
        GameObject* hem = Part("JacketHem", hips, {0.0f, 0.0f, 0.0f});
        paint(hem, "hem", *jacket, [&](PartMesh& m) {
            m.Block(S(-0.1f), {W(0.168f), W(0.108f)}, S(0.085f), {W(0.16f), W(0.104f)});
        });
    }

    // What the player shoots: torso and legs, following the hips.
    GameObject* body = Part("Body", hips, {0.0f, 0.0f, 0.0f});
    body->SetLayer(targetLayer);
    auto* bodyCollider = Add<engine::CapsuleCollider>(body);
    // The centre lies 0.21 below the hips, so 0.77 above the ground on the reference person, and
    // moves with the hips when they are animated.
    bodyCollider->SetCenter({0.0f, S(-0.21f), 0.0f});
    bodyCollider->SetHeight(S(1.56f));
    bodyCollider->SetRadius(W(0.2f));

    GameObject* spine = Part("Spine", hips, {0.0f, kSpineY, 0.0f});
    paint(spine, "torso", torsoColor, [&](PartMesh& m) {
        // Two blocks that share the rectangle at 0.36: the torso widens up to the shoulders, then
        // narrows towards the neck.
        m.Block(S(-0.02f), {W(0.15f), W(0.095f)}, S(0.36f), {W(0.19f), W(0.108f)});
        m.Block(S(0.36f), {W(0.19f), W(0.108f)}, S(0.47f), {W(0.13f), W(0.088f)});
    });
    if (jacket) {
        GameObject* front = Part("ShirtFront", spine, {0.0f, 0.0f, 0.0f});
        paint(front, "shirtFront", shirt, [&](PartMesh& m) {
            // Thin layers on the chest must each stand out from the one beneath: the torso's front
            // is at most 0.108 deep, the shirt front reaches 0.110 and the tie 0.121.
            m.Block(S(0.2f), {W(0.035f), W(0.01f)}, S(0.45f), {W(0.06f), W(0.01f)}, {0.0f, W(0.1f)});
        });
        // The tie lies on the shirt front, so without a jacket it is not built even if its colour
        // is set.
        if (tie) {
            GameObject* tieObject = Part("Tie", spine, {0.0f, 0.0f, 0.0f});
            paint(tieObject, "tie", *tie, [&](PartMesh& m) {
                m.Block(S(0.17f), {W(0.022f), W(0.008f)}, S(0.44f), {W(0.014f), W(0.008f)}, {0.0f, W(0.113f)});
            });
        }
    }
    if (bag) {
        GameObject* pack = Part("Bag", spine, {0.0f, 0.0f, 0.0f});
        paint(pack, "bag", *bag, [&](PartMesh& m) {
            // The offset follows the girth while the pack's own depth does not, so it stays
            // against the back at any width. At width 1 the lower end spans z from -0.211 to
            // -0.101, just inside the torso's back.
            m.Block(S(0.1f), {W(0.13f), S(0.055f)}, S(0.42f), {W(0.12f), S(0.05f)}, {0.0f, -(W(0.106f) + S(0.05f))});
        });
    }

    GameObject* neck = Part("Neck", spine, {0.0f, kTorso, 0.0f});
    // The neck reaches into both the torso and the head, which hides the seams when the joints
    // bend.
    paint(neck, "neck", skin, [&](PartMesh& m) { m.Prism(S(-0.03f), W(0.05f), S(0.09f), W(0.045f), 6); });
    GameObject* head = Part("Head", neck, {0.0f, kNeck, 0.0f});
    head->SetLayer(targetLayer);
    paint(head, "head", skin, [&](PartMesh& m) {
        m.Ellipsoid({0.0f, S(0.115f), S(0.005f)}, {S(0.092f), S(0.115f), S(0.102f)}, 10, 7);
    });
    auto* headCollider = Add<engine::SphereCollider>(head);
    // The same centre as the head mesh, with a radius above its largest half-size of 0.115, so the
    // sphere encloses the whole head. Neither grows with the girth.
    headCollider->SetCenter({0.0f, S(0.115f), S(0.005f)});
    headCollider->SetRadius(S(0.12f));
    GameObject* eyes = Part("Eyes", head, {0.0f, 0.0f, 0.0f});
    paint(eyes, "eyes", kEyes, [&](PartMesh& m) {
        for (float x : {-0.033f, 0.033f}) {
            m.Box({S(x - 0.013f), S(0.117f), S(0.088f)}, {S(x + 0.013f), S(0.133f), S(0.106f)});
        }
    });
    if (hairStyle != HairStyle::Bald) {
        GameObject* hairObject = Part("Hair", head, {0.0f, 0.0f, 0.0f});
        const bool longHair = hairStyle == HairStyle::Long;
        // Long and short hair need separate names, or the mesh cache would give both the shape
        // that was built first.
        paint(hairObject, longHair ? "hairLong" : "hairShort", hair, [&](PartMesh& m) {
            // Larger than the head but set higher and further back: it covers the crown, while its
            // front at 0.092 stays behind the face at 0.107.
            m.Ellipsoid({0.0f, S(0.138f), S(-0.012f)}, {S(0.099f), S(0.105f), S(0.104f)}, 10, 6);
            if (longHair) {
                m.Box({S(-0.085f), S(-0.03f), S(-0.112f)}, {S(0.085f), S(0.15f), S(-0.04f)});
            }
        });
    }
    if (hat) {
        GameObject* hatObject = Part("Hat", head, {0.0f, 0.0f, 0.0f});
        if (hatStyle == HatStyle::Cap) {
            paint(hatObject, "cap", *hat, [&](PartMesh& m) {
                // The hat goes over the hair, which is still built: the cap's top at 0.25 clears
                // the hair's at 0.243. The box below is the peak, which points forward.
                m.Prism(S(0.165f), S(0.108f), S(0.25f), S(0.094f), 8, {0.0f, S(-0.006f)});
                m.Box({S(-0.075f), S(0.163f), S(0.06f)}, {S(0.075f), S(0.178f), S(0.18f)});
            });
        } else {
            paint(hatObject, "beanie", *hat, [&](PartMesh& m) {
                m.Ellipsoid({0.0f, S(0.16f), S(-0.006f)}, {S(0.104f), S(0.098f), S(0.11f)}, 10, 6);
            });
        }
    }

    for (const char* side : {"L", "R"}) {
        const float sx = side[0] == 'L' ? -1.0f : 1.0f;
        const std::string suffix = side;
        // The shoulder sits a fixed 0.035 outside a part that follows the girth, so arms move out
        // with a broader torso: 0.23 at width 1, 0.269 at width 1.2.
        GameObject* upperArm = Part("UpperArm" + suffix, spine, {sx * (0.195f * w + 0.035f), kShoulderY, 0.0f});
        paint(upperArm, "upperArm", sleeveColor, [&](PartMesh& m) {
            // Limb meshes hang down from their joint, so turning the joint swings the limb. They
            // begin a little above it to overlap the part before, and the next joint sits at their
            // lower end.
            m.Prism(S(0.03f), W(0.05f), S(-kUpperArm), W(0.042f), 6);
        });
        GameObject* forearm = Part("LowerArm" + suffix, upperArm, {0.0f, -kUpperArm, 0.0f});
        paint(forearm, "forearm", forearmColor, [&](PartMesh& m) {
            m.Prism(S(0.01f), W(0.042f), S(-kForearm), W(0.034f), 6);
        });
        GameObject* hand = Part("Hand" + suffix, forearm, {0.0f, -kForearm, 0.0f});
        paint(hand, "hand", skin, [&](PartMesh& m) {
            m.Block(S(-0.1f), {S(0.016f), S(0.03f)}, S(0.01f), {S(0.02f), S(0.038f)});
        });
        if (sx > 0.0f && phone) {
            GameObject* phoneObject = Part("Phone", hand, {0.0f, 0.0f, 0.0f});
            paint(phoneObject, "phone", kPhone, [&](PartMesh& m) {
                m.Box({S(-0.025f), S(-0.11f), S(-0.004f)}, {S(-0.017f), S(-0.02f), S(0.04f)});
            });
            // The phone starts hidden and stays so until something activates the object.
            phoneObject->SetActive(false);
        }
        if (sx > 0.0f && rifle) {
            GameObject* rifleObject = Part("Rifle", hand, {0.0f, -0.06f, 0.0f});
            rifleObject->GetTransform()->SetLocalEulerAngles({kRifleTilt, 0.0f, 0.0f});
            paint(rifleObject, "rifle", kRifle, [&](PartMesh& m) {
                m.Box({S(-0.014f), S(-0.07f), S(-0.02f)}, {S(0.014f), S(0.0f), S(0.02f)});      // grip
                m.Box({S(-0.022f), S(0.0f), S(-0.06f)}, {S(0.022f), S(0.07f), S(0.38f)});       // receiver
                m.Box({S(-0.011f), S(0.03f), S(0.38f)}, {S(0.011f), S(0.052f), S(0.72f)});      // barrel
                m.Box({S(-0.018f), S(-0.035f), S(-0.34f)}, {S(0.018f), S(0.06f), S(-0.06f)});   // stock
                m.Box({S(-0.014f), S(-0.1f), S(0.12f)}, {S(0.014f), S(0.0f), S(0.18f)});        // magazine
                m.Box({S(-0.014f), S(0.07f), S(0.02f)}, {S(0.014f), S(0.1f), S(0.2f)});         // sight
            });
            // The muzzle marks the end of the barrel: 0.72 is where the barrel box ends, and 0.041
            // is the middle of its height from 0.03 to 0.052. Moving the barrel means moving this
            // too.
            Part("Muzzle", rifleObject, {0.0f, 0.041f, 0.72f});
        }
    }

    for (const char* side : {"L", "R"}) {
        const float sx = side[0] == 'L' ? -1.0f : 1.0f;
        const std::string suffix = side;
        // The hips spread with the girth, from 0.095 to 0.114 at width 1.2, so thicker thighs keep
        // their distance.
        GameObject* thigh = Part("UpperLeg" + suffix, hips, {sx * kHipX * w, kHipY, 0.0f});
        paint(thigh, "thigh", trousers, [&](PartMesh& m) {
            m.Prism(S(0.02f), W(0.078f), S(-kThigh), W(0.056f), 6);
        });
        GameObject* shin = Part("LowerLeg" + suffix, thigh, {0.0f, -kThigh, 0.0f});
        paint(shin, "shin", trousers, [&](PartMesh& m) { m.Prism(S(0.02f), W(0.054f), S(-kShin), W(0.042f), 6); });
        GameObject* foot = Part("Foot" + suffix, shin, {0.0f, -kShin, 0.0f});
        paint(foot, "foot", shoes, [&](PartMesh& m) {
            m.Box({S(-0.045f), S(-0.05f), S(-0.06f)}, {S(0.045f), S(0.035f), S(0.12f)});
            // The toe cap continues the shoe: it spans z from 0.12, where the box ends, to 0.17,
            // on the same sole height.
            m.Block(S(-0.05f), {S(0.045f), S(0.025f)}, S(0.01f), {S(0.04f), S(0.02f)}, {0.0f, S(0.145f)});
        });
    }

    // While loading, the parts wait to be woken along with the rest of the tree. A rig that is
    // already awake must wake them itself, and only now that every part exists.
    if (woken_) {
        engine::World::Get().WakeTree(hips);
    }
}
