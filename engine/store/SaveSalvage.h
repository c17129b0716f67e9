#pragma once
// The last way to read a damaged save: straight from its bytes, without SQLite's structures.
// The file's pages are taken as they stand, with every committed transaction of its write-ahead
// log laid over them (frames checked by the log's own checksums and salts, the way SQLite
// replays them); then every position of every page is tried as the start of an entry's record,
// and a record counts only when its checksum matches. A damaged header, page or schema thus
// loses only the entries whose own bytes were hit. A key found with two different sound values
// (an old copy left in free space) is dropped, not guessed. Entries written before checksums
// existed cannot be recognised this way.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SaveFile.h"

namespace engine {

class SaveSalvage {
public:
    // What the bytes of a save still hold.
    struct Found {
        SaveFile::Rows rows;             // keys with one sound value
        std::vector<std::string> mixed;  // keys with more than one
    };

    // Reads the file at path (and path-wal when there is one); a missing or unreadable file
    // gives nothing.
    static Found Scan(const std::filesystem::path& path);
    // The same over bytes in memory: a file's image, and its log's (empty for none).
    static Found ScanBytes(const std::string& file, const std::string& log);
    // Why the write-ahead log of the file at path is damaged in its middle (SQLite would drop
    // the commits after the damage without a word), or none. A log cut short, as a crash
    // leaves it, is not damage.
    static std::optional<std::string> LogDamage(const std::filesystem::path& path);
};

}  // namespace engine
