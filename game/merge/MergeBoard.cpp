// The merge board: cells, drags (merge, swap, move, sell), the equip marker and automatic
// merging.
#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"
#include "game/core/Helper.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/screens/NewItemPanel.h"
#include "game/merge/screens/NodeGridComponent.h"
#include "game/merge/screens/WeaponFreeUpPanel.h"
#include "game/sdk/OrvaneManager.h"
#include "game/ui/UIManager.h"

namespace {
// How far the board's touch ray reaches, in world units.
constexpr float kRayDistance = 20.0f;
// Opacity of a lifted weapon left in its cell.
constexpr float kLiftedAlpha = 0.6f;
// The pulse of the weapons a lifted one can merge with.
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.4f;
// Flight times of a weapon flying back and of an automatic merge.
constexpr float kBackSeconds = 0.3f;
constexpr float kAutoMergeSeconds = 0.4f;
// Minimum best level for the free upgrade offer, and its chance.
constexpr int kFreeUpMinLevel = 6;
constexpr float kFreeUpChance = 0.33f;

// Sound is optional here: without a SoundManager nothing plays, so callers need no check of their
// own.
void Play(SoundType type) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySound(type);
    }
}

// "Lv{0}.{1}" filled with a level and its weapon name.
std::string LevelName(int level, const std::string& name) { return "Lv" + std::to_string(level) + "." + name; }

// Aims at the weapon picture, or at the cell itself when it has none, so a flight has a target
// either way.
glm::vec3 ItemPosition(NodeGridComponent* grid) {
    engine::GameObject* item = grid->Item();
    return (item != nullptr ? item : grid->GetGameObject())->GetTransform()->Position();
}
}  // namespace

// Gives 0 without a catalogue, which makes DropOnBoard refuse merges and AutoMerge find no pair.
int MergeGameManager::ItemsLength() const { return _itemNodeData ? _itemNodeData->GetItemsLength() : 0; }

// Builds the board from the cells in the loaded scenes and fills it from the saved levels. The
// catalogue must be in place first: without one the highest level is 0, and the saved levels would
// be written back as 0.
void MergeGameManager::IniteGridLevel() {
    std::vector<NodeGridComponent*> cells;
    for (const auto& root : engine::World::Get().SceneRoots()) {
        auto found = root->GetComponentsInChildren<NodeGridComponent>();
        cells.insert(cells.end(), found.begin(), found.end());
    }
    for (NodeGridComponent* cell : cells) {
        // Done for the whole list before the sort, since the order and the saved levels below both
        // go by Index.
        cell->Inite(cell->GetGameObject()->GetSiblingIndex());
    }
    // Board order is ascending Index (the scene's reading order).
    std::stable_sort(cells.begin(), cells.end(),
                     [](const NodeGridComponent* a, const NodeGridComponent* b) { return a->Index < b->Index; });
    _nodeGrids.assign(cells.begin(), cells.end());

    // Row 0 is the empty cell, so 80 rows make 79 the highest level. A stored 120 is then mended
    // to 79 and a stored -3 to 0.
    const int highest = std::max(0, ItemsLength() - 1);
    for (NodeGridComponent* cell : cells) {
        cell->SetEquiped(cell->Index == DataManager::EquipGridIndex());
        const int stored = DataManager::GetGridItemLevel(cell->Index);
        // A damaged stored level is mended into the catalogue's range.
        const int level = std::clamp(stored, 0, highest);
        if (level != stored) {
            // Saved here because SetNodeGridLevel returns before saving when the cell already has
            // the mended level, which would leave the bad number in the store.
            DataManager::SaveGridItemLevel(cell->Index, level);
        }
        SetNodeGridLevel(cell, level);
    }
    EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, ReCaculateEarnSpeed());
}

// The one place in this code that changes a cell's level after setup: the picture, the income text
// and the save are updated together, so board and store stay in step. An unchanged level costs no
// save.
void MergeGameManager::SetNodeGridLevel(NodeGridComponent* nodeGrid, int level) {
    if (nodeGrid == nullptr || level == nodeGrid->Level()) {
        return;
    }
    nodeGrid->SetLevel(level, _itemNodeData ? _itemNodeData->GetItemImage(level) : nullptr, GetNodeGridEarnStr(level));
    DataManager::SaveGridItemLevel(nodeGrid->Index, nodeGrid->Level());
}

