/*
 * Draws the crosshair and the hit marker. Character state, bullet time and the level's rifle
 * decide which container is active and whether the view is shown. A single spread value from 0 to
 * 1 drives all its parts: shots and a change to aiming set it to 1, dragging adds to it, and
 * Update tightens it each frame. Select must run before anything tints or spreads, as it sets the
 * current container, so OnStart calls it first.
 */
#include "combat/hud/crosshair_view.h"

#include "combat/player/aim_drag.h"
#include "combat/weapons/weapon_system.h"
#include "platform/ui/ui.h"

namespace game::hud {

using player::CharacterState;

REGISTER_COMPONENT(CrosshairPart);
REGISTER_COMPONENT(CrosshairItemContainer);
REGISTER_COMPONENT(CrosshairView);

namespace {

constexpr int AimingCrosshair = 0;
constexpr int MachineGunCrosshair = 1;
constexpr float SpreadFromDrag = 0.1F;
constexpr float TighteningRate = 5;
constexpr float MarkerHold = 0.2F;
constexpr float MarkerFade = 0.1F;
constexpr Color OnTargetColor{0, 1, 0};

}  // namespace

void CrosshairPart::Describe(Fields& fields) {
    fields.Require("startPosition", startPosition);
    fields.Require("endPosition", endPosition);
}

void CrosshairPart::SetSpread(float spread) {
    // The end position is the tight one: with a start of 40 and an end of 10, a spread of 0.5 puts
    // the part at 25.
    Rect::Of(GetObject()).SetAnchoredPosition(Lerp(endPosition, startPosition, spread));
}

void CrosshairItemContainer::OnCreate() {
    for (CrosshairPart* piece : GetAllInChildren<CrosshairPart>()) pieces.emplace_back(piece);
    for (Image* image : GetAllInChildren<Image>()) crosshairImages.emplace_back(image);
}

void CrosshairItemContainer::SetSpread(float spread) {
    for (CrosshairPart* piece : pieces) piece->SetSpread(spread);
}

void CrosshairItemContainer::Tint(Color color) {
    for (Image* image : crosshairImages) image->color = color;
}

void CrosshairView::Describe(Fields& fields) {
    fields.Shared("characterState", characterState);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("currentWeaponType", currentWeaponType);
    fields.Shared("levelCreateEvent", levelCreateEvent);
    fields.Shared("fireEvent", fireEvent);
    fields.Shared("targetReceiveHit", targetReceiveHit);
    fields.Shared("aimOnTarget", aimOnTarget);
    fields.Shared("isBulletTime", isBulletTime);
    fields.Child("hitFeedback", hitFeedback);
    fields.Require("containers", containers);
}

void CrosshairView::OnStart() {
    Select(AimingCrosshair);
    levelCreateEvent->Listen(this, &CrosshairView::OnLevelCreated);
    targetReceiveHit->Listen(this, &CrosshairView::OnTargetReceiveHit);
    characterState->OnChanged.Listen(this, &CrosshairView::OnStateChanged);
    isBulletTime->OnChanged.Listen(this, &CrosshairView::OnStateChanged);
    // Finishes the marker's fade at once when bullet time begins or ends, so that no marker
    // lingers over the change.
    isBulletTime->OnChanged.Listen(this, [this] { _fadeTween.Complete(); });
    aimOnTarget->OnChanged.Listen(this, &CrosshairView::OnAimOnTarget);
    fireEvent->Listen(this, [this] { _spread = 1; });
}

void CrosshairView::OnLevelCreated() {
    Select(weaponSystem->GetModel(weaponSystem->currentRifleKey->Get()).rifleCrosshairIndex);
}

void CrosshairView::Select(int index) {
    // An unknown index falls back to the aiming crosshair. The list must hold at least that one,
    // or at() throws.
    const bool isKnown = index >= 0 && index < std::ssize(containers);
    _crosshairItem = containers.at(static_cast<std::size_t>(isKnown ? index : AimingCrosshair));
    // Exactly one design stays active, so the parts of the others are not drawn over it.
    for (CrosshairItemContainer* each : containers) each->GetObject().SetActive(each == _crosshairItem);
}

// Also runs when bullet time changes. Cover and the idle machine gun keep the container that was
// selected last.
void CrosshairView::OnStateChanged() {
    const CharacterState state = characterState->Get();
    bool isShown = state == CharacterState::Cover || state == CharacterState::MachineGunIdle;
    if (state == CharacterState::Aim || state == CharacterState::MachineGunFire) {
        Select(state == CharacterState::Aim ? AimingCrosshair : MachineGunCrosshair);
        // The machine gun's crosshair is shown whatever weapon is carried, but in ordinary aiming
        // only a rifle has one.
        isShown = state == CharacterState::MachineGunFire || currentWeaponType->Get() == weapons::WeaponType::Rifle;
        if (isShown) _spread = 1;
    }
    // Comes after Select, because the tint belongs to a container and the new one may still carry
    // an old colour. A crosshair about to be hidden loses its green.
    OnAimOnTarget(isShown && aimOnTarget->Get());
    if (isShown && !isBulletTime->Get()) {
        View().Show();
    } else {
        View().Hide();
    }
}

void CrosshairView::OnAimOnTarget(bool isOnTarget) {
    _crosshairItem->Tint(isOnTarget ? OnTargetColor : Color{});
}

void CrosshairView::OnTargetReceiveHit() {
    // An earlier fade would go on pulling the alpha down under the new marker. With the hold of
    // 0.2 and the fade of 0.1, the marker is gone 0.3 after the last hit.
    _fadeTween.Kill();
    hitFeedback->alpha = 1;
    _fadeTween = TweenFade(this, *hitFeedback, 0, MarkerFade).SetDelay(MarkerHold);
}

void CrosshairView::Update() {
    const CharacterState state = characterState->Get();
    if ((state == CharacterState::Aim || state == CharacterState::MachineGunFire) && Pointer::IsHeld()) {
        // The drag is taken per frame of the reference rate, as the view's own turn is: a finger as fast opens the
        // crosshair as wide at any frame rate.
        _spread += Length(Pointer::Delta()) / player::ReferenceFrames() * Time::Delta() * SpreadFromDrag;
    }
    // Closes a share of the gap, not a fixed step: with a frame of 0.02 the share is 0.1, and a
    // spread of 1 becomes 0.9, then 0.81. The clamp takes off whatever a fast drag put on top.
    _spread = Clamp01(Lerp(_spread, 0, Time::Delta() * TighteningRate));
    _crosshairItem->SetSpread(_spread);
}

}  // namespace game::hud
