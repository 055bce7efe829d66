#pragma once

#include "shell/game.h"

namespace game::allies {

/// Places an ally in a level step as the level is made. Its children are "SpawnPoint" and "CoverPoints".
class SupportSoldierSpawner final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

private:
    void OnCreate() override;

    StringVariable* resourcesPath = nullptr;
    /// Seconds from the step's beginning until the enemy shoots at him.
    float deadTimer = 10;
    Ref<Object> spawnPoint, coverPoints;
};

}  // namespace game::allies
