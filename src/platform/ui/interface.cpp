/*
 * Lays out the canvases, lists what they show and passes the pointer's input to touchables.
 * OnScreen flattens the object trees into a list sorted by order, and HitAt walks it backwards to
 * find the topmost thing first. A press lives in _touched, _pressed and _dragged: HandlePointer
 * sets the first two, Drag may hand the touch to another touchable, and Release empties all three
 * before it decides on a click.
 */
#include "platform/ui/interface.h"

#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw/interface_renderer.h"

namespace platform {
namespace {

/// How far a finger may wander before a scroll view takes the touch from a button.
constexpr float DragThreshold = 28;
/// What is pinned to the scene lies behind the pages unless it says otherwise.
constexpr int PinnedOrder = -20;
// The clip of a canvas drawn on its own. The far point that Affine::Undo gives for a flattened
// transform lies outside even this.
const Bounds Everywhere{Vec2(-1e6F), Vec2(1e6F)};

Affine LocalTransform(const Object& object) {
    const Vec3 scale = object.LocalScale();
    const Quat rotation = object.LocalRotation();
    // Without a rotation the axes stay exact, which Painter::Begin needs when it compares them
    // with (1, 0) and (0, 1) to decide on snapping.
    if (rotation == NoRotation) return {{scale.x, 0}, {0, scale.y}, Vec2(object.LocalPosition())};
    return {Vec2(rotation * WorldRight) * scale.x, Vec2(rotation * WorldUp) * scale.y, Vec2(object.LocalPosition())};
}

// Takes the appearance by value, so what the elements of one branch change does not reach its
// siblings. An order set on a rectangle holds for all below it until one of them sets its own.
void Collect(Rect& rect, Appearance appearance, std::vector<Shown>& shown) {
    appearance.order = rect.order.value_or(appearance.order);
    for (const Element* element : rect.Elements()) {
        if (!element->IsEnabled()) continue;
        // Leaves before the object is listed, so it and everything below it are neither drawn nor
        // touched.
        if (element->HidesAll()) return;
        element->Affect(appearance);
    }
    // The parent goes in before its children, so at equal order they end up above it.
    shown.push_back({&rect, appearance});
    for (Object* child : rect.GetObject().Children()) {
        if (!child->IsActiveSelf()) continue;
        Rect& childRect = Rect::Of(*child);
        // Asking brings a rectangle that was just made or moved into its place.
        childRect.Parent();
        Appearance below = appearance;
        const Affine local = LocalTransform(*child);
        below.transform = appearance.transform * local;
        below.touchTransform = appearance.touchTransform * local;
        Collect(childRect, below, shown);
    }
}

std::optional<Affine> PlaceOnScreen(const Canvas& canvas) {
    // The canvas's origin is its pivot: a pivot of (0.5, 0.5) puts it at (720, 1480).
    if (canvas.space == CanvasSpace::Screen) return Affine{.origin = ScreenSize * canvas.GetRect().Pivot()};
    const Camera* camera = canvas.space == CanvasSpace::Pinned ? Camera::Main() : nullptr;
    if (!camera) return std::nullopt;
    const Vec3 seen = camera->WorldToScreen(canvas.GetObject().Position());
    // A point behind the camera has no sensible place on the screen.
    if (seen.z <= 0) return std::nullopt;
    // Only the object's own scale counts, so a pinned canvas does not shrink with distance.
    const Vec3 scale = canvas.GetObject().LocalScale();
    return Affine{{scale.x, 0}, {0, scale.y}, Vec2(seen)};
}

/// Where that element lies on the screen, as touches find it.
std::optional<Affine> PlaceOf(const Element& element, const std::vector<Shown>& onScreen) {
    const auto shown = std::ranges::find(onScreen, &element.GetRect(), &Shown::rect);
    if (shown == onScreen.end()) return std::nullopt;
    return shown->appearance.touchTransform;
}

/// The first touchable from `object` upwards that `accepts`.
template <class Accepts>
Touchable* FindTouchable(const Object* object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        for (Touchable* touchable : object->GetAll<Touchable>()) {
            if (touchable->IsActiveAndEnabled() && accepts(*touchable)) return touchable;
        }
    }
    return nullptr;
}

}  // namespace

Interface::Interface() {
    // The pointer has to run first in the input phase.
    Use<Pointer>();
    _renderer = std::make_unique<InterfaceRenderer>(*this);
}

Interface::~Interface() = default;

void Interface::Run(Phase phase) {
    if (phase == Phase::Input) HandlePointer();
    if (phase == Phase::Layout) RebuildLayout();
    if (phase == Phase::FrameEnd) std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
}

void Interface::Add(Canvas& canvas) {
    _canvases.emplace_back(&canvas);
}

std::vector<Canvas*> Interface::ActiveCanvases() const {
    std::vector<Canvas*> active;
    for (Canvas* canvas : _canvases) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsTop()) active.push_back(canvas);
    }
    return active;
}

void Interface::RebuildLayout() {
    for (const Canvas* canvas : ActiveCanvases()) canvas->GetRect().RefreshLayout();
}

std::vector<Shown> Interface::OnScreen() const {
    std::vector<Shown> shown;
    for (const Canvas* canvas : ActiveCanvases()) {
        const std::optional<Affine> place = PlaceOnScreen(*canvas);
        if (!place) continue;
        const int order = canvas->space == CanvasSpace::Pinned ? PinnedOrder : 0;
        Collect(canvas->GetRect(), {*place, {{0, 0}, ScreenSize}, {}, order}, shown);
    }
    // The sort has to be stable, since the order of the walk decides who lies on top among equals.
    std::ranges::stable_sort(shown, {}, [](const Shown& one) { return one.appearance.order; });
    return shown;
}

