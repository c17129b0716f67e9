/*
 * Keeps the ordered word list and turns a word into its index and an index into a texture strip,
 * so the order of All() decides which strip Row() and RowRect() pick.
 */
#include "game/world/SignWords.h"

#include <algorithm>

const std::vector<std::string>& SignWords::All() {
    static const std::vector<std::string> words = {
        "BAKERY", "CAF\xC3\x89", "MARKET", "HOTEL",    "PHARMACY", "BAR",     "DOCKS",   "BANK",
        "PIZZA",  "FLOWERS",     "BOOKS",  "JEWELLER", "THEATRE",  "STATION", "NEWS",    "GARAGE",
    };
    return words;
}

int SignWords::Row(const std::string& word) {
    const auto& words = All();
    const auto it = std::find(words.begin(), words.end(), word);
    return it == words.end() ? -1 : static_cast<int>(it - words.begin());
}

void SignWords::RowRect(int row, glm::vec2& uvMin, glm::vec2& uvMax) {
    const float rows = static_cast<float>(All().size());
    // With 16 words, row 0 spans v 0.9375 to 1.0 and row 15 spans 0 to 0.0625.
    uvMin = {0.0f, 1.0f - static_cast<float>(row + 1) / rows};
    uvMax = {1.0f, 1.0f - static_cast<float>(row) / rows};
}

std::string SignWords::Listed() {
    std::string text;
    for (const auto& word : All()) {
        text += (text.empty() ? "" : ", ") + word;
    }
    return text;
}
