/*
 * Checks the purchase button, the balance counters and the icons that fly to a counter, all under
 * one main canvas. Balances change at once while the counters and flights take time, so the tests
 * look both right after a call and again after running some seconds. Flights report their end
 * through the fixture's shared callback, which adds to one count.
 */
#include "platform/ui/ui.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/currency/object_flow.h"
#include "shell/ui/currency/purchase_button.h"
#include "tests/support/services_test.h"

namespace game::ui {

namespace {

class CurrencyTest : public ServicesTest {
protected:
    // Puts the given fields into the ObjectFlow component of the template; the doubled braces are
    // literal ones for fmt. The target is set after building because it belongs to the currency
    // panel, not to the template.
    ObjectFlow& MakeFlow(std::string_view fields = "{}") {
        auto* flow =
            Build(fmt::format(R"({{"template": "shell/coin_flow", "components": {{"ObjectFlow": {}}}}})", fields),
                  canvas)
                ->Get<ObjectFlow>();
        flow->Target = PanelManager::Get<CurrencyView>()->moneyView->flowTarget;
        return *flow;
    }

    Object* canvas = Build(R"({"name": "Canvas", "tag": "MainCanvas", "components": {"Canvas": {}}})");
    int ends = 0;
    Callback<> countEnd{canvas, [this] { ++ends; }};
};

TEST_F(CurrencyTest, APurchaseTakesTheLastCoinAndThenRefuses) {
    // The balance equals the price, so the first tap leaves 1500 - 1500 = 0 and the second must be
    // refused.
    BalanceOf(CurrencyType::Gold)->Set(1500);
    auto* button =
        Build(R"({"template": "shell/purchase_button", "with": {"type": "Gold"}})", canvas)->Get<PurchaseButton>();
    int refusals = 0;
    button->Init(1500, countEnd, {canvas, [&] { ++refusals; }});
    button->GetButton().onClick.Raise();
    button->GetButton().onClick.Raise();
    EXPECT_EQ(std::tuple(ends, refusals, button->currency->Get()), std::tuple(1, 1, 0));

    const Text* counter = PanelManager::Get<CurrencyView>()->goldView->GetInChildren<Text>();
    // The balance is already 0, but the counter still shows the old amount, since it counts down
    // over time.
    EXPECT_EQ(counter->GetText(), "1,500");
    RunSeconds(0.6F);
    EXPECT_EQ(counter->GetText(), "0");
}

TEST_F(CurrencyTest, AnInstantFillStopsTheCountUnderWay) {
    CurrencyViewItem& counter = *PanelManager::Get<CurrencyView>()->moneyView;
    const Text* text = counter.GetInChildren<Text>();
    BalanceOf(CurrencyType::Money)->Set(3000);
    counter.Fill(false, 1, 0.5F);
    RunSeconds(0.8F);
    BalanceOf(CurrencyType::Money)->Set(2970);
    counter.Fill(true);
    EXPECT_EQ(text->GetText(), "2,970");
    // A count left running would overwrite the 2,970 on its way to 3,000.
    RunSeconds(2);
    EXPECT_EQ(text->GetText(), "2,970");
}

TEST_F(CurrencyTest, EveryFlightEndsOnce) {
    // With no icons, none can land to report the end. The curves of the last case finish away from
    // 1, so the end cannot depend on an icon reaching the target either.
    for (const char* fields : {R"({"ProjectileAmount": 0})", R"({"ProjectileAmount": 320})",
                               R"({"FlowCurveX": [[0, 0], [1, 0.5]], "ExplosionCurveY": [[0, 0], [1, 2]]})"}) {
        ends = 0;
        ObjectFlow& flow = MakeFlow(fields);
        flow.Flow(countEnd);
        RunSeconds(2.5F);
        EXPECT_EQ(ends, 1) << fields;
        EXPECT_THAT(flow.GetAllInChildren<Image>(), testing::IsEmpty());
    }
}

TEST_F(CurrencyTest, AnAmountFromTheRemoteConfigurationFliesAThousandIconsAtMost) {
    ObjectFlow& flow = MakeFlow(R"({"ProjectileAmount": 2147483647})");
    flow.Flow(countEnd);
    EXPECT_EQ(flow.GetObject().ChildCount(), 1000);
    // Each icon sets off a little after the one before it.
    RunSeconds(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(CurrencyTest, FlowEndsTheRunningFlightAndFillJoinsIt) {
    ObjectFlow& flow = MakeFlow(R"({"ProjectileAmount": 5})");
    flow.Flow(countEnd);
    // Starting anew ends the first flight within the call: its callback is raised and its icons
    // go, which leaves five icons and one end.
    flow.Flow(countEnd);
    EXPECT_EQ(std::tuple(ends, flow.GetObject().ChildCount()), std::tuple(1, 5));
    // Fill adds five icons to those in the air and ends nothing yet. The joined flight then
    // reports once, making 2 ends in all, not 3.
    flow.Fill(countEnd);
    EXPECT_EQ(std::tuple(ends, flow.GetObject().ChildCount()), std::tuple(1, 10));
    RunSeconds(2);
    EXPECT_EQ(ends, 2);
}

}  // namespace

}  // namespace game::ui
