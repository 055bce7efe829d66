#include "platform/ui/scroll_view.h"

#include "platform/core/time.h"
#include "platform/input/pointer.h"

namespace platform {
namespace {

/// Each of these rates is per second.
constexpr float Friction = 2.6F, SpringBack = 14, VelocitySmoothing = 25;
constexpr float RestingSpeed = 12, FastSpeed = 600;
/// How far past its end the content gives before it is half as willing.
constexpr float Give = 60;
constexpr float WheelSpeed = 900;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    Touchable::Describe(fields);
    fields.Child("content", content);
    fields.Add("horizontal", horizontal);
    fields.Add("vertical", vertical);
}

void ScrollView::Affect(Appearance& appearance) const {
    appearance.clip = appearance.clip.Intersection(appearance.transform.Around(GetRect().LocalBounds()));
}

Bounds ScrollView::Range() const {
    const Bounds view = content->Parent()->LocalBounds(), own = content->LocalBounds();
    const Vec2 scale(content->GetObject().LocalScale());
    Bounds range{view.max - own.max * scale, view.min - own.min * scale};
    // Content that is smaller than the view rests at the left and at the top.
    range.min.x = std::min(range.min.x, range.max.x);
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

Vec2 ScrollView::Offset() const {
    return Vec2(content->GetObject().LocalPosition());
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 before = Offset();
    const Vec2 after(horizontal ? offset.x : before.x, vertical ? offset.y : before.y);
    if (after == before) return;
    content->GetObject().SetLocalPosition(Vec3(after, 0));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Bounds range = Range();
    const Vec2 offset = Offset();
    return {InverseLerp(range.max.x, range.min.x, offset.x), 1 - InverseLerp(range.min.y, range.max.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (Range().Size() != _lastSpare) GetRect().RebuildLayout();
    StopMovement();
    SetOffset(Range().At(1.0F - glm::clamp(position, 0.0F, 1.0F)));
}

void ScrollView::Arrange() {
    if (!content) return;
    const Bounds range = Range();
    if (std::exchange(_lastSpare, range.Size()) == range.Size() || _isDragged) return;
    SetOffset(glm::clamp(Offset(), range.min, range.max));
}

bool ScrollView::InterceptsPress() const {
    return Length(_velocity) > FastSpeed;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    if (direction == Vec2(0)) return false;
    if (Scrolls(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1)) return true;
    // A slanting drag is still this view's, unless one around it can use it.
    const Object* parent = GetObject().Parent();
    return !parent || !parent->GetInParent<ScrollView>();
}

void ScrollView::OnDrag(Vec2 delta) {
    // The first movement of a drag may hold the whole way that told it from a tap, gone over several frames: the list
    // follows all of it, but coasts afterwards only as fast as this frame's part of it went.
    const float share = _isDragged || delta == Vec2(0) ? 1 : std::min(1.0F, Length(Pointer::Delta()) / Length(delta));
    _isDragged = true;
    const Bounds range = Range();
    const Vec2 beyond = Offset() - glm::clamp(Offset(), range.min, range.max);
    delta /= glm::max(glm::abs(Vec2(GetObject().WorldScale())), 0.01F);
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] * beyond[axis] > 0) delta[axis] /= 1 + std::abs(beyond[axis]) / Give;
    }
    _dragged += delta * share;
    SetOffset(Offset() + delta);
}

bool ScrollView::OnWheel(float notches) {
    const Object* parent = GetObject().Parent();
    if (!vertical && parent && parent->GetInParent<ScrollView>()) return false;
    _velocity += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * WheelSpeed;
    return true;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (_isDragged) {
        _velocity = Lerp(_velocity, _dragged / seconds, VelocitySmoothing * seconds);
    } else {
        const Bounds range = Range();
        Vec2 offset = Offset() + _velocity * seconds;
        const Vec2 beyond = offset - glm::clamp(offset, range.min, range.max);
        for (int axis = 0; axis < 2; ++axis) {
            _velocity[axis] *= std::exp(-seconds * (beyond[axis] == 0 ? Friction : 2 * SpringBack));
            if (std::abs(_velocity[axis]) < RestingSpeed) _velocity[axis] = 0;
            offset[axis] -= beyond[axis] * (std::abs(beyond[axis]) < 1 ? 1 : 1 - std::exp(-seconds * SpringBack));
        }
        SetOffset(offset);
    }
    _dragged = Vec2(0);
    _velocity *= Vec2(horizontal, vertical);
}

}  // namespace platform
