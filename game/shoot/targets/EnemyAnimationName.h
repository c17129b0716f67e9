#pragma once
// Names of the animator parameters that target characters define; a value addresses the
// parameter named like it. Call is a trigger, Null stands for no animation, the rest are bools.
#include <cstdint>
#include <string>

enum class EnemyAnimationName : std::int32_t {
    Injured = 0,
    Walk = 1,
    Idle = 2,
    SitPose = 3,
    Death = 4,
    Run = 5,
    AfraidRun = 6,
    Call = 7,
    Fire = 8,
    Null = 9,
};

// The number of values.
constexpr int EnemyAnimationNameCount = 10;

// The value's name, e.g. "SitPose".
std::string ToString(EnemyAnimationName name);
// Reads a value from its name in data files; returns false and leaves out unchanged otherwise.
bool EnumFromName(const std::string& name, EnemyAnimationName& out);
