/*
 * Keeps the table of component types and looks them up by name.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

std::map<std::string, ComponentType>& ComponentRegistry::Types() {
    // Built on first use, so static initialisers in other files can already register.
    static std::map<std::string, ComponentType> types;
    return types;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
    const auto& types = Types();
    const auto it = types.find(name);
    return it == types.end() ? nullptr : &it->second;
}

}  // namespace engine
