#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextExcerpt.h"
#include "engine/store/SaveFile.h"
#include "engine/store/SaveSalvage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Value = SaveFile::Value;
using Failure = SaveFile::Failure;

// Commits in a row that may fail for a passing reason before the player is told the game is
// not saving (a few seconds of play).
constexpr int kFailedCommitsBeforeNotice = 120;

// A value in memory, and whether it changed since the last commit.
struct Slot {
    Value value;
    bool pending = false;
};

struct StoreState {
    std::unordered_map<std::string, Slot> values;
    // Keys written (each once) or deleted since the last commit, in order; a list rather than a
    // set, so that a frame's writes allocate nothing once the list has grown.
    std::vector<std::string> pending;
    bool clearAll = false;                  // DeleteAll since the last commit
    bool markChecked = false;               // the next commit completes an old save's checksums
    std::unordered_set<std::string> mismatchReported;
    fs::path file;
    fs::path backup;
    SaveFile save;
    bool failing = false;   // the last commit failed; logged once until one succeeds
    int failedCommits = 0;  // commits failed in a row
    std::optional<KeyValueStore::Notice> notice;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Replaces the values in memory with rows read from a file, none of them pending.
void Load(StoreState& s, SaveFile::Rows rows) {
    s.values.clear();
    s.pending.clear();
    for (auto& [key, value] : rows) {
        s.values.emplace(key, Slot{std::move(value), false});
    }
}

// Marks a key to be written (or removed, when it holds nothing) by the next commit.
void MarkPending(StoreState& s, const std::string& key, Slot* slot) {
    if (slot == nullptr || !slot->pending) {
        if (slot != nullptr) {
            slot->pending = true;
        }
        s.pending.push_back(key);
    }
}

// Every key in memory to be written by the next commit (a new file).
void MarkAllPending(StoreState& s) {
    s.pending.clear();
    for (auto& [key, slot] : s.values) {
        slot.pending = false;
        MarkPending(s, key, &slot);
    }
}

// Forgets the pending changes (they were committed, or there is no file to commit them to).
void ClearPending(StoreState& s) {
    for (const std::string& key : s.pending) {
        if (const auto it = s.values.find(key); it != s.values.end()) {
            it->second.pending = false;
        }
    }
    s.pending.clear();
}

const char* KindName(std::size_t index) {
    static const char* const names[] = {"an int", "a float", "a string"};
    return names[index];
}

// A key or a problem as a log line can show it (a damaged key may hold any bytes): one line,
// control and stray bytes as \xNN.
std::string Printable(const std::string& text) {
    constexpr std::size_t kShownBytes = 200;
    return TextExcerpt::Of(text, kShownBytes);
}

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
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

// Deletes a log left behind by a save file that is gone, so that a new file does not replay it.
void RemoveLeftovers(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file;
        side += suffix;
        fs::remove(side, ec);
    }
}

void Tell(StoreState& s, const KeyValueStore::Notice& notice) { s.notice = notice; }

void TellUnsaved(StoreState& s) {
    KeyValueStore::Notice notice;
    notice.unsaved = true;
    Tell(s, notice);
}

// Writes the pending changes in one transaction; on failure nothing of them reaches the file
// and they stay pending.
void WritePending(StoreState& s) {
    s.save.Begin();
    try {
        if (s.clearAll) {
            s.save.Clear();
        }
        for (const std::string& key : s.pending) {
            const auto it = s.values.find(key);
            if (it == s.values.end()) {
                s.save.Write(key, nullptr);
            } else {
                s.save.Write(key, &it->second.value);
                it->second.pending = false;
            }
        }
        if (s.markChecked) {
            s.save.MarkChecked();
        }
        s.save.Commit();
    } catch (const Failure&) {
        s.save.Rollback();
        // Nothing reached the file: every key stays pending.
        for (const std::string& key : s.pending) {
            if (const auto it = s.values.find(key); it != s.values.end()) {
                it->second.pending = true;
            }
        }
        throw;
    }
    s.pending.clear();
    s.clearAll = false;
    s.markChecked = false;
}

