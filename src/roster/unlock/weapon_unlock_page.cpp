/*
 * Plays the filling of a weapon's picture and, once it is full, turns the page into an offer of
 * that weapon. Show resets the page and starts Present, which animates from stepValue and then
 * either hides the page or calls OfferWeapon. OfferWeapon chooses between an equip prompt, a free
 * grant, a rewarded video and a purchase. The video and the purchase both end in Grant followed by
 * OfferEquip. _selectedWeaponKey, set in Show, ties these steps together, so nothing after Show
 * takes the key as an argument.
 */
#include "roster/unlock/weapon_unlock_page.h"

#include "campaign/chapters/chapter_manager.h"
#include "combat/weapons/weapon_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/widgets/spending.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"
#include "shell/save/save_load_manager.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/currency/purchase_button.h"
#include "shell/ui/line_info_manager.h"

namespace game::unlock {

REGISTER_COMPONENT(WeaponUnlockPage);

namespace {

using audio::SoundManager;

constexpr int FullStep = 100;
/// A player who owns no more than he started with gets the weapon free.
constexpr int StartingWeaponCount = 3;
// Together these put the offer 1.75 seconds after the start: 0.25 + 1 + 0.5. A page that is not
// full waits continueDelay on top, 0.8 by default, and so closes after about 2.55 seconds.
constexpr float PauseBeforeFill = 0.25F, FillSeconds = 1, PauseAfterFill = 0.5F;
constexpr float ContinueAfterEquipDelay = 1.5F;
/// By weapon type.
constexpr std::array TypeKeys{TEXT_KEY("submachine_gun"), TEXT_KEY("sniper"), TEXT_KEY("machinegun")};

}  // namespace

void WeaponUnlockPage::Describe(Fields& fields) {
    fields.Add("continueDelay", continueDelay);
    fields.Child("weaponRewardIcon", weaponRewardIcon);
    fields.Child("weaponShadowIcon", weaponShadowIcon);
    fields.Child("weaponShiny", weaponShiny, "WeaponRewardIcon");
    fields.Child("progressInfo", progressInfo);
    fields.Child("progressBar", progressBar, "ProgressBar/Fill");
    fields.Child("unlockPercentText", unlockPercentText);
    fields.Child("unlockInfo", unlockInfo);
    fields.Child("unlockInfoText", unlockInfoText);
    fields.Child("unlockWeaponNameText", unlockWeaponNameText);
    fields.Child("unlockEffect", unlockEffect);
    fields.Child("equipButton", equipButton);
    fields.Child("continueButton", continueButton);
    fields.Child("activeContinueButton", activeContinueButton);
    fields.Child("skipItButton", skipItButton);
    fields.Child("buyButton", buyButton);
    fields.Child("unlockWithRVButton", unlockWithRVButton);
    fields.Shared("shouldUnlockWeaponWithRV", shouldUnlockWeaponWithRV);
    fields.Shared("equipTutorial", equipTutorial);
    fields.Shared("saveLoadManager", saveLoadManager);
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("weaponSystem", weaponSystem);
}

// Reads the saved step through weaponSystem, so the shared fields must be bound by then. The value
// is only a starting point, as stepValue is public and Present moves it on.
void WeaponUnlockPage::OnCreate() {
    for (Button* closing : {skipItButton.Get(), continueButton.Get(), activeContinueButton.Get()}) {
        closing->onClick.Listen(this, &WeaponUnlockPage::Hide);
    }
    equipButton->onClick.Listen(this, &WeaponUnlockPage::OnEquipButtonClicked);
    unlockWithRVButton->Init({this, &WeaponUnlockPage::OnUnlockWithRV}, "unlock_weapon");
    stepValue = weaponSystem->weaponUnlockStep->Get();
}

void WeaponUnlockPage::Show(std::string weaponKey) {
    _selectedWeaponKey = std::move(weaponKey);
    weaponRewardIcon->sprite = weaponShadowIcon->sprite =
        Sprite::Find(weaponSystem->GetModel(_selectedWeaponKey).iconPath);
    // The page is reused, so whatever the last showing left on, such as an offer with its buttons,
    // has to go before the view appears.
    HideButtons();
    progressInfo->SetActive(true);
    unlockInfo->SetActive(false);
    unlockEffect->SetActive(false);
    View().Show();

    // A Present still waiting from an earlier showing would otherwise go on and hide this one, or
    // open its offer in the middle of the new fill.
    StopAllRoutines();
    KillTweens(this);
    StartRoutine(Present());
}

// Ends the video button's check as well, so it does not go on behind a closed page. Every way of
// closing in this class comes through here.
void WeaponUnlockPage::Hide() {
    View().Hide();
    unlockWithRVButton->StopCheck();
}

void WeaponUnlockPage::HideButtons() {
    for (const Component* button : std::initializer_list<Component*>{equipButton, continueButton, activeContinueButton,
                                                                     skipItButton, buyButton, unlockWithRVButton}) {
        button->GetObject().SetActive(false);
    }
}

// On the real clock: the cheats can play the page over a paused fight.
Routine WeaponUnlockPage::Present() {
    const int from = stepValue;
    // The sum is kept from wrapping round: a negative result would count as below the full step
    // and the weapon would never be offered.
    const int to = SaturatingAdd(from, weaponSystem->weaponUnlockFillRate->Get());
    // Moved on before the animation, so a page closed early still has the right step for next
    // time. From 60 with a rate of 20 it becomes 80; from 80 it reaches 100 and becomes 0.
    // Anything above 100 is dropped, not carried over.
    stepValue = to < FullStep ? to : 0;
    _nextTick = static_cast<float>(from + 1);
    ShowPercent(static_cast<float>(from));

    co_await RealSeconds(PauseBeforeFill);
    // The tween runs beside the routine, which does not wait for it but for the same FillSeconds
    // below. The two lengths must stay equal, or the offer cuts into the fill.
    TweenValue(this, static_cast<float>(from), static_cast<float>(to), FillSeconds, [this](float percent) {
        ShowPercent(percent);
    }).RealTime();
    co_await RealSeconds(FillSeconds + PauseAfterFill);
    // A full page does not close by itself: from here on it stays until the player presses a
    // button.
    if (to >= FullStep) co_return OfferWeapon();
    co_await RealSeconds(continueDelay);
    Hide();
}

// Called once for the starting value and then by the tween. Starting from 60, the first tick
// sounds just above 61. The next threshold is counted from the value shown, so a frame that leaps
// from 62 to 68 makes one sound, not six, and the next comes after 69.
void WeaponUnlockPage::ShowPercent(float percent) {
    unlockPercentText->SetText(FormatText("{0}%", TruncateToInt(percent)));
    weaponRewardIcon->fillAmount = progressBar->fillAmount = std::min(percent / FullStep, 1.0F);
    if (percent <= _nextTick) return;
    SoundManager::PlaySoundEffect(SOUND_KEY("weapon_unlock_counter"));
    _nextTick = percent + 1;
}

void WeaponUnlockPage::OfferWeapon() {
    const weapons::WeaponModel& model = weaponSystem->GetModel(_selectedWeaponKey);
    // The type is used as an index, so the order of TypeKeys must follow the values of the enum. A
    // type beyond the table makes at() throw.
    unlockInfoText->SetText(Translate(TEXT_KEY("unlock")) + " <br> " +
                            Translate(TypeKeys.at(static_cast<std::size_t>(model.type))));
    unlockWeaponNameText->SetText(model.name);
    progressInfo->SetActive(false);
    unlockInfo->SetActive(true);

    // The win has already given him the first one: this is where he sees the gift.
    const bool isGiven = weaponSystem->TakeFreeUnlock(model.key);
    // He may have kept it after a trial a moment ago.
    if (!isGiven && weaponSystem->GetWeaponInfo(model.key)) return OfferEquip();

    Celebrate();
    // The gift is tested first, and the count is read before Grant adds to the collection. This
    // branch shows no skip button, as there is nothing to decline.
    if (isGiven || weaponSystem->availableWeapons->Count() == StartingWeaponCount) {
        Grant();
        activeContinueButton->GetObject().SetActive(true);
        equipTutorial->Set(true);
        // The lesson is owed from now on: a game that ends before the menu gets to it gives it at its next start.
        saveLoadManager->SaveTutorialData(true);
        return;
    }
    skipItButton->GetObject().SetActive(true);
    if (shouldUnlockWeaponWithRV->Get()) {
        unlockWithRVButton->GetObject().SetActive(true);
        unlockWithRVButton->StartCheck();
        return;
    }
    // Only a purchase needs the balance on screen. The counters are moved in front of the page
    // just when their sibling index is lower than its own.
    auto* counters = ui::PanelManager::Get<ui::CurrencyView>();
    counters->Show();
    if (counters->GetObject().SiblingIndex() < GetObject().SiblingIndex()) counters->View().SetFrontOf(GetObject());
    buyButton->SetCurrency(model.currencyType);
    buyButton->Init(model.price, {this, &WeaponUnlockPage::WeaponPurchaseComplete},
                    {this, [this] { ui::LineInfoManager::Show(Translate(widgets::ShortageKey(buyButton->type))); }});
    buyButton->GetObject().SetActive(true);
}

void WeaponUnlockPage::Celebrate() {
    weaponShiny->Play();
    unlockEffect->SetActive(true);
    SoundManager::PlaySoundEffect(SOUND_KEY("offer"));
}

void WeaponUnlockPage::OnUnlockWithRV() {
    adsSystem->ShowWeaponUnlock({this, [this](bool isWatched) {
                                     // The tap stopped the button's check; it goes on telling whether another
                                     // video is ready.
                                     if (!isWatched) return unlockWithRVButton->StartCheck();
                                     Grant();
                                     OfferEquip();
                                 }});
}

// The tracked amount is read from the button's currency after the payment, so it is the balance
// that remains. Hiding the button in OfferEquip does not disturb its price and type.
void WeaponUnlockPage::WeaponPurchaseComplete() {
    Grant();
    OfferEquip();
    widgets::TrackSpending("weapon_unlock", buyButton->ItemPrice, buyButton->currency->Get(), buyButton->type);
}

void WeaponUnlockPage::Grant() {
    weaponSystem->AddWeapon(_selectedWeaponKey);
    analytics::AnalyticsController::TrackWeaponUnlockEvent(
        "progression", chapters::ChapterManager::Instance()->CurrentLevelID(), _selectedWeaponKey);
}

// Replaces whatever choice was on screen with the equip button. The way out without equipping
// follows 1.5 seconds later, on the real clock like the rest of the page.
void WeaponUnlockPage::OfferEquip() {
    HideButtons();
    equipButton->GetObject().SetActive(true);
    Celebrate();
    DelayedCall(this, ContinueAfterEquipDelay, [this] { continueButton->GetObject().SetActive(true); }).RealTime();
}

void WeaponUnlockPage::OnEquipButtonClicked() {
    weaponSystem->EquipWeapon(_selectedWeaponKey);
    SoundManager::PlaySoundEffect(SOUND_KEY("weapon_select"));
    Hide();
}

}  // namespace game::unlock
