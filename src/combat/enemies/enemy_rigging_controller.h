#pragma once

#include "combat/player/rigging_controller.h"

namespace game::enemies {

class EnemyAIController;

/// Bends a soldier towards his aim point while his `aimState` is set.
class AimRig : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual Vec3 Offset() const = 0;

    Ref<Object> aimTransform;

private:
    void OnStart() override;

    Ref<player::RiggingController> riggingController;
    BoolReference aimState;
};

/// A rifleman always aims at the player's head, also when his volley goes to an ally.
class EnemyRiggingController final : public AimRig {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;
    Vec3 Offset() const override;

    Variable<player::RiggingOffsetData>* riggingOffsetData = nullptr;
    Ref<EnemyAIController> enemyAIController;
    IntReference health;
};

/// The flame loop moves the aim point itself.
class FlamethrowerEnemyRiggingController final : public AimRig {
public:
    void Describe(Fields& fields) override;

private:
    Vec3 Offset() const override { return riggingOffset; }

    Vec3 riggingOffset{0};
};

}  // namespace game::enemies