void MergeGameManager::Update() {
    // Tested before the touch count, so the drag is let go even on a frame without touches. The
    // release that follows finds no drag and does nothing.
    if (!_canDrag && _IsBeginDrag) {
        // A panel opened under the finger (the touch that opened it also landed on a cell):
        // the drag is let go, or the bin would stay up over the bottom bar.
        _IsBeginDrag = false;
        ClearScaleTween();
        TouchObjBackToBegin();
        EventCenter::Broadcast(GameEventType::HideBin);
    }
    if (!_canDrag || engine::Input::TouchCount() < 1) {
        return;
    }
    // Just the first touch is followed; further fingers have no effect on the board.
    switch (engine::Input::GetTouch(0).phase) {
        case engine::TouchPhase::Began:
            OnTouchDown();
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            OnTouchUp();
            break;
        default:
            OnTouchHeld();
            break;
    }
}

// Finds the cell under the first touch and leaves the ray's result in hit as a side effect.
// DropOnBoard reads hit afterwards to recognise the bin, which is not a cell.
NodeGridComponent* MergeGameManager::RaycastCell() {
    engine::Camera* camera = _MainCamera.Get();
    if (camera == nullptr) {
        // Cleared so that a drop cannot act on what an earlier ray struck.
        hit = {};
        return nullptr;
    }
    ray = camera->ScreenPointToRay(engine::Input::GetTouch(0).position);
    if (!engine::Physics::Raycast(ray, hit, kRayDistance)) {
        return nullptr;
    }
    engine::GameObject* object = hit.GetGameObject();
    return object != nullptr ? object->GetComponent<NodeGridComponent>() : nullptr;
}

void MergeGameManager::OnTouchDown() {
    // No weapon can be lifted while an automatic merge is in flight, as it may be using the same
    // cells.
    if (_AutoMergeTween) {
        return;
    }
    touchBeganNode.Reset();
    touchEndNode.Reset();
    NodeGridComponent* cell = RaycastCell();
    // Leaving here does not start a drag, so touches that miss the board or land on an empty cell
    // lift nothing.
    if (cell == nullptr || cell->Level() == 0) {
        return;
    }
    // A weapon still flying back lands now, so the new drag owns the drag image.
    backTween_.Kill(true);
    touchBeganNode = cell;
    Play(SoundType::ClickWeapon);
    // This and the dimming below must follow the kill. Completing the old flight hides the drag
    // image and restores its cell's opacity, which would undo both if the same weapon is lifted
    // again.
    CreateTempGridItem(cell);
    cell->SetImageAlpha(kLiftedAlpha);
    const double salePrice = _itemNodeData ? _itemNodeData->GetItemBasePrice(cell->Level()) : 0.0;
    EventCenter::Broadcast(GameEventType::ShowBin, Helper::DoubleConvertToString(salePrice));
    for (const auto& other : _nodeGrids) {
        NodeGridComponent* grid = other.Get();
        if (grid == nullptr || grid == cell || grid->Level() != cell->Level() || grid->Item() == nullptr) {
            continue;
        }
        // The tween may outlive the picture, so its callback holds a handle, which yields null
        // once the object is gone.
        engine::Handle<engine::GameObject> item(grid->Item());
        // Loops without end until ClearScaleTween kills it with completion; the callback then sets
        // the scale back to 1, whatever point the pulse had reached.
        touchScaleTweeners.push_back(engine::Tweens::Scale(grid->Item()->GetTransform(), kPulseScale, kPulseSeconds)
                                         .SetLoops(-1, engine::LoopType::Yoyo)
                                         .OnComplete([item]() {
                                             if (engine::GameObject* image = item.Get()) {
                                                 image->GetTransform()->SetLocalScale(glm::vec3(1.0f));
                                             }
                                         }));
    }
    _IsBeginDrag = true;
}

void MergeGameManager::OnTouchHeld() {
    engine::GameObject* image = tempTouchObj.Get();
    if (!_IsBeginDrag || image == nullptr) {
        return;
    }
    engine::Transform* transform = image->GetTransform();
    // Covers half the remaining distance on each call: 8 units away becomes 4, then 2, then 1. The
    // image trails the finger smoothly without a speed setting.
    transform->SetPosition(glm::mix(transform->Position(), ConvertScreenTouchToPosition(), 0.5f));
}

