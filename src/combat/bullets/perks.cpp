/*
 * Defines two perks and the manager that switches perks on and off. The manager keeps two lists:
 * equippedPerks holds what the player has, _enabledPerks what is in force now. Creating a level
 * enables the equipped ones, while going back to the menu or restarting disables them but leaves
 * them equipped. Enabling and disabling go through _enabledPerks, so each Enable is matched by one
 * Disable at most.
 */
#include "combat/bullets/perks.h"

namespace game::bullets {

/// Adds a fixed amount to every shot.
class DamageBoosterPerk final : public PerkBase {
public:
    void Describe(Fields& fields) override {
        PerkBase::Describe(fields);
        fields.Shared("damage", damage, "shotDamage");
        fields.Shared("fireEvent", fireEvent);
        fields.Require("damageIncreaseValue", damageIncreaseValue);
    }

    void Enable() override { fireEvent->Listen(this, &DamageBoosterPerk::ApplyDamageModifier); }
    // Stops later additions only; what was already added to shotDamage stays.
    void Disable() override { fireEvent->Remove(this); }

private:
    void ApplyDamageModifier() { damage->Add(damageIncreaseValue); }

    FloatVariable* damage = nullptr;
    EventChannel* fireEvent = nullptr;
    float damageIncreaseValue = 0;
};
REGISTER_ASSET(DamageBoosterPerk);

/// Shortens the time between shots.
class FireRateBoosterPerk final : public PerkBase {
public:
    void Describe(Fields& fields) override {
        PerkBase::Describe(fields);
        fields.Shared("fireRateBonus", fireRateBonus);
        fields.Require("fireRateBoostPercentage", fireRateBoostPercentage);
    }

    void Enable() override { fireRateBonus->Add(fireRateBoostPercentage); }
    // Takes back exactly what Enable added, so other bonuses in the shared variable survive. The
    // percentage must not change while the perk is enabled.
    void Disable() override { fireRateBonus->Add(-fireRateBoostPercentage); }

private:
    FloatVariable* fireRateBonus = nullptr;
    float fireRateBoostPercentage = 0;
};
REGISTER_ASSET(FireRateBoosterPerk);

REGISTER_COMPONENT(PerkManager);

void PerkBase::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("description", description);
    fields.Add("icon", icon);
}

void PerkManager::Describe(Fields& fields) {
    fields.Add("equippedPerks", equippedPerks);
    fields.Shared("levelCreatedEvent", levelCreatedEvent, "levelCreateEvent");
    fields.Shared("backToMenuEvent", backToMenuEvent);
    fields.Shared("restartEvent", restartEvent);
}

void PerkManager::OnCreate() {
    // A second manager goes before it listens to anything, so perks are not handled twice.
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
    levelCreatedEvent->Listen(this, &PerkManager::EnableAllPerks);
    backToMenuEvent->Listen(this, &PerkManager::DisableAllPerks);
    restartEvent->Listen(this, &PerkManager::DisableAllPerks);
}

void PerkManager::OnDestroy() {
    // Without this a fire rate bonus would outlive the manager in its shared variable. The list is
    // emptied first, so no perk can be disabled a second time.
    for (PerkBase* perk : std::exchange(_enabledPerks, {})) perk->Disable();
}

void PerkManager::AddPerk(PerkBase* perk) {
    if (std::ranges::count(equippedPerks, perk) > 0) return;
    equippedPerks.push_back(perk);
    // Takes effect at once, without waiting for the next level.
    EnablePerk(perk);
}

void PerkManager::RemovePerk(PerkBase* perk) {
    std::erase(equippedPerks, perk);
    DisablePerk(perk);
}

void PerkManager::EnablePerk(PerkBase* perk) {
    // A new level can be created with no disabling before it; without this test a bonus of 15
    // would then grow to 30.
    if (std::ranges::count(_enabledPerks, perk) > 0) return;
    _enabledPerks.push_back(perk);
    perk->Enable();
}

void PerkManager::DisablePerk(PerkBase* perk) {
    // A perk that is equipped but not in force is left alone, or its bonus would be subtracted
    // without having been added.
    if (std::erase(_enabledPerks, perk) > 0) perk->Disable();
}

void PerkManager::EnableAllPerks() {
    for (PerkBase* perk : equippedPerks) EnablePerk(perk);
}

void PerkManager::DisableAllPerks() {
    // Going through the equipped perks is enough, since RemovePerk disables a perk as it takes it
    // off that list.
    for (PerkBase* perk : equippedPerks) DisablePerk(perk);
}

}  // namespace game::bullets
