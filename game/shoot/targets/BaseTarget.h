#pragma once
// Anything in a mission that the player can shoot or that reacts to the mission's script:
// enemies, bystanders and props. A target plays a line of actions one after another and
// switches to other actions when configured events are raised, when it is shot, when the
// player fires or when it walks into an obstacle. Kills and escapes reach the mission flow
// only as events raised by its actions.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

class BaseTarget : public engine::Component {
public:
    // The player's shot hit this collider (the target's own or a descendant's).
    virtual void OnShoot(engine::Collider* collider) = 0;
    // How scripts name the kind: "enemy", "ordinary" or "prop".
    virtual const char* KindName() const = 0;
    // The weighted hits taken, one decimal ("0.5"), for enemies; "-" for other kinds.
    virtual std::string ShotsText() const { return "-"; }
    // The type name of the current action (kept after it completes), or "none".
    virtual std::string CurrentActionName() const { return "none"; }
};