glm::vec3 MergeGameManager::ConvertScreenTouchToPosition() const {
    const glm::vec2 touch = engine::Input::GetTouch(0).position;
    engine::Camera* camera = _MainCamera.Get();
    if (camera == nullptr) {
        return {touch.x, touch.y, _canvasZ};
    }
    // ScreenToWorldPoint needs the distance from the camera: a canvas at z 0 seen from z -10 gives
    // 10. The z is then set exactly, so the image stays in the canvas plane.
    const float depth = _canvasZ - camera->GetTransform()->Position().z;
    glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(touch, depth));
    world.z = _canvasZ;
    return world;
}

// Ends a drag. The pulses stop, the cell under the finger is found, and the drop is tried; a drop
// that is not used sends the weapon flying back.
void MergeGameManager::OnTouchUp() {
    // Covers touches that lifted nothing and drags already let go by Update or CancelDrag.
    if (!_IsBeginDrag) {
        return;
    }
    _IsBeginDrag = false;
    NodeGridComponent* begin = touchBeganNode.Get();
    if (begin == nullptr || begin->Level() == 0) {
        // Nothing left to drop: put the drag's display away.
        ClearScaleTween();
        if (engine::GameObject* image = tempTouchObj.Get()) {
            image->SetActive(false);
        }
        EventCenter::Broadcast(GameEventType::HideBin);
        return;
    }
    ClearScaleTween();
    // The ray is cast before HideBin is broadcast, because DropOnBoard needs to find the bin still
    // there to be hit.
    touchEndNode = RaycastCell();
    EventCenter::Broadcast(GameEventType::HideBin);

    bool used = false;
    // During the Merge tutorial a drop counts just on another cell with Index 0 or 1 and is
    // handled as a merge; selling, swapping and moving are not available.
    if (tutorType != MergeTutorType::Merge) {
        used = DropOnBoard(begin);
    } else if (NodeGridComponent* end = touchEndNode.Get(); end != nullptr && end != begin && (end->Index == 0 || end->Index == 1)) {
        MergeObj(begin, end, tempTouchObj.Get());
        used = true;
    }
    if (!used) {
        TouchObjBackToBegin();
    }
}

// Returns true when the drop was used, in which case the drag image has been hidden. False tells
// OnTouchUp to fly it back and leaves the board as it was.
bool MergeGameManager::DropOnBoard(NodeGridComponent* begin) {
    engine::GameObject* hitObject = hit.GetGameObject();
    if (hitObject != nullptr && hitObject->Name() == "Bin") {
        if (begin->Index == DataManager::EquipGridIndex()) {
            return false;  // the equipped weapon is never sold
        }
        // Paid before the cell is emptied, since the price comes from the level the cell still
        // holds.
        DataManager::ChangeCoins(_itemNodeData ? _itemNodeData->GetItemBasePrice(begin->Level()) : 0.0);
        SetNodeGridLevel(begin, 0);
        if (engine::GameObject* image = tempTouchObj.Get()) {
            image->SetActive(false);
        }
        EventCenter::Broadcast(GameEventType::UpdateCoinTxt);
        EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, ReCaculateEarnSpeed());
        return true;
    }
    NodeGridComponent* end = touchEndNode.Get();
    if (end == nullptr || end == begin) {
        return false;
    }
    // Both levels are copied first because the swap overwrites the cells one after the other. With
    // 3 and 5, reading the first cell again after its change would give 5 twice.
    const int beginLevel = begin->Level();
    const int endLevel = end->Level();
    if (endLevel == beginLevel) {
        // With 80 rows, 79 + 1 reaches 80 and the merge is refused, as there is no row to merge
        // into.
        if (beginLevel + 1 >= ItemsLength()) {
            return false;  // two weapons of the highest level do not merge
        }
        MergeObj(begin, end, tempTouchObj.Get());
        return true;
    }
    if (endLevel != 0) {
        SetNodeGridLevel(begin, endLevel);
        SetNodeGridLevel(end, beginLevel);
        // The marker follows the weapon, not the cell. The else matters: MoveEquip changes the
        // stored index to the other cell, so a second independent test would match it and move the
        // marker straight back.
        if (end->Index == DataManager::EquipGridIndex()) {
            MoveEquip(end, begin);
        } else if (begin->Index == DataManager::EquipGridIndex()) {
            MoveEquip(begin, end);
        }
    } else {
        SetNodeGridLevel(end, beginLevel);
        SetNodeGridLevel(begin, 0);
        if (begin->Index == DataManager::EquipGridIndex()) {
            MoveEquip(begin, end);
        }
    }
    if (engine::GameObject* image = tempTouchObj.Get()) {
        image->SetActive(false);
    }
    return true;
}

