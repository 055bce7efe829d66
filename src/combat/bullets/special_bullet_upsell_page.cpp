/*
 * Runs the offer as a chain of callbacks: Show fills in the bullet and starts the reveal, and the
 * animation's event then brings up either a free collect button or a rewarded video button. Both
 * lead to CollectSpecialBullet, the video only if it was watched, and that leaves the
 * tap-to-continue button as the one way out. `hasSpecialBulletTutorial` picks the branch and is
 * cleared by collecting, so later offers go through the video.
 */
#include "combat/bullets/special_bullet_upsell_page.h"

#include "combat/bullets/bullet_manager.h"
#include "platform/animation/animator.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"

namespace game::bullets {

using audio::SoundManager;

REGISTER_COMPONENT(SpecialBulletUpsellPage);

namespace {
constexpr float PopScale = 1.2F;
constexpr float PopDuration = 0.2F;
}  // namespace

void SpecialBulletUpsellPage::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("bulletConfig", bulletConfig);
    fields.Shared("specialBulletEnabled", specialBulletEnabled);
    fields.Shared("hasSpecialBulletTutorial", hasSpecialBulletTutorial);
    fields.Shared("skipButtonDelay", skipButtonDelay);
    fields.Child("rewardedButton", rewardedButton);
    fields.Child("collectButton", collectButton);
    fields.Child("tapToContinueButton", tapToContinueButton);
    fields.Child("rvSkipButton", rvSkipButton);
    fields.Child("freeSkipButton", freeSkipButton);
    fields.Child("panelAnimation", panelAnimation, ".");
    fields.Child("bulletImage", bulletImage);
    fields.Child("bulletNameLabel", bulletNameLabel);
    fields.Child("bulletDescriptionLabel", bulletDescriptionLabel);
    fields.Child("claimedInfo", claimedInfo);
}

void SpecialBulletUpsellPage::OnCreate() {
    for (Button* button : {rvSkipButton.Get(), freeSkipButton.Get(), tapToContinueButton.Get()}) {
        button->onClick.Listen(this, [this] {
            SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
            Hide();
        });
    }
    collectButton->onClick.Listen(this, [this] {
        SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
        CollectSpecialBullet();
    });
    rewardedButton->Init({this, &SpecialBulletUpsellPage::OnClickRewarded}, "special_bullet");
    panelAnimation->OnEvent.Listen(this, &SpecialBulletUpsellPage::OnAnimationEnd);
}

void SpecialBulletUpsellPage::Show(BulletType bulletToShow) {
    if (!specialBulletEnabled->Get()) return;
    _bulletToShow = bulletToShow;
    // The type needs an entry in the config, since the result is dereferenced at once.
    const BulletContainer& bullet = *bulletConfig->GetContainer(bulletToShow);
    bulletNameLabel->SetText(Translate(bullet.NameKey()));
    bulletDescriptionLabel->SetText(Translate(bullet.DescriptionKey()));
    bulletImage->sprite = Sprite::Find(bullet.bulletIcon);

    // The page is used again for later offers, so whatever the last one left on, such as the
    // claimed info and the continue button, goes off before the view appears.
    HideOffer();
    claimedInfo->SetActive(false);
    bulletDescriptionLabel->GetObject().SetActive(false);
    tapToContinueButton->GetObject().SetActive(false);
    View().Show();
    panelAnimation->SetTrigger("Play");
    SoundManager::PlaySoundEffect(SOUND_KEY("bullet_reveal"));
}

void SpecialBulletUpsellPage::OnAnimationEnd() {
    SoundManager::PlaySoundEffect(SOUND_KEY("level_next"));
    SoundManager::PlaySoundEffect(SOUND_KEY("offer"));
    bulletDescriptionLabel->GetObject().SetActive(true);
    if (hasSpecialBulletTutorial->Get()) {
        PopIn(collectButton->GetObject());
        // The free offer holds back its skip button, in real time so that the time scale does not
        // stretch the wait. The tween is kept for HideOffer to kill: if the player collects before
        // the delay is over, the skip button would otherwise turn up beside the continue button.
        _skipButtonTween = DelayedCall(this, skipButtonDelay->Get(), [this] {
                               freeSkipButton->GetObject().SetActive(true);
                           }).RealTime();
    } else {
        PopIn(rewardedButton->GetObject());
        rewardedButton->StartCheck();
        // With the video offer the way out is there at once.
        rvSkipButton->GetObject().SetActive(true);
    }
}

void SpecialBulletUpsellPage::OnClickRewarded() {
    adsSystem->ShowSpecialBulletReward({this, &SpecialBulletUpsellPage::OnVideoEnded});
}

void SpecialBulletUpsellPage::OnVideoEnded(bool wasWatched) {
    // A video that was not watched leaves the offer open, and the button starts its check again.
    wasWatched ? CollectSpecialBullet() : rewardedButton->StartCheck();
}

void SpecialBulletUpsellPage::CollectSpecialBullet() {
    SoundManager::PlaySoundEffect(SOUND_KEY("bullet_reward"));
    BulletManager::Instance()->LoadCarriedWeapon(_bulletToShow);
    // After a video this is false already, so the write matters only for the free bullet.
    hasSpecialBulletTutorial->Set(false);
    HideOffer();
    tapToContinueButton->GetObject().SetActive(true);
    PopIn(*claimedInfo).SetEase(Ease::OutQuint);
}

void SpecialBulletUpsellPage::HideOffer() {
    _skipButtonTween.Kill();
    for (Button* button :
         {&rewardedButton->GetButton(), collectButton.Get(), rvSkipButton.Get(), freeSkipButton.Get()}) {
        button->GetObject().SetActive(false);
    }
}

// Switches the object on at 1.2 times its size and shrinks it to 1 within 0.2 seconds. The tween
// is returned so that a caller can still change its ease.
Tween SpecialBulletUpsellPage::PopIn(Object& object) {
    object.SetActive(true);
    object.SetLocalScale(PopScale);
    return TweenScale(this, object, 1, PopDuration);
}

}  // namespace game::bullets
