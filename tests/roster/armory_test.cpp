/*
 * Checks the weapon side of the roster: stat bars, weapons lent for trial, upgrade advice and
 * weapon tables. The weapon and trial systems are shared assets that read their state from
 * storage, and loading them again in the middle of a test stands for restarting the game. Changes
 * made straight to their settings or to shared variables set the scene for the next call.
 */
#include "campaign/chapters/chapter_config.h"
#include "campaign/levels/level_controller.h"
#include "combat/weapons/weapon_system.h"
#include "platform/services/key_value_store.h"
#include "platform/ui/ui.h"
#include "roster/armory/upgrade_card_item.h"
#include "roster/loadout/upgrade_suggestion_system.h"
#include "roster/trial/try_weapon_system.h"
#include "roster/widgets/stat_bar.h"
#include "tests/support/services_test.h"

namespace game::armory {

namespace {

using weapons::WeaponType;

class ArmoryTest : public ServicesTest {
protected:
    ArmoryTest() { Restart(); }
    // Runs once before each test, and again where a test wants to see what survives in storage.
    // The weapons are loaded first, and the list of unlocked ones is checked when everything else
    // is in place.
    void Restart() {
        weapons.LoadData();
        trials.LoadData();
        trials.LoadRemoteConfig();
        weapons.CheckUnlockedWeaponList();
    }

