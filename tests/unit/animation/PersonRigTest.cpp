// People built from their templates: the parts and colliders the game relies on, references
// into a person from the file that places it, colliders that follow the animation, feet that
// keep to the ground while walking, and malformed fields.
#include "AnimationFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace animtest {
namespace {

// Holds references into a person, as a target's configured colliders do.
class ShotParts : public engine::Component {
public:
    // The same name is used to register the component and as "type" in the stage files below.
    const char* TypeName() const override { return "ShotParts"; }
    // Filled from a path in the file, such as Enemy1/Hips/Spine/Neck/Head, which names an object;
    // the handle then refers to the collider on it.
    engine::Handle<engine::Collider> head;
    engine::Handle<engine::Collider> body;
};

// Registration runs while the program starts, before any test, so a prefab file can already name
// ShotParts. The bool exists only to make that call happen.
const bool kRegistered = engine::ComponentRegistry::Register<ShotParts>("ShotParts", [](auto& t) {
    t.Field("head", &ShotParts::head).Field("body", &ShotParts::body);
});

// File names under World/People/. A new person template belongs here to be held to the same parts
// as the others.
const char* const kTemplates[] = {"Enemy",      "Police",     "Boss",       "Bystander1", "Bystander2",
                                  "Bystander3", "Bystander4", "Bystander5", "Bystander6"};

int CountNamed(const engine::GameObject* o, const std::string& name) {
    // The object itself counts as well as everything below it. Searching by name would return one
    // match and hide a duplicate, which a count reveals.
    int n = o->Name() == name ? 1 : 0;
    for (const auto& child : o->Children()) {
        n += CountNamed(child.get(), name);
    }
    return n;
}

int TargetMask() { return engine::LayerMask::GetMask({"Target"}); }

// The first collider on the Target layer a ray meets (triggers skipped), or "".
std::string Shot(const glm::vec3& from, const glm::vec3& direction) {
    engine::RaycastHit hit;
    // The last argument leaves out triggers, and the mask leaves out every layer but Target. The
    // ray ends after 100 units, so the shooter must stand nearer than that.
    if (!engine::Physics::Raycast(engine::Ray(from, direction), hit, 100.0f, TargetMask(), false)) {
        return "";
    }
    // The name is that of the object carrying the collider, so a hit reads "Head" or "Body" and
    // not the person's own name.
    return hit.GetGameObject()->Name();
}

class PersonRigTest : public AnimationFixture {};

TEST_F(PersonRigTest, EveryTemplateHasThePartsTheGameLooksFor) {
    const int target = engine::LayerMask::NameToLayer("Target");
    // The layer's number is fixed as well as its name, and nothing below makes sense if it
    // differs, so the test stops here.
    ASSERT_EQ(target, 8);
    for (const char* name : kTemplates) {
        SCOPED_TRACE(name);
        engine::GameObject* person = engine::Prefab::Instantiate(std::string("World/People/") + name);
        ASSERT_NE(person, nullptr);
        for (const std::string& joint : PersonRig::JointNames()) {
            // Clips and file references find joints by name, so a second joint of the same name
            // would make it unclear which one is meant.
            EXPECT_EQ(CountNamed(person, joint), 1) << joint;
        }
        auto* animator = person->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->Controller(), nullptr);
        EXPECT_GE(animator->Controller()->FindState("Death"), 0);
        EXPECT_NE(person->GetComponent<engine::ContactShadow>(), nullptr);

        // The root's contact trigger is not something to shoot.
        auto* trigger = person->GetComponent<engine::Collider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());
        // The root's trigger must stay off the Target layer, so that the only things a shot can
        // meet are the head and body.
        EXPECT_NE(person->Layer(), target);

