/*
 * Gives the shape of the enemy document: a list of enemies by key, each with its rows by level. A
 * row with Level 2 and BaseHealth 80, for example, carries a health of 80 for the second level.
 */
#pragma once

#include "shell/game.h"

namespace game::remote_config {

/// What DVR::EnemyConfig holds: values that replace those of the enemies' difficulty rows.
struct EnemyDifficultyData {
    struct DiffLevelData {
        void Describe(Fields& fields) {
            fields.Add("Level", Level);
            // The one field under Require; those under Add may be absent and then keep their
            // zeros.
            fields.Require("BaseHealth", BaseHealth);
            fields.Add("Damage", Damage);
            fields.Add("CoverOffWaitDuration", CoverOffWaitDuration);
            fields.Add("CoverInWaitDuration", CoverInWaitDuration);
        }

        /// From 1.
        int Level = 0;
        int BaseHealth = 0;
        int Damage = 0;
        float CoverOffWaitDuration = 0;
        float CoverInWaitDuration = 0;
    };

    struct Enemy {
        void Describe(Fields& fields) {
            fields.Add("Key", Key);
            fields.Add("Difficulty", Difficulty);
        }

        std::string Key;
        std::vector<DiffLevelData> Difficulty;
    };

    // The quoted names are those of the JSON text, so changing one means changing the texts too.
    void Describe(Fields& fields) { fields.Add("EnemyDifficultyList", EnemyDifficultyList); }

    std::vector<Enemy> EnemyDifficultyList;
};

}  // namespace game::remote_config
