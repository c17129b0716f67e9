#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_set>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The entries table as this version creates it, and as saves from before checksums hold it.
// SQLite keeps a table's definition as written, and adding the checksum column to the old
// table gives exactly the new text, so any other text means a damaged definition.
constexpr const char* kTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, sum INTEGER) WITHOUT ROWID";
constexpr const char* kOldTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// The format version of a file in which every entry carries its checksum; 0 before that.
constexpr int kCheckedVersion = 1;
// How long a call waits for another program's lock on the file before it fails.
constexpr int kBusyMilliseconds = 50;

// The checksum mixes eight bytes at a time: state = (state xor word) × an odd constant. Each
// step is one-to-one in the state, so a change of any single byte always changes the result.
constexpr std::uint64_t kSumStart = 14695981039346656037ull;
constexpr std::uint64_t kSumFactor = 0x9E3779B97F4A7C15ull;

void MixWord(std::uint64_t& sum, std::uint64_t word) { sum = (sum ^ word) * kSumFactor; }

void Mix(std::uint64_t& sum, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t word = 0;
    std::size_t filled = 0;
    for (std::size_t i = 0; i < size; ++i) {
        word |= std::uint64_t{bytes[i]} << (8 * filled);
        if (++filled == 8) {
            MixWord(sum, word);
            word = 0;
            filled = 0;
        }
    }
    if (filled > 0) {
        MixWord(sum, word);
    }
}

void Mix32(std::uint64_t& sum, std::uint32_t value) { MixWord(sum, value); }

// A float's bits as the file gives them back: SQLite keeps no sign on zero and stores NaN as
// NULL, so every zero and every NaN checks as one value.
std::uint32_t StoredFloatBits(float value) {
    if (std::isnan(value)) {
        return 0x7fc00000u;
    }
    if (value == 0.0f) {
        return 0;
    }
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The bytes of a text or blob column (SQLite hands both out the same way).
std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return data != nullptr && size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

bool IsBytes(int type) { return type == SQLITE_TEXT || type == SQLITE_BLOB; }

// The value a row holds for its kind, or false when the row does not hold what its kind says.
// An entry with a checksum may come back as a blob where it was written as text (one bit of the
// column's type); its checksum still decides.
bool ReadValue(sqlite3_stmt* statement, std::int64_t kind, bool checked, SaveFile::Value& out) {
    const int type = sqlite3_column_type(statement, 2);
    switch (kind) {
        case 1:
            if (type == SQLITE_INTEGER) {
                const std::int64_t number = sqlite3_column_int64(statement, 2);
                if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                    out = static_cast<int>(number);
                    return true;
                }
            }
            return false;
        case 2:
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
                out = static_cast<float>(sqlite3_column_double(statement, 2));
                return true;
            }
            if (type == SQLITE_NULL) {
                out = std::numeric_limits<float>::quiet_NaN();
                return true;
            }
            return false;
        case 3:
            if (type == SQLITE_TEXT || (checked && type == SQLITE_BLOB)) {
                out = ColumnBytes(statement, 2);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

SaveFile::~SaveFile() { Close(); }

std::int64_t SaveFile::Checksum(const std::string& key, const Value& value) {
    std::uint64_t hash = kSumStart;
    Mix32(hash, static_cast<std::uint32_t>(key.size()));
    Mix(hash, key.data(), key.size());
    Mix32(hash, static_cast<std::uint32_t>(value.index() + 1));
    if (const int* number = std::get_if<int>(&value)) {
        Mix32(hash, static_cast<std::uint32_t>(*number));
    } else if (const float* real = std::get_if<float>(&value)) {
        Mix32(hash, StoredFloatBits(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        Mix32(hash, static_cast<std::uint32_t>(text.size()));
        Mix(hash, text.data(), text.size());
    }
    std::int64_t stored = 0;
    std::memcpy(&stored, &hash, sizeof stored);
    return stored;
}

bool SaveFile::IsTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_CONSTRAINT:
            return true;
        default:
            return false;
    }
}

SaveFile::Failure SaveFile::LastFailure(int code) const {
    return Failure{code, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code)};
}

void SaveFile::Exec(const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        Failure failure{rc, error != nullptr ? error : sqlite3_errstr(rc)};
        sqlite3_free(error);
        throw failure;
    }
}

void SaveFile::Prepare(const char* sql, sqlite3_stmt** statement) {
    const int rc = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr);
    if (rc != SQLITE_OK) {
        throw LastFailure(rc);
    }
}