// Changes the marker on both cells and the saved index in one go, so the display and the store
// name the same cell.
void MergeGameManager::MoveEquip(NodeGridComponent* from, NodeGridComponent* to) {
    from->SetEquiped(false);
    to->SetEquiped(true);
    DataManager::SetEquipGridIndex(to->Index);
}

// Makes a floating picture the size of the cell's weapon and places it over it. The sprite is left
// for the caller to set, and so is the copy's end: the drag image is kept for reuse, the automatic
// merge destroys its own.
engine::GameObject* MergeGameManager::CopyItemImage(NodeGridComponent* grid, const std::string& name) {
    engine::GameObject* parent = _canvas.Get();
    engine::GameObject* copy = engine::GameObject::Create(name, parent, true);
    // The cast relies on Create having given the copy a UI transform.
    auto* rect = static_cast<engine::RectTransform*>(copy->GetTransform());
    engine::Image* image = copy->AddComponent<engine::Image>();
    // The picture travels under the finger and must not catch input meant for the widgets beneath
    // it.
    image->SetRaycastTarget(false);
    if (engine::Image* source = grid->ItemImage()) {
        image->SetPreserveAspect(source->PreserveAspect());
        image->SetType(source->Type());
        if (auto* sourceRect = source->GetRectTransform()) {
            // The same size on screen, whatever the scales above the two objects.
            const glm::vec3 sourceScale = sourceRect->LossyScale();
            const glm::vec3 parentScale = parent != nullptr ? parent->GetTransform()->LossyScale() : glm::vec3(1.0f);
            const engine::UIRect area = sourceRect->Rect();
            // A width of 100 at source scale 0.5 under a parent scale of 0.25 becomes 200, which
            // again shows as 50. The tiny minimum avoids dividing by zero under a parent scaled to
            // nothing.
            rect->SetSizeDelta({area.width * sourceScale.x / std::max(parentScale.x, 1e-6f),
                                area.height * sourceScale.y / std::max(parentScale.y, 1e-6f)});
        }
    }
    rect->SetPosition(ItemPosition(grid));
    return copy;
}

