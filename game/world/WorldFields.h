#pragma once
// Checked template fields for the world's generators: numbers within the range a piece can
// be built with, names of enumerations (never bare numbers), so that a bad parameter fails
// while the template loads, naming the file and the field, instead of building a broken piece.
//
//     type.Custom("storeys", WorldFields::InRange(&Building::storeys, 1, 60));
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"

class WorldFields {
public:
    template <typename C>
    using Reader = std::function<void(C&, const nlohmann::json&, engine::LoadContext&, const std::string&)>;

    // A number from lo to hi (both included).
    template <typename C, typename T, typename Owner>
    static Reader<C> InRange(T Owner::*member, T lo, T hi) {
        return [member, lo, hi](C& c, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
            T value{};
            engine::FieldCodec<T>::Read(j, value, ctx, field);
            if (!(value >= lo && value <= hi)) {
                ctx.Fail(field, "expected a number from " + Text(lo) + " to " + Text(hi));
            }
            c.*member = value;
        };
    }

    // Two numbers, each from lo to hi.
    template <typename C, typename Owner>
    static Reader<C> InRange2(glm::vec2 Owner::*member, float lo, float hi) {
        return [member, lo, hi](C& c, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
            glm::vec2 value{};
            engine::FieldCodec<glm::vec2>::Read(j, value, ctx, field);
            for (int i = 0; i < 2; ++i) {
                if (!(value[i] >= lo && value[i] <= hi)) {
                    ctx.Fail(field, "expected two numbers, each from " + Text(lo) + " to " + Text(hi));
                }
            }
            c.*member = value;
        };
    }

    // An enumeration by name only; E must offer EnumFromName.
    template <typename C, typename E, typename Owner>
    static Reader<C> Named(E Owner::*member, const char* choices) {
        return [member, choices](C& c, const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
            E value{};
            if (!j.is_string() || !EnumFromName(j.get<std::string>(), value)) {
                ctx.Fail(field, std::string("expected one of ") + choices);
            }
            c.*member = value;
        };
    }

private:
    template <typename T>
    static std::string Text(T value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
};
