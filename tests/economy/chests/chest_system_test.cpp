/*
 * Rolls a chest, grants what is in it and checks how the page and its cards show the result.
 * GetChestInfo rolls the contents, while GetChestReward credits them and returns the records that
 * ChestPage turns into views. Stock and currency live in shared variables looked up by name, and
 * so do the mission index and the consumable switch that shape a roll. The fixture loads weapons
 * and soldiers first, then replaces the configured chests with a single one, Test, holding ten
 * cards.
 */
#include "economy/chests/chest_system.h"

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/chests/chest_page.h"
#include "economy/chests/reward_views.h"
#include "platform/services/local/local_adverts.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "tests/support/services_test.h"

namespace game::chests {
namespace {

using CardType = ChestCardInfo::Type;

class ChestSystemTest : public ServicesTest {
protected:
    ChestSystemTest() {
        weaponSystem.LoadData();
        Asset<agents::SoldierSystem>().LoadData();
        chests.chestConfig->models = {{.key = "Test", .cardCount = 10}};
    }

    // A reference into the shared asset, so a test shapes the chest in place before it rolls.
    ChestModel& Model() { return chests.chestConfig->models[0]; }
    // Rolls anew on each call. It dereferences the result unchecked, which holds because the
    // fixture defines Test.
    ChestInfo Roll() { return *chests.GetChestInfo("Test"); }

