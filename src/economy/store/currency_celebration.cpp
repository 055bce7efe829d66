/*
 * Shows a reward of money or gold on the loot page, waits for that page, then fills the matching
 * counter and sends coins to it. The balance is not touched here, so callers grant the amount
 * beforehand.
 */
#include "economy/store/currency_celebration.h"

#include "campaign/results/loot_page.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/currency/object_flow.h"

namespace game::store {

// The cell comes first, which makes it the owner that the routine ends with.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine CelebrateCurrency(Component& cell, Ref<ui::ObjectFlow> flow, CurrencyType type, int amount, std::string title) {
    results::LootData loot = results::MoneyLootData{amount};
    if (type == CurrencyType::Gold) loot = results::GoldLootData{amount};
    co_await ui::PanelManager::Get<results::LootPage>()->ShowLootCoroutine(std::move(title), {loot});

    ui::CurrencyViewItem& counter = *ui::PanelManager::Get<ui::CurrencyView>()->CounterOf(type);
    counter.FillAfterReward();
    // Without a flow the counter has still been filled; just the flying coins are left out.
    if (!flow) co_return;
    // The start and the target are set before Flow, so the coins leave from this cell.
    flow->GetObject().SetPosition(cell.GetObject().Position());
    flow->Target = counter.flowTarget;
    flow->Flow();
}

}  // namespace game::store