// Creates a new save file holding every value in memory and syncs it to the disk; on failure
// the store is left without a file and the reason is returned.
std::optional<std::string> WriteFresh(StoreState& s) {
    RemoveLeftovers(s.file);
    try {
        s.save.Open(s.file, true);
        MarkAllPending(s);
        s.clearAll = false;
        s.markChecked = false;
        WritePending(s);
        if (!s.values.empty()) {
            // Rebuilt from what was saved: make it safe from a power loss at once. (A new
            // player's empty save has nothing to lose yet.)
            s.save.Checkpoint();
            SaveFile::SyncToDisk(s.file);
        }
        return std::nullopt;
    } catch (const Failure& failure) {
        s.save.Close(true);
        ClearPending(s);
        return failure.message;
    }
}

void MakeBackup(StoreState& s) {
    try {
        s.save.BackupTo(s.backup);
    } catch (const Failure& failure) {
        Log::Warn("store: could not back up " + s.file.string() + " to " + s.backup.string() + " (" +
                   failure.message + "); the previous backup stays");
    }
}

// The open save broke while playing: memory still holds every key, so move the file aside and
// write everything to a fresh one.
void Rebuild(StoreState& s, const Failure& damage) {
    s.save.Close(true);
    const std::string name = s.file.string();
    KeyValueStore::Notice notice;
    notice.rebuilt = true;
    notice.restored = static_cast<int>(s.values.size());
    const fs::path aside = MoveAside(s.file);
    if (aside.empty()) {
        Log::Warn("store: " + name + " failed (" + damage.message +
                   ") and could not be moved aside; the game's data stays in memory only");
        notice.unsaved = true;
        Tell(s, notice);
        return;
    }
    if (const auto failed = WriteFresh(s)) {
        Log::Warn("store: " + name + " failed (" + damage.message + "); moved it to " + aside.string() +
                   " and a fresh save failed (" + *failed + "); the game's data stays in memory only");
        notice.unsaved = true;
    } else {
        Log::Warn("store: " + name + " failed (" + damage.message + "); moved it to " + aside.string() +
                   " and saved the game's " + Count(s.values.size(), "key", "keys") + " afresh");
    }
    Tell(s, notice);
}

// What a save that failed its check still holds: every entry SQLite could read, filled in with
// the entries found in the file's bytes. Keys with two different sound values there are named
// in mixed.
SaveFile::Rows Salvage(const fs::path& file, const SaveFile::Contents& contents, std::vector<std::string>& mixed) {
    SaveFile::Rows rows = contents.rows;
    SaveSalvage::Found found = SaveSalvage::Scan(file);
    for (auto& entry : found.rows) {
        rows.insert(std::move(entry));
    }
    for (std::string& key : found.mixed) {
        if (rows.count(key) == 0) {
            mixed.push_back(std::move(key));
        }
    }
    return rows;
}

