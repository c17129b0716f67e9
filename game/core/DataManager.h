#pragma once
// The single way in and out of everything the player keeps across restarts: money, the merge
// board, mission progress, boosts, achievement progress, daily counters and settings. Each
// property maps to one key (or one family of keys: a prefix followed by a number) of the
// engine's key-value store; every get reads the store and every set writes it. Doubles are kept
// as DoubleText, bools as "True"/"False", the quality as its name. A stored text that does not
// parse, or that no part of the game can write (a non-finite number, negative money or counts,
// a best weapon level outside the catalogue, an unknown quality name), reads as the key's
// default and is reported once per key and run in the debug log. Sums saturate at the limits
// of what a key can hold instead of wrapping.
// Getters carry the property's name, setters "Set" + the name; the comment over such a pair
// covers both.
#include <string>

#include "game/core/QuilityLevel.h"

class DataManager {
public:
    DataManager() = delete;

    // True when the program starts; the merge board clears it once it has paid offline income.
    static inline bool canGetOffLine = true;

    // Puts the in-memory state back as at program start (the offline flag, the coin cache and
    // the damaged-value reports); for tests.
    static void ResetRunState();

    // The local date as the daily keys spell it: M/d/yyyy, e.g. 12/22/2026.
    static std::string TodayShortDate();

    // Coins in hand (key Coin).
    static double Coins();
    // Stores the coins; a value equal to the one this setter last wrote in this run is skipped.
    static void SetCoins(double value);
    // Adds num to the coins; a gain also adds to AllCoins and raises UpdateAllCoinsCount first.
    static void ChangeCoins(double num);
    // value + change, held at the int limits instead of wrapping; for adding to stored ints.
    static int SaturatedSum(int value, long long change);
    // Every coin ever earned (key AllCoins); only gains count.
    static double AllCoins();
    static void SetAllCoins(double value);

    // Diamonds in hand (key Diamond).
    static int Diamond();
    static void SetDiamond(int value);
    // The highest weapon level ever made (key CurrentMaxItemLevel, default 1).
    static int CurrentMaxItemLevel();
    static void SetCurrentMaxItemLevel(int value);

    // The weapon level in a board cell, 0 = empty (key GridItem<index>; cells 0-3 start at 1).
    static int GetGridItemLevel(int index);
    // Stores the weapon level of a board cell.
    static void SaveGridItemLevel(int index, int level);
    // The board cell holding the equipped weapon, -1 = none (key EquipGridIndex).
    static int EquipGridIndex();
    static void SetEquipGridIndex(int value);

    // How often a weapon level was bought in the shop (key ShopItem<level>).
    static int GetShopItemBuyCount(int level);
    // Stores the buy count of a weapon level.
    static void SaveShopItemBuyCount(int level, int count);
    // Adds one to the buy count of a weapon level.
    static void AddShopItemBuyCount(int level);

    // How many weapons of a level were ever gained (key WeaponCount<level>).
    static int GetWeaponCount(int level);
    // Stores the gained-weapon count of a level.
    static void SaveWeaponCount(int level, int count);
    // Adds count to the gained-weapon count of a level and raises UpdateWeaponCount(level).
    static void AddWeaponCount(int level, int count);

    // Free quick-buy weapons left (key FreeWeaponCount).
    static int FreeWeaponCount();
    static void SetFreeWeaponCount(int value);
    // Seconds of auto-merge left (key AutoMergeTime).
    static float AutoMergeTime();
    static void SetAutoMergeTime(float value);
    // Earning multiplier of the running boost, 1 = none (key PerSecondEarnMulti).
    static int PerSecondEarnMulti();
    static void SetPerSecondEarnMulti(int value);
    // Seconds of earning boost left (key EarnMultiTime).
    static float EarnMultiTime();
    static void SetEarnMultiTime(float value);

