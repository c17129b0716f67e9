// Saves under damage: a cut file, a flipped byte, a wrong value of each kind, SQLite errors that
// are not "corrupt", an old save without checksums, a lost file and its backup, a damaged log.
// Every case must open to a working save that keeps every value it can still trust, use no
// damaged value, name each damaged key in one log line and tell the player once.
#include <sqlite3.h>
#include <sys/wait.h>

#include <cmath>
#include <functional>

#include "engine/platform/FrameLoop.h"
#include "engine/store/SaveFile.h"
#include "engine/time/Time.h"
#include "unit/store/SaveFixture.h"
#include "support/EngineState.h"

namespace fs = std::filesystem;
using engine::SaveFile;

namespace {

constexpr int kKeys = 12;
constexpr const char* kText = "Marker-text-12345";

// Every value MakeSave wrote is there.
void ExpectSaveKept() {
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(engine::KeyValueStore::GetInt("K" + std::to_string(i), -1), 10 * i) << "K" << i;
    }
    EXPECT_EQ(engine::KeyValueStore::GetString("Text"), kText);
}

using DamagedSaveTest = SaveFixture;

TEST_F(DamagedSaveTest, ATruncatedSaveIsMovedAsideAndRebuiltFromItsBackup) {
    MakeSave();
    Cut(5000);
    Reopen();
    ASSERT_TRUE(KeyValueStore::IsOpen());
    EXPECT_TRUE(fs::exists(File("save.db.corrupt-1")));
    ExpectSaveKept();
    ASSERT_TRUE(notice_.has_value());
    EXPECT_TRUE(notice_->rebuilt);
    EXPECT_FALSE(notice_->lost);
    EXPECT_FALSE(notice_->unsaved);
    EXPECT_EQ(notice_->restored, kKeys + 1);
    EXPECT_EQ(notice_->fromBackup, kKeys + 1);
    EXPECT_EQ(LinesWith("and kept 13 keys (13 from the backup) in a fresh save"), 1) << AllLines();
    EXPECT_EQ(LinesWith("key  in"), 0) << AllLines();

    // The rebuilt save passes its check: nothing is reported again at the next start.
    Reopen();
    EXPECT_FALSE(notice_.has_value());
    EXPECT_TRUE(lines_.empty()) << AllLines();
    ExpectSaveKept();
}

TEST_F(DamagedSaveTest, ASaveCutAnywhereKeepsEveryValueItsBackupHolds) {
    MakeSave();
    const std::string whole = Bytes(File());
    for (const std::size_t size : {0, 1, 99, 100, 4096, 4097, 6000, 8191}) {
        SCOPED_TRACE("cut to " + std::to_string(size));
        SetBytes(File(), whole.substr(0, size));
        Reopen();
        ASSERT_TRUE(KeyValueStore::IsOpen());
        ASSERT_TRUE(notice_.has_value());
        EXPECT_TRUE(notice_->rebuilt);
        EXPECT_EQ(LinesWith("is damaged ("), 1) << AllLines();
        ExpectSaveKept();
        KeyValueStore::Close();
        SetBytes(File(), whole);
    }
}

TEST_F(DamagedSaveTest, AFlippedByteInAValueIsCaughtByItsChecksum) {
    MakeSave(kKeys, false);
    Flip(Find(kText) + 7, 0x01);  // "text" becomes "uext": still a string, no longer the value written
    Reopen();
    ASSERT_TRUE(KeyValueStore::IsOpen());
    EXPECT_FALSE(KeyValueStore::HasKey("Text"));
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(KeyValueStore::GetInt("K" + std::to_string(i), -1), 10 * i);
    }
    EXPECT_EQ(
        LinesWith("ignored a damaged entry for key Text in " + File().string() + "; the key reads as its default"), 1)
        << AllLines();
    ASSERT_TRUE(notice_.has_value());
    EXPECT_EQ(notice_->restored, kKeys);
}

