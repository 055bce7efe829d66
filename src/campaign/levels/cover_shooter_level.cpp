// The ordinary kind of level: the player clears the enemies of one cover after another.

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/hud/step_info_view.h"
#include "combat/machine_gun/machine_gun_controller.h"
#include "shell/level_flow/global_binder.h"

namespace game::levels {

class CoverShooterLevelController final : public LevelController {
public:
    // The base prepares the level first, because the step controller must be ready before its
    // steps are counted. The signal comes last, when the view already has its points and listens
    // for steps.
    void Init() override {
        LevelController::Init();
        shouldBlockBulletTime->Set(false);
        hud::StepInfoView::Instance()->InitializePoints(static_cast<int>(GetStepController().Steps().size()));
        OnStepStarted.Listen(this, &CoverShooterLevelController::UpdateStepInfo);
        onLevelInit.Raise();
    }

private:
    void UpdateStepInfo(LevelStep* step) {
        const auto& steps = GetStepController().Steps();
        // The view gets the step's place from 0: the third step gives 2.
        hud::StepInfoView::Instance()->UpdateView(
            static_cast<int>(std::ranges::find(steps, step, &Ref<LevelStep>::Get) - steps.begin()));
    }
};
REGISTER_COMPONENT(CoverShooterLevelController);

class CoverShooterSubStep final : public SubStep {
public:
    // The enemies below this cover exist only after LevelStep::Begin has spawned them, so they are
    // gathered here and not at creation. Five enemies raise both totals by 5.
    void Init() override {
        for (auto* enemy : GetAllInChildren<enemies::EnemyController>()) _targets.emplace_back(enemy);
        const auto& binder = *level_flow::GlobalBinder::Instance();
        binder.maxHeadshotCount->Add(static_cast<int>(_targets.size()));
        binder.totalKillCount->Add(static_cast<int>(_targets.size()));
    }

    void Begin() override {
        OnBegin.Raise();
        if (auto* gun = MachineGun()) gun->Begin();
    }

    void Arrive() override {
        if (auto* gun = MachineGun()) gun->Active();
    }

    bool IsDone() override {
        // An enemy whose object is gone counts as dead, and a cover without enemies is done at
        // once. LevelStep asks repeatedly, and also about covers not yet reached, so Passive can
        // be called more than once.
        if (std::ranges::any_of(_targets, [](const auto& enemy) { return enemy && enemy->health->Get() > 0; }))
            return false;
        if (auto* gun = MachineGun()) gun->Passive();
        return true;
    }
};
REGISTER_COMPONENT(CoverShooterSubStep);

}  // namespace game::levels
