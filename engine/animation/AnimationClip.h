#pragma once
// A keyframe animation of a rig's joints, authored as JSON and shared read-only by every
// animator that plays it. Each animated joint has a rotation track (local Euler angles in
// degrees, the convention transforms use) and may have a position track (local position,
// mostly for the hips). Keys are sampled with smooth interpolation (a cubic through each key,
// its slope taken from the neighbouring keys). A looping clip wraps from its end to its start;
// a once clip eases into its last key and holds it. A file looks like
//
//     { "length": 1.0, "loop": true,
//       "joints": {
//         "UpperLegL": { "rotation": [[0, -22, 0, 0], [0.5, 22, 0, 0]] },
//         "Hips": { "rotation": [[0, 0, 0, 0]],
//                   "position": [[0, 0, 0.95, 0], [0.25, 0, 0.93, 0]] } } }
//
// where a key is [time, x, y, z], times rising inside [0, length]. "loop" defaults to true.
// In a looping clip a key at the very end may be given for readability, but it must repeat
// the first key, since the cycle wraps there. Joints the clip does not name keep their rest
// pose while it plays.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/animation/JointPose.h"

namespace engine {

class AnimationClip {
public:
    // The keys of one joint.
    struct Track {
        std::string joint;
        std::vector<float> rotationTimes;
        std::vector<glm::quat> rotations;
        std::vector<float> positionTimes;  // empty: the joint keeps its rest position
        std::vector<glm::vec3> positions;
    };

    // Reads a clip file; throws AssetError naming the file and the field when it is malformed.
    static AnimationClip FromJson(const nlohmann::json& json, const std::string& file);

    // Seconds from start to end.
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<Track>& Tracks() const { return tracks_; }

    // The time inside the clip after playing for time seconds: wrapped for a looping clip,
    // held at the end for a once clip.
    float LocalTime(float time) const;
    // Writes one track's rotation (and position, when it has one) at a time inside the clip.
    void Sample(size_t track, float localTime, JointPose& pose) const;

private:
    float length_ = 1.0f;
    bool loop_ = true;
    std::vector<Track> tracks_;
};

}  // namespace engine
