/*
 * Builds the path of reward cells, keeps them current and scrolls to the one that matters. The
 * cells are made on the first Show and reused after that; changes of the premium flag and new
 * seasons only refresh them. Each Show also starts a scroll and a repeated check of whether the
 * present level is in sight, and Hide stops both.
 */
#include "economy/battle_pass/battle_pass_reward_view.h"

#include "economy/battle_pass/battle_pass_offer_page.h"
#include "economy/battle_pass/battle_pass_system.h"
#include "economy/battle_pass/pass_step_item.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/widgets/scroll_view_focus_functions.h"
#include "shell/ui/currency/object_flow.h"
#include "shell/ui/line_info_manager.h"
#include "shell/ui/panel_manager.h"
#include "shell/ui/pop_tween.h"
#include "shell/ui/rect_transform_functions.h"

namespace game::battle_pass {

REGISTER_COMPONENT(BattlePassRewardView);

void BattlePassRewardView::Describe(Fields& fields) {
    fields.Shared("battlePassSystem", battlePassSystem);
    fields.Require("firstTemplate", firstTemplate);
    fields.Require("stepTemplate", stepTemplate);
    fields.Child("scrollView", scrollView, "Path");
    fields.Child("renderMaskRect", renderMaskRect);
    fields.Child("focusButton", focusButton);
    fields.Child("premiumButton", premiumButton);
    fields.Child("moneyFlow", moneyFlow);
    fields.Child("goldFlow", goldFlow);
    fields.Add("autoFocusSpeed", autoFocusSpeed);
    fields.Shared("premiumLockItemClickEvent", premiumLockItemClickEvent);
}

void BattlePassRewardView::OnCreate() {
    premiumLockItemClickEvent->Listen(this, &BattlePassRewardView::OnPremiumLockItemClicked);
    focusButton->onClick.Listen(this, [this] { Focus(false); });
    premiumButton->onClick.Listen(this, &BattlePassRewardView::OnPremiumButtonClicked);
    // Before the first Show there are no cells yet, and Refresh then has nothing to do.
    battlePassSystem->hasPremiumPass->OnChanged.Listen(this, [this] { Refresh(true); });
    battlePassSystem->OnSeasonCreated.Listen(this, [this] { Refresh(true); });
}

void BattlePassRewardView::Show(bool isFocusFinalItem) {
    View().Show();
    const bool isFirstShow = _steps.empty();
    if (isFirstShow) CreateSteps();
    // Newly made cells take their state without animation; only cells that existed before animate.
    Refresh(!isFirstShow);
    Focus(isFocusFinalItem);
    StartRoutine(CheckFocus());
}

void BattlePassRewardView::Hide() {
    // Ends the endless CheckFocus, so that the next Show does not leave two of them running.
    StopAllRoutines();
    View().Hide();
}

// Makes one cell more than there are steps, as level 1 is the start and has no step of its own:
// three steps give cells for levels 1 to 4.
void BattlePassRewardView::CreateSteps() {
    for (int level = 1; level <= battlePassSystem->StepCount() + 1; ++level) {
        _steps
            .emplace_back(
                Instantiate<PassStepItem>(level == 1 ? firstTemplate : stepTemplate, &scrollView->content->GetObject()))
            ->Init(level, *renderMaskRect);
    }
    Rect::Of(GetObject()).RebuildLayout();
}

void BattlePassRewardView::Refresh(bool isAnimated) {
    for (PassStepItem* step : _steps) step->Refresh(isAnimated);
}

// The level lies between 1 and the step count plus one, which matches the cells exactly.
// CreateSteps has to come first, as `at` throws on an empty list.
Object& BattlePassRewardView::PointedItem() const {
    return _steps.at(static_cast<std::size_t>(battlePassSystem->passLevel->Get() - 1))->GetObject();
}

void BattlePassRewardView::Focus(bool isFocusFinalItem) {
    // Two scrolls at once would pull the view towards different cells.
    _scroll.Stop();
    _scroll = StartRoutine(ScrollTo(isFocusFinalItem ? &_steps.back()->GetObject() : &PointedItem()));
}

Routine BattlePassRewardView::ScrollTo(Ref<Object> cell) {
    // The scroll starts a frame later than the request, after the cells have been created and
    // refreshed.
    co_await NextFrame();
    co_await widgets::ScrollViewFocusFunctions::FocusOnItemCoroutine(*scrollView, *cell, autoFocusSpeed);
}

// Once a second, offers the way back to the present level's cell when it is fully out of view. The
// button starts hidden, so it does not show during the first second of the opening scroll.
Routine BattlePassRewardView::CheckFocus() {
    focusButton->GetObject().SetActive(false);
    for (;;) {
        co_await Seconds(1);
        focusButton->GetObject().SetActive(
            !ui::RectTransformFunctions::IsInsideOrCutWith(scrollView->GetObject(), PointedItem()));
    }
}

void BattlePassRewardView::OnPremiumLockItemClicked() {
    constexpr float BounceScale = 1.1F, BounceDuration = 0.2F;
    // With the premium path unlocked there is no purchase to point at, so the button stays still.
    if (battlePassSystem->hasPremiumPass->Get()) return;
    ui::TweenPop(this, premiumButton->GetObject(), BounceScale, BounceDuration, BounceDuration);
}

void BattlePassRewardView::OnPremiumButtonClicked() {
    if (battlePassSystem->hasPremiumPass->Get()) {
        return ui::LineInfoManager::Show(Translate(TEXT_KEY("premium_pass_owned")));
    }
    // `true` labels the page's dismiss button "close" instead of "skip", as the player opened it
    // on purpose.
    ui::PanelManager::Get<BattlePassOfferPage>()->Show(battlePassSystem->GetSeasonName(), true);
}

}  // namespace game::battle_pass
