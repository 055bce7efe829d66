#include "tools/playtest/quartermaster.h"

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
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

int Balance(game::CurrencyType currency) {
    return Shared<IntVariable>(currency == game::CurrencyType::Gold ? "gold" : "money").Get();
}

bool Tap(Driver& driver, std::string_view element, float pause = TapSeconds) {
    if (!ScrollIntoReach(driver, element) || !TryTap(driver, FindElements(element)).empty()) return false;
    driver.RunFor(pause);
    return true;
}

float Firepower(const WeaponModel& model, int level) {
    const WeaponStat& stat = model.upgradeStats[static_cast<std::size_t>(level - 1)];
    const float interval = 100.0F / static_cast<float>(stat.fireRate);
    return static_cast<float>(stat.damage) / (model.type == WeaponType::Sniper ? SniperCycle : interval);
}

class Quartermaster {
public:
    explicit Quartermaster(Driver& driver) : _driver(driver) {}

    int Run() {
        for (const WeaponType type : {WeaponType::Rifle, WeaponType::Sniper, WeaponType::MachineGun})
            ChooseWeapon(type);
        if (_agents.IsActive()) ChooseAgent();
        for (const WeaponType type : {WeaponType::Rifle, WeaponType::Sniper}) UpgradeWeapon(type);
        if (_agents.IsActive()) UpgradeAgent();
        UpgradeWeapon(WeaponType::MachineGun);
        if (!_shown.empty()) ReturnToMissions(_driver);
        return _purchases;
    }

private:
    /// Opens the tabs that lead to that item, and selects it.
    bool Select(std::string_view tab, std::string_view typeTab, const std::string& key) {
        if (_shown == key) return true;
        if (std::exchange(_tab, tab) != tab) Tap(_driver, tab, PageSeconds);
        if (!typeTab.empty()) Tap(_driver, typeTab, PageSeconds);
        _shown = key;
        return Tap(_driver, key);
    }

    bool Select(const WeaponModel& model) {
        return Select("WeaponTab", fmt::format("{}Tab", EnumName(model.type)), model.key);
    }

    bool Select(const SoldierModel& model) { return Select("SoldierTab", {}, model.key); }

    bool Pay(std::string_view button) {
        const auto wealth = [] {
            return std::pair(Balance(game::CurrencyType::Money), Balance(game::CurrencyType::Gold));
        };
        const auto before = wealth();
        const bool hasPaid = Tap(_driver, button) && wealth() != before;
        _purchases += hasPaid;
        return hasPaid;
    }

    /// The strongest that it owns or can pay for. Money is put by for a stronger one that is on sale.
    void ChooseWeapon(WeaponType type) {
        const auto power = [this](const WeaponModel& model) {
            const WeaponInfo* owned = _weapons.GetWeaponInfo(model.key);
            return Firepower(model, owned ? owned->level : 1);
        };
        const WeaponModel* best = &_weapons.GetModel(_weapons.EquippedKey(type).Get());
        int wanted = 0;
        for (const WeaponModel& model : *_weapons.weaponModels) {
            if (model.type != type || power(model) <= power(*best)) continue;
            const bool isOnSale = !model.premium && _weapons.unlockedWeaponKeys->Contains(model.key);
            if (_weapons.GetWeaponInfo(model.key) || (isOnSale && model.price <= Balance(model.currencyType))) {
                best = &model;
                wanted = 0;
            } else if (isOnSale && model.currencyType == game::CurrencyType::Money && wanted == 0) {
                wanted = model.price;
            }
        }
        _savings = std::max(_savings, wanted);
        if (best->key == _weapons.EquippedKey(type).Get() || !Select(*best)) return;
        if (!_weapons.GetWeaponInfo(best->key)) Pay("ArmoryTabView.buyButton");
        Tap(_driver, "ArmoryTabView.equipButton");
    }

    void ChooseAgent() {
        const SoldierModel* best = &_agents.GetModel(_agents.currentSoldierKey->Get());
        for (const SoldierModel& model : *_agents.soldierModels) {
            if (_agents.GetStats(model.key).health <= _agents.GetStats(best->key).health) continue;
            if (_agents.GetAgentInfo(model.key) || model.price <= Balance(game::CurrencyType::Gold)) best = &model;
        }
        if (best->key == _agents.currentSoldierKey->Get() || !Select(*best)) return;
        if (!_agents.GetAgentInfo(best->key)) Pay("SoldierPage.buyButton");
        Tap(_driver, "SoldierPage.equipButton");
    }

    template <class System>
    void Upgrade(const System& system, const std::string& key) {
        while (!system.IsMaxLevel(key) && system.CanPurchaseUpgrade(key) &&
               Balance(game::CurrencyType::Money) - system.GetUpgradePrice(key) >= _savings) {
            if (!Select(system.GetModel(key)) || !Pay("UpgradeView.upgradeButton")) return;
        }
    }

    void UpgradeWeapon(WeaponType type) {
        const std::string next = _weapons.UnlockWeaponKey();
        if (!next.empty() && _weapons.GetModel(next).type == type &&
            _weapons.CalculateRemainingLevelCount(next) <= SuccessorHorizon) {
            return;
        }
        Upgrade(_weapons, std::string(_weapons.EquippedKey(type).Get()));
    }

    void UpgradeAgent() { Upgrade(_agents, std::string(_agents.currentSoldierKey->Get())); }

    Driver& _driver;
    WeaponSystem& _weapons = Asset<WeaponSystem>();
    SoldierSystem& _agents = Asset<SoldierSystem>();
    std::string _tab, _shown;
    int _savings = 0, _purchases = 0;
};

}  // namespace

void CollectDues(Driver& driver) {
    const auto& base = Asset<game::base::BaseBuildingSystem>();
    if (base.GetRewardAmount() == 0 || base.GetRewardAmount() < base.CurrentMaximumReward / 4) return;
    if (Tap(driver, "BaseButton", PageSeconds) &&
        Tap(driver, "BaseBuildingStorage.openRewardPanelButton", PageSeconds)) {
        Tap(driver, "BaseIncomeRewardPage.collectRewardButton", PageSeconds);
    }
    ReturnToMissions(driver);
}

int ImproveGear(Driver& driver) {
    return Quartermaster(driver).Run();
}

}  // namespace playtest
