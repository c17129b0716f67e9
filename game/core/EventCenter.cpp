/*
 * Keeps the table behind the message bus and enforces that the handlers of one event share one
 * type. The templates in the header supply the handler type and store the lists, while the
 * functions here find, check, create and erase entries. Lookups first go through DropDestroyed, so
 * handlers of destroyed objects are gone before a type is compared or a count is read. Adding and
 * removing are two-step: the check returns an entry, then the template stores the new list in it.
 * BroadcastDynamic turns run-time arguments into ordinary typed Broadcast calls.
 */
#include "game/core/EventCenter.h"

#include <initializer_list>
#include <string_view>
#include <variant>

namespace {

// {0} is the event, {1} the type already registered and {2} the type being added; Fill relies on
// them appearing in ascending order.
constexpr std::string_view kAddTypeDiffers =
    "尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}";
constexpr std::string_view kRemoveNoEntry = "移除监听错误：没有事件码{0}";
constexpr std::string_view kRemoveEmpty = "移除监听错误：事件{0}没有对应的委托";
constexpr std::string_view kRemoveTypeDiffers =
    "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}";
constexpr std::string_view kBroadcastTypeDiffers = "广播事件错误：事件{0}对应委托具有不同的类型";

// The message with {0}, {1}, ... replaced by the values in order.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    // Only the text after the last replaced placeholder is searched again, so braces inside an
    // inserted value are never taken for placeholders. A missing placeholder ends the filling, and
    // the rest of the text is appended unchanged.
    std::string result;
    std::size_t index = 0;
    for (const std::string_view value : values) {
        const std::string placeholder = "{" + std::to_string(index++) + "}";
        const std::size_t at = text.find(placeholder);
        if (at == std::string_view::npos) {
            break;
        }
        result.append(text.substr(0, at));
        result.append(value);
        text.remove_prefix(at + placeholder.size());
    }
    result.append(text);
    return result;
}

}  // namespace

std::map<GameEventType, EventCenter::Entry> EventCenter::m_EventTable;

EventCenter::Entry* EventCenter::DropDestroyed(GameEventType eventType) {
    const auto found = m_EventTable.find(eventType);
    if (found == m_EventTable.end()) {
        return nullptr;
    }
    // Pruning stores a shorter list and updates count, so the zero test has to come after it.
    // Erasing invalidates any Entry pointer or reference a caller still holds for this event.
    Entry& entry = found->second;
    if (entry.prune != nullptr && entry.count > 0) {
        entry.prune(entry);
    }
    if (entry.count == 0) {
        m_EventTable.erase(found);
        return nullptr;
    }
    return &entry;
}

EventCenter::Entry& EventCenter::OnListenerAdding(GameEventType eventType, const std::type_info& type,
                                                  const std::string& typeName) {
    // Has to precede the type check: otherwise handlers of destroyed objects would still block a
    // new handler type.
    DropDestroyed(eventType);
    const auto found = m_EventTable.find(eventType);
    if (found != m_EventTable.end() && found->second.count > 0 && *found->second.type != type) {
        throw EventCenterException(Fill(kAddTypeDiffers, {ToString(eventType), *found->second.typeName, typeName}));
    }
    Entry& entry = found != m_EventTable.end() ? found->second : m_EventTable[eventType];
    // An entry without handlers takes on the caller's type. Only the addresses of type and
    // typeName are kept, so both must outlive the entry. AddListener sets prune again if the new
    // handler is tracked.
    if (entry.count == 0) {
        entry.type = &type;
        entry.typeName = &typeName;
        entry.handlers.reset();
        entry.prune = nullptr;
    }
    return entry;
}

EventCenter::Entry& EventCenter::OnListenerRemoving(GameEventType eventType, const std::type_info& type,
                                                    const std::string& typeName) {
    // If every handler belonged to destroyed objects, this erases the entry, and the removal then
    // throws the no-entry message.
    DropDestroyed(eventType);
    const auto found = m_EventTable.find(eventType);
    if (found == m_EventTable.end()) {
        throw EventCenterException(Fill(kRemoveNoEntry, {ToString(eventType)}));
    }
    Entry& entry = found->second;
    if (entry.count == 0) {
        throw EventCenterException(Fill(kRemoveEmpty, {ToString(eventType)}));
    }
    if (*entry.type != type) {
        throw EventCenterException(Fill(kRemoveTypeDiffers, {ToString(eventType), *entry.typeName, typeName}));
    }
    return entry;
}

// Runs after RemoveListener has stored the shortened list. If no handler matched, count is still
// above zero and the entry stays.
void EventCenter::OnListenerRemoved(GameEventType eventType) {
    const auto found = m_EventTable.find(eventType);
    if (found != m_EventTable.end() && found->second.count == 0) {
        m_EventTable.erase(found);
    }
}

// The returned pointer holds only until the entry is erased, and a handler may cause that, so
// Broadcast copies the list before calling anyone.
const EventCenter::Entry* EventCenter::FindForBroadcast(GameEventType eventType, const std::type_info& type) {
    const Entry* live = DropDestroyed(eventType);
    if (live == nullptr) {
        return nullptr;
    }
    const Entry& entry = *live;
    if (entry.count == 0 || *entry.type != type) {
        throw EventCenterException(Fill(kBroadcastTypeDiffers, {ToString(eventType)}));
    }
    return &entry;
}

void EventCenter::BroadcastDynamic(GameEventType eventType, const std::vector<EventArg>& args) {
    switch (args.size()) {
    case 0:
        Broadcast(eventType);
        return;
    case 1:
        // The alternative held at run time picks the Broadcast instantiation: a stored int looks
        // for CallBack<int>, a stored bool for CallBack<bool>, with no conversion between them.
        std::visit([eventType](const auto& value) { Broadcast(eventType, value); }, args[0]);
        return;
    case 2: {
        // get_if yields null when the slot holds another type, so a wrong combination falls
        // through to the mismatch check below.
        const int* level = std::get_if<int>(&args[0]);
        const std::string* text = std::get_if<std::string>(&args[1]);
        if (level != nullptr && text != nullptr) {
            Broadcast(eventType, *level, *text);
            return;
        }
        break;
    }
    case 3: {
        const AchieveType* type = std::get_if<AchieveType>(&args[0]);
        // This points at the stored pointer: non-null means the slot holds a GameObject*, which
        // may itself be null.
        engine::GameObject* const* row = std::get_if<engine::GameObject*>(&args[1]);
        const int* index = std::get_if<int>(&args[2]);
        if (type != nullptr && row != nullptr && index != nullptr) {
            Broadcast(eventType, *type, *row, *index);
            return;
        }
        break;
    }
    default:
        break;
    }
    // No handler type of the game takes this list: with handlers it is a mismatch.
    if (HasEntry(eventType)) {
        throw EventCenterException(Fill(kBroadcastTypeDiffers, {ToString(eventType)}));
    }
}

// Not a pure read: counting can prune the list and erase the entry.
int EventCenter::ListenerCount(GameEventType eventType) {
    const Entry* entry = DropDestroyed(eventType);
    return entry == nullptr ? 0 : entry->count;
}

bool EventCenter::HasEntry(GameEventType eventType) { return DropDestroyed(eventType) != nullptr; }