TEST_F(DamagedSaveTest, ADamagedValueComesBackFromTheBackup) {
    MakeSave();
    // The backup made at this start keeps the old text; the save gets a new one.
    KeyValueStore::Open(dir_);
    KeyValueStore::SetString("Text", "Marker-text-67890");
    KeyValueStore::Close();
    Flip(Find("Marker-text-67890") + 2, 0x20);
    Reopen();
    EXPECT_EQ(KeyValueStore::GetString("Text"), kText);
    EXPECT_EQ(LinesWith("ignored a damaged entry for key Text in " + File().string() +
                        "; restored the key from the backup"),
              1)
        << AllLines();
    ASSERT_TRUE(notice_.has_value());
    EXPECT_EQ(notice_->restored, kKeys + 1);
    EXPECT_EQ(notice_->fromBackup, 1);
}

struct WrongRow {
    const char* what;
    std::string sql;  // the row as another program might have left it
};

TEST_F(DamagedSaveTest, AValueThatIsNotWhatItsKindSaysReadsAsTheDefault) {
    const auto sum = [](const std::string& key, const SaveFile::Value& value) {
        return std::to_string(SaveFile::Checksum(key, value));
    };
    const WrongRow rows[] = {
        {"text under the int kind", "('Bad', 1, 'five', " + sum("Bad", 5) + ")"},
        {"an int beyond 32 bits", "('Bad', 1, 1099511627776, " + sum("Bad", 0) + ")"},
        {"text under the float kind", "('Bad', 2, 'x', " + sum("Bad", 0.0f) + ")"},
        {"an int under the string kind", "('Bad', 3, 7, " + sum("Bad", std::string("7")) + ")"},
        {"an unknown kind", "('Bad', 9, 7, " + sum("Bad", 7) + ")"},
        {"no kind", "('Bad', 'int', 7, " + sum("Bad", 7) + ")"},
        {"a wrong checksum", "('Bad', 1, 7, 12345)"},
        {"no checksum in a checked save", "('Bad', 1, 7, NULL)"},
        {"a checksum that is not a number", "('Bad', 1, 7, 'sum')"},
    };
    for (const WrongRow& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        MakeSave(kKeys, false);
        Sql(File(), "INSERT INTO kv (key, kind, value, sum) VALUES " + row.sql);
        Reopen();
        ASSERT_TRUE(KeyValueStore::IsOpen());
        EXPECT_FALSE(KeyValueStore::HasKey("Bad"));
        EXPECT_EQ(KeyValueStore::GetInt("Bad", -3), -3);
        ExpectSaveKept();
        EXPECT_EQ(LinesWith("ignored a damaged entry for key Bad in"), 1) << AllLines();
        ASSERT_TRUE(notice_.has_value());
        EXPECT_EQ(notice_->restored, kKeys + 1);
    }
}

struct Damage {
    const char* what;
    std::function<void(DamagedSaveTest&)> apply;
};

