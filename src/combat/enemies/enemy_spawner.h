#pragma once

#include "shell/game.h"

namespace game::enemies {

class EnemyConfig;

/// Stands in a level step for an enemy who appears when that begins. Its children are "SpawnPoint", "CoverPoints" and
/// "PatrolPoints".
class EnemySpawner final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    void Spawn();

    EnemyConfig* config = nullptr;

private:
    void OnStart() override;

    Ref<Object> spawnPoint, coverPoints, patrolPoints;
    bool isLoop = true;
    float beginDelay = 0;
    float crossWaitingDuration = 1;
};

}  // namespace game::enemies
