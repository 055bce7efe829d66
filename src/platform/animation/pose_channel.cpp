/*
 * Turns text such as "hand_l.rotation" into a channel, and a channel into the object or component
 * that holds the value. Parse looks the property up in one table, and Bind finds its holder below
 * a root. The entry's `get` and `set` then move the value between that holder and a Vec4; both
 * cast the holder without a check, so it must come from the same entry's `find`.
 */
#include "platform/animation/pose_channel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/animation/two_bone_reach.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace platform {

namespace {

const Vec4 Same{1};
const Vec4 MirrorPoint{-1, 1, 1, 1};
// A reflection across the YZ plane keeps a turn about X and reverses those about Y and Z: (10, 20,
// 30) becomes (10, -20, -30).
const Vec4 MirrorAngles{1, -1, -1, 1};

// The overload follows from the type that a property's getter returns. Keyed values and live ones
// both pass through it, so they share one layout, with unused components at zero.
Vec4 Pack(float value) {
    return {value, 0, 0, 0};
}
Vec4 Pack(bool value) {
    return Pack(value ? 1.0F : 0.0F);
}
Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
Vec4 Pack(Color value) {
    return value.ToVec4();
}
Vec4 Pack(Vec3 value) {
    return {value, 0};
}

/// `Get` and `Set` are lambdas without captures, over the object or the component of type `Holder`.
template <class Holder, class Get, class Set>
AnimatedProperty Property(std::string_view name, Vec4 mirror, Get, Set) {
    using Value = std::invoke_result_t<Get, const Holder&>;
    // A lambda without captures can be built from its type alone, so `Get{}` and `Set{}` work
    // inside plain function pointers that carry no state.
    return {.name = name,
            .mirror = mirror,
            .isDiscrete = std::is_same_v<Value, bool>,
            .parse = [](const Node& node) { return Pack(node.As<Value>()); },
            .find = [](Object& object) -> Owner* {
                if constexpr (std::is_same_v<Holder, Object>) {
                    return &object;
                } else {
                    return object.Get<Holder>();
                }
            },
            .get = [](const Owner& holder) { return Pack(Get{}(static_cast<const Holder&>(holder))); },
            .set = [](Owner& holder, Vec4 value) { Set{}(static_cast<Holder&>(holder), value); }};
}

// 350 degrees becomes -10, so that blending with a small angle does not go the long way round.
Vec3 SignedAngles(const Object& object) {
    const Vec3 angles = object.LocalEulerAngles();
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

// Channels keep pointers to these entries and compare by them, so a property needs a single entry
// and the table must stay in place.
const std::array Properties{
    Property<Object>(
        "position", MirrorPoint, [](const Object& object) { return object.LocalPosition(); },
        [](Object& object, Vec4 value) { object.SetLocalPosition(value); }),
    Property<Object>(
        "rotation", MirrorAngles, [](const Object& object) { return SignedAngles(object); },
        [](Object& object, Vec4 value) { object.SetLocalEulerAngles(value); }),
    Property<Object>(
        "scale", Same, [](const Object& object) { return object.LocalScale(); },
        [](Object& object, Vec4 value) { object.SetLocalScale(Vec3(value)); }),
    Property<Object>(
        "active", Same, [](const Object& object) { return object.IsActiveSelf(); },
        [](Object& object, Vec4 value) { object.SetActive(value.x > 0.5F); }),
    Property<Rect>(
        "offset", MirrorPoint, [](const Rect& rect) { return rect.AnchoredPosition(); },
        [](Rect& rect, Vec4 value) { rect.SetAnchoredPosition(value); }),
    Property<Rect>(
        "size", Same, [](const Rect& rect) { return rect.Size(); },
        [](Rect& rect, Vec4 value) { rect.SetSize(value); }),
    Property<CanvasGroup>(
        "alpha", Same, [](const CanvasGroup& group) { return group.alpha; },
        [](CanvasGroup& group, Vec4 value) { group.alpha = value.x; }),
    Property<Graphic>(
        "color", Same, [](const Graphic& graphic) { return graphic.color; },
        [](Graphic& graphic, Vec4 value) { graphic.color = {value.r, value.g, value.b, value.a}; }),
    Property<Image>(
        "fill", Same, [](const Image& image) { return image.fillAmount; },
        [](Image& image, Vec4 value) { image.fillAmount = value.x; }),
    Property<TwoBoneReach>(
        "bend", MirrorPoint, [](const TwoBoneReach& reach) { return reach.bend; },
        [](TwoBoneReach& reach, Vec4 value) { reach.bend = value; }),
    Property<TwoBoneReach>(
        "release", Same, [](const TwoBoneReach& reach) { return reach.release; },
        [](TwoBoneReach& reach, Vec4 value) { reach.release = value.x; }),
    Property<TwoBoneReach>(
        "freePoint", MirrorPoint, [](const TwoBoneReach& reach) { return reach.freePoint; },
        [](TwoBoneReach& reach, Vec4 value) { reach.freePoint = value; }),
};

}  // namespace

// Splits at the last dot, so an object's name may hold dots itself: "arm.01.scale" gives "arm.01"
// and "scale", and ".alpha" gives an empty name. Without a dot, `npos + 1` wraps to 0 and the
// whole text is looked up; the test for `npos` then refuses it even if it is a property's name.
PoseChannel PoseChannel::Parse(std::string_view text, const Node& place) {
    const std::size_t dot = text.rfind('.');
    const auto property = std::ranges::find(Properties, text.substr(dot + 1), &AnimatedProperty::name);
    if (dot == std::string_view::npos || property == Properties.end()) {
        place.Fail(fmt::format("\"{}\" is not an object's name, a dot and a property that can be animated", text));
    }
    return {std::string(text.substr(0, dot)), &*property};
}

// Both tests read this channel's name, not the copy's, or "_l" would turn into "_r" and straight
// back. Only the name changes here; values still have to be multiplied by the property's `mirror`.
PoseChannel PoseChannel::Mirrored() const {
    PoseChannel other = *this;
    if (object.ends_with("_l")) other.object.back() = 'r';
    if (object.ends_with("_r")) other.object.back() = 'l';
    return other;
}

// A missing object and a missing component end in the same error.
Owner& PoseChannel::Bind(Object& root) const {
    Object* found = object.empty() ? &root : root.Find(object);
    Owner* holder = found ? property->find(*found) : nullptr;
    if (!holder) {
        throw ContentError(fmt::format("{}: nothing below it has \"{}.{}\"", root.Path(), object, property->name));
    }
    return *holder;
}

}  // namespace platform