    // The member has the same name as a namespace. In front of a double colon only namespaces and
    // types are looked up, so both can be used side by side.
    weapons::WeaponSystem& weapons = Asset<weapons::WeaponSystem>();
    trial::TryWeaponSystem& trials = Asset<trial::TryWeaponSystem>();
};

TEST_F(ArmoryTest, AStatBarComparesTwoValues) {
    // The front bar shows the smaller value and the back bar the larger, as shares of the range.
    // For 30 to 20 between 10 and 50 that is (20 - 10) / 40 = 0.25 and (30 - 10) / 40 = 0.5. When
    // it is not an upgrade the text gives just the next value, and a range of no width yields
    // empty bars instead of a division by zero.
    const struct {
        int current, next, min, max;
        bool isUpgrade;
        const char* text;
        float front, back;
    } cases[] = {{20, 30, 0, 100, true, "20 +10", 0.2F, 0.3F},
                 {30, 20, 10, 50, true, "30 -10", 0.25F, 0.5F},
                 {30, 20, 0, 100, false, "20", 0.2F, 0.3F},
                 {7, 7, 7, 7, true, "7", 0, 0}};
    Object& row = *Instantiate("roster/stat_bar");
    // One row serves all cases, so nothing of the case before may linger in it.
    for (const auto& test : cases) {
        row.Get<widgets::StatBar>()->Fill(test.current, test.next, test.min, test.max, true, test.isUpgrade);
        RunFrames(60);
        EXPECT_EQ(row.Find("StatValue")->Get<Text>()->PlainText(), test.text);
        EXPECT_FLOAT_EQ(row.Find("FrontBar")->Get<Image>()->fillAmount, test.front);
        EXPECT_FLOAT_EQ(row.Find("BackBar")->Get<Image>()->fillAmount, test.back);
    }
}

TEST_F(ArmoryTest, OffersAlternateAndLeaveOutWhatCannotBeTried) {
    // Owned, sold in an offer, unknown and of another type.
    trials.Config.WeaponKeys = {"wren", "thresher", "sling", "kestrel"};
    EXPECT_FALSE(trials.TryGetWeapon(WeaponType::Rifle));

    trials.Config.WeaponKeys = {"badger", "magpie"};
    for (int offer = 0; offer < 6; ++offer) {
        // Taken before the new offer, so that the comparison is with the weapon tried last and not
        // with the one about to be offered.
        const std::string last = trials.lastTriedWeaponKey->Get();
        EXPECT_NE(trials.TryGetWeapon(WeaponType::Rifle).value(), last);
    }
    // With a single candidate, repeating it is better than offering nothing.
    trials.Config.WeaponKeys = {trials.lastTriedWeaponKey->Get()};
    EXPECT_TRUE(trials.TryGetWeapon(WeaponType::Rifle));
}

TEST_F(ArmoryTest, ALoanIsTheOnlyOneAndIsUndoneAfterARestart) {
    weapons.GetWeaponInfo("wren")->level = 3;
    const std::string lent = trials.TryGetWeapon(WeaponType::Rifle).value();
    trials.StartTrial();
    // The loan comes at the level of the rifle in hand, so that it is not weaker for being new.
    EXPECT_EQ(weapons.GetWeaponInfo(lent)->level, 3);
    // While one weapon is on loan no other is offered.
    EXPECT_FALSE(trials.TryGetWeapon(WeaponType::Rifle));

    Restart();
    // The loan has to be undone from what was stored: the old rifle is back in hand, and the lent
    // one is gone from both the weapon records and the unlocked keys.
    trials.DisableLastTriedWeapon();
    EXPECT_EQ(weapons.currentRifleKey->Get(), "wren");
    EXPECT_FALSE(weapons.GetWeaponInfo(lent));
    EXPECT_FALSE(weapons.unlockedWeaponKeys->Contains(lent));
}

TEST_F(ArmoryTest, TheAdvisedDamageGrowsWithTheCampaign) {
    const loadout::WeaponDamageRange range{WeaponType::Rifle, 100, 200};
    // 100 + 100 * 10 / 19 is 152.6, and the fraction is dropped. Progress beyond 1 stays at the
    // upper end.
    EXPECT_EQ(range.GetDamageInRange(10.0F / 19), 152);
    EXPECT_EQ(range.GetDamageInRange(3), 200);

    const auto& advisor = Asset<loadout::UpgradeSuggestionSystem>();
    EXPECT_FALSE(advisor.CheckUpgradeSuggestion().suggest);
    // A mission this far on asks for more damage than the starting weapons have, and the switch
    // below silences the advice even then.
    Shared<IntVariable>("currentMissionIndex").Set(500);
    EXPECT_TRUE(advisor.CheckUpgradeSuggestion().suggest);
    Shared<BoolVariable>("upgradeSuggestionEnabled").Set(false);
    EXPECT_FALSE(advisor.CheckUpgradeSuggestion().suggest);
}

TEST_F(ArmoryTest, TheAdviceNamesTheWeaponOfTheMissionToPlayAlsoInTheLoopingChapters) {
    const auto& advisor = Asset<loadout::UpgradeSuggestionSystem>();
    const auto& campaign = Asset<chapters::ChapterConfig>();
    const int unique = campaign.TotalUniqueLevelCount();
    // Missions from the number of unique levels onwards are played in the looping chapters, and
    // this many of them pass before the same levels come round again.
    const int round = Shared<IntVariable>("chapterLevelCount").Get() * static_cast<int>(campaign.loopChapters.size());
    std::set<WeaponType> advised;
    // The first round of the looping chapters, the next one, and one far on.
    for (const int start : {unique, unique + round, unique + 7 * round}) {
        for (int mission = start; mission < start + round; ++mission) {
            const chapters::LevelInfo at = campaign.Locate(mission);
            const auto& level = campaign.GetLevelConfig(at.chapterIndex, at.levelIndex, at.isUniq);
            // The expected type is read from the level's own template, so it does not depend on
            // how the advisor finds the level.
            const WeaponType type = InspectTemplate(level.levelPath).Get<levels::LevelController>()->SuggestionWeapon;
            advised.insert(type);
            Shared<IntVariable>("currentMissionIndex").Set(mission);
            EXPECT_EQ(advisor.CheckUpgradeSuggestion().weaponKey, weapons.EquippedKey(type).Get())
                << "mission " << mission;
        }
    }
    // Else every mission would call for the same weapon, and the advice could not name the wrong one.
    EXPECT_GT(advised.size(), 1U);
}

TEST_F(ArmoryTest, ATableReplacesTheLevelsOfTheWeaponsItNames) {
    // Levels may be written as bare lists or with named fields. The same weapon is named twice,
    // and the later entry counts. The entry "heron" uses a key where a display name is wanted, so
    // that weapon keeps its ten levels.
    Object* cell =
        Build(R"({ "components": { "UpgradeCardItem": {}, "WeaponDataParser": { "jsonFile": { "WeaponStatsList": [
        { "WeaponName": "Wren Mk II", "UpgradeStats": [[1, 1, 1], [2, 2, 2]] }, { "WeaponName": "heron", "UpgradeStats": [[1, 1, 1]] },
        { "WeaponName": "Wren Mk II", "UpgradeStats": [{ "damage": 9, "magazineSize": 8, "fireRate": 7 }] } ] } } },
      "children": [ { "name": "WeaponNameLabel", "components": { "Text": {} } }, { "name": "AmountLabel", "components": { "Text": {} } },
                    { "name": "WeaponImage", "components": { "Image": {} } } ] })");
    RunFrames(1);
    EXPECT_EQ(weapons.GetStats("wren"), (weapons::WeaponStat{9, 8, 7}));
    EXPECT_EQ(weapons.GetModel("heron").upgradeStats.size(), 10U) << "it goes by the name, not by the key";

    const Text& amount = *cell->Find("AmountLabel")->Get<Text>();
    cell->Get<UpgradeCardItem>()->Init("wren");
    // The last table for wren has a single level, and its card shows the bare count. The card of
    // heron, which has levels to come, also shows how many cards are needed.
    EXPECT_EQ(amount.GetText(), "0");
    cell->Get<UpgradeCardItem>()->Init("heron");
    EXPECT_EQ(amount.GetText(), "0 / " + std::to_string(weapons.GetTargetCardCount("heron")));
}

}  // namespace

}  // namespace game::armory
