/*
 * Turns a pass reward into a view that gives its icon, its text and the act of handing it over.
 * RewardView::For picks the class by the reward's type and, for weapons and the end of adverts, by
 * what the player owns at that moment. Icon and Info fill the cell. Grant changes the shared
 * state: currency then flies to its counter, while consumables, weapons and chests lead on to
 * another page.
 */
#include "economy/battle_pass/reward_views.h"

#include "campaign/results/loot_page.h"
#include "combat/weapons/weapon_system.h"
#include "economy/battle_pass/battle_pass_page.h"
#include "economy/battle_pass/battle_pass_reward_view.h"
#include "economy/battle_pass/battle_pass_system.h"
#include "economy/chests/chest_page.h"
#include "economy/chests/chest_system.h"
#include "shell/ui/currency/currency_flight.h"
#include "shell/ui/line_info_manager.h"

namespace game::battle_pass {
namespace {

using chests::ChestSystem;
using ui::PanelManager;
using weapons::WeaponSystem;

void ShowLoot(results::LootData loot) {
    PanelManager::Get<results::LootPage>()->ShowLoots("", {std::move(loot)});
}

template <CurrencyType Currency>
class CurrencyRewardView final : public RewardView {
public:
    using RewardView::RewardView;
    std::string Info() const override { return FormatText("{0:n0}", _model.amount); }

    // `cell` must sit under a BattlePassRewardView, which holds the two flows. The balance is
    // raised here, before the flight starts from the cell's position.
    void Grant(Object& cell) const override {
        BalanceOf(Currency)->Add(_model.amount);
        const auto* path = cell.GetInParent<BattlePassRewardView>();
        ui::ObjectFlow& flow = Currency == CurrencyType::Gold ? *path->goldFlow : *path->moneyFlow;
        flow.GetObject().SetPosition(cell.Position());
        ui::FlyToCounter(flow, Currency);
    }
};
using MoneyRewardView = CurrencyRewardView<CurrencyType::Money>;
using GoldRewardView = CurrencyRewardView<CurrencyType::Gold>;

class ConsumableRewardView final : public RewardView {
public:
    using RewardView::RewardView;

    std::string Info() const override {
        // An amount of 1 shows the bare name, and 3 shows "3x" before it.
        return _model.amount < 2 ? Translate(Key()) : FormatText("{0}x {1}", _model.amount, Translate(Key()));
    }

    void Grant(Object&) const override {
        Shared<IntVariable>(IsMedkit() ? "reviveKitAmount" : "grenadeAmount").Add(_model.amount);
        ShowLoot(results::ConsumableLootData{Key(), _model.amount});
    }

private:
    // Whatever is not a medkit counts as a grenade, which holds because For makes this view for
    // those two types alone.
    bool IsMedkit() const { return _model.type == RewardModel::Type::Medkit; }
    std::string Key() const { return std::string(IsMedkit() ? TEXT_KEY("medkit") : TEXT_KEY("grenade")); }
};

class NoAdsRewardView final : public RewardView {
public:
    using RewardView::RewardView;
    Sprite Icon() const override { return Sprite::Find("icons/no_ads"); }
    std::string Info() const override { return Translate(TEXT_KEY("remove_ads")); }
    void Grant(Object&) const override { Shared<BoolVariable>("hasNoAds").Set(true); }
};

class WeaponRewardView final : public RewardView {
public:
    using RewardView::RewardView;
    Sprite Icon() const override { return Sprite::Find(Asset<WeaponSystem>().GetModel(_model.weaponKey).iconPath); }
    std::string Info() const override { return Asset<WeaponSystem>().GetModel(_model.weaponKey).name; }

    void Grant(Object&) const override {
        auto& weaponSystem = Asset<WeaponSystem>();
        // For looked at ownership when the view was made. The weapon may have been gained since,
        // so it is looked up again before it is added.
        if (weaponSystem.GetWeaponInfo(_model.weaponKey)) {
            return ui::LineInfoManager::Show(Translate(TEXT_KEY("you_have_this_weapon")));
        }
        weaponSystem.AddWeapon(_model.weaponKey);
        ShowLoot(results::WeaponLootData{_model.weaponKey});
    }
};

class ChestRewardView final : public RewardView {
public:
    using RewardView::RewardView;
    // The key must name a chest in the config, also for a weapon reward that has become its chest.
    Sprite Icon() const override { return Asset<ChestSystem>().chestConfig->Find(_model.chestKey)->iconLocked; }
    std::string Info() const override { return Translate(_model.chestKey); }

    // `cell` must sit under the BattlePassPage, which makes way for the chest page.
    void Grant(Object& cell) const override {
        cell.GetInParent<BattlePassPage>()->View().Hide();
        // It captures nothing, so it does not depend on this view or its cell still being there
        // when it runs.
        const auto comeBack = [] { PanelManager::Get<BattlePassPage>()->Show(false); };
        PanelManager::Get<chests::ChestPage>()->Show(Asset<ChestSystem>().GetChestReward(_model.chestKey),
                                                     {&Asset<BattlePassSystem>(), comeBack});
    }
};

}  // namespace

// The choice is made once per view. A weapon gained later does not change a view that already
// exists; For has to be called again.
std::unique_ptr<RewardView> RewardView::For(const RewardModel& model) {
    using enum RewardModel::Type;
    switch (model.type) {
        case Money: return std::make_unique<MoneyRewardView>(model);
        case Gold: return std::make_unique<GoldRewardView>(model);
        case Grenade:
        case Medkit: return std::make_unique<ConsumableRewardView>(model);
        case Chest: return std::make_unique<ChestRewardView>(model);
        case Smg:
        case Sniper:
            // The chest view reads the same model, so a weapon reward needs a chestKey as well as
            // a weaponKey.
            if (Asset<WeaponSystem>().GetWeaponInfo(model.weaponKey)) return std::make_unique<ChestRewardView>(model);
            return std::make_unique<WeaponRewardView>(model);
        case NoAds:
            // The amount of the same model is paid as gold: with an amount of 200, a player
            // without adverts gets 200 gold.
            if (Shared<BoolVariable>("hasNoAds").Get()) return std::make_unique<GoldRewardView>(model);
            return std::make_unique<NoAdsRewardView>(model);
        case Card: break;
    }
    return nullptr;
}

}  // namespace game::battle_pass
