/*
 * Turns a clip's JSON into one track per joint and works out a joint's rotation and position at a
 * chosen time. FromJson checks the input as it reads, converts Euler keys to quaternions and, in a
 * looping clip, removes a last key that repeats the first. Sampling relies on that work: a stored
 * track has at least one key, and its times strictly rise. A caller maps play time through
 * LocalTime first and hands the result to Sample, which runs the same curve code for rotations and
 * positions.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

#include "engine/resources/AssetError.h"
#include "engine/resources/JsonNumber.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Two rotations this close (in degrees) count as the same key.
constexpr float kSameRotationDegrees = 0.5f;
// Largest distance, in local position units, at which a loop's end key still counts as repeating
// its first.
constexpr float kSamePosition = 1e-3f;

glm::vec4 ToVec(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
// glm's quaternion constructor takes w first, while the vector keeps w last, so the order must
// change here.
glm::quat ToQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

// Rotation keys are cubic-interpolated as 4-vectors; each neighbour is first turned to the
// same half of the sphere as the segment's start, so the curve takes the short way.
glm::vec4 Align(const glm::vec4& reference, const glm::vec4& v) { return glm::dot(reference, v) < 0.0f ? -v : v; }
// Positions have one representation each, so nothing needs turning; this overload lets SampleKeys
// treat both kinds alike.
glm::vec3 Align(const glm::vec3& /*reference*/, const glm::vec3& v) { return v; }

// The remainder in C++ keeps the sign of k, hence the added n: with 4 keys, -1 wraps to 3.
int Wrap(int k, int n) { return ((k % n) + n) % n; }
// Division rounded down, to pair with Wrap: with 4 keys, k = 4 gives cycle 1, while -1 and -4 give
// -1 and -5 gives -2.
int Cycles(int k, int n) { return k >= 0 ? k / n : -((-k + n - 1) / n); }

// Cubic Hermite interpolation through the keys, with slopes from the neighbouring keys
// (Catmull-Rom for uneven spacing). A looping track wraps around its length; a once track
// starts and ends at rest (zero slope) and holds its end keys outside them.
template <typename Get>
auto SampleKeys(const std::vector<float>& times, Get value, float t, float length, bool loop) {
    using V = decltype(value(size_t{0}));
    const int n = static_cast<int>(times.size());
    // A lone key holds for the whole clip, with no segment or slope to work out.
    if (n == 1) {
        return value(0);
    }
    auto timeAt = [&](int k) {
        if (!loop) {
            return times[static_cast<size_t>(std::clamp(k, 0, n - 1))];
        }
        // Keys beyond the ends get times in neighbouring cycles: with keys at 0 and 0.5 in a clip
        // of length 1, key 2 lies at 1.0 and key -1 at -0.5.
        return times[static_cast<size_t>(Wrap(k, n))] + static_cast<float>(Cycles(k, n)) * length;
    };
    auto valueAt = [&](int k) { return value(static_cast<size_t>(loop ? Wrap(k, n) : std::clamp(k, 0, n - 1))); };
    // Past this block a once track has t strictly between its end keys, so both i and i + 1 are
    // real keys.
    if (!loop) {
        if (t <= times.front()) {
            return valueAt(0);
        }
        if (t >= times.back()) {
            return valueAt(n - 1);
        }
    }
    // The segment [key i, key i + 1] holding t; i is -1 in a loop before its first key.
    const int i = static_cast<int>(std::upper_bound(times.begin(), times.end(), t) - times.begin()) - 1;
    const float t1 = timeAt(i);
    const float t2 = timeAt(i + 1);
    const V p1 = valueAt(i);
    const V p2 = Align(p1, valueAt(i + 1));
    V m1(0.0f);
    V m2(0.0f);
    // The slope at the segment's start, per second, runs from the key before to the key after. In
    // a loop of two keys those are the same key, so the slope is zero and the swing eases at both
    // ends.
    if (loop || i > 0) {
        const float t0 = timeAt(i - 1);
        m1 = (p2 - Align(p1, valueAt(i - 1))) / (t2 - t0);
    }
    if (loop || i + 1 < n - 1) {
        const float t3 = timeAt(i + 2);
        m2 = (Align(p1, valueAt(i + 2)) - p1) / (t3 - t1);
    }
    // Above zero, because key times strictly rise and a looping track has lost any key at its very
    // end.
    const float dt = t2 - t1;
    const float s = (t - t1) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // The slopes are per second but s runs from 0 to 1, hence the factor dt. Halfway (s = 0.5) the
    // weights are 0.5 for both keys, 0.125 for m1 and -0.125 for m2.
    return p1 * h00 + m1 * (h10 * dt) + p2 * h01 + m2 * (h11 * dt);
}

