#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::battle_pass {

class BattlePassSystem;

/// Presents the premium path, which costs nothing, and unlocks it for the season.
class BattlePassOfferPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    /// `seasonName` is translated.
    void Show(std::string seasonName, bool openWithButton);
    void Hide() { View().Hide(); }

private:
    void OnCreate() override;
    Routine ShowLines();
    void Take();

    BattlePassSystem* battlePassSystem = nullptr;
    Ref<Text> seasonNameText, skipButtonText;
    /// Its children are the lines.
    Ref<Object> infoList;
    Ref<Button> skipButton, backgroundButton, takeButton;
};

}  // namespace game::battle_pass
