#include "combat/enemies/enemy_spawner.h"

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
    if (coverPoints->Children().empty() || !std::ranges::all_of(coverPoints->Children(), isCover)) {
        throw ContentError(coverPoints->Path() + " needs one or more children, each with an EnemyCover");
    }
}

void EnemySpawner::OnStart() {
    PrepareRoute(*spawnPoint, patrolPoints->Get<PointContainer>());
    PrepareRoute(*spawnPoint, coverPoints->Get<PointContainer>());
}

void EnemySpawner::Spawn() {
    Instantiate<EnemyController>(config->GetStep().resourcesPath, spawnPoint)
        ->SetPatrolAndCoverPoints(patrolPoints, coverPoints, isLoop, beginDelay, crossWaitingDuration);
}

}  // namespace game::enemies
