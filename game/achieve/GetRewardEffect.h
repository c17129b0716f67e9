#pragma once
// A short burst of reward icons: copies of a piece template spring out around a start point
// and then fly to a target (a counter), so the player sees the reward land there. When the
// last piece arrives the callback runs (the counter's refresh and sound) and the effect removes
// itself. Sits on the root of the "UI/GetRewardEffect" template.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GetRewardEffect : public engine::Component {
public:
    // The effect's template and the diamond piece it flies by default.
    static constexpr const char* EffectPrefab = "UI/GetRewardEffect";
    static constexpr const char* DiamondPrefab = "UI/DiamondUiPrefab";
    // Seconds of the burst move and of the flight to the target.
    static constexpr float BurstSeconds = 0.2f;
    static constexpr float FlySeconds = 0.4f;

    const char* TypeName() const override { return "GetRewardEffect"; }

    // Number of flying pieces.
    int count = 6;
    // Burst radius range around the start, in world units (screen pixels under the canvas).
    float effectRangeMin = 0.5f;
    float effectRangeMax = 1.0f;
    // Pieces arrived so far.
    int compCount = 0;

    // Copies the effect template as the last child of parent, places it at initePos and runs a
    // burst of diamonds to target; null when the template has no GetRewardEffect.
    static GetRewardEffect* Play(engine::GameObject* parent, const glm::vec3& initePos, engine::Transform* target,
                                 std::function<void()> callback = {});

    // Runs the burst from initePos to target with copies of the piece template at resource path
    // pieceUi; callback (if any) runs once every piece has arrived, then the effect is destroyed.
    void Inite(const glm::vec3& initePos, engine::Transform* target, const std::string& pieceUi,
               std::function<void()> callback = {});

private:
    // One piece has reached the target: hide it and finish when it was the last.
    void OnPieceArrived(engine::GameObject* piece);
    // Runs the callback once and destroys the effect.
    void Finish();

    engine::Handle<engine::Transform> target_;
    std::function<void()> callback_;
    bool finished_ = false;
};
