/*
 * Reads and writes the player's saved values through the key-value store, with the range checks
 * placed on the reading side. A checked getter fetches the value or its default, tests it, and on
 * failure hands it to ReportDamaged and returns the default; the bad entry stays in the store
 * until a setter replaces it. Setters mostly write what they are given. ChangeCoins and
 * AddWeaponCount also broadcast an event, so their handlers run inside the call. The static coin
 * fields do not replace the store: they hold working text and let SetCoins skip a repeated write.
 */
#include "game/core/DataManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/TextExcerpt.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/DataAssets.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "game/core/DoubleText.h"
#include "game/core/EventCenter.h"
#include "game/merge/ItemNodeDatas.h"

using engine::KeyValueStore;

double DataManager::_coins = 0.0;
std::string DataManager::_coinStr;
bool DataManager::_coinsWritten = false;
std::string DataManager::allCoinStr;

namespace {

// Keys whose damaged text has been reported in this run.
std::set<std::string>& ReportedKeys() {
    // Built on the first call, so the set exists even if a value is read during another file's
    // static initialisation.
    static std::set<std::string> keys;
    return keys;
}

// The most of a damaged value the log line shows, in bytes.
constexpr std::size_t kDamagedExcerpt = 80;

// Logs a stored value that does not parse, or that no part of the game can write (outside its
// key's range), once per key and run: one line, whatever bytes the value holds.
void ReportDamaged(const std::string& key, const std::string& text) {
    // insert reports true only for a key not yet in the set, so a second bad value under the same
    // key stays silent until ResetRunState empties the set.
    if (ReportedKeys().insert(key).second) {
        engine::Log::Warn("damaged stored value for key " + key + ": \"" +
                          engine::TextExcerpt::Of(text, kDamagedExcerpt) + "\"; using the default");
    }
}

// Joins prefix and number without a separator or padding: ("GridItem", 12) gives "GridItem12".
// Saved games depend on this spelling, so changing it would make their entries read as absent.
std::string Composite(const char* prefix, int number) { return prefix + std::to_string(number); }

// The largest amount of coins whose stored text reads back as a number: the largest double
// with 15 significant digits.
constexpr double kMaxCoins = 1.79769313486231e308;

// A double stored as text; it must be finite, and not negative where the key counts money.
double ReadDouble(const std::string& key, double def, bool negativeAllowed) {
    // The default goes in as text and comes back through the same parse and checks as a stored
    // value, so an absent key needs no branch of its own.
    const std::string text = KeyValueStore::GetString(key, DoubleText::Format(def));
    if (const auto value = DoubleText::Parse(text);
        value && std::isfinite(*value) && (negativeAllowed || *value >= 0.0)) {
        return *value;
    }
    ReportDamaged(key, text);
    return def;
}

// An int that counts something (money, purchases, days, shots): never negative.
int ReadCount(const std::string& key, int def) {
    // Zero is a valid count and is returned as stored; def stands in for an absent key or a
    // negative number.
    const int value = KeyValueStore::GetInt(key, def);
    if (value >= 0) {
        return value;
    }
    ReportDamaged(key, std::to_string(value));
    return def;
}

// A stored float: never NaN or infinite.
float ReadFinite(const std::string& key, float def) {
    // Only NaN and the infinities are refused here; a negative number is returned as it is.
    const float value = KeyValueStore::GetFloat(key, def);
    if (std::isfinite(value)) {
        return value;
    }
    ReportDamaged(key, DoubleText::Format(value));
    return def;
}

// The highest weapon level of the catalogue, or none when the catalogue cannot be read here
// (its own load reports that).
std::optional<int> HighestWeaponLevel() {
    try {
        const auto items = engine::DataAssets::Load<ItemNodeDatas>(ItemNodeDatas::ResourcePath);
        // Levels are positions in the catalogue, so the highest is one less than its length: 31
        // entries give 30.
        return items->GetItemsLength() - 1;
    } catch (const engine::AssetError&) {
        return std::nullopt;
    }
}

// Coins after a change, held within what the store can keep.
double SaturatedCoins(double value) { return std::clamp(value, -kMaxCoins, kMaxCoins); }

// "True" or "False" in any letter case, surrounding spaces allowed.
std::optional<bool> ParseBool(const std::string& text) {
    // Text that is empty or all blanks has no first character to find and counts as unparsable;
    // returning here also keeps npos out of the substr arithmetic below.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    // The length comes from the first and last non-blank positions, both included: for " True"
    // followed by a newline they are 1 and 4, so 4 characters are kept.
    std::string word = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold when the stored text has bytes above 127.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    return std::nullopt;
}

bool ReadBool(const std::string& key, bool def) {
    const std::string text = KeyValueStore::GetString(key, def ? "True" : "False");
    if (const auto value = ParseBool(text)) {
        return *value;
    }
    ReportDamaged(key, text);
    return def;
}

void WriteBool(const std::string& key, bool value) { KeyValueStore::SetString(key, value ? "True" : "False"); }

// The stored screen size under key, storing the current one when the key holds no int.
int InitialScreenSize(const std::string& key, int current) {
    // The kind is tested because GetInt with a default could not tell an absent key from a stored
    // number. Once an int is stored, later calls ignore current, so the first read has to happen
    // before the game changes the screen resolution; otherwise the reduced size would be kept as
    // the native one.
    if (KeyValueStore::KindOf(key) != KeyValueStore::Kind::Int) {
        KeyValueStore::SetInt(key, current);
    }
    return KeyValueStore::GetInt(key, current);
}

int QualityScaled(int size) {
    // Dividing by 3.0f keeps the fraction that integer division would lose. A quality whose
    // numeric value is 2 turns 1000 into 666 after truncation, and a value of 3 leaves the size
    // unchanged. The result therefore depends on the numbers behind the QuilityLevel enumerators.
    const float scale = static_cast<float>(static_cast<int>(DataManager::_QuilityLevel())) / 3.0f;
    return static_cast<int>(scale * static_cast<float>(size));
}

}  // namespace