TEST_F(DamagedSaveTest, SqliteErrorsThatAreNotCorruptionEndInAWorkingSave) {
    const auto replace = [](const std::string& from, const std::string& to) {
        return [from, to](DamagedSaveTest& t) {
            std::string bytes = t.Bytes(t.File());
            const auto at = bytes.find(from);
            ASSERT_NE(at, std::string::npos);
            bytes.replace(at, from.size(), to);
            t.SetBytes(t.File(), bytes);
        };
    };
    const Damage damages[] = {
        // Byte 18, the write version, at 3: SQLite opens the file read-only and every commit fails.
        {"a file SQLite will only read", [](DamagedSaveTest& t) { t.Flip(18, 0x01); }},
        {"a schema format SQLite does not know", [](DamagedSaveTest& t) { t.Flip(47, 0xFF); }},
        {"a column renamed", replace("value, sum", "valuf, sum")},
        {"the table renamed", replace("TABLE kv", "TABLE kw")},
        {"a definition that does not parse", replace("PRIMARY", "PRIMARZ")},
        {"an unknown format version", [](DamagedSaveTest& t) { t.Flip(63, 0xFF); }},
        {"another text encoding", [](DamagedSaveTest& t) { t.Flip(59, 0x03); }},
        {"a damaged file header", [](DamagedSaveTest& t) { t.Flip(3, 0xFF); }},
        {"a damaged page header", [](DamagedSaveTest& t) { t.Flip(4096, 0xFF); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        TearDown();
        SetUp();
        MakeSave(kKeys, false);
        damage.apply(*this);
        Reopen();
        ASSERT_TRUE(KeyValueStore::IsOpen());
        EXPECT_TRUE(fs::exists(File("save.db.corrupt-1")));
        ExpectSaveKept();
        ASSERT_TRUE(notice_.has_value());
        EXPECT_EQ(notice_->restored, kKeys + 1);
        EXPECT_FALSE(notice_->unsaved);
        EXPECT_EQ(LinesWith("is damaged ("), 1) << AllLines();
        // The fresh save takes writes and keeps them.
        KeyValueStore::SetInt("After", 1);
        Reopen();
        EXPECT_EQ(KeyValueStore::GetInt("After"), 1);
        EXPECT_FALSE(notice_.has_value());
        ExpectSaveKept();
    }
}

TEST_F(DamagedSaveTest, ASaveFromBeforeChecksumsReadsAsBeforeAndGainsThemWithTheNextCommit) {
    Sql(File(),
        "PRAGMA journal_mode=WAL; "
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID; "
        "INSERT INTO kv VALUES ('Diamond', 1, 12), ('Speed', 2, 1.5), ('Coin', 3, '1E+20'), ('Nan', 2, NULL)");
    Reopen();
    EXPECT_TRUE(lines_.empty()) << AllLines();
    EXPECT_FALSE(notice_.has_value());
    EXPECT_EQ(KeyValueStore::GetInt("Diamond"), 12);
    EXPECT_EQ(KeyValueStore::GetFloat("Speed"), 1.5f);
    EXPECT_EQ(KeyValueStore::GetString("Coin"), "1E+20");
    EXPECT_TRUE(std::isnan(KeyValueStore::GetFloat("Nan")));

    KeyValueStore::Commit();  // the first frame's commit, with nothing else written
    EXPECT_EQ(DiskRows(File(), "SELECT count(*) FROM kv WHERE sum IS NULL"), "0;");
    EXPECT_EQ(DiskRows(File(), "PRAGMA user_version"), "1;");
    Reopen();
    EXPECT_TRUE(lines_.empty()) << AllLines();
    EXPECT_EQ(KeyValueStore::GetInt("Diamond"), 12);

    // From now on a value changed behind the store's back is caught.
    KeyValueStore::Close();
    Sql(File(), "UPDATE kv SET value = 99 WHERE key = 'Coin'");
    Reopen();
    EXPECT_EQ(LinesWith("ignored a damaged entry for key Coin in"), 1) << AllLines();
    EXPECT_EQ(KeyValueStore::GetString("Coin"), "1E+20");  // from the backup of this start's save
}

TEST_F(DamagedSaveTest, EveryStartBacksUpTheSaveThatPassedItsCheck) {
    const fs::path backup = File("save.db.backup");
    KeyValueStore::Open(dir_);
    EXPECT_FALSE(fs::exists(backup));  // a new player has nothing to back up
    KeyValueStore::SetInt("A", 1);
    Reopen();
    EXPECT_EQ(DiskRows(backup, "SELECT key || '=' || value FROM kv"), "A=1;");
    EXPECT_EQ(DiskRows(backup, "PRAGMA journal_mode"), "delete;");  // readable without a log
    KeyValueStore::SetInt("A", 2);
    KeyValueStore::Close();
    EXPECT_EQ(DiskRows(backup, "SELECT value FROM kv"), "1;");
    Reopen();
    EXPECT_EQ(DiskRows(backup, "SELECT value FROM kv"), "2;");
    EXPECT_FALSE(fs::exists(File("save.db.backup-new")));
}

TEST_F(DamagedSaveTest, ALostSaveIsRestoredFromTheBackupAndSaidSo) {
    MakeSave();
    fs::remove(File());
    Reopen();
    ASSERT_TRUE(KeyValueStore::IsOpen());
    ExpectSaveKept();
    ASSERT_TRUE(notice_.has_value());
    EXPECT_TRUE(notice_->lost);
    EXPECT_EQ(notice_->restored, kKeys + 1);
    EXPECT_EQ(LinesWith(File().string() + " is missing; restored 13 keys from the backup in a fresh save"), 1)
        << AllLines();
}

TEST_F(DamagedSaveTest, ADamagedBackupGivesOnlyWhatChecksOut) {
    MakeSave();
    Flip(Find(kText, "save.db.backup") + 1, 0x01, "save.db.backup");
    Cut(0);
    Reopen();
    ASSERT_TRUE(KeyValueStore::IsOpen());
    EXPECT_FALSE(KeyValueStore::HasKey("Text"));
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(KeyValueStore::GetInt("K" + std::to_string(i), -1), 10 * i);
    }
    EXPECT_EQ(LinesWith("the backup " + File("save.db.backup").string() + " is damaged too"), 1) << AllLines();
    ASSERT_TRUE(notice_.has_value());
    EXPECT_EQ(notice_->fromBackup, kKeys);
}

TEST_F(DamagedSaveTest, ANoticeIsHandedOutOnce) {
    MakeSave();
    Cut(1);
    KeyValueStore::Open(dir_);
    EXPECT_TRUE(KeyValueStore::TakeNotice().has_value());
    EXPECT_FALSE(KeyValueStore::TakeNotice().has_value());
}

TEST_F(DamagedSaveTest, ACheckpointPutsEveryCommitIntoTheFileItself) {
    const fs::path alone = dir_ / "alone" / "save.db";
    fs::create_directories(alone.parent_path());
    // The file as a power loss might leave it: without its log.
    auto fileAlone = [&] {
        fs::copy_file(File(), alone, fs::copy_options::overwrite_existing);
        return DiskRows(alone, "SELECT value FROM kv WHERE key = 'A'");
    };
    KeyValueStore::Open(dir_);
    KeyValueStore::SetInt("A", 1);
    KeyValueStore::Commit();
    EXPECT_GT(fs::file_size(File("save.db-wal")), 0u);
    EXPECT_EQ(fileAlone(), "");
    KeyValueStore::Checkpoint();
    EXPECT_EQ(fs::file_size(File("save.db-wal")), 0u);
    EXPECT_EQ(fileAlone(), "1;");
}

TEST_F(DamagedSaveTest, TheFrameThatPausesTheGameCheckpoints) {
    ResetEngineState();
    KeyValueStore::Open(dir_);
    auto logSize = [&] { return fs::file_size(File("save.db-wal")); };
    KeyValueStore::SetInt("A", 1);
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    EXPECT_GT(logSize(), 0u);
    engine::Time::SetTimeScale(0.0f);
    KeyValueStore::SetInt("A", 2);
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    EXPECT_EQ(logSize(), 0u);
    EXPECT_EQ(DiskRows(File(), "SELECT value FROM kv WHERE key = 'A'"), "2;");
    // Paused frames after that commit as usual.
    KeyValueStore::SetInt("A", 3);
    engine::FrameLoop::RunFrame(1.0 / 30.0);
    EXPECT_GT(logSize(), 0u);
    ResetEngineState();
}

// Writes `commits` commits of key A (1, 2, …) into the log of a save, from a process that then
// ends without closing the store, as a crash would.
void CommitsLeftInTheLog(const fs::path& dir, int commits) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::KeyValueStore::Open(dir);
        for (int i = 1; i <= commits; ++i) {
            engine::KeyValueStore::SetInt("A", i);
            engine::KeyValueStore::Commit();
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

TEST_F(DamagedSaveTest, ALogDamagedInItsMiddleIsReportedAndTheCommitsBeforeTheDamageKept) {
    MakeSave(kKeys, false);
    CommitsLeftInTheLog(dir_, 4);
    // Every commit wrote one page: frame n holds A = n.
    const std::size_t frame = 24 + 4096;
    Flip(32 + frame + 24 + 2000, 0x10, "save.db-wal");
    Reopen();
    EXPECT_EQ(KeyValueStore::GetInt("A"), 1);
    ExpectSaveKept();
    EXPECT_EQ(LinesWith("frame 2 of its write-ahead log is damaged"), 1) << AllLines();
    ASSERT_TRUE(notice_.has_value());
    EXPECT_TRUE(notice_->rebuilt);
}

TEST_F(DamagedSaveTest, ALogCutShortAsByACrashIsNotDamage) {
    MakeSave(kKeys, false);
    CommitsLeftInTheLog(dir_, 4);
    Reopen();
    EXPECT_FALSE(notice_.has_value()) << AllLines();
    EXPECT_EQ(KeyValueStore::GetInt("A"), 4);
    KeyValueStore::Close();

    CommitsLeftInTheLog(dir_, 3);
    Cut(32 + 2 * (24 + 4096) + 1500, "save.db-wal");  // the third commit was being written
    Reopen();
    EXPECT_FALSE(notice_.has_value()) << AllLines();
    EXPECT_EQ(KeyValueStore::GetInt("A"), 2);
}

TEST_F(DamagedSaveTest, EveryFlippedByteOpensAWorkingSaveThatUsesNoDamagedValue) {
    MakeSave(kKeys, false);
    const std::string whole = Bytes(File());
    int reported = 0;
    for (std::size_t offset = 0; offset < whole.size(); offset += offset < 112 ? 1 : 13) {
        SCOPED_TRACE("byte " + std::to_string(offset));
        KeyValueStore::Close();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::string bytes = whole;
        bytes[offset] = static_cast<char>(bytes[offset] ^ 0xFF);
        SetBytes(File(), bytes);
        Reopen();
        ASSERT_TRUE(KeyValueStore::IsOpen());
        reported += notice_.has_value() ? 1 : 0;
        int lost = 0;
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = "K" + std::to_string(i);
            if (!KeyValueStore::HasKey(key)) {
                ++lost;
                continue;
            }
            EXPECT_EQ(KeyValueStore::GetInt(key, -1), 10 * i) << key;
        }
        if (KeyValueStore::HasKey("Text")) {
            EXPECT_EQ(KeyValueStore::GetString("Text"), kText);
        } else {
            ++lost;
        }
        // Only the entry whose own bytes were hit may be lost, and never silently.
        EXPECT_LE(lost, 1);
        if (lost > 0) {
            EXPECT_TRUE(notice_.has_value());
        }
    }
    EXPECT_GT(reported, 40);
}

}  // namespace

namespace {

// A new player's first start killed before the save's table was written leaves a database with
// no table and no backup: there is nothing to lose, so it starts afresh without a notice.
TEST_F(DamagedSaveTest, AFirstStartCutShortStartsAfreshSilently) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ASSERT_FALSE(fs::exists(File("save.db.backup")));
    Reopen();
    ASSERT_TRUE(KeyValueStore::IsOpen());
    EXPECT_FALSE(notice_.has_value());
    EXPECT_FALSE(fs::exists(File("save.db.corrupt-1")));
    KeyValueStore::SetInt("Coin", 5);
    Reopen();
    EXPECT_EQ(KeyValueStore::GetInt("Coin"), 5);
}

}  // namespace
