/*
 * Shows a pooled preview source in an image and passes the pointer on to its turntable. A show
 * call keeps the source it holds if that came from the same pool; otherwise it hides, looks one up
 * and takes it, and in both cases starts it with the new key. Take claims a receiver and Hide
 * gives it back, so a view holds at most one claim.
 */
#include "roster/previews/render_texture_view.h"

#include "platform/ui/ui.h"
#include "roster/previews/model_view_rotator.h"
#include "roster/previews/render_source_provider.h"
#include "roster/previews/render_sources.h"

namespace game::previews {

REGISTER_COMPONENT(RenderTextureView);

namespace {

WeaponRenderSource* FindWeaponSource(weapons::WeaponType type, std::string_view key) {
    const RenderSourceProvider* provider = RenderSourceProvider::Instance();
    if (!provider) return nullptr;
    if (type == weapons::WeaponType::Rifle) return provider->GetRifleSource(key);
    return type == weapons::WeaponType::Sniper ? provider->GetSniperSource(key) : provider->GetMachineGunSource(key);
}

}  // namespace

void RenderTextureView::Describe(Fields& fields) {
    fields.Add("isInteractable", isInteractable);
    fields.Add("autoRotateSpeed", autoRotateSpeed);
}

void RenderTextureView::OnCreate() {
    Take(nullptr);
    if (!isInteractable) return;
    auto* area = GetObject().Add<PointerArea>();
    // The handlers read _activeRenderer when the event comes, so they are registered once and
    // follow each change of source.
    area->onDown.Listen(this, [this] {
        if (_activeRenderer) _activeRenderer->Rotator().Hold();
    });
    area->onDrag.Listen(this, [this](Vec2 delta) {
        if (_activeRenderer) _activeRenderer->Rotator().Drag(-delta);
    });
    area->onUp.Listen(this, [this] {
        if (_activeRenderer) _activeRenderer->Rotator().Release();
    });
}

void RenderTextureView::ShowWeapon(weapons::WeaponType type, const std::string& key) {
    Ref<WeaponRenderSource>& source = _weaponSources.at(static_cast<std::size_t>(type));
    // After ShowRifle, a second ShowRifle keeps the source and swaps the model. ShowSniper then
    // finds its slot empty and takes a new source; a later ShowRifle finds its slot filled but not
    // active, and looks up again. The null test matters after a failed look-up, when both sides
    // are null and would compare equal.
    if (!source || source.Get() != _activeRenderer.Get()) {
        Hide();
        source = FindWeaponSource(type, key);
        Take(source);
    }
    if (source) source->StartRender(key, autoRotateSpeed);
}

void RenderTextureView::ShowSoldier(const std::string& soldierKey, const std::string& handWeaponKey,
                                    agents::PresentationEquipment handWeaponEquipment) {
    if (!_agentSource || _agentSource.Get() != _activeRenderer.Get()) {
        // Take overwrites _activeRenderer without releasing it, so Hide must come first, or the
        // old source would keep a receiver that never leaves.
        Hide();
        const RenderSourceProvider* provider = RenderSourceProvider::Instance();
        _agentSource = provider ? provider->GetSoldierSource(soldierKey) : nullptr;
        Take(_agentSource);
    }
    if (_agentSource) _agentSource->StartRender(soldierKey, autoRotateSpeed, handWeaponKey, handWeaponEquipment);
}

// A repeated call finds null and releases nothing, so OnDestroy can call it in any state.
void RenderTextureView::Hide() {
    if (_activeRenderer) _activeRenderer->StopRender();
    Take(nullptr);
}

Object* RenderTextureView::CurrentRenderObject() const {
    return _activeRenderer ? _activeRenderer->RenderObject() : nullptr;
}

void RenderTextureView::Take(IRenderView* source) {
    _activeRenderer = source;
    Image& image = *Get<Image>();
    // Without a texture it would be a plain rectangle.
    image.SetEnabled(source != nullptr);
    if (!source) return;
    image.texture = source->Texture();
    source->AddReceiver();
}

}  // namespace game::previews
