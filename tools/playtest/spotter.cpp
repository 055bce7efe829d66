/*
 * Casts spheres from the eye to find out where to aim and whether a shot would land. Look picks an
 * enemy and a part of him, or the marked object, and stores the choice. IsOnTarget and Obstacle
 * judge by what the last Look stored, so Look has to come first. The present enemy is preferred
 * for as long as some part of him can be hit.
 */
#include "tools/playtest/spotter.h"

#include <fmt/format.h>

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/shot.h"
#include "combat/weapons/weapon_controller.h"

namespace playtest {

using game::enemies::EnemyController;

namespace {

/// The frames by which the view trails what it follows.
constexpr float LeadFrames = 3;
/// A little wider than a bullet, so that no shot is tried that only just clears an edge.
constexpr float Clearance = 0.045F;

// The direction must have unit length, as it also scales the cast's start ahead of the eye. The
// weapon's own layer mask decides what can be in the way.
std::optional<RayHit> FirstHit(Vec3 eye, Vec3 direction, float radius) {
    using namespace game::weapons;
    const LayerMask layers = game::player::PlayerController::Instance()->weaponController->layerMask;
    return Use<Physics>().SphereCast(eye + direction * ShotLead, radius, direction, ShotRange, layers);
}

bool IsBreakable(const RayHit& hit) {
    const std::string& tag = hit.object->Tag();
    return tag == "Destructible" || tag == "HittableProp" || tag == "ActiveEnvironment";
}

/// The living enemies of the present cover; those of later ones cannot end the wait here.
std::vector<EnemyController*> Enemies() {
    const auto* step = game::levels::LevelController::Instance()->GetStepController().CurrentStep();
    std::vector<EnemyController*> alive;
    for (const auto& enemy : step->CurrentSubStep()->Targets()) {
        if (enemy && enemy->health->Get() > 0) alive.push_back(enemy);
    }
    return alive;
}

}  // namespace

Collider* Spotter::VisiblePart(const EnemyController& enemy, Vec3 from) const {
    // Lower ranks are tried first: the head is 0 or 2 depending on the preference, spine and chest
    // are 1, other parts 3. The sort is stable, so equals keep their order.
    const auto rank = [this](const Collider* part) {
        const std::string& name = part->GetObject().Name();
        if (name.ends_with("head")) return _prefersHead ? 0 : 2;
        return name.ends_with("spine") || name.ends_with("chest") ? 1 : 3;
    };
    std::vector<Collider*> parts = enemy.GetAllInChildren<Collider>();
    std::erase_if(parts, [](const Collider* part) { return part->GetObject().Tag() != "Target"; });
    std::ranges::stable_sort(parts, {}, rank);

    Collider* behindBreakable = nullptr;
    for (Collider* part : parts) {
        const auto hit = FirstHit(from, Normalized(part->Center() - from), Clearance);
        // Striking another part of the same enemy on the way also counts as a clear shot.
        if (hit && hit->object->IsBelow(&enemy.GetObject())) return part;
        // Only a fallback: a part of lower rank with a clear way still wins over a head behind
        // something breakable.
        if (hit && IsBreakable(*hit) && !behindBreakable) behindBreakable = part;
    }
    return behindBreakable;
}

std::optional<Sighting> Spotter::LookAtMark(Vec3 from) {
    const Object* mark = game::levels::LevelController::Instance()->GetObject().Find(_mark);
    _part = mark ? mark->GetInChildren<Collider>() : nullptr;
    if (!_part) return std::nullopt;
    // Its middle may be hidden, as a tank's is by its bearer.
    constexpr float Aside = 0.22F;
    // The middle is tried first, then a point up and to either side, turned with the object. If
    // none is clear, the middle is returned as not clear.
    for (const Vec3 offset : {Vec3(0), Vec3(Aside, Aside, 0), Vec3(-Aside, Aside, 0)}) {
        const Vec3 point = _part->Center() + _part->GetObject().TransformDirection(offset);
        const auto hit = FirstHit(from, Normalized(point - from), game::weapons::ShotRadius);
        if (hit && hit->collider.Get() == _part.Get()) return Sighting{point, true};
    }
    return Sighting{_part->Center(), false};
}

std::optional<Sighting> Spotter::Look(const Object& eye) {
    if (!_mark.empty()) return LookAtMark(eye.Position());
    std::vector<EnemyController*> enemies = Enemies();
    if (enemies.empty()) return std::nullopt;
    const auto headOf = [](const EnemyController* enemy) { return enemy->viewReceiver->headPoint->Position(); };
    std::ranges::stable_sort(enemies, {}, [&](const EnemyController* enemy) {
        // Angles are never negative, so -1 puts the present enemy first. The others follow by how
        // far the view must turn: 5 degrees before 40.
        return enemy == _enemy ? -1 : Angle(eye.Forward(), headOf(enemy) - eye.Position());
    });

    for (EnemyController* enemy : enemies) {
        Collider* part = VisiblePart(*enemy, eye.Position());
        if (!part) continue;
        // Movement is measured only on the same part as last time; otherwise a switch from head to
        // chest would pass for motion. A part that moved 0.02 since the last look is led by 0.06.
        const Vec3 movement = part == _part ? part->Center() - _lastPoint : Vec3(0);
        // Has to come before the assignment below, which would hide the change of enemy.
        if (enemy != _enemy) _pickedAt = Time::Now();
        _enemy = enemy;
        _part = part;
        _lastPoint = part->Center();
        return Sighting{_lastPoint + movement * LeadFrames, true};
    }
    // Nobody can be hit, so it watches the head of the first in order. Clearing the part keeps
    // IsOnTarget false meanwhile.
    _enemy = enemies.front();
    _part = nullptr;
    return Sighting{headOf(_enemy), false};
}

bool Spotter::IsOnTarget(const Object& eye, bool isPicky) const {
    const auto hit = FirstHit(eye.Position(), eye.Forward(), game::weapons::ShotRadius);
    if (!_mark.empty()) return hit && hit->collider.Get() == _part.Get();
    if (!hit || !_enemy || !_part) return false;
    // What is struck here is not the enemy, so the view must instead be within one degree of the
    // part's last position, without the lead.
    if (IsBreakable(*hit)) return Angle(eye.Forward(), _lastPoint - eye.Position()) < 1;
    return isPicky ? hit->collider.Get() == _part.Get() : hit->object->IsBelow(&_enemy->GetObject());
}

std::string Spotter::Obstacle(const Object& eye) const {
    if (!_enemy) return "no enemy is left";
    const Vec3 head = _enemy->viewReceiver->headPoint->Position();
    // Cast towards the head rather than along the view, so the answer holds wherever the camera
    // points.
    const auto hit = FirstHit(eye.Position(), Normalized(head - eye.Position()), Clearance);
    return fmt::format(
        "the way to the head at {} ends {}, and the view is {:.0f} degrees off", ToJson(glm::round(head)),
        hit ? fmt::format("on {} ({}) at {}", hit->object->Path(), hit->object->Tag(), ToJson(glm::round(hit->point)))
            : "nowhere",
        Angle(eye.Forward(), head - eye.Position()));
}

}  // namespace playtest
