// The game's own catalogues: they load, and their content keeps the rules the rest of the game
// relies on (row numbers, names and pictures; stories the panels can finish; stages 1 to 4 as
// the first-run flow expects; rewards in step with the income at the expected weapon).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CatalogFixture.h"
#include "engine/resources/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEventType.h"
#include "game/merge/ItemNodeDatas.h"
#include "game/shoot/StagesData.h"

namespace {

// Scene files refer to both catalogues by resource path.
static_assert(engine::IsDataAsset<ItemNodeDatas>);
static_assert(engine::IsDataAsset<StagesData>);

// Loads the real catalogues and checks their rows one by one and against each other, so a change
// to the asset files can fail here without any change to code. Both catalogues keep a row 0 ahead
// of the real ones, which is why lengths are one more than the highest level or stage and loops
// start at 1.
class CatalogAssetsTest : public catalogtest::CatalogFixture {
protected:
    // gtest calls this once before it constructs the first fixture object. The catalogue members
    // load during that construction, so the root has to be set here; SetUp would be too late.
    static void SetUpTestSuite() {
        engine::Resources::SetRoot(SCOPEFORGE_ASSETS_DIR);
        engine::DataAssets::Clear();
    }

    // Runs after every test, so objects a test instantiates do not reach the next one.
    void TearDown() override { engine::World::Get().Clear(); }

