// Particle systems in template files: every field read, malformed fields failing with the
// file and the field named, and the game's effect templates loading and behaving as effects.
#include <cmath>

#include "ParticleFixture.h"

#include "engine/resources/AssetError.h"
#include "engine/scene/Prefab.h"

namespace particletest {
namespace {

using engine::AssetError;
using engine::ParticleSystem;

class ParticleTemplateTest : public ParticleFixture {};

// A template whose root carries one particle system with these fields.
std::string EffectWith(const std::string& fields) {
    // The separating comma is added only when there are fields, so an empty argument still gives
    // valid JSON. Passing "drag": 1 yields {"type": "ParticleSystem", "drag": 1} as the component.
    return R"({"name": "Fx", "components": [{"type": "ParticleSystem")" + (fields.empty() ? "" : ", " + fields) + "}]}";
}

TEST_F(ParticleTemplateTest, EveryFieldIsRead) {
    // This must come first: it points the resources root at a fresh folder, which both the write
    // and the load below use, and it restores the old root when the test ends.
    TempAssets assets;
    assets.Write("Effects/Full.json", EffectWith(R"(
        "playOnAwake": false, "looping": true, "duration": 2.5, "rateOverTime": 12,
        "bursts": [{"time": 0, "count": 8}, {"time": 0.5, "count": 3}], "maxParticles": 64,
        "startLifetime": [0.5, 0.8], "startSpeed": 3, "startSize": [0.1, 0.2],
        "startRotation": [0, 90], "rotationSpeed": 45,
        "startColor": ["#FF0000", "#0000FF80"], "shape": "Sphere", "angle": 10, "radius": 0.3,
        "shapeRotation": [-90, 0, 0], "gravity": -0.2, "drag": 1.5,
        "sizeOverLife": [[0, 0.5], [1, 2]], "colorOverLife": [[0, "#FFFFFF"], [1, "#FFFFFF00"]],
        "simulationSpace": "World", "blend": "Additive", "renderMode": "Stretched",
        "lengthScale": 2, "speedScale": 0.05)"));
    engine::GameObject* root = engine::Prefab::Instantiate("Effects/Full");
    const ParticleSystem* s = root->GetComponent<ParticleSystem>();
    // A fatal check, since every line below reads through the pointer. The size checks further
    // down are fatal for the same reason, as elements are indexed after them.
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->playOnAwake);
    // Looping alone does not start the effect; with playOnAwake false it waits for Play.
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->looping);
    EXPECT_FLOAT_EQ(s->duration, 2.5f);
    EXPECT_FLOAT_EQ(s->rateOverTime, 12.0f);
    ASSERT_EQ(s->bursts.size(), 2u);
    EXPECT_FLOAT_EQ(s->bursts[1].time, 0.5f);
    EXPECT_EQ(s->bursts[1].count, 3);
    EXPECT_EQ(s->maxParticles, 64);
    EXPECT_FLOAT_EQ(s->startLifetime.min, 0.5f);
    EXPECT_FLOAT_EQ(s->startLifetime.max, 0.8f);
    // A single number in place of a pair fills both ends of the range, so 3 becomes 3 to 3.
    EXPECT_FLOAT_EQ(s->startSpeed.min, 3.0f);
    EXPECT_FLOAT_EQ(s->startSpeed.max, 3.0f);
    EXPECT_FLOAT_EQ(s->rotationSpeed.max, 45.0f);
    EXPECT_EQ(s->startColor, glm::vec4(1, 0, 0, 1));
    // The last two hex digits are the alpha: 80 is 128, so about 0.502. The six-digit colour
    // before it gets full alpha.
    EXPECT_NEAR(s->startColorB.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(s->shape, ParticleSystem::Shape::Sphere);
    EXPECT_FLOAT_EQ(s->angle, 10.0f);
    EXPECT_FLOAT_EQ(s->radius, 0.3f);
    // The cone opens along +z, so turning that axis by the shape's rotation shows where it points.
    // A pitch of -90 degrees takes +z to +y.
    const glm::vec3 axis = s->shapeRotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(axis.y, 1.0f, 1e-5f);  // pitched up: the cone points at the sky
    EXPECT_FLOAT_EQ(s->gravity, -0.2f);
    EXPECT_FLOAT_EQ(s->drag, 1.5f);
    ASSERT_EQ(s->sizeOverLife.size(), 2u);
    EXPECT_FLOAT_EQ(s->sizeOverLife[1].value, 2.0f);
    ASSERT_EQ(s->colorOverLife.size(), 2u);
    EXPECT_FLOAT_EQ(s->colorOverLife[1].value.a, 0.0f);
    EXPECT_EQ(s->simulationSpace, ParticleSystem::SimulationSpace::World);
    EXPECT_EQ(s->blend, ParticleSystem::Blend::Additive);
    EXPECT_EQ(s->renderMode, ParticleSystem::RenderMode::Stretched);
    EXPECT_FLOAT_EQ(s->lengthScale, 2.0f);
    EXPECT_FLOAT_EQ(s->speedScale, 0.05f);
}

TEST_F(ParticleTemplateTest, MalformedFieldsFailNamingTheFileAndTheField) {
    struct Case {
        const char* fields;
        const char* field;
    };
    // The cases cover wrong types, values out of range, missing and unknown keys, reversed ranges
    // and unknown names. The reported path goes as deep as the fault can be placed: a reversed
    // range blames the whole field, a bad count its own burst, and a curve key earlier than the
    // one before it blames that key's time.
    const Case cases[] = {
        {R"("duration": 0)", "components[0].duration"},
        {R"("duration": "long")", "components[0].duration"},
        {R"("rateOverTime": -1)", "components[0].rateOverTime"},
        {R"("maxParticles": 0)", "components[0].maxParticles"},
        {R"("maxParticles": 2.5)", "components[0].maxParticles"},
        {R"("startLifetime": 0)", "components[0].startLifetime"},
        {R"("startLifetime": [2, 1])", "components[0].startLifetime"},
        {R"("startSpeed": [1, 2, 3])", "components[0].startSpeed"},
        {R"("startSize": -0.1)", "components[0].startSize"},
        {R"("bursts": {"time": 0})", "components[0].bursts"},
        {R"("bursts": [{"time": 0}])", "components[0].bursts[0].count"},
        {R"("bursts": [{"count": 2}, {"count": -3}])", "components[0].bursts[1].count"},
        {R"("bursts": [{"count": 2, "when": 1}])", "components[0].bursts[0].when"},
        {R"("bursts": [{"count": 2, "time": -1}])", "components[0].bursts[0].time"},
        {R"("startColor": "#GG0000")", "components[0].startColor"},
        {R"("startColor": ["#FF0000", 3])", "components[0].startColor[1]"},
        {R"("angle": 200)", "components[0].angle"},
        {R"("radius": -1)", "components[0].radius"},
        {R"("drag": -1)", "components[0].drag"},
        {R"("shape": "Cube")", "components[0].shape"},
        {R"("simulationSpace": "Galaxy")", "components[0].simulationSpace"},
        {R"("blend": "Multiply")", "components[0].blend"},
        {R"("renderMode": "Mesh")", "components[0].renderMode"},
        {R"("shapeRotation": [0, 90])", "components[0].shapeRotation"},
        {R"("sizeOverLife": [[2, 1]])", "components[0].sizeOverLife[0][0]"},
        {R"("sizeOverLife": [[0, 1], [1]])", "components[0].sizeOverLife[1]"},
        {R"("sizeOverLife": [[0, -1]])", "components[0].sizeOverLife[0][1]"},
        {R"("colorOverLife": [[0.5, "#FFFFFF"], [0.2, "#000000"]])", "components[0].colorOverLife[1][0]"},
        {R"("colorOverLife": [[0, "white"]])", "components[0].colorOverLife[0][1]"},
        {R"("sprite": 5)", "components[0].sprite"},
        {R"("sprite": "../../outside")", "components[0].sprite"},
        {R"("rate": 5)", "components[0].rate"},
    };
    TempAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The same file is overwritten for every case. Write clears the resource cache, so each
        // load sees the new text and not the previous case's.
        assets.Write("Effects/Bad.json", EffectWith(c.fields));
        try {
            engine::Prefab::Instantiate("Effects/Bad");
            // Only a load that succeeds gets here. The failure is recorded without ending the
            // loop, and the trace shows which fields were accepted.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            // The error names the file with its ending, although the template was asked for
            // without it.
            EXPECT_EQ(e.File(), "Effects/Bad.json");
            EXPECT_EQ(e.Field(), c.field);
        }
    }
    // Nothing half-built is left behind.
    EXPECT_EQ(engine::World::Get().SceneRoots().size(), 0u);
}

// The effect templates of the game: each loads, waits to be played (exhaust runs by itself),
// plays as the kind of effect it is, and ends (or, looping, keeps going until stopped).
TEST_F(ParticleTemplateTest, TheGamesEffectsLoadAndPlay) {
    struct Case {
        const char* path;
        bool looping;
        bool playsByItself;
        ParticleSystem::Blend blend;
    };
    // No temporary folder is made in this test, so these paths are looked up under the resources
    // root already in force.
    const Case cases[] = {
        {"Effects/MuzzleFlash", false, false, ParticleSystem::Blend::Additive},
        {"Effects/BloodBurst", false, false, ParticleSystem::Blend::Alpha},
        {"Effects/Smoke", true, false, ParticleSystem::Blend::Alpha},
        {"Effects/Dust", false, false, ParticleSystem::Blend::Alpha},
        {"Effects/Sparks", false, false, ParticleSystem::Blend::Additive},
        {"Effects/CarExhaust", true, true, ParticleSystem::Blend::Alpha},
        {"Effects/GlassShatter", false, false, ParticleSystem::Blend::Additive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::GameObject* root = engine::Prefab::Instantiate(c.path);
        // The search includes children, so a template may keep its particle system below the root
        // object.
        ParticleSystem* s = root->GetComponentInChildren<ParticleSystem>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->looping, c.looping);
        EXPECT_EQ(s->blend, c.blend);
        // Checked before Play is called, as afterwards a self-starting effect could not be told
        // from one that waits.
        EXPECT_EQ(s->IsPlaying(), c.playsByItself);
        // For an effect that already runs, this call changes nothing, so all the cases can share
        // the same steps.
        s->Play();
        s->Simulate(1.0f / 30.0f);
        // A single frame's step must already show something, so an effect whose first particle
        // comes later than 1/30 s fails here.
        EXPECT_GT(s->Particles().size(), 0u);
        if (c.looping) {
            // Ten seconds of steps take the effect through its cycles, and it must still be
            // emitting afterwards.
            Step(*s, 1.0f / 30.0f, 300);
            EXPECT_TRUE(s->IsEmitting());
            // A looping effect would otherwise emit for ever and could not pass the final check.
            s->Stop();
        }
        // Six hundred steps make 20 s, the time allowed for a one-shot cycle to end and the last
        // particles to die. An effect that takes longer fails, so this is also the upper limit on
        // its length.
        Step(*s, 1.0f / 30.0f, 30 * 20);
        EXPECT_FALSE(s->IsPlaying());
    }
}

}  // namespace
}  // namespace particletest
