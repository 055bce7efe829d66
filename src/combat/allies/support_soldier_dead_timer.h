#pragma once

#include "shell/game.h"

namespace game::enemies {
class EnemyTargetSystem;
}

namespace game::allies {

/// Makes an ally a target of the enemy some time after his step has begun.
class SupportSoldierDeadTimer final : public Component {
public:
    void Describe(Fields& fields) override;

    void StartTimer();

    /// Seconds.
    float duration = 10;

private:
    void OnStart() override;

    enemies::EnemyTargetSystem* targetSystem = nullptr;
};

}  // namespace game::allies