        engine::GameObject* head = person->FindDescendant("Head");
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->Layer(), target);
        ASSERT_NE(head->GetComponent<engine::SphereCollider>(), nullptr);
        EXPECT_FALSE(head->GetComponent<engine::SphereCollider>()->IsTrigger());
        engine::GameObject* body = person->FindDescendant("Body");
        ASSERT_NE(body, nullptr);
        // As a child of the hips the body collider moves with them, which the falling test below
        // depends on.
        EXPECT_EQ(body->Parent()->Name(), "Hips");
        EXPECT_EQ(body->Layer(), target);
        ASSERT_NE(body->GetComponent<engine::CapsuleCollider>(), nullptr);
        EXPECT_FALSE(body->GetComponent<engine::CapsuleCollider>()->IsTrigger());
        EXPECT_EQ(CountNamed(person, "Head"), 1);
        EXPECT_EQ(CountNamed(person, "Body"), 1);

        engine::GameObject* phone = person->FindDescendant("Phone");
        ASSERT_NE(phone, nullptr);
        EXPECT_EQ(phone->Parent()->Name(), "HandR");
        // The phone is part of every person but starts inactive, so it has to be switched on to be
        // seen.
        EXPECT_FALSE(phone->ActiveSelf());

        for (auto* renderer : person->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // People move, and so do the meshes on their joints, so none may be marked static.
            EXPECT_FALSE(renderer->IsStatic()) << renderer->Name();
        }
        engine::World::Get().DestroyNow(person);
    }
}

TEST_F(PersonRigTest, TheEnemyCarriesARifleWithAMuzzle) {
    engine::GameObject* enemy = engine::Prefab::Instantiate("World/People/Enemy");
    engine::GameObject* rifle = enemy->FindDescendant("Rifle");
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->Parent()->Name(), "HandR");
    engine::GameObject* muzzle = rifle->FindDescendant("Muzzle");
    ASSERT_NE(muzzle, nullptr);
    // Raised to fire, the muzzle points ahead of the enemy at about shoulder height.
    auto* animator = enemy->GetComponent<engine::Animator>();
    animator->SetBool("Fire", true);
    // Twenty frames are two thirds of a second, enough for the arms to come up before the muzzle
    // is measured.
    Frames(20);
    const glm::vec3 tip = muzzle->GetTransform()->Position();
    // The enemy stands at the origin facing +z, so the muzzle's world position is also its offset
    // from the enemy.
    EXPECT_GT(tip.z, 0.8f);
    EXPECT_NEAR(tip.y, 1.4f, 0.15f);
    // A dot product of 0.95 lets the rifle point up to about 18 degrees away from straight ahead.
    EXPECT_GT(glm::dot(rifle->GetTransform()->Forward(), glm::vec3(0, 0, 1)), 0.95f);
    EXPECT_EQ(engine::Prefab::Instantiate("World/People/Bystander1")->FindDescendant("Rifle"), nullptr);
}

TEST_F(PersonRigTest, TheFileThatPlacesAPersonCanReferToItsParts) {
    // The temporary folder stands in for the real assets, so the folders the enemy template draws
    // on are copied in next to the stage file.
    TempAssets assets;
    assets.CopyFromAssets("Animation");
    assets.CopyFromAssets("World");
    assets.CopyFromAssets("Effects");
    assets.Write("Stage.json", R"({
        "children": [ { "name": "Enemy1", "template": "World/People/Enemy",
                        "transform": { "position": [3, 0, 40] },
                        "components": [ { "type": "ShotParts", "head": "Enemy1/Hips/Spine/Neck/Head",
                                          "body": "Enemy1/Hips/Body" } ] } ] })");
    engine::GameObject* stage = engine::Prefab::Instantiate("Stage");
    auto* parts = stage->GetComponentInChildren<ShotParts>();
    ASSERT_NE(parts, nullptr);
    // The handle being set shows that the path was resolved after the rig had built its joints;
    // before that there is no head to find.
    ASSERT_TRUE(parts->head);
    ASSERT_TRUE(parts->body);
    EXPECT_EQ(parts->head->Name(), "Head");
    EXPECT_EQ(parts->body->Name(), "Body");
    // A shot at the head finds the head, one at the chest the body.
    Frames(1);
    // The enemy stands at x = 3, z = 40, so each ray starts 40 m in front and differs only in
    // height. The last, at 0.3 m, still meets the body, so the capsule reaches down to the lower
    // legs.
    EXPECT_EQ(Shot({3, 1.69f, 0}, {0, 0, 1}), "Head");
    EXPECT_EQ(Shot({3, 1.2f, 0}, {0, 0, 1}), "Body");
    EXPECT_EQ(Shot({3, 0.3f, 0}, {0, 0, 1}), "Body");
}

