/*
 * Fills the cards that show a chest's rewards and carries out the one-time doubling of a card.
 * Init stores the record and has the subclass fill the card from it. Where doubling is allowed,
 * the offer appears a little later, and a watched video leads back through OnDoubled to the
 * subclass's Double and a second Fill. The record is shared with the page's reward, so the upgrade
 * hints given on closing see the doubled counts.
 */
#include "economy/chests/reward_views.h"

#include "combat/consumables/consumable_system.h"
#include "economy/chests/chest_system.h"
#include "platform/assets/content.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/widgets/card_progress_bar.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"

namespace game::chests {

REGISTER_COMPONENT(DoubleRewardView);
REGISTER_COMPONENT(ChestCurrencyRewardItemView);
REGISTER_COMPONENT(ChestWeaponRewardItemView);
REGISTER_COMPONENT(ChestCardRewardItemView);
REGISTER_COMPONENT(ChestAgentCardRewardItemView);
REGISTER_COMPONENT(ConsumableRewardItemView);

namespace {

constexpr float OfferDelay = 0.5F;
constexpr float DoubledPunch = 0.2F;
constexpr float DoubledPunchSeconds = 0.4F;

/// Doubles it, and gives what it was.
int DoubleAmount(int& amount) {
    // An amount of 40 becomes 80 and 40 is returned, which is just the extra that is still to be
    // granted, as the first 40 were given when the chest was opened. The sum stops at the limit of
    // int.
    return std::exchange(amount, SaturatingAdd(amount, amount));
}

/// The lower-case name of the enumerator, "baseresource".
std::string LowerName(CurrencyType type) {
    std::string name(EnumName(type));
    // The letter is taken as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

}  // namespace

std::string ChestCurrencyNameKey(CurrencyType type) {
    return "chest_currency_" + LowerName(type);
}

CONTENT_CHECK(ChestCurrencyNames) {
    for (const CurrencyType type : ChestCurrencies) {
        const std::string key = ChestCurrencyNameKey(type);
        if (!Use<Localization>().Has(key)) report.Add(MissingKey(KeyKind::Text, key));
    }
}

void DoubleRewardView::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Child("claimX2Button", claimX2Button);
    fields.Child("canvasGroup", canvasGroup, ".");
    fields.Add("placementID", placementID);
}

// The view starts out hidden and shows itself only after OfferDelay in real time, so the card is
// seen before its offer.
void DoubleRewardView::Init(Callback<> callback) {
    _callBack = std::move(callback);
    claimX2Button->Init({this, &DoubleRewardView::OnClaimX2ButtonClicked}, placementID);
    claimX2Button->StartCheck();
    DelayedCall(this, OfferDelay, [this] { SetShown(true); }).RealTime();
}

void DoubleRewardView::OnClaimX2ButtonClicked() {
    adsSystem->ShowCustomReward(placementID, {this, &DoubleRewardView::OnVideoEnded});
}

// The offer goes away whether or not the video was watched to the end. Emptying the callback
// before it runs keeps a second report from doubling the card again.
void DoubleRewardView::OnVideoEnded(bool isWatched) {
    SetShown(false);
    claimX2Button->StopCheck();
    if (isWatched) std::exchange(_callBack, {})();
}

// Alpha alone would leave an invisible button that still takes touches, so both change together.
void DoubleRewardView::SetShown(bool isShown) {
    canvasGroup->alpha = isShown ? 1 : 0;
    canvasGroup->blocksTouches = isShown;
}

void IChestRewardView::Describe(Fields& fields) {
    fields.Child("iconImage", iconImage);
    fields.Child("nameText", nameText);
    fields.Add("amountText", amountText);
    fields.Add("doubleRewardView", doubleRewardView);
}

// The record must be of the type that the subclass reads, as Data casts to a reference and throws
// std::bad_cast on a mismatch. On a card without an offer view, canDouble has no effect.
void IChestRewardView::Init(std::shared_ptr<IChestRewardData> data, bool canDouble) {
    _data = std::move(data);
    Fill();
    if (canDouble && doubleRewardView) doubleRewardView->Init({this, &IChestRewardView::OnDoubled});
}

void IChestRewardView::OnDoubled() {
    // Double changes the record, so it has to come before Fill, which only copies the record to
    // the screen.
    Double();
    Fill();
    TweenPunchScale(this, GetObject(), Vec3(DoubledPunch), DoubledPunchSeconds);
}

void ChestCurrencyRewardItemView::Fill() {
    const auto& data = Data<CurrencyRewardData>();
    // The sprite is found by the lower-case enumerator name, so renaming a CurrencyType also
    // changes which sprite and which text key are looked up.
    iconImage->sprite = Sprite::Find(LowerName(data.currencyType));
    nameText->SetKey(ChestCurrencyNameKey(data.currencyType));
    amountText->SetText(std::to_string(data.amount));
}

void ChestCurrencyRewardItemView::Double() {
    auto& data = Data<CurrencyRewardData>();
    ChestSystem::AddCurrency(data.currencyType, DoubleAmount(data.amount));
}

// A weapon has no amount to show, and it keeps the base class's empty Double.
void ChestWeaponRewardItemView::Fill() {
    nameText->SetText(Data<WeaponRewardData>().key);
    iconImage->sprite = Data<WeaponRewardData>().icon;
}

void ChestCardRewardItemView::Describe(Fields& fields) {
    // The base registers the image, the texts and the offer view that Init and Fill use, so an
    // override has to call it.
    IChestRewardView::Describe(fields);
    fields.Shared("chestSystem", chestSystem);
    fields.Child("cardProgressBar", cardProgressBar, "CardBar");
}

void ChestCardRewardItemView::Fill() {
    const auto& data = Data<CardRewardData>();
    nameText->SetText(data.name);
    iconImage->sprite = data.icon;
    amountText->SetText(FormatText("+{0}", data.amount));
    cardProgressBar->Show(data.current, data.target, FormatText("{0}/{1}", data.current, data.target),
                          widgets::CardProgressBar::Motion::Jump);
}

// After a win of 3 that made 8, DoubleAmount returns 3 and leaves an amount of 6, current becomes
// 11, and 11 is written to the owned count. The count is set from the record, not added to.
void ChestCardRewardItemView::Double() {
    auto& data = Data<CardRewardData>();
    data.current = SaturatingAdd(data.current, DoubleAmount(data.amount));
    // Agent cards inherit this method, so the record's own type tells which system holds the
    // count.
    const auto type = data.Type() == RewardType::Card ? ChestCardInfo::Type::Weapon : ChestCardInfo::Type::Agent;
    if (int* owned = chestSystem->CardCountOf(type, data.key)) *owned = data.current;
}

void ChestAgentCardRewardItemView::Fill() {
    // The base sets the model's name first. It remains as the fallback when the localization has
    // no text for the key.
    ChestCardRewardItemView::Fill();
    const std::string& key = Data<CardRewardData>().key;
    if (Use<Localization>().Has(key)) nameText->SetKey(key);
}

void ConsumableRewardItemView::Describe(Fields& fields) {
    IChestRewardView::Describe(fields);
    fields.Shared("consumableSystem", consumableSystem);
}

void ConsumableRewardItemView::Fill() {
    const auto& data = Data<ConsumableRewardData>();
    nameText->SetKey(data.key);
    iconImage->sprite = data.icon;
    amountText->SetText(FormatText("+{0}", data.amount));
}

void ConsumableRewardItemView::Double() {
    auto& data = Data<ConsumableRewardData>();
    // Only the former amount is added, since the record already holds the doubled one when AddItem
    // runs.
    consumableSystem->AddItem(data.key, DoubleAmount(data.amount));
}

}  // namespace game::chests
