/*
 * Runs the page that offers a weapon on loan before a level. ShowAndWaitUntilClose asks the trial
 * system for a key, sets up the buttons and starts Present, which plays the opening while the
 * first routine waits for the page to hide. Accepting, directly or after a watched video, leads to
 * OnCollectWeapon, which starts the trial and leaves the page open with a continue button. The
 * weapon type is stored once at the start and used by the later steps.
 */
#include "roster/trial/try_weapon_panel.h"

#include "campaign/chapters/chapter_manager.h"
#include "campaign/levels/level_controller.h"
#include "combat/levelling.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_system.h"
#include "platform/ui/ui.h"
#include "roster/trial/try_weapon_system.h"
#include "roster/trial/weapon_showcase.h"
#include "roster/widgets/stat_bar.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/audio/sound_manager.h"

namespace game::trial {

REGISTER_COMPONENT(TryWeaponPanel);

namespace {

using audio::SoundManager;

// Names the placement both for the button's check and for the video itself, so the two must stay
// the same.
constexpr std::string_view Placement = "try_weapon";
constexpr float Beat = 0.2F, PauseAfterPop = 0.3F;
constexpr float StatPopScale = 1.2F, StatGrowSeconds = 0.15F, StatSettleSeconds = 0.05F;
constexpr float PulseScale = 1.1F, PulseSeconds = 0.5F;

}  // namespace

void TryWeaponPanel::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("tryWeaponSystem", tryWeaponSystem);
    fields.Shared("adsSystem", adsSystem);
    fields.Shared("statPanelConfiguration", statPanelConfiguration);
    fields.Child("showcase", showcase);
    fields.Child("premiumText", premiumText);
    fields.Child("premiumTextParticle", premiumTextParticle);
    fields.Child("damageStatParent", damageStatParent, "Damage");
    fields.Child("damageValueLabel", damageValueLabel, "Damage/Value");
    fields.Child("magazineStatParent", magazineStatParent, "Magazine");
    fields.Child("magazineValueLabel", magazineValueLabel, "Magazine/Value");
    fields.Child("fireRateStatParent", fireRateStatParent, "FireRate");
    fields.Child("fireRateValueLabel", fireRateValueLabel, "FireRate/Value");
    fields.Child("skipButton", skipButton);
    fields.Child("tryButton", tryButton);
    fields.Child("continueButton", continueButton);
    fields.Child("rewardedButton", rewardedButton);
}

void TryWeaponPanel::OnCreate() {
    tryButton->onClick.Listen(this, &TryWeaponPanel::OnCollectWeapon);
    skipButton->onClick.Listen(this, &TryWeaponPanel::Hide);
    continueButton->onClick.Listen(this, &TryWeaponPanel::Hide);
    rewardedButton->Init({this, &TryWeaponPanel::OnClickRewarded}, std::string(Placement));
}

Routine TryWeaponPanel::ShowAndWaitUntilClose() {
    _type = chapters::ChapterManager::Instance()->CurrentLevelController->WeaponToUse;
    const std::optional<std::string> key = tryWeaponSystem->TryGetWeapon(_type);
    // Nothing has been shown yet, so there is no hiding to wait for: the page is dropped and the
    // routine ends.
    if (!key) co_return View().DestroyPage();

    const bool needsVideo = tryWeaponSystem->Config.ShouldTryWithRV;
    // A free offer shows the try button alone; one that needs a video shows the rewarded button
    // and the skip button. The continue button stays off in both cases until the weapon is
    // collected.
    tryButton->GetObject().SetActive(!needsVideo);
    continueButton->GetObject().SetActive(false);
    skipButton->GetObject().SetActive(needsVideo);
    rewardedButton->GetObject().SetActive(needsVideo);
    rewardedButton->StartCheck();

    // The opening runs beside the wait, so that leaving in the middle of it holds nobody up.
    StartRoutine(Present(*key));
    co_await ui::UntilHidden(this);
}