// A copy of a person template takes the placing file's own look: the rig is rebuilt from the
// copy's fields (a rifle taken away, another shirt) before the file's references resolve.
TEST_F(PersonRigTest, APlacedCopyTakesItsOwnLook) {
    TempAssets assets;
    assets.CopyFromAssets("Animation");
    assets.CopyFromAssets("World");
    assets.CopyFromAssets("Effects");
    assets.Write("Stage.json", R"({
        "children": [ { "name": "Enemy1", "template": "World/People/Enemy",
                        "components": [ { "type": "PersonRig", "rifle": false, "shirt": "#2060C0" },
                                        { "type": "ShotParts", "head": "Enemy1/Hips/Spine/Neck/Head",
                                          "body": "Enemy1/Hips/Body" } ] } ] })");
    engine::GameObject* stage = engine::Prefab::Instantiate("Stage");
    engine::GameObject* enemy = stage->FindDescendant("Enemy1");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->FindDescendant("Rifle"), nullptr);
    int hips = 0;
    for (const auto& child : enemy->Children()) {
        // Only direct children are counted. If the rebuild left the template's first skeleton in
        // place there would be two Hips, and paths could lead into the old one.
        hips += child->Name() == "Hips" ? 1 : 0;
    }
    EXPECT_EQ(hips, 1) << "the template's first build is gone";
    auto* spine = enemy->FindDescendant("Spine");
    ASSERT_NE(spine, nullptr);
    auto* renderer = spine->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The spine's mesh wears the shirt colour. #2060C0 is 32, 96 and 192 out of 255, about 0.13,
    // 0.38 and 0.75, with full alpha.
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(), engine::Color(0x20 / 255.0f, 0x60 / 255.0f, 0xC0 / 255.0f, 1.0f));
    auto* parts = stage->GetComponentInChildren<ShotParts>();
    ASSERT_NE(parts, nullptr);
    ASSERT_TRUE(parts->head);
    // The reference must lead to the rebuilt head. One resolved too early would point at a joint
    // that the rebuild removed.
    EXPECT_EQ(parts->head->Name(), "Head");
}

TEST_F(PersonRigTest, TheBodyColliderFollowsTheHipsToTheGround) {
    engine::GameObject* person = engine::Prefab::Instantiate("World/People/Bystander1");
    auto* animator = person->GetComponent<engine::Animator>();
    Frames(2);
    // A check before the fall: the same ray has to hit now, or its miss afterwards would prove
    // nothing.
    EXPECT_EQ(Shot({0, 1.2f, -5}, {0, 0, 1}), "Body");
    animator->SetBool("Death", true);
    // 75 frames are 2.5 s, longer than the Death clip, so the person is lying in the final pose.
    Frames(75);
    ASSERT_EQ(animator->CurrentStateName(), "Death");
    // Standing height is empty now; the body lies along the ground behind where it stood.
    EXPECT_EQ(Shot({0, 1.2f, -5}, {0, 0, 1}), "");
    EXPECT_EQ(Shot({0, 1.0f, -0.5f}, {0, -1, 0}), "Body");
    engine::Transform* body = Joint(person, "Body");
    // The capsule's long axis is its up direction. A y below 0.2 means it lies within about 12
    // degrees of level.
    EXPECT_LT(std::fabs(body->Up().y), 0.2f);
    // The head lies low too, and can still be shot.
    EXPECT_LT(Joint(person, "Head")->Position().y, 0.3f);
    // The collider's centre is an offset in the head's own space, so it is turned into a world
    // point to aim at. The ray then comes down on it from 2 m above.
    const glm::vec3 head = person->FindDescendant("Head")->GetComponent<engine::SphereCollider>()->GetTransform()->TransformPoint(
        person->FindDescendant("Head")->GetComponent<engine::SphereCollider>()->Center());
    EXPECT_EQ(Shot(head + glm::vec3(0, 2, 0), {0, -1, 0}), "Head");
}

