/*
 * Swaps an intact model for a broken one and moves its pieces. Destruct and Hit both go through
 * Broke first, so the dynamic object is active before forces are applied. OnStart collects the
 * pieces that those two and the delayed removal share.
 */
#include "combat/props/destructible_controller.h"

#include "platform/physics/rigid_body.h"
#include "shell/audio/sound_manager.h"

namespace game::props {
namespace {

constexpr float RemovalDelay = 2;
constexpr float RemovalInterval = 0.1F;

}  // namespace

REGISTER_COMPONENT(DestructibleController);

void DestructibleController::Describe(Fields& fields) {
    fields.Child("staticObject", staticObject, "Intact");
    fields.Child("dynamicObject", dynamicObject, "Broken");
    fields.Shared("wallBrokeEvent", wallBrokeEvent);
    fields.Add("soundKey", soundKey);
}

void DestructibleController::OnStart() {
    staticObject->SetActive(true);
    dynamicObject->SetActive(false);
    for (RigidBody* piece : dynamicObject->GetAllInChildren<RigidBody>(true)) _destructibleParts.emplace_back(piece);
}

void DestructibleController::Broke() {
    // Must come before the switch below: the intact model still being active is what marks the
    // first break.
    if (staticObject->IsActiveSelf() && !soundKey.empty()) audio::SoundManager::PlaySoundEffect(soundKey);
    staticObject->SetActive(false);
    dynamicObject->SetActive(true);
    wallBrokeEvent->Raise();
    OnBroke.Raise();
}

void DestructibleController::Destruct(float force, Vec3 explosionCenter, float radius, float upwardsModifier) {
    Broke();
    // A blast calls once for every piece that it meets, and must not push each of them that many times.
    const std::pair blast{Time::Frame(), explosionCenter};
    // Stores this blast and compares it with the last in one step; the same frame and centre mean
    // it has already pushed the pieces.
    if (std::exchange(_lastBlast, blast) == blast) return;
    for (const Ref<RigidBody>& piece : _destructibleParts) {
        if (!piece || Distance(piece->GetObject().Position(), explosionCenter) > radius) continue;
        piece->SetKinematic(false);
        piece->AddExplosionForce(force, explosionCenter, radius, upwardsModifier);
    }
}

void DestructibleController::Hit(float force, Vec3 direction, Vec3 position) {
    Broke();
    for (const Ref<RigidBody>& piece : _destructibleParts) {
        // Force falls off linearly: 500 gives 375 at 0.25 metres and nothing from one metre on.
        if (piece) piece->AddForce(direction * force * Clamp01(1 - Distance(piece->GetObject().Position(), position)));
    }
}

void DestructibleController::DestroyPieces() {
    StartRoutine(RemovePieces());
}

Routine DestructibleController::RemovePieces() {
    co_await Seconds(RemovalDelay);
    for (const Ref<RigidBody>& piece : _destructibleParts) {
        // The first piece goes after about 2.1 seconds, and ten take about three. Pieces already
        // gone still use up their interval.
        co_await Seconds(RemovalInterval);
        if (piece) piece->GetObject().Destroy();
    }
}

}  // namespace game::props
