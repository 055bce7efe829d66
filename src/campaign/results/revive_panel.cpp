/*
 * Offers a revive for a watched video and goes on to the fail page when the player skips. Show
 * sets up the rewarded button and starts its check, Hide stops it, and OnVideoEnded settles the
 * outcome of a video started by OnClickRevive.
 */
#include "campaign/results/revive_panel.h"

#include "campaign/results/mission_fail_panel.h"
#include "combat/player/revive_controller.h"
#include "platform/ui/button.h"
#include "shell/ads/ads_system.h"
#include "shell/ads/rewarded_button.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/level_flow/game_manager.h"

namespace game::results {

REGISTER_COMPONENT(RevivePanel);

void RevivePanel::Describe(Fields& fields) {
    fields.Shared("adsSystem", adsSystem);
    fields.Child("reviveRewardedButton", reviveRewardedButton, "ReviveButton");
    fields.Child("skipButton", skipButton);
}

void RevivePanel::OnCreate() {
    skipButton->onClick.Listen(this, &RevivePanel::OnClickSkip);
}

void RevivePanel::Show() {
    View().Show();
    reviveRewardedButton->Init({this, &RevivePanel::OnClickRevive}, "revive");
    reviveRewardedButton->StartCheck();
}

void RevivePanel::Hide() {
    View().Hide();
    reviveRewardedButton->StopCheck();
}

void RevivePanel::OnClickRevive() {
    adsSystem->ShowReviveRewarded({this, &RevivePanel::OnVideoEnded});
}

void RevivePanel::OnVideoEnded(bool isWatched) {
    // The answer can come after the page was hidden, for instance by a skip, and must not use a
    // kit then.
    if (!IsVisible()) return;
    // An unwatched video leaves the page up with the offer open.
    if (!isWatched) return reviveRewardedButton->StartCheck();
    player::ReviveController::Instance()->UseReviveKit();
    Hide();
}

void RevivePanel::OnClickSkip() {
    level_flow::GameManager::Instance()->UnpauseGame();
    ui::PanelManager::Get<MissionFailPanel>()->Show();
    Hide();
    analytics::AnalyticsController::LevelFailed("Death");
}

}  // namespace game::results
