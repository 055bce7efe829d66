#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::ui {

/// Cheats for testing, behind DeveloperPageButton.
class DeveloperPage final : public Page {
public:
    void Describe(Fields& fields) override;

    void Show() { View().Show(); }
    void Hide() { View().Hide(); }

private:
    void OnCreate() override;
    void AddCurrency(IntVariable& balance, int amount);
    void ClearAllCurrency();
    void UnlockAllWeapons();
    void NextWeaponReward();
    /// Every other page lies beneath this one and the settings, so it makes way while that page is up, lifted in front.
    Routine StepAsideFor(Ref<PanelView> page);
    void UpdateCurrencyView();
    /// Stays within the unique chapters.
    void MoveLevelIndex(int missions);
    void CurrentLevelInfo();
    void EndLevel();

    Ref<Button> creditButton, goldButton, clearCurrencyButton;
    Ref<Button> nextLevelButton, previousLevelButton, nextChapterButton, previousChapterButton;
    Ref<Button> endButton, dieButton;
    Ref<Button> unlockWeaponsButton, nextWeaponRewardButton;
    Ref<Button> exitButton;
    Ref<Text> creditLabel, goldLabel;
    Ref<Text> infoChapterText, infoLevelText;
    IntVariable* money = nullptr;
    IntVariable* gold = nullptr;
    IntVariable* currentLevelIndex = nullptr;
    IntVariable* playerHealth = nullptr;
    BoolVariable* isPlaying = nullptr;
};

}  // namespace game::ui
