/*
 * Checks that soldier data read from storage is repaired into a usable state, that upgrades are
 * held back until agents are unlocked, and that the price tables parse. The tests write a record
 * or change shared variables, call LoadData and compare the list of owned soldiers with the
 * current key.
 */
#include "combat/agents/soldier_system.h"

#include "combat/agents/agent_price_data.h"
#include "platform/services/key_value_store.h"
#include "tests/support/services_test.h"

namespace game::agents {
namespace {

using SoldierSystemTest = ServicesTest;

TEST_F(SoldierSystemTest, EveryRecordEndsWithAnOwnedCurrentAgent) {
    struct Case {
        std::string record, current;
        std::vector<SoldierInfo> owned;
    };
    // In turn: a valid record is kept; an unknown soldier becomes the ranger at the same level;
    // level 40 is cut to 10 and a missing current key falls to the ranger, though the stalker is
    // listed first; an empty list yields a fresh ranger.
    const Case cases[] = {
        {R"({"availableAgentList":[{"key":"stalker","level":3}],"currentSoldierKey":"stalker"})",
         "stalker",
         {{"stalker", 3}}},
        {R"({"availableAgentList":[{"key":"old","level":3}]})", "ranger", {{"ranger", 3}}},
        {R"({"availableAgentList":[{"key":"stalker"},{"key":"ranger","level":40}]})",
         "ranger",
         {{"stalker"}, {"ranger", 10}}},
        {R"({"availableAgentList":[],"currentSoldierKey":"gone"})", "ranger", {{"ranger"}}},
    };
    auto& soldiers = Asset<SoldierSystem>();
    for (const Case& each : cases) {
        Use<KeyValueStore>().SetString("agent_data", each.record);
        soldiers.LoadData();
        EXPECT_EQ(soldiers.currentSoldierKey->Get(), each.current) << each.record;
        EXPECT_EQ(soldiers.availableSoldiers->Items(), each.owned) << each.record;
    }
}

TEST_F(SoldierSystemTest, UpgradesWaitUntilAgentsAreActive) {
    auto& soldiers = Asset<SoldierSystem>();
    soldiers.LoadData();
    const int firstPrice = soldiers.GetUpgradePrice("ranger");
    Shared<IntVariable>("money").Set(firstPrice);
    // One card more than the upgrade needs, so that the remainder can be seen: afterwards the
    // ranger has level 2 and 1 card.
    soldiers.GetAgentInfo("ranger")->cardCount = soldiers.GetTargetCardCount("ranger") + 1;
    EXPECT_FALSE(soldiers.IsUpgradeAvailable("ranger"));
    soldiers.currentLevelIndex->Set(soldiers.agentStartLevelIndex->Get());
    EXPECT_TRUE(soldiers.IsUpgradeAvailable("ranger"));

    soldiers.Upgrade("ranger");
    // Neither setting the initial data nor loading again may lose the upgrade.
    soldiers.SetInitialAgentData();
    soldiers.LoadData();
    EXPECT_EQ(*soldiers.GetAgentInfo("ranger"), (SoldierInfo{"ranger", 2, 1}));
    EXPECT_GT(soldiers.GetUpgradePrice("ranger"), firstPrice);
}

TEST(AgentPriceDataTest, BothTablesAreReadByTheirMemberNames) {
    const auto prices = FromJson<AgentRemoteData>(R"({"AgentPriceList":[{"AgentName":"Ranger","GemPrice":40}]})");
    // If parsing fails, the default table takes over, and at() throws on an empty one instead of
    // reading past its end.
    EXPECT_EQ(prices.value_or(AgentRemoteData{}).AgentPriceList.at(0).GemPrice, 40);
    const auto upgrades = FromJson<AgentUpgradePriceData>(R"({"AgentUpgradePriceList":[{"Level":2,"Price":300}]})");
    EXPECT_EQ(upgrades.value_or(AgentUpgradePriceData{}).AgentUpgradePriceList.at(0).Price, 300);
}

}  // namespace
}  // namespace game::agents
