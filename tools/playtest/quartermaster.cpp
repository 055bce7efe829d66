/*
 * Spends the player's currency and gathers rewards by tapping through the menu, with each choice
 * made by reading the game's systems directly. A Quartermaster chooses, upgrades and equips in a
 * fixed order. Its steps share the tab and item selected last, the money put by for a weapon still
 * too dear, and the count of payments. A payment is recognised by a change in the balances, not by
 * the tap. Work that has opened a page ends by returning to the missions, so that the next starts
 * from a known place.
 */
#include "tools/playtest/quartermaster.h"

#include <ranges>

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/battle_pass/battle_pass_system.h"
#include "roster/base/base_building_system.h"
#include "tools/playtest/command.h"
#include "tools/playtest/pop_ups.h"
#include "tools/playtest/touch.h"

namespace playtest {

using namespace game::weapons;
using game::agents::SoldierModel;
using game::agents::SoldierSystem;

namespace {

/// A page has faded in and its list has come to rest.
constexpr float PageSeconds = 1.2F;
constexpr float TapSeconds = 0.3F;
/// Seconds from one shot to the next for a sniper, who ducks in between.
constexpr float SniperCycle = 3;
/// Nothing is spent on an item once its successor is this few missions away.
constexpr int SuccessorHorizon = 2;
/// The base is visited once its storage is a quarter full.
constexpr int WorthAVisit = 4;
// This is also the order of choosing and equipping; upgrades have their own order in Run.
constexpr std::array WeaponTypes{WeaponType::Rifle, WeaponType::Sniper, WeaponType::MachineGun};

int Balance(game::CurrencyType currency) {
    return Shared<IntVariable>(currency == game::CurrencyType::Gold ? "gold" : "money").Get();
}

// TryTap returns an empty string on success, hence the negation. The pause passes only after a tap
// that was made; on failure the list may still have been scrolled.
bool Tap(Driver& driver, std::string_view element, float pause = TapSeconds) {
    if (!ScrollIntoReach(driver, element) || !TryTap(driver, FindElements(element)).empty()) return false;
    driver.RunFor(pause);
    return true;
}

// Damage per second. A fire rate of 200 means a shot every 100 / 200 = 0.5 seconds, so 30 damage
// gives 60. A sniper's rate is ignored: 90 damage over a cycle of 3 seconds gives 30.
float Firepower(WeaponType type, const WeaponStat& stat) {
    const float interval = 100.0F / static_cast<float>(stat.fireRate);
    return static_cast<float>(stat.damage) / (type == WeaponType::Sniper ? SniperCycle : interval);
}

// Firepower at the last upgrade level, so a weapon that is weak now can outrank a stronger one
// with a lower ceiling. The model needs at least one entry in its stats.
float Promise(const WeaponModel& model) {
    return Firepower(model.type, model.upgradeStats.back());
}

void CollectBaseIncome(Driver& driver) {
    const auto& base = Asset<game::base::BaseBuildingSystem>();
    // With a maximum of 200, it stays away at 49 and goes at 50. The test for zero matters when
    // the maximum is zero too, since 0 < 0 would let the visit go ahead.
    if (base.GetRewardAmount() == 0 || base.GetRewardAmount() < base.CurrentMaximumReward / WorthAVisit) return;
    if (Tap(driver, "BaseButton", PageSeconds) &&
        Tap(driver, "BaseBuildingStorage.openRewardPanelButton", PageSeconds)) {
        Tap(driver, "BaseIncomeRewardPage.collectRewardButton", PageSeconds);
    }
    // This runs even if a tap failed, because an earlier one may have left a page open.
    ReturnToMissions(driver);
}

// Tasks are claimed before the steps are examined, and the loop over the steps reads their number
// afresh, so a step that a claim unlocks is collected in the same call.
void CollectPassRewards(Driver& driver) {
    using namespace game::battle_pass;
    auto& pass = Asset<BattlePassSystem>();
    if (!pass.IsActive()) return;
    if (pass.claimableTaskCount->Get() > 0 && !pass.IsMaxLevel() && Tap(driver, "BattlePassButton", PageSeconds)) {
        Tap(driver, "MissionsTab");
        // The count is read once, so the loop ends even if a tap fails or the count stands still.
        for (int left = pass.claimableTaskCount->Get(); left > 0; --left) Tap(driver, "ClaimButton", PageSeconds);
        ReturnToMissions(driver);
    }
    for (std::size_t step = 0; step < pass.unlockedPassStepData.size(); ++step) {
        if (pass.unlockedPassStepData[step].IsCollected(PathType::Free)) continue;
        // Each step opens the page anew, since the previous one went back to the missions. If the
        // button cannot be tapped, nothing has been opened and there is nothing to back out of.
        if (!Tap(driver, "BattlePassButton", PageSeconds)) return;
        Tap(driver, "RewardsTab", PageSeconds);
        Tap(driver, fmt::format("Step[{}]/FreeReward", step), PageSeconds);
        ReturnToMissions(driver);
    }
}

// Good for one Run: afterwards the menu is back at the missions, while the remembered tab and item
// still name what was open before.
class Quartermaster {
public:
    explicit Quartermaster(Driver& driver) : _driver(driver) {}

