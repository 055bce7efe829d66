#pragma once

// The player holds one cover while waves of enemies, and a few allies, run into whichever covers are free.

#include "campaign/levels/base_defense_cover_info.h"
#include "campaign/levels/level_controller.h"

namespace game::levels {

struct BaseDefenseWaveInfo {
    void Describe(Fields& fields);

    /// From 1.
    int waveNumber = 0;
    int enemyCount = 3;
    float enemySpawnInterval = 1.5F;
    /// Seconds that the player's exposure meter takes to fill.
    float coverTime = 3;
    int enemyHealth = 150;
    int enemyDamage = 10;
    int supportSoldierCount = 1;
    float supportSoldierSpawnInterval = 2;
};

class BaseDefenseLevelController final : public LevelController {
public:
    using Covers = std::vector<Ref<BaseDefenseCoverInfo>>;

    /// Seconds before the enemy turns on an ally.
    static constexpr float MinDeadTime = 10, MaxDeadTime = 40;

    /// A wave is authored as what differs from the wave before it, and is numbered by its place.
    void Describe(Fields& fields) override;
    void Check() const override;
    void Init() override;

    /// Null once all have ended.
    const BaseDefenseWaveInfo* CurrentWave() const;
    int TotalEnemyCount() const;

    Covers EnemyCovers, SupportCovers;

private:
    static void GenerateCoverInfo(const enemies::PointContainer& container, Covers& coverList);
    void OnPlayingChanged(bool isPlaying);
    Routine RunWaves();
    Routine SpawnEnemies(const BaseDefenseWaveInfo* wave);
    Routine SpawnSupport(const BaseDefenseWaveInfo* wave);
    void SpawnEnemy(BaseDefenseCoverInfo& cover);

    float betweenWaveWaitDuration = 1;
    std::vector<BaseDefenseWaveInfo> waveInfo;
    Ref<enemies::PointContainer> enemyCoverPointContainer, supportCoverPointContainer;
    /// The number of waves ended.
    IntVariable* waveIndex = nullptr;
    FloatVariable* coverTime = nullptr;
    CoverSoldierValueList* coverEnemyPair = nullptr;
    CoverSoldierValueList* coverSupportSoldierPair = nullptr;
    IntEventChannel* onWaveStartEvent = nullptr;
    IntEventChannel* onWaveEndEvent = nullptr;

    double _lastSpawnTime = 0;
    int _spawnedCount = 0;
};

}  // namespace game::levels
