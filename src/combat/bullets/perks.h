#pragma once

#include "shell/game.h"

namespace game::bullets {

/// A switchable change to the player's firing. Only the PerkManager switches it, so on and off alternate.
class PerkBase : public DataAsset {
public:
    void Describe(Fields& fields) override;

    virtual void Enable() = 0;
    virtual void Disable() = 0;

    std::string key, description, icon;
};

/// Keeps the equipped perks on while a level is played. None stays on after the manager is gone.
class PerkManager final : public Component, public Singleton<PerkManager> {
public:
    void Describe(Fields& fields) override;

    void AddPerk(PerkBase* perk);
    void RemovePerk(PerkBase* perk);
    void EnablePerk(PerkBase* perk);
    void DisablePerk(PerkBase* perk);
    void EnableAllPerks();
    void DisableAllPerks();

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<PerkBase*> equippedPerks;
    IntEventChannel* levelCreatedEvent = nullptr;
    EventChannel* backToMenuEvent = nullptr;
    EventChannel* restartEvent = nullptr;
    std::vector<PerkBase*> _enabledPerks;
};

}  // namespace game::bullets
