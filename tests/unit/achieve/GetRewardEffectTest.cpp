// The reward burst: every piece springs out and lands on the target, the callback runs once
// when the last one arrives, and the effect then removes itself.
#include "AchieveFixture.h"
#include "engine/scene/Transform.h"
#include "game/achieve/GetRewardEffect.h"

namespace {

class GetRewardEffectTest : public AchieveFixture {
protected:
    engine::GameObject* MakeTarget(glm::vec3 at) {
        engine::GameObject* target = engine::GameObject::Create("Counter", canvas, true);
        target->GetTransform()->SetPosition(at);
        return target;
    }
};

TEST_F(GetRewardEffectTest, PiecesBurstOutThenLandOnTheTargetAndTheCallbackRunsOnce) {
    engine::GameObject* target = MakeTarget({900.0f, 1850.0f, 0.0f});
    int calls = 0;
    const engine::Handle<GetRewardEffect> effect =
        GetRewardEffect::Play(canvas, {300.0f, 600.0f, 0.0f}, target->GetTransform(), [&calls] { ++calls; });
    ASSERT_TRUE(effect);
    const int count = effect->count;
    ASSERT_GT(count, 0);
    ASSERT_EQ(static_cast<int>(effect->GetGameObject()->Children().size()), count);

    Frames(5);  // near the end of the burst every piece lies almost at its radius from the start
    for (const auto& piece : effect->GetGameObject()->Children()) {
        const float distance = glm::length(glm::vec2(piece->GetTransform()->Position()) - glm::vec2(300.0f, 600.0f));
        EXPECT_GE(distance, 0.9f * effect->effectRangeMin);
        EXPECT_LE(distance, effect->effectRangeMax + 0.01f);
    }
    // The counter moves while the pieces burst: they aim where it is when they set off.
    target->GetTransform()->SetPosition({950.0f, 1800.0f, 0.0f});
    EXPECT_EQ(calls, 0);
    Seconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(effect);
    Seconds(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(GetRewardEffectTest, AnEffectWithoutPiecesOrWithoutTargetStillEnds) {
    int calls = 0;
    engine::GameObject* host = engine::GameObject::Create("Host", canvas, true);
    auto* empty = host->AddComponent<GetRewardEffect>();
    empty->count = 0;
    empty->Inite({0.0f, 0.0f, 0.0f}, nullptr, GetRewardEffect::DiamondPrefab, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);

    engine::GameObject* target = MakeTarget({500.0f, 500.0f, 0.0f});
    const engine::Handle<GetRewardEffect> effect =
        GetRewardEffect::Play(canvas, {100.0f, 100.0f, 0.0f}, target->GetTransform(), [&calls] { ++calls; });
    engine::GameObject::Destroy(target);
    Seconds(0.8);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(effect);
}

}  // namespace