// The key is taken by value so that this routine has its own copy: the caller's is gone once the
// page closes, which can happen during the opening.
Routine TryWeaponPanel::Present(std::string weaponKey) {
    const weapons::WeaponModel& model = weaponSystem->GetModel(weaponKey);
    // Read now: the trial may start, and change what is equipped, before the rows appear.
    const std::string& ownKey = weaponSystem->EquippedKey(_type).Get();
    // ownKey refers to a live variable, so it is used only before the first wait; the two sets of
    // stats are copies and last until the rows appear.
    const weapons::WeaponStat own = weaponSystem->GetStats(ownKey);
    // Both weapons are compared at the same level, the one StartTrial will lend at: against an
    // equipped weapon of level 7, the offered one is rated at 7. This relies on the equipped
    // weapon having an info entry.
    const weapons::WeaponStat offered = levelling::StatsAt(model, weaponSystem->GetWeaponInfo(ownKey)->level);

    showcase->Prepare(tryWeaponSystem->GetWeaponIcon(weaponKey), model.name);
    // Shrunk before the page shows, or they would be seen at full size before their turn.
    for (Object* part :
         {premiumText.Get(), damageStatParent.Get(), magazineStatParent.Get(), fireRateStatParent.Get()}) {
        part->SetLocalScale(0);
    }
    View().Show();
    SoundManager::PlaySoundEffect(SOUND_KEY("offer"));
    co_await Seconds(Beat);

    showcase->Pop();
    premiumTextParticle->SetActive(true);
    // The icon takes 0.4 seconds to pop, so the text starts to grow while the icon is still
    // settling. Counted from Show, the rows begin at 0.7, 0.9 and 1.1 seconds.
    co_await Seconds(PauseAfterPop);
    TweenScale(this, *premiumText, 1, Beat);
    co_await Seconds(Beat);

    co_await ShowStat(damageStatParent, damageValueLabel, offered.damage - own.damage);
    co_await ShowStat(magazineStatParent, magazineValueLabel, offered.magazineSize - own.magazineSize);
    co_await ShowStat(fireRateStatParent, fireRateValueLabel, offered.fireRate - own.fireRate);
}

Routine TryWeaponPanel::ShowStat(Ref<Object> row, Ref<Text> label, int difference) {
    label->color = statPanelConfiguration->ColorOf(difference);
    // Only a gain needs its sign added: 3 gives "+3", 0 gives "0", and -2 brings its own minus.
    label->SetText((difference > 0 ? "+" : "") + std::to_string(difference));
    // The sequence plays by itself for 0.15 + 0.05 seconds, as long as the wait below, so a row
    // has settled when the next one starts. Change these times together.
    Sequence(this)
        .Append(TweenScale(this, *row, StatPopScale, StatGrowSeconds))
        .Append(TweenScale(this, *row, 1, StatSettleSeconds))
        .AppendCallback([] { SoundManager::PlaySoundEffect(SOUND_KEY("spin_click")); });
    co_await Seconds(Beat);
}

// The tap stopped the button's check: after a video that was not watched to the end the weapon is still on offer, and
// the button must go on telling whether another one is ready.
void TryWeaponPanel::OnClickRewarded() {
    adsSystem->ShowCustomReward(Placement, {this, [this](bool isWatched) {
                                                // The answer can come after the page was left. It is
                                                // then dropped, as a trial started now would change
                                                // the equipped weapon behind the level's back.
                                                if (!IsVisible()) return;
                                                isWatched ? OnCollectWeapon() : rewardedButton->StartCheck();
                                            }});
}

void TryWeaponPanel::OnCollectWeapon() {
    // Must come before the next line: it equips the borrowed weapon, while the player's controller
    // is told no more than the type.
    tryWeaponSystem->StartTrial();
    player::PlayerController::Instance()->weaponController->SetCarriedWeapon(_type);

    tryButton->GetObject().SetActive(false);
    skipButton->GetObject().SetActive(false);
    rewardedButton->GetObject().SetActive(false);
    continueButton->GetObject().SetActive(true);
    // Half a second up to 1.1 and half a second back, without end.
    TweenScale(this, continueButton->GetObject(), PulseScale, PulseSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

// Serves both skip and continue. Hiding the view is what ends the wait in ShowAndWaitUntilClose; a
// trial that has started goes on.
void TryWeaponPanel::Hide() {
    View().Hide();
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
}

}  // namespace game::trial
