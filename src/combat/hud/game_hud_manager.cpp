/*
 * Runs the frame around the HUD: it opens the pause page, moves the button row for a banner, and
 * hides the frame in bullet time.
 */
#include "combat/hud/game_hud_manager.h"

#include "platform/ui/button.h"
#include "shell/remote_config/dvr.h"
#include "shell/ui/settings/pause_page.h"
#include "shell/ui/ui_safe_area.h"

namespace game::hud {

REGISTER_COMPONENT(GameHudManager);

void GameHudManager::Describe(Fields& fields) {
    fields.Child("pauseButton", pauseButton);
    fields.Child("buttonRow", buttonRow);
    fields.Shared("bannerVisibility", bannerVisibility);
    fields.Shared("isArrowOnAir", isArrowOnAir);
    fields.Shared("isPlaying", isPlaying);
    fields.Shared("isBulletTime", isBulletTime);
}

void GameHudManager::OnCreate() {
    pauseButton->onClick.Listen(this, [] { ui::PanelManager::Get<ui::PausePage>()->Show(); });
    bannerVisibility->OnChanged.Listen(this, [this] {
        if (remote_config::DVR::BannerAdsEnabled().Get()) buttonRow->UpdateSafeArea();
    });
}

// Until this is called, neither an arrow in flight nor bullet time has any effect on the frame.
void GameHudManager::Init() {
    // The game cannot be paused from this button while an arrow flies.
    isArrowOnAir->OnChanged.Listen(this, [this](bool isOnAir) { pauseButton->SetInteractable(!isOnAir); });
    isBulletTime->OnChanged.Listen(this, &GameHudManager::OnBulletTime);
    Show();
}

void GameHudManager::Show() {
    // Continue after a pause in bullet time comes here too: the end of bullet time brings the frame back.
    if (isBulletTime->Get()) return;
    View().Show();
    pauseButton->SetInteractable(true);
}

void GameHudManager::OnBulletTime(bool isOn) {
    if (isOn) {
        // If play has stopped by the time bullet time ends, the frame stays hidden. Show reads the
        // variable again, so it must already be off when the event arrives.
        Hide();
    } else if (isPlaying->Get()) {
        Show();
    }
}

}  // namespace game::hud
