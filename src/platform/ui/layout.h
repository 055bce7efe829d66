#pragma once

#include "platform/ui/element.h"

namespace platform {

/// Places the active children of its object. It moves them only when their number, order or sizes change, so a child
/// can be tweened in between.
class LayoutGroup : public Element {
public:
    void Describe(Fields& fields) override;
    void Arrange() final;

protected:
    struct Item {
        Rect* rect;
        /// The room it takes.
        Vec2 size;
        std::uint64_t id;
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> Items() const;
    virtual void Place(const std::vector<Item>& items) = 0;
    /// Where content of that size lies. With `fit`, the rectangle first takes that size along the axis, or `least`.
    Bounds MakeRoom(Vec2 content, int fitAxis);
    static void Put(const Item& item, Vec2 lowerLeft);
    /// A child that is stretched over a rectangle which follows its children would grow without end.
    static void Unstretch(Rect& child, int axis);

    Vec2 spacing{0};
    Margins padding;
    Alignment align;
    bool fit = false, childScale = false, reverse = false;
    /// With `fit`, the rectangle is never shorter than this along the axis; the children are aligned within it.
    float least = 0;

private:
    std::vector<Item> _arranged;
    Vec2 _arrangedSize{-1};
};

class LineLayout : public LayoutGroup {
public:
    explicit LineLayout(int axis) : _axis(axis) {}
    void Describe(Fields& fields) override;
    void SizeChildren() override;

private:
    void Place(const std::vector<Item>& items) override;

    int _axis;
    /// The children take the whole breadth.
    bool _stretch = false;
    /// The children share the length equally.
    bool _expand = false;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) { align.share.y = 1; }
};

/// Rows of equal cells, from the top; a last row that is not full is aligned by itself.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() { align.share.y = 1; }
    void Describe(Fields& fields) override;
    void SizeChildren() override;

private:
    void Place(const std::vector<Item>& items) override;

    Vec2 _cell{100};
    /// With 0, as many as fit.
    int _columns = 0;
};

}  // namespace platform
