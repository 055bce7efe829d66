/*
 * Extends the goal row with a currency icon and amount, filled in when the base class's Init calls
 * the ShowModel override.
 */
#include "economy/tasks/goal_row.h"
#include "economy/tasks/task_system.h"
#include "platform/ui/ui.h"

namespace game::tasks {

/// The row of a task, which pays a currency beside its experience.
class TaskItemView final : public GoalRow {
public:
    void Describe(Fields& fields) override {
        GoalRow::Describe(fields);
        fields.Child("currencyIcon", currencyIcon, "Currency/Icon");
        fields.Child("currencyAmount", currencyAmount, "Currency/Label");
    }

private:
    void ShowModel(const GoalModel& model) override {
        GoalRow::ShowModel(model);
        // The reference cast throws std::bad_cast for a model that is not a TaskModel, so this row
        // can show only tasks.
        const auto& task = dynamic_cast<const TaskModel&>(model);
        const bool isGold = task.Currency() == CurrencyType::Gold;
        currencyIcon->sprite = Sprite::Find(isGold ? "Currencies/gold" : "Currencies/money");
        currencyAmount->SetText(std::to_string(task.currencyAmount));
    }

    Ref<Image> currencyIcon;
    Ref<Text> currencyAmount;
};
REGISTER_COMPONENT(TaskItemView);

}  // namespace game::tasks
