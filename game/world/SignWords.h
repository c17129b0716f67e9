#pragma once
// The words painted on the shop-sign atlas ("Sprites/World/ShopSigns", drawn by the art
// generator): one word per row of the picture, top row first, so a sign board shows a word by
// mapping its face onto that row. The art generator keeps its own copy of this list; a test
// holds the two together.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

class SignWords {
public:
    // Every word, in the atlas's row order. "CAFÉ" is written with its accent.
    static const std::vector<std::string>& All();
    // The row of a word, or -1 when the atlas has none.
    static int Row(const std::string& word);
    // The texture rectangle of a row (v grows upwards, row 0 at the top).
    static void RowRect(int row, glm::vec2& uvMin, glm::vec2& uvMax);
    // The words as one line of text for error messages.
    static std::string Listed();
};
