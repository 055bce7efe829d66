/*
 * Works out which normalized scroll position brings a point or an item to the middle of the
 * viewport, and moves there at once or over time. Everything goes through the point version of
 * CalculateFocusedScrollPosition, as an item is first reduced to its centre. The Focus functions
 * set the result directly, while the coroutine versions hand it to LerpToScrollPositionCoroutine.
 */
#include "roster/widgets/scroll_view_focus_functions.h"

#include "platform/ui/ui.h"

namespace game::widgets::ScrollViewFocusFunctions {

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint) {
    const Rect& content = *scrollView.content;
    const Vec2 scale(content.GetObject().LocalScale());
    const Vec2 viewport = content.Parent()->Size();
    const Vec2 spare = content.Size() * scale - viewport;
    // Where the viewport's lower left corner should lie. With content 1000 wide, a viewport of 400
    // and no scaling, 600 is spare; a point at 500 wants 300, which gives 0.5. A point at 100
    // wants -100 and is held at 0.
    const Vec2 wanted = focusPoint * scale - viewport / 2.0F;

    Vec2 position = scrollView.NormalizedPosition();
    if (scrollView.horizontal && spare.x > 0) position.x = Clamp01(wanted.x / spare.x);
    if (scrollView.vertical && spare.y > 0) position.y = Clamp01(wanted.y / spare.y);
    return position;
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Object& item) {
    const Rect& content = *scrollView.content;
    const Vec2 center(content.GetObject().InverseTransformPoint(Rect::Of(item).WorldCenter()));
    // The transformed centre is measured from the content's pivot, so the pivot's offset is added
    // to count from the corner. With a width of 1000 and a pivot of 0.5, -200 becomes 300.
    return CalculateFocusedScrollPosition(scrollView, center + content.Size() * content.Pivot());
}

void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(ScrollView& scrollView, Object& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

// The scroll view comes first, which makes it the owner that the routine ends with.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine LerpToScrollPositionCoroutine(ScrollView& scrollView, Vec2 targetNormalizedPos, float speed) {
    const Vec2 start = scrollView.NormalizedPosition();
    // The speed must be above 0, or t never reaches 1 and the routine does not end.
    for (float t = 0; t < 1; t += speed * Time::Delta()) {
        scrollView.SetNormalizedPosition(Mix(start, targetNormalizedPos, Eased(Ease::OutQuad, t)));
        co_await NextFrame();
    }
    // The loop stops short of t = 1, so this last step lands exactly on the target.
    scrollView.SetNormalizedPosition(targetNormalizedPos);
}

// The target is worked out once, at the call; content that moves or grows during the scroll is not
// followed.
Routine FocusAtPointCoroutine(ScrollView& scrollView, Vec2 focusPoint, float speed) {
    return LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint), speed);
}

Routine FocusOnItemCoroutine(ScrollView& scrollView, Object& item, float speed) {
    return LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(scrollView, item), speed);
}

}  // namespace game::widgets::ScrollViewFocusFunctions
