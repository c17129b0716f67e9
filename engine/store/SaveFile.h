#pragma once
// One SQLite file of the key-value store: a table of entries (key, kind, value, checksum) in
// write-ahead-log mode. Reading checks the whole file (SQLite's quick check, the table's exact
// definition, the format version, each entry's kind and checksum) and salvages every entry that
// still reads when some do not; writing happens in transactions the caller opens and commits.
// Files written before checksums existed read as before: their entries count as unchecked
// until they are written again. Every SQLite failure is thrown as SaveFile::Failure.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class SaveFile {
public:
    // A stored value; the alternative's index + 1 is its kind number in the file.
    using Value = std::variant<int, float, std::string>;
    using Rows = std::unordered_map<std::string, Value>;

    // An SQLite call that failed: its (extended) result code and what went wrong.
    struct Failure {
        int code;
        std::string message;
    };

    // What reading a file found.
    struct Contents {
        Rows rows;                           // every entry that reads and checks out
        std::vector<std::string> damaged;    // keys (as far as they read) of entries that did not
        std::vector<std::string> unchecked;  // keys of entries written before checksums existed
        std::string problem;                 // why the file fails its check; empty when it passes
        bool oldFormat = false;              // a file from before checksums (some may lack theirs)
        bool emptySchema = false;            // a database with no table at all (never written)
    };

    SaveFile() = default;
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // The checksum kept with an entry: 64 bits over the key, the kind and the value; any change
    // of a single byte changes it.
    static std::int64_t Checksum(const std::string& key, const Value& value);
    // Failures that say nothing about the file itself (a lock, a full disk, a refused write),
    // after which the same file may well work again.
    static bool IsTransient(int code);

    // Opens an existing save (create: makes a new, empty one, ready for writing; the file must
    // not exist). Throws when the file cannot be opened.
    void Open(const std::filesystem::path& file, bool create);
    // Readies an existing save that passed its check for writing: write-ahead log, freed space
    // zeroed, the checksum column added to an old save.
    void StartWriting();
    // Opens a file for reading only (the backup).
    void OpenForReading(const std::filesystem::path& file);
    // Reads and checks every entry; never throws (a failure becomes the problem).
    Contents ReadAll();
    // True while a file is open.
    bool IsOpen() const { return db_ != nullptr; }

    // Starts a transaction.
    void Begin();
    // Writes one entry (value), or removes it (value null), inside a transaction.
    void Write(const std::string& key, const Value* value);
    // Removes every entry, inside a transaction.
    void Clear();
    // Marks the file as one whose every entry has its checksum, inside a transaction.
    void MarkChecked();
    // Ends the transaction, making its writes durable against a crash of the program.
    void Commit();
    // Abandons the open transaction, if any.
    void Rollback();

    // Moves every committed write from the log into the file and syncs it to the disk, so
    // that a power loss cannot take them back.
    void Checkpoint();
    // Copies the file with SQLite's online backup into target, replacing it only once the
    // copy is complete and on the disk; the copy is a rollback-mode file, readable alone.
    void BackupTo(const std::filesystem::path& target);

    // Closes the file. A damaged file is closed without moving its log into it.
    void Close(bool damaged = false);

    // Writes a file's data, and then its folder's list of files, to the disk; false when it
    // could not.
    static bool SyncToDisk(const std::filesystem::path& path);
    // Keeps the first problem found, on one line.
    static void Note(Contents& out, const std::string& problem);

private:
    void Exec(const char* sql);
    void Prepare(const char* sql, sqlite3_stmt** statement);
    // Runs a prepared statement to its end; a failure names the key written, if any.
    void Step(sqlite3_stmt* statement, const std::string* key);
    Failure LastFailure(int code) const;
    void PrepareWrites();
    // Makes an old save (no checksum column) able to hold checksums.
    void AddChecksumColumn();
    // Salvages the entries of a file whose table definition is damaged.
    void ReadThroughRepairedCopy(Contents& out);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    bool hasChecksums_ = true;  // the table has the checksum column
    bool readOnly_ = false;     // opened for reading only
    std::filesystem::path path_;
};

}  // namespace engine
