#pragma once

#include "shell/game.h"

namespace game::previews {

class AgentRenderSource;
class WeaponRenderSource;

/// The menu's pools of preview sources. A look-up gives the source that shows the key, else a free one, else null;
/// taking it is the view's job.
class RenderSourceProvider final : public Component, public Singleton<RenderSourceProvider> {
public:
    void Describe(Fields& fields) override;

    WeaponRenderSource* GetRifleSource(std::string_view key) const;
    WeaponRenderSource* GetSniperSource(std::string_view key) const;
    WeaponRenderSource* GetMachineGunSource(std::string_view key) const;
    AgentRenderSource* GetSoldierSource(std::string_view key) const;

private:
    void OnCreate() override { BecomeInstance(); }

    std::vector<Ref<WeaponRenderSource>> rifleSources, sniperSources, machineGunSources;
    std::vector<Ref<AgentRenderSource>> agentSources;
};

}  // namespace game::previews
