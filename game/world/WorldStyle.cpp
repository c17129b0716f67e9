/*
 * Turns the words a template uses for window walls and sign looks into enum values, and a sign
 * look into the path of its material.
 */
#include "game/world/WorldStyle.h"

bool EnumFromName(const std::string& name, WindowSides& out) {
    if (name == "Front") {
        out = WindowSides::Front;
    } else if (name == "FrontAndSides") {
        out = WindowSides::FrontAndSides;
    } else if (name == "All") {
        out = WindowSides::All;
    } else {
        // An unknown name, or one in another letter case, leaves out untouched.
        return false;
    }
    return true;
}

bool EnumFromName(const std::string& name, SignStyle& out) {
    if (name == "Cyan") {
        out = SignStyle::Cyan;
    } else if (name == "Pink") {
        out = SignStyle::Pink;
    } else if (name == "Warm") {
        out = SignStyle::Warm;
    } else {
        return false;
    }
    return true;
}

std::string SignMaterialPath(SignStyle style) {
    switch (style) {
        case SignStyle::Cyan:
            return "Materials/World/NeonCyan";
        case SignStyle::Pink:
            return "Materials/World/NeonPink";
        case SignStyle::Warm:
            // Warm leaves the switch for the return below it, so no path ends without a value.
            break;
    }
    return "Materials/World/SignWarm";
}
