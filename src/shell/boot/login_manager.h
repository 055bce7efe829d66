#pragma once

#include "platform/scene/load_handle.h"
#include "shell/system.h"

namespace game::audio {
class MusicSystem;
}
namespace game::notifications {
class NotificationSystem;
}
namespace game::remote_config {
class AbTestSystem;
}
namespace game::save {
class SaveLoadManager;
}

namespace game::boot {

/// Brings the game up, saves it when it goes to the background or ends, and loads the menu around every level.
class LoginManager final : public Component, public Singleton<LoginManager> {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// Ends once the menu is the active scene; a failed load is offered for retry until it succeeds.
    Routine LoadMenuScene();
    /// Ends at once when the menu is not loaded.
    Routine UnLoadMenuScene();

private:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override { StartRoutine(StartUp()); }
    void OnDestroy() override;
    void OnBackground();

    /// The templates directly in the folders of templatesAhead.
    std::vector<std::string> TemplatesAhead() const;
    Routine StartUp();
    Routine WaitForConfiguration();
    Routine OpenMenu();

    save::SaveLoadManager* saveLoadManager = nullptr;
    remote_config::AbTestSystem* abTestSystem = nullptr;
    notifications::NotificationSystem* notificationSystem = nullptr;
    audio::MusicSystem* musicSystem = nullptr;
    std::vector<System*> systems;
    std::string menuSceneRef;
    /// Folders of templates, "" for the pages at the top, whose templates are read and expanded behind the first
    /// loading page, so that a page's first opening costs no more than a later one.
    std::vector<std::string> templatesAhead;
    IntVariable* currentMissionIndex = nullptr;
    BoolVariable* isMusicOn = nullptr;
    BoolVariable* isSoundOn = nullptr;
    BoolVariable* isVibrationOn = nullptr;
    BoolVariable* NewTutorialEnabled = nullptr;

    LoadHandle _menuSceneInstance;
    bool _isMenuLoaded = false;
};

}  // namespace game::boot