// Starts from the canvas's own space and, unlike OnScreen, leaves the list in the order of the
// walk.
std::vector<Shown> Interface::OnCanvas(const Canvas& canvas) {
    std::vector<Shown> shown;
    Collect(canvas.GetRect(), {{}, Everywhere, {}}, shown);
    return shown;
}

Interface::Hit Interface::HitAt(Vec2 point, const std::vector<Shown>& onScreen) {
    for (auto shown = onScreen.rbegin(); shown != onScreen.rend(); ++shown) {
        const Appearance& appearance = shown->appearance;
        if (!appearance.blocksTouches || !appearance.clip.Contains(point)) continue;
        const Vec2 local = appearance.touchTransform.Undo(point);
        const auto catches = [&](const Element* element) { return element->IsEnabled() && element->Catches(local); };
        if (std::ranges::none_of(shown->rect->Elements(), catches)) continue;
        Object* object = &shown->rect->GetObject();
        Touchable* touchable = FindTouchable(object, [](const Touchable&) { return true; });
        // Only the nearest touchable is asked. If it is not interactable the touch ends there, and
        // does not pass to one further up.
        const bool answers = appearance.isInteractable && touchable && touchable->IsInteractable();
        // A locked hit is still a hit, so that the touch does not fall through to what lies
        // behind.
        return {object, answers ? touchable : nullptr, !appearance.isInteractable};
    }
    return {};
}

void Interface::HandlePointer() {
    if (Pointer::WasPressed()) {
        // One list serves both the hit and the remembered place, so the two agree.
        const std::vector<Shown> onScreen = OnScreen();
        const Hit hit = HitAt(Pointer::Position(), onScreen);
        _pressedAt = Pointer::Position();
        _touched = hit.isLocked ? nullptr : hit.object;
        Touchable* interceptor = FindTouchable(_touched, [](const Touchable& one) { return one.InterceptsPress(); });
        _pressed = interceptor ? interceptor : hit.touchable;
        _pressedPlace = _pressed ? PlaceOf(*_pressed, onScreen) : std::nullopt;
        if (_pressed) _pressed->OnPress();
    } else if (Pointer::IsHeld() || Pointer::WasReleased()) {
        Drag();
    }
    // Comes after Drag, so the last movement still counts, and also serves a press and release
    // within one frame.
    if (Pointer::WasReleased()) Release();
    if (Pointer::Wheel() == 0) return;
    if (const Hit hit = HitAt(Pointer::Position()); !hit.isLocked) {
        // The test does the work here: OnWheel is called on one touchable after another upwards
        // until one returns true.
        FindTouchable(hit.object, [](Touchable& one) { return one.IsInteractable() && one.OnWheel(Pointer::Wheel()); });
    }
}

void Interface::Drag() {
    const Vec2 way = Pointer::Position() - _pressedAt;
    // Such a touchable is dragged without any threshold. It also stays pressed, so it may still
    // get a click at the end.
    const bool isOwnDrag = _pressed && _pressed->TakesDrag(Vec2(0));
    Vec2 moved = Pointer::Delta();
    // _touched marks a press whose drag is undecided. A way of (20, 20) is 28.3 long and settles
    // it; (20, 19) is 27.6 and does not.
    if (_touched && (isOwnDrag || Length(way) > DragThreshold)) {
        const auto takes = [&](const Touchable& one) { return one.IsInteractable() && one.TakesDrag(way); };
        _dragged = isOwnDrag ? _pressed.Get() : FindTouchable(_touched, takes);
        // The choice is made once for each press. If nobody takes the drag, the pressed touchable
        // keeps its chance of a click.
        _touched = nullptr;
        // Clearing _pressed here means that Release will neither release it again nor click it.
        if (_dragged && _pressed && _dragged.Get() != _pressed.Get()) std::exchange(_pressed, nullptr)->OnRelease();
        // What the finger moved while it could still have been a tap is handed over too, so that what it drags stays
        // under it rather than trailing by the threshold.
        moved = way;
    }
    if (_dragged && moved != Vec2(0)) _dragged->OnDrag(moved);
}

// A button that pops in, bounces or is pushed aside by its neighbours may move between the press and the release.
// The finger is still on it when that spot of it, wherever the button now lies, is still its own.
bool Interface::IsStillOn(const Touchable& pressed) const {
    const std::vector<Shown> onScreen = OnScreen();
    const Vec2 finger = Pointer::Position();
    if (HitAt(finger, onScreen).touchable == &pressed) return true;
    const std::optional<Affine> place = PlaceOf(pressed, onScreen);
    if (!_pressedPlace || !place) return false;
    // Pressed with its origin at (100, 100) and now at (150, 100), a button with the finger at
    // (110, 100) is tested at (160, 100). Testing for a hit there also notices when something else
    // covers that spot.
    const Vec2 spot = place->Apply(_pressedPlace->Undo(finger));
    return HitAt(spot, onScreen).touchable == &pressed;
}

void Interface::Release() {
    const Ref<Touchable> pressed = std::exchange(_pressed, nullptr);
    _touched = nullptr;
    // The member is emptied before the handler runs, so no drag is left over whatever the handler
    // does.
    if (_dragged) std::exchange(_dragged, nullptr)->OnDragEnd();
    if (!pressed) return;
    // Decided before OnRelease, whose handler may move or hide the button.
    const bool clicks = !Pointer::WasCancelled() && IsStillOn(*pressed);
    pressed->OnRelease();
    // OnRelease may also have doomed the object, which then gets no click.
    if (clicks && !pressed->GetObject().IsDoomed()) pressed->OnClick();
}

}  // namespace platform
