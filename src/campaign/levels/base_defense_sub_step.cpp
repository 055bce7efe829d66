/*
 * Ties the machine gun's phases to the level's waves instead of to a fixed set of enemies: the gun
 * goes passive only when the level has no current wave. The level is looked up among the parents
 * at creation, and both IsDone and Targets rely on finding it.
 */
#include "campaign/levels/base_defense_level_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/machine_gun/machine_gun_controller.h"

namespace game::levels {

/// The cover that the player holds until the last wave has ended.
class BaseDefenseSubStep final : public SubStep {
public:
    void Init() override {}

    void Begin() override {
        if (auto* gun = MachineGun()) gun->Begin();
    }

    void Arrive() override {
        if (auto* gun = MachineGun()) gun->Active();
    }

    bool IsDone() override {
        if (_level->CurrentWave()) return false;
        if (auto* gun = MachineGun()) gun->Passive();
        return true;
    }

    std::vector<Ref<enemies::EnemyController>> Targets() const override {
        std::vector<Ref<enemies::EnemyController>> placed;
        // Built anew on each call from the covers as they stand; those with nobody placed are
        // skipped, so the list may be empty.
        for (const BaseDefenseCoverInfo* cover : _level->EnemyCovers) {
            if (cover->PlacedSoldier) placed.emplace_back(cover->PlacedSoldier->Get<enemies::EnemyController>());
        }
        return placed;
    }

private:
    void OnCreate() override { _level = GetInParent<BaseDefenseLevelController>(); }

    Ref<BaseDefenseLevelController> _level;
};
REGISTER_COMPONENT(BaseDefenseSubStep);

}  // namespace game::levels
