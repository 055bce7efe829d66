#pragma once

#include "combat/bullets/bullet_container.h"
#include "shell/ui/page.h"

namespace platform {
class Animator;
class Button;
class Image;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads

namespace game::bullets {

/// Reveals one special bullet before a level and offers it: free until one has been taken, then for a video.
class SpecialBulletUpsellPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    /// Stays closed while special bullets are switched off. The player must be armed.
    void Show(BulletType bulletToShow);
    void Hide() { View().Hide(); }

private:
    void OnCreate() override;
    void OnAnimationEnd();
    void OnClickRewarded();
    void OnVideoEnded(bool wasWatched);
    void CollectSpecialBullet();
    void HideOffer();
    Tween PopIn(Object& object);

    ads::AdsSystem* adsSystem = nullptr;
    BulletConfig* bulletConfig = nullptr;
    BoolVariable* specialBulletEnabled = nullptr;
    BoolVariable* hasSpecialBulletTutorial = nullptr;
    FloatVariable* skipButtonDelay = nullptr;
    Ref<ads::RewardedButton> rewardedButton;
    Ref<Button> collectButton, tapToContinueButton, rvSkipButton, freeSkipButton;
    Ref<Animator> panelAnimation;
    Ref<Image> bulletImage;
    Ref<Text> bulletNameLabel, bulletDescriptionLabel;
    Ref<Object> claimedInfo;
    BulletType _bulletToShow = BulletType::Default;
    Tween _skipButtonTween;
};

}  // namespace game::bullets
