#pragma once

#include "shell/game.h"

namespace platform {
class ScrollView;
}

/// Brings a point or an item to the middle of a scroll view, as far as its ends allow. A point is in the content's
/// space, measured from its lower left corner. The layout must be up to date.
namespace game::widgets::ScrollViewFocusFunctions {

/// Normalized. An axis that does not scroll, or whose content fits, keeps its present position.
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Object& item);

void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint);
void FocusOnItem(ScrollView& scrollView, Object& item);

/// These take 1 / `speed` seconds of game time, and end early with the scroll view.
Routine LerpToScrollPositionCoroutine(ScrollView& scrollView, Vec2 targetNormalizedPos, float speed);
Routine FocusAtPointCoroutine(ScrollView& scrollView, Vec2 focusPoint, float speed);
Routine FocusOnItemCoroutine(ScrollView& scrollView, Object& item, float speed);

}  // namespace game::widgets::ScrollViewFocusFunctions
