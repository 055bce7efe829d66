#include "combat/bullets/elemental_bullet_page.h"
#include "combat/bullets/special_bullet_upsell_page.h"
#include "combat/player/player_controller.h"
#include "platform/camera/camera_brain.h"
#include "platform/render/camera.h"
#include "shell/level_flow/game_manager.h"
#include "shell/ui/panel_manager.h"
#include "shell/ui/settings/pause_page.h"
#include "tools/playtest/command.h"

namespace playtest {

using namespace game::bullets;
using game::ui::PanelManager;

// Opens a bullet page in the running level, whatever its place in the campaign.
PLAYTEST_COMMAND("offer-bullets", "Explosive|RapidFire|Elemental") {
    const int kind = arguments.Choice({"Explosive", "RapidFire", "Elemental"});
    if (!game::player::PlayerController::Instance()) Fail("no level is loaded");
    if (kind == 2) return PanelManager::Get<ElementalBulletPage>()->Show();
    PanelManager::Get<SpecialBulletUpsellPage>()->Show(kind == 0 ? BulletType::Explosive : BulletType::RapidFire);
}

// For the moments at which the pause button is out of reach.
PLAYTEST_COMMAND("pause", "") {
    PanelManager::Get<game::ui::PausePage>()->Show();
}

PLAYTEST_COMMAND("expect-time-scale", "LEAST MOST") {
    const double least = arguments.Number(), most = arguments.Number();
    if (Time::Scale() < least || Time::Scale() > most) Fail("the time scale is {}", Time::Scale());
}

PLAYTEST_COMMAND("expect-camera", "NAME") {
    const std::string name = arguments.Word();
    const VirtualCamera* live = game::level_flow::GameManager::Instance()->cameraBrain->LiveCamera();
    if (!live || live->GetObject().Name() != name) Fail("the camera is {}", live ? live->GetObject().Name() : "none");
}

// Where the main camera looks, in degrees: to the right of the world's forward, and above the horizon.
PLAYTEST_COMMAND("camera-angles", "") {
    const Camera* camera = Camera::Main();
    if (!camera) Fail("nothing is being shown");
    const Vec3 forward = camera->GetObject().Forward();
    Report(fmt::format("yaw {:.2f}, pitch {:.2f}", std::atan2(forward.x, forward.z) * RadiansToDegrees,
                       std::asin(Clamp(forward.y, -1, 1)) * RadiansToDegrees));
}

}  // namespace playtest
