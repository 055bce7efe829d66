#pragma once

#include "shell/game.h"

namespace platform {
class Text;
}

namespace game::ui {

/// On a tab that opens at a later mission.
class LockedNavbarItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool isLocked, int remainingLevel);
    /// The tab's companion forwards its taps; while locked, a toast tells how many missions are left.
    void OnClick();

private:
    void OnCreate() override;
    void FillText();

    Ref<Object> unlockInfo;
    Ref<Text> infoText;
    EventChannel* languageChanged = nullptr;

    int _remainingLevel = 0;
    bool _isLocked = false;
};

}  // namespace game::ui
