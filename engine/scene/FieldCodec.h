#pragma once
// How a component field is read from a template file. Each field type has a codec: numbers,
// text, vectors and colours, enumerations (by name where the enumeration offers
// EnumFromName, else by number), references to objects and components of the same file by
// path, sprites and data assets by resource path, and lists of any of these. Later modules
// add codecs by specialising FieldCodec for their own types.
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/JsonNumber.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"

namespace engine {

template <typename T, typename Enable = void>
struct FieldCodec;

namespace detail {
// A number for a floating-point field, refused when T cannot hold it.
template <typename T>
T ReadReal(const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    if (!FitsReal<T>(j)) {
        ctx.Fail(field, "number out of range");
    }
    return static_cast<T>(j.get<double>());
}

template <int N>
glm::vec<N, float> ReadVec(const nlohmann::json& j, LoadContext& ctx, const std::string& field) {
    if (!j.is_array() || j.size() != N) {
        ctx.Fail(field, "expected an array of " + std::to_string(N) + " numbers");
    }
    glm::vec<N, float> v(0.0f);
    for (int i = 0; i < N; ++i) {
        if (!j[static_cast<size_t>(i)].is_number()) {
            ctx.Fail(field, "expected an array of " + std::to_string(N) + " numbers");
        }
        v[i] = ReadReal<float>(j[static_cast<size_t>(i)], ctx, field);
    }
    return v;
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& out, LoadContext& ctx, const std::string& field) {
        if (!j.is_boolean()) {
            ctx.Fail(field, "expected true or false");
        }
        out = j.get<bool>();
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx, const std::string& field) {
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) {
                ctx.Fail(field, "expected a whole number");
            }
            const bool fits = j.is_number_unsigned()
                                  ? j.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<T>::max())
                                  : (j.get<long long>() >= static_cast<long long>(std::numeric_limits<T>::min()) &&
                                     j.get<long long>() <= static_cast<long long>(std::numeric_limits<T>::max()));
            if (!fits) {
                ctx.Fail(field, "number out of range");
            }
            out = j.get<T>();
        } else {
            if (!j.is_number()) {
                ctx.Fail(field, "expected a number");
            }
            out = detail::ReadReal<T>(j, ctx, field);
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& out, LoadContext& ctx, const std::string& field) {
        if (!j.is_string()) {
            ctx.Fail(field, "expected text");
        }
        out = j.get<std::string>();
    }
};

template <>
struct FieldCodec<glm::vec2> {
    static void Read(const nlohmann::json& j, glm::vec2& out, LoadContext& ctx, const std::string& field) {
        out = detail::ReadVec<2>(j, ctx, field);
    }
};

template <>
struct FieldCodec<glm::vec3> {
    static void Read(const nlohmann::json& j, glm::vec3& out, LoadContext& ctx, const std::string& field) {
        out = detail::ReadVec<3>(j, ctx, field);
    }
};

// Colours: "#RRGGBB", "#RRGGBBAA" or an array of four numbers in [0, 1].
template <>
struct FieldCodec<glm::vec4> {
    static void Read(const nlohmann::json& j, glm::vec4& out, LoadContext& ctx, const std::string& field) {
        if (j.is_string()) {
            if (!ParseHexColor(j.get<std::string>().c_str(), out)) {
                ctx.Fail(field, "expected a colour like \"#FF8A1F\" or \"#FF8A1F80\"");
            }
            return;
        }
        out = detail::ReadVec<4>(j, ctx, field);
    }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
    static void Read(const nlohmann::json& j, glm::quat& out, LoadContext& ctx, const std::string& field);
};

// Enumerations: by name when the enumeration has `bool EnumFromName(const std::string&, E&)`,
// or by number.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(const std::string& s, E& e) {
    { EnumFromName(s, e) } -> std::convertible_to<bool>;
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& j, E& out, LoadContext& ctx, const std::string& field) {
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<int>());
            return;
        }
        if constexpr (NamedEnum<E>) {
            if (j.is_string() && EnumFromName(j.get<std::string>(), out)) {
                return;
            }
            ctx.Fail(field, "unknown value " + engine::AssetError::Quote(j));
        } else {
            ctx.Fail(field, "expected a whole number");
        }
    }
};

// References to objects of the same file, by path from the file's root.
template <>
struct FieldCodec<Handle<GameObject>> {
    static void Read(const nlohmann::json& j, Handle<GameObject>& out, LoadContext& ctx, const std::string& field);
};

// References to components of the same file: the path of the object that carries them.
template <typename C>
struct FieldCodec<Handle<C>, std::enable_if_t<!std::is_same_v<C, GameObject>>> {
    static void Read(const nlohmann::json& j, Handle<C>& out, LoadContext& ctx, const std::string& field) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Fail(field, "expected the path of an object in this file");
        }
        const std::string path = j.get<std::string>();
        Handle<C>* target = &out;
        LoadContext* context = &ctx;
        ctx.fixups.push_back([target, context, path, field]() {
            GameObject* object = context->Resolve(path, field);
            C* component = object->GetComponent<C>();
            if (component == nullptr) {
                context->Fail(field, "the object at '" + path + "' has no component of the needed type");
            }
            *target = component;
        });
    }

};

// Sprites by resource path (PNG under assets/); null or "" for none.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<Sprite>& out, LoadContext& ctx, const std::string& field);
};

// Data assets by resource path.
template <typename A>
struct FieldCodec<std::shared_ptr<const A>, std::enable_if_t<IsDataAsset<A>>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<const A>& out, LoadContext& ctx, const std::string& field) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Fail(field, "expected a resource path");
        }
        out = DataAssets::Load<A>(j.get<std::string>());
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx, const std::string& field) {
        if (!j.is_array()) {
            ctx.Fail(field, "expected a list");
        }
        out.clear();
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            out.emplace_back();
        }
        // Elements are read in place after the list has its final size, so references that
        // resolve later point at stable elements.
        for (size_t i = 0; i < j.size(); ++i) {
            FieldCodec<T>::Read(j[i], out[i], ctx, field + "[" + std::to_string(i) + "]");
        }
    }
};

}  // namespace engine
