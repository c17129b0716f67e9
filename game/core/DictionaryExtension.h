#pragma once
// A map lookup that gives the value type's default (no object, 0, empty) for a missing key
// instead of failing or inserting it.
#include <map>
#include <unordered_map>

class DictionaryExtension {
public:
    DictionaryExtension() = delete;

    // The value under key in a std::map or std::unordered_map, or V{} when the key is absent.
    template <typename Map>
    static typename Map::mapped_type TryGet(const Map& dict, const typename Map::key_type& key) {
        const auto found = dict.find(key);
        if (found == dict.end()) {
            return typename Map::mapped_type{};
        }
        return found->second;
    }
};
