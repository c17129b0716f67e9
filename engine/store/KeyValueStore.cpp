#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A value as held in memory; the alternative's index + 1 is the stored kind (see Kind).
using Value = std::variant<int, float, std::string>;

// An SQLite call that failed: its (extended) result code and what went wrong.
struct SqlFailure {
    int code;
    std::string message;
};

struct StoreState {
    std::unordered_map<std::string, Value> values;
    std::unordered_set<std::string> dirty;  // keys written or deleted since the last commit
    bool clearAll = false;                  // DeleteAll since the last commit
    std::unordered_set<std::string> mismatchReported;
    fs::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    bool failing = false;  // the last commit failed; logged once until one succeeds
};

StoreState& State() {
    static StoreState state;
    return state;
}

const char* KindName(std::size_t index) {
    static const char* const names[] = {"an int", "a float", "a string"};
    return names[index];
}

// Damage to the file itself, as opposed to a lock, a full disk or a missing permission.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        SqlFailure failure{rc, error ? error : sqlite3_errstr(rc)};
        sqlite3_free(error);
        throw failure;
    }
}

void Prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement) {
    const int rc = sqlite3_prepare_v2(db, sql, -1, statement, nullptr);
    if (rc != SQLITE_OK) {
        throw SqlFailure{rc, sqlite3_errmsg(db)};
    }
}

// Reads every row of the save into a map; rows that do not hold what their kind says are
// skipped with a log line (they stay in the file until the key is written again).
std::unordered_map<std::string, Value> LoadAll(sqlite3* db) {
    std::unordered_map<std::string, Value> values;
    sqlite3_stmt* select = nullptr;
    Prepare(db, "SELECT key, kind, value FROM kv", &select);
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        const int kind = sqlite3_column_int(select, 1);
        const int type = sqlite3_column_type(select, 2);
        if (kind == static_cast<int>(KeyValueStore::Kind::Int) && type == SQLITE_INTEGER) {
            const std::int64_t number = sqlite3_column_int64(select, 2);
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                values.emplace(std::move(key), static_cast<int>(number));
                continue;
            }
        } else if (kind == static_cast<int>(KeyValueStore::Kind::Float) &&
                   (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
            continue;
        } else if (kind == static_cast<int>(KeyValueStore::Kind::Float) && type == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
            continue;
        } else if (kind == static_cast<int>(KeyValueStore::Kind::String) && type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            values.emplace(std::move(key), std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 2))));
            continue;
        }
        Log::Write("store: ignored a damaged entry for key " + key + " in save.db");
    }
    if (rc != SQLITE_DONE) {
        SqlFailure failure{rc, sqlite3_errmsg(db)};
        sqlite3_finalize(select);
        throw failure;
    }
    sqlite3_finalize(select);
    return values;
}

void CloseFile(StoreState& s) {
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.erase);
    sqlite3_close_v2(s.db);
    s.upsert = nullptr;
    s.erase = nullptr;
    s.db = nullptr;
}

// Opens s.file, creating it when missing, and returns its rows. On failure the caller closes.
std::unordered_map<std::string, Value> OpenFile(StoreState& s) {
    const int rc = sqlite3_open_v2(s.file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        throw SqlFailure{rc, s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc)};
    }
    sqlite3_extended_result_codes(s.db, 1);
    Exec(s.db, "PRAGMA journal_mode=WAL");
    Exec(s.db, "PRAGMA synchronous=NORMAL");
    Exec(s.db, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    auto values = LoadAll(s.db);
    Prepare(s.db, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)", &s.upsert);
    Prepare(s.db, "DELETE FROM kv WHERE key = ?1", &s.erase);
    return values;
}

// Renames a damaged save (and its write-ahead log) to the first free save.db.corrupt-<n>, so
// that it can still be examined or salvaged; returns the new name, or empty when it failed.
fs::path MoveAside(const fs::path& file) {
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (fs::exists(aside, ec) || ec) {
            continue;
        }
        fs::rename(file, aside, ec);
        if (ec) {
            return {};
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path side = file;
            side += suffix;
            fs::path sideAside = aside;
            sideAside += suffix;
            // A stale log must not be replayed into the fresh save: move it, or at least delete it.
            if (fs::exists(side, ec)) {
                fs::rename(side, sideAside, ec);
                if (ec) {
                    fs::remove(side, ec);
                }
                if (fs::exists(side, ec)) {
                    return {};
                }
            }
        }
        return aside;
    }
    return {};
}

void Run(sqlite3* db, sqlite3_stmt* statement, const std::string& key, const Value* value) {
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
    }
    const int rc = sqlite3_step(statement);
    const std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        throw SqlFailure{rc, "writing key " + key + ": " + message};
    }
}

