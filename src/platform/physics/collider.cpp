/*
 * Connects collider components to the set held by Physics and turns their settings into shapes.
 * Enabling adds a collider to the set and disabling removes it. MakeShape multiplies positions and
 * sizes by the scale it is given, so the shape needs no scaling later.
 */
#include "platform/physics/collider.h"

#include "platform/physics/bullet/collider_set.h"
#include "platform/physics/bullet/convert.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace platform {
namespace {

// Round shapes cannot stretch unevenly, so they take the strongest factor: (1, -3, 2) gives 3.
float Largest(Vec3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

RigidBody* Collider::Body() const {
    return GetInParent<RigidBody>();
}

Vec3 Collider::Center() const {
    PlacedCollider* placed = Use<Physics>().Colliders().Find(*this);
    if (!placed) return GetObject().Position();
    // The bounds are brought up to date before they are read.
    placed->Refresh();
    return FromBullet((placed->min + placed->max) / 2);
}

void Collider::OnEnable() {
    Use<Physics>().Colliders().Add(*this);
}

void Collider::OnDisable() {
    Use<Physics>().Colliders().Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", center);
    fields.Add("size", size);
}

std::shared_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const {
    return Shape::Box(center * scale, size * scale);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("center", center);
    fields.Add("radius", radius);
}

std::shared_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
    return Shape::Capsule(center * scale, center * scale, radius * Largest(scale));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    Vec3 center{0};
    float height = 0;
    fields.Add("radius", radius);
    fields.Add("center", center);
    fields.Add("height", height);
    // The height includes both caps. Height 2 with radius 0.5 puts the ends 0.5 above and below
    // the centre; a height under twice the radius gives a sphere. `from` and `to` are described
    // afterwards, once they hold these values.
    const Vec3 half = WorldUp * std::max(height / 2 - radius, 0.0F);
    from = center - half;
    to = center + half;
    fields.Add("from", from);
    fields.Add("to", to);
}

std::shared_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
    return Shape::Capsule(from * scale, to * scale, radius * Largest(scale));
}

}  // namespace platform
