// The particle simulation: how many particles bursts and rates emit, lifetimes, stopping,
// the playing state, paused game time, local and world space, forces, curves, and the
// effect's independence from the game's random sequence.
#include <cmath>

#include <glm/geometric.hpp>

#include "ParticleFixture.h"

#include "engine/core/Random.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace particletest {
namespace {

using engine::ParticleSystem;

// Steps of these sizes are exact in binary, so counts do not hang on rounding.
constexpr float kEighth = 0.125f;

class ParticleSimulationTest : public ParticleFixture {};

TEST_F(ParticleSimulationTest, RateEmitsItsShareOfEveryStep) {
    struct Case {
        const char* what;
        float rate;
        float duration;
        bool looping;
        float step;
        int steps;
        int expected;
    };
    // The expected count is the rate times the seconds spent emitting. At 2 a second a step of
    // 0.125 earns 0.25 of a particle, so eight steps make 2 only if the fraction is kept. The
    // one-shot runs for 1 s but emits for 0.5 s, giving 4. The last case crosses four cycles in a
    // single step: 2 s at 4 a second is 8.
    const Case cases[] = {
        {"one per step", 8.0f, 10.0f, false, kEighth, 4, 4},
        {"several per step", 32.0f, 10.0f, false, kEighth, 3, 12},
        {"a share carried over steps", 2.0f, 10.0f, false, kEighth, 8, 2},
        {"a one-shot cycle stops emitting at its end", 8.0f, 0.5f, false, kEighth, 8, 4},
        {"a looping cycle keeps going", 8.0f, 0.5f, true, kEighth, 8, 8},
        {"a step longer than the cycle", 4.0f, 0.5f, true, 2.0f, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capturing the case by reference is fine because MakeSystem calls the function before it
        // returns.
        ParticleSystem* system = MakeSystem([&](ParticleSystem& s) {
            s.rateOverTime = c.rate;
            s.duration = c.duration;
            s.looping = c.looping;
            // A lifetime far beyond the simulated time means nothing dies, so the live count
            // equals the number emitted.
            s.startLifetime = {100.0f, 100.0f};
        });
        system->Play();
        Step(*system, c.step, c.steps);
        EXPECT_EQ(static_cast<int>(system->Particles().size()), c.expected);
    }
}

TEST_F(ParticleSimulationTest, BurstsFireOncePerCycle) {
    ParticleSystem* once = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 10}, {0.25f, 5}};
        s.duration = 1.0f;
        s.startLifetime = {100.0f, 100.0f};
    });
    once->Play();
    once->Simulate(kEighth);
    EXPECT_EQ(once->Particles().size(), 10u);  // the burst at 0
    // These steps cover 0.125 to 0.375, so the second burst's time falls inside them.
    Step(*once, kEighth, 2);
    EXPECT_EQ(once->Particles().size(), 15u);  // and the one at 0.25
    // By now 2.875 s have passed, well beyond the 1 s cycle, so a burst firing again in a later
    // cycle would show up in the count.
    Step(*once, kEighth, 20);
    EXPECT_EQ(once->Particles().size(), 15u);  // never again
    EXPECT_FALSE(once->IsEmitting());

    ParticleSystem* looping = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 3}};
        s.duration = 0.5f;
        s.looping = true;
        s.startLifetime = {100.0f, 100.0f};
    });
    looping->Play();
    // A step includes its start time but not its end. The eighth step ends at exactly 1.0, so the
    // burst due then waits for the ninth step.
    Step(*looping, kEighth, 8);  // cycles start at 0 and 0.5
    EXPECT_EQ(looping->Particles().size(), 6u);
    looping->Simulate(kEighth);  // the third cycle begins at 1.0
    EXPECT_EQ(looping->Particles().size(), 9u);
}

