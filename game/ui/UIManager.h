#pragma once
// The stack of open panels. Opening a panel pauses the one below it; closing the top panel
// resumes the one below. Panels are created from their templates (paths from the "UIPanelType"
// table) on first use in a scene, placed under the scene's "Canvas" and reused until the scene
// ends; each scene clears the manager's records when it starts, since its old panels died
// with the previous scene.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIPanelInfo.h"
#include "game/ui/UIPanelType.h"

namespace engine {
class Transform;
}

class UIManager {
public:
    // The resource of the panel path table.
    static constexpr const char* TableResource = "UIPanelType";

    // The manager; the first use creates it and reads the panel path table (a malformed table
    // throws AssetError naming the record).
    static UIManager* Instance();

    // The scene's canvas (the object named "Canvas"), cached while it lives.
    engine::Transform* CanvasTransform();
    // Opens a panel on top of the stack.
    void PushPanel(UIPanelType panelType);
    // Closes the top panel; nothing on an empty stack.
    void PopPanel();
    // The top panel; throws std::out_of_range on an empty stack.
    BasePanel* GetPeekPanel();
    int PanelStackCount() const { return static_cast<int>(panelStack.size()); }
    // The panel of a type in this scene, created from its template if needed.
    BasePanel* GetPanel(UIPanelType panelType);
    // Forgets every panel and empties the stack, calling no panel operation.
    void ClearPanelData();
    // Reads the panel path table from the text resource "UIPanelType".
    void ParseUIPanelTypeJson();
    // Reads the table again and checks that each record's path names an existing template;
    // throws AssetError naming the table and the record's field ("infoList[3].path").
    void CheckPanelPaths();

    // The open panels' types from bottom to top.
    std::vector<UIPanelType> StackTypes() const;
    // The table's path of a type, or "" when it has none.
    std::string PathOf(UIPanelType panelType) const;

private:
    UIManager() = default;

    struct StackEntry {
        UIPanelType type;
        engine::Handle<BasePanel> panel;
    };

    static inline std::unique_ptr<UIManager> _instance;
    engine::Handle<engine::Transform> canvasTransform;
    std::map<UIPanelType, std::string> panelPathDict;
    std::map<UIPanelType, engine::Handle<BasePanel>> panelDict;
    std::vector<StackEntry> panelStack;
    engine::Handle<BasePanel> tempPanel;
    std::vector<UIPanelInfo> infoList;
};
