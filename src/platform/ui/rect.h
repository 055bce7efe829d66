#pragma once

// The object's local position stays the one truth about where an element is, so code may move, scale and turn it like
// any other object. A Rect adds the size, and shifts the object when its anchors move. On a screen canvas world
// positions are canvas units from the lower left of the screen.

#include <array>
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace platform {

class Element;

class Rect final : public Component {
public:
    /// An object under a canvas that has no Rect gets one that fills its parent.
    static Rect& Of(Object& object);

    void Describe(Fields& fields) override;

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The anchored point stays where it is.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    /// The authored x and y: from the anchor in the parent to the same point of this rectangle.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Shares of the parent. Setting them keeps the offsets.
    Vec2 AnchorMin() const { return _anchors.min; }
    Vec2 AnchorMax() const { return _anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The share of the rectangle at which its object stands, and about which it scales and turns.
    Vec2 Pivot() const { return _pivot; }
    /// The rectangle stays where it is.
    void SetPivot(Vec2 pivot);

    /// In its object's space.
    Bounds LocalBounds() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;
    /// Null at the top of a canvas.
    Rect* Parent() const;

    /// Lays out everything from here down at once; otherwise that happens before the frame is drawn.
    void RebuildLayout();
    /// The same for what is not hidden by a group.
    void RefreshLayout();
    /// The interface components of its object.
    const std::vector<Ref<Element>>& Elements() const;

    /// Lifts it and its children out of the tree's drawing order: higher is in front, on all canvases.
    std::optional<int> order;
    bool ignoreLayout = false;

private:
    void OnCreate() override { Follow(); }
    void ReadPlace(const Node& at);
    /// Takes up the first place, or a new parent.
    void Follow() const;
    void Refit() const;
    /// Whether any size changed.
    bool LayOut(bool skipsHidden);
    /// What the anchors are shares of.
    Bounds Room() const;

    Bounds _anchors{{0, 0}, {1, 1}};
    Vec2 _pivot{0.5F};
    /// The share of the rectangle that the anchored position places.
    Vec2 _grip{0.5F};
    /// The size beyond the span of the anchors.
    Vec2 _extra{0};
    Vec2 _authoredPosition{0};
    mutable Vec2 _size{0};
    /// The local position at which the anchored position is zero.
    mutable Vec2 _home{0};
    mutable Ref<Rect> _parent;
    mutable std::optional<std::uint64_t> _parentId;
    mutable std::vector<Ref<Element>> _elements;
    mutable std::size_t _componentsSeen = 0;
    mutable Ref<Component> _lastComponent;
};

}  // namespace platform