TEST_F(PersonRigTest, AStandingPersonIsAsTallAsItsHeight) {
    for (float height : {1.6f, 1.8f, 1.95f}) {
        // The height is given to the rig in the callback, so joints and rig scale follow from it.
        engine::GameObject* person = Person("P", [height](PersonRig& rig) { rig.height = height; });
        Frames(2);
        // 0.23 is the distance from the head joint to the crown at the reference height of 1.8 m.
        // For a person of 1.6 m it becomes about 0.204.
        const glm::vec3 top = Joint(person, "Head")->TransformPoint({0, 0.23f * height / 1.8f, 0});
        EXPECT_NEAR(top.y, height, 0.05f * height) << height;
        // Clips drive the hips in reference units, scaled to this person.
        EXPECT_FLOAT_EQ(AnimatorOf(person)->RigScale(), height / 1.8f);
        const float sole = Joint(person, "FootL")->TransformPoint({0, -0.05f * height / 1.8f, 0}).y;
        EXPECT_NEAR(sole, 0.0f, 0.01f) << height;
        engine::World::Get().DestroyNow(person);
    }
}

// Walks or runs a person forward at a speed and measures how its feet skid while they touch
// the ground: for each contact of a heel or toe with the ground, how far it moves along the
// ground before it lifts again (the worst of them), and the deepest a foot sinks.
struct Skid {
    // The longest distance any single contact slid along the ground, in metres.
    float worst = 0.0f;
    // Starts at 0 and only goes down, so it is 0 when no point goes below the ground and negative
    // when one does.
    float deepest = 0.0f;
    // Counts finished contacts only, each heel and toe on its own.
    int contacts = 0;
};

// The state's name must also be the name of the bool that selects it. The ground is taken to be y
// = 0. The bool stays on and the person stays where it ends up, so a second call carries on from
// there.
Skid MeasureSkid(engine::GameObject* person, const char* state, float speed, float seconds) {
    auto* animator = person->GetComponent<engine::Animator>();
    animator->SetBool(state, true);
    // For a new person this step enters the state without a fade, so no blended frames are
    // measured.
    animator->Advance(0.0f);
    // Fine steps are needed because contacts are short: at 4.5 m/s the body moves about 19 mm in a
    // step, against 150 mm at 30 frames a second.
    const float dt = 1.0f / 240.0f;
    const char* feet[2] = {"FootL", "FootR"};
    // Heel and toe of each foot.
    const glm::vec3 points[2] = {{0, -0.05f, -0.05f}, {0, -0.05f, 0.17f}};
    // Read only once touching is set for the same point, and by then it holds the position from
    // the step before.
    glm::vec3 last[4];
    float skid[4] = {0, 0, 0, 0};
    bool touching[4] = {false, false, false, false};
    Skid result;
    engine::Transform* root = person->GetTransform();
    for (float t = 0.0f; t < seconds; t += dt) {
        // The body moves first and the pose follows, so the points are measured with both at the
        // same moment.
        root->SetLocalPosition(root->LocalPosition() + glm::vec3(0, 0, speed * dt));
        animator->Advance(dt);
        for (int f = 0; f < 4; ++f) {
            // The index covers both feet and both points: 0 is the left heel, 1 the left toe, 2
            // the right heel and 3 the right toe.
            const glm::vec3 point = person->FindDescendant(feet[f / 2])->GetTransform()->TransformPoint(points[f % 2]);
            result.deepest = std::min(result.deepest, point.y);
            // A point less than 1 cm above the ground counts as touching.
            const bool down = point.y < 0.01f;
            if (down && touching[f]) {
                // Distances are added step by step, so sliding forward and back does not cancel
                // out. The first step of a contact adds nothing, as it has no earlier touching
                // point.
                skid[f] += glm::length(glm::vec2(point.x - last[f].x, point.z - last[f].z));
            }
            // A contact is judged when the point lifts. One still going on at the end of the run
            // is left out of both the worst skid and the count.
            if (!down && touching[f]) {
                result.worst = std::max(result.worst, skid[f]);
                ++result.contacts;
            }
            if (!down) {
                skid[f] = 0.0f;
            }
            touching[f] = down;
            last[f] = point;
        }
    }
    return result;
}

