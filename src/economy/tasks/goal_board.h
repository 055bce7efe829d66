#pragma once

#include "economy/tasks/goal.h"

namespace game::tasks {

/// The open goals of one feature. It hands out `unlockOrder` once and then `loopList` for ever, and announces each
/// goal that is completed.
class GoalBoard final : public Owner {
public:
    /// `folder` is where the models of stored goals are looked for.
    explicit GoalBoard(std::string folder) : _folder(std::move(folder)) {}

    /// Adds its two lists to its owner's fields.
    void DescribeOrder(Fields& fields);
    /// Replaces the open goals; they do not count until the next Fill.
    void Load(int handOutIndex, const std::vector<GoalData>& stored);
    void DropUnknown();
    /// Hands out goals until `limit` are open, and sets them all counting.
    void Fill(int limit);
    /// Whether it is open here and complete.
    bool CanClaim(const Goal* goal) const;
    void Remove(const Goal* goal);

    const std::vector<std::unique_ptr<Goal>>& Goals() const { return _goals; }
    int CompletedCount() const;
    int HandOutIndex() const { return _handOutIndex; }
    std::vector<GoalData> Stored() const;

    Signal<> OnCompleted;

private:
    /// Null when the lists are used up.
    const GoalModel* NextModel() const;

    std::vector<GoalModel*> unlockOrder, loopList;

    std::string _folder;
    std::vector<std::unique_ptr<Goal>> _goals;
    int _handOutIndex = 0;
};

}  // namespace game::tasks
