/*
 * Keeps the list of events that carry a scene object and checks event values from data against it.
 * Read first turns a name or number into an event, then applies the same list to both forms, so a
 * number cannot bypass the check.
 */
#include "game/shoot/targets/SceneObjectEvents.h"

#include <algorithm>
#include <array>

#include "engine/resources/AssetError.h"

namespace {
// The array type and size are deduced, so a new event needs just one more entry. List an event
// only if it is broadcast with a single transform, as handlers here expect.
constexpr std::array kSceneObjectEvents = {
    GameEventType::KillEnemy,         GameEventType::EnemyRunOut,       GameEventType::DriveCar,
    GameEventType::HideTarget,        GameEventType::ShowPhone,         GameEventType::HidePhone,
    GameEventType::OpenCarDoor,       GameEventType::CloseCarDoor,      GameEventType::ShowSmoke,
    GameEventType::ShowBloodEffect,   GameEventType::EnemyOpenFire,     GameEventType::AirconditionDrop,
    GameEventType::SetHumanDeath,     GameEventType::EnableAnimator,    GameEventType::Stage10RightShoot,
    GameEventType::Stage10LeftShoot,  GameEventType::Stage15KillPolcie, GameEventType::AddShootGameStep,
    GameEventType::ShowInjuredImage,
};
}  // namespace

bool SceneObjectEvents::Carries(GameEventType eventType) {
    return std::find(kSceneObjectEvents.begin(), kSceneObjectEvents.end(), eventType) != kSceneObjectEvents.end();
}

GameEventType SceneObjectEvents::Read(const nlohmann::json& j, engine::LoadContext& ctx, const std::string& field) {
    GameEventType eventType = GameEventType::Null;
    if (j.is_string()) {
        const auto named = GameEventTypeFromName(j.get<std::string>());
        if (!named) {
            // The dereference below relies on Fail not returning, since named is empty here.
            ctx.Fail(field, "unknown event " + engine::AssetError::Quote(j));
        }
        eventType = *named;
    } else if (j.is_number_integer()) {
        const long long value = j.get<long long>();
        // Checked before the cast: with N events the accepted numbers are 0 to N - 1. A value such
        // as 4.0 is not a JSON integer and fails as a wrong type instead.
        if (value < 0 || value >= GameEventTypeCount) {
            ctx.Fail(field, "unknown event " + engine::AssetError::Quote(j));
        }
        eventType = static_cast<GameEventType>(value);
    } else {
        ctx.Fail(field, "expected an event name");
    }
    // Null is not in the list, so it is let through explicitly as "no event".
    if (eventType != GameEventType::Null && !Carries(eventType)) {
        ctx.Fail(field, "the event " + ToString(eventType) + " does not carry a scene object");
    }
    return eventType;
}
