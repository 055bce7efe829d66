/*
 * Holds the product's name and application identifier as compile-time strings.
 */
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view ProductName = "Hedgerow";
inline constexpr std::string_view ApplicationIdentifier = "org.hedgerow.game";

}  // namespace game
