/*
 * Runs the stages on which weapons and soldiers are drawn for the menu. A start puts the key on
 * the shared RenderTextureSource, which activates the object, and then brings on the model; a stop
 * gives up one receiver, and the last one clears the key and deactivates the object. Starting does
 * not count a receiver: the view calls AddReceiver itself, once for each stop it will make.
 */
#include "roster/previews/render_sources.h"

#include "combat/agents/soldier_view.h"
#include "combat/weapons/async_mesh_loader.h"
#include "combat/weapons/player_fire_controller.h"
#include "combat/weapons/weapon_view.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "roster/previews/model_view_rotator.h"

namespace game::previews {

REGISTER_COMPONENT(RenderTextureSource);
REGISTER_COMPONENT(WeaponRenderSource);
REGISTER_COMPONENT(AgentRenderSource);

namespace {

Object* WeaponOf(const weapons::WeaponView& view) {
    const weapons::PlayerFireController* weapon = view.CurrentFireController();
    return weapon ? &weapon->GetObject() : nullptr;
}

// Sets the pose once and makes no lasting link, so it has to be repeated for the weapon to follow.
// An empty view or a missing pivot is passed over.
void Attach(const weapons::WeaponView& view, const Object* pivot) {
    if (Object* weapon = WeaponOf(view); weapon && pivot) weapon->SetPose(pivot->Position(), pivot->Rotation());
}

}  // namespace

void RenderTextureSource::Describe(Fields& fields) {
    fields.Require("texture", texture);
    fields.Child("rotator", rotator, "Turntable");
}

void RenderTextureSource::OnCreate() {
    GetInChildren<Camera>(true)->targetTexture = texture;
}

// Leaves the count alone, so a view can start again with another key while it holds its one claim.
void RenderTextureSource::StartRender(std::string key) {
    _key = std::move(key);
    GetObject().SetActive(true);
}

void RenderTextureSource::StopRender() {
    // A free source is left before the count is touched. With two receivers the first stop goes
    // from 2 to 1 and returns, the second reaches 0 and frees the source. A source started without
    // a receiver gets to -1, hence the reset to 0.
    if (!GetObject().IsActiveSelf() || --_receiverCount > 0) return;
    _receiverCount = 0;
    _key.clear();
    GetObject().SetActive(false);
}

void WeaponRenderSource::Describe(Fields& fields) {
    fields.Child("view", view);
}

void WeaponRenderSource::StartRender(const std::string& key, float autoRotateSpeed) {
    Source().StartRender(key);
    Rotator().Reset();
    Rotator().autoRotateSpeed = autoRotateSpeed;
    view->Equip(key);
}

void WeaponRenderSource::StopRender() {
    Source().StopRender();
    // Read after the stop above, so the weapon stays while another view still shows it.
    if (Source().RenderReceiverCount() == 0) view->UnEquip();
}

Object* WeaponRenderSource::RenderObject() const {
    return WeaponOf(*view);
}

void AgentRenderSource::Describe(Fields& fields) {
    fields.Child("view", view);
    fields.Child("handWeaponView", handWeaponView);
    fields.Child("backWeaponView", backWeaponView);
    fields.Child("backPistolView", backPistolView);
}

void AgentRenderSource::OnCreate() {
    view->Init();
}

void AgentRenderSource::StartRender(const std::string& key, float autoRotateSpeed, const std::string& handWeaponKey,
                                    agents::PresentationEquipment handEquipment) {
    Rotator().autoRotateSpeed = autoRotateSpeed;
    Source().StartRender(key);
    view->Show(key);
    view->CurrentSoldier()->animator->SetTrigger("show_room");

    // The hand must be cleared here, or the weapon of an earlier start would stay in it; the
    // weapon key is ignored.
    if (handEquipment == agents::PresentationEquipment::Unarmed) return handWeaponView->UnEquip();
    handWeaponView->Equip(handWeaponKey);
    if (auto* loader = handWeaponView->GetInChildren<weapons::AsyncMeshLoader>()) loader->LoadDefaultAsset();
}

void AgentRenderSource::StopRender() {
    handWeaponView->UnEquip();
    backWeaponView->UnEquip();
    backPistolView->UnEquip();
    Source().StopRender();
}

Object* AgentRenderSource::RenderObject() const {
    const agents::SoldierItem* body = view->CurrentSoldier();
    return body ? &body->GetObject() : nullptr;
}

// Weapons belong to views of their own, not to the body, so their poses are copied from its pivots
// on every late update. A changed body or weapon is picked up by the next one without further
// notice.
void AgentRenderSource::LateUpdate() {
    const agents::SoldierItem* body = view->CurrentSoldier();
    if (!body) return;
    Attach(*handWeaponView, body->storeWeaponPivot);
    Attach(*backWeaponView, body->sniperPivot);
    Attach(*backPistolView, body->pistolPivot);
}

}  // namespace game::previews
