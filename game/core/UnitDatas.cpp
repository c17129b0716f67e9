/*
 * Reads the suffix table from a JSON resource, checking its shape from the outside in and stopping
 * at the first problem with an error that names the place.
 */
#include "game/core/UnitDatas.h"

#include "engine/resources/Resources.h"

UnitDatas UnitDatas::Load(const std::string& resourcePath) {
    const auto json = engine::Resources::LoadJson(resourcePath);
    const std::string file = engine::Resources::DisplayName(resourcePath);
    if (!json->is_object()) {
        throw engine::AssetError(file, "", "expected an object with a \"units\" array");
    }
    const auto found = json->find("units");
    if (found == json->end()) {
        throw engine::AssetError(file, "units", "missing");
    }
    if (!found->is_array() || found->empty()) {
        throw engine::AssetError(file, "units", "expected a non-empty array of strings");
    }
    UnitDatas data;
    data.units.reserve(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        // The index goes into the error, so a number in third place is reported as "units[2]".
        const auto& entry = (*found)[i];
        if (!entry.is_string()) {
            throw engine::AssetError(file, "units[" + std::to_string(i) + "]", "expected a string");
        }
        // File order is kept, because an entry's position is the power of 1000 it stands for.
        data.units.push_back(entry.get<std::string>());
    }
    return data;
}
