/*
 * Holds the open goals and hands out new ones, first through `unlockOrder` and then round and
 * round through `loopList`. `Load` restores goals without starting them; `Fill` tops the board up
 * and sets all of them counting.
 */
#include "economy/tasks/goal_board.h"

#include "economy/tasks/task_notification_manager.h"

namespace game::tasks {

void GoalBoard::DescribeOrder(Fields& fields) {
    fields.Add("unlockOrder", unlockOrder);
    fields.Add("loopList", loopList);
}

void GoalBoard::Load(int handOutIndex, const std::vector<GoalData>& stored) {
    // A negative index would become a huge one in the cast in `NextModel`.
    _handOutIndex = std::max(handOutIndex, 0);
    _goals.clear();
    for (const GoalData& data : stored) {
        // A stored key must not lead out of the folder.
        const bool isName = data.key.find_first_of("/.") == std::string::npos;
        _goals.push_back(std::make_unique<Goal>(data, isName ? FindAsset<GoalModel>(_folder + data.key) : nullptr));
    }
}

void GoalBoard::DropUnknown() {
    std::erase_if(_goals, [](const auto& goal) { return !goal->Model; });
}

const GoalModel* GoalBoard::NextModel() const {
    const auto index = static_cast<std::size_t>(_handOutIndex);
    if (index < unlockOrder.size()) return unlockOrder[index];
    // With three goals in `unlockOrder` and two in `loopList`, index 4 gives (4 - 3) % 2 = 1, the
    // second of the loop.
    return loopList.empty() ? nullptr : loopList[(index - unlockOrder.size()) % loopList.size()];
}

void GoalBoard::Fill(int limit) {
    while (std::ssize(_goals) < limit) {
        const GoalModel* model = NextModel();
        if (!model) break;
        _goals.push_back(std::make_unique<Goal>(GoalData{.key = model->Name(), .targetValue = model->target}, model));
        _handOutIndex = SaturatingAdd(_handOutIndex, 1);
    }
    // Covers restored goals as well as new ones; those already counting ignore the call.
    for (const auto& open : _goals) {
        // The raw pointer stays valid when `_goals` grows, because the vector moves only the
        // owning pointers, not the goals.
        open->StartCounting({this, [this, goal = open.get()] {
                                 TaskNotificationManager::AddQueue(goal->Description());
                                 OnCompleted.Raise();
                             }});
    }
}

bool GoalBoard::CanClaim(const Goal* goal) const {
    // The pointer given is compared but not followed, so null simply yields false.
    return std::ranges::any_of(_goals, [goal](const auto& open) { return open.get() == goal && open->IsComplete(); });
}

void GoalBoard::Remove(const Goal* goal) {
    std::erase_if(_goals, [goal](const auto& open) { return open.get() == goal; });
}

int GoalBoard::CompletedCount() const {
    return static_cast<int>(std::ranges::count_if(_goals, &Goal::IsComplete));
}

std::vector<GoalData> GoalBoard::Stored() const {
    std::vector<GoalData> stored;
    stored.reserve(_goals.size());
    for (const auto& goal : _goals) stored.push_back(goal->Data);
    return stored;
}

}  // namespace game::tasks
