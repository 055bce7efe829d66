#pragma once

#include "shell/game.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads

namespace game::bullets {

class BulletContainer;

/// The card of one elemental bullet. The whole card is its button.
class ElementalBulletItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const BulletContainer& bullet, Callback<ElementalBulletItem*> onClaim, bool isFree);
    void SetClaimed();
    /// From now on a tap only says that a bullet has been chosen.
    void SetLocked(bool showLockEffect);
    const BulletContainer& Bullet() const { return *_bullet; }

private:
    void OnButtonClick();
    void OnVideoEnded(bool wasWatched);

    ads::AdsSystem* adsSystem = nullptr;
    Ref<ads::RewardedButton> rewardedButton;
    Ref<Object> lockedEffect, claimInfo, claimButton;
    Ref<Text> bulletNameLabel, bulletDescriptionLabel;
    Ref<Image> bulletImage;
    const BulletContainer* _bullet = nullptr;
    Callback<ElementalBulletItem*> _onClaim;
    bool _isFree = false, _isLocked = false;
};

}  // namespace game::bullets
