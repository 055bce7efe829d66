/*
 * Shows the season, level and experience of the pass and switches between the mission and reward
 * tabs. FillData writes the present values at once, while OnExpChanged animates from the last
 * known values to the new ones. Both keep `_oldLevel` and `_oldExp` up to date, and both stop a
 * running count first, so that only one routine writes the bar.
 */
#include "economy/battle_pass/battle_pass_page.h"

#include "economy/battle_pass/battle_pass_mission_view.h"
#include "economy/battle_pass/battle_pass_reward_view.h"
#include "economy/battle_pass/battle_pass_system.h"
#include "platform/ui/ui.h"
#include "roster/widgets/tab_button_group.h"
#include "shell/ui/currency/currency_view.h"
#include "shell/ui/navigation/navigation_bar_view.h"
#include "shell/ui/panel_manager.h"
#include "shell/ui/time_span_functions.h"

namespace game::battle_pass {

REGISTER_COMPONENT(BattlePassPage);

using ui::PanelManager;

void BattlePassPage::Describe(Fields& fields) {
    fields.Shared("passSystem", passSystem);
    fields.Child("remainingTimeText", remainingTimeText, "Timer/Label");
    fields.Child("levelText", levelText);
    fields.Child("seasonNameText", seasonNameText);
    fields.Child("expText", expText, "ExpBar/Label");
    fields.Child("expBar", expBar);
    fields.Child("backButton", backButton, "CloseButton");
    fields.Child("tabButtonGroup", tabButtonGroup, "TabStrip");
    fields.Child("rewardView", rewardView);
    fields.Child("missionView", missionView);
}

void BattlePassPage::OnCreate() {
    backButton->onClick.Listen(this, &BattlePassPage::Hide);
}

void BattlePassPage::Show(bool focusFinalItem) {
    _focusFinalItem = focusFinalItem;
    View().Show();
    auto* counters = PanelManager::Get<ui::CurrencyView>();
    counters->Show();
    counters->View().SetFrontOf(GetObject());
    // While the countdown runs, the listeners are in place already, so a further Show adds neither
    // them nor a second countdown.
    if (!_countDown.IsRunning()) {
        passSystem->OnSeasonCreated.Listen(this, &BattlePassPage::FillData);
        passSystem->OnMaxLevelReached.Listen(this, &BattlePassPage::OnExpChanged);
        passSystem->currentExp->OnChanged.Listen(this, &BattlePassPage::OnExpChanged);
        tabButtonGroup->onSwitched.Listen(this, &BattlePassPage::OnTabSwitched);
        _countDown = StartRoutine(CountDown());
    }
    FillData();
}

void BattlePassPage::Hide() {
    View().Hide();
    rewardView->Hide();
    missionView->Hide();
    // Without this the next Show could find its tab equal to the remembered one, and OnTabSwitched
    // would return with both views still hidden.
    _currentTabIndex = NoTab;
    PanelManager::Get<ui::NavigationBarView>()->Show(ui::NavigationBarView::Tab::Mission);
}

void BattlePassPage::FillData() {
    // A season start resets the experience before it raises OnSeasonCreated, which can set off a
    // count. Stopped here, that count cannot write over the values below.
    _countUp.Stop();
    _oldLevel = passSystem->passLevel->Get();
    _oldExp = passSystem->currentExp->Get();
    seasonNameText->SetText(passSystem->GetSeasonName());
    levelText->SetText(std::to_string(_oldLevel));
    FillExpValues(static_cast<float>(_oldExp), passSystem->GetRequirementExp(_oldLevel), passSystem->IsMaxLevel());
    tabButtonGroup->OnButtonClicked(passSystem->claimableTaskCount->Get() > 0 ? MissionTab : RewardTab);
    // Called directly as well, so that the view opens even if the click raised no switch. If it
    // did raise one, the second call returns early.
    OnTabSwitched(tabButtonGroup->ActiveTab());
}

// Experience is cut to a whole number for the text but not for the bar: 37.8 of 50 shows "37/50"
// and fills 0.756. A requirement of 0 gives a full bar instead of a division by zero.
void BattlePassPage::FillExpValues(float exp, int requirement, bool isTop) {
    expText->SetText(isTop ? "MAX" : FormatText("{0}/{1}", TruncateToInt(exp), requirement));
    // Not the system's share, which is whole once the pass is at its top: a level passed on the way there fills too.
    expBar->SetValue(isTop || requirement <= 0 ? 1 : exp / static_cast<float>(requirement));
}

void BattlePassPage::OnTabSwitched(int index) {
    if (std::exchange(_currentTabIndex, index) == index) return;
    if (index == MissionTab) {
        rewardView->Hide();
        missionView->Show();
    } else {
        missionView->Hide();
        rewardView->Show(_focusFinalItem);
    }
}

// The fields take the new targets at once, even if an earlier count had not reached its own. The
// next count therefore starts from the last true values, not from what the bar happened to show.
void BattlePassPage::OnExpChanged() {
    _countUp.Stop();
    const int oldLevel = std::exchange(_oldLevel, passSystem->passLevel->Get());
    const int oldExp = std::exchange(_oldExp, passSystem->currentExp->Get());
    _countUp = StartRoutine(CountUp(oldLevel, oldExp));
}

// From level 2 with 30 to level 4 with 10, where levels 2 and 3 require 50 and 60, the bar runs 30
// to 50, 0 to 60 and then 0 to 10.
Routine BattlePassPage::CountUp(int oldLevel, int oldExp) {
    constexpr float Delay = 0.25F;
    const int level = _oldLevel;
    const bool hasRisen = oldLevel < level;
    co_await Seconds(Delay);
    // A claim can pass more than one level: each fills to its own requirement under its own number, so that the bar
    // never reads one level's experience against another's. The last before the top fills too, before "MAX" shows.
    for (int passed = oldLevel; passed < level; ++passed) {
        levelText->SetText(std::to_string(passed));
        // Read from the list, because GetRequirementExp returns 0 for every level once the pass is
        // at its top.
        const int requirement = passSystem->passModelList.at(static_cast<std::size_t>(passed - 1)).expRequirement;
        co_await RunExp(passed == oldLevel ? oldExp : 0, requirement, requirement, false);
    }
    levelText->SetText(std::to_string(level));
    co_await RunExp(hasRisen ? 0 : oldExp, passSystem->currentExp->Get(), passSystem->GetRequirementExp(level),
                    passSystem->IsMaxLevel());
    if (hasRisen) tabButtonGroup->OnButtonClicked(RewardTab);
}

// Runs at 10 experience a second, so 0 to 50 takes about five seconds. A target at or below the
// start, or the top level, is shown without a run.
Routine BattlePassPage::RunExp(int from, int to, int requirement, bool isTop) {
    constexpr float ExpPerSecond = 10;
    const auto end = static_cast<float>(to);
    for (auto exp = static_cast<float>(from); exp < end && !isTop; exp += ExpPerSecond * Time::Delta()) {
        FillExpValues(exp, requirement, false);
        co_await NextFrame();
    }
    // The loop ends on a frame short of the target, so the exact value is written here.
    FillExpValues(end, requirement, isTop);
}

Routine BattlePassPage::CountDown() {
    for (;;) {
        const TimeSpan remaining = passSystem->RemainingTime();
        remainingTimeText->SetText(ui::TimeSpanFunctions::GetTimeText(remaining));
        co_await Seconds(ui::TimeSpanFunctions::SecondsToNextTick(remaining));
    }
}

}  // namespace game::battle_pass
