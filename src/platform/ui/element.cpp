/*
 * Looks up an element's rectangle on first use and keeps it, and widens a touchable's rectangle by
 * its reach for touches.
 */
#include "platform/ui/element.h"

namespace platform {

Rect& Element::GetRect() const {
    if (!_rect) _rect = &Rect::Of(GetObject());
    return *_rect;
}

void Touchable::Describe(Fields& fields) {
    fields.Add("interactable", _isInteractable);
    fields.Add("reach", _reach);
}

bool Touchable::Catches(Vec2 point) const {
    const Bounds bounds = GetRect().LocalBounds();
    return Bounds{bounds.min - _reach, bounds.max + _reach}.Contains(point);
}

}  // namespace platform
