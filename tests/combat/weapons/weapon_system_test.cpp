/*
 * Takes the weapon system through loading, repair, upgrades, unlocks by winning and loans, and
 * reads the results from its lists and from the stored record. The fixture loads the data and then
 * checks the unlocked list, so a test starts with a new player's weapons. Owning a weapon and
 * having it unlocked are separate states, kept in availableWeapons and unlockedWeaponKeys, and
 * several tests check that one changes without the other.
 */
#include "combat/weapons/weapon_system.h"

#include "combat/weapons/fire_rate_calculator.h"
#include "platform/services/key_value_store.h"
#include "tests/support/services_test.h"

namespace game::weapons {
namespace {

class WeaponSystemTest : public ServicesTest {
protected:
    WeaponSystemTest() {
        weapons.LoadData();
        weapons.CheckUnlockedWeaponList();
    }
    // Swaps the stored record and reads it again, as a restart would; the unlocked list is not
    // checked again here.
    void Load(std::string record) {
        Use<KeyValueStore>().SetString("weapon_data", std::move(record));
        weapons.LoadData();
    }
    void Win(int missions) {
        for (int i = 0; i < missions; ++i) weapons.LevelResultProgression();
    }

    WeaponSystem& weapons = Asset<WeaponSystem>();
};

TEST_F(WeaponSystemTest, ANewPlayerOwnsTheFirstOfEachType) {
    weapons.SaveData(false);
    // The text itself is compared, so the order of fields and keys matters: owned weapons start
    // with heron, unlocked ones with wren.
    EXPECT_EQ(Use<KeyValueStore>().GetString("weapon_data"),
              R"({"weaponUnlockStep":0,"availableWeapons":[{"key":"heron","level":1,"cardCount":0},)"
              R"({"key":"wren","level":1,"cardCount":0},{"key":"kettle","level":1,"cardCount":0}],)"
              R"("unlockedWeaponKeys":["wren","heron","kettle"],)"
              R"("currentRifleKey":"wren","currentSniperKey":"heron","currentMachineGunKey":"kettle"})");
}

TEST_F(WeaponSystemTest, ARecordThatDoesNotFitTheCatalogueIsRepaired) {
    Load(R"({"availableWeapons":[{"key":"gone"},{"key":"terrier","level":99,"cardCount":4},{"key":"terrier"},
                                 {"key":"wren","level":-2}],
             "currentRifleKey":"terrier","currentSniperKey":"wren","currentMachineGunKey":"tempest"})");
    // The unknown key goes, level 99 drops to 10, the second terrier yields to the first, and wren
    // gets its default level back. Then heron and kettle are added, so that each type has a weapon
    // again.
    EXPECT_EQ(weapons.availableWeapons->Items(),
              (std::vector<WeaponInfo>{{"terrier", 10, 4}, {"wren"}, {"heron"}, {"kettle"}}));
    EXPECT_EQ(weapons.currentRifleKey->Get(), "terrier");
    // The record named wren, which is a rifle, so the sniper slot falls back to heron.
    EXPECT_EQ(weapons.currentSniperKey->Get(), "heron");
    EXPECT_EQ(weapons.currentMachineGunKey->Get(), "kettle");
}

TEST_F(WeaponSystemTest, AnUpgradeNeedsCardsAndMoneyAndKeepsTheSurplus) {
    // Taken before the upgrade, since the second half of the pair describes the level after the
    // current one.
    const WeaponStat next = weapons.GetCompareData("wren", "wren").second;
    weapons.GetWeaponInfo("wren")->cardCount = weapons.GetTargetCardCount("wren") + 3;
    EXPECT_FALSE(weapons.IsAnyUpgradeAvailable());
    Shared<IntVariable>("money").Set(weapons.GetUpgradePrice("wren"));
    EXPECT_TRUE(weapons.IsAnyUpgradeAvailable());
    EXPECT_FALSE(weapons.IsUpgradeAvailable("terrier"));

    weapons.Upgrade("wren");
    EXPECT_EQ(*weapons.GetWeaponInfo("wren"), (WeaponInfo{"wren", 2, 3}));
    EXPECT_EQ(weapons.GetStats("wren"), next);

    // From level 2 to 10 takes eight upgrades; the other calls must change nothing.
    for (int i = 0; i < 20; ++i) weapons.Upgrade("wren");
    EXPECT_EQ(weapons.GetWeaponInfo("wren")->level, weapons.GetMaxLevel());
    EXPECT_EQ(weapons.GetStats("wren", true), weapons.GetStats("wren"));
}

