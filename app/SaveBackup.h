#pragma once
// The command-line save backups: --export-save writes the player's save as a JSON file, and
// --import-save replaces the save with one (checked against the keys, kinds and ranges the game
// stores; the old save is kept as save.db.before-import). Each works on the save alone, no scene
// starts, and prints the digest of the save it wrote or read ("digest = HEX", as a script's
// `print digest`), so that a round trip can be checked.
#include <filesystem>
#include <iosfwd>
#include <string>

class SaveBackup {
public:
    // Writes the save in dataDir to file; the exit status (0, or 3 when it cannot).
    static int Export(const std::filesystem::path& dataDir, const std::string& file, std::ostream& out,
                      std::ostream& err);
    // Replaces the save in dataDir with the one in file; the exit status (0, 2 for a file that
    // is refused, with the key at fault, 3 when the save cannot be replaced).
    static int Import(const std::filesystem::path& dataDir, const std::string& assetsDir, const std::string& file,
                      std::ostream& out, std::ostream& err);
};