// Stored values are left alone. Clearing _coinsWritten makes the next SetCoins write whatever its
// value, and emptying the reported keys lets the same key be logged again.
void DataManager::ResetRunState() {
    canGetOffLine = true;
    _coins = 0.0;
    _coinStr.clear();
    _coinsWritten = false;
    allCoinStr.clear();
    ReportedKeys().clear();
}

std::string DataManager::TodayShortDate() {
    const std::tm local = engine::Clock::LocalNow();
    char text[32];
    // tm counts months from 0 and years from 1900, so tm_mon 11, tm_mday 5 and tm_year 126 give
    // "12/5/2026". Month and day are not padded. The text also serves as the key of
    // DailyPackageCount, so another format would lose the current day's count.
    std::snprintf(text, sizeof text, "%d/%d/%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

double DataManager::Coins() {
    // The balance is taken from the store and not from _coins; _coinStr just holds the text for
    // parsing and for the report.
    _coinStr = KeyValueStore::GetString("Coin", "0");
    if (const auto value = DoubleText::Parse(_coinStr); value && std::isfinite(*value) && *value >= 0.0) {
        return *value;
    }
    ReportDamaged("Coin", _coinStr);
    return 0.0;
}

void DataManager::SetCoins(double value) {
    // The flag is needed because _coins starts at 0.0: without it, a first SetCoins(0) would look
    // like a repeat and leave an older balance in the store.
    if (_coinsWritten && value == _coins) {
        return;
    }
    _coins = value;
    _coinsWritten = true;
    _coinStr = DoubleText::Format(value);
    KeyValueStore::SetString("Coin", _coinStr);
}

void DataManager::ChangeCoins(double num) {
    // NaN fails every comparison, so it would slip past the gain test and the clamp and be stored
    // as the balance, which Coins would then reject and read as 0.
    if (std::isnan(num)) {
        engine::Log::Warn("ignored a change of the coins by an amount that is not a number");
        return;
    }
    // With 100 in hand and 500 earned in total, a gain of 50 stores 550, raises the event and then
    // stores 150. A handler of the event thus sees the new total but still the old balance.
    // Spending skips this block, so the total never falls here.
    if (num > 0) {
        SetAllCoins(SaturatedCoins(AllCoins() + num));
        EventCenter::Broadcast(GameEventType::UpdateAllCoinsCount);
    }
    SetCoins(SaturatedCoins(Coins() + num));
}

int DataManager::SaturatedSum(int value, long long change) {
    // The change is first cut to 2^40 either way so that the 64-bit addition cannot overflow. This
    // does not alter the outcome, because a change that large passes the int limits from any
    // starting value. For example, 2147483647 plus 1 stays 2147483647.
    const long long sum = static_cast<long long>(value) + std::clamp<long long>(change, -(1LL << 40), 1LL << 40);
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double DataManager::AllCoins() { return ReadDouble("AllCoins", 0.0, false); }

void DataManager::SetAllCoins(double value) {
    // Clearing and appending reuses the string's buffer. Unlike SetCoins, this setter writes even
    // when the value has not changed.
    allCoinStr.clear();
    allCoinStr += DoubleText::Format(value);
    KeyValueStore::SetString("AllCoins", allCoinStr);
}

int DataManager::Diamond() { return ReadCount("Diamond", 0); }
void DataManager::SetDiamond(int value) { KeyValueStore::SetInt("Diamond", value); }

int DataManager::CurrentMaxItemLevel() {
    const int level = KeyValueStore::GetInt("CurrentMaxItemLevel", 1);
    const auto highest = HighestWeaponLevel();
    // When the catalogue cannot be read, only the lower bound is tested, so a good level is not
    // thrown away because of a loading problem. With a highest level of 30, a stored 31 is
    // reported and reads as 1.
    if (level >= 1 && (!highest || level <= *highest)) {
        return level;
    }
    ReportDamaged("CurrentMaxItemLevel", std::to_string(level));
    return 1;
}
void DataManager::SetCurrentMaxItemLevel(int value) { KeyValueStore::SetInt("CurrentMaxItemLevel", value); }

int DataManager::GetGridItemLevel(int index) {
    // The default depends on the cell: on a new save, cell 2 reads 1 and cell 4 reads 0. It
    // applies only while the key is absent, so a starting cell saved as 0 stays empty.
    return KeyValueStore::GetInt(Composite("GridItem", index), index >= 0 && index <= 3 ? 1 : 0);
}
void DataManager::SaveGridItemLevel(int index, int level) { KeyValueStore::SetInt(Composite("GridItem", index), level); }

int DataManager::EquipGridIndex() { return KeyValueStore::GetInt("EquipGridIndex", -1); }
void DataManager::SetEquipGridIndex(int value) { KeyValueStore::SetInt("EquipGridIndex", value); }

int DataManager::GetShopItemBuyCount(int level) { return ReadCount(Composite("ShopItem", level), 0); }
void DataManager::SaveShopItemBuyCount(int level, int count) {
    KeyValueStore::SetInt(Composite("ShopItem", level), count);
}
void DataManager::AddShopItemBuyCount(int level) {
    // Saturating matters because a wrapped count would be negative, and ReadCount would then treat
    // it as damaged and start again from 0.
    SaveShopItemBuyCount(level, SaturatedSum(GetShopItemBuyCount(level), 1));
}

int DataManager::GetWeaponCount(int level) { return ReadCount(Composite("WeaponCount", level), 0); }
void DataManager::SaveWeaponCount(int level, int count) {
    KeyValueStore::SetInt(Composite("WeaponCount", level), count);
}
void DataManager::AddWeaponCount(int level, int count) {
    // The count is stored before the broadcast, so a handler that calls GetWeaponCount gets the
    // new number. The event carries the level, not the count.
    SaveWeaponCount(level, SaturatedSum(GetWeaponCount(level), count));
    EventCenter::Broadcast<int>(GameEventType::UpdateWeaponCount, level);
}

int DataManager::FreeWeaponCount() { return ReadCount("FreeWeaponCount", 0); }
void DataManager::SetFreeWeaponCount(int value) { KeyValueStore::SetInt("FreeWeaponCount", value); }

float DataManager::AutoMergeTime() { return ReadFinite("AutoMergeTime", 0.0f); }
void DataManager::SetAutoMergeTime(float value) { KeyValueStore::SetFloat("AutoMergeTime", value); }

int DataManager::PerSecondEarnMulti() { return KeyValueStore::GetInt("PerSecondEarnMulti", 1); }
void DataManager::SetPerSecondEarnMulti(int value) { KeyValueStore::SetInt("PerSecondEarnMulti", value); }

float DataManager::EarnMultiTime() { return ReadFinite("EarnMultiTime", 0.0f); }
void DataManager::SetEarnMultiTime(float value) { KeyValueStore::SetFloat("EarnMultiTime", value); }

std::string DataManager::GameTime() {
    std::string text = KeyValueStore::GetString("GameTime", "0");
    // Parsing serves only as a check: the stored text itself is returned, so no digits change
    // through reformatting.
    if (const auto seconds = DoubleText::Parse(text); seconds && std::isfinite(*seconds)) {
        return text;
    }
    ReportDamaged("GameTime", text);
    return "0";
}
void DataManager::SetGameTime(const std::string& value) { KeyValueStore::SetString("GameTime", value); }

std::string DataManager::LoadGameDate() { return KeyValueStore::GetString("LoadGameDate", ""); }
void DataManager::SetLoadGameDate(const std::string& value) { KeyValueStore::SetString("LoadGameDate", value); }

int DataManager::LoadGameCount() { return ReadCount("LoadGameCount", 0); }
void DataManager::SetLoadGameCount(int value) { KeyValueStore::SetInt("LoadGameCount", value); }

bool DataManager::MergeTutorComplete() { return ReadBool("MergeTutorComplete", false); }
void DataManager::SetMergeTutorComplete(bool value) { WriteBool("MergeTutorComplete", value); }

int DataManager::StageLevel() { return KeyValueStore::GetInt("StageLevel", 1); }
void DataManager::SetStageLevel(int value) {
    // An equal value is written again; a lower one is dropped. With mission 5 unlocked, a call
    // with 3 after replaying an early mission does nothing, while 6 is stored.
    if (value >= StageLevel()) {
        KeyValueStore::SetInt("StageLevel", value);
    }
}

int DataManager::CurrentStageLevel() { return KeyValueStore::GetInt("CurrentStageLevel", 1); }
void DataManager::SetCurrentStageLevel(int value) { KeyValueStore::SetInt("CurrentStageLevel", value); }

int DataManager::StageComplete() { return StageLevel(); }

bool DataManager::GetStageGotTips(int stage) { return ReadBool(Composite("StageGotTips", stage), false); }
void DataManager::SaveStageGotTips(int index, bool got) { WriteBool(Composite("StageGotTips", index), got); }

bool DataManager::GetStageGotCoins(int stage) { return ReadBool(Composite("StageGotCoins", stage), false); }
void DataManager::SaveStageGotCoins(int index, bool got) { WriteBool(Composite("StageGotCoins", index), got); }

int DataManager::BulletToHead() { return ReadCount("BulletToHead", 0); }
void DataManager::SetBulletToHead(int value) { KeyValueStore::SetInt("BulletToHead", value); }

int DataManager::VideoAds() { return ReadCount("VideoAds", 0); }
void DataManager::SetVideoAds(int value) { KeyValueStore::SetInt("VideoAds", value); }

int DataManager::AchieveLoadGameIndex() { return KeyValueStore::GetInt("AchieveLoadGameIndex", 0); }
void DataManager::SetAchieveLoadGameIndex(int value) { KeyValueStore::SetInt("AchieveLoadGameIndex", value); }

int DataManager::AchieveStageCompleteIndex() { return KeyValueStore::GetInt("AchieveStageCompleteIndex", 0); }
void DataManager::SetAchieveStageCompleteIndex(int value) {
    KeyValueStore::SetInt("AchieveStageCompleteIndex", value);
}

int DataManager::AchieveBulletToHeadIndex() { return KeyValueStore::GetInt("AchieveBulletToHeadIndex", 0); }
void DataManager::SetAchieveBulletToHeadIndex(int value) { KeyValueStore::SetInt("AchieveBulletToHeadIndex", value); }

int DataManager::AchieveAllCoinsIndex() { return KeyValueStore::GetInt("AchieveAllCoinsIndex", 0); }
void DataManager::SetAchieveAllCoinsIndex(int value) { KeyValueStore::SetInt("AchieveAllCoinsIndex", value); }

int DataManager::AchieveWeaponCountIndex() { return KeyValueStore::GetInt("AchieveWeaponCountIndex", 0); }
void DataManager::SetAchieveWeaponCountIndex(int value) { KeyValueStore::SetInt("AchieveWeaponCountIndex", value); }

int DataManager::AchieveVideoAdsIndex() { return 0; }

// No reset step is needed: a new date means a new key, which is absent and reads as 5. A stored 0
// is a valid count and means none are left today.
int DataManager::DailyPackageCount() { return ReadCount(TodayShortDate(), 5); }
void DataManager::SetDailyPackageCount(int value) { KeyValueStore::SetInt(TodayShortDate(), value); }

// The integer division comes first, so the amount grows every second level: levels 6 and 7 both
// give 3 * 10 + 100 = 130, and level 1 gives 100.
int DataManager::DailyDiamonCount() { return (CurrentMaxItemLevel() / 2) * 10 + 100; }

bool DataManager::SoundOn() { return ReadBool("SoundOn", true); }
void DataManager::SetSoundOn(bool value) { WriteBool("SoundOn", value); }

bool DataManager::MusicOn() { return ReadBool("MusicOn", true); }
void DataManager::SetMusicOn(bool value) { WriteBool("MusicOn", value); }

// The key is "Vibration", without the "On" that the sound and music keys have; renaming it to
// match would lose the saved choice.
bool DataManager::VibrationOn() { return ReadBool("Vibration", true); }
void DataManager::SetVibrationOn(bool value) { WriteBool("Vibration", value); }

QuilityLevel DataManager::_QuilityLevel() {
    const std::string text = KeyValueStore::GetString("QuilityLevel", "Good");
    // The setting is matched by name, so renumbering the enumerators keeps old saves readable,
    // while changing a name makes them report damage and fall back to Good.
    if (const auto level = QuilityLevelFromName(text)) {
        return *level;
    }
    ReportDamaged("QuilityLevel", text);
    return QuilityLevel::Good;
}
void DataManager::Set_QuilityLevel(QuilityLevel value) { KeyValueStore::SetString("QuilityLevel", ToString(value)); }

int DataManager::IniteScreenWidth() { return InitialScreenSize("IniteScreenWidth", engine::Screen::Width()); }
int DataManager::IniteScreenHeight() { return InitialScreenSize("IniteScreenHeight", engine::Screen::Height()); }

// Scaling starts from the stored native size and not from the current one, so applying a quality
// twice does not shrink the picture twice: at value 2, a width of 1000 gives 666 each time, not
// 666 and then 444.
int DataManager::ScreenWidth() { return QualityScaled(IniteScreenWidth()); }
int DataManager::ScreenHeight() { return QualityScaled(IniteScreenHeight()); }
