/*
 * Decides whether an enemy notices a point, with the plain distance and angle tests first and the
 * raycast last.
 */
#include "combat/enemies/enemy_view_controller.h"

#include "platform/physics/physics.h"

namespace game::enemies {

REGISTER_COMPONENT(EnemyViewController);

void EnemyViewController::Describe(Fields& fields) {
    fields.Child("viewPoint", viewPoint, "EyePoint");
    fields.Add("raycastMask", raycastMask);
    fields.Add("viewAngle", viewAngle);
    fields.Add("viewDistance", viewDistance);
    fields.Add("hearDistance", hearDistance);
}

bool EnemyViewController::CheckVisibility(Vec3 target) const {
    constexpr float RayOvershoot = 5;
    const Object& eye = viewPoint->GetObject();
    const Vec3 way = target - eye.Position();
    if (Length(way) > viewDistance) return false;
    // Comes before the angle and the ray: at the default of 3, a point 2 away behind his back is
    // noticed.
    if (Length(way) <= hearDistance) return true;
    if (Angle(way, eye.Forward()) > viewAngle) return false;
    // Cast from the target back to the eye. The extra 5 lets the ray reach the eye's collider from
    // the very edge of sight; anything hit before it hides the target.
    const auto hit = Use<Physics>().Raycast(target, -way, viewDistance + RayOvershoot, raycastMask, Triggers::Ignore);
    return hit && hit->collider == viewPoint;
}

}  // namespace game::enemies
