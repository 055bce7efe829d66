#pragma once

#include "platform/ui/rect.h"

namespace platform {

class Painter;

/// What an object hands down to its children when the interface is drawn or touched.
struct Appearance {
    /// From the object's space to the canvas.
    Affine transform;
    /// In canvas space; nothing outside is drawn or touched.
    Bounds clip;
    Color tint;
    int order = 0;
    bool isGrey = false;
    bool blocksTouches = true;
    bool isInteractable = true;
    /// The transform without sinking and pulsing, which must not move a button from under the finger.
    Affine touchTransform = transform;
};

/// The base of the interface's components. A disabled one is left out of layout, drawing and touches.
class Element : public Component {
public:
    Rect& GetRect() const;

    /// Layout: before and after the children have been laid out.
    virtual void SizeChildren() {}
    virtual void Arrange() {}
    /// Changes the look of its object and all below it, without touching the objects.
    virtual void Affect(Appearance&) const {}
    /// Whether there is nothing to lay out, draw or touch from here down.
    virtual bool HidesAll() const { return false; }
    virtual void Paint(Painter&) const {}
    /// Whether a touch at that point of its object's space stops here.
    virtual bool Catches(Vec2) const { return false; }

private:
    mutable Ref<Rect> _rect;
};

/// An element that answers touches on its rectangle, and on whatever below it catches them.
class Touchable : public Element {
public:
    void Describe(Fields& fields) override;
    bool Catches(Vec2 point) const override;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Positions are read from the Pointer.
    virtual void OnPress() {}
    /// Follows every press, also when a scroll view takes the touch over or the object was hidden meanwhile.
    virtual void OnRelease() {}
    virtual void OnClick() {}
    /// A drag goes to the nearest touchable, from the pressed one upwards, that takes its direction. One
    /// that takes the direction zero gets it from the start.
    virtual bool TakesDrag(Vec2) const { return false; }
    virtual void OnDrag(Vec2) {}
    virtual void OnDragEnd() {}
    /// Whether it takes the next press away from the touchables below it.
    virtual bool InterceptsPress() const { return false; }
    /// False leaves the wheel to those above.
    virtual bool OnWheel(float) { return false; }

private:
    bool _isInteractable = true;
    /// How far beyond its rectangle it can be hit.
    float _reach = 0;
};

}  // namespace platform
