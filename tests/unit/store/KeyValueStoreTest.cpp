// The key-value store: values and kinds in memory, and what survives on disk across a close, an
// abandoned process, a failed commit and a damaged file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using Kind = engine::KeyValueStore::Kind;

namespace {

// Exercises the store first in memory, then against a save file in a temporary folder that each
// test gets for itself. The store is reached through static calls, so its contents carry over from
// one test to the next unless setup and teardown clear them. The disk tests share one path: open
// the folder, set keys, commit or close, then look at the result by reopening or through a
// separate SQLite connection. Tests about trouble also count log lines, so they empty the
// collected log just before the step they measure.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::TakeCollected();
        char pattern[] = "/tmp/kvstore-XXXXXX";
        // mkdtemp fills in the X's in place, so the pattern must be a writable array, and it names
        // the real folder only after this call.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
    }
    void TearDown() override {
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
        fs::remove_all(dir_);
    }

    // Closes and reopens the save, so that reads come from the file.
    void Reopen() {
        // The order matters: with the save closed, DeleteAll clears only memory. Called while the
        // save is open, it would delete the keys from the file too, and the reads after Open would
        // prove nothing.
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
        KeyValueStore::Open(dir_);
        ASSERT_TRUE(KeyValueStore::IsOpen());
    }

    // Runs body in a child process that ends without closing the store, as a crash would.
    static void RunAbandonedChild(void (*body)(const fs::path&), const fs::path& dir) {
        // Call this while the parent's store is closed, because a SQLite connection must not be
        // carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            body(dir);
            // _exit skips static destructors and exit handlers, so nothing gets a chance to close
            // the store and write its pending changes.
            _exit(0);
        }
        int status = 0;
        // Waiting for the child to end means its file locks are gone before the parent opens the
        // same save. A child killed by a signal fails the WIFEXITED check below.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
    }

    static void Sql(const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        // sqlite3_free accepts null, so the success case needs no branch.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // The rows a query gives on another connection, as "row;row;".
    static std::string DiskRows(const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void.
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        std::string rows;
        sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += std::string(values[0] ? values[0] : "NULL") + ";";
                // Zero tells SQLite to go on to the next row; another value would abort the query.
                // Only the first column is kept, so a caller wanting more joins them in its SQL.
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(db);
        return rows;
    }

    fs::path dir_;
};

TEST_F(KeyValueStoreTest, ReadsSeeWritesAndKeepTheirKind) {
    KeyValueStore::SetInt("i", -7);
    KeyValueStore::SetFloat("f", 0.1f);
    KeyValueStore::SetString("s", "1E+20");
    EXPECT_EQ(KeyValueStore::GetInt("i"), -7);
    // An exact comparison is right here: the float is stored and returned without arithmetic, so
    // any difference is a loss.
    EXPECT_EQ(KeyValueStore::GetFloat("f"), 0.1f);
    EXPECT_EQ(KeyValueStore::GetString("s"), "1E+20");
    EXPECT_EQ(KeyValueStore::KindOf("i"), Kind::Int);
    EXPECT_EQ(KeyValueStore::KindOf("f"), Kind::Float);
    EXPECT_EQ(KeyValueStore::KindOf("s"), Kind::String);
    EXPECT_EQ(KeyValueStore::KindOf("none"), Kind::Missing);

    // A new write replaces the value and its kind.
    KeyValueStore::SetString("i", "text");
    EXPECT_EQ(KeyValueStore::KindOf("i"), Kind::String);
    EXPECT_EQ(KeyValueStore::GetInt("i", 3), 3);
}

