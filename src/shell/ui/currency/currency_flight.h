#pragma once

#include "shell/ui/currency/currency_view.h"
#include "shell/ui/currency/object_flow.h"
#include "shell/ui/panel_manager.h"

namespace game::ui {

/// Shows a reward that has been paid: the coins fly into its counter, which counts up as they land.
inline void FlyToCounter(ObjectFlow& flow, CurrencyType type) {
    CurrencyViewItem& counter = *PanelManager::Get<CurrencyView>()->CounterOf(type);
    flow.Target = counter.flowTarget;
    flow.Flow();
    counter.FillAfterReward();
}

}  // namespace game::ui