TEST_F(ParticleSimulationTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 5}};
        s.duration = 0.25f;
        s.startLifetime = {0.5f, 0.5f};
    });
    system->Play();
    Step(*system, kEighth, 3);
    ASSERT_EQ(system->Particles().size(), 5u);
    // A particle ages through the whole step it is born in, so three steps give 3 x 0.125 = 0.375.
    EXPECT_FLOAT_EQ(system->Particles()[0].age, 0.375f);
    system->Simulate(kEighth);  // age 0.5: gone
    EXPECT_TRUE(system->Particles().empty());
    // Both conditions for having finished are met: the 0.25 s cycle is over and no particle is
    // left.
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSimulationTest, PlayingWhileEmittingOrWhileParticlesLive) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 4}};
        s.duration = 0.25f;
        s.startLifetime = {1.0f, 1.0f};
    });
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    EXPECT_TRUE(system->IsPlaying());  // before anything was emitted
    // At 0.5 s the 0.25 s cycle has ended, while the particles are halfway through their 1 s
    // lifetime.
    Step(*system, kEighth, 4);         // the cycle is over, the particles are not
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    // Nine steps in all make 1.125 s, which is past the lifetime.
    Step(*system, kEighth, 5);
    EXPECT_FALSE(system->IsPlaying());
    // Playing a finished effect starts it again.
    system->Play();
    system->Simulate(kEighth);
    // Four again shows that the clock went back to 0, since the burst at time 0 fired once more.
    EXPECT_EQ(system->Particles().size(), 4u);
    // Playing a playing effect changes nothing.
    system->Play();
    system->Simulate(kEighth);
    // Had the second Play restarted the clock, the burst would have fired again and left 8
    // particles.
    EXPECT_EQ(system->Particles().size(), 4u);
}

TEST_F(ParticleSimulationTest, StopEndsEmissionAndLetsParticlesFinish) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.rateOverTime = 8.0f;
        s.looping = true;
        s.startLifetime = {1.0f, 1.0f};
    });
    system->Play();
    // At 8 a second, one particle is born per step. Running 1.5 s, longer than the 1 s lifetime,
    // brings births and deaths into balance, so the oldest particle is due to die in the very next
    // step.
    Step(*system, kEighth, 12);
    const size_t alive = system->Particles().size();
    ASSERT_GT(alive, 0u);
    system->Stop();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_FALSE(system->IsEmitting());
    system->Simulate(kEighth);
    EXPECT_LT(system->Particles().size(), alive);  // one died, none was born
    // With the step before, 1.125 s have passed since Stop, enough for the youngest particle to
    // reach its end.
    Step(*system, kEighth, 8);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSimulationTest, MaxParticlesCapsTheCount) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 50}};
        s.maxParticles = 20;
        s.startLifetime = {10.0f, 10.0f};
    });
    system->Play();
    system->Simulate(kEighth);
    // The burst asks for 50 and the limit lets 20 through; the surplus is dropped.
    EXPECT_EQ(system->Particles().size(), 20u);
}

TEST_F(ParticleSimulationTest, PausedGameTimeFreezesParticles) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.rateOverTime = 30.0f;
        s.looping = true;
        s.startSpeed = {2.0f, 2.0f};
        s.startLifetime = {5.0f, 5.0f};
    });
    system->Play();
    for (int i = 0; i < 10; ++i) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);  // the frame simulates by itself
    }
    const size_t count = system->Particles().size();
    ASSERT_GT(count, 0u);
    // The position is copied, so it can be compared after later frames change the particle list.
    // Index 0 stays the same particle because nothing reaches the 5 s lifetime here.
    const glm::vec3 where = system->Particles()[0].position;
    // Frames still run at scale 0, but they carry no game time, so neither emission nor movement
    // may advance. The comparisons below are exact for that reason.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        engine::FrameLoop::RunFrame(1.0 / 30.0);
    }
    EXPECT_EQ(system->Particles().size(), count);
    EXPECT_EQ(system->Particles()[0].position, where);
    engine::Time::SetTimeScale(1.0f);
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    // Movement at 2 units a second resumes with the first frame at normal scale, so the effect was
    // frozen and not stopped.
    EXPECT_NE(system->Particles()[0].position, where);
}

TEST_F(ParticleSimulationTest, LocalParticlesFollowTheObjectAndWorldParticlesStay) {
    auto still = [](ParticleSystem& s) {
        s.bursts = {{0.0f, 1}};
        // With no speed of its own, a particle's position can only change through its object's.
        s.startSpeed = {0.0f, 0.0f};
        s.startLifetime = {10.0f, 10.0f};
    };
    ParticleSystem* local = MakeSystem(still, "Local");
    ParticleSystem* world = MakeSystem(
        [&](ParticleSystem& s) {
            // The shared settings are applied first and only the space differs, so the two systems
            // can be compared directly.
            still(s);
            s.simulationSpace = ParticleSystem::SimulationSpace::World;
        },
        "World");
    for (ParticleSystem* s : {local, world}) {
        s->GetTransform()->SetPosition({3.0f, 1.0f, 0.0f});
        s->Play();
        s->Simulate(kEighth);
        // The object moves 10 units after the particle's birth. The second step is where a world
        // particle wrongly tied to its object would move along.
        s->GetTransform()->SetPosition({13.0f, 1.0f, 0.0f});
        s->Simulate(kEighth);
    }
    // Local positions are the object's own: the particle sits on the moved object.
    EXPECT_EQ(local->Particles()[0].position, glm::vec3(0.0f));
    // World positions stay where the particle was born.
    EXPECT_EQ(world->Particles()[0].position, glm::vec3(3.0f, 1.0f, 0.0f));
}

