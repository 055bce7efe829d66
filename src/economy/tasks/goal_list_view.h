#pragma once

#include "economy/tasks/goal_row.h"

namespace game::ui {
class ObjectFlow;
}

namespace game::tasks {

class GoalBoard;

/// A row for each goal of a board. Place "tasks/list".
class GoalListView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Brings the rows up to date, the most advanced first.
    void Show(const GoalBoard& board);
    void Hide();

    /// With whether the reward is doubled. The listener pays and takes the goal off the board.
    Signal<Goal*, bool> OnClaimed;

private:
    /// Drops the rows whose goals are gone, and adds those that are missing at the end.
    void MatchRows();
    void OnRowClaimed(GoalRow* row, bool isDouble);

    TemplatePath rowTemplate;
    Ref<Object> itemParent;
    /// It sets out from the row that was claimed.
    Ref<ui::ObjectFlow> expFlow;

    Ref<const GoalBoard> _board;
    std::vector<Ref<GoalRow>> _rows;
};

}  // namespace game::tasks
