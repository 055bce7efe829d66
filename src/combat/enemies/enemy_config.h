#pragma once

#include "shell/game.h"

namespace game::remote_config {
struct EnemyDifficultyData;
}

namespace game::enemies {

/// One kind of enemy at every difficulty.
class EnemyConfig final : public DataAsset {
public:
    struct Step {
        void Describe(Fields& fields);

        int baseHealth = 0;
        /// Of one bullet that lands, or of one tick of flame.
        int damage = 10;
        int fireCount = 5;
        float sprayAngle = 3;
        float fireInterval = 0.1F;
        /// Seconds exposed after a volley, or flaming; and then hidden.
        float coverOffWaitDuration = 2;
        float coverInWaitDuration = 2;
        /// Volleys between two changes of cover, or NeverSwap.
        int coverSwapShootLimit = 1;
        bool coverLoop = false;
        /// The template that a spawner makes.
        TemplatePath resourcesPath;
    };

    static constexpr int NeverSwap = -1;

    /// A row is authored as what differs from the row before it.
    void Describe(Fields& fields) override;

    /// The row for the difficulty of the running level, or the last.
    const Step& GetStep() const;

    /// Overwrites the rows that the data names; what names no config or no row is skipped.
    static void Override(std::span<EnemyConfig* const> configs, const remote_config::EnemyDifficultyData& data);

    std::string key;
    std::vector<Step> difficultyStep;

private:
    IntVariable* levelDifficulty = nullptr;
    IntVariable* globalLevelDifficulty = nullptr;
};

/// An enemy's own copy of its row, made on first use. It stands before the components that listen to the health, which
/// it sets when it starts.
class EnemyConfigSource final : public Component {
public:
    void Describe(Fields& fields) override;

    EnemyConfig::Step& Config();

private:
    void OnStart() override { healthReference->Set(Config().baseHealth); }

    IntReference healthReference;
    EnemyConfig* configData = nullptr;
    std::optional<EnemyConfig::Step> _currentStep;
};

}  // namespace game::enemies
