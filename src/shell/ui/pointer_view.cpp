/*
 * Moves a finger to a target and pulses it there. Point can be called every frame: a target less
 * than 0.01 from the last one leaves the running tweens alone instead of restarting them. Hide
 * forgets the target, so the next Point animates again.
 */
#include "shell/ui/pointer_view.h"

#include "platform/ui/geometry.h"
#include "platform/ui/interface.h"
#include "shell/ui/panel_manager.h"

namespace game::ui {

REGISTER_COMPONENT(PointerView);

namespace {
constexpr float SamePlace = 0.01F;
constexpr float MoveSeconds = 0.5F;
constexpr float PulseScale = 0.9F;
constexpr float PulseSeconds = 0.5F;
}  // namespace

void PointerView::Point(const Object& clickPoint) {
    View().Show();
    if (_isOnTarget && Distance(Vec2(_targetPosition), Vec2(clickPoint.Position())) < SamePlace) return;

    _isOnTarget = true;
    _targetPosition = clickPoint.Position();
    Object& finger = GetObject();
    // Ends the earlier endless pulse too, which would otherwise compete with the new one over the
    // scale.
    KillTweens(&finger);
    TweenMove(this, finger, _targetPosition, MoveSeconds);
    TweenRotate(this, finger, clickPoint.Rotation(), MoveSeconds);
    finger.SetLocalScale(1);
    TweenScale(this, finger, PulseScale, PulseSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void PointerView::ShowOnCenter() {
    GetObject().SetPosition(Vec3(ScreenSize / 2.0F, 0));
    // The finger serves as its own target, so it stays in place and only pulses.
    Point(GetObject());
}

void PointerView::Hide() {
    _isOnTarget = false;
    View().Hide();
    GetObject().SetLocalRotation(NoRotation);
    KillTweens(&GetObject());
}

void PointIfReachable(const Object& place, const Page& page) {
    const Object* hit = Use<Interface>().HitAt(Vec2(place.Position())).object;
    if (!hit || hit->IsBelow(&page.GetObject())) return PanelManager::Get<PointerView>()->Point(place);
    // Find rather than Get, so that no finger is loaded only to be hidden.
    if (auto* pointer = PanelManager::Find<PointerView>(); pointer && pointer->IsVisible()) pointer->Hide();
}

}  // namespace game::ui
