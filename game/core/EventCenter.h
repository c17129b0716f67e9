#pragma once
// The process-wide message bus. Components raise and handle GameEventType events here instead
// of holding references to each other. A handler is an (object, method) pair typed by its
// argument list (see CallBack); all handlers of one event have the same type, and mixing types
// on one event throws an EventCenterException naming the event and the types.
//
// The table lives for the whole program and survives scene loads; an event has an entry from
// its first AddListener until its last handler is removed. A handler bound to a scene object
// or component counts as removed once that object is destroyed: it is never called on freed
// memory, and it no longer fixes the event's type or counts as a listener. Components still
// remove what they add; this only keeps a forgotten removal from calling a dead object.
// Everything runs on the main thread.
// Do not use the bus from constructors of static objects (the table is built at program start).
//
// Broadcast's handler type comes from the types of its arguments as written at the call:
// each argument's type decays (references and const are dropped) and a string literal or any
// char pointer becomes std::string. So
//     EventCenter::Broadcast(GameEventType::UpdateWeaponCount, level);          // CallBack<int>
//     EventCenter::Broadcast(GameEventType::ShowWarning, "No vacancies");       // CallBack<string>
// A double, a size_t or a pointer to a class derived from an engine type has no handler type
// and does not compile: cast it (1.5f, static_cast<int>(n), static_cast<engine::Transform*>(t)).
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/core/CallBack.h"
#include "game/core/EventArg.h"
#include "game/core/EventCenterException.h"
#include "game/core/GameEventType.h"

class EventCenter {
public:
    EventCenter() = delete;

    // Registers a handler; throws when the event already has handlers of another type. The same
    // handler may be added twice and is then called twice.
    template <typename... Args>
    static void AddListener(GameEventType eventType, CallBack<Args...> callBack) {
        using Handlers = CallBack<Args...>;
        if (callBack.Empty()) {
            return;
        }
        Entry& entry = OnListenerAdding(eventType, typeid(Handlers), Handlers::TypeName());
        const Handlers tracked = callBack.Tracked();
        Store(entry, ListOf<Args...>(entry).Appended(tracked));
        if (tracked.AnyTracked()) {
            entry.prune = &Prune<Args...>;
        }
    }

    // Unregisters the last handler equal to callBack (none equal: nothing changes); throws when
    // the event has no handlers or handlers of another type.
    template <typename... Args>
    static void RemoveListener(GameEventType eventType, CallBack<Args...> callBack) {
        using Handlers = CallBack<Args...>;
        Entry& entry = OnListenerRemoving(eventType, typeid(Handlers), Handlers::TypeName());
        Store(entry, ListOf<Args...>(entry).Without(callBack));
        OnListenerRemoved(eventType);
    }

    // Calls every handler of the event in order of addition with these arguments, before
    // returning. Nobody listening: nothing happens. Handlers of another type: throws. Handlers
    // added or removed meanwhile count from the next broadcast.
    template <typename... Ts>
    static void Broadcast(GameEventType eventType, const Ts&... args) {
        using Handlers = CallBack<HandlerArg<Ts>...>;
        const Entry* entry = FindForBroadcast(eventType, typeid(Handlers));
        if (entry == nullptr) {
            return;
        }
        const Handlers snapshot = ListOf<HandlerArg<Ts>...>(*entry);
        if (snapshot.InvokeLive(args...)) {
            DropDestroyed(eventType);  // a handler destroyed the object of a later one
        }
    }

    // Broadcasts arguments known only at run time (automation scripts), through the same checks.
    // Supported lists: none, any single argument, (int, string), (AchieveType, GameObject, int);
    // any other list throws the broadcast message when the event has handlers.
    static void BroadcastDynamic(GameEventType eventType, const std::vector<EventArg>& args);

    // How many handlers the event has (0 without an entry); destroyed objects' do not count.
    static int ListenerCount(GameEventType eventType);

    // True while the event has an entry in the table.
    static bool HasEntry(GameEventType eventType);

private:
    // An event's handlers: the list of one CallBack type, stored without its type.
    struct Entry {
        const std::type_info* type = nullptr;
        const std::string* typeName = nullptr;
        std::shared_ptr<const void> handlers;
        int count = 0;
        // Drops the handlers whose object has been destroyed (knows the entry's handler type);
        // null while no handler of the entry is bound to an engine object.
        void (*prune)(Entry&) = nullptr;
    };

    // The handler argument type for a broadcast argument of type T.
    template <typename T>
    using HandlerArg = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                              std::is_same_v<std::decay_t<T>, char*>,
                                          std::string, std::decay_t<T>>;

    // The entry for the event, made when missing; throws when its handlers are of another type.
    static Entry& OnListenerAdding(GameEventType eventType, const std::type_info& type, const std::string& typeName);
    // The entry for the event; throws when it is missing, empty or of another type.
    static Entry& OnListenerRemoving(GameEventType eventType, const std::type_info& type,
                                     const std::string& typeName);
    // Deletes the event's entry once it has no handlers.
    static void OnListenerRemoved(GameEventType eventType);
    // The entry to broadcast to, or null without one; throws when it is empty or of another type.
    static const Entry* FindForBroadcast(GameEventType eventType, const std::type_info& type);
    // The event's entry after dropping the handlers of destroyed objects; deletes the entry and
    // returns null when none is left (or there was none).
    static Entry* DropDestroyed(GameEventType eventType);

    template <typename... Args>
    static void Prune(Entry& entry) {
        using List = typename CallBack<Args...>::List;
        const List& list = *static_cast<const List*>(entry.handlers.get());
        if (std::all_of(list.begin(), list.end(), [](const auto& handler) { return handler.Alive(); })) {
            return;
        }
        Store(entry, ListOf<Args...>(entry).Live());
    }

    template <typename... Args>
    static CallBack<Args...> ListOf(const Entry& entry) {
        using List = typename CallBack<Args...>::List;
        return CallBack<Args...>(std::static_pointer_cast<const List>(entry.handlers));
    }

    template <typename... Args>
    static void Store(Entry& entry, const CallBack<Args...>& callBack) {
        entry.handlers = callBack.list_;
        entry.count = callBack.HandlerCount();
    }

    static std::map<GameEventType, Entry> m_EventTable;
};
