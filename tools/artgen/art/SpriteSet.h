#pragma once
// The list of sprites the game uses: each entry has its resource path ("Sprites/…", no
// extension), its pixel size, the slicing border of stretchable pieces and the code that draws
// it. Generating renders every entry (in parallel; each picture is drawn alone, so the output
// is the same every run) into PNG files, writes a `.meta.json` with the border next to sliced
// ones, and an `index.json` listing them all.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "raster/Canvas.h"

namespace art {

class SpriteSet {
public:
    // Slicing border in pixels: left, bottom, right, top (kept unscaled when stretched).
    using Border = std::array<int, 4>;
    using Painter = std::function<void(Canvas&)>;

    struct Entry {
        std::string path;  // resource path, e.g. "Sprites/UI/ButtonOrange"
        int width = 0;
        int height = 0;
        std::optional<Border> border;
        Painter paint;
    };

    // Every sprite of the game.
    static SpriteSet Game();

    // Adds a picture.
    void Add(std::string path, int width, int height, Painter paint);
    // Adds a sliced picture.
    void AddSliced(std::string path, int width, int height, Border border, Painter paint);

    // Every entry, in the order added.
    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry with this path, or null.
    const Entry* Find(std::string_view path) const;
    // The entries whose path starts with a prefix.
    std::vector<const Entry*> WithPrefix(std::string_view prefix) const;

    // Draws one entry.
    static Canvas Render(const Entry& entry);
    // The file of an entry under the sprites folder (the path without its "Sprites/" head).
    static std::filesystem::path FileOf(const std::filesystem::path& folder, const Entry& entry,
                                        std::string_view extension);
    // The index document: every entry's path, size and border.
    nlohmann::json Index() const;
    // Draws and writes every entry whose path starts with `only` into `folder` (assets/Sprites),
    // then the index; returns the paths that could not be written.
    std::vector<std::string> Generate(const std::filesystem::path& folder, unsigned threads,
                                      std::string_view only = {}) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace art
