/*
 * Decides whether one stored entry is something the game could have written. Check looks up a rule
 * by the entry's key, compares the entry's kind with the rule's, and then runs the rule's range
 * test on the value. A rule is built afresh for each call and keeps no state. The catalogue limits
 * reach the range tests as an argument, so the rules themselves hold none.
 */
#include "game/core/SaveSchema.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>

#include "game/core/DoubleText.h"
#include "game/core/QuilityLevel.h"

namespace {

using Entry = engine::KeyValueStore::Entry;
using Kind = engine::KeyValueStore::Kind;
using Problem = std::optional<std::string>;

// The widest grid and the most catalogue entries a numbered key may refer to.
constexpr int kMaxKeyNumber = 9999;
// The longest stored date text the game writes, with room to spare.
constexpr std::size_t kMaxDateText = 64;

const char* KindWord(Kind kind) {
    return kind == Kind::Int ? "an int" : kind == Kind::Float ? "a float" : "a string";
}

// The number after prefix in key, written as the game writes it (no sign, no leading zero).
std::optional<int> Suffix(const std::string& key, std::string_view prefix) {
    // A key equal to the bare prefix has no number and is refused here, so digits below holds at
    // least one character.
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    const std::string digits = key.substr(prefix.size());
    // "GridItem12" gives 12, while "GridItem012" and "GridItem12345" give none. At most four
    // digits also keeps std::stoi inside the int range.
    if (digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos ||
        (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    return std::stoi(digits);
}

// A daily package key: month/day/year as the game writes it ("1/5/2026").
bool IsDateKey(const std::string& key) {
    int month = 0;
    int day = 0;
    int year = 0;
    char tail = 0;
    // The trailing %c catches leftover text: a clean date fills three fields, while "1/5/2026x"
    // fills four and is refused.
    if (std::sscanf(key.c_str(), "%2d/%2d/%4d%c", &month, &day, &year, &tail) != 3) {
        return false;
    }
    char canonical[32];
    // sscanf also accepts padding and signs, so the date is written back and compared. "01/5/2026"
    // comes back as "1/5/2026" and does not match, and a year of "26" comes back as "0026".
    std::snprintf(canonical, sizeof canonical, "%d/%d/%04d", month, day, year);
    return key == canonical && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

using Limits = SaveSchema::Limits;

// A key's kind, and the check of its value's range.
struct Rule {
    Kind kind;
    // Runs after the kind has been matched, so it may read the value as that kind without asking.
    std::function<Problem(const Entry&, const Limits&)> range;
};

Problem IntAtLeast(const Entry& e, int low, std::optional<int> high = std::nullopt) {
    const int v = std::get<int>(e.value);
    // Both ends are allowed values. Without a high limit just the lower bound is tested.
    if (v < low || (high && v > *high)) {
        return "the value " + std::to_string(v) + " is outside " + std::to_string(low) + " to " +
               (high ? std::to_string(*high) : std::string("the int limit"));
    }
    return std::nullopt;
}

Problem FloatNotNegative(const Entry& e) {
    const float v = std::get<float>(e.value);
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(v) || v < 0.0f) {
        return "the value must be a number of seconds, 0 or more";
    }
    return std::nullopt;
}

Problem Amount(const Entry& e, bool negativeAllowed) {
    const auto v = DoubleText::Parse(std::get<std::string>(e.value));
    // Amounts are stored as text, so text that does not parse is refused along with NaN and
    // infinities.
    if (!v || !std::isfinite(*v) || (!negativeAllowed && *v < 0.0)) {
        return std::string(negativeAllowed ? "the value must be a number" : "the value must be a number, 0 or more");
    }
    return std::nullopt;
}

Problem Bool(const Entry& e) {
    const std::string& v = std::get<std::string>(e.value);
    // The match is exact, including case: "true" and "1" are both refused.
    if (v != "True" && v != "False") {
        return std::string("the value must be True or False");
    }
    return std::nullopt;
}

Rule Count() {
    return {Kind::Int, [](const Entry& e, const Limits&) { return IntAtLeast(e, 0); }};
}

Rule BoolRule() {
    return {Kind::String, [](const Entry& e, const Limits&) { return Bool(e); }};
}

// The rule for a key, or none for a key the game never stores.
std::optional<Rule> RuleFor(const std::string& key) {
    using L = const Limits&;
    if (key == "Coin" || key == "AllCoins") {
        return Rule{Kind::String, [](const Entry& e, L) { return Amount(e, false); }};
    }
    if (key == "GameTime") {
        return Rule{Kind::String, [](const Entry& e, L) { return Amount(e, true); }};
    }
    if (key == "LoadGameDate") {
        return Rule{Kind::String, [](const Entry& e, L) -> Problem {
                        // Just the length is limited here; the text is not parsed as a date.
                        if (std::get<std::string>(e.value).size() > kMaxDateText) {
                            return std::string("the date text is too long");
                        }
                        return std::nullopt;
                    }};
    }
    if (key == "QuilityLevel") {
        return Rule{Kind::String, [](const Entry& e, L) -> Problem {
                        // Names are accepted, not numbers, so the numeric text ToString gives for
                        // an unlisted value fails here.
                        if (!QuilityLevelFromName(std::get<std::string>(e.value))) {
                            return std::string("the value is not a quality level");
                        }
                        return std::nullopt;
                    }};
    }
    // The Suffix result is tested for presence, not for its number, so "StageGotTips0" belongs to
    // the family even though its number is zero.
    if (key == "MergeTutorComplete" || key == "SoundOn" || key == "MusicOn" || key == "Vibration" ||
        Suffix(key, "StageGotTips") || Suffix(key, "StageGotCoins")) {
        return BoolRule();
    }
    if (key == "Diamond" || key == "FreeWeaponCount" || key == "LoadGameCount" || key == "BulletToHead" ||
        key == "VideoAds" || key == "AchieveLoadGameIndex" || key == "AchieveStageCompleteIndex" ||
        key == "AchieveBulletToHeadIndex" || key == "AchieveAllCoinsIndex" || key == "AchieveWeaponCountIndex" ||
        Suffix(key, "ShopItem") || Suffix(key, "WeaponCount") || IsDateKey(key)) {
        return Count();
    }
    if (key == "CurrentMaxItemLevel") {
        // An empty catalogue limit passes straight through as no upper bound, leaving just the
        // minimum of 1.
        return Rule{Kind::Int, [](const Entry& e, L l) { return IntAtLeast(e, 1, l.highestWeaponLevel); }};
    }
    if (Suffix(key, "GridItem")) {
        // Unlike the best level, a cell may hold 0, which stands for an empty cell.
        return Rule{Kind::Int, [](const Entry& e, L l) { return IntAtLeast(e, 0, l.highestWeaponLevel); }};
    }
    if (key == "EquipGridIndex") {
        // The lowest accepted index is -1, one below the first cell number; the top matches the
        // largest number a key suffix can carry.
        return Rule{Kind::Int, [](const Entry& e, L) { return IntAtLeast(e, -1, kMaxKeyNumber); }};
    }
    if (key == "PerSecondEarnMulti") {
        return Rule{Kind::Int, [](const Entry& e, L) { return IntAtLeast(e, 1); }};
    }
    if (key == "StageLevel" || key == "CurrentStageLevel") {
        return Rule{Kind::Int, [](const Entry& e, L l) { return IntAtLeast(e, 1, l.lastStage); }};
    }
    if (key == "IniteScreenWidth" || key == "IniteScreenHeight") {
        return Rule{Kind::Int, [](const Entry& e, L) { return IntAtLeast(e, 1, 8192); }};
    }
    if (key == "AutoMergeTime" || key == "EarnMultiTime") {
        return Rule{Kind::Float, [](const Entry& e, L) { return FloatNotNegative(e); }};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveSchema::Check(const Entry& entry, const Limits& limits) {
    const auto rule = RuleFor(entry.key);
    if (!rule) {
        return std::string("not a key the game stores");
    }
    // This must come before the range test, which reads the value with std::get and would throw on
    // another kind.
    if (entry.GetKind() != rule->kind) {
        return std::string("holds ") + KindWord(entry.GetKind()) + ", the game stores " + KindWord(rule->kind) +
               " there";
    }
    return rule->range(entry, limits);
}
