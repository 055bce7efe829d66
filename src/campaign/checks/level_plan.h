#pragma once

// The content check never plays a level. It reads the template, whose objects have their poses but no life, into this
// plan, and measures that against a copy of the level's colliders (`Stage`).

#include "shell/game.h"

namespace game::levels {
class LevelController;
class SubStep;
}  // namespace game::levels

namespace game::level_checks {

/// The points of one enemy or ally.
struct SoldierPlan {
    const Object* spawn = nullptr;
    std::vector<Object*> covers, patrol;
};

struct CoverPlan {
    /// Where the soldier takes cover.
    const Object& Point() const { return *route.back(); }
    /// The resting view's camera.
    Vec3 Eye() const;

    const levels::SubStep* subStep = nullptr;
    std::vector<Object*> route;
    std::vector<SoldierPlan> enemies;
};

struct LevelPlan {
    /// Throws ContentError for a template that is no level.
    explicit LevelPlan(std::string_view path);

    bool HasGunPost() const;

    const levels::LevelController* level = nullptr;
    bool isDefense = false;
    std::vector<CoverPlan> covers;
    std::vector<SoldierPlan> allies;
    std::vector<const Object*> keyCrates;
};

}  // namespace game::level_checks
