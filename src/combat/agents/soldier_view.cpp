#include "combat/agents/soldier_view.h"

#include "combat/agents/soldier_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"

namespace game::agents {

REGISTER_COMPONENT(SoldierItem);
REGISTER_COMPONENT(SoldierView);

namespace {

void Remove(SoldierItem* body) {
    if (!body) return;
    body->GetObject().SetActive(false);
    body->GetObject().Destroy();
}

}  // namespace

void SoldierItem::Describe(Fields& fields) {
    fields.Add("leftCameraOffset", leftCameraOffset);
    fields.Add("rightCameraOffset", rightCameraOffset);
    fields.Child("animator", animator, ".");
    fields.Require("headRigidbody", headRigidbody);
    fields.Child("primaryRightWeaponPivot", primaryRightWeaponPivot);
    fields.Child("primaryLeftWeaponPivot", primaryLeftWeaponPivot);
    fields.Child("grenadePivot", grenadePivot);
    fields.Child("leftHandGrenadePivot", leftHandGrenadePivot);
    fields.Child("storeWeaponPivot", storeWeaponPivot);
    fields.Child("sniperPivot", sniperPivot);
    fields.Child("pistolPivot", pistolPivot);
    fields.Child("headPivot", headPivot);
    fields.Child("chestPivot", chestPivot);
    fields.Child("hudPivot", hudPivot);
}

void SoldierView::Describe(Fields& fields) {
    fields.Shared("soldierSystem", soldierSystem);
}

void SoldierView::Init() {
    Remove(GetInChildren<SoldierItem>());
    _currentSoldier = nullptr;
}

void SoldierView::Show(const std::string& key) {
    if (_currentSoldier && _currentSoldier->Key() == key) return;
    Remove(_currentSoldier);
    _currentSoldier = Instantiate<SoldierItem>(soldierSystem->GetModel(key).templatePath, &GetObject());
    _currentSoldier->GetObject().SetLayer(GetObject().Layer(), true);
    _currentSoldier->SetSoldierKey(key);
}

}  // namespace game::agents
