#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class ScrollView;
}  // namespace platform
namespace game::ui {
class ObjectFlow;
}

namespace game::battle_pass {

class BattlePassSystem;
class PassStepItem;

/// The tab with the path of rewards.
class BattlePassRewardView final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Show(bool isFocusFinalItem);
    void Hide();

    Ref<ui::ObjectFlow> moneyFlow, goldFlow;

private:
    void OnCreate() override;
    void CreateSteps();
    void Refresh(bool isAnimated);
    /// The cell of the present level.
    Object& PointedItem() const;
    void Focus(bool isFocusFinalItem);
    Routine ScrollTo(Ref<Object> cell);
    Routine CheckFocus();
    void OnPremiumLockItemClicked();
    void OnPremiumButtonClicked();

    BattlePassSystem* battlePassSystem = nullptr;
    TemplatePath firstTemplate, stepTemplate;
    Ref<ScrollView> scrollView;
    /// Wider than the scroll view, since a cell's line reaches into its neighbour.
    Ref<Object> renderMaskRect;
    Ref<Button> focusButton, premiumButton;
    float autoFocusSpeed = 1;
    EventChannel* premiumLockItemClickEvent = nullptr;

    /// From level 1 on.
    std::vector<Ref<PassStepItem>> _steps;
    RoutineHandle _scroll;
};

}  // namespace game::battle_pass
