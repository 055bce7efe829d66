/*
 * Runs the cells that give a reward for a watched video. A tap asks the ads system for the video,
 * OnVideoEnded calls the subclass's Claim if it was watched, and the timer then shows the cell as
 * ready or locked. The times at which cells are free again live in the store system, and the timer
 * works on a copy, so StartCooldown updates both.
 */
#include "economy/store/rewarded_items.h"

#include "campaign/results/loot_page.h"
#include "combat/consumables/consumable_system.h"
#include "economy/chests/chest_page.h"
#include "economy/chests/chest_system.h"
#include "economy/store/currency_celebration.h"
#include "economy/store/reward_timer.h"
#include "economy/store/store_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/ui/currency/object_flow.h"

namespace game::store {

REGISTER_COMPONENT(ChestRewardedItem);
REGISTER_COMPONENT(CoinCurrencyRewardedItem);
REGISTER_COMPONENT(GoldRewardedItem);
REGISTER_COMPONENT(ConsumableRewardedItem);

void RewardedItem::Describe(Fields& fields) {
    fields.Shared("storeSystem", storeSystem);
    fields.Shared("adsSystem", adsSystem);
    fields.Require("rewardInterval", rewardInterval);
    fields.Require("placementID", placementID);
    fields.Child("rewardedButton", rewardedButton, ".");
    fields.Child("rewardTimer", rewardTimer, ".");
}

void RewardedItem::OnCreate() {
    rewardedButton->Init({this, &RewardedItem::OnRewardClick}, placementID);
}

void RewardedItem::OnRewardClick() {
    adsSystem->ShowCustomReward(placementID, {this, &RewardedItem::OnVideoEnded});
}

// The tap stopped the button's check, which the timer starts again unless the claim locks the cell.
void RewardedItem::OnVideoEnded(bool isWatched) {
    // Claim has to precede the timer's update: it moves the ready time, from which the update
    // decides whether to lock the cell.
    if (isWatched) Claim();
    rewardTimer->UpdateView();
}

// Enabling the timer lets its own Update choose between button and countdown. This matters on a
// cell that was ready, because the ready state switches the timer off.
void RewardedItem::ShowReadyAt(DateTime time) {
    rewardTimer->RewardTime = time;
    // The timer also uses the interval as a cap, so a ready time is never left further ahead than
    // one full wait.
    rewardTimer->Interval = TimeSpan::FromSeconds(rewardInterval->Get());
    rewardTimer->SetEnabled(true);
}

// Takes a reference into the store system, so the new time is stored there as well as shown. A
// claim at 12:00:00 with an interval of 300 gives 12:05:00.
void RewardedItem::StartCooldown(DateTime& time) {
    time = WallClock::Now().AddSeconds(rewardInterval->Get());
    ShowReadyAt(time);
}

void ChestRewardedItem::Describe(Fields& fields) {
    RewardedItem::Describe(fields);
    fields.Shared("chestSystem", chestSystem);
    fields.Child("iconImage", iconImage);
    fields.Child("cardAmountLabel", cardAmountLabel, "AmountLabel");
}

void ChestRewardedItem::Init(std::string chestKey, int index, Callback<> onClaim) {
    const chests::ChestModel* model = chestSystem->chestConfig->Find(chestKey);
    // A key that the config does not hold hides the cell and leaves this call's values unbound.
    if (!model) return GetObject().SetActive(false);
    // The armory binds its cell again at every opening.
    if (_chestKey.empty()) Use<Localization>().OnLanguageChanged.Listen(this, &ChestRewardedItem::UpdateLanguage);
    // Set after the check above, which takes an empty key to mean the first Init; the other way
    // round, the listener would not be added.
    _chestKey = std::move(chestKey);
    _index = static_cast<std::size_t>(index);
    _onClaim = std::move(onClaim);
    iconImage->sprite = model->iconLocked;
    UpdateLanguage();
    // An interval of 0 means no cooldown: the cell is ready now, and its slot is neither read nor
    // created.
    ShowReadyAt(rewardInterval->Get() == 0 ? WallClock::Now() : Slot());
}

void ChestRewardedItem::Claim() {
    if (rewardInterval->Get() > 0) StartCooldown(Slot());
    ui::PanelManager::Get<chests::ChestPage>()->Show(chestSystem->GetChestReward(_chestKey), _onClaim);
}

void ChestRewardedItem::UpdateLanguage() {
    // Relies on Init, which stores a key only once its model has been found.
    cardAmountLabel->SetText(chestSystem->chestConfig->Find(_chestKey)->CardAmountText());
}

// Grows the list on demand: with one time stored, index 2 extends it to three, and the new slots
// start at the present time, so they are free at once. The index must not be negative. Use the
// reference straight away, as later growth can invalidate it.
DateTime& ChestRewardedItem::Slot() const {
    std::vector<DateTime>& slots = storeSystem->freeChestRewardTimes;
    if (slots.size() <= _index) slots.resize(_index + 1, WallClock::Now());
    return slots[_index];
}

void CurrencyRewardedItem::Describe(Fields& fields) {
    RewardedItem::Describe(fields);
    fields.Require("currencyRewardAmount", currencyRewardAmount);
    fields.Child("amountText", amountText, "AmountLabel");
}

void CurrencyRewardedItem::Init(ui::ObjectFlow* objectFlow) {
    _flow = objectFlow;
    amountText->SetText(FormatText("{0:n0}", currencyRewardAmount->Get()));
    // Has no special case for an interval of 0: StartCooldown then stores the present time, which
    // is ready again at once.
    ShowReadyAt(ReadyTime());
}

void CurrencyRewardedItem::Claim() {
    StartCooldown(ReadyTime());
    // Paid before the celebration starts, which only presents the amount.
    BalanceOf(_type)->Add(currencyRewardAmount->Get());
    StartRoutine(Celebrate());
}

Routine CurrencyRewardedItem::Celebrate() {
    // Lets OnVideoEnded finish and the timer lock the cell before the loot page opens.
    co_await NextFrame();
    co_await CelebrateCurrency(*this, _flow, _type, currencyRewardAmount->Get(),
                               Translate(_type == CurrencyType::Gold ? TEXT_KEY("free_gold") : TEXT_KEY("free_cash")));
}

// Returns a reference, so that StartCooldown can write through it; each of the two currencies has
// its own wait.
DateTime& CurrencyRewardedItem::ReadyTime() const {
    return _type == CurrencyType::Gold ? storeSystem->goldRewardTime : storeSystem->moneyRewardTime;
}

void ConsumableRewardedItem::Describe(Fields& fields) {
    RewardedItem::Describe(fields);
    fields.Shared("consumableSystem", consumableSystem);
    fields.Child("iconImage", iconImage);
    fields.Child("titleText", titleText, "TitleLabel");
    fields.Child("amountLabel", amountLabel);
}

void ConsumableRewardedItem::Init(std::string key, int amount) {
    _key = std::move(key);
    _amount = amount;
    iconImage->sprite = Sprite::Find(_key);
    titleText->SetKey(_key);
    amountLabel->SetText(FormatText("x{0}", amount));
    // There is one stored time and no index here, so consumable cells bound to the same store
    // system share it. With an interval of 0 it is ignored.
    ShowReadyAt(rewardInterval->Get() == 0 ? WallClock::Now() : storeSystem->consumableRewardTime);
}

void ConsumableRewardedItem::Claim() {
    // Skipped for an interval of 0, which leaves the old ready time in the timer, so its next
    // update shows the button again.
    if (rewardInterval->Get() > 0) StartCooldown(storeSystem->consumableRewardTime);
    consumableSystem->AddItem(_key, _amount);
    ui::PanelManager::Get<results::LootPage>()->ShowLoots({}, {results::ConsumableLootData{_key, _amount}});
}

}  // namespace game::store
