#include "shell/boot/login_manager.h"

#include "campaign/chapters/chapter_manager.h"
#include "campaign/levels/progression_manager.h"
#include "campaign/mission_menu/mission_page.h"
#include "economy/offers/offer_system.h"
#include "platform/assets/content.h"
#include "platform/assets/templates.h"
#include "platform/scene/scenes.h"
#include "platform/services/app_state.h"
#include "platform/services/haptics.h"
#include "platform/services/localization.h"
#include "platform/services/remote_config.h"
#include "platform/ui/canvas.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/audio/music_system.h"
#include "shell/audio/sound_manager.h"
#include "shell/notifications/notification_system.h"
#include "shell/remote_config/ab_test_system.h"
#include "shell/save/save_load_manager.h"
#include "shell/ui/loading_panel.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::boot {

REGISTER_COMPONENT(LoginManager);

using ui::LoadingPanel;
using ui::NavigationBarView;
using ui::PanelManager;

namespace {
constexpr float ConfigurationPollSeconds = 1;
constexpr double ConfigurationWaitSeconds = 10;
/// Frames of 1/50 s, and of other lengths that a float holds a hair short, add up to a little under the time that they
/// make, so that the tenth poll would otherwise come just before the end of the wait and an eleventh would follow.
constexpr double PollTolerance = 1e-6;
constexpr float TitleSeconds = 3;

std::string TemplateFolder(const std::string& folder) {
    return folder.empty() ? "templates" : "templates/" + folder;
}
}  // namespace

void LoginManager::Describe(Fields& fields) {
    fields.Shared("saveLoadManager", saveLoadManager);
    fields.Shared("abTestSystem", abTestSystem);
    fields.Shared("notificationSystem", notificationSystem);
    fields.Shared("musicSystem", musicSystem);
    fields.Add("systems", systems);
    fields.Require("menuSceneRef", menuSceneRef);
    fields.Add("templatesAhead", templatesAhead);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("isMusicOn", isMusicOn);
    fields.Shared("isSoundOn", isSoundOn);
    fields.Shared("isVibrationOn", isVibrationOn);
    fields.Shared("NewTutorialEnabled", NewTutorialEnabled);
}

void LoginManager::Check() const {
    if (!Use<Content>().Has("scenes/" + menuSceneRef)) throw ContentError("LoginManager: no scene " + menuSceneRef);
    for (const std::string& folder : templatesAhead) {
        if (Use<Content>().List(TemplateFolder(folder)).empty())
            throw ContentError(fmt::format("LoginManager: no templates in {}", TemplateFolder(folder)));
    }
}

std::vector<std::string> LoginManager::TemplatesAhead() const {
    std::vector<std::string> paths;
    for (const std::string& folder : templatesAhead) {
        const std::string within = TemplateFolder(folder) + "/";
        for (const std::string& file : Use<Content>().List(TemplateFolder(folder))) {
            // Those below are parts that their templates place.
            if (file.find('/', within.size()) == file.npos) paths.push_back(file.substr(TemplateFolder("").size() + 1));
        }
    }
    return paths;
}

Routine LoginManager::StartUp() {
    // The loading page stays for a second at least, and the menu's title three more.
    ExpandAhead(TemplatesAhead());
    saveLoadManager->Init();
    Use<Haptics>().SetEnabled(isVibrationOn->Get());
    Use<AppState>().OnBackground.Listen(this, &LoginManager::OnBackground);
    abTestSystem->Init();
    notificationSystem->Init(*this);
    Install<audio::SoundManager>(*isMusicOn, *isSoundOn);
    musicSystem->Init();
    analytics::AnalyticsController::GamePlayStarted();

    co_await WaitForConfiguration();
    abTestSystem->SetConfigs();
    for (System* system : systems) system->Init(*this);

    if (currentMissionIndex->Get() != 0) {
        co_await OpenMenu();
    } else if (NewTutorialEnabled->Get()) {
        chapters::ChapterManager::Instance()->PlayTutorialLevel();
    } else {
        chapters::ChapterManager::Instance()->PlayProgressionLevel();
    }
}

Routine LoginManager::WaitForConfiguration() {
    PanelManager::Get<LoadingPanel>()->SetInfo(Translate(TEXT_KEY("connecting")));
    const double waitStartTime = Time::PreciseNow();
    do {
        co_await Seconds(ConfigurationPollSeconds);
    } while (Time::PreciseNow() - waitStartTime + PollTolerance < ConfigurationWaitSeconds &&
             !Use<RemoteConfig>().IsReady());
}

Routine LoginManager::OpenMenu() {
    co_await LoadMenuScene();
    const Ref<LoadingPanel> loading = PanelManager::Get<LoadingPanel>();
    loading->Hide(TitleSeconds);
    co_await NextFrame();

    Asset<offers::OfferSystem>().CheckPromoteOffers(true);
    PanelManager::Get<NavigationBarView>()->Show(NavigationBarView::Tab::Mission);
    if (levels::ProgressionManager::Instance()->HasOwedCrates()) {
        // Opened where they can be seen, once the title has gone.
        co_await ui::UntilHidden(loading);
        co_await levels::ProgressionManager::Instance()->ShowOwedCrates();
    }
    co_await mission_menu::MissionPage::ShowUpsell(true);
    co_await ui::UntilHidden(loading);
}

Routine LoginManager::LoadMenuScene() {
    if (_isMenuLoaded) co_return;
    co_await PanelManager::Get<LoadingPanel>()->LoadSceneWithRetry(menuSceneRef, std::string(TEXT_KEY("menu_loading")),
                                                                   &_menuSceneInstance);
    _isMenuLoaded = true;
}

Routine LoginManager::UnLoadMenuScene() {
    if (!_isMenuLoaded) co_return;
    // The menu and its pages go at once, and the level's scenes come in behind: until the loading page has faded in,
    // the player would see both through it.
    const Ref<LoadingPanel> loading = PanelManager::Get<LoadingPanel>();
    co_await Until([loading] { return !loading || !loading->IsVisible() || loading->View().Group().alpha >= 1; });
    // Hidden first, so that its open tab closes its page before the pages go.
    if (auto* bar = PanelManager::Find<NavigationBarView>()) bar->Hide();
    PanelManager::DestroyLoadedPages();
    const LoadHandle unload = Use<Scenes>().UnloadAsync(_menuSceneInstance.LoadedScene());
    PanelManager::Get<LoadingPanel>()->SetLoadingInfo(Translate(TEXT_KEY("menu_loading")), unload);
    co_await unload;
    _isMenuLoaded = false;
}

void LoginManager::OnBackground() {
    saveLoadManager->Save();
    notificationSystem->ScheduleAllNotifications();
}

void LoginManager::OnDestroy() {
    KillAllTweens();
    saveLoadManager->Save();
    // Quitting leaves the game as going to the background does: what was set then may be gone by now.
    notificationSystem->ScheduleAllNotifications();
}

}  // namespace game::boot