    // Unix seconds of the last board save as double text (key GameTime, default "0").
    static std::string GameTime();
    static void SetGameTime(const std::string& value);
    // The local short date of the last day the board was opened (key LoadGameDate).
    static std::string LoadGameDate();
    static void SetLoadGameDate(const std::string& value);
    // Days on which the board was opened (key LoadGameCount).
    static int LoadGameCount();
    static void SetLoadGameCount(int value);
    // The merge tutorial has begun (key MergeTutorComplete).
    static bool MergeTutorComplete();
    static void SetMergeTutorComplete(bool value);

    // The highest unlocked mission (key StageLevel, default 1).
    static int StageLevel();
    // Stores the highest unlocked mission unless that would lower it.
    static void SetStageLevel(int value);
    // The mission about to be played or being played (key CurrentStageLevel, default 1).
    static int CurrentStageLevel();
    static void SetCurrentStageLevel(int value);
    // Missions completed, for the mission achievement: the same as StageLevel.
    static int StageComplete();

    // The hint of a mission has been unlocked (key StageGotTips<stage>).
    static bool GetStageGotTips(int stage);
    // Stores whether the hint of a mission has been unlocked.
    static void SaveStageGotTips(int index, bool got);
    // The first-win coins of a mission have been paid (key StageGotCoins<stage>).
    static bool GetStageGotCoins(int stage);
    // Stores whether the first-win coins of a mission have been paid.
    static void SaveStageGotCoins(int index, bool got);

    // Head shots made (key BulletToHead).
    static int BulletToHead();
    static void SetBulletToHead(int value);
    // Rewarded videos counted for the video achievement (key VideoAds).
    static int VideoAds();
    static void SetVideoAds(int value);

    // Next step of the login achievement ladder (key AchieveLoadGameIndex).
    static int AchieveLoadGameIndex();
    static void SetAchieveLoadGameIndex(int value);
    // Next step of the mission ladder (key AchieveStageCompleteIndex).
    static int AchieveStageCompleteIndex();
    static void SetAchieveStageCompleteIndex(int value);
    // Next step of the head-shot ladder (key AchieveBulletToHeadIndex).
    static int AchieveBulletToHeadIndex();
    static void SetAchieveBulletToHeadIndex(int value);
    // Next step of the coin ladder (key AchieveAllCoinsIndex).
    static int AchieveAllCoinsIndex();
    static void SetAchieveAllCoinsIndex(int value);
    // Next step of the weapon ladder (key AchieveWeaponCountIndex).
    static int AchieveWeaponCountIndex();
    static void SetAchieveWeaponCountIndex(int value);
    // Always 0: the video achievement always shows its first step.
    static int AchieveVideoAdsIndex();

    // Daily diamond packages left today (the key is today's short date, default 5).
    static int DailyPackageCount();
    static void SetDailyPackageCount(int value);
    // Diamonds in one daily package: (CurrentMaxItemLevel / 2) * 10 + 100.
    static int DailyDiamonCount();

    // Sound effects on (key SoundOn).
    static bool SoundOn();
    static void SetSoundOn(bool value);
    // Music on (key MusicOn).
    static bool MusicOn();
    static void SetMusicOn(bool value);
    // Vibration on (key Vibration).
    static bool VibrationOn();
    static void SetVibrationOn(bool value);
    // The graphics quality (key QuilityLevel, default Good).
    static QuilityLevel _QuilityLevel();
    static void Set_QuilityLevel(QuilityLevel value);

    // The native screen size, stored at the first read (keys IniteScreenWidth/Height).
    static int IniteScreenWidth();
    static int IniteScreenHeight();
    // The render size for the chosen quality: level / 3 of the native size, truncated.
    static int ScreenWidth();
    static int ScreenHeight();

private:
    // The coin setter's memory of its last write in this run.
    static double _coins;
    static std::string _coinStr;
    static bool _coinsWritten;
    // The reusable text of AllCoins.
    static std::string allCoinStr;
};