TEST_F(ParticleSimulationTest, WorldSpaceEmissionFollowsTheObjectsTurn) {
    // The cone points along the object's +z; the object yawed 90 degrees sends it along +x.
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.simulationSpace = ParticleSystem::SimulationSpace::World;
        s.bursts = {{0.0f, 1}};
        // An angle of 0 narrows the cone to its axis, so the one particle's direction is known in
        // advance.
        s.angle = 0.0f;
        s.startSpeed = {4.0f, 4.0f};
        s.startLifetime = {10.0f, 10.0f};
    });
    system->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    system->Play();
    system->Simulate(kEighth);
    const glm::vec3 v = system->Particles()[0].velocity;
    EXPECT_NEAR(v.x, 4.0f, 1e-4f);
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
}

TEST_F(ParticleSimulationTest, GravityPullsDownAndDragSlows) {
    ParticleSystem* falling = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 1}};
        s.startSpeed = {0.0f, 0.0f};
        s.gravity = 1.0f;
        s.startLifetime = {10.0f, 10.0f};
    });
    falling->Play();
    // Thirty-two steps of 1/64 s make exactly half a second.
    Step(*falling, 1.0f / 64.0f, 32);
    EXPECT_NEAR(falling->Particles()[0].velocity.y, -9.81f * 0.5f, 1e-3f);
    // The exact fall is about 1.226 units. Moving in steps misses that by about 9.81 x 0.5 / 128 =
    // 0.038, which the wider tolerance allows. Velocity gathers no such error and is held to 1e-3.
    EXPECT_NEAR(falling->Particles()[0].position.y, -0.5f * 9.81f * 0.25f, 0.05f);

    ParticleSystem* slowed = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 1}};
        s.angle = 0.0f;
        s.startSpeed = {10.0f, 10.0f};
        s.drag = 2.0f;
        s.startLifetime = {10.0f, 10.0f};
    });
    slowed->Play();
    Step(*slowed, kEighth, 8);
    // Drag is exponential decay, so the result does not depend on the step size: eight factors of
    // exp(-0.25) make exp(-2), and 10 becomes about 1.353. Subtracting a quarter of the speed per
    // step would leave about 1.001 and fail.
    EXPECT_NEAR(glm::length(slowed->Particles()[0].velocity), 10.0f * std::exp(-2.0f), 1e-3f);
}

