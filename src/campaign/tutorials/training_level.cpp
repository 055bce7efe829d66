// What makes a level the training: its lessons, and the change of weapon between its covers.

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/tutorials/lesson_guide.h"
#include "combat/hud/game_hud_manager.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/ui/ui.h"

namespace game::tutorials {

/// The lessons of the training. It is a page of the training's scene, and goes with it.
class TutorialInfoView final : public ui::Page {
public:
    void Show() {
        View().Show();
        Get<LessonGuide>()->Teach({Lesson::Rifle, Lesson::Sniper, Lesson::MachineGun});
    }
};
REGISTER_COMPONENT(TutorialInfoView);

class TutorialLevelController final : public Component {
private:
    void OnCreate() override {
        Get<levels::LevelController>()->onLevelInit.Listen(this, [] {
            ui::PanelManager::Get<hud::GameHudManager>()->pauseButton->GetObject().SetActive(false);
            ui::PanelManager::Get<TutorialInfoView>()->Show();
        });
    }
};
REGISTER_COMPONENT(TutorialLevelController);

class SniperTutorialStep final : public Component {
private:
    void OnCreate() override {
        Get<levels::LevelStep>()->OnBegin.Listen(this, [] {
            player::PlayerController::Instance()->weaponController->SetCarriedWeapon(weapons::WeaponType::Sniper);
        });
    }
};
REGISTER_COMPONENT(SniperTutorialStep);

}  // namespace game::tutorials
