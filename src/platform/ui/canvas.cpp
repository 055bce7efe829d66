/*
 * Implements the components that shape how a tree of interface objects is drawn and touched. Each
 * one's Affect adjusts the Appearance it is handed, combining its own settings with what is
 * already there.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/interface.h"

namespace platform {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

void Canvas::Describe(Fields& fields) {
    fields.Add("space", space);
    fields.Add("order", order);
    fields.Add("facesCamera", facesCamera);
}

void Canvas::OnCreate() {
    GetRect().Size();
    Use<Interface>().Add(*this);
}

void Canvas::Affect(Appearance& appearance) const {
    // Without an order of its own, a canvas leaves the given one.
    appearance.order = order.value_or(appearance.order);
}

bool Canvas::IsTop() const {
    const Object* parent = GetObject().Parent();
    return !parent || !GetRect().Parent() || !parent->GetInParent<Canvas>();
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", alpha);
    fields.Add("blocksTouches", blocksTouches);
    fields.Add("interactable", interactable);
}

void CanvasGroup::Affect(Appearance& appearance) const {
    // Alpha multiplies, so 0.5 on top of 0.5 gives 0.25, while the two flags can only be switched
    // off, never back on.
    appearance.tint.a *= Clamp01(alpha);
    appearance.blocksTouches &= blocksTouches;
    appearance.isInteractable &= interactable;
}

void Mask::Affect(Appearance& appearance) const {
    // Intersecting means that a mask can narrow the clip but not widen it.
    appearance.clip = appearance.clip.Intersection(appearance.transform.Around(GetRect().LocalBounds()));
}

}  // namespace platform