    // Choosing weapons comes first because it sets the savings that the upgrades must leave alone.
    // Equipping comes last because upgrading an item also equips it, which may not be the
    // strongest one.
    int Run() {
        for (const WeaponType type : WeaponTypes) ChooseWeapon(type);
        if (_agents.IsActive()) ChooseAgent();
        for (const WeaponType type : {WeaponType::Rifle, WeaponType::Sniper}) UpgradeWeapon(type);
        if (_agents.IsActive()) UpgradeAgent();
        UpgradeWeapon(WeaponType::MachineGun);
        for (const WeaponType type : WeaponTypes) Equip(type);
        if (!_shown.empty()) ReturnToMissions(_driver);
        return _purchases;
    }

private:
    /// Opens the tabs that lead to that item, and selects it.
    bool Select(std::string_view tab, std::string_view typeTab, const std::string& key) {
        if (_shown == key) return true;
        // The exchange hands back the previous tab, so the main tab is tapped only when it
        // changes.
        if (std::exchange(_tab, tab) != tab) Tap(_driver, tab, PageSeconds);
        if (!typeTab.empty()) Tap(_driver, typeTab, PageSeconds);
        _shown = key;
        return Tap(_driver, key);
    }

    bool Select(const WeaponModel& model) {
        return Select("WeaponTab", fmt::format("{}Tab", EnumName(model.type)), model.key);
    }

    bool Select(const SoldierModel& model) { return Select("SoldierTab", {}, model.key); }

    // A tap may land without buying anything, so both balances are compared before and after it,
    // and a change in either counts as one purchase.
    bool Pay(std::string_view button) {
        const auto wealth = [] {
            return std::pair(Balance(game::CurrencyType::Money), Balance(game::CurrencyType::Gold));
        };
        const auto before = wealth();
        const bool hasPaid = Tap(_driver, button) && wealth() != before;
        _purchases += hasPaid;
        return hasPaid;
    }

    /// Buys the most promising weapon that it can pay for, puts money by for one that it cannot, and carries the one
    /// that is strongest now.
    void ChooseWeapon(WeaponType type) {
        for (const WeaponModel& model : *_weapons.weaponModels | std::views::reverse) {
            if (model.type != type || model.premium || !_weapons.unlockedWeaponKeys->Contains(model.key)) continue;
            // This also passes over weapons already owned, as none promises more than the best of
            // them. The best is looked up on each turn, so a purchase raises the bar for the rest.
            if (Promise(model) <= Promise(BestOwned(type, Promise))) continue;
            if (model.price <= Balance(model.currencyType)) {
                if (Select(model)) Pay("ArmoryTabView.buyButton");
            } else if (model.currencyType == game::CurrencyType::Money) {
                // The dearest goal counts, not the sum: prices of 500 and 800 out of reach put by
                // 800. Gold is not saved for.
                _savings = std::max(_savings, model.price);
            }
        }
    }