    weapons::WeaponSystem& weaponSystem = Asset<weapons::WeaponSystem>();
    ChestSystem& chests = Asset<ChestSystem>();
};

TEST_F(ChestSystemTest, SharesItsCardsAmongOwnedItemsThatCanStillBeUpgraded) {
    // Nine entries are more than there are items to draw, yet all ten cards must still be shared
    // out.
    Model().cardConfig.assign(9, {1, 5});
    weaponSystem.GetWeaponInfo("heron")->level = weaponSystem.GetMaxLevel();
    // A second wren and an unknown key must not add cards; heron is out because it is at its top
    // level.
    weaponSystem.availableWeapons->Add({"wren"});
    weaponSystem.availableWeapons->Add({"no_such_weapon"});
    const auto keysOfRoll = [this] {
        std::vector<std::string> keys;
        int total = 0;
        for (const ChestCardInfo& card : Roll().chestCards) {
            keys.push_back(card.key);
            total += card.amount;
        }
        EXPECT_EQ(total, 10);
        return keys;
    };

    EXPECT_THAT(keysOfRoll(), testing::UnorderedElementsAre("wren", "kettle"));
    // At this mission index ranger joins the pool; before, it is held back.
    Shared<IntVariable>("currentMissionIndex").Set(50);
    EXPECT_THAT(keysOfRoll(), testing::UnorderedElementsAre("wren", "kettle", "ranger"));
}

TEST_F(ChestSystemTest, ADrawOnABoundGoesToTheEarlierEntry) {
    Model().cardConfig.assign(2, {1, 1});
    Model().maxConsumableCardCount = 2000;
    const ChestInfo roll = Roll();
    // All ten cards go to the first of two equal entries. The second stays in the roll with an
    // amount of 0 rather than being dropped.
    EXPECT_EQ(roll.chestCards[0].amount, 10);
    EXPECT_EQ(roll.chestCards[1].amount, 0);
    ASSERT_EQ(roll.consumableCards.size(), 1U);
    EXPECT_EQ(roll.consumableCards[0].key, "grenade");

    Shared<BoolVariable>("consumableEnabled").Set(false);
    EXPECT_TRUE(Roll().consumableCards.empty());
}

TEST_F(ChestSystemTest, GrantsAFixedResultAndSkipsCardsOfItemsThatAreNotOwned) {
    Model().useFixResult = true;
    // The chest is set to a fixed result that has not been filled in yet, which gives an empty
    // reward.
    EXPECT_TRUE(chests.GetChestReward("Test").IsEmpty());
    Model().fixResult = ChestInfo{.gold = 7,
                                  .doubleRewardIndex = 1,
                                  .chestCards = {{CardType::Weapon, "regent", 5}, {CardType::Weapon, "wren", 3}},
                                  .consumableCards = {{"medkit", 2}}};

    // Regent is not owned, so its five cards yield no record and do not add the weapon; wren's
    // three do count.
    const ChestReward reward = chests.GetChestReward("Test");

    std::vector<RewardType> types;
    for (const auto& record : reward.rewards) types.push_back(record->Type());
    ASSERT_THAT(types, testing::ElementsAre(RewardType::Currency, RewardType::Card, RewardType::Consumable));
    // The list of types was asserted first, since this cast throws if the record is of another
    // kind.
    EXPECT_EQ(dynamic_cast<CardRewardData&>(*reward.rewards[1]).current, 3);
    EXPECT_EQ(reward.doubleRewardIndex, 1);
    EXPECT_EQ(Shared<IntVariable>("gold").Get(), 7);
    // The medkit is stocked under another name, reviveKitAmount.
    EXPECT_EQ(Shared<IntVariable>("reviveKitAmount").Get(), 2);
    EXPECT_EQ(weaponSystem.GetWeaponInfo("regent"), nullptr);
}

TEST_F(ChestSystemTest, AnUnknownChestShowsNothingAndOnlyRunsItsCloseAction) {
    auto* page = Instantiate<ChestPage>("ChestPage", Build(R"({ "components": { "Canvas": {} } })"));
    bool hasClosed = false;
    // An empty reward runs the close action within Show itself, so no frame has to pass before the
    // check.
    page->Show(chests.GetChestReward("NoSuchCrate"), {page, [&hasClosed] { hasClosed = true; }});
    EXPECT_TRUE(hasClosed);
    EXPECT_FALSE(page->IsVisible());
}

TEST_F(ChestSystemTest, AWeaponCardShowsItsKeyAndOffersNoDoubling) {
    const auto record = std::make_shared<WeaponRewardData>();
    record->key = "regent";
    // The final true allows doubling, as for the consumable card below, but a weapon card must
    // leave it out all the same.
    const auto* card = ChestPage::GenerateRewardView(record, *Build(R"({ "components": { "Canvas": {} } })"), true);
    EXPECT_EQ(card->GetObject().Find("NameText")->Get<Text>()->PlainText(), "regent");
    EXPECT_EQ(card->GetInChildren<DoubleRewardView>(true), nullptr);
}

TEST_F(ChestSystemTest, AWatchedVideoDoublesConsumablesOnceInStockAndOnTheCard) {
    // Set before the click, so that the advert ends with a reward. The cast relies on the tests
    // running with LocalAdverts.
    static_cast<LocalAdverts&>(Use<Adverts>()).SetOutcome(AdOutcome::Reward);
    Object& canvas = *Build(R"({ "components": { "Canvas": {} } })");
    Asset<ads::AdsSystem>().Init(*canvas.Get<Canvas>());
    auto& grenades = Shared<IntVariable>("grenadeAmount");
    grenades.Set(5);
    const auto record = std::make_shared<ConsumableRewardData>();
    record->key = "grenade";
    record->amount = 2;
    const auto* card = ChestPage::GenerateRewardView(record, canvas, true);
    RunSeconds(1);
    card->GetObject().Find("ClaimX2Button")->Get<Button>()->OnClick();
    RunSeconds(1);
    // The video adds only the second two, 5 + 2 = 7, while card and record show the doubled total
    // of 4.
    EXPECT_EQ(grenades.Get(), 7) << "the first two were granted with the chest";
    EXPECT_EQ(card->GetObject().Find("AmountText")->Get<Text>()->PlainText(), "+4");
    EXPECT_EQ(record->amount, 4);
}

}  // namespace
}  // namespace game::chests
