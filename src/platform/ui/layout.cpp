/*
 * Sizes and places the children of an object in a row, a column or a grid. Rect::LayOut calls
 * SizeChildren on the way down and Arrange on the way back up, once the children have laid
 * themselves out. Arrange measures them afresh and, if anything differs from last time, has Place
 * add up the content, ask MakeRoom where it lies and Put each child there. Positions are in the
 * group's own space, with y pointing up.
 */
#include "platform/ui/layout.h"

#include "platform/ui/text.h"

namespace platform {

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("spacing", spacing);
    fields.Add("padding", padding);
    fields.Add("align", align);
    fields.Add("fit", fit);
    fields.Add("least", least);
    fields.Add("childScale", childScale);
    fields.Add("reverse", reverse);
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (Object* child : GetObject().Children()) {
        // One about to be destroyed gives up its place at once, so that a list can be refilled and measured in one go.
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        Rect& rect = Rect::Of(*child);
        if (rect.ignoreLayout) continue;
        // The absolute scale keeps a mirrored child's room positive: 80 wide at x scale -1.5 takes
        // 120. The id tells a new child from a destroyed one whose Rect had the same address.
        items.push_back(
            {&rect, rect.Size() * (childScale ? glm::abs(Vec2(child->LocalScale())) : Vec2(1)), child->Id()});
    }
    if (reverse) std::ranges::reverse(items);
    return items;
}

void LayoutGroup::Arrange() {
    std::vector<Item> items = Items();
    if (items == _arranged && GetRect().Size() == _arrangedSize) return;
    Place(items);
    _arranged = std::move(items);
    // Read after Place, which may resize the rectangle through fit; the earlier size would make
    // the next call place everything again.
    _arrangedSize = GetRect().Size();
}

// Resizes first, because the inner bounds follow from the size. Content 300 high with padding 40
// and least 400 gives a height of 400 and 360 inside; a share of 1 then lifts the content by the
// spare 60.
Bounds LayoutGroup::MakeRoom(Vec2 content, int fitAxis) {
    Rect& rect = GetRect();
    if (fit) {
        Vec2 size = rect.Size();
        size[fitAxis] = std::max(content[fitAxis] + padding.Total()[fitAxis], least);
        rect.SetSize(size);
    }
    const Bounds inner = padding.Inside(rect.LocalBounds());
    const Vec2 corner = inner.min + (inner.Size() - content) * align.share;
    return {corner, corner + content};
}

void LayoutGroup::Put(const Item& item, Vec2 lowerLeft) {
    Object& object = item.rect->GetObject();
    object.SetLocalPosition(Vec3(lowerLeft + item.size * item.rect->Pivot(), object.LocalPosition().z));
}

// SetAnchors keeps the size beyond the anchors, so a child that filled a 400 wide parent without
// margins is 0 wide from here until it is given a size.
void LayoutGroup::Unstretch(Rect& child, int axis) {
    Vec2 max = child.AnchorMax();
    if (std::exchange(max[axis], child.AnchorMin()[axis]) != child.AnchorMin()[axis])
        child.SetAnchors(child.AnchorMin(), max);
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("stretch", _stretch);
    fields.Add("expand", _expand);
}

void LineLayout::SizeChildren() {
    const std::vector<Item> items = Items();
    const auto count = static_cast<float>(items.size());
    const Vec2 inner = GetRect().Size() - padding.Total();
    // Three children in 500 with spacing 10 share 480, so _expand gives each 160. Without children
    // the division by count is not reached.
    const float length = inner[_axis] - spacing[_axis] * (count - 1);
    float fixedLength = 0;
    std::vector<Text*> fitted;
    for (const Item& item : items) {
        Unstretch(*item.rect, _axis);
        Vec2 size = item.rect->Size();
        if (_stretch) size[1 - _axis] = inner[1 - _axis];
        if (_expand) size[_axis] = length / count;
        item.rect->SetSize(size);
        Text* text = _axis == 0 && !fit ? item.rect->Get<Text>() : nullptr;
        if (text && text->Fit() == TextFit::Width) {
            fitted.push_back(text);
        } else {
            fixedLength += size[_axis];
        }
    }
    // Texts that follow their width share what is left of the row, and shrink when that is too little.
    float wanted = 0;
    for (const Text* text : fitted) wanted += text->NaturalWidth();
    for (Text* text : fitted) {
        // With length 400, other children taking 100, and texts wanting 300 and 100, the limits
        // are 225 and 75.
        if (wanted > 0 && length > 0) text->SetWidthLimit((length - fixedLength) * text->NaturalWidth() / wanted);
    }
}

void LineLayout::Place(const std::vector<Item>& items) {
    const int across = 1 - _axis;
    Vec2 content(0);
    for (const Item& item : items) {
        content[_axis] += item.size[_axis] + (&item == items.data() ? 0 : spacing[_axis]);
        content[across] = std::max(content[across], item.size[across]);
    }
    const Bounds room = MakeRoom(content, _axis);
    float used = 0;
    for (const Item& item : items) {
        Vec2 corner = room.min + (content - item.size) * align.share;
        corner[_axis] = _axis == 0 ? room.min.x + used : room.max.y - used - item.size.y;
        Put(item, corner);
        used += item.size[_axis] + spacing[_axis];
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Require("cell", _cell);
    fields.Add("columns", _columns);
}

void GridLayout::SizeChildren() {
    for (const Item& item : Items()) {
        Unstretch(*item.rect, 0);
        Unstretch(*item.rect, 1);
        item.rect->SetSize(_cell);
    }
}

void GridLayout::Place(const std::vector<Item>& items) {
    const Vec2 step = _cell + spacing;
    const int count = static_cast<int>(items.size());
    // One spacing is added because n columns have n - 1 gaps: a width of 320, cells of 100 and
    // spacing 10 give 330.5 / 110, so 3. The half unit absorbs rounding.
    const int fitting = FloorToInt((GetRect().Width() - padding.Total().x + spacing.x + 0.5F) / step.x);
    const int columns = Clamp(_columns > 0 ? _columns : fitting, 1, std::max(count, 1));
    const int rows = (count + columns - 1) / columns;
    const Bounds room = MakeRoom(glm::max(Vec2(columns, rows) * step - spacing, 0.0F), 1);
    for (int i = 0; i < count; ++i) {
        // Seven children in three columns leave two places missing in the last row, so a share of
        // 0.5 shifts it by one cell. Fuller rows come out at zero or below and stay put.
        const int row = i / columns, missing = std::max((row + 1) * columns - count, 0);
        const Vec2 place(static_cast<float>(i % columns) + static_cast<float>(missing) * align.share.x, rows - 1 - row);
        const Item& item = items[static_cast<std::size_t>(i)];
        Put(item, room.min + place * step + (_cell - item.size) * 0.5F);
    }
}

}  // namespace platform
