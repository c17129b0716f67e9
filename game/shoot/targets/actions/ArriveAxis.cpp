#include "game/shoot/targets/actions/ArriveAxis.h"

bool EnumFromName(const std::string& name, ArriveAxis& out) {
    if (name == "X") {
        out = ArriveAxis::X;
    } else if (name == "Y") {
        out = ArriveAxis::Y;
    } else if (name == "Z") {
        out = ArriveAxis::Z;
    } else {
        return false;
    }
    return true;
}