    const ItemNodeDatas& Items() const { return *items_; }
    const StagesData& Stages() const { return *stages_; }

private:
    // Loaded anew for each test's fixture object. The shared pointers keep the catalogues alive
    // while a test holds references to their rows.
    std::shared_ptr<const ItemNodeDatas> items_ = engine::DataAssets::Load<ItemNodeDatas>(ItemNodeDatas::ResourcePath);
    std::shared_ptr<const StagesData> stages_ = engine::DataAssets::Load<StagesData>(StagesData::ResourcePath);
};

// The events a story button may raise: the ones the merge and mission flows handle, all
// without arguments.
const std::set<std::string> kStoryEvents = {"PlotsComplete", "ClosePlotsAndIniteMerge", "PlotToBeContinueBtn"};

TEST_F(CatalogAssetsTest, WeaponCatalogueHasFortyNamedPicturedLevels) {
    // 41 is row 0 plus levels 1 to 40. ASSERT ends the test on another length, before the loop
    // asks for rows that may not be there.
    ASSERT_EQ(Items().GetItemsLength(), 41);
    EXPECT_EQ(Items().GetItemImage(0), nullptr);
    std::set<std::string> names;
    for (int level = 1; level <= 40; ++level) {
        const std::string name = Items().GetItemName(level);
        EXPECT_FALSE(name.empty()) << "level " << level;
        // insert reports false in second when the name is already in the set, which is how a
        // repeated name is caught.
        EXPECT_TRUE(names.insert(name).second) << "level " << level << " repeats " << name;
        ASSERT_NE(Items().GetItemImage(level), nullptr) << "level " << level;
        EXPECT_EQ(Items().GetItemImage(level)->Path(), "Sprites/Weapons/Weapon" + std::to_string(level));
    }
    // The first two levels are pinned to exact numbers, so rebalancing them means changing these
    // lines as well.
    const ItemNodeData one = Items().GetItemNodeData(1);
    const ItemNodeData two = Items().GetItemNodeData(2);
    EXPECT_EQ(one.earnPerSec, 1.0);
    EXPECT_EQ(one.basePrice, 100.0);
    EXPECT_EQ(one.buyMulti, 1.07f);
    EXPECT_EQ(two.basePrice, 250.0);
    EXPECT_EQ(two.buyMulti, 1.15f);
    EXPECT_EQ(Items().GetFirstDiamond(1), 0);
    EXPECT_EQ(Items().GetFirstDiamond(2), 0);
}

TEST_F(CatalogAssetsTest, TwentyStagesWithTextsAndPlayableSettings) {
    // Row 0 plus stages 1 to 20, checked first because the loop reads each stage by its number.
    ASSERT_EQ(Stages().GetDatasLength(), 21);
    bool day = false;
    bool night = false;
    for (int n = 1; n <= 20; ++n) {
        const BaseStage& stage = *Stages().GetStageData(n);
        SCOPED_TRACE("stage " + std::to_string(n));
        EXPECT_FALSE(stage.Keyword.empty());
        EXPECT_FALSE(stage.Imformation.empty());
        EXPECT_FALSE(stage.Tips.empty());
        EXPECT_GE(stage.EnemyCount, 1);
        EXPECT_LE(stage.EnemyCount, 4);
        EXPECT_GT(stage.cameraTargetFieldView, 0.0f);
        // The target view must be strictly narrower than the initial one, yet above zero.
        EXPECT_LT(stage.cameraTargetFieldView, stage.cameraIniteFieldView);
        EXPECT_GT(stage.sensitivity, 0.0f);
        EXPECT_LE(stage.needWeaponLevel, Items().GetItemsLength() - 1);
        // Stages 1 to 3 need no weapon. From stage 4 on each is compared with the one before: the
        // needed level may stay the same, but the reward must rise.
        if (n <= 3) {
            EXPECT_EQ(stage.needWeaponLevel, 0);
        } else {
            EXPECT_GE(stage.needWeaponLevel, Stages().GetStageData(n - 1)->needWeaponLevel);
            EXPECT_GT(stage.rewardCoin, Stages().GetStageData(n - 1)->rewardCoin);
        }
        (stage.isDay ? day : night) = true;
    }
    EXPECT_TRUE(day);
    EXPECT_TRUE(night);
}

TEST_F(CatalogAssetsTest, RewardsAreAFewMinutesOfIncomeAtTheExpectedWeapon) {
    // Starts at 4 because the stages before it need weapon level 0, which gives no income to
    // measure against.
    for (int n = 4; n <= 20; ++n) {
        const BaseStage& stage = *Stages().GetStageData(n);
        // A board of eight weapons of the expected level.
        const double perSecond = 8.0 * Items().GetItemPerEarn(stage.needWeaponLevel);
        // Coins divided by coins per second, then by 60. With an income of 8 a second, the limits
        // of 1 and 10 minutes allow a reward from 480 to 4800.
        const double minutes = stage.rewardCoin / perSecond / 60.0;
        EXPECT_GE(minutes, 1.0) << "stage " << n;
        EXPECT_LE(minutes, 10.0) << "stage " << n;
    }
}

TEST_F(CatalogAssetsTest, EveryStoryCanBeFinishedByItsButtons) {
    for (int n = 1; n <= 20; ++n) {
        const BaseStage& stage = *Stages().GetStageData(n);
        SCOPED_TRACE("stage " + std::to_string(n));
        // The flag and the list are stored separately, so they have to agree.
        EXPECT_EQ(stage.HasPlot, !stage.plots.empty());
        if (!stage.HasPlot) {
            continue;
        }
        EXPECT_LE(stage.plots.size(), 12u);
        EXPECT_EQ(stage.plots.back().plotType, PlotType::EventButton);
        // Set at the first button and never reset, so every line after it must be a button too:
        // the buttons form one block at the end of the story.
        bool buttonsBegan = false;
        // Becomes true with the first button whose event is not PlotToBeContinueBtn. A story
        // offering only that event fails after the loop.
        bool leadsOn = false;
        for (const PlotStruct& line : stage.plots) {
            SCOPED_TRACE(line.PlotStr);
            EXPECT_FALSE(line.PlotStr.empty());
            if (line.plotType == PlotType::EventButton) {
                buttonsBegan = true;
                const std::string event = line.ButtonEventName();
                EXPECT_TRUE(kStoryEvents.count(event) == 1);
                // Being in the set above is not enough: the name must also convert to a
                // GameEventType.
                EXPECT_TRUE(GameEventTypeFromName(event).has_value());
                EXPECT_FALSE(line.ButtonCaption().empty());
                leadsOn = leadsOn || event != "PlotToBeContinueBtn";
            } else {
                // A line after a button would be placed over the top of the story.
                EXPECT_FALSE(buttonsBegan);
            }
            // For the two image types PlotStr holds a resource path instead of text to show.
            if (line.plotType == PlotType::SelfImage || line.plotType == PlotType::OtherImage) {
                EXPECT_TRUE(engine::Resources::Exists(line.PlotStr));
            }
        }
        EXPECT_TRUE(leadsOn);
    }
}

TEST_F(CatalogAssetsTest, StoryImagesBuildIntoSizedPictures) {
    // A set, so a template that several stories share is built and checked once.
    std::set<std::string> templates;
    for (int n = 1; n <= 20; ++n) {
        for (const PlotStruct& line : Stages().GetStageData(n)->plots) {
            if (line.plotType == PlotType::SelfImage || line.plotType == PlotType::OtherImage) {
                templates.insert(line.PlotStr);
            }
        }
    }
    // Without this the test would pass with nothing checked if no story had an image.
    EXPECT_FALSE(templates.empty());
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        engine::GameObject* image = engine::Prefab::Instantiate(path);
        // The cast gives null when the template's root has some other kind of transform, and the
        // size could not be read then.
        auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform());
        ASSERT_NE(rect, nullptr);
        // The story stacks the next line below the image by the image's own height.
        EXPECT_GT(rect->SizeDelta().y, 1.0f);
        const auto* picture = image->GetComponent<engine::Image>();
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->GetSprite(), nullptr);
        // rfind with position 0 matches only at the start, so this asks for a path that begins
        // with the folder.
        EXPECT_EQ(picture->GetSprite()->Path().rfind("Sprites/Plot/", 0), 0u);
    }
}

TEST_F(CatalogAssetsTest, FirstStagesFollowTheFirstRunFlow) {
    // Stages 1 to 3 are played before the board exists: their stories can only lead on.
    for (int n = 1; n <= 3; ++n) {
        // A stage without a story passes this loop unchecked, so stage 1 is asked for its story
        // separately below.
        for (const PlotStruct& line : Stages().GetStageData(n)->plots) {
            if (line.plotType == PlotType::EventButton) {
                EXPECT_EQ(line.ButtonEventName(), "PlotsComplete") << "stage " << n;
            }
        }
    }
    EXPECT_TRUE(Stages().GetStageData(1)->HasPlot);
    // Stage 4's story opens the board and starts the tutorial.
    const BaseStage& four = *Stages().GetStageData(4);
    ASSERT_TRUE(four.HasPlot);
    // Only the last line is compared. Its event differs from the PlotsComplete that the buttons of
    // stages 1 to 3 must raise.
    EXPECT_EQ(four.plots.back().ButtonEventName(), "ClosePlotsAndIniteMerge");
}

}  // namespace
