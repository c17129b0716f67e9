// The game state store: the keys and encodings of every property, their defaults, the coin and
// mission rules, the daily key and damaged stored text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "game/core/DataManager.h"
#include "game/core/EventCenter.h"

using engine::KeyValueStore;

namespace {

// Each test gets an empty store, fresh run state and an empty log. The store, log, clock and
// screen are reached through static calls and outlive a test, so whatever a test changes there
// must be undone here, or the next test would see it.
class DataManagerTest : public ::testing::Test {
protected:
    // The log is drained last, so that lines left by an earlier test or by the reset itself do not
    // count in the tests that assert an exact number of lines.
    void SetUp() override {
        engine::Log::SetEcho(false);
        KeyValueStore::Close();
        KeyValueStore::DeleteAll();
        DataManager::ResetRunState();
        engine::Log::TakeCollected();
    }
    // Some tests script the clock or shrink the screen. Both are put back here and not in the test
    // bodies, so that a failed ASSERT, which returns early, cannot leak them.
    void TearDown() override {
        engine::Clock::UseSystem();
        engine::Screen::SetResolution(1080, 1920);
    }

    // Unix seconds of a UTC calendar instant; the tests run with TZ=UTC.
    static double UtcSeconds(int year, int month, int day, int hour) {
        // timegm reads the fields as UTC whatever TZ holds; the variable matters only to code that
        // turns the instant into a local date.
        setenv("TZ", "UTC", 1);
        tzset();
        std::tm tm{};
        // std::tm counts years from 1900 and months from 0, so January 2027 is stored as 127 and
        // 0. The day of the month counts from 1 and needs no shift.
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        return static_cast<double>(timegm(&tm));
    }
};

// Records broadcasts of one event while alive; each entry is the coins a handler saw.
class EventProbe {
public:
    // The handler reads the coins while the broadcast is running, so an entry shows whether the
    // event came before or after the balance changed. It captures this, so the probe has to stay
    // at one address while it is registered.
    explicit EventProbe(GameEventType type)
        : type_(type), handler_([this] { coinsSeen.push_back(DataManager::Coins()); }) {
        EventCenter::AddListener(type_, handler_);
    }
    // Removal passes the same handler object that was registered, and must happen before the
    // members that the handler writes to are gone.
    ~EventProbe() { EventCenter::RemoveListener(type_, handler_); }
    std::vector<double> coinsSeen;

private:
    GameEventType type_;
    CallBack<> handler_;
};

// One table row: the key the accessors must use, the accessor pair as plain function pointers, and
// the value the getter gives while nothing is stored.
struct IntProperty {
    const char* key;
    int (*get)();
    void (*set)(int);
    int fresh;
};

TEST_F(DataManagerTest, IntPropertiesUseTheirKeysAndDefaults) {
    const IntProperty properties[] = {
        {"Diamond", &DataManager::Diamond, &DataManager::SetDiamond, 0},
        {"CurrentMaxItemLevel", &DataManager::CurrentMaxItemLevel, &DataManager::SetCurrentMaxItemLevel, 1},
        {"EquipGridIndex", &DataManager::EquipGridIndex, &DataManager::SetEquipGridIndex, -1},
        {"FreeWeaponCount", &DataManager::FreeWeaponCount, &DataManager::SetFreeWeaponCount, 0},
        {"PerSecondEarnMulti", &DataManager::PerSecondEarnMulti, &DataManager::SetPerSecondEarnMulti, 1},
        {"LoadGameCount", &DataManager::LoadGameCount, &DataManager::SetLoadGameCount, 0},
        {"StageLevel", &DataManager::StageLevel, &DataManager::SetStageLevel, 1},
        {"CurrentStageLevel", &DataManager::CurrentStageLevel, &DataManager::SetCurrentStageLevel, 1},
        {"BulletToHead", &DataManager::BulletToHead, &DataManager::SetBulletToHead, 0},
        {"VideoAds", &DataManager::VideoAds, &DataManager::SetVideoAds, 0},
        {"AchieveLoadGameIndex", &DataManager::AchieveLoadGameIndex, &DataManager::SetAchieveLoadGameIndex, 0},
        {"AchieveStageCompleteIndex", &DataManager::AchieveStageCompleteIndex,
         &DataManager::SetAchieveStageCompleteIndex, 0},
        {"AchieveBulletToHeadIndex", &DataManager::AchieveBulletToHeadIndex,
         &DataManager::SetAchieveBulletToHeadIndex, 0},
        {"AchieveAllCoinsIndex", &DataManager::AchieveAllCoinsIndex, &DataManager::SetAchieveAllCoinsIndex, 0},
        {"AchieveWeaponCountIndex", &DataManager::AchieveWeaponCountIndex,
         &DataManager::SetAchieveWeaponCountIndex, 0},
    };
    for (const IntProperty& p : properties) {
        // The default can only be seen before the first write, so this check has to stay ahead of
        // the setter call.
        EXPECT_EQ(p.get(), p.fresh) << p.key;
        p.set(37);  // a value every one of these keys can hold (the catalogue has 40 levels)
        // Reading the store directly proves the key's spelling, which a round trip through the
        // getter cannot: a setter that wrote elsewhere would give the fallback -99 here, a number
        // no row uses.
        EXPECT_EQ(KeyValueStore::GetInt(p.key, -99), 37) << p.key;
        EXPECT_EQ(p.get(), 37) << p.key;
    }
}

// The same kind of row as IntProperty for switches, which the store holds as text.
struct BoolProperty {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool fresh;
};

TEST_F(DataManagerTest, BoolPropertiesAreStoredAsTrueOrFalseUnderTheirKeys) {
    const BoolProperty properties[] = {
        {"MergeTutorComplete", &DataManager::MergeTutorComplete, &DataManager::SetMergeTutorComplete, false},
        {"SoundOn", &DataManager::SoundOn, &DataManager::SetSoundOn, true},
        {"MusicOn", &DataManager::MusicOn, &DataManager::SetMusicOn, true},
        {"Vibration", &DataManager::VibrationOn, &DataManager::SetVibrationOn, true},
    };
    for (const BoolProperty& p : properties) {
        EXPECT_EQ(p.get(), p.fresh) << p.key;
        // Writing the opposite of the default makes a lost write visible. SoundOn starts as true,
        // so false is written, the text must be "False" and the getter must flip.
        p.set(!p.fresh);
        EXPECT_EQ(KeyValueStore::GetString(p.key), p.fresh ? "False" : "True") << p.key;
        EXPECT_EQ(p.get(), !p.fresh) << p.key;
    }
    EXPECT_FALSE(DataManager::GetStageGotTips(3));
    // The stage number is appended to the key without padding, so stage 3 lands in "StageGotTips3"
    // and stage 12 in "StageGotCoins12".
    DataManager::SaveStageGotTips(3, true);
    EXPECT_EQ(KeyValueStore::GetString("StageGotTips3"), "True");
    DataManager::SaveStageGotCoins(12, true);
    EXPECT_EQ(KeyValueStore::GetString("StageGotCoins12"), "True");
    EXPECT_TRUE(DataManager::GetStageGotCoins(12));
    // Stage 1 shares its first digit with stage 12 and must still be a key of its own.
    EXPECT_FALSE(DataManager::GetStageGotCoins(1));
}

TEST_F(DataManagerTest, BoolsReadInAnyLetterCase) {
    // Spaces around the word are accepted as well as any mix of case.
    const std::pair<const char*, bool> cases[] = {{"true", true}, {"TRUE", true}, {" True ", true},
                                                  {"false", false}, {"FALSE", false}};
    for (const auto& [text, value] : cases) {
        KeyValueStore::SetString("SoundOn", text);
        EXPECT_EQ(DataManager::SoundOn(), value) << text;
    }
    // None of these spellings may be treated as damage; a report for one would leave a line here.
    EXPECT_TRUE(engine::Log::TakeCollected().empty());
}

TEST_F(DataManagerTest, OtherValuesKeepTheirKeysAndEncodings) {
    // 179.5 and 12.25 have exact binary forms, so the floats can be compared for equality without
    // a tolerance.
    DataManager::SetAutoMergeTime(179.5f);
    DataManager::SetEarnMultiTime(12.25f);
    EXPECT_EQ(KeyValueStore::GetFloat("AutoMergeTime"), 179.5f);
    EXPECT_EQ(KeyValueStore::GetFloat("EarnMultiTime"), 12.25f);

    // The two texts have different defaults: a missing GameTime reads as the number "0", a missing
    // LoadGameDate as empty text.
    EXPECT_EQ(DataManager::GameTime(), "0");
    DataManager::SetGameTime("1798000000.25");
    EXPECT_EQ(KeyValueStore::GetString("GameTime"), "1798000000.25");
    EXPECT_EQ(DataManager::LoadGameDate(), "");
    DataManager::SetLoadGameDate("12/22/2026");
    EXPECT_EQ(KeyValueStore::GetString("LoadGameDate"), "12/22/2026");

    EXPECT_EQ(DataManager::_QuilityLevel(), QuilityLevel::Good);
    DataManager::Set_QuilityLevel(QuilityLevel::Best);
    // The quality is stored by its name and not by its number, so renaming an enumerator's text
    // would make existing saves unreadable for this key.
    EXPECT_EQ(KeyValueStore::GetString("QuilityLevel"), "Best");
    EXPECT_EQ(DataManager::_QuilityLevel(), QuilityLevel::Best);

    // Grid and shop use the same index 12 here, so only the prefix keeps the two values apart.
    DataManager::SaveGridItemLevel(12, 5);
    DataManager::SaveShopItemBuyCount(12, 3);
    DataManager::SaveWeaponCount(7, 2);
    EXPECT_EQ(KeyValueStore::GetInt("GridItem12"), 5);
    EXPECT_EQ(KeyValueStore::GetInt("ShopItem12"), 3);
    EXPECT_EQ(KeyValueStore::GetInt("WeaponCount7"), 2);
}

TEST_F(DataManagerTest, CoinsAreDecimalTextWithFifteenDigits) {
    EXPECT_EQ(DataManager::Coins(), 0.0);
    EXPECT_EQ(DataManager::AllCoins(), 0.0);
    // The text keeps 15 significant digits: 1234567890123456 has 16, so its tail 3456 is rounded
    // to 346 and the exponent form is used. The setter writes -5 as given, although the getter
    // takes a negative amount for damage.
    const std::pair<double, const char*> cases[] = {
        {1e20, "1E+20"}, {123.5, "123.5"}, {-5, "-5"}, {1234567890123456.0, "1.23456789012346E+15"}};
    for (const auto& [value, text] : cases) {
        DataManager::SetCoins(value);
        EXPECT_EQ(KeyValueStore::GetString("Coin"), text);
        DataManager::SetAllCoins(value);
        EXPECT_EQ(KeyValueStore::GetString("AllCoins"), text);
    }
    // The loop above checks only the written text; this pair checks that the exponent form is
    // parsed back to the same number.
    DataManager::SetCoins(1e20);
    EXPECT_EQ(DataManager::Coins(), 1e20);
}

TEST_F(DataManagerTest, TheCoinSetterSkipsRepeatsButNotTheFirstWriteOfARun) {
    // The balance already reads as 0, yet this first write must reach the store. The fallback
    // "missing" tells an absent key from a stored "0".
    DataManager::SetCoins(0);
    EXPECT_EQ(KeyValueStore::GetString("Coin", "missing"), "0");

    DataManager::SetCoins(5);
    KeyValueStore::SetString("Coin", "7");  // written behind the setter's back
    // A repeat is judged against the amount last set, not against the stored text: the setter
    // still remembers 5, so the "7" stays until a different amount arrives.
    DataManager::SetCoins(5);
    EXPECT_EQ(KeyValueStore::GetString("Coin"), "7");
    DataManager::SetCoins(6);
    EXPECT_EQ(KeyValueStore::GetString("Coin"), "6");

    KeyValueStore::SetString("Coin", "7");
    DataManager::ResetRunState();  // as at the next program start
    // 6 was also the last amount before the reset. It is written again only because ResetRunState
    // drops the remembered amount; without that the stale "7" would survive.
    DataManager::SetCoins(6);
    EXPECT_EQ(KeyValueStore::GetString("Coin"), "6");
}

TEST_F(DataManagerTest, SpendingLowersCoinsOnlyAndEarningCountsFirst) {
    DataManager::SetCoins(100);
    DataManager::SetAllCoins(100);
    EventProbe probe(GameEventType::UpdateAllCoinsCount);

    // Spending takes 100 to 70 and leaves the AllCoins total at 100. Neither a loss nor a change
    // of zero may raise the event.
    DataManager::ChangeCoins(-30);
    DataManager::ChangeCoins(0);
    EXPECT_EQ(DataManager::Coins(), 70);
    EXPECT_EQ(DataManager::AllCoins(), 100);
    EXPECT_TRUE(probe.coinsSeen.empty());

    // A gain goes to both amounts: 70 + 50 = 120 coins and 100 + 50 = 150 in the total, which the
    // earlier spending did not lower.
    DataManager::ChangeCoins(50);
    EXPECT_EQ(DataManager::Coins(), 120);
    EXPECT_EQ(DataManager::AllCoins(), 150);
    EXPECT_EQ(probe.coinsSeen, std::vector<double>{70});  // raised once, before the coins changed
}

TEST_F(DataManagerTest, AddingWeaponsAndPurchasesCounts) {
    std::vector<int> levels;
    const CallBack<int> handler([&levels](int level) { levels.push_back(level); });
    EventCenter::AddListener(GameEventType::UpdateWeaponCount, handler);
    // SaveWeaponCount replaces the count and raises nothing, while AddWeaponCount adds to it and
    // broadcasts the level. The listener is already active here, so an event from the save would
    // show up as an extra 3 in the list.
    DataManager::SaveWeaponCount(3, 2);
    DataManager::AddWeaponCount(3, 4);
    DataManager::AddWeaponCount(9, 1);
    // The handler holds a reference to the local list, so it must be unregistered before the test
    // returns.
    EventCenter::RemoveListener(GameEventType::UpdateWeaponCount, handler);
    EXPECT_EQ(DataManager::GetWeaponCount(3), 6);
    EXPECT_EQ(DataManager::GetWeaponCount(9), 1);
    EXPECT_EQ(levels, (std::vector<int>{3, 9}));

    DataManager::AddShopItemBuyCount(5);
    // A count that was never stored starts from 0, so two purchases give 2, while the untouched
    // item 6 stays at 0.
    DataManager::AddShopItemBuyCount(5);
    EXPECT_EQ(DataManager::GetShopItemBuyCount(5), 2);
    EXPECT_EQ(DataManager::GetShopItemBuyCount(6), 0);
}

TEST_F(DataManagerTest, TheHighestUnlockedMissionNeverGoesDown) {
    DataManager::SetStageLevel(5);
    // A lower mission is ignored without an error: after 5, setting 3 leaves 5, and only 6 moves
    // the value on.
    DataManager::SetStageLevel(3);
    EXPECT_EQ(DataManager::StageLevel(), 5);
    DataManager::SetStageLevel(5);
    EXPECT_EQ(DataManager::StageLevel(), 5);
    DataManager::SetStageLevel(6);
    EXPECT_EQ(DataManager::StageLevel(), 6);
    // StageComplete gives the same number as StageLevel, not one less.
    EXPECT_EQ(DataManager::StageComplete(), 6);
}

TEST_F(DataManagerTest, ANewGameHasFourLevelOneWeapons) {
    // The pairs sit on both sides of the border: cells 0 and 3 start with level 1, cells 4 and 11
    // start empty.
    const std::pair<int, int> cells[] = {{0, 1}, {3, 1}, {4, 0}, {11, 0}};
    for (const auto& [index, level] : cells) {
        EXPECT_EQ(DataManager::GetGridItemLevel(index), level) << index;
    }
    // A stored 0 must win over the default. If 0 were treated as missing, a weapon moved out of a
    // starting cell would come back as level 1.
    DataManager::SaveGridItemLevel(3, 0);
    EXPECT_EQ(DataManager::GetGridItemLevel(3), 0);
}

TEST_F(DataManagerTest, DerivedValues) {
    // Neither a stored index nor the number of watched videos affects the result, which stays 0.
    KeyValueStore::SetInt("AchieveVideoAdsIndex", 5);
    DataManager::SetVideoAds(9);
    EXPECT_EQ(DataManager::AchieveVideoAdsIndex(), 0);

    // The counts fit 100 plus 10 for every two full levels, with integer division: level 3 gives
    // 100 + 10 * 1 = 110 and level 10 gives 100 + 10 * 5 = 150.
    const std::pair<int, int> diamonds[] = {{1, 100}, {2, 110}, {3, 110}, {10, 150}};
    for (const auto& [level, count] : diamonds) {
        DataManager::SetCurrentMaxItemLevel(level);
        EXPECT_EQ(DataManager::DailyDiamonCount(), count) << level;
    }
}

TEST_F(DataManagerTest, TheDailyKeyIsTodaysShortDate) {
    // Month and day carry no leading zero. The same text serves as a store key, so another format
    // would lose sight of the counts already saved.
    engine::Clock::SetScripted(UtcSeconds(2027, 1, 5, 23));
    EXPECT_EQ(DataManager::TodayShortDate(), "1/5/2027");
    engine::Clock::SetScripted(UtcSeconds(2026, 12, 22, 23));
    EXPECT_EQ(DataManager::TodayShortDate(), "12/22/2026");

    // A day without an entry has 5 packages; nothing has to be written at the start of a day for
    // that.
    EXPECT_EQ(DataManager::DailyPackageCount(), 5);
    DataManager::SetDailyPackageCount(2);
    EXPECT_EQ(KeyValueStore::GetInt("12/22/2026"), 2);
    // 23:00 plus 3600 seconds is 0:00 on 12/23/2026. That key has no entry, so the count is 5
    // again, and the old day's 2 stays under its own key.
    engine::Clock::Advance(3600);  // past midnight
    EXPECT_EQ(DataManager::DailyPackageCount(), 5);
    EXPECT_EQ(KeyValueStore::GetInt("12/22/2026"), 2);
}

TEST_F(DataManagerTest, TheScreenSizeIsFixedAtTheFirstReadAndScaledByQuality) {
    engine::Screen::SetResolution(720, 1280);
    // Nothing is stored until someone asks. The getter itself writes the size, so this check must
    // come before the first read.
    EXPECT_FALSE(KeyValueStore::HasKey("IniteScreenWidth"));
    EXPECT_EQ(DataManager::IniteScreenWidth(), 720);
    EXPECT_EQ(DataManager::IniteScreenHeight(), 1280);
    // From now on the stored size counts: shrinking the screen to 100 by 200 changes neither
    // value.
    engine::Screen::SetResolution(100, 200);
    EXPECT_EQ(DataManager::IniteScreenWidth(), 720);
    EXPECT_EQ(KeyValueStore::GetInt("IniteScreenHeight"), 1280);

    struct Scaled {
        QuilityLevel level;
        int width;
        int height;
    };
    // The size is scaled from the stored 720 by 1280, not from the current screen. Heights are
    // cut, not rounded: 240 * 1280 / 720 = 426.67 gives 426, and 480 * 1280 / 720 = 853.33 gives
    // 853. Best keeps the full size.
    for (const Scaled& s : {Scaled{QuilityLevel::Fast, 240, 426}, Scaled{QuilityLevel::Good, 480, 853},
                            Scaled{QuilityLevel::Best, 720, 1280}}) {
        DataManager::Set_QuilityLevel(s.level);
        EXPECT_EQ(DataManager::ScreenWidth(), s.width) << ToString(s.level);
        EXPECT_EQ(DataManager::ScreenHeight(), s.height) << ToString(s.level);
    }
}

// The last member takes its default from text, so it must be declared after it; a row gives it
// only when the log shows the value differently. The lambdas capture nothing, which lets them
// convert to function pointers.
struct DamagedCase {
    const char* key;
    std::string text;
    bool (*readsDefault)();
    std::string shown = text;  // the value as the log line quotes it
};

TEST_F(DataManagerTest, DamagedTextReadsAsTheDefaultAndIsReportedOnce) {
    // The rows cover text that is no number, a decimal comma, unknown words and an empty string.
    // In the log, control and non-ASCII bytes appear as hex escapes, and of the 5001 characters
    // only the first 80 are shown, followed by dots.
    const DamagedCase cases[] = {
        {"Coin", "abc", [] { return DataManager::Coins() == 0; }},
        {"AllCoins", "1,5", [] { return DataManager::AllCoins() == 0; }},
        {"SoundOn", "yes", [] { return DataManager::SoundOn(); }},
        {"StageGotTips2", "", [] { return !DataManager::GetStageGotTips(2); }},
        {"QuilityLevel", "Ultra", [] { return DataManager::_QuilityLevel() == QuilityLevel::Good; }},
        // Whatever bytes a damaged value holds, the report stays one short line.
        {"MergeTutorComplete", "Tr\nue\xFF", [] { return !DataManager::MergeTutorComplete(); }, "Tr\\x0Aue\\xFF"},
        {"StageGotTips5", std::string(5000, '7') + "x", [] { return !DataManager::GetStageGotTips(5); },
         std::string(80, '7') + "..."},
    };
    for (const DamagedCase& c : cases) {
        KeyValueStore::SetString(c.key, c.text);
        EXPECT_TRUE(c.readsDefault()) << c.key;
        // The second read must give the same default without a second line; getters may be called
        // often, and a report per call would flood the log.
        EXPECT_TRUE(c.readsDefault()) << c.key;
        // Taking the lines also empties the collection, so the count of one belongs to this row
        // alone.
        const auto lines = engine::Log::TakeCollected();
        ASSERT_EQ(lines.size(), 1u) << c.key;
        EXPECT_EQ(lines[0], std::string("damaged stored value for key ") + c.key + ": \"" + c.shown +
                                "\"; using the default");
        EXPECT_EQ(KeyValueStore::GetString(c.key), c.text);  // left for the game to overwrite
    }
    DataManager::ChangeCoins(10);  // the damaged coins count as 0
    EXPECT_EQ(KeyValueStore::GetString("Coin"), "10");
}

}  // namespace

