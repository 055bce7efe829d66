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
    auto next = waypoints.begin();
    while (true) {
        // What is left of a frame's way after a waypoint goes on towards the next: a frame for each waypoint would make
        // the flight last twice as long at 30 frames a second as at 60.
        float way = moveSpeed * Time::Delta();
        Vec3 position = GetObject().Position();
        while (next != waypoints.end()) {
            const float left = Distance(position, *next);
            if (left <= NearEnough) {
                ++next;
                continue;
            }
            if (way <= 0) break;
            position = MoveTowards(position, *next, way);
            way -= left;
        }
        GetObject().SetPosition(position);
        if (next == waypoints.end()) break;
        co_await NextFrame();
    }
    onMovementCompleted();
    explosionTrigger->Explosion();
    Use<Haptics>().Play(HapticPreset::HeavyImpact);
    model->SetActive(false);
}

}  // namespace game::consumables
