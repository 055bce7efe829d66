#pragma once

#include "combat/agents/soldier_model.h"
#include "combat/weapons/weapon_type.h"
#include "shell/game.h"

namespace game::previews {

class AgentRenderSource;
class IRenderView;
class WeaponRenderSource;

/// An image that shows a turnable model from the menu's pool. Place "previews/weapon_view" or "previews/agent_view".
/// It shows nothing when no source is free, and gives its source back when it is destroyed.
class RenderTextureView final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowWeapon(weapons::WeaponType type, const std::string& key);
    void ShowRifle(const std::string& key) { ShowWeapon(weapons::WeaponType::Rifle, key); }
    void ShowSniper(const std::string& key) { ShowWeapon(weapons::WeaponType::Sniper, key); }
    void ShowMachineGun(const std::string& key) { ShowWeapon(weapons::WeaponType::MachineGun, key); }
    void ShowSoldier(const std::string& soldierKey, const std::string& handWeaponKey,
                     agents::PresentationEquipment handWeaponEquipment);
    void Hide();

    /// The weapon object or the agent's body; null while nothing shows.
    Object* CurrentRenderObject() const;

private:
    void OnCreate() override;
    void OnDestroy() override { Hide(); }
    void Take(IRenderView* source);

    bool isInteractable = true;
    /// For the turntable of whatever it shows.
    float autoRotateSpeed = 0;

    /// The last one taken from each pool, by weapon type.
    std::array<Ref<WeaponRenderSource>, 3> _weaponSources;
    Ref<AgentRenderSource> _agentSource;
    Ref<IRenderView> _activeRenderer;
};

}  // namespace game::previews