// The save at start failed its check (main holds what SQLite still read of it), or is missing
// while its backup is there (main null): rebuild it from the trusted entries of the file, filled
// in from the trusted entries of the backup.
void Recover(StoreState& s, const std::string& problem, const SaveFile::Contents* main) {
    const std::string name = s.file.string();
    std::error_code ec;
    SaveFile::Rows backup;
    if (fs::exists(s.backup, ec)) {
        SaveFile::Contents contents;
        SaveFile copy;
        try {
            copy.OpenForReading(s.backup);
            contents = copy.ReadAll();
        } catch (const Failure& failure) {
            contents.problem = failure.message;
        }
        copy.Close(true);
        if (contents.problem.empty()) {
            backup = std::move(contents.rows);
        } else {
            std::vector<std::string> mixed;
            backup = Salvage(s.backup, contents, mixed);
            Log::Warn("store: the backup " + s.backup.string() + " is damaged too (" + Printable(contents.problem) +
                       "); " + Count(backup.size(), "entry", "entries") + " of it still read");
        }
    }

    std::unordered_map<std::string, Value> kept = backup;
    std::size_t fromBackup = kept.size();
    if (main != nullptr) {
        std::vector<std::string> mixed;
        const SaveFile::Rows rows = Salvage(s.file, *main, mixed);
        for (const auto& [key, value] : rows) {
            if (kept.count(key) != 0) {
                --fromBackup;
            }
            kept.insert_or_assign(key, value);
        }
        // One line for each damaged entry, naming its key and what became of it.
        auto outcome = [&](const std::string& key) {
            return main->rows.count(key) != 0 ? "; the key's other entry is sound"
                   : rows.count(key) != 0     ? "; recovered the key from the file's bytes"
                   : kept.count(key) != 0     ? "; restored the key from the backup"
                                              : "; the key reads as its default";
        };
        std::size_t unnamed = 0;
        for (const std::string& key : main->damaged) {
            if (key.empty()) {
                ++unnamed;
            } else {
                Log::Warn("store: ignored a damaged entry for key " + Printable(key) + " in " + name + outcome(key));
            }
        }
        if (unnamed > 0) {
            Log::Warn("store: dropped " + Count(unnamed, "damaged entry", "damaged entries") + " of " + name +
                       (unnamed == 1 ? " whose key cannot be read" : " whose keys cannot be read"));
        }
        for (const std::string& key : mixed) {
            Log::Warn("store: found two different values for key " + Printable(key) + " in " + name + outcome(key));
        }
    }

    KeyValueStore::Notice notice;
    notice.rebuilt = true;
    notice.lost = main == nullptr;
    notice.restored = static_cast<int>(kept.size());
    notice.fromBackup = static_cast<int>(fromBackup);
    Load(s, std::move(kept));

    fs::path aside;
    if (main != nullptr) {
        aside = MoveAside(s.file);
        if (aside.empty()) {
            Log::Warn("store: " + name + " is damaged (" + Printable(problem) +
                       ") and could not be moved aside; kept " + Count(s.values.size(), "key", "keys") +
                       " in memory only");
            notice.unsaved = true;
            Tell(s, notice);
            return;
        }
    }
    const std::string keptText =
        main != nullptr ? " is damaged (" + Printable(problem) + "); moved it to " + aside.string() + " and kept " +
                              Count(s.values.size(), "key", "keys") +
                              (fromBackup > 0 ? " (" + std::to_string(fromBackup) + " from the backup)" : "")
                        : " is missing; restored " + Count(s.values.size(), "key", "keys") + " from the backup";
    if (const auto failed = WriteFresh(s)) {
        Log::Warn("store: " + name + keptText + ", but a fresh save failed (" + *failed +
                   "); the game's data stays in memory only");
        notice.unsaved = true;
    } else {
        Log::Warn("store: " + name + keptText + " in a fresh save");
        MakeBackup(s);
    }
    Tell(s, notice);
}

void Put(const std::string& key, Value value) {
    StoreState& s = State();
    Slot& slot = s.values[key];
    slot.value = std::move(value);
    if (s.save.IsOpen()) {
        MarkPending(s, key, &slot);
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
    if (const T* found = std::get_if<T>(&it->second.value)) {
        return found;
    }
    if (s.mismatchReported.insert(key).second) {
        Log::Warn("store: key " + key + " holds " + KindName(it->second.value.index()) + ", read as " + wanted +
                   "; using the default");
    }
    return nullptr;
}

}  // namespace

