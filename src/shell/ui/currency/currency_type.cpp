/*
 * Maps a currency to the shared integer variable that holds its balance, so that code asking for
 * the same currency works on the same number.
 */
#include "shell/ui/currency/currency_type.h"

namespace game {

IntVariable* BalanceOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::Money: return &Shared<IntVariable>("money");
        case CurrencyType::Gold: return &Shared<IntVariable>("gold");
        case CurrencyType::BaseResource: return &Shared<IntVariable>("baseBuildingCurrency");
        case CurrencyType::Star: break;
    }
    return nullptr;
}

}  // namespace game
