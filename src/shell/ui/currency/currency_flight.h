#pragma once

#include "shell/ui/currency/currency_view.h"
#include "shell/ui/currency/object_flow.h"
#include "shell/ui/panel_manager.h"

namespace game::ui {

/// The coins of a reward that has been paid fly into its counter, which is left to count when the caller says.
inline CurrencyViewItem& FlyCoins(ObjectFlow& flow, CurrencyType type) {
    CurrencyViewItem& counter = *PanelManager::Get<CurrencyView>()->CounterOf(type);
    flow.Target = counter.flowTarget;
    flow.Flow();
    return counter;
}

/// Shows a reward that has been paid: the coins fly into its counter, which counts up as they land.
inline void FlyToCounter(ObjectFlow& flow, CurrencyType type) {
    FlyCoins(flow, type).FillAfterReward();
}

}  // namespace game::ui