void KeyValueStore::Open(const fs::path& dataDir) {
    StoreState& s = State();
    if (s.save.IsOpen()) {
        Close();
    }
    s.values.clear();
    s.pending.clear();
    s.clearAll = false;
    s.markChecked = false;
    s.mismatchReported.clear();
    s.failing = false;
    s.failedCommits = 0;
    s.notice.reset();
    s.file = dataDir / "save.db";
    s.backup = dataDir / "save.db.backup";
    const std::string name = s.file.string();

    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Warn("store: cannot create the data folder " + dataDir.string() + " (" + ec.message() +
                   "); the game's data stays in memory only");
        TellUnsaved(s);
        return;
    }
    // When the folder cannot even be looked into, opening the file tells why.
    const bool exists = fs::exists(s.file, ec) || ec;
    if (!exists) {
        if (fs::exists(s.backup, ec)) {
            Recover(s, "", nullptr);
            return;
        }
        // A new player.
        if (const auto failed = WriteFresh(s)) {
            Log::Warn("store: cannot create " + name + " (" + *failed + "); the game's data stays in memory only");
            TellUnsaved(s);
        }
        return;
    }

    SaveFile::Contents contents;
    std::string problem;
    // Read before SQLite replays the log and drops whatever follows a damaged frame.
    const auto logDamage = SaveSalvage::LogDamage(s.file);
    try {
        s.save.Open(s.file, false);
        contents = s.save.ReadAll();
        problem = contents.problem.empty() && logDamage ? *logDamage : contents.problem;
        if (problem.empty()) {
            s.save.StartWriting();
        }
    } catch (const Failure& failure) {
        problem = failure.message;
        if (SaveFile::IsTransient(failure.code)) {
            // Another program holds the file, or the disk is full: leave the file as it is.
            s.save.Close(true);
            Load(s, std::move(contents.rows));
            Log::Warn("store: cannot use " + name + " now (" + Printable(problem) +
                       "); the game's data stays in memory only");
            TellUnsaved(s);
            return;
        }
    }
    if (problem.empty()) {
        Load(s, std::move(contents.rows));
        // Commits that a crash left in the log reach the disk now, not at the next pause.
        try {
            s.save.Checkpoint();
        } catch (const Failure& failure) {
            Log::Warn("store: could not sync " + name + " to the disk (" + failure.message + ")");
        }
        // A save from before checksums gains them, every entry at once, with the next commit.
        for (const std::string& key : contents.unchecked) {
            const auto it = s.values.find(key);
            MarkPending(s, key, it == s.values.end() ? nullptr : &it->second);
        }
        s.markChecked = contents.oldFormat;
        MakeBackup(s);
        return;
    }
    s.save.Close(true);
    if (contents.emptySchema && contents.rows.empty() && contents.damaged.empty() && !fs::exists(s.backup, ec)) {
        // A new player's first start was cut short before the save's table was written: there
        // is nothing to lose and nothing to tell.
        Log::Write("store: " + name + " was never finished; starting a new save");
        fs::remove(s.file, ec);
        if (const auto failed = WriteFresh(s)) {
            Log::Warn("store: cannot create " + name + " (" + *failed + "); the game's data stays in memory only");
            TellUnsaved(s);
        }
        return;
    }
    Recover(s, problem, &contents);
}

void KeyValueStore::Close() {
    StoreState& s = State();
    if (!s.save.IsOpen()) {
        return;
    }
    Checkpoint();
    if (s.save.IsOpen() && (!s.pending.empty() || s.clearAll)) {
        Log::Warn("store: closed " + s.file.string() + " with " + std::to_string(s.pending.size()) +
                   " changes unsaved");
    }
    s.save.Close();
    ClearPending(s);
    s.clearAll = false;
    s.markChecked = false;
}

bool KeyValueStore::IsOpen() { return State().save.IsOpen(); }

void KeyValueStore::SetInt(const std::string& key, int value) { Put(key, value); }

void KeyValueStore::SetFloat(const std::string& key, float value) { Put(key, value); }

void KeyValueStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void KeyValueStore::Set(const Entry& entry) { Put(entry.key, entry.value); }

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
    return it == s.values.end() ? Kind::Missing : static_cast<Kind>(it->second.value.index() + 1);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    StoreState& s = State();
    if (s.values.erase(key) != 0 && s.save.IsOpen()) {
        MarkPending(s, key, nullptr);
    }
}

void KeyValueStore::DeleteAll() {
    StoreState& s = State();
    s.values.clear();
    s.pending.clear();
    s.mismatchReported.clear();
    s.clearAll = s.save.IsOpen();
}

void KeyValueStore::Commit() {
    StoreState& s = State();
    if (!s.save.IsOpen()) {
        ClearPending(s);
        s.clearAll = false;
        return;
    }
    if (s.pending.empty() && !s.clearAll && !s.markChecked) {
        return;
    }
    try {
        WritePending(s);
        s.failedCommits = 0;
        if (s.failing) {
            s.failing = false;
            Log::Warn("store: saving to " + s.file.string() + " works again");
        }
    } catch (const Failure& failure) {
        if (!SaveFile::IsTransient(failure.code)) {
            Rebuild(s, failure);
            return;
        }
        if (!s.failing) {
            s.failing = true;
            Log::Warn("store: could not save to " + s.file.string() + " (" + failure.message +
                       "); keeping the changes in memory and trying again at the next commit");
        }
        if (++s.failedCommits == kFailedCommitsBeforeNotice) {
            TellUnsaved(s);
        }
    }
}

