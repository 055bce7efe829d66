#include <set>

#include "combat/enemies/enemy_controller.h"
#include "combat/props/barrel.h"
#include "combat/props/destructible_controller.h"
#include "combat/props/explosion_trigger.h"
#include "platform/assets/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

/// Faster than anything thrown that has had time to land.
constexpr float TooFast = 22;
/// Further than the middle of any piece lies above what holds it up.
constexpr float Resting = 0.5F;
/// Nearer than this to one of the points a quarter of the way apart across a piece's faces, something touches it.
constexpr float Touching = 0.03F;

bool IsBone(const RigidBody& body) {
    return body.GetObject().Name().starts_with("rigbone_");
}

/// Whether anything solid but the piece touches one of a box's faces, as when a block lies across a heap or leans on
/// another, with nothing under its middle.
bool IsHeld(const RigidBody& body, const BoxCollider& box, LayerMask holders) {
    const Object& object = box.GetObject();
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0F, 1.0F}) {
            for (int u = -2; u <= 2; ++u) {
                for (int v = -2; v <= 2; ++v) {
                    Vec3 toFace(0);
                    toFace[axis] = side;
                    toFace[(axis + 1) % 3] = static_cast<float>(u) / 2;
                    toFace[(axis + 2) % 3] = static_cast<float>(v) / 2;
                    const Vec3 point = object.TransformPoint(box.center + box.size * 0.5F * toFace);
                    for (const auto& near : Use<Physics>().OverlapSphere(point, Touching, holders, Triggers::Ignore)) {
                        if (near && near->Body() != &body) return true;
                    }
                }
            }
        }
    }
    return false;
}

/// Where a loose piece went wrong, or nothing.
std::string Misplaced(const RigidBody& body) {
    const auto* collider = body.GetObject().Get<Collider>();
    if (!collider) collider = body.GetObject().GetInChildren<Collider>();
    if (!collider) return {};
    const Vec3 middle = collider->Center();
    const float speed = Length(body.Velocity());
    if (speed > TooFast) return fmt::format("{:.1f} m/s", speed);
    const LayerMask scenery = LayerMask::Of({"Default", "Prop"});
    for (const auto& inside : Use<Physics>().OverlapSphere(middle, 0.01F, scenery, Triggers::Ignore)) {
        if (inside && !inside->Body()) return fmt::format("inside {}", inside->GetObject().Path());
    }
    const LayerMask holders = LayerMask::Of({"Default", "Prop", "Debris", "Enemy", "Killed", "Ally", "Player"});
    const auto below = Use<Physics>().Raycast(middle, -WorldUp, 20, holders, Triggers::Ignore);
    if (!below) return "over nothing";
    if (below->distance <= Resting) return {};
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider); box && IsHeld(body, *box, holders)) return {};
    return fmt::format("{:.2f} m over {}", below->distance, below->object->Path());
}

}  // namespace

/// Sets off a grenade at every man of the step, every structure and every explosive barrel of the level at once, waits
/// for the pieces to settle, and reports each loose piece that ended fast, inside scenery, over nothing (through
/// the ground) or far over what is under it with nothing touching it, with where it is; at last how many of how many.
/// A piece that still moves is only on its way.
PLAYTEST_COMMAND("blasts", "[SECONDS]") {
    const float seconds = arguments.Number(8);
    std::vector<Vec3> aims;
    for (const auto* enemy : FindComponents<game::enemies::EnemyController>()) {
        if (enemy->health->Get() > 0) aims.push_back(enemy->GetObject().Position());
    }
    for (const auto* wall : FindComponents<game::props::DestructibleController>()) {
        aims.push_back(wall->GetObject().Position() + WorldForward * 1.5F);
    }
    for (const auto* barrel : FindComponents<game::props::Barrel>()) aims.push_back(barrel->GetObject().Position());
    for (const Vec3 aim : aims) {
        Object* grenade = Instantiate("props/grenade", aim + WorldUp * 1.4F, Quat(1, 0, 0, 0));
        grenade->Get<game::props::ExplosionTrigger>()->Explosion();
        grenade->Destroy();
        driver.RunFor(0.05F);
    }
    driver.RunFor(seconds);
    int count = 0, wrong = 0, moving = 0;
    for (const auto* body : FindComponents<RigidBody>()) {
        if (body->IsKinematic() || IsBone(*body)) continue;
        ++count;
        std::string what = Misplaced(*body);
        if (what.empty()) continue;
        // One thrown onto a roof may still be sliding off it.
        if (!body->IsResting() && Length(body->Velocity()) <= TooFast) {
            ++moving;
            what += ", still moving";
        } else {
            ++wrong;
        }
        const Vec3 p = body->GetObject().Position();
        Report(fmt::format("{} at {:.2f} {:.2f} {:.2f}: {}", body->GetObject().Path(), p.x, p.y, p.z, what));
    }
    Report(fmt::format("{} blasts; {} of {} loose pieces out of place, {} more still on their way", aims.size(), wrong,
                       count, moving));
}

}  // namespace playtest