TEST_F(PersonRigTest, FeetKeepToTheGroundAtWalkingAndRunningSpeeds) {
    // Stride length times cycle rate matches the speed people move at: 1.4 m/s walking,
    // 4 to 5 m/s running, a slow limp (which drags its hurt foot a little).
    struct Gait {
        const char* state;
        float speed;
        // The most a contact may slide, in metres. The limp is allowed 5 cm for the foot it drags,
        // the others 3 cm.
        float skid;
    };
    for (const Gait& g : {Gait{"Walk", 1.4f, 0.03f}, Gait{"Run", 4.5f, 0.03f}, Gait{"AfraidRun", 5.0f, 0.03f},
                          Gait{"Injured", 1.0f, 0.05f}}) {
        engine::GameObject* person = Person(g.state);
        const Skid skid = MeasureSkid(person, g.state, g.speed, 3.0f);
        // Without a least number of contacts, feet that never touched the ground would pass with
        // no skid at all.
        EXPECT_GE(skid.contacts, 8) << g.state;
        EXPECT_LT(skid.worst, g.skid) << g.state;
        EXPECT_GT(skid.deepest, -0.03f) << g.state;
        // At the wrong speed the same feet skid visibly.
        const Skid wrong = MeasureSkid(person, g.state, g.speed * 1.5f, 3.0f);
        // Checks the measurement itself. At one and a half times the speed a walk covers 2.1 m/s
        // while its feet still work for 1.4, so they have to slide.
        EXPECT_GT(wrong.worst, 0.05f) << g.state;
        engine::World::Get().DestroyNow(person);
    }
}

TEST_F(PersonRigTest, SittingPutsTheSeatAtChairHeight) {
    engine::GameObject* person = Person();
    auto* animator = AnimatorOf(person);
    animator->SetBool("SitPose", true);
    // The first step takes the sitting pose at once, so the heights below are not those of a fade.
    animator->Advance(0.0f);
    // The underside of the seat is taken as 0.12 below the hips joint.
    const float seat = Joint(person, "Hips")->TransformPoint({0, -0.12f, 0}).y;
    EXPECT_NEAR(seat, 0.43f, 0.04f);
    const glm::vec3 knee = Joint(person, "LowerLegL")->Position();
    EXPECT_GT(knee.z, 0.35f);  // thighs forward
    EXPECT_NEAR(Joint(person, "FootL")->TransformPoint({0, -0.05f, 0}).y, 0.0f, 0.02f);
}

