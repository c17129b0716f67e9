#include "game/shoot/targets/actions/ArriveJudge.h"

bool EnumFromName(const std::string& name, ArriveJudge& out) {
    if (name == "Samller") {
        out = ArriveJudge::Samller;
    } else if (name == "Greater") {
        out = ArriveJudge::Greater;
    } else {
        return false;
    }
    return true;
}
