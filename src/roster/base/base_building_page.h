#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform
namespace game::ui {
class PointerView;
}

namespace game::base {

class BaseBuildingFillLayout;
class BaseBuildingRenderer;
class BaseBuildingSystem;
class BaseController;

/// Shows the base under construction, and the completed ones before it. It takes the place of the menu's tabs.
class BaseBuildingPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    /// With `progression`, after a won mission, it can be left only once all building resource is spent.
    void Show(bool progression);
    void Hide();
    void ShowBaseBuilding(int id);

private:
    void OnCreate() override;
    bool IsUnderConstruction() const;
    /// Of the base on the stage, with the buttons that lead to the others.
    void ShowPaidState();
    void OnFillRateChanged();
    void OnBaseCompleted();
    void OnContinueButtonClicked();
    Routine Tutorial();
    void StopTutorial();

    BaseBuildingSystem* baseBuildingSystem = nullptr;
    Ref<BaseBuildingRenderer> baseBuildingRenderer;
    Ref<BaseBuildingFillLayout> baseBuildingFillLayout;
    Ref<Button> previousBaseButton, nextBaseButton, continueButton;
    Ref<Text> continueButtonText, baseBuildingNameLabel;
    Ref<Object> completedInfo, tutorialPointTarget;

    Ref<BaseController> _currentBaseItem;
    int _currentBaseID = 0;
    Ref<ui::PointerView> _pointerView;
    RoutineHandle _tutorial;
};

}  // namespace game::base
