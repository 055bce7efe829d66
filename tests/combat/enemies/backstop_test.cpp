/*
 * Loads the game scene and fires shots from many points past the player, each of which must hit
 * something.
 */
#include "combat/player/player_controller.h"
#include "combat/weapons/shot.h"
#include "platform/scene/scenes.h"
#include "shell/save/save_load_manager.h"
#include "tests/support/services_test.h"

namespace game::enemies {
namespace {

using BackstopTest = ServicesTest;

// A shot that hits nothing does no harm, so a player against the open sky would be safe for ever.
TEST_F(BackstopTest, CatchesEveryStrayShotFromWhereverThePlayerCanAim) {
    Asset<save::SaveLoadManager>().Init();
    Use<Scenes>().Load("GameScene");
    Object& player = player::PlayerController::Instance()->GetObject();
    // A place far from the origin and a turned heading, so that the shots are not caught just
    // because the player stands at the scene's start.
    player.SetPose({1500, 3, 90}, Euler({0, 110, 0}));
    const float widest = Shared<Variable<Vec2>>("angleLimits").Get().x;

    for (const float bearing : {-widest, 0.0F, widest}) {
        for (const Vec3 place : {Vec3(0, 1, 8), Vec3(0, 9, 15), Vec3(0, 1, 55)}) {
            // The place is turned by the bearing and read in the player's own space: near and low,
            // raised, or far off.
            const Vec3 muzzle = player.TransformPoint(AngleAxis(bearing, WorldUp) * place);
            for (const Vec3 stray : {Vec3(-15, 15, 0), Vec3(-15, -15, 0), Vec3(15, 15, 0), Vec3(15, -15, 0)}) {
                // Aims from the muzzle back at the player, then strays 15 degrees both up or down
                // and sideways.
                const Vec3 direction = LookRotation(player.Position() - muzzle) * Euler(stray) * WorldForward;
                EXPECT_FALSE(weapons::CastShot(muzzle, direction, LayerMask::Of({"Player"})).empty())
                    << bearing << " degrees, " << place.z << " m";
            }
        }
    }
}

}  // namespace
}  // namespace game::enemies
