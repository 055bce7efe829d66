#pragma once

// A source is a small stage far from the scene, with a camera that draws one model on a turntable into a texture.
// It is inactive while it is free, and counts the views that show it.

#include "combat/agents/soldier_model.h"
#include "shell/game.h"

namespace platform {
class RenderTexture;
}
namespace game::weapons {
class WeaponView;
}
namespace game::agents {
class SoldierView;
}

namespace game::previews {

class ModelViewRotator;

class RenderTextureSource final : public Component {
public:
    void Describe(Fields& fields) override;

    void StartRender(std::string key);
    /// The last receiver to stop frees it.
    void StopRender();
    void AddReceiver() { ++_receiverCount; }

    int RenderReceiverCount() const { return _receiverCount; }
    /// Empty while it is free.
    const std::string& Key() const { return _key; }

    std::shared_ptr<RenderTexture> texture;
    Ref<ModelViewRotator> rotator;

private:
    void OnCreate() override;

    int _receiverCount = 0;
    std::string _key;
};

/// What a view needs of either kind of source.
class IRenderView : public Component {
public:
    RenderTextureSource& Source() const { return *Get<RenderTextureSource>(); }
    const std::shared_ptr<RenderTexture>& Texture() const { return Source().texture; }
    ModelViewRotator& Rotator() const { return *Source().rotator; }
    void AddReceiver() { Source().AddReceiver(); }
    /// The model on show, or null.
    virtual Object* RenderObject() const = 0;
    virtual void StopRender() = 0;
};

class WeaponRenderSource final : public IRenderView {
public:
    void Describe(Fields& fields) override;
    void StartRender(const std::string& key, float autoRotateSpeed);
    void StopRender() override;
    Object* RenderObject() const override;

private:
    Ref<weapons::WeaponView> view;
};

class AgentRenderSource final : public IRenderView {
public:
    void Describe(Fields& fields) override;
    /// Unlike a weapon's, the turntable keeps its turn.
    void StartRender(const std::string& key, float autoRotateSpeed, const std::string& handWeaponKey = {},
                     agents::PresentationEquipment handEquipment = agents::PresentationEquipment::Unarmed);
    /// Takes the weapons away, also from the other views of this source. The body stays for the next start.
    void StopRender() override;
    Object* RenderObject() const override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    Ref<agents::SoldierView> view;
    Ref<weapons::WeaponView> handWeaponView, backWeaponView, backPistolView;
};

}  // namespace game::previews