void MergeGameManager::CreateTempGridItem(NodeGridComponent* grid) {
    // Made on the first drag and reused after that, so its size stays the one taken from the first
    // lifted cell, while sprite, position and colour are set anew each time.
    if (!tempTouchObj) {
        tempTouchObj = CopyItemImage(grid, "TempTouchObj");
    }
    engine::GameObject* image = tempTouchObj.Get();
    image->SetActive(true);
    // Moved last among its siblings so that it is drawn above them.
    image->GetTransform()->SetAsLastSibling();
    image->GetTransform()->SetPosition(ItemPosition(grid));
    if (auto* picture = image->GetComponent<engine::Image>()) {
        picture->SetSprite(_itemNodeData ? _itemNodeData->GetItemImage(grid->Level()) : nullptr);
        picture->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
}

// Flies the drag image home, then hides it and restores the cell's opacity. The tween is kept in
// backTween_ so that a new touch can finish it early.
void MergeGameManager::TouchObjBackToBegin() {
    engine::GameObject* image = tempTouchObj.Get();
    NodeGridComponent* begin = touchBeganNode.Get();
    if (image == nullptr || begin == nullptr) {
        return;
    }
    // The image or the cell may be destroyed during the flight, so the callback checks each one
    // through its handle.
    engine::Handle<engine::GameObject> drag(image);
    engine::Handle<NodeGridComponent> cell(begin);
    backTween_ = engine::Tweens::Move(image->GetTransform(), ItemPosition(begin), kBackSeconds).OnComplete([drag, cell]() {
        if (engine::GameObject* object = drag.Get()) {
            object->SetActive(false);
        }
        if (NodeGridComponent* grid = cell.Get()) {
            grid->SetImageAlpha(1.0f);
        }
    });
}

void MergeGameManager::ClearScaleTween() {
    for (engine::TweenHandle& tween : touchScaleTweeners) {
        // Killing with completion runs the callback that resets the scale; a plain stop would
        // leave pictures at whatever size the pulse had reached.
        tween.Kill(true);
    }
    touchScaleTweeners.clear();
}

// Turns two weapons into one a level higher in endNode and empties beginNode. It does not compare
// the two levels and goes by beginNode alone, so callers must pick the pair and keep the result
// inside the catalogue.
void MergeGameManager::MergeObj(NodeGridComponent* beginNode, NodeGridComponent* endNode, engine::GameObject* moveObj) {
    if (beginNode == nullptr || endNode == nullptr) {
        return;
    }
    const int level = beginNode->Level() + 1;
    // A new best level also equips itself: the old marker is cleared, the new weapon's cell is
    // marked and saved, and the panel presenting it opens.
    if (level > DataManager::CurrentMaxItemLevel()) {
        DataManager::SetCurrentMaxItemLevel(level);
        UpdateQuiBuyLevel();
        // Read before the index is overwritten below, since it is what finds the cell that loses
        // the marker.
        const int equipped = DataManager::EquipGridIndex();
        for (const auto& grid : _nodeGrids) {
            if (grid && grid->Index == equipped) {
                grid->SetEquiped(false);
                break;
            }
        }
        endNode->SetEquiped(true);
        DataManager::SetEquipGridIndex(endNode->Index);
        const auto best = _itemNodeData ? _itemNodeData->GetItemImage(DataManager::CurrentMaxItemLevel()) : nullptr;
        EventCenter::Broadcast(GameEventType::UpdateCurrentItemImage, best.get());
        // Stops Update from handling touches and AutoMerge from starting another merge behind the
        // panel.
        _canDrag = false;
        UIManager::Instance()->PushPanel(UIPanelType::NewItemPanel);
        // The cast gives null if another kind of panel is on top, and the filling in is then
        // skipped.
        if (auto* panel = dynamic_cast<NewItemPanel*>(UIManager::Instance()->GetPeekPanel()); panel && _itemNodeData) {
            panel->InitePanel(_itemNodeData->GetItemNodeData(level), _itemNodeData->GetItemsLength());
        }
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlaySound(SoundType::NewWeapon);
            sound->PlaySound(SoundType::NewWeaponAfter, 1.0f);
        }
    } else {
        Play(SoundType::MergeWeapon);
    }
    // Counts the weapon made, whether or not it is a new best.
    DataManager::AddWeaponCount(level, 1);
    SetNodeGridLevel(endNode, level);
    SetNodeGridLevel(beginNode, 0);
    // Sent after both cells have changed, so the income is worked out from the finished board.
    EventCenter::Broadcast(GameEventType::UpdateEarnSpeedUi, ReCaculateEarnSpeed());
    if (moveObj != nullptr) {
        moveObj->SetActive(false);
    }
    // Comes last, with the best level already updated. A weapon that has just become the best
    // fails the level test there, so this offer does not open on top of the new weapon's panel.
    OfferFreeUpgrade(endNode, level);
}

void MergeGameManager::OfferFreeUpgrade(NodeGridComponent* endNode, int level) {
    const OrvaneManager* ads = OrvaneManager::Instance();
    const int best = DataManager::CurrentMaxItemLevel();
    // With a best level of 8, a merge making level 6 may be offered an upgrade to 7, while one
    // making 7 may not. The random draw comes last and happens just when the other conditions
    // hold. An automatic merge can still reach an offer if the mode was switched off during its
    // flight.
    if (_IsAutoMerge || ads == nullptr || !ads->RewardVideoIsReady() || best < kFreeUpMinLevel || level >= best - 1 ||
        !(engine::Random::Range(0.0f, 1.0f) < kFreeUpChance)) {
        return;
    }
    // The upgrade goes to the weapon this merge made (also when an automatic merge made it).
    touchEndNode = endNode;
    UIManager::Instance()->PushPanel(UIPanelType::WeaponFreeUpPanel);
    if (auto* panel = dynamic_cast<WeaponFreeUpPanel*>(UIManager::Instance()->GetPeekPanel()); panel && _itemNodeData) {
        panel->SetUi(_itemNodeData->GetItemImage(level), _itemNodeData->GetItemImage(best - 1),
                     LevelName(level, _itemNodeData->GetItemName(level)),
                     LevelName(best - 1, _itemNodeData->GetItemName(best - 1)));
    }
}