void KeyValueStore::Checkpoint() {
    StoreState& s = State();
    Commit();
    if (!s.save.IsOpen()) {
        return;
    }
    try {
        s.save.Checkpoint();
    } catch (const Failure& failure) {
        if (!SaveFile::IsTransient(failure.code)) {
            Rebuild(s, failure);
        } else {
            Log::Warn("store: could not sync " + s.file.string() + " to the disk (" + failure.message +
                       "); its last commits survive a crash of the game but not yet a power loss");
        }
    }
}

std::vector<KeyValueStore::Entry> KeyValueStore::Entries() {
    const StoreState& s = State();
    std::vector<Entry> entries;
    entries.reserve(s.values.size());
    for (const auto& [key, slot] : s.values) {
        entries.push_back(Entry{key, slot.value});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

std::string KeyValueStore::Digest() { return DigestOf(Entries()); }

std::string KeyValueStore::DigestOf(const std::vector<Entry>& sorted) {
    // FNV-1a over a byte encoding fixed here (not the CPU's): lengths and numbers little-endian.
    std::uint64_t hash = 14695981039346656037ull;
    auto byte = [&hash](std::uint8_t b) {
        hash ^= b;
        hash *= 1099511628211ull;
    };
    auto word = [&byte](std::uint32_t w) {
        for (int i = 0; i < 4; ++i) {
            byte(static_cast<std::uint8_t>(w >> (8 * i)));
        }
    };
    auto text = [&](const std::string& t) {
        word(static_cast<std::uint32_t>(t.size()));
        for (const char c : t) {
            byte(static_cast<std::uint8_t>(c));
        }
    };
    for (const Entry& entry : sorted) {
        text(entry.key);
        byte(static_cast<std::uint8_t>(entry.GetKind()));
        if (const int* i = std::get_if<int>(&entry.value)) {
            word(static_cast<std::uint32_t>(*i));
        } else if (const float* f = std::get_if<float>(&entry.value)) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, f, sizeof bits);
            word(bits);
        } else {
            text(std::get<std::string>(entry.value));
        }
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

bool KeyValueStore::ReplaceSave(const std::vector<Entry>& entries, std::string& problem) {
    StoreState& s = State();
    if (!s.save.IsOpen()) {
        problem = "no save file is open";
        return false;
    }
    Checkpoint();
    if (!s.save.IsOpen()) {
        problem = "the save could not be written";
        return false;
    }
    const fs::path dataDir = s.file.parent_path();
    fs::path fresh = s.file;
    fresh += ".importing";
    fs::path before = s.file;
    before += ".before-import";
    std::error_code ec;
    fs::remove(fresh, ec);
    RemoveLeftovers(fresh);

    // The new save, complete and on the disk before anything else changes.
    SaveFile file;
    try {
        file.Open(fresh, true);
        file.Begin();
        for (const Entry& entry : entries) {
            file.Write(entry.key, &entry.value);
        }
        file.Commit();
        file.Checkpoint();
        file.Close();
    } catch (const Failure& failure) {
        file.Close(true);
        fs::remove(fresh, ec);
        RemoveLeftovers(fresh);
        problem = "cannot write " + fresh.string() + " (" + failure.message + ")";
        return false;
    }
    if (!SaveFile::SyncToDisk(fresh)) {
        fs::remove(fresh, ec);
        problem = "cannot sync " + fresh.string() + " to the disk";
        return false;
    }
    // The old save, kept whole.
    try {
        s.save.BackupTo(before);
    } catch (const Failure& failure) {
        fs::remove(fresh, ec);
        problem = "cannot keep the old save as " + before.string() + " (" + failure.message + ")";
        return false;
    }
    Close();
    RemoveLeftovers(s.file);
    fs::rename(fresh, s.file, ec);
    if (ec) {
        problem = "cannot move " + fresh.string() + " to " + s.file.string() + " (" + ec.message() + ")";
        fs::remove(fresh, ec);
        Open(dataDir);
        return false;
    }
    SaveFile::SyncToDisk(s.file);
    Open(dataDir);
    return true;
}

std::optional<KeyValueStore::Notice> KeyValueStore::TakeNotice() {
    StoreState& s = State();
    std::optional<Notice> notice = std::move(s.notice);
    s.notice.reset();
    return notice;
}

std::optional<KeyValueStore::Notice> KeyValueStore::PendingNotice() {
    return State().notice;
}

}  // namespace engine