// Reads a list of [time, x, y, z] keys.
void ReadKeys(const nlohmann::json& j, float length, LoadContext& ctx, const std::string& field,
              std::vector<float>& times, std::vector<glm::vec3>& values) {
    if (!j.is_array() || j.empty()) {
        ctx.Fail(field, "expected a list of keys [time, x, y, z]");
    }
    for (size_t k = 0; k < j.size(); ++k) {
        const std::string where = field + "[" + std::to_string(k) + "]";
        const auto& key = j[k];
        if (!key.is_array() || key.size() != 4) {
            ctx.Fail(where, "expected a key [time, x, y, z]");
        }
        float v[4];
        for (size_t c = 0; c < 4; ++c) {
            if (!FitsReal<float>(key[c])) {
                ctx.Fail(where, "expected a key [time, x, y, z] of finite numbers");
            }
            v[c] = key[c].get<float>();
        }
        if (v[0] < 0.0f || v[0] > length) {
            ctx.Fail(where,
                     "key time " + engine::AssetError::Quote(key[0]) + " lies outside the clip (0 to its length)");
        }
        // Equal times would make a segment of zero length, and SampleKeys divides by that length.
        if (!times.empty() && v[0] <= times.back()) {
            ctx.Fail(where, "key times must rise from key to key");
        }
        times.push_back(v[0]);
        values.emplace_back(v[1], v[2], v[3]);
    }
}

// In a looping clip, a key at the very end repeats the first one: it is checked and dropped.
template <typename V, typename Same>
void CloseLoop(std::vector<float>& times, std::vector<V>& values, float length, LoadContext& ctx,
               const std::string& field, Same same) {
    // A single key stays even when it sits at the end, so a track never becomes empty.
    if (times.size() < 2 || std::fabs(times.back() - length) > 1e-5f) {
        return;
    }
    if (!same(values.front(), values.back())) {
        ctx.Fail(field + "[" + std::to_string(times.size() - 1) + "]",
                 "a looping clip's key at its end must repeat its first key");
    }
    // SampleKeys finds the first key again at the start of the next cycle. Keys at 0, 0.5 and 1 in
    // a clip of length 1 become 0 and 0.5, and the last segment still ends at 1.
    times.pop_back();
    values.pop_back();
}

}  // namespace