void SaveFile::Step(sqlite3_stmt* statement, const std::string* key) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        sqlite3_reset(statement);
        return;
    }
    Failure failure = LastFailure(rc);
    sqlite3_reset(statement);
    if (key != nullptr) {
        failure.message = "writing key " + *key + ": " + failure.message;
    }
    throw failure;
}

namespace {

// The first column of a query's first row as text ("" for no row or NULL).
std::string QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        throw SaveFile::Failure{rc, sqlite3_errmsg(db)};
    }
    rc = sqlite3_step(statement);
    std::string text;
    if (rc == SQLITE_ROW) {
        text = ColumnBytes(statement, 0);
    } else if (rc != SQLITE_DONE) {
        SaveFile::Failure failure{rc, sqlite3_errmsg(db)};
        sqlite3_finalize(statement);
        throw failure;
    }
    sqlite3_finalize(statement);
    return text;
}

}  // namespace

void SaveFile::Open(const fs::path& file, bool create) {
    Close();
    path_ = file;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const Failure failure = LastFailure(rc);
        Close(true);
        throw failure;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    if (create) {
        try {
            StartWriting();
            Exec("BEGIN");
            Exec(kTable);
            Exec(("PRAGMA user_version=" + std::to_string(kCheckedVersion)).c_str());
            Exec("COMMIT");
            hasChecksums_ = true;
        } catch (const Failure&) {
            Close(true);
            throw;
        }
    }
}

void SaveFile::StartWriting() {
    if (QueryText(db_, "PRAGMA journal_mode=WAL") != "wal") {
        throw Failure{SQLITE_READONLY, "cannot keep a write-ahead log"};
    }
    Exec("PRAGMA synchronous=NORMAL");
    // Freed space is zeroed, so that no stale copy of an entry lingers in the file.
    Exec("PRAGMA secure_delete=ON");
    AddChecksumColumn();
}

void SaveFile::OpenForReading(const fs::path& file) {
    Close();
    path_ = file;
    const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        const Failure failure = LastFailure(rc);
        Close(true);
        throw failure;
    }
    sqlite3_extended_result_codes(db_, 1);
    readOnly_ = true;
}

void SaveFile::Note(Contents& out, const std::string& problem) {
    if (!out.problem.empty()) {
        return;
    }
    // SQLite's check reports over several lines, after a line naming the database.
    std::string line;
    for (const char c : problem) {
        line += c == '\n' ? ' ' : c;
    }
    constexpr std::string_view kPrefix = "*** in database main *** ";
    if (line.rfind(kPrefix, 0) == 0) {
        line.erase(0, kPrefix.size());
    }
    out.problem = line.empty() ? "unknown damage" : line;
}

namespace {

// The format version (-1 when unknown) and the entries table's definition ("" when none).
void ReadFormat(sqlite3* db, SaveFile::Contents& out, int& version, std::string& table) {
    version = -1;
    table.clear();
    try {
        const std::string text = QueryText(db, "PRAGMA user_version");
        version = text == "0" ? 0 : text == std::to_string(kCheckedVersion) ? kCheckedVersion : -1;
        if (version < 0) {
            SaveFile::Note(out, "unknown format version " + text);
        }
        table = QueryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'kv'");
    } catch (const SaveFile::Failure& failure) {
        SaveFile::Note(out, failure.message);
    }
}

// Reads the rows a query gives into out. A key seen by an earlier scan is skipped; a key seen
// twice in one scan is damage. Returns false when the scan ended early (at a damaged page).
bool ReadRows(sqlite3* db, const char* sql, bool oldRowsAllowed, std::unordered_set<std::string>& seen,
              SaveFile::Contents& out) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) {
        SaveFile::Note(out, sqlite3_errmsg(db));
        sqlite3_finalize(select);
        return false;
    }
    const int columns = sqlite3_column_count(select);
    std::unordered_set<std::string> scanned;
    int rc = SQLITE_DONE;
    while (columns >= 3 && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (!IsBytes(sqlite3_column_type(select, 0))) {
            out.damaged.emplace_back();
            SaveFile::Note(out, "an entry's key cannot be read");
            continue;
        }
        std::string key = ColumnBytes(select, 0);
        if (!scanned.insert(key).second) {
            // Two entries under one key: one of them is another key whose name was damaged.
            SaveFile::Note(out, "two entries for key " + key);
        } else if (!seen.insert(key).second) {
            continue;
        }
        const int sumType = columns >= 4 ? sqlite3_column_type(select, 3) : SQLITE_NULL;
        const bool hasSum = sumType == SQLITE_INTEGER;
        const bool oldRow = sumType == SQLITE_NULL;
        const std::int64_t kind =
            sqlite3_column_type(select, 1) == SQLITE_INTEGER ? sqlite3_column_int64(select, 1) : -1;
        SaveFile::Value value;
        bool good = ReadValue(select, kind, hasSum, value);
        bool unchecked = false;
        if (good && hasSum) {
            good = sqlite3_column_int64(select, 3) == SaveFile::Checksum(key, value);
        } else if (good) {
            good = oldRow && oldRowsAllowed;
            unchecked = true;
        }
        if (good && out.rows.count(key) == 0) {
            if (unchecked) {
                out.unchecked.push_back(key);
            }
            out.rows.emplace(std::move(key), std::move(value));
        } else if (!good) {
            SaveFile::Note(out, "the entry for key " + key + " is damaged");
            out.damaged.push_back(std::move(key));
        }
    }
    const bool complete = columns >= 3 && rc == SQLITE_DONE;
    if (!complete) {
        SaveFile::Note(out, columns < 3 ? "the entries table has lost its columns" : sqlite3_errmsg(db));
    }
    sqlite3_finalize(select);
    return complete;
}

