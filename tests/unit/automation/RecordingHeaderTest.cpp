// The header a recording of real play starts with: the save the game began from, and the words
// of a save notice the player saw (left waiting for the player's own notice strip).
#include <fstream>
#include <iterator>

#include "app/PlayRecorder.h"
#include "unit/store/SaveFixture.h"

namespace automationtest {
namespace {

using RecordingHeaderTest = SaveFixture;

std::string HeaderOf(const std::filesystem::path& file) {
    PlayRecorder recorder;
    std::string problem;
    EXPECT_TRUE(recorder.Open(file.string(), problem)) << problem;
    recorder.WriteHeader(7, 1800000000.0, 540, 960);
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(RecordingHeaderTest, ARebuiltSaveIsNamedInTheHeaderAndTheNoticeStillWaits) {
    MakeSave();
    Cut(5000);
    KeyValueStore::Open(dir_);
    const std::string header = HeaderOf(dir_ / "game.sfs");
    EXPECT_NE(header.find("\n# The game started with this notice, which the replay does not show: "
                          "Your save was damaged; 13 items were restored (13 of them from the backup)\nseed 7\n"),
              std::string::npos)
        << header;
    EXPECT_NE(header.find("\nsave K11 int 110\n"), std::string::npos) << header;
    EXPECT_TRUE(KeyValueStore::TakeNotice().has_value());

    // A save opened without trouble says nothing of a notice.
    KeyValueStore::Close();
    KeyValueStore::Open(dir_);
    EXPECT_EQ(HeaderOf(dir_ / "again.sfs").find("notice"), std::string::npos);
}

}  // namespace
}  // namespace automationtest
