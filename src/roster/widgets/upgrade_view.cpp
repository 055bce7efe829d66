/*
 * Offers one way forward for an item: collect cards, pay, watch a video, or nothing more at the
 * maximum level. Init takes a snapshot of the numbers, works out which case holds and switches the
 * matching parts on and the others off. Money and video both end in UpgradeCompleted, which lets
 * the caller do the upgrade and then plays the effects. The view changes no level itself, so new
 * numbers appear only when Init is called again.
 */
#include "roster/widgets/upgrade_view.h"

#include "platform/animation/animator.h"
#include "platform/services/haptics.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/widgets/upgrade_bar.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/purchase_button.h"
#include "shell/ui/line_info_manager.h"

namespace game::widgets {

REGISTER_COMPONENT(UpgradeView);

namespace {

constexpr float CardFillSeconds = 0.2F;
constexpr float HapticDelay = 0.3F;

void Refuse(std::string_view textKey) {
    ui::LineInfoManager::Show(Translate(textKey));
}

}  // namespace

void UpgradeView::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Child("renderTextureAnimator", renderTextureAnimator, "Preview");
    fields.Child("renderTextureShiny", renderTextureShiny, "Preview");
    fields.Child("upgradeEffect", upgradeEffect);
    fields.Child("upgradeButtonShiny", upgradeButtonShiny, "UpgradeButton");
    fields.Child("upgradeButton", upgradeButton);
    fields.Child("rewardedButton", rewardedButton);
    fields.Child("maxButton", maxButton);
    fields.Child("cardButton", cardButton, "CardView");
    fields.Child("upgradeBar", upgradeBar);
    fields.Child("levelText", levelText);
    fields.Child("maxLevelLabel", maxLevelLabel);
    fields.Child("cardViewParent", cardViewParent, "CardView");
    fields.Child("cardFillImage", cardFillImage, "CardView/Fill");
    fields.Child("cardLabel", cardLabel, "CardView/Label");
    fields.Shared("isUpgradeCardsEnabled", isUpgradeCardsEnabled);
}

void UpgradeView::OnCreate() {
    // Wired once here, since Init can run many times on the same view and would add the listener
    // again.
    cardButton->onClick.Listen(this, &UpgradeView::OnNotEnoughCard);
}

void UpgradeView::Init(const UpgradeState& state, bool playAnimation, std::string placementID, Callback<bool> callBack,
                       Callback<> onNotEnoughMoneyCallback) {
    _shouldPlayAnimation = playAnimation;
    _placementID = std::move(placementID);
    _callBack = std::move(callBack);
    _onNotEnoughMoneyCallback = std::move(onNotEnoughMoneyCallback);
    GetObject().SetActive(true);

    // Exactly one of these four flags is true, and the earlier ones win. At level 3 of 10 with 2
    // of 5 cards, lacksCards holds even if the player has the money. With 5 of 5 cards,
    // canPurchase decides between the price and the video.
    const bool isMax = state.level >= state.maxLevel;
    const bool lacksCards = !isMax && isUpgradeCardsEnabled->Get() && state.currentCard < state.targetCard;
    const bool sells = !isMax && !lacksCards && state.canPurchase;
    const bool offersVideo = !isMax && !lacksCards && !state.canPurchase;

    (isMax ? maxLevelLabel : levelText)
        ->SetText(FormatText("{0}. {1}", Translate(TEXT_KEY("level_short")), state.level));
    levelText->GetObject().SetActive(!isMax);
    maxLevelLabel->GetObject().SetActive(isMax);
    maxButton->SetActive(isMax);
    // Hidden only for an item at its maximum while upgrade cards are switched off.
    upgradeBar->GetObject().SetActive(!isMax || isUpgradeCardsEnabled->Get());
    cardViewParent->SetActive(lacksCards);
    upgradeButton->GetObject().SetActive(sells);
    rewardedButton->GetObject().SetActive(offersVideo);

    if (lacksCards) ShowCards(state.currentCard, state.targetCard);
    if (sells) {
        upgradeButton->Init(state.price, {this, [this] { UpgradeCompleted(false); }},
                            {this, &UpgradeView::OnNotEnoughMoney});
        upgradeButtonShiny->Play();
    }
    // The button's object was made active above, which StartCheck depends on, and Init comes first
    // because the check reports the placement it is given there.
    if (offersVideo) {
        rewardedButton->Init({this, &UpgradeView::ShowUpgradeRewarded}, _placementID);
        rewardedButton->StartCheck();
    }
}

void UpgradeView::ShowCards(int current, int target) {
    cardLabel->SetText(FormatText("{0}/{1} {2}", current, target, Translate(TEXT_KEY("cards"))));
    // A fill still running from an earlier call would pull the bar towards its old target.
    KillTweens(cardFillImage.Get());
    // 2 of 5 cards fills the bar to 0.4. The lower bound of 1 keeps a target of 0 from dividing by
    // zero, and the casts keep the division from being done in integers.
    TweenFill(this, *cardFillImage, static_cast<float>(current) / static_cast<float>(std::max(target, 1)),
              CardFillSeconds);
}

void UpgradeView::Hide() {
    rewardedButton->StopCheck();
    GetObject().SetActive(false);
}

// The tap stopped the button's check: after a video that was not watched to the end the upgrade is still to be had,
// and the button must go on telling whether another one is ready.
void UpgradeView::ShowUpgradeRewarded() {
    // The answer can arrive before this call returns: AdsSystem reports false at once when it has
    // no video to show.
    adsSystem->ShowCustomReward(_placementID, {this, [this](bool isWatched) {
                                                   if (isWatched) return UpgradeCompleted(true);
                                                   rewardedButton->StartCheck();
                                               }});
}

void UpgradeView::OnNotEnoughMoney() {
    Refuse(TEXT_KEY("not_enough_money"));
    _onNotEnoughMoneyCallback();
}

void UpgradeView::OnNotEnoughCard() {
    Refuse(TEXT_KEY("not_enough_card"));
}

void UpgradeView::UpgradeCompleted(bool withAds) {
    // The upgrade itself happens in this call, before any effect. The animation flag is read
    // afterwards, so if the callback runs Init again, the newer value counts.
    _callBack(withAds);

    renderTextureShiny->Play();
    // Switched off first because the effect may still be active from the last upgrade, and
    // activating an active object would change nothing.
    upgradeEffect->SetActive(false);
    upgradeEffect->SetActive(true);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("weapon_upgrade_hold"));
    if (_shouldPlayAnimation) renderTextureAnimator->SetTrigger("Upgrade");
    // Runs on real time, so a slowed or paused game clock does not hold back the vibration.
    DelayedCall(this, HapticDelay, [] { Use<Haptics>().Play(HapticPreset::MediumImpact); }).RealTime();
}

}  // namespace game::widgets