// Drops a drag at once, with no flight back: the image is hidden, the cell's opacity restored,
// both touched cells forgotten and the bin sent away.
void MergeGameManager::CancelDrag() {
    _IsBeginDrag = false;
    if (engine::GameObject* image = tempTouchObj.Get()) {
        image->SetActive(false);
    }
    if (NodeGridComponent* begin = touchBeganNode.Get()) {
        begin->SetImageAlpha(1.0f);
    }
    touchBeganNode.Reset();
    touchEndNode.Reset();
    ClearScaleTween();
    EventCenter::Broadcast(GameEventType::HideBin);
}

// Starts at most one merge per call and returns while one is in flight, so clearing a board takes
// repeated calls.
void MergeGameManager::AutoMerge() {
    if (_AutoMergeTween || !_canDrag || !_IsAutoMerge) {
        return;
    }
    const int highest = ItemsLength() - 1;
    NodeGridComponent* start = nullptr;
    NodeGridComponent* end = nullptr;
    for (size_t i = 0; i < _nodeGrids.size() && start == nullptr; ++i) {
        NodeGridComponent* first = _nodeGrids[i].Get();
        // Empty cells and weapons of the highest level are passed over, the latter because no row
        // follows theirs.
        if (first == nullptr || first->Level() <= 0 || first->Level() >= highest) {
            continue;
        }
        // Starting after i keeps a cell from pairing with itself. Levels 2, 0, 3, 2 pair the first
        // and fourth cells, and the weapon flies from the earlier to the later one.
        for (size_t j = i + 1; j < _nodeGrids.size(); ++j) {
            NodeGridComponent* second = _nodeGrids[j].Get();
            if (second != nullptr && second->Level() == first->Level()) {
                start = first;
                end = second;
                break;
            }
        }
    }
    if (start == nullptr) {
        return;
    }
    // Checked once a pair is known, so a player's drag is not interrupted when there is nothing to
    // merge.
    if (_IsBeginDrag) {
        CancelDrag();
    }
    // Blocks new drags and further automatic merges until the flight's callback clears it.
    _AutoMergeTween = true;
    start->SetImageAlpha(kLiftedAlpha);
    engine::GameObject* copy = CopyItemImage(start, "AutoMergeObj");
    if (auto* picture = copy->GetComponent<engine::Image>(); picture && _itemNodeData) {
        picture->SetSprite(_itemNodeData->GetItemImage(start->Level()));
    }
    // The callback runs later, when the manager, either cell or the flying picture may be gone, so
    // it holds handles and looks each one up again.
    engine::Handle<MergeGameManager> self(this);
    engine::Handle<NodeGridComponent> from(start);
    engine::Handle<NodeGridComponent> to(end);
    engine::Handle<engine::GameObject> flying(copy);
    const int level = start->Level();
    engine::Tweens::Move(copy->GetTransform(), ItemPosition(end), kAutoMergeSeconds).OnComplete([=]() {
        MergeGameManager* manager = self.Get();
        engine::GameObject* object = flying.Get();
        if (manager != nullptr) {
            // Cleared before anything else is decided, so the board accepts input again even when
            // the pair no longer matches.
            manager->_AutoMergeTween = false;
            NodeGridComponent* a = from.Get();
            NodeGridComponent* b = to.Get();
            // Compared with the level recorded at take-off, since either cell may hold another
            // weapon by the time the picture lands.
            if (a != nullptr && b != nullptr && a->Level() == level && b->Level() == level) {
                manager->MergeObj(a, b, object);
            } else if (a != nullptr) {
                a->SetImageAlpha(1.0f);  // the pair changed in flight: nothing merges
            }
        }
        // Stands outside the manager check so that the flying picture is removed even if the
        // manager has gone.
        if (object != nullptr) {
            engine::GameObject::Destroy(object);
        }
    });
}
