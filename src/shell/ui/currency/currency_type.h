#pragma once

#include "shell/game.h"

namespace game {

enum class CurrencyType { Money, Gold, BaseResource, Star };

/// The shared variable that holds it; null for Star, of which there is no balance. IntVariable::Add saturates.
IntVariable* BalanceOf(CurrencyType type);

/// For rewards that are multiplied: stops at the ends of int.
inline int SaturatingMultiply(int amount, double factor) {
    return TruncateToInt(amount * factor);
}

}  // namespace game
