/*
 * Gathers the shared variables, the event channels and a few systems in one instance, through
 * which other code can reach them, and sets the window's frame rate when it is created. Describe
 * ties each pointer to its item; until then the pointers are null. The class itself only holds
 * them: it raises no channel, listens to none and changes no variable.
 */
#include "shell/level_flow/global_binder.h"

#include "combat/bullets/critical_hit_system.h"
#include "combat/enemies/enemy_config.h"
#include "platform/camera/camera_brain.h"
#include "platform/render/window.h"

namespace game::level_flow {

namespace {
constexpr int FramesPerSecond = 60;
}

REGISTER_COMPONENT(GlobalBinder);

void GlobalBinder::Describe(Fields& fields) {
    // Bound with Add, as the two blends below are, so the rule that a field reaches the shared
    // item of its name is not what fills these three.
    fields.Add("enemyConfigs", enemyConfigs);
    fields.Shared("damageModifierSystem", damageModifierSystem);
    fields.Shared("criticalHitSystem", criticalHitSystem);
    fields.Add("defaultBlend", defaultBlend);
    fields.Add("cutBlend", cutBlend);
    fields.Shared("languageChanged", languageChanged);
    // GameManager listens to this same channel through its levelCompleteEvent field, which is
    // bound under this name.
    fields.Shared("levelCompletedEvent", levelCompletedEvent);
    // The only channel here that carries a number; the others are plain EventChannels.
    fields.Shared("levelCreateEvent", levelCreateEvent);

    // GameManager writes this same variable: true in Play, false on a restart and on the return to
    // the menu.
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("isBulletTime", isBulletTime);
    fields.Shared("alarm", alarm);
    fields.Shared("bannerVisibility", bannerVisibility);
    // Holds a whole CoverModel, whose equality treats two NaN run speeds as the same.
    fields.Shared("currentCover", currentCover);
    fields.Shared("lastEnemyPosition", lastEnemyPosition);
    fields.Shared("playerCoverTime", playerCoverTime);
    fields.Shared("levelDifficulty", levelDifficulty);
    fields.Shared("globalLevelDifficulty", globalLevelDifficulty);
    fields.Shared("headshotMultiplier", headshotMultiplier);
    fields.Shared("headshotDamageBoost", headshotDamageBoost);
    fields.Shared("equipTutorial", equipTutorial);

    // Shots and hits have a separate pair of counters for the rifle, the sniper and the machine
    // gun. Nothing here counts or resets them, so that is left to the code that shares them.
    fields.Shared("currentHeadshotCount", currentHeadshotCount);
    fields.Shared("currentKillCount", currentKillCount);
    fields.Shared("maxHeadshotCount", maxHeadshotCount);
    fields.Shared("totalKillCount", totalKillCount);
    fields.Shared("rifleShootCount", rifleShootCount);
    fields.Shared("rifleHitCount", rifleHitCount);
    fields.Shared("sniperShootCount", sniperShootCount);
    fields.Shared("sniperHitCount", sniperHitCount);
    fields.Shared("machineGunShootCount", machineGunShootCount);
    fields.Shared("machineGunHitCount", machineGunHitCount);

    // The string is what links a field to the other users of its item. Changed here alone, it
    // would tie the field to a different item from the one they use, while the member kept its old
    // name.
    fields.Shared("targetReceiveHit", targetReceiveHit);
    fields.Shared("explosionEvent", explosionEvent);
    fields.Shared("playerHeadshotEvent", playerHeadshotEvent);
    fields.Shared("enemyKillEvent", enemyKillEvent);
    fields.Shared("enemyKillWithBulletEvent", enemyKillWithBulletEvent);
    fields.Shared("destroyCarEvent", destroyCarEvent);
    fields.Shared("destroyToxicBarrelEvent", destroyToxicBarrelEvent);
    fields.Shared("destroyExplosiveBarrelEvent", destroyExplosiveBarrelEvent);
    fields.Shared("killEnemyWithHeadshotEvent", killEnemyWithHeadshotEvent);
    fields.Shared("killEnemyWithSniperEvent", killEnemyWithSniperEvent);
    fields.Shared("killEnemyWithRifleEvent", killEnemyWithRifleEvent);
    fields.Shared("killEnemyWithMachineGunEvent", killEnemyWithMachineGunEvent);
    fields.Shared("headshotWithSniperEvent", headshotWithSniperEvent);
    fields.Shared("headshotWithRifleEvent", headshotWithRifleEvent);
    fields.Shared("headshotWithMachineGunEvent", headshotWithMachineGunEvent);
    fields.Shared("killEnemyWithExplosiveBarrelEvent", killEnemyWithExplosiveBarrelEvent);
    fields.Shared("killEnemyWithToxicBarrelEvent", killEnemyWithToxicBarrelEvent);
    fields.Shared("shootSniperEvent", shootSniperEvent);
    fields.Shared("shootRifleEvent", shootRifleEvent);
    fields.Shared("shootMachineGunEvent", shootMachineGunEvent);

    fields.Shared("perfectRifleAccuracyEvent", perfectRifleAccuracyEvent);
    fields.Shared("perfectSniperAccuracyEvent", perfectSniperAccuracyEvent);
    fields.Shared("finishLevelWithPerfectAccuracyEvent", finishLevelWithPerfectAccuracyEvent);
    fields.Shared("finishLevelWithFullHealthEvent", finishLevelWithFullHealthEvent);
    fields.Shared("completeLevelUnderOneMinuteEvent", completeLevelUnderOneMinuteEvent);
    fields.Shared("completeLevelUnder40SecEvent", completeLevelUnder40SecEvent);
}

void GlobalBinder::OnCreate() {
    BecomeInstance();
    // Without a Window module the lookup gives null, and the frame rate is left alone while the
    // binder still becomes the instance.
    if (auto* window = FindModule<Window>()) window->SetFrameRate(FramesPerSecond);
}

}  // namespace game::level_flow
