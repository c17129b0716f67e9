#pragma once
// Typed data assets (catalogues and tables authored as JSON) loaded by resource path and kept
// for the life of the program. A data asset type A provides
//     static A FromJson(const nlohmann::json& json, const std::string& file);
// which throws AssetError naming the file and the field when the data is malformed; a JSON
// library error escaping a reader is turned into an AssetError naming the file.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine {

template <typename A>
concept DataAssetType = requires(const nlohmann::json& j, const std::string& f) {
    { A::FromJson(j, f) } -> std::same_as<A>;
};

template <typename A>
inline constexpr bool IsDataAsset = DataAssetType<A>;

class DataAssets {
public:
    // The asset at a resource path, parsed once.
    template <typename A>
    static std::shared_ptr<const A> Load(const std::string& resourcePath) {
        auto& cache = Cache();
        const auto key = std::make_pair(std::type_index(typeid(A)), resourcePath);
        if (auto it = cache.find(key); it != cache.end()) {
            return std::static_pointer_cast<const A>(it->second);
        }
        const auto json = Resources::LoadJson(resourcePath);
        const std::string file = Resources::DisplayName(resourcePath);
        std::shared_ptr<const A> asset;
        try {
            asset = std::make_shared<const A>(A::FromJson(*json, file));
        } catch (const nlohmann::json::exception& e) {
            // A reader that took a value of the wrong kind or range: still name the file.
            throw AssetError(file, "", std::string("unreadable value: ") + e.what());
        }
        cache[key] = asset;
        return asset;
    }
    // Forgets every loaded asset (tests that rewrite files, a new assets folder).
    static void Clear() { Cache().clear(); }

private:
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& Cache() {
        static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
        return cache;
    }
};

}  // namespace engine
