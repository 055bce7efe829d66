/*
 * Runs the task screen: claims from the list and taps on path chests arrive here, are settled by
 * the task system, and are then played out on the screen. OnCreate hooks both children. A claim
 * keeps the page open and updates the counters and the path, while a collected chest hides the
 * page and hands over to the chest page, with a callback that brings this one back.
 */
#include "economy/tasks/task_page.h"

#include "economy/chests/chest_page.h"
#include "economy/chests/chest_system.h"
#include "economy/tasks/goal_list_view.h"
#include "economy/tasks/reward_path_view.h"
#include "economy/tasks/task_system.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_flight.h"

namespace game::tasks {

REGISTER_COMPONENT(TaskPage);

using audio::SoundManager;
using ui::PanelManager;

void TaskPage::Describe(Fields& fields) {
    fields.Shared("taskSystem", taskSystem);
    fields.Child("backButton", backButton, "CloseButton");
    fields.Child("taskList", taskList);
    fields.Child("rewardPathView", rewardPathView);
    fields.Child("moneyFlow", moneyFlow);
    fields.Child("goldFlow", goldFlow);
}

void TaskPage::OnCreate() {
    backButton->onClick.Listen(this, [this] {
        SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
        Hide();
    });
    taskList->OnClaimed.Listen(this, &TaskPage::OnTaskClaimed);
    rewardPathView->Init({this, &TaskPage::OnCollected});
}

void TaskPage::Show() {
    PanelManager::Get<ui::CurrencyView>()->View().SetFrontOf(GetObject());
    View().Show();
    taskList->Show(taskSystem->availableTasks);
}

void TaskPage::Hide() {
    View().Hide();
    // Stops the rows' checks for a rewarded video, which Show starts again for complete rows.
    taskList->Hide();
}

void TaskPage::OnTaskClaimed(Goal* task, bool isDouble) {
    // Read first, because ClaimReward takes the goal off the board that owns it.
    const CurrencyType currency = dynamic_cast<const TaskModel&>(*task->Model).Currency();
    taskSystem->ClaimReward(task, isDouble);
    ui::FlyCoins(currency == CurrencyType::Gold ? *goldFlow : *moneyFlow, currency);
    ui::CurrencyView& counters = *PanelManager::Get<ui::CurrencyView>();
    // The counters wait longer than after other rewards, until the coins from the row have landed. The counters
    // own the wait, so that a page closed at once still leaves them showing the balance.
    constexpr float CountWait = 0.5F;
    DelayedCall(&counters, CountWait, [&counters] {
        counters.moneyView->FillAfterReward();
        counters.goldView->FillAfterReward();
    }).RealTime();
    // UpdateExp refreshes the slot states that IsRewardAvailable reads, so it has to come first.
    rewardPathView->UpdateExp();
    if (rewardPathView->IsRewardAvailable()) taskSystem->onProgressionRewardGranted.Raise();
}

void TaskPage::OnCollected(int slot) {
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    const std::string chestKey = taskSystem->progressionDataList.at(static_cast<std::size_t>(slot)).chestKey;
    // True only for the last chest, when the experience and the slots start over.
    if (taskSystem->CollectProgressionReward(slot)) rewardPathView->Clear();
    Hide();
    // Captures nothing, and looks both panels up when it runs.
    const auto comeBack = [] {
        PanelManager::Get<ui::NavigationBarView>()->Show(ui::NavigationBarView::Tab::Mission);
        PanelManager::Get<TaskPage>()->Show();
    };
    PanelManager::Get<chests::ChestPage>()->Show(Asset<chests::ChestSystem>().GetChestReward(chestKey),
                                                 {taskSystem, comeBack});
}

}  // namespace game::tasks
