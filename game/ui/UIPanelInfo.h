#pragma once
// One record of the panel path table: a panel type's name and its template's resource path.
// panelType is not read from the file; it is set from panelTypeString after reading.
#include <string>

#include "game/ui/UIPanelType.h"

struct UIPanelInfo {
    std::string panelTypeString;
    std::string path;
    UIPanelType panelType = UIPanelType::MergePanel;
};
