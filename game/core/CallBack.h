#pragma once
// An event handler value: one or more handlers taking the same arguments (0 to 5, by value),
// called in the order they were added. A handler is a bound pair (object, method), a free or
// static function, or a lambda. Two handlers are equal when object and method are the same, so
// a component removes a handler by building it again the same way:
//     CallBack<int, std::string>(this, &MergePanel::OnQuickBuy)
// A lambda handler is equal only to copies of the CallBack it was created in.
// The value is immutable: appending or removing gives a new value, so a list that is being
// invoked never changes under the caller.
// A handler whose object is a scene object or component (an engine::Object) keeps a weak
// handle on it once the event center holds it: after the object is destroyed the handler is
// never called again and the event center drops it, as if it had been removed.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/CallBackTypeName.h"

class EventCenter;
class CallBackProbe;

template <typename... Args>
class CallBack {
    static_assert(sizeof...(Args) <= 5, "A handler takes at most five arguments");
    static_assert(((CallBackArgName<Args>::value.size() > 0) && ...), "Every argument type needs a name");

public:
    // A value with no handler; adding it to an event changes nothing.
    CallBack() = default;

    // The method bound to object (object may be of a class derived from the method's class).
    template <typename Obj, typename Cls>
        requires std::is_convertible_v<Obj*, Cls*>
    CallBack(Obj* object, void (Cls::*method)(Args...)) {
        using Method = void (Cls::*)(Args...);
        if (object == nullptr || method == nullptr) {
            throw std::invalid_argument("CallBack needs an object and a method");
        }
        Handler handler = Bind<Cls, Method>(static_cast<Cls*>(object), method);
        handler.owner = OwnerOf(object);
        list_ = Single(std::move(handler));
    }

    // The const method bound to object.
    template <typename Obj, typename Cls>
        requires std::is_convertible_v<const Obj*, const Cls*>
    CallBack(const Obj* object, void (Cls::*method)(Args...) const) {
        using Method = void (Cls::*)(Args...) const;
        if (object == nullptr || method == nullptr) {
            throw std::invalid_argument("CallBack needs an object and a method");
        }
        Handler handler = Bind<const Cls, Method>(static_cast<const Cls*>(object), method);
        handler.owner = OwnerOf(object);
        list_ = Single(std::move(handler));
    }

    // A free or static function (its object is none).
    CallBack(void (*function)(Args...)) {
        using Function = void (*)(Args...);
        if (function == nullptr) {
            throw std::invalid_argument("CallBack needs a function");
        }
        Handler handler;
        handler.methodType = &typeid(Function);
        Store(handler, function);
        handler.invoke = &CallFunction;
        list_ = Single(std::move(handler));
    }

    // A lambda or other callable; it gets an identity of its own, shared by copies of this value.
    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, CallBack> && !std::is_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_v<std::decay_t<F>&, const Args&...>)
    explicit CallBack(F&& callable) {
        using Functor = std::decay_t<F>;
        auto closure = std::make_shared<Functor>(std::forward<F>(callable));
        Handler handler;
        handler.object = closure.get();
        handler.methodType = &typeid(Functor);
        handler.invoke = &CallFunctor<Functor>;
        handler.closure = std::move(closure);
        list_ = Single(std::move(handler));
    }

    // A new value with other's handlers after this value's.
    CallBack Appended(const CallBack& other) const {
        if (other.Empty()) {
            return *this;
        }
        if (Empty()) {
            return other;
        }
        auto handlers = std::make_shared<List>(*list_);
        handlers->insert(handlers->end(), other.list_->begin(), other.list_->end());
        return CallBack(std::move(handlers));
    }

    // A new value without the last occurrence of other's handlers (as one run); unchanged when
    // they do not occur.
    CallBack Without(const CallBack& other) const {
        if (Empty() || other.Empty() || other.list_->size() > list_->size()) {
            return *this;
        }
        const List& mine = *list_;
        const List& theirs = *other.list_;
        for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            if (std::equal(theirs.begin(), theirs.end(), mine.begin() + static_cast<std::ptrdiff_t>(start))) {
                auto handlers = std::make_shared<List>();
                handlers->reserve(mine.size() - theirs.size());
                handlers->insert(handlers->end(), mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(start));
                handlers->insert(handlers->end(), mine.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()),
                                 mine.end());
                return handlers->empty() ? CallBack() : CallBack(std::move(handlers));
            }
        }
        return *this;
    }

    // Calls every handler in order with the same arguments; a handler's exception stops the rest.
    // Handlers whose object has been destroyed are skipped.
    void Invoke(const Args&... args) const { InvokeLive(args...); }

    // Same as Invoke.
    void operator()(const Args&... args) const { Invoke(args...); }

    // How many handlers the value holds.
    int HandlerCount() const { return list_ ? static_cast<int>(list_->size()) : 0; }

    // True when the value holds no handler.
    bool Empty() const { return HandlerCount() == 0; }

    // True when both hold equal handlers in the same order.
    bool operator==(const CallBack& other) const {
        if (Empty() || other.Empty()) {
            return Empty() == other.Empty();
        }
        return list_ == other.list_ || *list_ == *other.list_;
    }

    // The handler type's name for messages, e.g. "CallBack<int,string>".
    static const std::string& TypeName() { return CallBackTypeName<Args...>(); }