// Reads every entry by position (a damaged definition may have renamed a column). A scan
// stops at a damaged page; the entries beyond it are read by a second scan from the other end.
void ReadEntries(sqlite3* db, int version, SaveFile::Contents& out) {
    std::unordered_set<std::string> seen;
    if (!ReadRows(db, "SELECT * FROM kv", version == 0, seen, out)) {
        ReadRows(db, "SELECT * FROM kv ORDER BY 1 DESC", version == 0, seen, out);
    }
}

}  // namespace

void SaveFile::ReadThroughRepairedCopy(Contents& out) {
    // The entries are intact behind a damaged definition: put the definition right in a
    // scratch copy (the file itself stays as found) and read them from there.
    fs::path copy = path_;
    copy += ".salvage";
    std::error_code ec;
    auto removeCopy = [&copy, &ec] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            fs::path side = copy;
            side += suffix;
            fs::remove(side, ec);
        }
    };
    removeCopy();
    fs::copy_file(path_, copy, ec);
    fs::path log = path_;
    log += "-wal";
    if (!ec && fs::exists(log, ec)) {
        fs::path copyLog = copy;
        copyLog += "-wal";
        fs::copy_file(log, copyLog, ec);
    }
    if (ec) {
        removeCopy();
        return;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
        // The save holds one table and nothing else; whatever its one schema row says, that row
        // is the entries table.
        const std::string repair = std::string("PRAGMA writable_schema=ON; ") +
                                   "UPDATE sqlite_schema SET type = 'table', name = 'kv', tbl_name = 'kv', sql = '" +
                                   kTable + "' WHERE (SELECT count(*) FROM sqlite_schema) = 1; " +
                                   "PRAGMA writable_schema=RESET";
        if (sqlite3_exec(db, repair.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
            Contents repaired;
            int version = -1;
            std::string table;
            ReadFormat(db, repaired, version, table);
            if (table == kTable) {
                ReadEntries(db, version, repaired);
                for (auto& entry : repaired.rows) {
                    out.rows.insert(std::move(entry));
                }
                out.damaged.insert(out.damaged.end(), repaired.damaged.begin(), repaired.damaged.end());
                out.unchecked.insert(out.unchecked.end(), repaired.unchecked.begin(), repaired.unchecked.end());
            }
        }
    }
    sqlite3_close_v2(db);
    removeCopy();
}

SaveFile::Contents SaveFile::ReadAll() {
    Contents out;
    // The file's structure: pages, cells and free space.
    try {
        const std::string check = QueryText(db_, "PRAGMA quick_check(1)");
        if (check != "ok") {
            Note(out, check);
        }
    } catch (const Failure& failure) {
        Note(out, failure.message);
    }
    // Its format and the table's definition, then the entries.
    int version = -1;
    std::string table;
    ReadFormat(db_, out, version, table);
    out.oldFormat = version == 0;
    hasChecksums_ = table != kOldTable;
    if (table == kTable || table == kOldTable) {
        if (table == kOldTable && version != 0) {
            Note(out, "the entries table has lost its checksum column");
        }
        ReadEntries(db_, version, out);
    } else {
        Note(out, table.empty() ? "the file holds no entries table" : "the entries table's definition is damaged");
        if (table.empty()) {
            try {
                out.emptySchema = QueryText(db_, "SELECT count(*) FROM sqlite_schema") == "0";
            } catch (const Failure&) {
                out.emptySchema = false;
            }
        }
        ReadThroughRepairedCopy(out);
    }
    if (!readOnly_ && sqlite3_db_readonly(db_, "main") == 1) {
        Note(out, "the file cannot be written");
    }
    return out;
}

