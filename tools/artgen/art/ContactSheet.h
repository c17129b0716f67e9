#pragma once
// Review sheets for the artist: sprites laid out in a grid on a chosen backdrop (weapons on the
// board's cell slots, icons on dark and light cards), written next to the build so the whole
// set can be judged at a glance. Not shipped with the game.
#include <filesystem>
#include <string>
#include <vector>

#include "art/SpriteSet.h"

namespace art {

class ContactSheet {
public:
    // Writes weapons.png, icons.png, icons-light.png, ui.png, pictures.png, backgrounds.png and a
    // merge-screen mock-up (merge-mock.png) into `folder`; returns false when one could not be
    // written.
    static bool WriteAll(const SpriteSet& set, const std::filesystem::path& folder);

private:
    // The merge screen put together from the sprites at half the reference size, to judge how
    // the pieces (and their slicing) work together.
    static Canvas MergeMock(const SpriteSet& set);
    // Sprites of the entries in a grid of `columns`, each in a cell of `cell` pixels; `slot`
    // (may be null) is drawn under every sprite.
    static Canvas Grid(const std::vector<const SpriteSet::Entry*>& entries, int columns, int cell, Rgba background,
                       const SpriteSet::Entry* slot);
};

}  // namespace art
