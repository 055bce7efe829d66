/*
 * Holds what is asked of a body until the simulation takes it up. Forces, torque and a new
 * velocity only fill fields here, which Dynamics can reach as a friend, and each of them wakes the
 * body. A body is with Dynamics only while it is both enabled and dynamic, so enabling, disabling
 * and SetKinematic each keep that list right. Joint links bones once, at creation, and the mark it
 * leaves decides whether SetKinematic restores a pose.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/bullet/dynamics.h"
#include "platform/physics/physics.h"

namespace platform {

REGISTER_COMPONENT(RigidBody);
REGISTER_COMPONENT(Joint);

void RigidBody::Describe(Fields& fields) {
    fields.Add("mass", mass);
    fields.Add("isKinematic", _isKinematic);
    fields.Add("drag", drag);
    fields.Add("angularDrag", angularDrag);
    fields.Add("friction", friction);
    fields.Add("bounce", bounce);
    fields.Add("isScenery", isScenery);
    if (mass <= 0) fields.Source().Fail("expected a mass above 0");
}

void RigidBody::OnCreate() {
    // The value stays the same; the call is for its loop, which hands the body to colliders that
    // are already placed.
    SetScenery(isScenery);
}

void RigidBody::SetScenery(bool isPartOfScenery) {
    isScenery = isPartOfScenery;
    for (Collider* collider : GetAllInChildren<Collider>()) {
        // Passes the collider's own body rather than this one, so a collider under a nearer body
        // keeps that body.
        if (PlacedCollider* placed = Use<Physics>().Colliders().Find(*collider)) placed->SetBody(collider->Body());
    }
}

void RigidBody::OnEnable() {
    if (!_isKinematic) Use<Physics>().Bodies().Add(*this);
}

void RigidBody::OnDisable() {
    // Also runs for kinematic bodies, which are not in the list, so Remove must accept a body it
    // does not hold.
    Use<Physics>().Bodies().Remove(*this);
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    _isKinematic = isKinematic;
    // Nothing pending crosses the switch: a push left over from the last dynamic spell would
    // otherwise act in the next.
    _isAsleep = _hasNewVelocity = false;
    _velocity = _torque = Vec3(0);
    _pushes.clear();
    if (isKinematic) {
        Use<Physics>().Bodies().Remove(*this);
        if (_isBone) GetObject().SetLocalPose(_heldPosition, _heldRotation);
        return;
    }
    // Taken before Add, while the simulation cannot yet have moved the object. A disabled body is
    // added later by OnEnable.
    _heldPosition = GetObject().LocalPosition();
    _heldRotation = GetObject().LocalRotation();
    if (IsActiveAndEnabled()) Use<Physics>().Bodies().Add(*this);
}

void RigidBody::AddForce(Vec3 force) {
    if (_isKinematic) return;
    _pushes.push_back({force, {}});
    _isAsleep = false;
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position) {
    AddForce(force);
    // On a kinematic body AddForce has pushed nothing, so back() could be called on an empty list
    // without this test.
    if (!_isKinematic) _pushes.back().position = position;
}

void RigidBody::AddTorque(Vec3 torque) {
    if (_isKinematic) return;
    _torque += torque;
    _isAsleep = false;
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier) {
    const Collider* collider = GetInChildren<Collider>();
    const Vec3 middle = collider ? collider->Center() : GetObject().Position();
    const float distance = Distance(middle, center);
    // A distance is never negative, so this also turns away a radius of 0, by which the last line
    // would divide.
    if (distance >= radius) return;
    // The blast meets the side that faces it, which is what makes debris tumble.
    constexpr float NearSide = 0.12F;
    const Vec3 direction = Normalized(middle - (center - WorldUp * upwardsModifier));
    // With a force of 100 and a radius of 10, a body 4 away gets 60. The lowered centre bends only
    // the direction, not the fading.
    AddForceAtPosition(direction * force * (1 - distance / radius), MoveTowards(middle, center, NearSide));
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (_isKinematic) return;
    _velocity = velocity;
    _hasNewVelocity = true;
    _isAsleep = false;
}

void Joint::Describe(Fields& fields) {
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("z", z);
    fields.Add("stiffness", stiffness);
}

void Joint::Check() const {
    if (!Get<RigidBody>() || !FindParentBody()) {
        throw ContentError("the Joint on " + GetObject().Path() + " needs a RigidBody beside it and one above it");
    }
}

RigidBody* Joint::FindParentBody() const {
    const Object* parent = GetObject().Parent();
    // The search starts at the parent object, so the body beside the joint is not taken for its
    // own parent.
    return parent ? parent->GetInParent<RigidBody>() : nullptr;
}

void Joint::OnCreate() {
    // Throws unless both bodies exist, which the lines below rely on when they dereference them.
    Check();
    _parent = FindParentBody();
    _parent->_isBone = Get<RigidBody>()->_isBone = true;
    // For unit quaternions the conjugate is the inverse: a parent turned by 30 degrees and a bone
    // by 50 about the same axis give a rest of 20.
    _rest = glm::conjugate(_parent->GetObject().Rotation()) * GetObject().Rotation();
}

}  // namespace platform
