#pragma once

// The eyes of the bot: it reads the scene to know what could be shot from where the camera is, and changes nothing.

#include <optional>

#include "combat/enemies/enemy_controller.h"
#include "platform/physics/collider.h"

namespace playtest {

using namespace platform;

struct Sighting {
    /// Where to aim, allowing for his movement.
    Vec3 point{0};
    /// Whether a bullet would get there, or at least break what is in the way.
    bool isClear = false;
};

class Spotter {
public:
    /// With a `mark`, it has eyes only for the thing of that name, for as long as there is one.
    Spotter(bool prefersHead, std::string mark) : _prefersHead(prefersHead), _mark(std::move(mark)) {}

    void PreferHead(bool prefersHead) { _prefersHead = prefersHead; }

    /// Once a frame. It keeps to one enemy while he shows himself. Nothing when none is alive.
    std::optional<Sighting> Look(const Object& eye);
    /// Game seconds since it picked the present enemy.
    float SecondsOnEnemy() const { return Time::Now() - _pickedAt; }
    /// Whether a shot along the eye's forward would strike that enemy; with `isPicky`, in the part that is aimed at.
    bool IsOnTarget(const Object& eye, bool isPicky) const;
    /// What stands between the eye and the enemy it is waiting for: for the author of a level that cannot be won.
    std::string Obstacle(const Object& eye) const;

private:
    /// The best part that can be hit, or null.
    Collider* VisiblePart(const game::enemies::EnemyController& enemy, Vec3 from) const;

    std::optional<Sighting> LookAtMark(Vec3 from);

    bool _prefersHead;
    std::string _mark;
    Ref<game::enemies::EnemyController> _enemy;
    Ref<Collider> _part;
    Vec3 _lastPoint{0};
    float _pickedAt = 0;
};

}  // namespace playtest
