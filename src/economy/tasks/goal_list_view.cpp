/*
 * Keeps a row for each goal of the board last passed to Show, and handles the claim of a row. A
 * claim runs from the row through OnRowClaimed to the OnClaimed listener, and the rows are matched
 * again once that listener returns.
 */
#include "economy/tasks/goal_list_view.h"

#include "economy/tasks/goal_board.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/object_flow.h"

namespace game::tasks {

REGISTER_COMPONENT(GoalListView);

void GoalListView::Describe(Fields& fields) {
    fields.Require("rowTemplate", rowTemplate);
    fields.Child("itemParent", itemParent, "Content");
    fields.Child("expFlow", expFlow);
}

void GoalListView::Show(const GoalBoard& board) {
    _board = &board;
    MatchRows();
    std::ranges::stable_sort(_rows, std::greater(), [](GoalRow* row) { return row->Data->Progress(); });
    for (GoalRow* row : _rows) {
        row->UpdateData();
        // Moving the rows to the end in sorted order leaves them in that order: progress 0.2, 1,
        // 0.5 becomes 1, 0.5, 0.2.
        row->GetObject().SetAsLastSibling();
    }
}

void GoalListView::Hide() {
    for (GoalRow* row : _rows) row->Hide();
}

void GoalListView::MatchRows() {
    for (GoalRow* row : _rows) {
        if (!row->Data) row->GetObject().Destroy();
    }
    std::erase_if(_rows, [](GoalRow* row) { return !row->Data; });
    for (const auto& goal : _board->Goals()) {
        if (std::ranges::any_of(_rows, [&goal](GoalRow* row) { return row->Data.Get() == goal.get(); })) continue;
        _rows.emplace_back(Instantiate<GoalRow>(rowTemplate, itemParent))
            ->Init(*goal, {this, &GoalListView::OnRowClaimed});
    }
}

void GoalListView::OnRowClaimed(GoalRow* row, bool isDouble) {
    if (!_board->CanClaim(row->Data)) return;
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("reward_pop"));
    // The row's position is taken before the claim, because MatchRows destroys the row once its
    // goal is gone.
    expFlow->GetObject().SetPosition(row->GetObject().Position());
    expFlow->Flow();
    OnClaimed.Raise(row->Data, isDouble);
    MatchRows();
}

}  // namespace game::tasks