    // Ranks by the stats that the system gives for each weapon, where ChooseWeapon ranks by the
    // last level.
    void Equip(WeaponType type) {
        const WeaponModel& best = BestOwned(
            type, [this](const WeaponModel& model) { return Firepower(model.type, _weapons.GetStats(model.key)); });
        if (best.key != _weapons.EquippedKey(type).Get() && Select(best)) Tap(_driver, "ArmoryTabView.equipButton");
    }

    // Starting from the equipped weapon gives an answer even if no other is owned, and the strict
    // comparison lets it win a tie.
    const WeaponModel& BestOwned(WeaponType type, const std::function<float(const WeaponModel&)>& worth) const {
        const WeaponModel* best = &_weapons.GetModel(_weapons.EquippedKey(type).Get());
        for (const WeaponInfo& owned : *_weapons.availableWeapons) {
            const WeaponModel& model = _weapons.GetModel(owned.key);
            if (model.type == type && worth(model) > worth(*best)) best = &model;
        }
        return *best;
    }

    /// It changes agents only for one who is sturdier as he stands.
    void ChooseAgent() {
        const SoldierModel* best = &_agents.GetModel(_agents.currentSoldierKey->Get());
        for (const SoldierModel& model : *_agents.soldierModels) {
            if (_agents.GetStats(model.key).health <= _agents.GetStats(best->key).health) continue;
            // An agent already owned qualifies whatever his price; another must be within reach of
            // the gold at hand.
            if (_agents.GetAgentInfo(model.key) || model.price <= Balance(game::CurrencyType::Gold)) best = &model;
        }
        if (best->key == _agents.currentSoldierKey->Get() || !Select(*best)) return;
        if (!_agents.GetAgentInfo(best->key)) Pay("SoldierPage.buyButton");
        Tap(_driver, "SoldierPage.equipButton");
    }

    // Serves weapons and agents alike, reading the price again for each level. With 1000 money, a
    // price of 300 and savings of 800 it stops, as only 700 would be left; savings of 700 would
    // let it buy.
    template <class System>
    void Upgrade(const System& system, const std::string& key) {
        while (!system.IsMaxLevel(key) && system.CanPurchaseUpgrade(key) &&
               Balance(game::CurrencyType::Money) - system.GetUpgradePrice(key) >= _savings) {
            if (!Select(system.GetModel(key))) return;
            // Only what is carried can be upgraded.
            Tap(_driver, "EquipButton");
            // Without this return, a button that does not sell would keep the loop going for ever,
            // as neither level nor balance would change.
            if (!Pay("UpgradeView.upgradeButton")) return;
        }
    }

    // Saves the money when the next weapon to unlock is of this type and near: with 2 missions
    // left it skips the upgrade, with 3 it goes ahead. An empty key means no such weapon.
    void UpgradeWeapon(WeaponType type) {
        const std::string next = _weapons.UnlockWeaponKey();
        if (!next.empty() && _weapons.GetModel(next).type == type &&
            _weapons.CalculateRemainingLevelCount(next) <= SuccessorHorizon) {
            return;
        }
        Upgrade(_weapons, BestOwned(type, Promise).key);
    }

    void UpgradeAgent() { Upgrade(_agents, std::string(_agents.currentSoldierKey->Get())); }

    Driver& _driver;
    WeaponSystem& _weapons = Asset<WeaponSystem>();
    SoldierSystem& _agents = Asset<SoldierSystem>();
    std::string _tab, _shown;
    // The savings bind upgrades only, and only in money.
    int _savings = 0, _purchases = 0;
};

}  // namespace

void CollectDues(Driver& driver) {
    CollectBaseIncome(driver);
    CollectPassRewards(driver);
}

// Each item is asked about separately, so the result is not how many upgrades could be paid for
// together.
int CountReadyUpgrades() {
    const auto count = [](const auto& system, const auto& owned) {
        return std::ranges::count_if(owned,
                                     [&system](const auto& item) { return system.CanPurchaseUpgrade(item.key); });
    };
    const auto& weapons = Asset<WeaponSystem>();
    const auto& agents = Asset<SoldierSystem>();
    return static_cast<int>(count(weapons, *weapons.availableWeapons) + count(agents, *agents.availableSoldiers));
}

int ImproveGear(Driver& driver) {
    return Quartermaster(driver).Run();
}

}  // namespace playtest