// Writes the pending changes in one transaction; on failure nothing of them reaches the file
// and they stay pending.
void WritePending(StoreState& s) {
    Exec(s.db, "BEGIN");
    try {
        if (s.clearAll) {
            Exec(s.db, "DELETE FROM kv");
        }
        for (const std::string& key : s.dirty) {
            const auto it = s.values.find(key);
            if (it == s.values.end()) {
                Run(s.db, s.erase, key, nullptr);
            } else {
                Run(s.db, s.upsert, key, &it->second);
            }
        }
        Exec(s.db, "COMMIT");
    } catch (const SqlFailure&) {
        if (!sqlite3_get_autocommit(s.db)) {
            sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
    s.dirty.clear();
    s.clearAll = false;
}

// The open save became unreadable while playing: memory still holds every key, so move the
// file aside and write everything to a fresh one.
void Rebuild(StoreState& s, const SqlFailure& damage) {
    CloseFile(s);
    const std::string name = s.file.string();
    const fs::path aside = MoveAside(s.file);
    if (aside.empty()) {
        Log::Write("store: " + name + " became unreadable (" + damage.message +
                   ") and could not be moved aside; the game's data stays in memory only");
        return;
    }
    try {
        OpenFile(s);
        s.clearAll = false;
        s.dirty.clear();
        for (const auto& entry : s.values) {
            s.dirty.insert(entry.first);
        }
        WritePending(s);
        Log::Write("store: " + name + " became unreadable (" + damage.message + "); moved it to " +
                   aside.string() + " and saved the game's data afresh");
    } catch (const SqlFailure& failure) {
        CloseFile(s);
        Log::Write("store: " + name + " became unreadable (" + damage.message + ") and a fresh save failed (" +
                   failure.message + "); the game's data stays in memory only");
    }
}

void Put(const std::string& key, Value value) {
    StoreState& s = State();
    s.values.insert_or_assign(key, std::move(value));
    if (s.db != nullptr) {
        s.dirty.insert(key);
    }
}

// The value of the wanted alternative under key, or null (logging a kind mismatch once per key).
template <typename T>
const T* Find(const std::string& key, const char* wanted) {
    StoreState& s = State();
    const auto it = s.values.find(key);
    if (it == s.values.end()) {
        return nullptr;
    }
    if (const T* found = std::get_if<T>(&it->second)) {
        return found;
    }
    if (s.mismatchReported.insert(key).second) {
        Log::Write("store: key " + key + " holds " + KindName(it->second.index()) + ", read as " + wanted +
                   "; using the default");
    }
    return nullptr;
}

}  // namespace

void KeyValueStore::Open(const fs::path& dataDir) {
    StoreState& s = State();
    if (s.db != nullptr) {
        Close();
    }
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.mismatchReported.clear();
    s.failing = false;
    s.file = dataDir / "save.db";
    const std::string name = s.file.string();

    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Write("store: cannot create the data folder " + dataDir.string() + " (" + ec.message() +
                   "); the game's data stays in memory only");
        return;
    }
    try {
        s.values = OpenFile(s);
        return;
    } catch (const SqlFailure& failure) {
        CloseFile(s);
        if (!IsDamage(failure.code)) {
            Log::Write("store: cannot open " + name + " (" + failure.message + "); the game's data stays in memory only");
            return;
        }
        const fs::path aside = MoveAside(s.file);
        if (aside.empty()) {
            Log::Write("store: " + name + " is unreadable (" + failure.message +
                       ") and could not be moved aside; the game's data stays in memory only");
            return;
        }
        Log::Write("store: " + name + " is unreadable (" + failure.message + "); moved it to " + aside.string() +
                   " and started a fresh save");
    }
    try {
        s.values = OpenFile(s);
    } catch (const SqlFailure& failure) {
        CloseFile(s);
        s.values.clear();
        Log::Write("store: cannot create a fresh " + name + " (" + failure.message +
                   "); the game's data stays in memory only");
    }
}

void KeyValueStore::Close() {
    StoreState& s = State();
    if (s.db == nullptr) {
        return;
    }
    Commit();
    if (s.db != nullptr && (!s.dirty.empty() || s.clearAll)) {
        Log::Write("store: closed " + s.file.string() + " with " + std::to_string(s.dirty.size()) + " changes unsaved");
    }
    CloseFile(s);
    s.dirty.clear();
    s.clearAll = false;
}

bool KeyValueStore::IsOpen() { return State().db != nullptr; }

void KeyValueStore::SetInt(const std::string& key, int value) { Put(key, value); }

void KeyValueStore::SetFloat(const std::string& key, float value) { Put(key, value); }

void KeyValueStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

int KeyValueStore::GetInt(const std::string& key, int def) {
    const int* value = Find<int>(key, "an int");
    return value ? *value : def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) {
    const float* value = Find<float>(key, "a float");
    return value ? *value : def;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& def) {
    const std::string* value = Find<std::string>(key, "a string");
    return value ? *value : def;
}

bool KeyValueStore::HasKey(const std::string& key) { return State().values.count(key) != 0; }

KeyValueStore::Kind KeyValueStore::KindOf(const std::string& key) {
    const StoreState& s = State();
    const auto it = s.values.find(key);
    return it == s.values.end() ? Kind::Missing : static_cast<Kind>(it->second.index() + 1);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    StoreState& s = State();
    s.values.erase(key);
    if (s.db != nullptr) {
        s.dirty.insert(key);
    }
}

void KeyValueStore::DeleteAll() {
    StoreState& s = State();
    s.values.clear();
    s.dirty.clear();
    s.mismatchReported.clear();
    s.clearAll = s.db != nullptr;
}

void KeyValueStore::Commit() {
    StoreState& s = State();
    if (s.db == nullptr) {
        s.dirty.clear();
        s.clearAll = false;
        return;
    }
    if (s.dirty.empty() && !s.clearAll) {
        return;
    }
    try {
        WritePending(s);
        if (s.failing) {
            s.failing = false;
            Log::Write("store: saving to " + s.file.string() + " works again");
        }
    } catch (const SqlFailure& failure) {
        if (IsDamage(failure.code)) {
            Rebuild(s, failure);
            return;
        }
        if (!s.failing) {
            s.failing = true;
            Log::Write("store: could not save to " + s.file.string() + " (" + failure.message +
                       "); keeping the changes in memory and trying again at the next commit");
        }
    }
}

}  // namespace engine