namespace {

// The row stores its value through a function, because the bad values are of three kinds: text,
// int and float. They go straight to the store, so that no DataManager setter stands in between.
struct OutOfRangeCase {
    const char* key;
    void (*store)();
    bool (*readsDefault)();
};

TEST_F(DataManagerTest, ValuesNoPartCanWriteReadAsTheDefaultAndAreReportedOnce) {
    // These values have the right kind but lie outside the range, except for the text "soon". Item
    // levels are tried just outside both ends of 1 to 40 and at the int limits, and fall back to
    // 1, not 0.
    const OutOfRangeCase cases[] = {
        {"Coin", [] { KeyValueStore::SetString("Coin", "NaN"); }, [] { return DataManager::Coins() == 0; }},
        {"Coin", [] { KeyValueStore::SetString("Coin", "inf"); }, [] { return DataManager::Coins() == 0; }},
        {"Coin", [] { KeyValueStore::SetString("Coin", "-5"); }, [] { return DataManager::Coins() == 0; }},
        {"AllCoins", [] { KeyValueStore::SetString("AllCoins", "-1E+20"); },
         [] { return DataManager::AllCoins() == 0; }},
        {"AllCoins", [] { KeyValueStore::SetString("AllCoins", "Infinity"); },
         [] { return DataManager::AllCoins() == 0; }},
        {"Diamond", [] { KeyValueStore::SetInt("Diamond", -5); }, [] { return DataManager::Diamond() == 0; }},
        {"CurrentMaxItemLevel", [] { KeyValueStore::SetInt("CurrentMaxItemLevel", 0); },
         [] { return DataManager::CurrentMaxItemLevel() == 1; }},
        {"CurrentMaxItemLevel", [] { KeyValueStore::SetInt("CurrentMaxItemLevel", 41); },
         [] { return DataManager::CurrentMaxItemLevel() == 1; }},
        {"CurrentMaxItemLevel",
         [] { KeyValueStore::SetInt("CurrentMaxItemLevel", std::numeric_limits<int>::max()); },
         [] { return DataManager::CurrentMaxItemLevel() == 1; }},
        {"CurrentMaxItemLevel",
         [] { KeyValueStore::SetInt("CurrentMaxItemLevel", std::numeric_limits<int>::min()); },
         [] { return DataManager::CurrentMaxItemLevel() == 1; }},
        {"ShopItem2", [] { KeyValueStore::SetInt("ShopItem2", -1); },
         [] { return DataManager::GetShopItemBuyCount(2) == 0; }},
        {"WeaponCount3", [] { KeyValueStore::SetInt("WeaponCount3", -1); },
         [] { return DataManager::GetWeaponCount(3) == 0; }},
        {"FreeWeaponCount", [] { KeyValueStore::SetInt("FreeWeaponCount", -15); },
         [] { return DataManager::FreeWeaponCount() == 0; }},
        {"LoadGameCount", [] { KeyValueStore::SetInt("LoadGameCount", -1); },
         [] { return DataManager::LoadGameCount() == 0; }},
        {"BulletToHead", [] { KeyValueStore::SetInt("BulletToHead", -2); },
         [] { return DataManager::BulletToHead() == 0; }},
        {"VideoAds", [] { KeyValueStore::SetInt("VideoAds", std::numeric_limits<int>::min()); },
         [] { return DataManager::VideoAds() == 0; }},
        {"AutoMergeTime", [] { KeyValueStore::SetFloat("AutoMergeTime", std::numeric_limits<float>::quiet_NaN()); },
         [] { return DataManager::AutoMergeTime() == 0.0f; }},
        {"EarnMultiTime", [] { KeyValueStore::SetFloat("EarnMultiTime", -std::numeric_limits<float>::infinity()); },
         [] { return DataManager::EarnMultiTime() == 0.0f; }},
        {"GameTime", [] { KeyValueStore::SetString("GameTime", "NaN"); },
         [] { return DataManager::GameTime() == "0"; }},
        {"GameTime", [] { KeyValueStore::SetString("GameTime", "soon"); },
         [] { return DataManager::GameTime() == "0"; }},
    };
    for (const OutOfRangeCase& c : cases) {
        // Several rows share a key, Coin three times for example. The reset makes each row a new
        // run, so that its own report is due even if the key was reported before.
        DataManager::ResetRunState();
        c.store();
        EXPECT_TRUE(c.readsDefault()) << c.key;
        EXPECT_TRUE(c.readsDefault()) << c.key;
        const auto lines = engine::Log::TakeCollected();
        ASSERT_EQ(lines.size(), 1u) << c.key;
        // rfind limited to position 0 is a prefix test. The rest of the line quotes the value,
        // which looks different for each kind.
        EXPECT_EQ(lines[0].rfind(std::string("damaged stored value for key ") + c.key + ": ", 0), 0u) << lines[0];
    }
    // The daily key counts packages too.
    KeyValueStore::SetInt(DataManager::TodayShortDate(), -1);
    // The default here is 5, so a damaged count gives the player a full day's packages and not
    // none.
    EXPECT_EQ(DataManager::DailyPackageCount(), 5);
}

TEST_F(DataManagerTest, EveryValueAPartCanWriteIsKept) {
    const int kMax = std::numeric_limits<int>::max();
    const int kMin = std::numeric_limits<int>::min();
    // The stage catalogue clamps the mission numbers itself, so any int stands.
    DataManager::SetCurrentStageLevel(kMin);
    // Even the lowest int comes back unchanged and unreported; the range check used for other
    // numbers must not be applied to this key.
    EXPECT_EQ(DataManager::CurrentStageLevel(), kMin);
    KeyValueStore::SetInt("StageLevel", kMax);
    EXPECT_EQ(DataManager::StageLevel(), kMax);
    // 40 is the highest level that is kept; the test above shows 41 falling back to 1.
    DataManager::SetCurrentMaxItemLevel(40);
    EXPECT_EQ(DataManager::CurrentMaxItemLevel(), 40);
    DataManager::SetDiamond(kMax);
    EXPECT_EQ(DataManager::Diamond(), kMax);
    DataManager::SetCoins(0);
    EXPECT_EQ(DataManager::Coins(), 0);
    DataManager::SetAutoMergeTime(-1.0f);  // the auto-merge timer steps one below zero
    EXPECT_EQ(DataManager::AutoMergeTime(), -1.0f);
    // A negative time is valid, and the text comes back exactly as written, not reformatted.
    DataManager::SetGameTime("-12.5");
    EXPECT_EQ(DataManager::GameTime(), "-12.5");
    DataManager::SetEquipGridIndex(-1);
    EXPECT_EQ(DataManager::EquipGridIndex(), -1);
    // A range drawn too tightly would already have reported one of the values above.
    EXPECT_TRUE(engine::Log::TakeCollected().empty());
}

TEST_F(DataManagerTest, SumsHoldAtTheLimitsInsteadOfWrapping) {
    const int kMax = std::numeric_limits<int>::max();
    const int kMin = std::numeric_limits<int>::min();
    // 2147483600 + 100 would be 2147483700, above the int limit of 2147483647, so it stops there.
    // The long long rows check that a huge change is not cut down to int before adding. The last
    // row stays exact: 2147483647 - 2147483648 = -1.
    const struct {
        int value;
        long long change;
        int sum;
    } sums[] = {{2147483600, 100, kMax}, {kMax, 1, kMax}, {kMin, -1, kMin}, {5, -7, -2},
                {0, std::numeric_limits<long long>::max(), kMax}, {0, std::numeric_limits<long long>::min(), kMin},
                {kMax, kMin, -1}};
    for (const auto& s : sums) {
        EXPECT_EQ(DataManager::SaturatedSum(s.value, s.change), s.sum) << s.value << " + " << s.change;
    }

    DataManager::SaveWeaponCount(4, kMax);
    // A wrapped sum would be negative, and a negative count reads back as 0, so one weapon too
    // many would wipe out the whole stock.
    DataManager::AddWeaponCount(4, 1);
    EXPECT_EQ(DataManager::GetWeaponCount(4), kMax);
    DataManager::SaveShopItemBuyCount(4, kMax);
    DataManager::AddShopItemBuyCount(4);
    EXPECT_EQ(DataManager::GetShopItemBuyCount(4), kMax);

    // Coins stop at the largest amount whose text reads back; the text stays readable.
    DataManager::SetCoins(1.7e308);
    // 3.4e308 is beyond the range of a double, so the coins stop at the limit. The total was never
    // set and starts at 0, so it holds exactly 1.7e308 afterwards.
    DataManager::ChangeCoins(1.7e308);
    const double most = DataManager::Coins();
    EXPECT_TRUE(std::isfinite(most));
    // The limit has to lie a little below the largest double: with 15 digits that one becomes
    // 1.79769313486232E+308, which is rounded up past the range and would not read back as a
    // finite number.
    EXPECT_GT(most, 1.7e308);
    EXPECT_EQ(DataManager::AllCoins(), 1.7e308);
    // At the limit a further gain leaves the amount exactly as it was.
    DataManager::ChangeCoins(1e308);
    EXPECT_EQ(DataManager::Coins(), most);
    EXPECT_TRUE(engine::Log::TakeCollected().empty());

    // An amount that is not a number changes nothing.
    DataManager::ChangeCoins(std::nan(""));
    EXPECT_EQ(DataManager::Coins(), most);
    // The ignored amount still leaves one line in the log, unlike the capped gains before it.
    EXPECT_EQ(engine::Log::TakeCollected().size(), 1u);
}

}  // namespace
