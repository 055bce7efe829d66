/*
 * Collects the children of an object as the points of a route, and can set them down on the
 * ground.
 */
#include "combat/enemies/point_container.h"

#include "platform/physics/physics.h"

namespace game::enemies {

REGISTER_COMPONENT(PointContainer);

namespace {
constexpr float SnapFromAbove = 10;
constexpr float SnapReach = 100;
}  // namespace

void PointContainer::RegisterPoints() {
    for (Object* point : GetObject().Children()) List.emplace_back(point);
}

void PointContainer::Snap() {
    for (Object* point : GetObject().Children()) {
        // Starting 10 higher also catches points sunk into the ground; the ray then ends 90 below
        // the point. Where it hits nothing, the point stays put.
        const Vec3 above = point->Position() + WorldUp * SnapFromAbove;
        if (const auto ground = Use<Physics>().Raycast(above, -WorldUp, SnapReach, {}, Triggers::Ignore)) {
            point->SetPosition(ground->point);
        }
    }
}

}  // namespace game::enemies
