/*
 * Runs one card that offers an elemental bullet, either free at a tap or in return for a rewarded
 * video. Init must come first, since it stores the bullet and the callback that the other methods
 * use. Both ways meet in SetClaimed, which locks the card and then tells the owner.
 */
#include "combat/bullets/elemental_bullet_item.h"

#include "combat/bullets/bullet_container.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/line_info_manager.h"

namespace game::bullets {

REGISTER_COMPONENT(ElementalBulletItem);

namespace {
constexpr const char* PlacementID = "elemental_bullet";
}

void ElementalBulletItem::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Child("rewardedButton", rewardedButton, ".");
    fields.Child("lockedEffect", lockedEffect);
    fields.Child("claimInfo", claimInfo);
    fields.Child("claimButton", claimButton);
    fields.Child("bulletNameLabel", bulletNameLabel);
    fields.Child("bulletDescriptionLabel", bulletDescriptionLabel);
    fields.Child("bulletImage", bulletImage);
}

void ElementalBulletItem::Init(const BulletContainer& bullet, Callback<ElementalBulletItem*> onClaim, bool isFree) {
    _bullet = &bullet;
    _onClaim = std::move(onClaim);
    _isFree = isFree;
    bulletNameLabel->SetText(Translate(bullet.NameKey()));
    bulletDescriptionLabel->SetText(Translate(bullet.DescriptionKey()));
    bulletImage->sprite = Sprite::Find(bullet.bulletIcon);
    claimButton->SetActive(isFree);
    rewardedButton->GetButton().onClick.Listen(this, &ElementalBulletItem::OnButtonClick);
    // A free card never sets up the video, so its claim comes from OnButtonClick alone.
    if (isFree) return;
    const auto showVideo = [this] {
        adsSystem->ShowCustomReward(PlacementID, {this, &ElementalBulletItem::OnVideoEnded});
    };
    rewardedButton->Init({this, showVideo}, PlacementID);
    rewardedButton->StartCheck();
}

void ElementalBulletItem::OnButtonClick() {
    if (_isLocked) return ui::LineInfoManager::Show(Translate(TEXT_KEY("bullet_already_selected")));
    // A card that is not free is claimed when its video ends, not by the tap itself.
    if (!_isFree) return;
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    SetClaimed();
}

void ElementalBulletItem::OnVideoEnded(bool wasWatched) {
    // Another card may have been claimed while the video ran; its result is then dropped, so the
    // callback does not report a second choice.
    if (_isLocked) return;
    // A video that was not watched to its reward starts the check again, so the card can still be
    // claimed.
    wasWatched ? SetClaimed() : rewardedButton->StartCheck();
}

void ElementalBulletItem::SetClaimed() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("bullet_reward"));
    // Locks without the overlay, before the callback runs: the chosen card shows its claim mark
    // instead.
    SetLocked(false);
    claimInfo->SetActive(true);
    _onClaim(this);
}

void ElementalBulletItem::SetLocked(bool showLockEffect) {
    // Nothing sets this back, not even Init.
    _isLocked = true;
    lockedEffect->SetActive(showLockEffect);
    rewardedButton->Hide();
    claimButton->SetActive(false);
}

}  // namespace game::bullets
