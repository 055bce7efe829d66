/*
 * Drives the loot page through its buttons and checks what it shows, equips and pays. A list of
 * loot goes in through ShowLoots, each click settles the loot on show and moves to the next, and
 * the page destroys itself after the last. The page reference turning false is how the tests see
 * that end.
 */
#include "campaign/results/loot_page.h"

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/store/store_products.h"
#include "platform/services/local/local_adverts.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "tests/support/services_test.h"

namespace game::results {
namespace {

class LootPageTest : public ServicesTest {
protected:
    Object& Part(std::string_view name) { return *page->GetObject().Find(name); }
    std::string Header() { return Part("LootName").Get<Text>()->GetText(); }
    void Click(std::string_view name) {
        // A failed ASSERT leaves only Click, not the test that called it, so the steps after it
        // still run.
        ASSERT_TRUE(Part(name).IsActive()) << name;
        Part(name).Get<Button>()->OnClick();
        RunFrames(2);
    }

    Ref<LootPage> page = Instantiate<LootPage>("LootPage", Build(R"({ "components": { "Canvas": {} } })"));
};

TEST_F(LootPageTest, PresentsEachKnownLootInTurnAndEquipsOnlyTheOneOnShow) {
    auto& weaponSystem = Asset<weapons::WeaponSystem>();
    auto& soldierSystem = Asset<agents::SoldierSystem>();
    weaponSystem.LoadData();
    soldierSystem.LoadData();
    weaponSystem.AddWeapon("regent");
    soldierSystem.AddSoldier("commando");

    // The empty entry and the three unknown keys must be passed over without a click, which leaves
    // four pages: regent, commando, energy and gold.
    page->ShowLoots("", {WeaponLootData{"regent"},
                         {},
                         WeaponLootData{"unknown"},
                         SoldierLootData{"unknown"},
                         ConsumableLootData{"unknown", 1},
                         SoldierLootData{"commando"},
                         InfinityEnergyLootData{},
                         GoldLootData{1500}});

    Click("EquipButton");
    EXPECT_EQ(weaponSystem.currentRifleKey->Get(), "regent");
    // Changing the rifle by hand between the two clicks shows that equipping the soldier does not
    // equip the earlier weapon again.
    weaponSystem.EquipWeapon("wren");
    Click("EquipButton");
    EXPECT_EQ(soldierSystem.currentSoldierKey->Get(), "commando");
    EXPECT_EQ(weaponSystem.currentRifleKey->Get(), "wren");
    EXPECT_EQ(Header(), "Unlimited energy");
    EXPECT_TRUE(Part("InfinityEnergyImage").IsActive());
    Click("CollectButton");
    EXPECT_EQ(Header(), "1,500 Gold");
    EXPECT_FALSE(Part("EquipButton").IsActive());
    Click("CollectButton");
    RunSeconds(0.5F);
    EXPECT_FALSE(page);
}

TEST_F(LootPageTest, PicturesMoneyAsTheLargestPackThatItFills) {
    auto& packs = Shared<store::CurrencyPacketList>("coinCurrencyPacketData");
    // One coin short of the third pack, so the second is the largest that the sum fills.
    page->ShowLoots("", {MoneyLootData{packs[2].amount - 1}});
    EXPECT_EQ(Part("MoneyImage").Get<Image>()->sprite, packs[1].icon);
    EXPECT_FALSE(Part("MultipleRewardedButton").IsActive());
}

TEST_F(LootPageTest, AWatchedVideoPaysTheMoneyOnceMoreAndCollectsIt) {
    // The cast is unchecked and relies on the tests' Adverts service being a LocalAdverts.
    static_cast<LocalAdverts&>(Use<Adverts>()).SetOutcome(AdOutcome::Reward);
    Asset<ads::AdsSystem>().Init(*page);
    RunFrames(2);
    page->ShowLoots("", {MoneyLootData{300, true}});
    Click("MultipleRewardedButton");
    RunSeconds(1);
    EXPECT_EQ(Shared<IntVariable>("money").Get(), 300);
    EXPECT_FALSE(page);
}

}  // namespace
}  // namespace game::results
