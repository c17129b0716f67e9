#pragma once
// The unit suffixes of big amounts, one per power of 1000: entry 0 for amounts up to 1000,
// entry 1 for thousands, entry 2 for millions, and so on. Authored in Config/UnitDatasConfig.
#include <string>
#include <vector>

class UnitDatas {
public:
    // The resource the game's table is read from.
    static constexpr const char* ResourcePath = "Config/UnitDatasConfig";

    std::vector<std::string> units;

    // Reads a table from a resource; throws engine::AssetError naming the file and the field
    // when "units" is missing, is not a non-empty array or holds something other than a string.
    static UnitDatas Load(const std::string& resourcePath = ResourcePath);
};
