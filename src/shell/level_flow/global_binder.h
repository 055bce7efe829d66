#pragma once

#include "shell/level_flow/cover_model.h"

namespace platform {
class CameraBlends;
}
namespace game::bullets {
class CriticalHitSystem;
class DamageModifierSystem;
}  // namespace game::bullets
namespace game::enemies {
class EnemyConfig;
}

namespace game::level_flow {

/// The variables and channels through which combat, the level flow and the live events talk without knowing each
/// other. Each is the shared item of its name, so a field that names it reaches the same one.
class GlobalBinder final : public Component, public Singleton<GlobalBinder> {
public:
    void Describe(Fields& fields) override;

    /// Those that the remote configuration may override.
    std::vector<enemies::EnemyConfig*> enemyConfigs;
    bullets::DamageModifierSystem* damageModifierSystem = nullptr;
    bullets::CriticalHitSystem* criticalHitSystem = nullptr;
    /// For the step camera's moves.
    CameraBlends* defaultBlend = nullptr;
    CameraBlends* cutBlend = nullptr;

    EventChannel* languageChanged = nullptr;
    EventChannel* levelCompletedEvent = nullptr;
    /// The payload is the mission index.
    IntEventChannel* levelCreateEvent = nullptr;

    // The running level.
    BoolVariable* isPlaying = nullptr;
    BoolVariable* isBulletTime = nullptr;
    BoolVariable* alarm = nullptr;
    BoolVariable* bannerVisibility = nullptr;
    CoverVariable* currentCover = nullptr;
    /// Where the last target died.
    VectorVariable* lastEnemyPosition = nullptr;
    /// Seconds that the exposure meter takes to fill.
    FloatVariable* playerCoverTime = nullptr;
    IntVariable* levelDifficulty = nullptr;
    /// Added to every level's difficulty; not saved.
    IntVariable* globalLevelDifficulty = nullptr;
    FloatVariable* headshotMultiplier = nullptr;
    /// Percent.
    FloatVariable* headshotDamageBoost = nullptr;
    /// A weapon was granted without being equipped.
    BoolVariable* equipTutorial = nullptr;

    // Its tallies.
    IntVariable* currentHeadshotCount = nullptr;
    IntVariable* currentKillCount = nullptr;
    IntVariable* maxHeadshotCount = nullptr;
    IntVariable* totalKillCount = nullptr;
    IntVariable* rifleShootCount = nullptr;
    IntVariable* rifleHitCount = nullptr;
    IntVariable* sniperShootCount = nullptr;
    IntVariable* sniperHitCount = nullptr;
    IntVariable* machineGunShootCount = nullptr;
    IntVariable* machineGunHitCount = nullptr;

    // What happens in a fight.
    EventChannel* targetReceiveHit = nullptr;
    EventChannel* explosionEvent = nullptr;
    EventChannel* playerHeadshotEvent = nullptr;
    EventChannel* enemyKillEvent = nullptr;
    EventChannel* enemyKillWithBulletEvent = nullptr;
    EventChannel* destroyCarEvent = nullptr;
    EventChannel* destroyToxicBarrelEvent = nullptr;
    EventChannel* destroyExplosiveBarrelEvent = nullptr;
    EventChannel* killEnemyWithHeadshotEvent = nullptr;
    EventChannel* killEnemyWithSniperEvent = nullptr;
    EventChannel* killEnemyWithRifleEvent = nullptr;
    EventChannel* killEnemyWithMachineGunEvent = nullptr;
    EventChannel* headshotWithSniperEvent = nullptr;
    EventChannel* headshotWithRifleEvent = nullptr;
    EventChannel* headshotWithMachineGunEvent = nullptr;
    EventChannel* killEnemyWithExplosiveBarrelEvent = nullptr;
    EventChannel* killEnemyWithToxicBarrelEvent = nullptr;
    EventChannel* shootSniperEvent = nullptr;
    EventChannel* shootRifleEvent = nullptr;
    EventChannel* shootMachineGunEvent = nullptr;

    // Achievements at the end of a level.
    EventChannel* perfectRifleAccuracyEvent = nullptr;
    EventChannel* perfectSniperAccuracyEvent = nullptr;
    EventChannel* finishLevelWithPerfectAccuracyEvent = nullptr;
    EventChannel* finishLevelWithFullHealthEvent = nullptr;
    EventChannel* completeLevelUnderOneMinuteEvent = nullptr;
    EventChannel* completeLevelUnder40SecEvent = nullptr;

private:
    void OnCreate() override;
};

}  // namespace game::level_flow
