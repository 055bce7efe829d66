#pragma once

#include "platform/core/code_keys.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/ui/currency/currency_type.h"

namespace game::widgets {

/// Reports a price that has just been paid for `itemID`. Gold is "soft" here too: only the item type tells them apart.
inline void TrackSpending(std::string_view itemID, int price, int finalAmount,
                          CurrencyType currency = CurrencyType::Money) {
    analytics::AnalyticsController::TrackResourceEvent(analytics::FlowType::Sink, "soft", price, finalAmount,
                                                       currency == CurrencyType::Money ? "cash" : "gold", itemID,
                                                       analytics::FlowReason::Other);
}

/// The text that tells the player that he cannot pay.
inline std::string_view ShortageKey(CurrencyType currency) {
    return currency == CurrencyType::Money ? TEXT_KEY("not_enough_money") : TEXT_KEY("not_enough_gold");
}

}  // namespace game::widgets
