#pragma once
// Small shared utilities: the short text of big amounts (every coin amount on screen goes
// through DoubleConvertToString), resizing a UI rectangle about its pivot, and setting the
// animator parameters named after EnemyAnimationName values.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "game/core/UnitDatas.h"
#include "game/shoot/targets/EnemyAnimationName.h"

namespace engine {
class RectTransform;
class Animator;
}  // namespace engine

class Helper {
public:
    Helper() = delete;

    // The unit suffixes; read from UnitDatas::ResourcePath on first use, then kept.
    static inline std::shared_ptr<const UnitDatas> unitDatas;

    // The amount divided by 1000 while above 1000, rounded half to even to at most digits
    // decimals, followed by the unit of the divisions ("1.2K", "1000K", "-5000"). Amounts
    // beyond the last unit keep its suffix with a larger number; NaN and infinities have none.
    static std::string DoubleConvertToString(double data, int digits);
    // The same with one decimal above 1000 and none up to 1000.
    static std::string DoubleConvertToString(double data);

    // Resizes a UI rectangle to newSize, growing or shrinking about its pivot.
    static void SetRectTransformSize(engine::RectTransform* trans, glm::vec2 newSize);
    // Sets the animator's bool parameter named after _name; nothing without an animator.
    static void SetAnimBool(engine::Animator* m_animaor, EnemyAnimationName _name, bool _state);
    // Fires the animator's trigger named after _name; nothing without an animator.
    static void SetAnimTrigger(engine::Animator* m_animaor, EnemyAnimationName _name);

private:
    static const UnitDatas& Units();
};
