/*
 * Runs the stack of open panels on top of three records: the path table read from JSON, the panels
 * already built, and the stack itself. PushPanel goes through GetPanel, which reuses a live panel
 * or instantiates the template that the table names for it. Panels and canvas are held as handles,
 * not owned, so each use fetches the pointer again and has to allow for null. Instance reads the
 * table before it hands the manager out, so the other calls can count on it.
 */
#include "game/ui/UIManager.h"

#include <stdexcept>

#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "game/core/DictionaryExtension.h"

namespace {
const char* const kTable = UIManager::TableResource;
}  // namespace

UIManager* UIManager::Instance() {
    if (!_instance) {
        auto manager = std::unique_ptr<UIManager>(new UIManager());
        manager->ParseUIPanelTypeJson();
        // Stored only after the table has been read: if parsing throws, _instance stays null and
        // the next call starts over.
        _instance = std::move(manager);
    }
    return _instance.get();
}

void UIManager::ParseUIPanelTypeJson() {
    // Emptied before the file is loaded, so a second read starts fresh; after a throw they hold
    // just the records that came before the bad one.
    panelPathDict.clear();
    infoList.clear();
    const std::string file = engine::Resources::DisplayName(kTable);
    const auto json = engine::Resources::LoadJson(kTable);
    if (!json->is_object() || !json->contains("infoList") || !json->at("infoList").is_array()) {
        throw engine::AssetError(file, "infoList", "expected a list of panel records");
    }
    std::map<UIPanelType, size_t> firstSeen;
    const auto& records = json->at("infoList");
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string where = "infoList[" + std::to_string(i) + "]";
        const auto& record = records[i];
        // Both fields are checked before either is read, so a wrong type is reported with the
        // record's position and not as an error of the JSON library.
        for (const char* field : {"panelTypeString", "path"}) {
            if (!record.is_object() || !record.contains(field) || !record.at(field).is_string()) {
                throw engine::AssetError(file, where + "." + field, "expected text");
            }
        }
        UIPanelInfo info;
        info.panelTypeString = record.at("panelTypeString").get<std::string>();
        info.path = record.at("path").get<std::string>();
        const auto type = UIPanelTypeFromName(info.panelTypeString);
        if (!type) {
            throw engine::AssetError(file, where + ".panelTypeString",
                                     "no UIPanelType is named '" + info.panelTypeString + "'");
        }
        // With ShopPanel in records 2 and 5, the error points at infoList[5].panelTypeString and
        // names infoList[2] as the first.
        if (const auto seen = firstSeen.find(*type); seen != firstSeen.end()) {
            throw engine::AssetError(file, where + ".panelTypeString",
                                     info.panelTypeString + " is listed twice (first at infoList[" +
                                         std::to_string(seen->second) + "])");
        }
        firstSeen[*type] = i;
        info.panelType = *type;
        panelPathDict[info.panelType] = info.path;
        infoList.push_back(info);
    }
}

void UIManager::CheckPanelPaths() {
    ParseUIPanelTypeJson();
    for (size_t i = 0; i < infoList.size(); ++i) {
        const std::string& path = infoList[i].path;
        if (!engine::Resources::Exists(path)) {
            throw engine::AssetError(engine::Resources::DisplayName(kTable), "infoList[" + std::to_string(i) + "].path",
                                     "no template '" + engine::AssetError::Quote(path) + "' (" +
                                         engine::AssetError::Quote(engine::Resources::DisplayName(path)) +
                                         ") for panel " + infoList[i].panelTypeString);
        }
    }
}

engine::Transform* UIManager::CanvasTransform() {
    // A failed search is not remembered: while there is no Canvas, each call looks again.
    if (!canvasTransform) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        canvasTransform = canvas ? canvas->GetTransform() : nullptr;
    }
    return canvasTransform.Get();
}

void UIManager::PushPanel(UIPanelType panelType) {
    if (!panelStack.empty()) {
        if (BasePanel* top = panelStack.back().panel.Get()) {
            top->OnPause();
        }
    }
    BasePanel* panel = GetPanel(panelType);
    // OnEnter runs before the entry is pushed, so inside it the stack still ends with the panel
    // below.
    panel->OnEnter();
    panelStack.push_back({panelType, panel});
}

void UIManager::PopPanel() {
    if (panelStack.empty()) {
        return;
    }
    // A copy, because pop_back destroys the entry; OnExit then already sees the stack without its
    // panel.
    const StackEntry top = panelStack.back();
    panelStack.pop_back();
    if (BasePanel* panel = top.panel.Get()) {
        panel->OnExit();
    }
    if (!panelStack.empty()) {
        if (BasePanel* next = panelStack.back().panel.Get()) {
            next->OnResume();
        }
    }
}

BasePanel* UIManager::GetPeekPanel() {
    if (panelStack.empty()) {
        throw std::out_of_range("the panel stack is empty");
    }
    return panelStack.back().panel.Get();
}

BasePanel* UIManager::GetPanel(UIPanelType panelType) {
    if (BasePanel* live = DictionaryExtension::TryGet(panelDict, panelType).Get()) {
        return live;
    }
    const std::string path = PathOf(panelType);
    if (path.empty()) {
        throw engine::AssetError(engine::Resources::DisplayName(kTable), "infoList",
                                 "no path for panel " + ToString(panelType));
    }
    engine::Transform* canvas = CanvasTransform();
    engine::GameObject* object = engine::Prefab::Instantiate(path, canvas ? canvas->GetGameObject() : nullptr);
    BasePanel* panel = object->GetComponent<BasePanel>();
    if (panel == nullptr) {
        // Destroyed before the throw, or the unusable object would stay in the scene.
        engine::GameObject::Destroy(object);
        throw engine::AssetError(engine::Resources::DisplayName(path), "components",
                                 "a panel template needs a panel component at its root");
    }
    tempPanel = panel;
    panel->SetPanelType(panelType);
    panel->OnInite();
    // Recorded only after OnInite returns, so a panel whose setup throws is not reused, and a
    // GetPanel for the same type from inside OnInite would build a second one.
    panelDict[panelType] = panel;
    return panel;
}

// Drops handles only: the panel objects are not destroyed, and the path table stays loaded for the
// next scene.
void UIManager::ClearPanelData() {
    panelDict.clear();
    panelStack.clear();
}

std::vector<UIPanelType> UIManager::StackTypes() const {
    std::vector<UIPanelType> types;
    for (const auto& entry : panelStack) {
        types.push_back(entry.type);
    }
    return types;
}

std::string UIManager::PathOf(UIPanelType panelType) const {
    const auto it = panelPathDict.find(panelType);
    return it == panelPathDict.end() ? std::string() : it->second;
}
