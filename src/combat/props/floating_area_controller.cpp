/*
 * Moves the parent backwards every frame and shifts sections past the wrap line ahead by the whole
 * chain. The line itself is placed once, when a level controller exists.
 */
#include "combat/props/floating_area_controller.h"

#include "campaign/levels/level_controller.h"

namespace game::props {

using levels::LevelController;

REGISTER_COMPONENT(FloatingAreaController);

void FloatingAreaController::Describe(Fields& fields) {
    fields.Add("parent", parent);
    fields.Child("swapPosition", swapPosition);
    fields.Add("parts", parts);
    fields.Add("speed", speed);
    fields.Add("swapDistance", swapDistance);
}

Routine FloatingAreaController::PlaceWrapLine() {
    constexpr float BehindSpawn = 50;
    co_await Until([] { return LevelController::Instance() != nullptr; });
    Vec3 line = swapPosition->Position();
    line.z = LevelController::Instance()->playerSpawnPoint->Position().z - BehindSpawn;
    swapPosition->SetPosition(line);
}

void FloatingAreaController::Update() {
    if (!parent) return;
    parent->SetPosition(parent->Position() - WorldForward * speed * Time::Delta());
    const Vec3 chain = WorldForward * swapDistance * static_cast<float>(parts.size());
    for (const Ref<Object>& part : parts) {
        // Adding the chain's length, not a fixed position, keeps the spacing: with four sections
        // of 25, one at -41 goes to 59.
        if (part->Position().z <= swapPosition->Position().z) part->SetPosition(part->Position() + chain);
    }
}

}  // namespace game::props