TEST_F(ParticleSimulationTest, StartValuesStayInTheirRangesAndTheCone) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 200}};
        s.angle = 20.0f;
        s.startSpeed = {2.0f, 4.0f};
        s.startSize = {0.1f, 0.3f};
        s.startLifetime = {5.0f, 6.0f};
    });
    system->Play();
    // The step is just long enough to fire the burst, so the velocities are still practically
    // those at birth.
    system->Simulate(1e-4f);
    ASSERT_EQ(system->Particles().size(), 200u);
    // Both start outside the 2 to 4 range on the far side, so the first particle replaces them.
    float slowest = 10.0f;
    float fastest = 0.0f;
    for (const ParticleSystem::Particle& p : system->Particles()) {
        const float speed = glm::length(p.velocity);
        slowest = std::min(slowest, speed);
        fastest = std::max(fastest, speed);
        EXPECT_GE(p.startSize, 0.1f);
        EXPECT_LE(p.startSize, 0.3f);
        EXPECT_GE(p.lifetime, 5.0f);
        EXPECT_LE(p.lifetime, 6.0f);
        // The angle from the +z axis comes from the cosine z / speed. Rounding can push that ratio
        // slightly past 1, where acos gives NaN, hence the clamp.
        const float offAxis = std::acos(std::clamp(p.velocity.z / speed, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
        EXPECT_LE(offAxis, 20.0f + 1e-3f);
    }
    EXPECT_GE(slowest, 2.0f);
    EXPECT_LE(fastest, 4.0f);
    // With 200 particles, an even spread is practically certain to put some in the lowest and
    // highest quarter of the range.
    EXPECT_LT(slowest, 2.5f);  // the values spread over the range
    EXPECT_GT(fastest, 3.5f);
}

TEST_F(ParticleSimulationTest, SizeAndColourFollowTheirCurvesOverLife) {
    struct Case {
        float t;
        float size;
        float alpha;
    };
    const std::vector<ParticleSystem::SizeKey> size{{0.0f, 1.0f}, {0.5f, 3.0f}, {1.0f, 0.0f}};
    const std::vector<ParticleSystem::ColorKey> colour{{0.25f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    // At 0.625 the size is a quarter of the way from 3 at 0.5 to 0 at 1.0, giving 2.25. The alpha
    // is halfway between its keys at 0.25 and 1.0, giving 0.5.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f},     // first keys
        {0.25f, 2.0f, 1.0f},    // halfway to the second size key; the first colour key holds before it
        {0.625f, 2.25f, 0.5f},  // between keys
        {1.0f, 0.0f, 0.0f},     // last keys
        {1.5f, 0.0f, 0.0f},     // beyond the end: the last key holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(ParticleSystem::Evaluate(size, c.t), c.size, 1e-5f);
        EXPECT_NEAR(ParticleSystem::Evaluate(colour, c.t).a, c.alpha, 1e-5f);
    }
    // A curve without keys gives 1, which leaves the start value unchanged when multiplied.
    EXPECT_EQ(ParticleSystem::Evaluate(std::vector<ParticleSystem::SizeKey>{}, 0.7f), 1.0f);

    // A particle's size and colour are its start values times the curves.
    ParticleSystem* system = MakeSystem([&](ParticleSystem& s) {
        s.bursts = {{0.0f, 1}};
        s.startSize = {0.5f, 0.5f};
        // Giving both ends of the colour range the same value takes chance out of the result.
        s.startColor = s.startColorB = {1.0f, 0.5f, 0.0f, 1.0f};
        // A 1 s lifetime makes the age in seconds equal to the curve position.
        s.startLifetime = {1.0f, 1.0f};
        s.sizeOverLife = size;
        s.colorOverLife = colour;
    });
    system->Play();
    Step(*system, kEighth, 5);  // age 0.625
    const ParticleSystem::Particle& p = system->Particles()[0];
    EXPECT_NEAR(p.size, 0.5f * 2.25f, 1e-5f);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
}

TEST_F(ParticleSimulationTest, EffectsNeverTouchTheGamesRandomSequence) {
    // The first eight values are noted, then the same seed is set again so the effect runs between
    // seeding and reading. One draw from the shared generator would shift the values compared at
    // the end.
    engine::Random::Seed(42);
    std::vector<float> expected;
    for (int i = 0; i < 8; ++i) {
        expected.push_back(engine::Random::Value());
    }
    engine::Random::Seed(42);
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.rateOverTime = 100.0f;
        s.looping = true;
        s.shape = ParticleSystem::Shape::Sphere;
        s.radius = 1.0f;
        // Real ranges for speed, size, rotation and colour make the effect need random numbers;
        // fixed values could pass without testing anything.
        s.startSpeed = {1.0f, 3.0f};
        s.startSize = {0.1f, 0.2f};
        s.startRotation = {0.0f, 360.0f};
        s.startColor = {1, 0, 0, 1};
        s.startColorB = {0, 0, 1, 1};
    });
    system->Play();
    Step(*system, kEighth, 16);
    ASSERT_EQ(system->Particles().size(), 100u);  // a second of particles at 100 a second
    for (float value : expected) {
        EXPECT_EQ(engine::Random::Value(), value);
    }
}

TEST_F(ParticleSimulationTest, DeactivatingStopsAndClearsAndReactivatingPlaysAgain) {
    ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
        s.rateOverTime = 8.0f;
        s.looping = true;
        s.startLifetime = {5.0f, 5.0f};
    });
    system->Play();
    Step(*system, kEighth, 4);
    ASSERT_FALSE(system->Particles().empty());
    // Unlike Stop, which lets live particles finish, deactivating removes them at once.
    system->GetGameObject()->SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->Particles().empty());
    // An inactive effect does not start.
    system->Play();
    EXPECT_FALSE(system->IsPlaying());
    // playOnAwake (the default) plays it again when the object comes back.
    system->GetGameObject()->SetActive(true);
    EXPECT_TRUE(system->IsEmitting());
    // With the flag off, the same off and on again must leave the effect idle, so the restart
    // above came from playOnAwake and not from activation alone.
    system->playOnAwake = false;
    system->GetGameObject()->SetActive(false);
    system->GetGameObject()->SetActive(true);
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
}  // namespace particletest
