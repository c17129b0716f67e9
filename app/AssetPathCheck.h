#pragma once
// The start-time check of the paths the game's tables refer to, so that a missing file is
// reported when the game starts, naming the table's record, rather than mid-game when the file
// is first used. A missing panel template is an error; a missing stage template is only a
// warning, since such a stage still plays (in the demonstration street).
#include <string>
#include <vector>

class AssetPathCheck {
public:
    // Checks the panel table and the stage templates of the assets folder in use (each table
    // only when the folder has it). Throws
    // AssetError naming the table's record and field for a missing panel template, or for a
    // malformed table or stage catalogue; returns one warning line per missing stage template.
    static std::vector<std::string> Run();
};