void SaveFile::AddChecksumColumn() {
    if (!hasChecksums_) {
        Exec("ALTER TABLE kv ADD COLUMN sum INTEGER");
        hasChecksums_ = true;
    }
}

void SaveFile::PrepareWrites() {
    Prepare("BEGIN", &begin_);
    Prepare("COMMIT", &commit_);
    Prepare("INSERT OR REPLACE INTO kv (key, kind, value, sum) VALUES (?1, ?2, ?3, ?4)", &upsert_);
    Prepare("DELETE FROM kv WHERE key = ?1", &erase_);
}

void SaveFile::Begin() {
    if (begin_ == nullptr) {
        PrepareWrites();
    }
    Step(begin_, nullptr);
}

void SaveFile::Write(const std::string& key, const Value* value) {
    sqlite3_stmt* statement = value != nullptr ? upsert_ : erase_;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value != nullptr) {
        sqlite3_bind_int(statement, 2, static_cast<int>(value->index()) + 1);
        if (const int* number = std::get_if<int>(value)) {
            sqlite3_bind_int(statement, 3, *number);
        } else if (const float* real = std::get_if<float>(value)) {
            sqlite3_bind_double(statement, 3, *real);
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        sqlite3_bind_int64(statement, 4, Checksum(key, *value));
    }
    Step(statement, &key);
}

void SaveFile::Clear() { Exec("DELETE FROM kv"); }

void SaveFile::MarkChecked() { Exec(("PRAGMA user_version=" + std::to_string(kCheckedVersion)).c_str()); }

void SaveFile::Commit() { Step(commit_, nullptr); }

void SaveFile::Rollback() {
    if (db_ != nullptr && !sqlite3_get_autocommit(db_)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SaveFile::Checkpoint() {
    // A truncating checkpoint syncs the log, copies it into the file, syncs the file and empties
    // the log: afterwards every commit is in the file itself.
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        throw LastFailure(rc);
    }
}

void SaveFile::BackupTo(const fs::path& target) {
    fs::path temp = target;
    temp += "-new";
    std::error_code ec;
    fs::remove(temp, ec);
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        Failure failure{code, copy != nullptr ? sqlite3_errmsg(copy) : sqlite3_errstr(code)};
        sqlite3_close_v2(copy);
        fs::remove(temp, ec);
        throw failure;
    };
    if (rc != SQLITE_OK) {
        fail(rc);
    }
    // The copy is made whole in a new file and only then put in place, so it needs no journal
    // of its own; it is left in rollback mode, readable without a log.
    if ((rc = sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr)) !=
        SQLITE_OK) {
        fail(rc);
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
    if (backup == nullptr) {
        fail(sqlite3_errcode(copy));
    }
    rc = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        fail(rc);
    }
    if (finish != SQLITE_OK) {
        fail(finish);
    }
    if ((rc = sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        fail(rc);
    }
    sqlite3_close_v2(copy);
    copy = nullptr;
    if (!SyncToDisk(temp)) {
        fs::remove(temp, ec);
        throw Failure{SQLITE_IOERR, "cannot write the copy " + temp.string() + " to the disk"};
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw Failure{SQLITE_IOERR, "cannot put the copy in place: " + ec.message()};
    }
    SyncToDisk(target.parent_path());
}

void SaveFile::Close(bool damaged) {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &upsert_, &erase_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_ != nullptr) {
        if (damaged) {
            // Leave a damaged file and its log as they are, for whoever examines them.
            sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    readOnly_ = false;
    hasChecksums_ = true;
}

bool SaveFile::SyncToDisk(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced || fs::is_directory(path)) {
        return synced;
    }
    // A new or renamed file survives a power loss only once its folder's entry is on the disk.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        return false;
    }
    const bool dirSynced = ::fsync(dir) == 0;
    ::close(dir);
    return dirSynced;
}

}  // namespace engine
