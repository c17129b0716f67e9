/*
 * Spawns reward pieces at one point, bursts each outward, flies it to a target and reports back
 * once. Play copies the effect template and hands over to Inite, which chains two moves per piece.
 * Each landing goes through OnPieceArrived, and the last one calls Finish, which runs the callback
 * and destroys the effect object. A component serves one burst, because finished_ is never reset.
 */
#include "game/achieve/GetRewardEffect.h"

#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
const bool getRewardEffectRegistered = engine::ComponentRegistry::Register<GetRewardEffect>("GetRewardEffect", [](auto& type) {
    type.Field("count", &GetRewardEffect::count)
        .Field("effectRangeMin", &GetRewardEffect::effectRangeMin)
        .Field("effectRangeMax", &GetRewardEffect::effectRangeMax);
});

// The largest angle drawn for a piece's burst direction, in radians.
constexpr float kFullTurn = 6.28f;
}  // namespace

GetRewardEffect* GetRewardEffect::Play(engine::GameObject* parent, const glm::vec3& initePos,
                                       engine::Transform* target, std::function<void()> callback) {
    engine::GameObject* object = engine::Prefab::Instantiate(EffectPrefab, parent);
    auto* effect = object->GetComponent<GetRewardEffect>();
    if (effect == nullptr) {
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    object->GetTransform()->SetPosition(initePos);
    effect->Inite(initePos, target, DiamondPrefab, std::move(callback));
    return effect;
}

void GetRewardEffect::Inite(const glm::vec3& initePos, engine::Transform* target, const std::string& pieceUi,
                            std::function<void()> callback) {
    target_ = target;
    callback_ = std::move(callback);
    compCount = 0;
    // With no pieces, no landing would ever call Finish, so the effect ends here and the callback
    // runs before Inite returns.
    if (count <= 0) {
        Finish();
        return;
    }
    // The two limits may be configured in either order: 1.0 and 0.5 still draw a radius between
    // 0.5 and 1.0.
    const float rangeMin = std::min(effectRangeMin, effectRangeMax);
    const float rangeMax = std::max(effectRangeMin, effectRangeMax);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* piece = engine::Prefab::Instantiate(pieceUi, GetGameObject());
        engine::Transform* pieceTransform = piece->GetTransform();
        pieceTransform->SetPosition(initePos);
        const float angle = engine::Random::Range(0.0f, kFullTurn);
        const float radius = engine::Random::Range(rangeMin, rangeMax);
        // The burst stays in the XY plane: angle 1.57 with radius 1 ends about one unit along y,
        // with z unchanged.
        const glm::vec3 burstEnd = initePos + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * radius;
        const engine::Handle<engine::GameObject> pieceHandle(piece);
        // The moves outlast this call, so their handlers capture handles and test them rather than
        // hold raw pointers.
        const engine::Handle<GetRewardEffect> self(this);
        engine::Tweens::Move(pieceTransform, burstEnd, BurstSeconds).OnComplete([self, pieceHandle] {
            if (!self || !pieceHandle) {
                return;
            }
            // The counter may have moved since the burst began: aim where it is now.
            engine::Transform* goal = self->target_.Get();
            // Without a target the piece counts as landed where it is, so compCount can still
            // reach count.
            if (goal == nullptr) {
                self->OnPieceArrived(pieceHandle.Get());
                return;
            }
            engine::Tweens::Move(pieceHandle->GetTransform(), goal->Position(), FlySeconds)
                .OnComplete([self, pieceHandle] {
                    if (self && pieceHandle) {
                        self->OnPieceArrived(pieceHandle.Get());
                    }
                });
        });
    }
}

void GetRewardEffect::OnPieceArrived(engine::GameObject* piece) {
    piece->SetActive(false);
    ++compCount;
    // The test is for equality, so count must stay unchanged while pieces are in flight.
    if (compCount == count) {
        Finish();
    }
}

void GetRewardEffect::Finish() {
    if (finished_) {
        return;
    }
    // Set before the callback runs, so a nested call to Finish returns at once.
    finished_ = true;
    if (callback_) {
        const auto callback = std::move(callback_);
        callback();
    }
    engine::GameObject::Destroy(GetGameObject());
}