// Length and loop are read before the joints, since key times are checked against the length and
// loop decides whether end keys are dropped. The code after a Fail relies on it not returning.
AnimationClip AnimationClip::FromJson(const nlohmann::json& json, const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    if (!json.is_object()) {
        ctx.Fail("", "expected an object with \"length\" and \"joints\"");
    }
    for (const auto& [key, value] : json.items()) {
        if (key != "length" && key != "loop" && key != "joints") {
            ctx.Fail(key, "unknown clip field");
        }
    }
    AnimationClip clip;
    if (!json.contains("length") || !FitsReal<float>(json.at("length")) || json.at("length").get<double>() <= 0.0) {
        ctx.Fail("length", "expected the clip's length in seconds, above 0");
    }
    clip.length_ = json.at("length").get<float>();
    if (json.contains("loop")) {
        if (!json.at("loop").is_boolean()) {
            ctx.Fail("loop", "expected true or false");
        }
        clip.loop_ = json.at("loop").get<bool>();
    }
    if (!json.contains("joints") || !json.at("joints").is_object() || json.at("joints").empty()) {
        ctx.Fail("joints", "expected an object naming at least one joint");
    }
    for (const auto& [joint, tracks] : json.at("joints").items()) {
        const std::string field = "joints." + joint;
        if (joint.empty()) {
            ctx.Fail(field, "a joint needs a name");
        }
        if (!tracks.is_object() || tracks.empty()) {
            ctx.Fail(field, "expected an object with \"rotation\" and/or \"position\" keys");
        }
        Track track;
        track.joint = joint;
        for (const auto& [kind, keys] : tracks.items()) {
            const std::string where = field + "." + kind;
            if (kind == "rotation") {
                std::vector<glm::vec3> euler;
                ReadKeys(keys, clip.length_, ctx, where, track.rotationTimes, euler);
                for (const glm::vec3& angles : euler) {
                    glm::quat q = Transform::EulerToQuat(angles);
                    // q and -q are the same rotation, so each key takes the sign nearer its
                    // predecessor. The step from last key to first in a loop is not covered here;
                    // Align handles it while sampling.
                    if (!track.rotations.empty() && glm::dot(track.rotations.back(), q) < 0.0f) {
                        q = -q;
                    }
                    track.rotations.push_back(q);
                }
                if (clip.loop_) {
                    CloseLoop(track.rotationTimes, track.rotations, clip.length_, ctx, where,
                              [](const glm::quat& a, const glm::quat& b) {
                                  // The absolute value makes q and -q compare equal, and the cap
                                  // keeps rounding from pushing acos out of its domain. A dot
                                  // product of 0.99999 means about 0.51 degrees, just too far
                                  // apart.
                                  const float cosHalf = std::min(1.0f, std::fabs(glm::dot(a, b)));
                                  return glm::degrees(2.0f * std::acos(cosHalf)) <= kSameRotationDegrees;
                              });
                }
            } else if (kind == "position") {
                ReadKeys(keys, clip.length_, ctx, where, track.positionTimes, track.positions);
                if (clip.loop_) {
                    CloseLoop(track.positionTimes, track.positions, clip.length_, ctx, where,
                              [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) <= kSamePosition; });
                }
            } else {
                ctx.Fail(where, "unknown track (expected \"rotation\" or \"position\")");
            }
        }
        clip.tracks_.push_back(std::move(track));
    }
    return clip;
}

float AnimationClip::LocalTime(float time) const {
    if (!loop_) {
        return std::clamp(time, 0.0f, length_);
    }
    // fmod keeps the sign of time: in a looping clip of length 1, -0.25 stays -0.25 and becomes
    // 0.75 below.
    float t = std::fmod(time, length_);
    if (t < 0.0f) {
        t += length_;
    }
    // Adding the length to a tiny negative remainder can round up to the length itself, which is
    // the start of the next cycle.
    return t >= length_ ? 0.0f : t;
}

// Writes just the parts the track has keys for, so the caller must fill pose with the rest pose
// first. For a looping clip localTime must lie in [0, length).
void AnimationClip::Sample(size_t track, float localTime, JointPose& pose) const {
    const Track& tr = tracks_[track];
    if (!tr.rotations.empty()) {
        const glm::vec4 v = SampleKeys(tr.rotationTimes, [&tr](size_t k) { return ToVec(tr.rotations[k]); }, localTime,
                                       length_, loop_);
        // Interpolating the four components separately does not keep unit length, so the result is
        // normalized before use as a rotation.
        pose.rotation = glm::normalize(ToQuat(v));
    }
    if (!tr.positions.empty()) {
        pose.position = SampleKeys(tr.positionTimes, [&tr](size_t k) { return tr.positions[k]; }, localTime, length_, loop_);
    }
}

}  // namespace engine
