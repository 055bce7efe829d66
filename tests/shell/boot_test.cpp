/*
 * Loads the login scene and checks what it has applied to the services and assets. Saved and
 * remote texts must be stored before Boot, because the scene takes them up as it starts, and one
 * frame is run before the results are read.
 */
#include "combat/enemies/enemy_config.h"
#include "platform/scene/scenes.h"
#include "platform/services/haptics.h"
#include "platform/services/key_value_store.h"
#include "platform/services/remote_config.h"
#include "tests/support/services_test.h"

namespace game {

namespace {

class BootTest : public ServicesTest {
protected:
    void Boot() {
        Use<Scenes>().Load("LoginScene");
        RunFrames();
    }
};

TEST_F(BootTest, ASavedVibrationSettingHoldsFromTheStart) {
    Use<KeyValueStore>().SetString("settings_data", R"({"isVibrationOn":false})");
    Boot();
    EXPECT_FALSE(Use<Haptics>().IsEnabled());
}

TEST_F(BootTest, TheRemoteEnemyTextChangesOnlyTheRowsThatExist) {
    // A reference into the asset itself, so the checks below see what booting wrote. The numbers
    // are copied beforehand because the originals may be overwritten.
    const auto& rows = Asset<enemies::EnemyConfig>("enemies/officer_enemy").difficultyStep;
    const int firstHealth = rows[0].baseHealth, secondHealth = rows[1].baseHealth, fourthDamage = rows[3].damage;
    // Levels count from one: level 3 is rows[2]. Level 0, level 15 and the key "nobody" match
    // nothing and are passed over without stopping the entries around them.
    Use<RemoteConfig>().String("S_ENEMY_CONFIG", R"({"EnemyDifficultyList": [
        {"Key": "nobody", "Difficulty": [{"Level": 1, "BaseHealth": 1}]},
        {"Key": "officer_enemy", "Difficulty": [
            {"Level": 0, "BaseHealth": 2}, {"Level": 2, "BaseHealth": 0, "Damage": 7},
            {"Level": 3, "BaseHealth": 999}, {"Level": 4, "BaseHealth": 998, "Damage": -2147483648},
            {"Level": 15, "BaseHealth": 4}]}]})");
    Boot();
    EXPECT_EQ(rows[0].baseHealth, firstHealth);
    EXPECT_EQ(rows[2].baseHealth, 999);
    // An enemy without health could never die; the rest of his row still holds.
    EXPECT_EQ(rows[1].baseHealth, secondHealth);
    EXPECT_EQ(rows[1].damage, 7);
    // Nor may his shots heal the player, whose health the result screen pays for.
    EXPECT_EQ(rows[3].baseHealth, 998);
    EXPECT_EQ(rows[3].damage, fourthDamage);
}

}  // namespace

}  // namespace game
