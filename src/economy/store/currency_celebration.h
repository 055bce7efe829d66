#pragma once

#include "shell/game.h"
#include "shell/ui/currency/currency_type.h"

namespace game::ui {
class ObjectFlow;
}

namespace game::store {

/// Presents money or gold that has been granted: the loot page first, then coins from `cell` to the counter.
Routine CelebrateCurrency(Component& cell, Ref<ui::ObjectFlow> flow, CurrencyType type, int amount, std::string title);

}  // namespace game::store
