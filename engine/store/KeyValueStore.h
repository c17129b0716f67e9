#pragma once
// The persistent key-value store: int, float and string values by key, held in memory and saved
// to an SQLite file in the player's data folder. Reads see writes at once; the writes made since
// the last Commit reach the file together in one transaction, so a crash loses at most the last
// uncommitted frame and never half of it. Each key keeps the kind it was written with; reading it
// as another kind gives the caller's default. Every stored value carries a checksum.
//
// The save is checked whenever it is opened. A save that fails (unreadable, damaged, an entry
// whose checksum or kind is wrong, a file that cannot be written) is moved aside as
// save.db.corrupt-<n> and rebuilt from every entry that still reads, filled in from the backup
// of the last save that passed its check (save.db.backup, made at every start); the player is
// told through TakeNotice. Only when no file can be written at all does the store keep working
// in memory alone. A storage failure is logged, never thrown. Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    enum class Kind { Missing, Int, Float, String };
    // A stored value; the alternative's index + 1 is its Kind.
    using Value = std::variant<int, float, std::string>;

    // One stored key and its value.
    struct Entry {
        std::string key;
        Value value;
        // The kind of the value (never Missing).
        Kind GetKind() const { return static_cast<Kind>(value.index() + 1); }
    };

    // What the player should be told about the save; taken once.
    struct Notice {
        // The save was damaged, or lost, and has been rebuilt from what could still be trusted.
        bool rebuilt = false;
        // The save file was missing and the backup took its place.
        bool lost = false;
        // Keys in the rebuilt save, and how many of them came from the backup.
        int restored = 0;
        int fromBackup = 0;
        // No save file can be written: this run's changes stay in memory only.
        bool unsaved = false;
    };

    // Opens dataDir/save.db (creating the folder and the file when missing), checks it and
    // loads every key, replacing what the store held; a save that fails its check is rebuilt
    // (see above). A save that passes is then copied to save.db.backup.
    static void Open(const std::filesystem::path& dataDir);
    // Commits the pending writes, moves them into the file with a full sync and closes it; the
    // values stay readable in memory.
    static void Close();
    // True while a save file is open.
    static bool IsOpen();

    // Stores an int under key, replacing any value of any kind.
    static void SetInt(const std::string& key, int value);
    // Stores a float under key, replacing any value of any kind.
    static void SetFloat(const std::string& key, float value);
    // Stores a string under key, replacing any value of any kind.
    static void SetString(const std::string& key, const std::string& value);

    // Stores an entry's value, of its kind, under its key.
    static void Set(const Entry& entry);

    // The int under key; def when the key is missing or holds another kind.
    static int GetInt(const std::string& key, int def = 0);
    // The float under key; def when the key is missing or holds another kind.
    static float GetFloat(const std::string& key, float def = 0.0f);
    // The string under key; def when the key is missing or holds another kind.
    static std::string GetString(const std::string& key, const std::string& def = "");

    // True when the key holds a value of any kind.
    static bool HasKey(const std::string& key);
    // The kind of value the key holds, Missing when none.
    static Kind KindOf(const std::string& key);
    // Removes the key; a missing key is fine.
    static void DeleteKey(const std::string& key);
    // Removes every key.
    static void DeleteAll();

    // Every stored key with its value, sorted by key (byte order); read-only.
    static std::vector<Entry> Entries();
    // 16 hex digits: a 64-bit hash of every stored key, kind and value in key order (floats by
    // their bits, ints as 32-bit two's complement, both little-endian), the same on every CPU.
    static std::string Digest();
    // The digest of a list of entries sorted by key, as Digest computes it for the store.
    static std::string DigestOf(const std::vector<Entry>& sorted);
    // Replaces the open save with one holding exactly entries (keys distinct): the new file is
    // written and synced beside the save, the old save is copied to save.db.before-import, and
    // the new file then takes its name in one rename. False with the reason when it could not;
    // the old save then stays as it was. The store is open on the save afterwards either way.
    static bool ReplaceSave(const std::vector<Entry>& entries, std::string& problem);

    // Writes every change made since the last commit to the file in one transaction; called at
    // the end of every frame and at exit. A commit that fails for a passing reason (a lock, a
    // full disk) keeps the changes for the next one; one that finds the file broken rebuilds it
    // from memory.
    static void Commit();
    // Commits, then moves every commit from the write-ahead log into the file with a full sync,
    // so that a power loss cannot take them back; for pauses, the background and exit.
    static void Checkpoint();

    // The notice waiting for the player, if any; it is handed out once.
    static std::optional<Notice> TakeNotice();
    // The notice waiting for the player, left waiting (for a record of the run, not the player).
    static std::optional<Notice> PendingNotice();
};

}  // namespace engine
