// Reading entries straight from a save's bytes: past a destroyed header, page or schema; never
// guessing between two sound values of one key; only committed transactions of the log; only
// entries that carry checksums.
#include <sys/wait.h>

#include "engine/store/SaveSalvage.h"
#include "unit/store/SaveFixture.h"

namespace fs = std::filesystem;
using engine::SaveSalvage;

namespace {

using SaveSalvageTest = SaveFixture;

constexpr std::size_t kPage = 4096;
constexpr std::size_t kFrame = 24 + kPage;

TEST_F(SaveSalvageTest, EntriesAreFoundWhateverHappenedToThePagesAroundThem) {
    MakeSave(12, false);
    std::string bytes = Bytes(File());
    ASSERT_EQ(bytes.size(), 2 * kPage);
    // The file header, the schema and the entries page's own header are gone.
    std::fill(bytes.begin(), bytes.begin() + kPage + 12, '\0');
    const SaveSalvage::Found found = SaveSalvage::ScanBytes(bytes, "");
    ASSERT_EQ(found.rows.size(), 13u);
    EXPECT_TRUE(found.mixed.empty());
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(std::get<int>(found.rows.at("K" + std::to_string(i))), 10 * i);
    }
    EXPECT_EQ(std::get<std::string>(found.rows.at("Text")), "Marker-text-12345");
}

TEST_F(SaveSalvageTest, AKeyWithTwoSoundValuesIsNotGuessed) {
    MakeSave(3, false);
    const std::string first = Bytes(File());
    KeyValueStore::Open(dir_);
    KeyValueStore::SetString("Text", "another text");
    KeyValueStore::Close();
    // An old copy of the entries page left beside the new one.
    const std::string image = Bytes(File()) + first.substr(kPage, kPage);
    const SaveSalvage::Found found = SaveSalvage::ScanBytes(image, "");
    EXPECT_EQ(found.mixed, std::vector<std::string>{"Text"});
    EXPECT_EQ(found.rows.count("Text"), 0u);
    EXPECT_EQ(std::get<int>(found.rows.at("K2")), 20);  // the same value twice is no conflict
}

TEST_F(SaveSalvageTest, OnlyCommittedTransactionsOfTheLogCount) {
    MakeSave(3, false);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore::Open(dir_);
        for (int i = 1; i <= 3; ++i) {
            KeyValueStore::SetInt("A", i);
            KeyValueStore::Commit();
        }
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string file = Bytes(File());
    const std::string log = Bytes(File("save.db-wal"));
    ASSERT_EQ(log.size(), 32 + 3 * kFrame);
    auto a = [&](const std::string& someLog) {
        const auto found = SaveSalvage::ScanBytes(file, someLog);
        const auto it = found.rows.find("A");
        return it == found.rows.end() ? -1 : std::get<int>(it->second);
    };
    EXPECT_EQ(a(log), 3);
    EXPECT_EQ(a(log.substr(0, 32 + 2 * kFrame + 100)), 2);  // the third commit was cut short
    std::string damaged = log;
    damaged[32 + kFrame + 24 + 50] ^= 0x01;  // the second frame fails its checksum: so does all after it
    EXPECT_EQ(a(damaged), 1);
    std::string header = log;
    header[20] ^= 0x01;  // a log whose header fails is no log
    EXPECT_EQ(a(header), -1);
    EXPECT_EQ(SaveSalvage::LogDamage(File()), std::nullopt);
    SetBytes(File("save.db-wal"), damaged);
    EXPECT_EQ(SaveSalvage::LogDamage(File()), "frame 2 of its write-ahead log is damaged");
    SetBytes(File("save.db-wal"), header);
    EXPECT_EQ(SaveSalvage::LogDamage(File()), "the header of its write-ahead log is damaged");
}

TEST_F(SaveSalvageTest, EntriesWithoutChecksumsAreNotRecognised) {
    Sql(File(),
        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID; "
        "INSERT INTO kv VALUES ('Diamond', 1, 12), ('Coin', 3, '1E+20')");
    EXPECT_TRUE(SaveSalvage::Scan(File()).rows.empty());
    EXPECT_TRUE(SaveSalvage::Scan(File("missing.db")).rows.empty());
}

}  // namespace
