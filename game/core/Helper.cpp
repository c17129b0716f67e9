/*
 * Turns amounts into short text and wraps small engine operations on UI rectangles and animators.
 * The text path loads the suffix table once, divides the amount down by thousands, rounds what is
 * left and appends the suffix reached. The animator calls share one usability test and otherwise
 * do nothing.
 */
#include "game/core/Helper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DoubleText.h"

namespace {
constexpr int kMaxDigits = 15;
constexpr std::array<double, kMaxDigits + 1> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// From here on a double has no fraction left to round.
constexpr double kNoFraction = 1e15;
}  // namespace

const UnitDatas& Helper::Units() {
    if (!unitDatas) {
        // If Load throws, the pointer stays null, so the next call tries again.
        unitDatas = std::make_shared<const UnitDatas>(UnitDatas::Load());
    }
    return *unitDatas;
}

std::string Helper::DoubleConvertToString(double data, int digits) {
    const std::vector<std::string>& units = Units().units;
    if (!std::isfinite(data)) {
        return DoubleText::Format(data);
    }
    std::size_t unit = 0;
    // 1234567 becomes 1234.567, then 1.234567 with unit 2. The strict comparison leaves exactly
    // 1000 undivided, and negative amounts do not enter the loop.
    while (data > 1000 && unit + 1 < units.size()) {
        data /= 1000;
        ++unit;
    }
    if (std::fabs(data) < kNoFraction) {
        // Scaled, rounded half to even in the default rounding mode, scaled back.
        const double scale = kPowersOfTen[static_cast<std::size_t>(std::clamp(digits, 0, kMaxDigits))];
        // With one digit, 1.234567 scales to 12.34567, rounds to 12 and returns as 1.2. Rounding
        // follows the divisions, so 999.999 thousands shows as 1000 of that unit.
        data = std::nearbyint(data * scale) / scale;
    }
    return DoubleText::Format(data) + (unit < units.size() ? units[unit] : std::string());
}

std::string Helper::DoubleConvertToString(double data) { return DoubleConvertToString(data, data > 1000 ? 1 : 0); }

void Helper::SetRectTransformSize(engine::RectTransform* trans, glm::vec2 newSize) {
    if (trans == nullptr) {
        return;
    }
    const glm::vec2 delta = newSize - trans->Rect().Size();
    const glm::vec2 pivot = trans->Pivot();
    // Growing 10 wide with pivot x 0.25 moves the left edge out by 2.5 and the right by 7.5, so
    // the pivot point stays put.
    trans->SetOffsetMin(trans->OffsetMin() - delta * pivot);
    trans->SetOffsetMax(trans->OffsetMax() + delta * (glm::vec2(1.0f) - pivot));
}

namespace {
// A missing animator, or one going with its object, takes no parameters.
bool Usable(const engine::Animator* animator) {
    return animator != nullptr && animator->GetGameObject() != nullptr && !animator->GetGameObject()->IsDestroying();
}
}  // namespace

void Helper::SetAnimBool(engine::Animator* m_animaor, EnemyAnimationName _name, bool _state) {
    if (Usable(m_animaor)) {
        m_animaor->SetBool(ToString(_name), _state);
    }
}

void Helper::SetAnimTrigger(engine::Animator* m_animaor, EnemyAnimationName _name) {
    if (Usable(m_animaor)) {
        m_animaor->SetTrigger(ToString(_name));
    }
}
