#include "combat/consumables/grenade.h"

#include "combat/props/explosion_trigger.h"
#include "platform/services/haptics.h"

namespace game::consumables {

REGISTER_COMPONENT(Grenade);

namespace {
constexpr float NearEnough = 0.1F;
}

void Grenade::Describe(Fields& fields) {
    fields.Child("explosionTrigger", explosionTrigger, ".");
    fields.Child("model", model);
    fields.Add("moveSpeed", moveSpeed);
}

void Grenade::Init(std::vector<Vec3> waypoints, Callback<> movementCompletedCallback) {
    StartRoutine(Fly(std::move(waypoints), std::move(movementCompletedCallback)));
}

Routine Grenade::Fly(std::vector<Vec3> waypoints, Callback<> onMovementCompleted) {
    for (const Vec3 waypoint : waypoints) {
        while (Distance(GetObject().Position(), waypoint) > NearEnough) {
            GetObject().SetPosition(MoveTowards(GetObject().Position(), waypoint, moveSpeed * Time::Delta()));
            co_await NextFrame();
        }
    }
    onMovementCompleted();
    explosionTrigger->Explosion();
    Use<Haptics>().Play(HapticPreset::HeavyImpact);
    model->SetActive(false);
}

}  // namespace game::consumables
