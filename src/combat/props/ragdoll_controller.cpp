/*
 * Holds a body's rigid parts kinematic while it lives and releases them at death, with the gun
 * following shortly after. Update keeps measuring the object's velocity so that the released parts
 * carry on with it.
 */
#include "combat/props/ragdoll_controller.h"

#include "combat/enemies/battle_cues.h"
#include "combat/props/hittable_prop.h"
#include "platform/physics/rigid_body.h"

namespace game::props {
namespace {

constexpr float GunDropDelay = 0.1F;

}  // namespace

REGISTER_COMPONENT(RagdollController);
REGISTER_COMPONENT(GunRigidbodyController);

void RagdollController::Describe(Fields& fields) {
    fields.Shared("healthRef", healthRef, "local:health");
    fields.Child("spineRigidbody", spineRigidbody, "rigbone_spine");
    fields.Add("tagToSearch", tagToSearch);
}

void RagdollController::OnStart() {
    healthRef->OnChanged.Listen(this, &RagdollController::OnHealthChange);
    _lastPosition = GetObject().Position();
    for (RigidBody* body : GetAllInChildren<RigidBody>()) {
        body->SetKinematic(true);
        _rigidbodies.emplace_back(body);
    }
    Retag(tagToSearch, "Untagged");
    // Until the step begins, parts with the searched tag are untagged, so code that selects by
    // that tag passes them over.
    enemies::WhenStepBegins(*this, [this] { Retag("Untagged", tagToSearch); });
}

void RagdollController::Retag(std::string_view from, const std::string& to) {
    for (const Ref<RigidBody>& body : _rigidbodies) {
        if (body && body->GetObject().Tag() == from) body->GetObject().SetTag(to);
    }
}

void RagdollController::Update() {
    // With time stopped the division below would be by zero; the last position is kept for the
    // next moving frame.
    if (Time::Delta() <= 0) return;
    const Vec3 position = GetObject().Position();
    _velocity = (position - std::exchange(_lastPosition, position)) / Time::Delta();
}

void RagdollController::OnHealthChange(int value) {
    if (value > 0) return;
    for (const Ref<RigidBody>& body : _rigidbodies) {
        // Parts already released are skipped, so another change at or below zero does not reset
        // their velocity.
        if (!body || !body->IsKinematic()) continue;
        body->GetObject().SetLayer(LayerNamed("Killed"));
        body->SetKinematic(false);
        body->SetVelocity(_velocity);
    }
}

void GunRigidbodyController::Describe(Fields& fields) {
    fields.Shared("health", health, "local:health");
}

void GunRigidbodyController::OnStart() {
    health->OnChangedFrom.Listen(this, [this](int old, int value) {
        // Only a drop counts, not a rise that stays at or below zero. Real time keeps the delay at
        // 0.1 seconds, where a time scale of 0.2 would stretch it to 0.5.
        if (value <= 0 && value < old) DelayedCall(this, GunDropDelay, [this] { Drop(); }).RealTime();
    });
}

void GunRigidbodyController::Drop() {
    Detach(GetObject());
    // It has no receiver above it any more, so it must not pass for a body part.
    GetObject().SetTag("Untagged");
    Get<RigidBody>()->SetKinematic(false);
}

}  // namespace game::props
