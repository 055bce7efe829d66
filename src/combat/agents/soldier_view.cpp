/*
 * Swaps the agent's body under a view and nudges its free hands. Show asks the soldier system for
 * the model's template, builds the body as a child and stamps it with the key, by which the next
 * Show knows whether it can stay. Init belongs before the first Show, since it clears the body it
 * finds below the view.
 */
#include "combat/agents/soldier_view.h"

#include "combat/agents/soldier_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/two_bone_reach.h"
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
    fields.Require("primaryRightWeaponPivot", primaryRightWeaponPivot);
    fields.Require("primaryLeftWeaponPivot", primaryLeftWeaponPivot);
    fields.Require("grenadePivot", grenadePivot);
    fields.Require("leftHandGrenadePivot", leftHandGrenadePivot);
    fields.Require("storeWeaponPivot", storeWeaponPivot);
    fields.Require("sniperPivot", sniperPivot);
    fields.Require("pistolPivot", pistolPivot);
    fields.Require("headPivot", headPivot);
    fields.Require("chestPivot", chestPivot);
    fields.Require("hudPivot", hudPivot);
}

void SoldierItem::ShiftFreeHands(Vec3 shift) {
    for (TwoBoneReach* limb : GetAllInChildren<TwoBoneReach>()) {
        if (limb->release <= 0) continue;
        const Vec3 posed = limb->freePoint;
        // The free point is in the space of the limb's parent, so the world shift is turned into
        // that space first.
        limb->freePoint += limb->GetObject().Parent()->InverseTransformDirection(shift);
        // Solved at once with the shifted point, which is then put back: a shift of 0.1 in each of
        // three frames stays 0.1 and does not grow to 0.3.
        limb->Solve(0);
        limb->freePoint = posed;
    }
}

void SoldierView::Describe(Fields& fields) {
    fields.Shared("soldierSystem", soldierSystem);
    fields.Add("plantsFeet", plantsFeet);
}

void SoldierView::Init() {
    Remove(GetInChildren<SoldierItem>());
    _currentSoldier = nullptr;
}

void SoldierView::Show(const std::string& key) {
    if (_currentSoldier && _currentSoldier->Key() == key) return;
    Remove(_currentSoldier);
    // GetModel ends in Fatal for an unknown key, so the key must be in the catalogue.
    _currentSoldier = Instantiate<SoldierItem>(soldierSystem->GetModel(key).templatePath, &GetObject());
    _currentSoldier->GetObject().SetLayer(GetObject().Layer(), true);
    _currentSoldier->SetSoldierKey(key);
    if (!plantsFeet) {
        for (TwoBoneReach* limb : _currentSoldier->GetAllInChildren<TwoBoneReach>()) limb->plant = false;
    }
}

}  // namespace game::agents
