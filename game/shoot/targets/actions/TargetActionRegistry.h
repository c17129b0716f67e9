#pragma once
// The action types that stage data may name, each with the fields its data may set, and the
// reader that turns one action description into an action. A description is a JSON object:
//
//     { "type": "MoveAction", "startEvent": "Null", "completeEvent": "KillEnemy",
//       "waitTime": 0, "_targetPos": [1, 0, 4], "_time": 2, "ease": "Linear" }
//
// "type" is required; startEvent, completeEvent (events carrying a scene object, by name) and
// waitTime are common to every type; the rest are the type's own. An action type registers
// itself once, in its source file:
//
//     const bool registered = TargetActionRegistry::Register<CallAction>(
//         "CallAction", [](auto& type) { type.Field("time", &CallAction::time); });
//
// Unknown types and fields, values of the wrong kind, unknown event or enumeration names fail
// the load with the file and the field named.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"
#include "engine/tween/Ease.h"
#include "game/shoot/targets/actions/TargetAction.h"

// One registered action type.
struct TargetActionType {
    using FieldReader = std::function<void(TargetAction&, const nlohmann::json&, engine::LoadContext&, const std::string&)>;
    std::string name;
    std::function<std::shared_ptr<TargetAction>()> create;
    std::map<std::string, FieldReader> fields;
    // Checks the whole action once its fields are read (may fail the load); may be empty.
    FieldReader check;
};

// Collects the fields of one action type during registration.
template <typename A>
class TargetActionTypeBuilder {
public:
    explicit TargetActionTypeBuilder(TargetActionType& type) : type_(type) {}

    // A data member read with its field codec.
    template <typename F, typename Owner>
    TargetActionTypeBuilder& Field(const std::string& name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, A>, "the member must belong to the action or a base");
        type_.fields[name] = [member](TargetAction& a, const nlohmann::json& j, engine::LoadContext& ctx,
                                      const std::string& path) {
            engine::FieldCodec<F>::Read(j, static_cast<A&>(a).*member, ctx, path);
        };
        return *this;
    }

    // An ease curve by name ("Linear", "InCubic", ...).
    template <typename Owner>
    TargetActionTypeBuilder& EaseField(const std::string& name, engine::Ease Owner::*member) {
        static_assert(std::is_base_of_v<Owner, A>, "the member must belong to the action or a base");
        type_.fields[name] = [member](TargetAction& a, const nlohmann::json& j, engine::LoadContext& ctx,
                                      const std::string& path) {
            engine::Ease ease = engine::Ease::Linear;
            if (!j.is_string() || !engine::EaseFromName(j.get<std::string>(), ease)) {
                ctx.Fail(path, "unknown ease " + engine::AssetError::Quote(j));
            }
            static_cast<A&>(a).*member = ease;
        };
        return *this;
    }

    // An enumeration by name, or by a number inside its count of values.
    template <typename E, typename Owner>
    TargetActionTypeBuilder& EnumField(const std::string& name, E Owner::*member, int count);

    // A check of the whole action after its fields are read.
    TargetActionTypeBuilder& Check(std::function<void(const A&, engine::LoadContext&, const std::string&)> check) {
        type_.check = [check](TargetAction& a, const nlohmann::json&, engine::LoadContext& ctx, const std::string& path) {
            check(static_cast<const A&>(a), ctx, path);
        };
        return *this;
    }

private:
    TargetActionType& type_;
};

class TargetActionRegistry {
public:
    TargetActionRegistry() = delete;

    // Registers an action type under a name; returns true so it can initialise a static.
    template <typename A>
    static bool Register(const std::string& name, const std::function<void(TargetActionTypeBuilder<A>&)>& fields = {}) {
        TargetActionType type;
        type.name = name;
        type.create = []() -> std::shared_ptr<TargetAction> { return std::make_shared<A>(); };
        AddCommonFields(type);
        TargetActionTypeBuilder<A> builder(type);
        if (fields) {
            fields(builder);
        }
        Types()[name] = std::move(type);
        return true;
    }

    // The type registered under a name, or null.
    static const TargetActionType* Find(const std::string& name);

    // Reads an enumeration value by name (through EnumFromName) or by a number in 0..count-1;
    // anything else fails through ctx.
    template <typename E>
    static E ReadEnum(const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field, int count) {
        E value{};
        if (j.is_string() && EnumFromName(j.get<std::string>(), value)) {
            return value;
        }
        if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() < count) {
            return static_cast<E>(j.get<int>());
        }
        ctx.Fail(field, "unknown value " + engine::AssetError::Quote(j));
    }

    // Builds an action from its description; field is where the description sits in its file
    // ("" for a whole action file). Fails through ctx.
    static std::shared_ptr<TargetAction> Read(const nlohmann::json& description, engine::LoadContext& ctx,
                                              const std::string& field);

private:
    // startEvent, completeEvent and waitTime.
    static void AddCommonFields(TargetActionType& type);
    static std::map<std::string, TargetActionType>& Types();
};

template <typename A>
template <typename E, typename Owner>
TargetActionTypeBuilder<A>& TargetActionTypeBuilder<A>::EnumField(const std::string& name, E Owner::*member, int count) {
    static_assert(std::is_base_of_v<Owner, A>, "the member must belong to the action or a base");
    type_.fields[name] = [member, count](TargetAction& a, const nlohmann::json& j, engine::LoadContext& ctx,
                                         const std::string& path) {
        static_cast<A&>(a).*member = TargetActionRegistry::ReadEnum<E>(j, ctx, path, count);
    };
    return *this;
}