TEST_F(KeyValueStoreTest, ReadingAnotherKindGivesTheDefaultAndLogsOncePerKey) {
    KeyValueStore::SetInt("i", 5);
    KeyValueStore::SetFloat("f", 2.5f);
    KeyValueStore::SetString("s", "5");
    engine::Log::TakeCollected();

    EXPECT_EQ(KeyValueStore::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(KeyValueStore::GetString("i", "def"), "def");
    EXPECT_EQ(KeyValueStore::GetInt("f", 9), 9);
    EXPECT_EQ(KeyValueStore::GetString("f", "def"), "def");
    EXPECT_EQ(KeyValueStore::GetInt("s", 9), 9);
    EXPECT_EQ(KeyValueStore::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(KeyValueStore::GetInt("missing", 4), 4);

    const auto lines = engine::Log::TakeCollected();
    // Six reads ask for the wrong kind, two for each of three keys, which gives three lines in the
    // order of each key's first bad read. The missing key gives its default without a line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("key i"), std::string::npos);
    EXPECT_NE(lines[1].find("key f"), std::string::npos);
    EXPECT_NE(lines[2].find("key s"), std::string::npos);
}

TEST_F(KeyValueStoreTest, DeleteRemovesOneKeyAndDeleteAllEvery) {
    KeyValueStore::SetInt("a", 1);
    KeyValueStore::SetInt("b", 2);
    KeyValueStore::DeleteKey("a");
    KeyValueStore::DeleteKey("never");
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_EQ(KeyValueStore::GetInt("a", -1), -1);
    EXPECT_TRUE(KeyValueStore::HasKey("b"));
    KeyValueStore::DeleteAll();
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
}

TEST_F(KeyValueStoreTest, ReopeningKeepsEveryKeyWithItsKindAndValue) {
    KeyValueStore::Open(dir_);
    ASSERT_TRUE(KeyValueStore::IsOpen());
    EXPECT_TRUE(fs::exists(dir_ / "save.db"));
    KeyValueStore::SetInt("min", std::numeric_limits<int>::min());
    KeyValueStore::SetInt("max", std::numeric_limits<int>::max());
    KeyValueStore::SetFloat("tenth", 0.1f);
    // SQLite turns a bound NaN into NULL, so this value needs care on its way to disk. It is
    // checked with isnan because NaN never equals itself.
    KeyValueStore::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    KeyValueStore::SetString("empty", "");
    // The explicit length keeps the text from ending at the embedded zero byte: 3 bytes for the
    // first character, 1 space, 8 for the quoted word, 1 space, 1 zero byte, 1 space and 3 letters
    // make 18.
    KeyValueStore::SetString("text", std::string("多 \"quoted\" \0 nul", 18));
    KeyValueStore::SetString("gone", "x");
    KeyValueStore::Commit();
    // Deleted after the commit, so the key is already in the file, and the close inside Reopen has
    // to write the deletion.
    KeyValueStore::DeleteKey("gone");
    Reopen();

    EXPECT_EQ(KeyValueStore::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(KeyValueStore::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(KeyValueStore::GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::isnan(KeyValueStore::GetFloat("nan")));
    EXPECT_EQ(KeyValueStore::KindOf("empty"), Kind::String);
    EXPECT_EQ(KeyValueStore::GetString("text"), std::string("多 \"quoted\" \0 nul", 18));
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));

    // The save is open this time, so the deletion must reach the file along with the key set after
    // it.
    KeyValueStore::DeleteAll();
    KeyValueStore::SetInt("after", 1);
    Reopen();
    EXPECT_FALSE(KeyValueStore::HasKey("min"));
    EXPECT_EQ(KeyValueStore::GetInt("after"), 1);
}

TEST_F(KeyValueStoreTest, AnAbandonedProcessKeepsCommittedWritesAndLosesTheRest) {
    // The body is a plain function pointer and cannot capture, so the folder is passed as an
    // argument.
    RunAbandonedChild(
        [](const fs::path& dir) {
            KeyValueStore::Open(dir);
            KeyValueStore::SetInt("committed", 1);
            KeyValueStore::SetString("frame", "one");
            KeyValueStore::Commit();
            // Overwriting a committed key shows that the old value 1 comes back, not merely that
            // new keys vanish.
            KeyValueStore::SetInt("committed", 2);
            KeyValueStore::SetInt("uncommitted", 3);
        },
        dir_);
    KeyValueStore::Open(dir_);
    EXPECT_EQ(KeyValueStore::GetInt("committed"), 1);
    EXPECT_EQ(KeyValueStore::GetString("frame"), "one");
    EXPECT_FALSE(KeyValueStore::HasKey("uncommitted"));
}

TEST_F(KeyValueStoreTest, AFailedCommitWritesNoneOfTheFrameAndIsRetried) {
    KeyValueStore::Open(dir_);
    KeyValueStore::SetInt("a", 1);
    KeyValueStore::Commit();
    // Another connection makes the table "full" at two rows, so that the frame's first write
    // succeeds and a later one fails, whatever order they are written in.
    Sql(dir_ / "save.db",
        "CREATE TRIGGER table_full BEFORE INSERT ON kv WHEN (SELECT count(*) FROM kv) >= 2 "
        "BEGIN SELECT RAISE(ABORT, 'injected'); END");
    engine::Log::TakeCollected();

    // The table holds one row, a. Keys b and c cannot both be added: the first brings the count to
    // 2, and the second then meets the trigger and aborts.
    KeyValueStore::SetInt("a", 2);
    KeyValueStore::SetInt("b", 2);
    KeyValueStore::SetInt("c", 2);
    KeyValueStore::Commit();
    KeyValueStore::Commit();
    // Two commits ran against the full table, yet the failure is logged once.
    EXPECT_EQ(engine::Log::TakeCollected().size(), 1u);
    EXPECT_EQ(KeyValueStore::GetInt("a"), 2);  // memory keeps the frame

    // On disk none of the frame arrived.
    EXPECT_EQ(DiskRows(dir_ / "save.db", "SELECT key || '=' || value FROM kv ORDER BY key"), "a=1;");

    Sql(dir_ / "save.db", "DROP TRIGGER table_full");
    // No key has been set since the failure, so what reaches the file now is the frame that stayed
    // pending.
    KeyValueStore::Commit();
    Reopen();
    EXPECT_EQ(KeyValueStore::GetInt("a"), 2);
    EXPECT_EQ(KeyValueStore::GetInt("b"), 2);
    EXPECT_EQ(KeyValueStore::GetInt("c"), 2);
}

TEST_F(KeyValueStoreTest, ADamagedSaveIsMovedAsideAndAFreshOneStarted) {
    // The second round finds the name ending in 1 taken, so its damaged file must go to the one
    // ending in 2.
    for (int n = 1; n <= 2; ++n) {
        KeyValueStore::Close();
        std::ofstream(dir_ / "save.db", std::ios::binary | std::ios::trunc) << "not a database, just bytes " << n
                                                                            << std::string(4096, 'x');
        engine::Log::TakeCollected();
        KeyValueStore::Open(dir_);
        EXPECT_TRUE(KeyValueStore::IsOpen());
        EXPECT_EQ(engine::Log::TakeCollected().size(), 1u);
        const fs::path aside = dir_ / ("save.db.corrupt-" + std::to_string(n));
        ASSERT_TRUE(fs::exists(aside));
        std::ifstream in(aside);
        std::string first;
        std::getline(in, first);
        // Searching backwards from position 0 is a starts-with test. The number in the text shows
        // that each round's own bytes were kept.
        EXPECT_EQ(first.rfind("not a database, just bytes " + std::to_string(n), 0), 0u);
    }
    KeyValueStore::SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(KeyValueStore::GetInt("fresh"), 1);
}

TEST_F(KeyValueStoreTest, DamageFoundWhileCommittingRebuildsTheSaveFromMemory) {
    KeyValueStore::Open(dir_);
    KeyValueStore::SetInt("kept", 7);
    KeyValueStore::Commit();
    // Another writer makes the store re-read the file, whose table page has meanwhile been
    // overwritten.
    Sql(dir_ / "save.db", "INSERT INTO kv (key, kind, value) VALUES ('other', 1, 5); PRAGMA wal_checkpoint(TRUNCATE)");
    {
        // Opening for both reading and writing keeps the existing bytes; writing alone would empty
        // the file.
        std::fstream file(dir_ / "save.db", std::ios::in | std::ios::out | std::ios::binary);
        // With 4096-byte pages this is the start of the second page, so the first page, with the
        // header and schema, stays intact. The truncating checkpoint above has moved the log into
        // the main file, so no logged copy can hide the damage.
        file.seekp(4096);
        file << std::string(4096, 'Z');
    }
    engine::Log::TakeCollected();
    KeyValueStore::SetInt("new", 1);
    KeyValueStore::Commit();
    EXPECT_EQ(engine::Log::TakeCollected().size(), 1u);
    EXPECT_TRUE(fs::exists(dir_ / "save.db.corrupt-1"));

    Reopen();
    // This key was not part of the last frame, so the rebuild must write all of memory and not
    // just the pending changes.
    EXPECT_EQ(KeyValueStore::GetInt("kept"), 7);
    EXPECT_EQ(KeyValueStore::GetInt("new"), 1);
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeMadeLeavesTheStoreInMemory) {
    std::ofstream(dir_ / "file") << "x";
    // A regular file stands where the parent folder should be, so creation fails even for root,
    // which a permission bit would not ensure.
    KeyValueStore::Open(dir_ / "file" / "data");
    EXPECT_FALSE(KeyValueStore::IsOpen());
    EXPECT_EQ(engine::Log::TakeCollected().size(), 1u);
    KeyValueStore::SetInt("a", 1);
    KeyValueStore::Commit();
    EXPECT_EQ(KeyValueStore::GetInt("a"), 1);
}

}  // namespace
