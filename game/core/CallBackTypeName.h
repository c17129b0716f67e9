#pragma once
// Readable names of handler types for the event center's messages, such as "CallBack<>" or
// "CallBack<int,string>". Every argument type a handler may take has a name here; a type
// without one fails to compile, so a message never shows a mangled name.
#include <string>
#include <string_view>

#include "game/achieve/AchieveType.h"

namespace engine {
class Image;
class Sprite;
class GameObject;
class Transform;
}  // namespace engine

template <typename T>
inline constexpr bool kCallBackArgHasNoName = false;

// The name of one handler argument type; specialised for every type the game's events carry.
template <typename T>
struct CallBackArgName {
    static_assert(kCallBackArgHasNoName<T>,
                  "This type cannot be an event argument: give it a CallBackArgName specialisation");
};

template <> struct CallBackArgName<int> { static constexpr std::string_view value = "int"; };
template <> struct CallBackArgName<bool> { static constexpr std::string_view value = "bool"; };
template <> struct CallBackArgName<float> { static constexpr std::string_view value = "float"; };
template <> struct CallBackArgName<std::string> { static constexpr std::string_view value = "string"; };
template <> struct CallBackArgName<AchieveType> { static constexpr std::string_view value = "AchieveType"; };
template <> struct CallBackArgName<engine::Image*> { static constexpr std::string_view value = "Image"; };
template <> struct CallBackArgName<engine::Sprite*> { static constexpr std::string_view value = "Sprite"; };
template <> struct CallBackArgName<engine::GameObject*> { static constexpr std::string_view value = "GameObject"; };
template <> struct CallBackArgName<engine::Transform*> { static constexpr std::string_view value = "Transform"; };

// The handler type's name, e.g. "CallBack<AchieveType,GameObject,int>" (no spaces).
template <typename... Args>
const std::string& CallBackTypeName() {
    static const std::string name = [] {
        std::string text = "CallBack<";
        bool first = true;
        ((text += (first ? "" : ","), text += CallBackArgName<Args>::value, first = false), ...);
        return text + ">";
    }();
    return name;
}
