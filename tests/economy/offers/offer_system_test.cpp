/*
 * Reduces the offer config to one weapon row and follows that offer from becoming available,
 * through its popup queue and countdown, to its grant. The mission index decides when it starts,
 * is promoted again and reaches its last chance, while the wall clock runs its duration down.
 * Tests that change the row or the unlocked weapons before start-up do so ahead of StartUpAt,
 * since Init already makes offers available and queues them. Saved offers are checked apart from
 * that, through LoadData.
 */
#include "economy/offers/offer_system.h"

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/offers/offer_page.h"
#include "platform/ui/ui.h"
#include "shell/save/records.h"
#include "tests/support/services_test.h"

namespace game::offers {
namespace {

class OfferSystemTest : public ServicesTest {
protected:
    OfferSystemTest() {
        weaponSystem.LoadData();
        Asset<agents::SoldierSystem>().LoadData();
        // The duration is in minutes: 25 * 60 gives 25 hours, one more than a day, which the
        // countdown test relies on.
        offers.config->offers = {{.offerKey = "gun",
                                  .productID = "gun_bundle",
                                  .offerType = OfferType::Weapon,
                                  .weaponKey = "regent",
                                  .money = 100,
                                  .startLevel = 7,
                                  .promoteInterval = 5,
                                  .endIndex = 30,
                                  .duration = 25 * 60}};
    }

    void StartUpAt(int missionIndex) {
        mission.Set(missionIndex);
        offers.Init(*Object::Create("Host")->Add<Component>());
    }

    weapons::WeaponSystem& weaponSystem = Asset<weapons::WeaponSystem>();
    OfferSystem& offers = Asset<OfferSystem>();
    IntVariable& mission = Shared<IntVariable>("currentMissionIndex");
};

TEST_F(OfferSystemTest, PromotesOnItsCadence) {
    StartUpAt(8);
    struct Case {
        int interval, mission;
        bool isQueued;
    };
    // With startLevel 7 and interval 5, mission 12 is 5 past the start and queues, while 13 is 6
    // past and does not; mission 2, 5 before it, also fits. Interval 0 queues at the start level
    // but not at 12. The first entry names Case because bare inner braces give the list no type to
    // deduce.
    for (const Case& each :
         {Case{5, 12, true}, {5, 13, false}, {5, 2, true}, {0, 7, true}, {0, 12, false}, {-1, 9, true}}) {
        offers.PopupOfferList.clear();
        offers.config->offers[0].promoteInterval = each.interval;
        mission.Set(each.mission);
        offers.CheckPromoteOffers(false);
        // A second check at the same mission must not queue the offer twice.
        offers.CheckPromoteOffers(false);
        EXPECT_EQ(offers.PopupOfferList.size(), each.isQueued ? 1U : 0U) << each.interval << " at " << each.mission;
    }
}

TEST_F(OfferSystemTest, CountsDownWithoutDaysUntilItsLastChance) {
    StartUpAt(8);
    // 25 hours are one day and one hour; the day is left out of the text.
    EXPECT_EQ(offers.GetRemainingTime("gun").text, "01:00:00");
    // A key without an offer counts as a last chance.
    EXPECT_TRUE(offers.GetRemainingTime("other").isLastChance);
    mission.Set(30);
    EXPECT_TRUE(offers.GetRemainingTime("gun").isLastChance);
    mission.Set(29);
    // Of 25 hours exactly one is left, which is not yet the last chance; one second less is.
    // Mission 29 keeps endIndex 30 from deciding it.
    Use<WallClock>().Shift(TimeSpan::FromHours(24));
    EXPECT_FALSE(offers.GetRemainingTime("gun").isLastChance);
    Use<WallClock>().Shift(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(offers.GetRemainingTime("gun").isLastChance);
}

TEST_F(OfferSystemTest, GrantsOnlyALiveOfferOnceAndTakesItOffTheQueue) {
    EXPECT_FALSE(offers.TakeOfferPacket("gun_bundle"));
    // Unlocked beforehand, so that the count at the end shows that the grant adds no second key.
    weaponSystem.unlockedWeaponKeys->Add("regent");
    StartUpAt(8);
    // Mission 8 is off the cadence, one past startLevel 7, yet an offer that has just become
    // available is queued.
    ASSERT_EQ(offers.PopupOfferList.size(), 1U);

    EXPECT_TRUE(offers.TakeOfferPacket("gun_bundle"));
    EXPECT_FALSE(offers.TakeOfferPacket("gun_bundle"));

    EXPECT_TRUE(offers.PopupOfferList.empty());
    EXPECT_EQ(Shared<IntVariable>("money").Get(), 100);
    EXPECT_NE(weaponSystem.GetWeaponInfo("regent"), nullptr);
    EXPECT_EQ(std::ranges::count(*weaponSystem.unlockedWeaponKeys, "regent"), 1);
}

TEST_F(OfferSystemTest, LoadsOnlyOffersWithARowAndNeverTheStarterPack) {
    // With a row of its own, the starter pack can be missing from the result only because it is
    // left out by key. "gone" has no row, and the repeated "gun" must shrink to one.
    offers.config->offers.push_back({.offerKey = "starter_pack"});
    save::Records::Save(OfferSystem::SaveKey, std::vector<OfferModel>{{"gone"}, {"starter_pack"}, {"gun"}, {"gun"}},
                        false);
    offers.LoadData();
    EXPECT_THAT(offers.availableOffers->Items(), testing::ElementsAre(testing::Field(&OfferModel::offerKey, "gun")));
}

TEST_F(OfferSystemTest, AnOfferOfBothKindsShowsAndGrantsOnlyItsWeapon) {
    // A reference into the config, changed before Init reads the row. The productID stays
    // "gun_bundle", and that is what TakeOfferPacket looks up, not the offerKey.
    OfferData& row = offers.config->offers[0];
    row.offerKey = "premium_pack";
    row.offerType = OfferType::Both;
    row.soldierKey = "commando";
    StartUpAt(8);

    auto* page = Instantiate<OfferPage>("OfferPage", Build(R"({ "components": { "Canvas": {} } })"));
    page->Show(row.offerKey, true);
    EXPECT_EQ(page->GetObject().Find("OfferItemNameText")->Get<Text>()->PlainText(),
              weaponSystem.GetModel("regent").name);

    EXPECT_TRUE(offers.TakeOfferPacket("gun_bundle"));
    EXPECT_NE(weaponSystem.GetWeaponInfo("regent"), nullptr);
    EXPECT_EQ(Asset<agents::SoldierSystem>().GetAgentInfo("commando"), nullptr);
}

}  // namespace
}  // namespace game::offers
