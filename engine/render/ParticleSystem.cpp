/*
 * Simulates particle effects on the CPU and registers the component's template fields with their
 * checks. LateUpdate hands the frame's time to Simulate, which notes where the emitter was and now
 * is, ages and moves the live particles, drops the dead, then walks the emission cycle and calls
 * Emit for each birth. A newborn takes its start values from the system's own random numbers and
 * goes through Advance for the part of the step it has already lived. Live particles must be
 * advanced before the births, or newborns would be moved twice.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr float kPiF = 3.14159265358979f;
constexpr float kGravity = 9.81f;

// Systems made so far: each one's generator starts from its own number, so a run makes the
// same effects whatever else draws random numbers.
std::uint32_t g_systemsMade = 0;

// Mixes the bits of a small counter, so systems numbered 1, 2, 3 don't start from nearly equal
// generator states.
std::uint32_t Scramble(std::uint32_t x) {
    x = (x ^ 61u) ^ (x >> 16);
    x *= 9u;
    x ^= x >> 4;
    x *= 0x27d4eb2du;
    x ^= x >> 15;
    return x;
}

// A number a float holds (the codec refuses one beyond its range).
float ReadNumber(const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    float v = 0.0f;
    FieldCodec<float>::Read(j, v, ctx, field);
    return v;
}

// A number, or [min, max] with min <= max.
ParticleSystem::Range ReadRange(const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    // A single number becomes a range with equal ends, which Pick returns as it is.
    if (j.is_number()) {
        const float v = ReadNumber(j, ctx, field);
        return {v, v};
    }
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
        ctx.Fail(field, "expected a number or [min, max]");
    }
    const ParticleSystem::Range r{ReadNumber(j[0], ctx, field + "[0]"), ReadNumber(j[1], ctx, field + "[1]")};
    // Negated so that a NaN at either end fails too.
    if (!(r.min <= r.max)) {
        ctx.Fail(field, "the minimum is above the maximum");
    }
    return r;
}

// Reads a range and checks its lowest value.
ParticleSystem::Range ReadRangeAtLeast(const nlohmann::json& j, LoadContext& ctx, const std::string& field, float lowest,
                                       bool strictly) {
    const ParticleSystem::Range r = ReadRange(j, ctx, field);
    if (strictly ? !(r.min > lowest) : !(r.min >= lowest)) {
        ctx.Fail(field, std::string("must be ") + (strictly ? "above " : "at least ") + std::to_string(lowest));
    }
    return r;
}

Color ReadColor(const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    Color c(1.0f);
    FieldCodec<glm::vec4>::Read(j, c, ctx, field);
    return c;
}

// The t of a curve key: a number in [0, 1], not below the key before.
float ReadKeyTime(const nlohmann::json& key, float previous, LoadContext& ctx, const std::string& field) {
    if (!key.is_array() || key.size() != 2) {
        ctx.Fail(field, "expected [t, value]");
    }
    const float t = ReadNumber(key[0], ctx, field + "[0]");
    if (t < 0.0f || t > 1.0f) {
        ctx.Fail(field + "[0]", "t must lie in 0..1");
    }
    // Equal times are allowed: two keys at the same t make the curve jump there.
    if (t < previous) {
        ctx.Fail(field + "[0]", "keys must be in order of t");
    }
    return t;
}

// The plain fields go straight to their codecs; the Custom ones add limits that the simulation
// relies on. These checks run when a template is read, not when code sets a member directly.
const bool particleSystemRegistered = ComponentRegistry::Register<ParticleSystem>("ParticleSystem", [](auto& type) {
    using PS = ParticleSystem;
    type.Field("playOnAwake", &PS::playOnAwake)
        .Field("looping", &PS::looping)
        .Field("simulationSpace", &PS::simulationSpace)
        .Field("shape", &PS::shape)
        .Field("blend", &PS::blend)
        .Field("renderMode", &PS::renderMode)
        .Field("sprite", &PS::sprite)
        .Custom("duration", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.duration = ReadNumber(j, ctx, f);
            if (!(s.duration > 0.0f)) {
                ctx.Fail(f, "must be above 0");
            }
        })
        .Custom("rateOverTime", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            // Particles a second; more than a system can hold would only be born to die.
            s.rateOverTime = ReadNumber(j, ctx, f);
            if (s.rateOverTime < 0.0f || s.rateOverTime > 100000.0f) {
                ctx.Fail(f, "must lie in 0..100000");
            }
        })
        .Custom("maxParticles", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            FieldCodec<int>::Read(j, s.maxParticles, ctx, f);
            if (s.maxParticles < 1 || s.maxParticles > 100000) {
                ctx.Fail(f, "must lie in 1..100000");
            }
        })
        .Custom("bursts", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            if (!j.is_array()) {
                ctx.Fail(f, "expected a list of {\"time\": seconds, \"count\": particles}");
            }
            // The template's list replaces whatever was there rather than adding to it.
            s.bursts.clear();
            for (size_t i = 0; i < j.size(); ++i) {
                const std::string here = f + "[" + std::to_string(i) + "]";
                const nlohmann::json& b = j[i];
                if (!b.is_object()) {
                    ctx.Fail(here, "expected {\"time\": seconds, \"count\": particles}");
                }
                // A misspelt key is reported instead of being silently ignored.
                for (const auto& [key, value] : b.items()) {
                    if (key != "time" && key != "count") {
                        ctx.Fail(here + "." + key, "unknown burst field");
                    }
                }
                PS::Burst burst;
                // Without a time, the burst keeps the default from Burst; the count has no such
                // fallback.
                if (b.contains("time")) {
                    burst.time = ReadNumber(b["time"], ctx, here + ".time");
                    if (burst.time < 0.0f) {
                        ctx.Fail(here + ".time", "must be at least 0");
                    }
                }
                if (!b.contains("count")) {
                    ctx.Fail(here + ".count", "a burst needs a count");
                }
                FieldCodec<int>::Read(b["count"], burst.count, ctx, here + ".count");
                if (burst.count < 0) {
                    ctx.Fail(here + ".count", "must be at least 0");
                }
                s.bursts.push_back(burst);
            }
        })
        .Custom("startLifetime", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            // Zero is refused because Advance divides the age by the lifetime.
            s.startLifetime = ReadRangeAtLeast(j, ctx, f, 0.0f, true);
        })
        .Custom("startSpeed", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.startSpeed = ReadRange(j, ctx, f);
        })
        .Custom("startSize", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            // Zero is allowed here: such particles live on but ParticlePass makes no quads for
            // them.
            s.startSize = ReadRangeAtLeast(j, ctx, f, 0.0f, false);
        })
        .Custom("startRotation", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.startRotation = ReadRange(j, ctx, f);
        })
        .Custom("rotationSpeed", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.rotationSpeed = ReadRange(j, ctx, f);
        })
        .Custom("startColor", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            // A colour, or a pair of colours (two strings, or two arrays of four numbers).
            if (j.is_array() && j.size() == 2 && !j[0].is_number()) {
                s.startColor = ReadColor(j[0], ctx, f + "[0]");
                s.startColorB = ReadColor(j[1], ctx, f + "[1]");
            } else {
                s.startColor = ReadColor(j, ctx, f);
                // With both ends equal, Emit takes the colour as it is and draws no random number
                // for it.
                s.startColorB = s.startColor;
            }
        })
        .Custom("angle", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.angle = ReadNumber(j, ctx, f);
            if (s.angle < 0.0f || s.angle > 180.0f) {
                ctx.Fail(f, "must lie in 0..180 degrees");
            }
        })
        .Custom("radius", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.radius = ReadNumber(j, ctx, f);
            if (s.radius < 0.0f) {
                ctx.Fail(f, "must be at least 0");
            }
        })
        .Custom("shapeRotation", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            FieldCodec<glm::quat>::Read(j, s.shapeRotation, ctx, f);
        })
        .Custom("gravity", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.gravity = ReadNumber(j, ctx, f);
        })
        .Custom("drag", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.drag = ReadNumber(j, ctx, f);
            if (s.drag < 0.0f) {
                ctx.Fail(f, "must be at least 0");
            }
        })
        .Custom("lengthScale", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.lengthScale = ReadNumber(j, ctx, f);
        })
        .Custom("speedScale", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            s.speedScale = ReadNumber(j, ctx, f);
        })
        .Custom("sizeOverLife", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            if (!j.is_array()) {
                ctx.Fail(f, "expected a list of [t, factor]");
            }
            s.sizeOverLife.clear();
            for (size_t i = 0; i < j.size(); ++i) {
                const std::string here = f + "[" + std::to_string(i) + "]";
                // Each key is checked against the one before it, and the first against 0.
                // EvaluateCurve needs this order, since it stops at the first key at or past t.
                const float t = ReadKeyTime(j[i], s.sizeOverLife.empty() ? 0.0f : s.sizeOverLife.back().t, ctx, here);
                const float v = ReadNumber(j[i][1], ctx, here + "[1]");
                if (v < 0.0f) {
                    ctx.Fail(here + "[1]", "must be at least 0");
                }
                s.sizeOverLife.push_back({t, v});
            }
        })
        .Custom("colorOverLife", [](PS& s, const nlohmann::json& j, LoadContext& ctx, const std::string& f) {
            if (!j.is_array()) {
                ctx.Fail(f, "expected a list of [t, colour]");
            }
            s.colorOverLife.clear();
            for (size_t i = 0; i < j.size(); ++i) {
                const std::string here = f + "[" + std::to_string(i) + "]";
                const float t = ReadKeyTime(j[i], s.colorOverLife.empty() ? 0.0f : s.colorOverLife.back().t, ctx, here);
                s.colorOverLife.push_back({t, ReadColor(j[i][1], ctx, here + "[1]")});
            }
        });
});

// Blends linearly between the two keys around t and holds the end values outside them; an empty
// curve gives none. With keys (0, 1) and (1, 0), t = 0.25 gives 0.75. Where two keys share a time,
// that exact t gives the earlier value and anything just past it starts from the later one.
template <typename Key, typename Value, typename Mix>
Value EvaluateCurve(const std::vector<Key>& curve, float t, Value none, Mix mix) {
    if (curve.empty()) {
        return none;
    }
    if (t <= curve.front().t) {
        return curve.front().value;
    }
    for (size_t i = 1; i < curve.size(); ++i) {
        const Key& b = curve[i];
        if (t <= b.t) {
            const Key& a = curve[i - 1];
            const float span = b.t - a.t;
            return span > 0.0f ? mix(a.value, b.value, (t - a.t) / span) : b.value;
        }
    }
    return curve.back().value;
}

}  // namespace

// The four readers of this name match exact, case-sensitive words, and leave out untouched when
// they return false.
bool EnumFromName(const std::string& name, ParticleSystem::Shape& out) {
    if (name == "Cone") {
        out = ParticleSystem::Shape::Cone;
    } else if (name == "Sphere") {
        out = ParticleSystem::Shape::Sphere;
    } else {
        return false;
    }
    return true;
}

bool EnumFromName(const std::string& name, ParticleSystem::SimulationSpace& out) {
    if (name == "Local") {
        out = ParticleSystem::SimulationSpace::Local;
    } else if (name == "World") {
        out = ParticleSystem::SimulationSpace::World;
    } else {
        return false;
    }
    return true;
}

bool EnumFromName(const std::string& name, ParticleSystem::Blend& out) {
    if (name == "Alpha") {
        out = ParticleSystem::Blend::Alpha;
    } else if (name == "Additive") {
        out = ParticleSystem::Blend::Additive;
    } else {
        return false;
    }
    return true;
}

bool EnumFromName(const std::string& name, ParticleSystem::RenderMode& out) {
    if (name == "Billboard") {
        out = ParticleSystem::RenderMode::Billboard;
    } else if (name == "Stretched") {
        out = ParticleSystem::RenderMode::Stretched;
    } else {
        return false;
    }
    return true;
}

// The lowest bit is forced on because NextRandom would stay at zero for ever if it started there.
ParticleSystem::ParticleSystem() : random_(Scramble(++g_systemsMade) | 1u) {}

// An empty curve gives factor 1, so the particle keeps its start size.
float ParticleSystem::Evaluate(const std::vector<SizeKey>& curve, float t) {
    return EvaluateCurve(curve, t, 1.0f, [](float a, float b, float f) { return a + (b - a) * f; });
}

// An empty curve gives white, which leaves the start colour unchanged when multiplied.
Color ParticleSystem::Evaluate(const std::vector<ColorKey>& curve, float t) {
    return EvaluateCurve(curve, t, Color(1.0f), [](const Color& a, const Color& b, float f) { return a + (b - a) * f; });
}

// Does nothing while the system is already emitting, so a repeated call doesn't restart the cycle;
// that takes Stop and then Play. Particles still alive are kept either way.
void ParticleSystem::Play() {
    if (!IsActiveAndEnabled() || emitting_) {
        return;
    }
    emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

// Ends the births only; particles already alive play out their lifetimes.
void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnEnable() {
    // Forgets the old placement, so an object moved while disabled doesn't spread its first births
    // along the way from there.
    emitterKnown_ = false;
    if (playOnAwake) {
        // Play returns early while emitting_ is set, so it is cleared to make the cycle start from
        // zero.
        emitting_ = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    // Live particles vanish at once, and enabling the system again starts empty.
    particles_.clear();
}

// When DeltaTime is zero, Simulate returns at once and the effect stands still.
void ParticleSystem::LateUpdate() { Simulate(Time::DeltaTime()); }

// A 32-bit xorshift: each result is also the next state, and a nonzero state never turns into
// zero.
std::uint32_t ParticleSystem::NextRandom() {
    std::uint32_t x = random_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    random_ = x;
    return x;
}

// Keeps the top 24 bits, which a float holds exactly, and divides by the largest such value, so
// both 0 and 1 can come out.
float ParticleSystem::Random01() { return static_cast<float>(NextRandom() >> 8) * (1.0f / 16777215.0f); }

// A range with equal ends uses up no random number, so fixing a value shifts the draws that follow
// it.
float ParticleSystem::Pick(const Range& range) {
    return range.min == range.max ? range.min : range.min + (range.max - range.min) * Random01();
}

// The gravity field is a multiple of 9.81 downwards, so a negative one makes particles rise. Local
// particles are turned with the object when drawn, so the pull is turned back first; without that,
// a tilted emitter would make them fall sideways.
glm::vec3 ParticleSystem::GravityInSimulationSpace() const {
    const glm::vec3 world(0.0f, -kGravity * gravity, 0.0f);
    if (simulationSpace == SimulationSpace::World || gravity == 0.0f) {
        return world;
    }
    const Transform* t = GetTransform();
    return t != nullptr ? glm::inverse(t->Rotation()) * world : world;
}

// Moves a particle by some seconds and sets its size and colour for its age. The caller must have
// updated the age already, and the lifetime must be above zero.
void ParticleSystem::Advance(Particle& p, float seconds, const glm::vec3& pull) const {
    p.velocity += pull * seconds;
    if (drag > 0.0f) {
        // Exponential decay never reverses the velocity, however long the step, and splitting a
        // step doesn't change the total damping. A drag of 1 leaves about 37% of the speed after
        // one second.
        p.velocity *= std::exp(-drag * seconds);
    }
    p.position += p.velocity * seconds;
    p.rotation += p.rotationSpeed * seconds;
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Worked out from the start values each time, so the curve factors don't pile up from step to
    // step.
    p.size = p.startSize * Evaluate(sizeOverLife, t);
    p.color = p.startColor * Evaluate(colorOverLife, t);
}

// Adds one particle. late is how long it has already lived when the step ends, and at is the
// moment of its birth as a fraction of the step. A full system drops the birth instead of
// replacing an older particle.
void ParticleSystem::Emit(float late, float at) {
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    // Where and which way, in the object's frame.
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    glm::vec3 position(0.0f);
    if (shape == Shape::Cone) {
        const float cosMax = std::cos(std::min(angle, 180.0f) * kPiF / 180.0f);
        // Picking the cosine evenly spreads directions evenly over the cone's cap; picking the
        // angle evenly would crowd them around the axis. For 60 degrees cosMax is 0.5, so a draw
        // of 0.5 gives 0.75, about 41 degrees off the axis. At 180 degrees the cone covers the
        // whole sphere.
        const float cosTheta = 1.0f - Random01() * (1.0f - cosMax);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = 2.0f * kPiF * Random01();
        direction = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
        if (radius > 0.0f) {
            // The square root fills the disc evenly: a quarter of the draws fall within half the
            // radius, which holds a quarter of the area.
            const float r = radius * std::sqrt(Random01());
            const float a = 2.0f * kPiF * Random01();
            position = {r * std::cos(a), r * std::sin(a), 0.0f};
        }
    } else {
        // An even height and an even angle around the axis give directions spread evenly over the
        // sphere.
        const float z = 2.0f * Random01() - 1.0f;
        const float phi = 2.0f * kPiF * Random01();
        const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {ring * std::cos(phi), ring * std::sin(phi), z};
        if (radius > 0.0f) {
            // The cube root fills the ball evenly, as half the radius holds an eighth of the
            // volume. Using the same direction makes each particle fly straight out from the
            // centre.
            position = direction * (radius * std::cbrt(Random01()));
        }
    }
    // The shape is turned within the object's frame, before any turn into world space below.
    direction = shapeRotation * direction;
    position = shapeRotation * position;

    Particle p;
    p.velocity = direction * Pick(startSpeed);
    p.position = position;
    if (simulationSpace == SimulationSpace::World) {
        // Born where the emitter was at that moment of the step, facing its way now.
        const glm::vec3 from(emitterBefore_[3]);
        const glm::vec3 to(emitterNow_[3]);
        // The matrix holds only rotation and position, so its upper part converts cleanly to a
        // quaternion.
        const glm::quat turn = glm::quat_cast(glm::mat3(emitterNow_));
        // Places births along the emitter's path, so a fast emitter leaves an even trail instead
        // of clumps. If it moved from 0 to 4 metres in the step, a birth at 0.25 starts from 1
        // metre.
        p.position = from + (to - from) * at + turn * position;
        p.velocity = turn * p.velocity;
    }
    // Keeps the division in Advance valid even if code has set a lifetime of zero.
    p.lifetime = std::max(Pick(startLifetime), 1e-4f);
    p.startSize = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.rotationSpeed = Pick(rotationSpeed);
    // One draw blends all channels together, so the result lies on the line between the two
    // colours.
    p.startColor = startColor == startColorB ? startColor : startColor + (startColorB - startColor) * Random01();
    p.age = std::max(late, 0.0f);
    if (p.age >= p.lifetime) {
        return;  // born and gone within the step
    }
    // Needed even at age 0, as this is where the size and colour are first set.
    Advance(p, p.age, GravityInSimulationSpace());
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    // Turns away zero, negative, NaN and infinite steps, so the emission loop below has a finite
    // length of time to cover.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        return;
    }
    // The emitter's placement (position and rotation only: particles are metres whatever the
    // object's scale).
    glm::mat4 now(1.0f);
    if (const Transform* t = GetTransform()) {
        now = glm::mat4_cast(t->Rotation());
        now[3] = glm::vec4(t->Position(), 1.0f);
    }
    // On the first step after enabling there is no earlier placement, so both ends of the path are
    // the present one.
    emitterBefore_ = emitterKnown_ ? emitterNow_ : now;
    emitterNow_ = now;
    emitterKnown_ = true;

    const glm::vec3 pull = GravityInSimulationSpace();
    // Packs the survivors towards the front in their old order, without allocating; the resize
    // below cuts off the leftovers.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            continue;
        }
        Advance(p, seconds, pull);
        if (kept != i) {
            particles_[kept] = p;
        }
        ++kept;
    }
    particles_.resize(kept);

    float elapsed = 0.0f;  // seconds of the step before the current stretch of the cycle
    // A step that crosses the end of the cycle is split there. With a duration of 1, time_ at 0.9
    // and a step of 0.3, the first pass covers 0.1 and a looping system covers the other 0.2 from
    // time 0.
    while (emitting_ && seconds - elapsed > 1e-7f) {
        const float start = time_;
        const float stretch = std::min(seconds - elapsed, duration - time_);
        const float end = start + stretch;
        // A particle born at cycle time b has the rest of the step to live.
        auto birth = [&](float b) { Emit(seconds - (elapsed + (b - start)), (elapsed + (b - start)) / seconds); };
        for (const Burst& burst : bursts) {
            // The start counts and the end doesn't, so a burst falling exactly between two steps
            // fires once, in the later one.
            if (burst.time >= start && burst.time < end) {
                for (int i = 0; i < burst.count; ++i) {
                    birth(burst.time);
                }
            }
        }
        if (rateOverTime > 0.0f) {
            // Whole particles are born now and the fraction waits for the next stretch. At 10 a
            // second, 0.25 seconds owes 2.5: births at 0.1 and 0.2, with 0.5 carried over.
            const float owed = rateCarry_ + rateOverTime * stretch;
            const int count = static_cast<int>(std::floor(owed));
            for (int k = 0; k < count; ++k) {
                // The carried fraction brings the first birth forward, keeping the spacing even
                // across frames. With 0.5 carried at 10 a second, the next birth comes 0.05
                // seconds in.
                birth(start + (static_cast<float>(k) + 1.0f - rateCarry_) / rateOverTime);
            }
            rateCarry_ = owed - static_cast<float>(count);
        }
        elapsed += stretch;
        time_ = end;
        // The small tolerance ends the cycle even if rounding leaves time_ just short of the
        // duration.
        if (time_ >= duration - 1e-6f) {
            if (looping) {
                // rateCarry_ is not reset, so the steady stream runs on evenly through the wrap.
                time_ = 0.0f;
            } else {
                // Only the births end here; particles already alive go on being simulated in later
                // steps.
                emitting_ = false;
            }
        }
    }
}

}  // namespace engine
