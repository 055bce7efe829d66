/*
 * Keeps a rectangle's size and position in step with its parent's, and drives layout through the
 * tree. Describe turns the authored place into anchors, a grip and extra size; Follow applies them
 * once the parent is known, and again when the parent changes. Refit derives _size and _home from
 * these and passes a change of size on to the children. Most accessors call Follow first, because
 * the cached values are stale after a change of parent. LayOut then lets the elements size
 * children going down and arrange them coming back up.
 */
#include "platform/ui/rect.h"

#include "platform/ui/canvas.h"

namespace platform {
namespace {

struct Band {
    std::string_view name;
    /// Along which it is placed; it stretches along the other.
    int axis;
    float share;
};
constexpr Band Bands[] = {{"leftBand", 0, 0},   {"centerBand", 0, 0.5F}, {"rightBand", 0, 1},
                          {"bottomBand", 1, 0}, {"middleBand", 1, 0.5F}, {"topBand", 1, 1}};

/// A size that follows its children changes what those stretched over it have to lay out.
constexpr int MostLayoutPasses = 4;

}  // namespace

REGISTER_COMPONENT(Rect);

Rect& Rect::Of(Object& object) {
    Rect* rect = object.Get<Rect>();
    return rect ? *rect : *object.Add<Rect>();
}

void Rect::Describe(Fields& fields) {
    Node at;
    std::optional<Vec2> size, anchorMin, anchorMax;
    std::optional<Alignment> pivot;
    fields.Add("at", at);
    fields.Add("size", size);
    fields.Add("anchorMin", anchorMin);
    fields.Add("anchorMax", anchorMax);
    fields.Add("pivot", pivot);
    fields.Add("order", order);
    fields.Add("ignoreLayout", ignoreLayout);
    // A size without a place means a rectangle about the parent's centre. This precedes ReadPlace,
    // which falls back on _extra for numbers left out, and explicit anchors come last so that they
    // override both.
    if (size) {
        _anchors = {Vec2(0.5F), Vec2(0.5F)};
        _extra = *size;
    }
    if (at && !at.IsNull()) ReadPlace(at);
    _anchors = {anchorMin.value_or(_anchors.min), anchorMax.value_or(_anchors.max)};
    if (pivot) _pivot = pivot->share;
}

void Rect::ReadPlace(const Node& at) {
    const std::vector<Node> items = at.IsString() ? std::vector{at} : at.Items();
    if (items.empty() || items.size() > 5) at.Fail("expected the name of a place and up to four numbers");
    std::vector<float> n;
    for (std::size_t i = 1; i < items.size(); ++i) n.push_back(items[i].As<float>());
    const auto number = [&](std::size_t i, float otherwise) { return i < n.size() ? n[i] : otherwise; };
    const std::string& name = items[0].AsString();

    if (name == "fill") {
        if (n.size() == 3) at.Fail("expected one, two or four margins");
        const Margins margins = Margins::From(n);
        _anchors = {{0, 0}, {1, 1}};
        _extra = -margins.Total();
        _authoredPosition = (margins.low - margins.high) * 0.5F;
    } else if (const Band* band = std::ranges::find(Bands, name, &Band::name); band != std::end(Bands)) {
        const int along = band->axis, across = 1 - along;
        // The numbers are offset, thickness and two margins, the second defaulting to the first.
        // Across a vertical stretch the first is the top one: 20 and 0 give an extra of -20 and a
        // position of -10, which leaves the bottom edge in place.
        const float first = number(2, 0), second = number(3, first);
        _anchors = {{0, 0}, {1, 1}};
        _grip[along] = _anchors.min[along] = _anchors.max[along] = band->share;
        _authoredPosition[along] = number(0, 0);
        _extra[along] = number(1, _extra[along]);
        _authoredPosition[across] = (across == 0 ? first - second : second - first) * 0.5F;
        _extra[across] = -first - second;
    } else {
        _grip = _anchors.min = _anchors.max = items[0].As<Alignment>().share;
        _authoredPosition = {number(0, 0), number(1, 0)};
        // A single size makes a square; with none, the authored size stays.
        _extra = {number(2, _extra.x), number(3, number(2, _extra.y))};
    }
}

void Rect::Follow() const {
    Object& object = GetObject();
    Object* parent = object.Parent();
    const std::uint64_t parentId = parent ? parent->Id() : 0;
    // An object without a parent has id 0, which still differs from the unset _parentId, so the
    // first call always goes on to place it.
    if (_parentId == parentId) return;
    const bool isFirst = !_parentId;
    const bool hadParent = _parent != nullptr;
    _parentId = parentId;
    _parent = parent && (parent->Get<Rect>() || parent->GetInParent<Canvas>()) ? &Of(*parent) : nullptr;
    if (isFirst) object.SetLocalPosition(object.LocalPosition() + Vec3(_authoredPosition, 0));
    const Vec3 position = object.LocalPosition();
    Refit();
    // Moving between rectangles leaves it where SetParent put it.
    if (hadParent) object.SetLocalPosition(position);
}

Bounds Rect::Room() const {
    if (_parent) return _parent->LocalBounds();
    const Canvas* canvas = Get<Canvas>();
    return canvas && canvas->space == CanvasSpace::Screen ? Bounds{{0, 0}, ScreenSize} : Bounds{};
}

// In a parent spanning -200 to 200, anchors and grip at 1, pivot 0.5 and extra 100 give a size of
// 100 and a home of 200 - 50 = 150. The object is shifted by the change in home, not set to it, so
// any offset that code or a tween gave it survives.
void Rect::Refit() const {
    const Bounds room = Room();
    const Bounds span{room.At(_anchors.min), room.At(_anchors.max)};
    const Vec2 size = span.Size() + _extra;
    const Vec2 home = span.At(_grip) + (_pivot - _grip) * size;
    Object& object = GetObject();
    if (home != _home) object.SetLocalPosition(object.LocalPosition() + Vec3(home - _home, 0));
    _home = home;
    if (std::exchange(_size, size) == size) return;
    for (const Object* child : object.Children()) {
        const Rect* rect = child->Get<Rect>();
        // A child that has not yet followed its move here still holds its old parent; its own
        // Follow will fit it.
        if (rect && rect->_parentId == object.Id()) rect->Refit();
    }
}

Vec2 Rect::Size() const {
    Follow();
    return _size;
}

void Rect::SetSize(Vec2 size) {
    constexpr float Negligible = 0.01F;
    if (Distance(size, Size()) < Negligible) return;
    _extra = size - Room().Size() * _anchors.Size();
    Refit();
}

// Going from pivot 0.5 to 0 at width 100 moves the object 50 to the left, while the children's
// room goes from -50..50 to 0..100, which moves them 50 back.
void Rect::SetPivot(Vec2 pivot) {
    Follow();
    _pivot = pivot;
    _size = Vec2(-1);  // So that the children are placed anew.
    Refit();
}

Vec2 Rect::AnchoredPosition() const {
    Follow();
    return Vec2(GetObject().LocalPosition()) - _home;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    Follow();
    GetObject().SetLocalPosition(Vec3(_home + position, GetObject().LocalPosition().z));
}

// The span of the anchors cancels out, leaving only the extra size: position 20, extra 100 and
// grip 0.5 give offsets of -30 and 70.
Vec2 Rect::OffsetMin() const {
    return AnchoredPosition() - _extra * _grip;
}

Vec2 Rect::OffsetMax() const {
    return OffsetMin() + _extra;
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    Follow();
    _extra = max - min;
    // Must precede SetAnchoredPosition, which counts from the _home that the new size yields.
    Refit();
    SetAnchoredPosition(min + _extra * _grip);
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    Follow();
    _anchors = {min, max};
    Refit();
}

Bounds Rect::LocalBounds() const {
    const Vec2 size = Size();
    return {-_pivot * size, (1.0F - _pivot) * size};
}

std::array<Vec3, 4> Rect::WorldCorners() const {
    const Bounds bounds = LocalBounds();
    const auto corner = [&](float x, float y) { return GetObject().TransformPoint(Vec3(bounds.At({x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec3 Rect::WorldCenter() const {
    return GetObject().TransformPoint(Vec3(LocalBounds().Center(), 0));
}

Rect* Rect::Parent() const {
    Follow();
    return _parent;
}

const std::vector<Ref<Element>>& Rect::Elements() const {
    const std::vector<Component*>& components = GetObject().Components();
    // The list has at least this Rect in it, so back() is valid, and the initial count of 0 forces
    // the first fill.
    if (_componentsSeen == components.size() && _lastComponent == components.back()) return _elements;
    _componentsSeen = components.size();
    _lastComponent = components.back();
    _elements.clear();
    for (Element* element : GetObject().GetAll<Element>()) _elements.emplace_back(element);
    return _elements;
}

void Rect::RebuildLayout() {
    for (int pass = 0; pass < MostLayoutPasses && LayOut(false); ++pass) {
    }
}

void Rect::RefreshLayout() {
    for (int pass = 0; pass < MostLayoutPasses && LayOut(true); ++pass) {
    }
}

// A hidden group returns false before its children are visited, so it cannot call for another
// pass. The size is noted after SizeChildren, so what counts is a change made by the children's
// layout or by Arrange, such as a fitted group growing; another pass then lets stretched children
// follow it.
bool Rect::LayOut(bool skipsHidden) {
    for (Element* element : Elements()) {
        if (!element->IsEnabled()) continue;
        if (skipsHidden && element->HidesAll()) return false;
        element->SizeChildren();
    }
    const Vec2 before = Size();
    bool changed = false;
    for (Object* child : GetObject().Children()) {
        // The |= visits each active child even after one has changed; a short-circuiting || would
        // skip its later siblings.
        if (child->IsActiveSelf()) changed |= Of(*child).LayOut(skipsHidden);
    }
    for (Element* element : Elements()) {
        if (element->IsEnabled()) element->Arrange();
    }
    return changed || _size != before;
}

}  // namespace platform
