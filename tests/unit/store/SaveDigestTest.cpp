// The store's read-only views for backups: the sorted entries, the digest that must come out
// the same on every CPU, the JSON form of the save, and the atomic replacement of the save file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "SaveFixture.h"
#include "engine/store/SaveTransfer.h"

namespace {

using engine::SaveTransfer;
using Entry = engine::KeyValueStore::Entry;

// Uses the digest as the measure of equality: a save is rewritten, exported and parsed, or
// replaced, and its digest is compared with one taken earlier. Digest reads the store's current
// contents, while DigestOf takes a list of entries, which lets parsed or hand-built entries be
// compared with a stored save. The fixture starts each test with a closed, empty store, so a test
// that needs a file opens it first. Parse reports a refusal by throwing, ReplaceSave by returning
// false with a problem text.
class SaveDigestTest : public SaveFixture {};

TEST_F(SaveDigestTest, EntriesAreSortedByKeyWithTheirKinds) {
    KeyValueStore::Open(dir_);
    KeyValueStore::SetString("b", "x");
    KeyValueStore::SetInt("a", 3);
    KeyValueStore::SetFloat("B", 1.5f);
    const auto entries = KeyValueStore::Entries();
    ASSERT_EQ(entries.size(), 3u);
    // The order is by byte value: B is 0x42, a is 0x61 and b is 0x62. A sort that ignored case
    // would put a first.
    EXPECT_EQ(entries[0].key, "B");
    EXPECT_EQ(entries[0].GetKind(), KeyValueStore::Kind::Float);
    EXPECT_EQ(entries[1].key, "a");
    // std::get throws if the value holds another type, so this line checks the kind as well.
    EXPECT_EQ(std::get<int>(entries[1].value), 3);
    EXPECT_EQ(entries[2].key, "b");
    EXPECT_EQ(entries[2].GetKind(), KeyValueStore::Kind::String);
}

// The encoding is fixed (not the CPU's), so these values hold on every machine.
TEST_F(SaveDigestTest, DigestIsPinnedToAFixedEncoding) {
    EXPECT_EQ(KeyValueStore::DigestOf({}), "cbf29ce484222325");  // FNV-1a of nothing
    const std::string one = KeyValueStore::DigestOf({Entry{"Diamond", 20}});
    // A 64-bit hash written as hexadecimal always takes 16 digits, leading zeros included.
    EXPECT_EQ(one.size(), 16u);
    EXPECT_EQ(one, KeyValueStore::DigestOf({Entry{"Diamond", 20}}));
}

TEST_F(SaveDigestTest, DigestSeesEveryKeyKindAndBitButNotTheWritingOrder) {
    KeyValueStore::Open(dir_);
    KeyValueStore::SetInt("x", 1);
    KeyValueStore::SetString("y", "1");
    const std::string base = KeyValueStore::Digest();
    KeyValueStore::DeleteAll();
    KeyValueStore::SetString("y", "1");
    KeyValueStore::SetInt("x", 1);
    EXPECT_EQ(KeyValueStore::Digest(), base);

    // Each list differs from the base, x = int 1 and y = text \"1\", in the one way named beside
    // it. All are in key order, as Entries gives them, so a changed digest cannot come from the
    // order.
    const std::vector<std::vector<Entry>> others = {
        {Entry{"x", 1.0f}, Entry{"y", std::string("1")}},           // kind of x
        {Entry{"x", 1}, Entry{"y", 1}},                              // kind of y
        {Entry{"x", 2}, Entry{"y", std::string("1")}},               // value
        {Entry{"x", 1}, Entry{"y", std::string("1 ")}},              // text
        {Entry{"x", 1}},                                             // a key fewer
        {Entry{"x", 1}, Entry{"y", std::string("1")}, Entry{"z", 0}},  // a key more
        {Entry{"x1", 1}, Entry{"y", std::string("1")}},              // key name
    };
    for (const auto& entries : others) {
        EXPECT_NE(KeyValueStore::DigestOf(entries), base) << entries.size();
    }
    // Floats by their bits: 0 and -0 are different saves.
    EXPECT_NE(KeyValueStore::DigestOf({Entry{"f", 0.0f}}), KeyValueStore::DigestOf({Entry{"f", -0.0f}}));
    // Key and value boundaries are part of the encoding: "ab"+"c" is not "a"+"bc".
    EXPECT_NE(KeyValueStore::DigestOf({Entry{"ab", std::string("c")}}),
              KeyValueStore::DigestOf({Entry{"a", std::string("bc")}}));
}

TEST_F(SaveDigestTest, ExportedTextParsesBackToTheSameEntries) {
    KeyValueStore::Open(dir_);
    KeyValueStore::SetInt("i", std::numeric_limits<int>::min());
    KeyValueStore::SetInt("j", std::numeric_limits<int>::max());
    KeyValueStore::SetFloat("f", 0.1f);
    // The smallest positive float, about 1.4e-45, is lost if the text form has too few digits or
    // the reader rounds to zero.
    KeyValueStore::SetFloat("g", std::numeric_limits<float>::denorm_min());
    // The largest finite magnitude must still pass the range check that refuses 1e39.
    KeyValueStore::SetFloat("h", -std::numeric_limits<float>::max());
    KeyValueStore::SetString("s", "line\nquote\" tab\t \xC3\xA9");
    const std::string digest = KeyValueStore::Digest();
    const auto entries = SaveTransfer::Parse(SaveTransfer::Export(), nullptr);
    // Comparing digests is stricter than comparing values, as it covers keys, kinds and the exact
    // bits of each float.
    EXPECT_EQ(KeyValueStore::DigestOf(entries), digest);
}

TEST_F(SaveDigestTest, ParseRefusesTheWholeFileAtTheFirstFault) {
    // The message is a fragment that may stand anywhere in the refusal text.
    struct Case {
        const char* text;
        const char* message;
    };
    // The numbers sit just past the limits. 2147483648 and -2147483649 are one beyond the int
    // range. 1e39 fits a double but exceeds the largest float, about 3.4e38, so it gets the
    // store's own message, while 1e999 overflows even a double and fails in the JSON parser. An
    // entry without a key is named by its index, the others by their key.
    const Case cases[] = {
        {"not json", "not a save file"},
        {R"({"entries": [{"key": "a", "kind": "float", "value": 1e999}]})", "not a save file: number overflow"},
        {"[]", "an \"entries\" list"},
        {R"({"entries": [], "extra": 1})", "unknown field \"extra\""},
        {R"({"entries": [{"kind": "int", "value": 1}]})", "entry 0: needs a \"key\" string"},
        {R"({"entries": [{"key": "a", "kind": "int"}]})", "key a: an entry holds exactly"},
        {R"({"entries": [{"key": "a", "kind": "int", "value": 1, "more": 2}]})", "key a: an entry holds exactly"},
        {R"({"entries": [{"key": "a", "kind": "int", "value": 1}, {"key": "a", "kind": "int", "value": 2}]})",
         "key a: appears twice"},
        {R"({"entries": [{"key": "a", "kind": "int", "value": 1.5}]})", "key a: kind int needs a whole number"},
        {R"({"entries": [{"key": "a", "kind": "int", "value": 2147483648}]})", "key a: the int is beyond"},
        {R"({"entries": [{"key": "a", "kind": "int", "value": -2147483649}]})", "key a: the int is beyond"},
        {R"({"entries": [{"key": "a", "kind": "float", "value": 1e39}]})", "key a: the float is beyond"},
        {R"({"entries": [{"key": "a", "kind": "float", "value": null}]})", "key a: kind float needs a number"},
        {R"({"entries": [{"key": "a", "kind": "string", "value": 3}]})", "key a: kind string needs a string"},
        {R"({"entries": [{"key": "a", "kind": "bool", "value": true}]})", "key a: the kind must be"},
    };
    for (const Case& c : cases) {
        try {
            SaveTransfer::Parse(c.text, nullptr);
            // Reached only if Parse returned normally. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SaveTransfer::Refused& refused) {
            EXPECT_NE(std::string(refused.what()).find(c.message), std::string::npos) << refused.what();
        }
    }
    // A syntax error quotes the text last read only in part, however long it runs.
    try {
        // JSON forbids a raw tab inside a string, so parsing stops after 5000 letters of one
        // unfinished key; the message must still stay under 300 characters.
        SaveTransfer::Parse("{\"entries\": [{\"" + std::string(5000, 'G') + "\t\": 1}]}", nullptr);
        ADD_FAILURE() << "accepted a file with a raw tab in a key";
    } catch (const SaveTransfer::Refused& refused) {
        const std::string message = refused.what();
        EXPECT_EQ(message.rfind("not a save file: parse error", 0), 0u) << message.substr(0, 100);
        EXPECT_LT(message.size(), 300u);
    }
    // The caller's check refuses by key, after the entries before it passed.
    const auto onlyA = [](const Entry& e) -> std::optional<std::string> {
        // An empty optional accepts the entry; a text refuses it and appears in the message after
        // the key.
        return e.key == "a" ? std::nullopt : std::optional<std::string>("not a key the game stores");
    };
    EXPECT_THROW(
        {
            try {
                SaveTransfer::Parse(
                    R"({"entries": [{"key": "a", "kind": "int", "value": 1}, {"key": "b", "kind": "int", "value": 1}]})",
                    onlyA);
            } catch (const SaveTransfer::Refused& refused) {
                EXPECT_STREQ(refused.what(), "key b: not a key the game stores");
                // Rethrown so that EXPECT_THROW sees the exception; the inner catch is there only
                // to check its text.
                throw;
            }
        },
        SaveTransfer::Refused);
}

TEST_F(SaveDigestTest, ReplaceSaveSwapsTheFileAndKeepsTheOldOne) {
    // Writes K0 = 0, K1 = 10, K2 = 20 and a text, skips the backup, and leaves the store closed
    // and memory empty.
    MakeSave(3, false);
    KeyValueStore::Open(dir_);
    const std::string oldDigest = KeyValueStore::Digest();
    KeyValueStore::SetInt("Unsaved", 7);  // pending changes reach the old save before it is kept
    // Taken with the unsaved key included, so it differs from the digest above and tells later
    // whether that key was written.
    const std::string keptDigest = KeyValueStore::Digest();
    std::string problem;
    ASSERT_TRUE(KeyValueStore::ReplaceSave({Entry{"New", 1.25f}, Entry{"Other", std::string("x")}}, problem))
        << problem;
    EXPECT_TRUE(KeyValueStore::IsOpen());
    EXPECT_FALSE(KeyValueStore::HasKey("K0"));
    EXPECT_EQ(KeyValueStore::GetFloat("New"), 1.25f);
    const std::string newDigest = KeyValueStore::Digest();
    EXPECT_NE(newDigest, oldDigest);
    // The working file must not be left behind once the swap is done.
    EXPECT_FALSE(std::filesystem::exists(File("save.db.importing")));

    // From the file, after a reopen.
    Reopen();
    // Reopen clears memory first, so an equal digest means the imported entries are really in the
    // file.
    EXPECT_EQ(KeyValueStore::Digest(), newDigest);
    EXPECT_FALSE(notice_.has_value());

    // The old save, whole, as save.db.before-import.
    KeyValueStore::Close();
    KeyValueStore::DeleteAll();
    // Open takes a folder and looks for save.db in it, so the kept file is copied under that name
    // into a folder of its own.
    const std::filesystem::path other = dir_ / "old";
    std::filesystem::create_directories(other);
    std::filesystem::copy_file(File("save.db.before-import"), other / "save.db");
    KeyValueStore::Open(other);
    // Equality with this digest, not the first one, shows that the pending key was written before
    // the old save was set aside.
    EXPECT_EQ(KeyValueStore::Digest(), keptDigest);
}

TEST_F(SaveDigestTest, ReplaceSaveNeedsAnOpenSave) {
    std::string problem;
    // Nothing has opened a save here, so the call must refuse and explain why through the problem
    // text.
    EXPECT_FALSE(KeyValueStore::ReplaceSave({}, problem));
    EXPECT_FALSE(problem.empty());
}

}  // namespace
