/*
 * Declares the screen where finished tasks are claimed and path chests are collected; the list and
 * the path report to its two private handlers, which pass the work to the task system.
 */
#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
}
namespace game::ui {
class ObjectFlow;
}

namespace game::tasks {

class Goal;
class GoalListView;
class RewardPathView;
class TaskSystem;

class TaskPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnTaskClaimed(Goal* task, bool isDouble);
    void OnCollected(int slot);

    TaskSystem* taskSystem = nullptr;
    Ref<Button> backButton;
    Ref<GoalListView> taskList;
    Ref<RewardPathView> rewardPathView;
    Ref<ui::ObjectFlow> moneyFlow, goldFlow;
};

}  // namespace game::tasks
