// Save backups from the command line: --export-save writes the save as JSON and --import-save
// replaces a save with one, checked whole, keeping the old save; both print the digest.
#include "ScriptRunFixture.h"

namespace automationtest {
namespace {

// Moves saves between data folders by running the binary and comparing the digests it prints, not
// by reading the database itself. A scripted Run first builds a save in dir_/data. Flags and
// Export then work on that folder without a script, so what they see has gone through the disk.
// Each run overwrites the same out and err files under dir_, which is why the text is copied into
// a RunResult before the next run starts.
class SaveBackupTest : public ScriptRunFixture {
protected:
    // Runs the binary with flags alone (no script); standard output and error are kept.
    RunResult Flags(const std::string& flags) {
        // The flags reach the shell as they stand, so a path in them must hold no spaces. Unlike
        // Run, this adds no --headless, seed or clock.
        const std::string command = std::string(SCOPEFORGE_BINARY) + " " + flags + " >" + (dir_ / "out").string() +
                                    " 2>" + (dir_ / "err").string();
        RunResult r;
        const int raw = std::system(command.c_str());
        // std::system gives a wait status, not an exit code. -1 marks a shell that did not exit
        // normally and equals none of the statuses the tests expect.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadFile(dir_ / "out");
        r.err = ReadFile(dir_ / "err");
        return r;
    }
    // The "digest = HEX" line of an output.
    static std::string Digest(const std::string& out) {
        // The last match counts, so earlier output of a script does not matter. The prefix is 9
        // characters long and the digest is the 16 after it; without such a line the result is
        // empty.
        const auto at = out.rfind("digest = ");
        return at == std::string::npos ? "" : out.substr(at + 9, 16);
    }
    // Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. After a
    // failed export the caller still goes on with whatever Digest found.
    std::string Export(const fs::path& data, const fs::path& file) {
        const RunResult r = Flags("--data-dir " + data.string() + " --export-save " + file.string());
        EXPECT_EQ(r.status, 0) << r.err;
        return Digest(r.out);
    }
};

TEST_F(SaveBackupTest, ExportThenImportIntoAFreshFolderKeepsEveryKey) {
    // The script stores a string, an int and a float, so the round trip covers each kind an entry
    // can have.
    const RunResult play = Run(
        "store set MergeTutorComplete string True\nstore set StageLevel int 5\nstore set Coin string 2000\n"
        "wait 1.2\ntap quickBuyBtn\ntap quickBuyBtn\nstore set AutoMergeTime float 0.1\nwait 2\nprint digest\n");
    ASSERT_EQ(play.status, 0) << play.err;
    const fs::path first = dir_ / "first.json";
    const std::string exported = Export(dir_ / "data", first);
    // Two outputs without a digest would both give an empty string and compare equal, so the
    // length is settled before any comparison.
    ASSERT_EQ(exported.size(), 16u);
    EXPECT_EQ(Digest(play.out), exported);  // the script's last frame is what was saved

    const RunResult imported = Flags("--data-dir " + (dir_ / "fresh").string() + " --import-save " + first.string());
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(Digest(imported.out), exported);
    // Read back from the new folder's file, and written out again byte for byte.
    const fs::path second = dir_ / "second.json";
    // The digest shows that the entries survived; comparing the two files shows that the JSON text
    // does not change on the way either.
    EXPECT_EQ(Export(dir_ / "fresh", second), exported);
    EXPECT_EQ(ReadFile(second), ReadFile(first));
    // The script never sets this key itself, so finding it shows that what the game stored during
    // play is exported too.
    EXPECT_NE(ReadFile(first).find("\"key\": \"ShopItem1\""), std::string::npos);
}

TEST_F(SaveBackupTest, ImportReplacesAnExistingSaveAndKeepsTheOldOne) {
    ASSERT_EQ(Run("store set Diamond int 7\nwait 0.1\n").status, 0);
    const std::string before = Export(dir_ / "data", dir_ / "before.json");
    const fs::path file = dir_ / "new.json";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the binary opens it.
    std::ofstream(file) << R"({"entries": [{"key": "Diamond", "kind": "int", "value": 99}]})";
    const RunResult r = Flags("--data-dir " + (dir_ / "data").string() + " --import-save " + file.string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("imported 1 key"), std::string::npos) << r.out;
    EXPECT_NE(Digest(r.out), before);
    const RunResult read = Run("print store Diamond\nprint store Coin\n");
    // Comparing with 0 asks for the line at the very start of the output, not just somewhere in
    // it.
    EXPECT_EQ(read.out.find("store Diamond = 99\n"), 0u) << read.out;
    // The old save, as it was.
    const fs::path old = dir_ / "old";
    fs::create_directories(old);
    // --data-dir takes a folder, so the kept file is given the name save.db in a folder of its own
    // and exported like any other save.
    fs::copy_file(dir_ / "data" / "save.db.before-import", old / "save.db");
    EXPECT_EQ(Export(old, dir_ / "old.json"), before);
}

TEST_F(SaveBackupTest, ARefusedFileNamesTheKeyAndLeavesTheSaveAlone) {
    ASSERT_EQ(Run("store set Diamond int 7\nwait 0.1\n").status, 0);
    const std::string before = Export(dir_ / "data", dir_ / "before.json");
    // The first case puts a valid Diamond entry before the bad one. An import that stored entries
    // as it went would leave Diamond at 1 instead of 7 and change the digest.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"entries": [{"key": "Diamond", "kind": "int", "value": 1}, {"key": "Cheat", "kind": "int", "value": 1}]})",
         "key Cheat: not a key the game stores"},
        {R"({"entries": [{"key": "Diamond", "kind": "string", "value": "1"}]})",
         "key Diamond: holds a string, the game stores an int there"},
        {R"({"entries": [{"key": "Diamond", "kind": "int", "value": -5}]})", "key Diamond: the value -5 is outside"},
        {R"({"entries": [{"key": "StageLevel", "kind": "int", "value": 100000}]})", "key StageLevel: the value"},
        {R"({"entries": [{"key": "CurrentMaxItemLevel", "kind": "int", "value": 100000}]})",
         "key CurrentMaxItemLevel: the value"},
        {R"({"entries": [)", "not a save file"},
    };
    for (const auto& [text, message] : cases) {
        const fs::path file = dir_ / "bad.json";
        std::ofstream(file, std::ios::trunc) << text;
        const RunResult r = Flags("--data-dir " + (dir_ / "data").string() + " --import-save " + file.string());
        EXPECT_EQ(r.status, 2) << text;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("the save is unchanged"), std::string::npos) << r.err;
    }
    // All the cases work on the same folder, so this one look after the loop covers each of them:
    // a refused import does not even make the backup file.
    EXPECT_FALSE(fs::exists(dir_ / "data" / "save.db.before-import"));
    EXPECT_EQ(Export(dir_ / "data", dir_ / "after.json"), before);
    const RunResult missing = Flags("--data-dir " + (dir_ / "data").string() + " --import-save " +
                                    (dir_ / "nothing.json").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    // One direction at a time.
    EXPECT_EQ(Flags("--export-save a.json --import-save b.json").status, 2);
}

}  // namespace
}  // namespace automationtest