private:
    friend class EventCenter;

    // Room for any member-function pointer (one to an incomplete class is the largest kind).
    static constexpr std::size_t kMethodBytes = sizeof(void (CallBackProbe::*)());

    struct Handler;
    using Invoker = void (*)(const Handler&, const Args&...);

    // One bound handler. Its identity is (object, method type, method bytes); a lambda's object
    // is its closure. owner is the object as an engine object, when it is one; life is its
    // life token, taken when the event center adds the handler (the pointer itself may not be
    // read once the object is gone, so nothing else looks at owner after that).
    struct Handler {
        void* object = nullptr;
        const std::type_info* methodType = nullptr;
        std::array<unsigned char, kMethodBytes> method{};
        Invoker invoke = nullptr;
        std::shared_ptr<void> closure;
        const engine::Object* owner = nullptr;
        std::shared_ptr<const engine::LifeToken> life;

        // False once the engine object it is bound to has been destroyed.
        bool Alive() const { return !life || life->alive; }

        bool operator==(const Handler& other) const {
            return object == other.object && *methodType == *other.methodType && method == other.method;
        }
    };
    using List = std::vector<Handler>;

    explicit CallBack(std::shared_ptr<const List> handlers) : list_(std::move(handlers)) {}

    // The engine object behind a handler's object, or null for other classes.
    template <typename Obj>
    static const engine::Object* OwnerOf(const Obj* object) {
        if constexpr (std::is_convertible_v<const Obj*, const engine::Object*>) {
            return object;
        } else {
            return nullptr;
        }
    }

    // This value with the life tokens of its engine objects taken (they are alive now).
    CallBack Tracked() const {
        if (Empty() || std::none_of(list_->begin(), list_->end(), [](const Handler& h) { return h.owner && !h.life; })) {
            return *this;
        }
        auto handlers = std::make_shared<List>(*list_);
        for (Handler& handler : *handlers) {
            if (handler.owner != nullptr && !handler.life) {
                handler.life = handler.owner->Life();
            }
        }
        return CallBack(std::move(handlers));
    }

    // True when a handler carries the life token of an engine object.
    bool AnyTracked() const {
        return !Empty() && std::any_of(list_->begin(), list_->end(), [](const Handler& h) { return h.life != nullptr; });
    }

    // This value without the handlers whose object has been destroyed.
    CallBack Live() const {
        if (Empty() || std::all_of(list_->begin(), list_->end(), [](const Handler& h) { return h.Alive(); })) {
            return *this;
        }
        auto handlers = std::make_shared<List>();
        std::copy_if(list_->begin(), list_->end(), std::back_inserter(*handlers),
                     [](const Handler& h) { return h.Alive(); });
        return handlers->empty() ? CallBack() : CallBack(std::move(handlers));
    }

    // Invoke, telling whether a handler was skipped because its object has been destroyed.
    bool InvokeLive(const Args&... args) const {
        if (!list_) {
            return false;
        }
        bool skipped = false;
        for (const Handler& handler : *list_) {
            if (!handler.Alive()) {
                skipped = true;
                continue;
            }
            handler.invoke(handler, args...);
        }
        return skipped;
    }

    static std::shared_ptr<const List> Single(Handler handler) {
        return std::make_shared<const List>(1, std::move(handler));
    }

    template <typename Pointer>
    static void Store(Handler& handler, Pointer pointer) {
        static_assert(sizeof(Pointer) <= kMethodBytes, "Method pointer too large for a handler");
        std::memcpy(handler.method.data(), &pointer, sizeof(Pointer));
    }

    template <typename Pointer>
    static Pointer Load(const Handler& handler) {
        Pointer pointer;
        std::memcpy(&pointer, handler.method.data(), sizeof(Pointer));
        return pointer;
    }

    template <typename Cls, typename Method>
    static Handler Bind(Cls* object, Method method) {
        Handler handler;
        handler.object = const_cast<std::remove_const_t<Cls>*>(object);
        handler.methodType = &typeid(Method);
        Store(handler, method);
        handler.invoke = &CallMember<Cls, Method>;
        return handler;
    }

    template <typename Cls, typename Method>
    static void CallMember(const Handler& handler, const Args&... args) {
        (static_cast<Cls*>(handler.object)->*Load<Method>(handler))(args...);
    }

    static void CallFunction(const Handler& handler, const Args&... args) {
        Load<void (*)(Args...)>(handler)(args...);
    }

    template <typename Functor>
    static void CallFunctor(const Handler& handler, const Args&... args) {
        (*static_cast<Functor*>(handler.object))(args...);
    }

    std::shared_ptr<const List> list_;
};

// Lets `CallBack(this, &MergePanel::OnQuickBuy)` name its argument types from the method.
template <typename Obj, typename Cls, typename... A>
CallBack(Obj*, void (Cls::*)(A...)) -> CallBack<A...>;
template <typename Obj, typename Cls, typename... A>
CallBack(const Obj*, void (Cls::*)(A...) const) -> CallBack<A...>;
template <typename... A>
CallBack(void (*)(A...)) -> CallBack<A...>;
