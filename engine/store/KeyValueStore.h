#pragma once
// The persistent key-value store: int, float and string values by key, held in memory and saved
// to an SQLite file in the player's data folder. Reads see writes at once; the writes made since
// the last Commit reach the file together in one transaction, so a crash loses at most the last
// uncommitted frame and never half of it. Each key keeps the kind it was written with; reading it
// as another kind gives the caller's default. Without Open, or after the file fails, the store
// keeps working in memory only: a storage failure is logged, never thrown. Main thread only.
#include <filesystem>
#include <string>

namespace engine {

class KeyValueStore {
public:
    enum class Kind { Missing, Int, Float, String };

    // Opens dataDir/save.db (creating the folder and the file when missing) and loads every key,
    // replacing what the store held. An unreadable file is moved aside as save.db.corrupt-<n> and
    // a fresh save is started; any other failure leaves the store working in memory only.
    static void Open(const std::filesystem::path& dataDir);
    // Commits the pending writes and closes the file; the values stay readable in memory.
    static void Close();
    // True while a save file is open.
    static bool IsOpen();

    // Stores an int under key, replacing any value of any kind.
    static void SetInt(const std::string& key, int value);
    // Stores a float under key, replacing any value of any kind.
    static void SetFloat(const std::string& key, float value);
    // Stores a string under key, replacing any value of any kind.
    static void SetString(const std::string& key, const std::string& value);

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

    // Writes every change made since the last commit to the file in one transaction; called at
    // the end of every frame and at exit. A failed commit keeps the changes for the next one.
    static void Commit();
};

}  // namespace engine
