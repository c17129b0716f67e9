#pragma once
// A particle effect on an object: emits small camera-facing quads (a sprite or a soft dot)
// in bursts and at a rate, each living a while, thrown with a start speed and spread, pulled
// by gravity, slowed by drag, changing size and colour over its life, in the object's local
// space or in the world. All particles of one system draw in one draw call. Play starts
// emitting (and restarts a finished effect), Stop ends emission and lets live particles fade
// out; IsPlaying is true while emitting or while particles are alive.
//
// The simulation runs once per frame on scaled game time (a paused game freezes its
// particles), headless too, so scripted runs see the same IsPlaying. Its random numbers come
// from the system's own small generator, seeded from the order systems were made in, never
// from engine::Random: an effect never changes the game's random sequence. Deactivating the
// object stops the effect and clears its particles; reactivating it plays again when
// "playOnAwake" is set.
//
// Template fields (all optional):
//   "playOnAwake" (bool, true), "looping" (bool, false), "duration" (s, 1: one cycle),
//   "rateOverTime" (particles per second, 0), "bursts" ([{"time": s, "count": n}, ...]),
//   "maxParticles" (500),
//   "startLifetime", "startSpeed", "startSize", "startRotation" (degrees), "rotationSpeed"
//   (degrees per second): a number, or [min, max] for a random value between,
//   "startColor" (a colour, or [colour, colour] for a random mix of the two),
//   "shape" ("Cone" or "Sphere"), "angle" (the cone's half angle, degrees), "radius" (m: the
//   cone's base disc, or the sphere), "shapeRotation" (Euler degrees; the cone points along
//   the object's +z, turned by this),
//   "gravity" (× 9.81 m/s² downward; negative rises), "drag" (per second),
//   "sizeOverLife" ([[t, factor], ...]) and "colorOverLife" ([[t, colour], ...]), t from 0
//   (birth) to 1 (death), multiplying the start size and colour,
//   "simulationSpace" ("Local": particles move with the object; "World": they stay where
//   they were emitted), "sprite" (a sprite path; none draws a soft round dot),
//   "blend" ("Alpha" or "Additive"), "renderMode" ("Billboard", or "Stretched": quads drawn
//   along their velocity, size × "lengthScale" + speed × "speedScale" long).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    // A value picked at random between two ends (equal ends: a constant).
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };
    // A number of particles emitted at once, at a time into each cycle.
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    // A point of a curve over a particle's life: t from 0 (birth) to 1 (death).
    struct SizeKey {
        float t = 0.0f;
        float value = 1.0f;
    };
    struct ColorKey {
        float t = 0.0f;
        Color value{1.0f};
    };
    enum class Shape { Cone, Sphere };
    enum class SimulationSpace { Local, World };
    enum class Blend { Alpha, Additive };
    enum class RenderMode { Billboard, Stretched };
    // One live particle, in the simulation space.
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;  // degrees, about the view axis
        float rotationSpeed = 0.0f;
        Color startColor{1.0f};
        Color color{1.0f};
    };

    ParticleSystem();
    const char* TypeName() const override { return "ParticleSystem"; }

    // Starts (or restarts) the effect.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    // Emitting now (false once a one-shot cycle ended, or after Stop).
    bool IsEmitting() const { return emitting_; }
    // Removes every live particle at once (emission goes on if it was on).
    void Clear();
    // Advances the effect by some seconds of game time (the frame does this by itself).
    void Simulate(float seconds);

    // The live particles, in the simulation space.
    const std::vector<Particle>& Particles() const { return particles_; }

    // Settings (the template fields of the same names).
    bool playOnAwake = true;
    bool looping = false;
    float duration = 1.0f;
    float rateOverTime = 0.0f;
    std::vector<Burst> bursts;
    int maxParticles = 500;
    Range startLifetime{1.0f, 1.0f};
    Range startSpeed{1.0f, 1.0f};
    Range startSize{0.1f, 0.1f};
    Range startRotation{0.0f, 0.0f};
    Range rotationSpeed{0.0f, 0.0f};
    Color startColor{1.0f};
    Color startColorB{1.0f};  // the other end of a random colour; equal to startColor when none
    Shape shape = Shape::Cone;
    float angle = 25.0f;
    float radius = 0.0f;
    glm::quat shapeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float gravity = 0.0f;
    float drag = 0.0f;
    std::vector<SizeKey> sizeOverLife;
    std::vector<ColorKey> colorOverLife;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    std::shared_ptr<Sprite> sprite;
    Blend blend = Blend::Alpha;
    RenderMode renderMode = RenderMode::Billboard;
    float lengthScale = 1.0f;
    float speedScale = 0.0f;

    // A curve's value at t (1 when the curve is empty; the end keys hold beyond them).
    static float Evaluate(const std::vector<SizeKey>& curve, float t);
    static Color Evaluate(const std::vector<ColorKey>& curve, float t);

    // Plays when "playOnAwake" is set.
    void OnEnable() override;
    // Stops and clears the effect.
    void OnDisable() override;
    // Runs the simulation for the frame (after movers have moved the emitter).
    void LateUpdate() override;

private:
    // The next number of the system's own generator, and a float in [0, 1] from it.
    std::uint32_t NextRandom();
    float Random01();
    float Pick(const Range& range);
    // Emits one particle; `late` seconds of the step remain after its birth, and `at` (0..1)
    // says where in the step it was born, for a moving emitter in world space.
    void Emit(float late, float at);
    void Advance(Particle& p, float seconds, const glm::vec3& pull) const;
    glm::vec3 GravityInSimulationSpace() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate so far
    std::uint32_t random_ = 1;
    // The emitter's world placement at the start and end of the current step.
    glm::mat4 emitterBefore_{1.0f};
    glm::mat4 emitterNow_{1.0f};
    bool emitterKnown_ = false;
};

// Reads the enumerations by name in templates ("Cone", "World", "Additive", "Stretched").
bool EnumFromName(const std::string& name, ParticleSystem::Shape& out);
bool EnumFromName(const std::string& name, ParticleSystem::SimulationSpace& out);
bool EnumFromName(const std::string& name, ParticleSystem::Blend& out);
bool EnumFromName(const std::string& name, ParticleSystem::RenderMode& out);

}  // namespace engine
