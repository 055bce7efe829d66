/*
 * Checks what the store hands over for a purchase, and a rewarded cell that pays gold for a
 * watched advert and then locks itself for an interval. Both tests read the outcome from shared
 * variables and the weapon system rather than from return values.
 */
#include "economy/store/store_system.h"

#include "combat/weapons/weapon_system.h"
#include "economy/store/rewarded_items.h"
#include "platform/services/local/local_adverts.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "tests/support/services_test.h"

namespace game::store {
namespace {

using StoreSystemTest = ServicesTest;

TEST_F(StoreSystemTest, GrantsOnlyWhatItHasARowFor) {
    auto& weaponSystem = Asset<weapons::WeaponSystem>();
    weaponSystem.LoadData();
    auto& store = Asset<StoreSystem>();
    const PremiumWeaponProduct product = (*store.premiumWeaponList)[0];

    store.ReceiveMoney("no_such_pack");
    // ReceiveWeapon looks products up by purchaseID, so the weapon's own key must grant nothing.
    store.ReceiveWeapon(product.weaponKey);
    EXPECT_EQ(Shared<IntVariable>("money").Get(), 0);
    EXPECT_EQ(weaponSystem.GetWeaponInfo(product.weaponKey), nullptr);

    store.ReceiveWeapon(product.purchaseID);
    store.ReceiveInfinityEnergy();
    EXPECT_NE(weaponSystem.GetWeaponInfo(product.weaponKey), nullptr);
    EXPECT_TRUE(Shared<BoolVariable>("hasInfinityEnergy").Get());
}

// No page places this cell yet.
TEST_F(StoreSystemTest, TheFreeGoldCellPaysAndCountsDownInWholeMinutes) {
    Asset<StoreSystem>().LoadData();
    Shared<IntVariable>("freeGoldInterval").Set(7200);
    Object* canvas = Build(R"({ "tag": "MainCanvas", "components": { "Canvas": {} } })");
    auto* cell = Instantiate<GoldRewardedItem>("store/free_gold_cell", canvas);
    // The cast is unchecked and relies on the tests' Adverts service being the local one. The
    // outcome is set before the click that asks for the advert.
    static_cast<LocalAdverts&>(Use<Adverts>()).SetOutcome(AdOutcome::Reward);
    Asset<ads::AdsSystem>().Init(*cell);
    cell->Init(nullptr);
    RunSeconds(2);

    cell->Get<Button>()->OnClick();
    RunSeconds(2);

    EXPECT_EQ(Shared<IntVariable>("gold").Get(), Shared<IntVariable>("freeGoldAmount").Get());
    EXPECT_FALSE(cell->Get<Button>()->IsInteractable());
    // 7200 seconds are 120 minutes, shown as minutes without hours. Up to two seconds have gone
    // by, so the text is about 119:58; matching the prefix leaves room for a few seconds.
    EXPECT_THAT(cell->GetObject().Find("RemainingTimeText")->Get<Text>()->GetText(), testing::StartsWith("119:5"));
}

}  // namespace
}  // namespace game::store
