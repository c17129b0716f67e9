#pragma once
// The component types that template files may name, each with the fields a file may set.
// A component type registers itself once, in its source file:
//
//     static const bool registered = engine::ComponentRegistry::Register<IniteUiMove>(
//         "IniteUiMove", [](auto& type) { type.Field("speed", &IniteUiMove::speed); });
//
// Unknown types and fields, values of the wrong type and dangling references fail the load
// with the file and the field named.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class Component;

// One registered component type.
struct ComponentType {
    using FieldReader = std::function<void(Component&, const nlohmann::json&, LoadContext&, const std::string&)>;
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, FieldReader> fields;
};

// Collects the fields of one component type during registration.
template <typename C>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    // A data member set straight from the file.
    template <typename F, typename Owner>
    ComponentTypeBuilder& Field(const std::string& name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>, "the member must belong to the component or a base");
        type_.fields[name] = [member](Component& c, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
            FieldCodec<F>::Read(j, static_cast<C&>(c).*member, ctx, path);
        };
        return *this;
    }

    // A value passed to a setter once read.
    template <typename V, typename Owner>
    ComponentTypeBuilder& Setter(const std::string& name, void (Owner::*setter)(V)) {
        using Value = std::remove_cvref_t<V>;
        type_.fields[name] = [setter](Component& c, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
            Value value{};
            FieldCodec<Value>::Read(j, value, ctx, path);
            (static_cast<C&>(c).*setter)(value);
        };
        return *this;
    }

    // A field read by custom code.
    ComponentTypeBuilder& Custom(const std::string& name,
                                 std::function<void(C&, const nlohmann::json&, LoadContext&, const std::string&)> read) {
        type_.fields[name] = [read](Component& c, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
            read(static_cast<C&>(c), j, ctx, path);
        };
        return *this;
    }

private:
    ComponentType& type_;
};

class ComponentRegistry {
public:
    // Registers a component type under a name; returns true so it can initialise a static.
    template <typename C>
    static bool Register(const std::string& name, const std::function<void(ComponentTypeBuilder<C>&)>& fields = {}) {
        ComponentType type;
        type.name = name;
        type.create = []() -> std::unique_ptr<Component> { return Component::Make<C>(); };
        ComponentTypeBuilder<C> builder(type);
        if (fields) {
            fields(builder);
        }
        Types()[name] = std::move(type);
        return true;
    }
    // The type registered under a name, or null.
    static const ComponentType* Find(const std::string& name);

private:
    static std::map<std::string, ComponentType>& Types();
};

}  // namespace engine