TEST_F(WeaponSystemTest, WinningUnlocksInOrderAndPassesOverWhatWasGranted) {
    Win(2);
    EXPECT_EQ(weapons.CalculateRemainingLevelCount("terrier"), 3);
    // Terrier comes after five wins and longacre five later, so two wins leave 3 and 8.
    EXPECT_EQ(weapons.CalculateRemainingLevelCount("longacre"), 8);

    weapons.AddWeapon("terrier");
    EXPECT_EQ(weapons.UnlockWeaponKey(), "longacre");
    // The two earlier wins still count after terrier was granted, so three more make the five for
    // longacre.
    Win(3);
    EXPECT_TRUE(weapons.unlockedWeaponKeys->Contains("longacre"));
    EXPECT_EQ(weapons.GetWeaponInfo("longacre"), nullptr);
    EXPECT_EQ(weapons.weaponUnlockStep->Get(), 0);

    Win(99);
    EXPECT_EQ(weapons.UnlockWeaponKey(), "");
    for (const WeaponModel& model : *weapons.weaponModels) {
        // Exactly one, so a weapon neither goes missing nor is listed twice, while premium ones
        // are not won at all.
        EXPECT_EQ(std::ranges::count(*weapons.unlockedWeaponKeys, model.key), model.premium ? 0 : 1) << model.key;
    }
}

TEST_F(WeaponSystemTest, TheFirstWeaponWonIsGivenAndSavedWithTheWinEvenDuringALoan) {
    Shared<BoolVariable>("isTryingWeapon").Set(true);
    Shared<StringVariable>("lastTriedWeaponKey").Set("badger");
    weapons.AddTemporaryWeapon("badger", 1);
    Win(5);
    EXPECT_EQ(weapons.weaponUnlockStep->Get(), 0);
    EXPECT_NE(weapons.GetWeaponInfo("terrier"), nullptr);
    // The brace and key name match only an entry of the owned weapons, because unlocked keys are
    // stored as bare strings.
    EXPECT_NE(Use<KeyValueStore>().GetString("weapon_data").find(R"({"key":"terrier")"), std::string::npos);
    EXPECT_FALSE(weapons.TakeFreeUnlock("longacre"));
    // The free unlock can be taken once, and asking for another key before did not use it up.
    EXPECT_TRUE(weapons.TakeFreeUnlock("terrier"));
    EXPECT_FALSE(weapons.TakeFreeUnlock("terrier"));

    Win(5);
    EXPECT_TRUE(weapons.unlockedWeaponKeys->Contains("longacre"));
    EXPECT_EQ(weapons.GetWeaponInfo("longacre"), nullptr);
    EXPECT_FALSE(weapons.TakeFreeUnlock("longacre"));
}

TEST_F(WeaponSystemTest, ALentWeaponIsOwnedButNotUnlocked) {
    weapons.AddTemporaryWeapon("regent", 4);
    weapons.AddTemporaryWeapon("wren", 4);
    EXPECT_EQ(weapons.GetWeaponInfo("regent")->level, 4);
    // Wren is already owned, so the loan does not touch its level.
    EXPECT_EQ(weapons.GetWeaponInfo("wren")->level, 1);
    EXPECT_FALSE(weapons.unlockedWeaponKeys->Contains("regent"));
    weapons.RemoveTemporaryWeapon("regent");
    EXPECT_EQ(weapons.GetWeaponInfo("regent"), nullptr);
}

TEST_F(WeaponSystemTest, AFireRateBonusShortensTheIntervalDownToNothing) {
    // The bonus is a percentage off the interval of 1 s: 50 leaves 0.5, and 130 would give -0.3
    // but stops at 0.
    for (const auto [bonus, seconds] : {std::pair{0.0F, 1.0F}, {50, 0.5F}, {130, 0}}) {
        Shared<FloatVariable>("fireRateBonus").Set(bonus);
        EXPECT_FLOAT_EQ(Asset<FireRateCalculator>().GetWeaponFireRate("heron"), seconds);
    }
}

}  // namespace
}  // namespace game::weapons
