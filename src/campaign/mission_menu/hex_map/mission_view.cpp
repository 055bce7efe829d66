/*
 * Shows one mission post in one of four states: idle, focused, claimed or completed. Each state
 * sets some of the camera, border line, range of enemy ground, flag and defenders. The range is
 * only stored here; the map controller reads it and repaints the tiles. The flag either changes at
 * once or is lowered, swapped and raised.
 */
#include "campaign/mission_menu/hex_map/mission_view.h"

#include "campaign/mission_menu/hex_map/map_support_soldier.h"
#include "combat/enemies/point_container.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/model.h"

namespace game::mission_menu {

REGISTER_COMPONENT(FlagController);
REGISTER_COMPONENT(MissionView);

namespace {

// Counted from SetFlag, the flag starts down at 2 seconds, is swapped at 3 and is up at 4.
constexpr float FlagDelay = 2, HoistSeconds = 1;
constexpr float LoweredHeight = -0.1F, RaisedHeight = 1;
constexpr int UnreachedRange = 3;

}  // namespace

void FlagController::Describe(Fields& fields) {
    fields.Require("usFlag", usFlag);
    fields.Require("enemyFlag", enemyFlag);
    fields.Child("flagMeshRenderer", flagMeshRenderer, "Cloth");
    fields.Child("flagParent", flagParent);
}

void FlagController::SetFlag(FlagType type, bool withAnimation) {
    if (!withAnimation) return SwitchFlagMaterial(type);
    // Reads x and z when the sequence is built, so that only the height changes.
    const auto hoist = [this](float height) {
        const Vec3 at = flagParent->LocalPosition();
        return TweenLocalMove(this, *flagParent, {at.x, height, at.z}, HoistSeconds);
    };
    Sequence(this)
        .AppendInterval(FlagDelay)
        .Append(hoist(LoweredHeight))
        .AppendCallback([this, type] { SwitchFlagMaterial(type); })
        .Append(hoist(RaisedHeight));
}

void FlagController::SwitchFlagMaterial(FlagType type) {
    flagMeshRenderer->SetModel(type == FlagType::US ? usFlag : enemyFlag);
}

void MissionView::Describe(Fields& fields) {
    fields.Child("virtualCamera", virtualCamera);
    fields.Add("dominateRange", dominateRange);
    fields.Child("borderLine", borderLine);
    fields.Child("attackSoldierTargetPoints", attackSoldierTargetPoints, "AttackPoints");
    fields.Child("flagController", flagController, "Flag");
    fields.Add("defenceSoldiers", defenceSoldiers);
}

// Keeps one ring red for now; the map controller sets the range to 0 when the ground is to be
// freed.
void MissionView::Claim() {
    virtualCamera->SetEnabled(true);
    SetBorderLineState(false);
    dominateRange = 1;
    flagController->SetFlag(FlagType::US, true);
    HideDefenders();
}

// May follow Claim while the flag is still moving: after a win it comes at 3 seconds, with the
// raising still to run. Without animation SetFlag only swaps the model, so the flag goes on
// rising.
void MissionView::Completed() {
    virtualCamera->SetEnabled(false);
    SetBorderLineState(false);
    dominateRange = 0;
    flagController->SetFlag(FlagType::US, false);
    HideDefenders();
}

void MissionView::Idle() {
    virtualCamera->SetEnabled(false);
    SetBorderLineState(false);
    dominateRange = UnreachedRange;
    flagController->SetFlag(FlagType::Enemy, false);
    for (MapSupportSoldier* soldier : defenceSoldiers) soldier->Idle();
}

// Leaves the border line and the range to the caller, as ContestCurrent does.
void MissionView::Focus() {
    virtualCamera->SetEnabled(true);
    for (MapSupportSoldier* soldier : defenceSoldiers) soldier->DefenceBattle();
}

void MissionView::HideDefenders() {
    for (const MapSupportSoldier* soldier : defenceSoldiers) soldier->GetObject().SetActive(false);
}

}  // namespace game::mission_menu
