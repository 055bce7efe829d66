/*
 * Makes one enemy from the row for the current difficulty, gives him his patrol and cover routes,
 * and decides whether he stays at the spawn point or comes in from somewhere out of sight. Check
 * guarantees a first cover point, which both OnStart and Spawn use without asking.
 */
#include "combat/enemies/enemy_spawner.h"

#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/enemies/arrival.h"
#include "combat/enemies/battle_cues.h"
#include "combat/enemies/enemy_config.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_cover.h"
#include "combat/enemies/point_container.h"

namespace game::enemies {

REGISTER_COMPONENT(EnemySpawner);

void EnemySpawner::Describe(Fields& fields) {
    fields.Require("config", config);
    fields.Add("isLoop", isLoop);
    fields.Add("beginDelay", beginDelay);
    fields.Add("crossWaitingDuration", crossWaitingDuration);
    fields.Child("spawnPoint", spawnPoint);
    fields.Child("coverPoints", coverPoints);
    fields.Child("patrolPoints", patrolPoints);
}

void EnemySpawner::Check() const {
    const auto isCover = [](const Object* point) { return point->Get<EnemyCover>() != nullptr; };
    // The emptiness test is needed because all_of is true for an empty list.
    if (coverPoints->Children().empty() || !std::ranges::all_of(coverPoints->Children(), isCover)) {
        throw ContentError(coverPoints->Path() + " needs one or more children, each with an EnemyCover");
    }
}

void EnemySpawner::OnStart() {
    PrepareRoute(*spawnPoint, patrolPoints->Get<PointContainer>());
    PrepareRoute(*spawnPoint, coverPoints->Get<PointContainer>());
    // This is the same point that Spawn later gives to ComeInUnseen as the place he is heading
    // for.
    PrepareArrival(coverPoints->Children().front()->Position());
}

void EnemySpawner::Spawn() {
    // The enemy becomes a child of the spawn point, which is how other spawners see that this one
    // has been used.
    Object& enemy = *Instantiate(config->GetStep().resourcesPath, spawnPoint);
    enemy.Get<EnemyController>()->SetPatrolAndCoverPoints(patrolPoints, coverPoints, isLoop, beginDelay,
                                                          crossWaitingDuration);
    // The first step's men are in place before the curtain lifts.
    const auto* step = GetInParent<levels::LevelStep>();
    const auto* steps = step ? step->GetInParent<levels::StepController>() : nullptr;
    const bool isFirst = steps && !steps->Steps().empty() && steps->Steps().front().Get() == step;
    const auto* subStep = GetInParent<levels::SubStep>();
    // He stays at the spawn point if he belongs to the first step, if there is no sub-step to take
    // the player's cover from, or if the alarm has not been raised.
    if (isFirst || !subStep || !Shared<BoolVariable>("alarm").Get()) return;
    std::vector<Vec3> taken;
    for (const auto* other : step->GetAllInChildren<EnemyController>()) {
        // The new enemy is already among the step's children and must not block his own place.
        if (&other->GetObject() != &enemy) taken.push_back(other->GetObject().Position());
    }
    // Those still to be made stand where they are authored, if nobody sees the place.
    for (const auto* other : step->GetAllInChildren<EnemySpawner>()) {
        // A spawn point without a child has not been used, so its position is kept free for the
        // man to come. If two of four spawners have made their men, the list holds the other man's
        // position and the two unused points.
        if (other->spawnPoint->ChildCount() == 0) taken.push_back(other->spawnPoint->Position());
    }
    ComeInUnseen(enemy, *coverPoints->Children().front(), subStep->CoverPoint().Position(), taken);
}

}  // namespace game::enemies
