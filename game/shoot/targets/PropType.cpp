/*
 * Matches the exact, case-sensitive name and otherwise leaves out untouched.
 */
#include "game/shoot/targets/PropType.h"

bool EnumFromName(const std::string& name, PropType& out) {
    if (name == "Obstacle") {
        out = PropType::Obstacle;
        return true;
    }
    return false;
}
