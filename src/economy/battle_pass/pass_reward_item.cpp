#include "economy/battle_pass/pass_reward_item.h"

#include "campaign/results/loot_page.h"
#include "combat/weapons/weapon_system.h"
#include "economy/battle_pass/battle_pass_page.h"
#include "economy/battle_pass/battle_pass_reward_view.h"
#include "economy/battle_pass/battle_pass_system.h"
#include "economy/chests/chest_page.h"
#include "economy/chests/chest_system.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_flight.h"
#include "shell/ui/line_info_manager.h"

namespace game::battle_pass {

REGISTER_COMPONENT(PassRewardItem);

namespace {

using enum RewardModel::Type;
using ui::LineInfoManager;
using ui::PanelManager;

/// Also the key of its name.
std::string ConsumableKey(RewardModel::Type type) {
    return type == Medkit ? "medkit" : "grenade";
}

void ShowLoot(results::LootData loot) {
    PanelManager::Get<results::LootPage>()->ShowLoots("", {std::move(loot)});
}

}  // namespace

void PassRewardItem::Describe(Fields& fields) {
    fields.Shared("battlePassSystem", battlePassSystem);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("hasNoAds", hasNoAds);
    fields.Require("path", path);
    fields.Child("lockObject", lockObject);
    fields.Child("claimBackground", claimBackground);
    fields.Child("collectedObject", collectedObject);
    fields.Child("iconImage", iconImage, "Icon");
    fields.Child("infoText", infoText, "Plate/Label");
    fields.Add("clickFailEvent", clickFailEvent);
}

void PassRewardItem::Init(int step) {
    _step = step;
    _reward = battlePassSystem->passModelList.at(static_cast<std::size_t>(step)).RewardOf(path);
    if (_reward.type == NoAds && hasNoAds->Get()) _reward.type = Gold;
    if ((_reward.type == Smg || _reward.type == Sniper) && weaponSystem->GetWeaponInfo(_reward.weaponKey)) {
        _reward.type = Chest;
    }
    ShowReward();
    Get<Button>()->onClick.Listen(this, &PassRewardItem::OnClick);
}

void PassRewardItem::ShowReward() {
    iconImage->sprite = _reward.icon;
    switch (_reward.type) {
        case Money:
        case Gold: infoText->SetText(FormatText("{0:n0}", _reward.amount)); break;
        case Grenade:
        case Medkit: {
            const std::string name = Translate(ConsumableKey(_reward.type));
            infoText->SetText(_reward.amount < 2 ? name : FormatText("{0}x {1}", _reward.amount, name));
            break;
        }
        case NoAds:
            iconImage->sprite = Sprite::Find("icons/no_ads");
            infoText->SetKey("remove_ads");
            break;
        case Smg:
        case Sniper: {
            const weapons::WeaponModel& weapon = weaponSystem->GetModel(_reward.weaponKey);
            iconImage->sprite = Sprite::Find(weapon.iconPath);
            infoText->SetText(weapon.name);
            break;
        }
        case Chest:
            iconImage->sprite = Asset<chests::ChestSystem>().chestConfig->Find(_reward.chestKey)->iconLocked;
            infoText->SetKey(_reward.chestKey);
            break;
        case Card: break;
    }
}

PassStepData* PassRewardItem::StepData() const {
    auto& reached = battlePassSystem->unlockedPassStepData;
    return _step < std::ssize(reached) ? &reached[static_cast<std::size_t>(_step)] : nullptr;
}

PassRewardItem::State PassRewardItem::ItemState() const {
    PassStepData* step = StepData();
    if (!step) return State::Locked;
    if (step->IsCollected(path)) return State::Collected;
    return path == PathType::Free || battlePassSystem->hasPremiumPass->Get() ? State::Available : State::Locked;
}

void PassRewardItem::Refresh() {
    const State state = ItemState();
    lockObject->SetActive(state == State::Locked);
    claimBackground->SetActive(state == State::Available);
    collectedObject->SetActive(state == State::Collected);
    infoText->GetObject().SetActive(state != State::Available);
}

void PassRewardItem::OnClick() {
    if (ItemState() != State::Available) return Fail();
    StepData()->IsCollected(path) = true;
    battlePassSystem->SaveData(true);
    audio::SoundManager::PlaySoundEffect("reward_pop");
    Refresh();
    Grant();
}

void PassRewardItem::Fail() {
    if (ItemState() == State::Collected) return LineInfoManager::Show(Translate("reward_collected"));
    if (!StepData()) LineInfoManager::Show(Translate("level_error"));
    if (clickFailEvent) clickFailEvent->Raise();
}

void PassRewardItem::Grant() {
    switch (_reward.type) {
        case Money:
        case Gold: return GrantCurrency();
        case Grenade:
        case Medkit:
            Shared<IntVariable>(_reward.type == Medkit ? "reviveKitAmount" : "grenadeAmount").Add(_reward.amount);
            return ShowLoot(results::ConsumableLootData{ConsumableKey(_reward.type), _reward.amount});
        case NoAds: return hasNoAds->Set(true);
        case Smg:
        case Sniper: return GrantWeapon();
        case Chest: return GrantChest();
        case Card: return;
    }
}

void PassRewardItem::GrantCurrency() {
    const CurrencyType currency = _reward.type == Gold ? CurrencyType::Gold : CurrencyType::Money;
    BalanceOf(currency)->Add(_reward.amount);
    const auto* view = GetInParent<BattlePassRewardView>();
    ui::ObjectFlow& flow = _reward.type == Gold ? *view->goldFlow : *view->moneyFlow;
    flow.GetObject().SetPosition(GetObject().Position());
    ui::FlyToCounter(flow, currency);
}

void PassRewardItem::GrantWeapon() {
    if (weaponSystem->GetWeaponInfo(_reward.weaponKey)) return LineInfoManager::Show(Translate("you_have_this_weapon"));
    weaponSystem->AddWeapon(_reward.weaponKey);
    ShowLoot(results::WeaponLootData{_reward.weaponKey});
}

void PassRewardItem::GrantChest() {
    GetInParent<BattlePassPage>()->View().Hide();
    const auto comeBack = [] { PanelManager::Get<BattlePassPage>()->Show(false); };
    PanelManager::Get<chests::ChestPage>()->Show(Asset<chests::ChestSystem>().GetChestReward(_reward.chestKey),
                                                 {battlePassSystem, comeBack});
}

}  // namespace game::battle_pass
