/*
 * Reads the difficulty rows of each enemy kind, lets remote data overwrite some of their numbers,
 * and picks the row that suits the current difficulty. GetStep hands out the shared row by
 * reference, and EnemyConfigSource copies it the first time its Config is called. An Override
 * therefore reaches enemies whose copy is not made yet, and leaves the others as they are.
 */
#include "combat/enemies/enemy_config.h"

#include "shell/remote_config/enemy_difficulty_data.h"

namespace game::enemies {

REGISTER_ASSET(EnemyConfig);
REGISTER_COMPONENT(EnemyConfigSource);

void EnemyConfig::Step::Describe(Fields& fields) {
    fields.Add("baseHealth", baseHealth);
    fields.Add("damage", damage);
    fields.Add("fireCount", fireCount);
    fields.Add("sprayAngle", sprayAngle);
    fields.Add("fireInterval", fireInterval);
    fields.Add("coverOffWaitDuration", coverOffWaitDuration);
    fields.Add("coverInWaitDuration", coverInWaitDuration);
    fields.Add("coverSwapShootLimit", coverSwapShootLimit);
    fields.Add("coverLoop", coverLoop);
    fields.Add("resourcesPath", resourcesPath);
}

void EnemyConfig::Describe(Fields& fields) {
    Node rows;
    fields.Require("key", key);
    fields.Require("difficultyStep", rows);
    fields.Shared("levelDifficulty", levelDifficulty);
    fields.Shared("globalLevelDifficulty", globalLevelDifficulty);

    // One Step serves all the rows on purpose: a field that a row leaves out keeps the value of
    // the row before. If the first row gives damage 10 and fireCount 5 and the second only damage
    // 15, the second ends up with 15 and 5. Declared inside the loop, it would fall back to the
    // defaults.
    Step step;
    for (const Node& row : rows.Items()) {
        Read(row, step);
        difficultyStep.push_back(step);
    }
    // GetStep clamps to the last index, so it needs at least one row to exist.
    if (difficultyStep.empty()) rows.Fail("expected at least one row");
}

const EnemyConfig::Step& EnemyConfig::GetStep() const {
    // The sum stops at the limits of int instead of overflowing.
    const int difficulty = SaturatingAdd(levelDifficulty->Get(), globalLevelDifficulty->Get());
    // With five rows, levels 3 and 4 add up to 7 and give index 4, the last row; a negative sum
    // gives index 0.
    return difficultyStep[Clamp(difficulty, 0, static_cast<int>(difficultyStep.size()) - 1)];
}

void EnemyConfig::Override(std::span<EnemyConfig* const> configs, const remote_config::EnemyDifficultyData& data) {
    for (const auto& enemy : data.EnemyDifficultyList) {
        const auto config = std::ranges::find(configs, enemy.Key, &EnemyConfig::key);
        if (config == configs.end()) continue;
        for (const auto& row : enemy.Difficulty) {
            // Level counts from 1: of five rows, level 5 is index 4, and levels 0 and 6 are
            // skipped.
            if (row.Level < 1 || row.Level > std::ssize((*config)->difficultyStep)) continue;
            Step& step = (*config)->difficultyStep[row.Level - 1];
            // An enemy born without health never dies, and his level could not be won. A negative damage would heal
            // the player past his health, which the result screen pays for.
            if (row.BaseHealth >= 1) step.baseHealth = row.BaseHealth;
            if (row.Damage >= 0) step.damage = row.Damage;
            step.coverOffWaitDuration = row.CoverOffWaitDuration;
            step.coverInWaitDuration = row.CoverInWaitDuration;
        }
    }
}

void EnemyConfigSource::Describe(Fields& fields) {
    fields.Shared("healthReference", healthReference, "local:health");
    fields.Require("configData", configData);
}

EnemyConfig::Step& EnemyConfigSource::Config() {
    if (!_currentStep) {
        _currentStep = configData->GetStep();
        // EnemySpawner reads the path from the shared row, so the enemy's own copy can do without
        // it.
        _currentStep->resourcesPath.clear();
    }
    return *_currentStep;
}

}  // namespace game::enemies