TEST_F(PersonRigTest, MalformedFieldsNameTheFileAndTheField) {
    TempAssets assets;
    assets.CopyFromAssets("Animation");
    struct Case {
        // A piece of JSON, one field and its value, that is put into the PersonRig entry below.
        const char* fields;
        const char* field;
    };
    // The cases cover a number out of range, a wrong type, an unknown choice, a colour that cannot
    // be read and a field the rig does not have.
    const Case cases[] = {
        {R"("height": 0.1)", "components[0].height"},
        {R"("width": "wide")", "components[0].width"},
        {R"("hairStyle": "Mohawk")", "components[0].hairStyle"},
        {R"("hat": "blue")", "components[0].hat"},
        {R"("rifle": 1)", "components[0].rifle"},
        {R"("cape": "#FF0000")", "components[0].cape"},
    };
    for (const Case& c : cases) {
        assets.Write("Odd.json", std::string(R"({ "components": [ { "type": "PersonRig", )") + c.fields + " } ] }");
        const auto e = Failure([] { engine::Prefab::Instantiate("Odd"); });
        EXPECT_EQ(e.File(), "Odd.json") << c.fields;
        EXPECT_EQ(e.Field(), c.field) << c.fields;
    }
    // A prefab that fails to load must leave nothing behind, and after six failures the scene
    // still has no roots.
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
}

TEST_F(PersonRigTest, AClipJointMissingUnderTheAnimatorFailsTheLoad) {
    TempAssets assets;
    assets.CopyFromAssets("Animation");
    // The clip moves Tail and Paw, but the first Dog has only a Tail, so exactly one joint is
    // missing.
    assets.Write("Animation/Tail/Wag.json",
                 R"({ "length": 1, "joints": { "Tail": { "rotation": [[0, 0, 0, 0]] }, "Paw": { "rotation": [[0, 0, 0, 0]] } } })");
    assets.Write("Animation/Tail.json", R"({ "states": [ { "name": "Wag", "clip": "Animation/Tail/Wag" } ] })");
    assets.Write("Dog.json", R"({ "components": [ { "type": "Animator", "controller": "Animation/Tail" } ],
                                  "children": [ { "name": "Tail" } ] })");
    auto e = Failure([] { engine::Prefab::Instantiate("Dog"); });
    EXPECT_EQ(e.File(), "Dog.json");
    // The error points at the field that chose the controller, while its message names the missing
    // joint and the clip that needs it. An animator set up in code only logs such a joint, as
    // AnimatorTest shows.
    EXPECT_EQ(e.Field(), "components[0].controller");
    EXPECT_NE(std::string(e.what()).find("'Paw'"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("Animation/Tail/Wag.json"), std::string::npos);
    EXPECT_TRUE(engine::World::Get().SceneRoots().empty());
    // With every joint there, it loads; a missing controller file is named too.
    assets.Write("Dog.json", R"({ "components": [ { "type": "Animator", "controller": "Animation/Tail" } ],
                                  "children": [ { "name": "Tail" }, { "name": "Leg", "children": [ { "name": "Paw" } ] } ] })");
    // Paw now sits below Leg and not directly under the animator, so the search covers deeper
    // levels too.
    EXPECT_NE(engine::Prefab::Instantiate("Dog"), nullptr);
    assets.Write("Cat.json", R"({ "components": [ { "type": "Animator", "controller": "Animation/Purr" } ] })");
    e = Failure([] { engine::Prefab::Instantiate("Cat"); });
    EXPECT_EQ(e.Field(), "components[0].controller");
    // Start parameters must exist in the controller.
    assets.Write("Cat.json", R"({ "components": [ { "type": "PersonRig", "rifle": true },
        { "type": "Animator", "controller": "Animation/Person", "parameters": { "Purr": true } } ] })");
    e = Failure([] { engine::Prefab::Instantiate("Cat"); });
    // The animator is the second component in the list, hence index 1.
    EXPECT_EQ(e.Field(), "components[1].parameters.Purr");
}

TEST_F(PersonRigTest, ARigWithoutFieldsBuildsWhenItWakesAndStillAnimates) {
    TempAssets assets;
    assets.CopyFromAssets("Animation");
    assets.Write("Plain.json", R"({ "components": [ { "type": "PersonRig" },
        { "type": "Animator", "controller": "Animation/Person", "parameters": { "Walk": true } } ] })");
    engine::GameObject* plain = engine::Prefab::Instantiate("Plain");
    // The joints are there as soon as the prefab is made, before any frame has run, so the
    // animator finds them on its first step.
    ASSERT_NE(plain->FindDescendant("Hips"), nullptr);
    Frames(3);
    EXPECT_EQ(AnimatorOf(plain)->CurrentStateName(), "Walk");
    // A quaternion of 1, 0, 0, 0 means no rotation, so any other value shows that the clip has
    // reached the joint.
    EXPECT_NE(Joint(plain, "UpperLegL")->LocalRotation(), glm::quat(1, 0, 0, 0));
    // An empty log means no clip joint was missing, so the rig was built before the animator
    // looked for its joints.
    EXPECT_TRUE(engine::Log::TakeCollected().empty());
}

TEST_F(PersonRigTest, StartParametersPoseAPersonFromItsFirstFrame) {
    TempAssets assets;
    assets.CopyFromAssets("Animation");
    assets.Write("Sitter.json", R"({ "components": [ { "type": "PersonRig", "shirt": "#FF8A1F" },
        { "type": "Animator", "controller": "Animation/Person", "parameters": { "SitPose": true } } ] })");
    engine::GameObject* sitter = engine::Prefab::Instantiate("Sitter");
    Frames(1);
    EXPECT_EQ(AnimatorOf(sitter)->CurrentStateName(), "SitPose");
    // The parameter was set before the first step, so the person starts seated and is never seen
    // rising from or fading out of Idle.
    EXPECT_FALSE(AnimatorOf(sitter)->IsInTransition());
    EXPECT_TRUE(AnimatorOf(sitter)->GetBool("SitPose"));
}

}  // namespace
}  // namespace animtest
