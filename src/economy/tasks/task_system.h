#pragma once

// Tasks pay a currency and experience, and the experience fills a path of chests. The feature is held back: applying
// the remote configuration always switches it off, and only setting `isTaskSystemEnabled` afterwards starts it.

#include "economy/tasks/goal_board.h"
#include "economy/tasks/goal_events.h"
#include "shell/system.h"
#include "shell/ui/currency/currency_type.h"

namespace game::agents {
class SoldierSystem;
}

namespace game::tasks {

class TaskModel final : public GoalModel {
public:
    void Describe(Fields& fields) override;
    /// Whatever is not gold is paid as money.
    CurrencyType Currency() const { return currencyType == CurrencyType::Gold ? currencyType : CurrencyType::Money; }

    int currencyAmount = 0;

private:
    CurrencyType currencyType = CurrencyType::Money;
};

using TaskData = GoalData;
using TaskListener = Goal;

/// One slot of the path.
struct TaskProgressionRewardData {
    void Describe(Fields& fields);

    std::string chestKey;
    bool collected = false;
};

class TaskSystem final : public System {
public:
    /// The experience at the end of the path.
    static constexpr float PathLength = 100;

    void Describe(Fields& fields) override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;
    void LoadRemoteConfig() override;
    void Init(Component& host) override;

    bool IsEnabled() const { return _isEnabled; }
    bool IsCompletedTaskExist() const { return availableTasks.CompletedCount() > 0; }
    /// Raises what the won level achieved in health and accuracy.
    void CalculateLevelCompleteRewards();
    /// Does nothing unless the task is open and complete.
    void ClaimReward(const TaskListener* task, bool isDouble);
    bool IsSlotReached(int slot) const;
    /// The caller grants the chest in the same frame. True when it was the last one, and the path has begun again.
    bool CollectProgressionReward(int slot);

    GoalBoard availableTasks{"Tasks/"};
    std::vector<TaskProgressionRewardData> progressionDataList;
    IntVariable* progressionXP = nullptr;
    Signal<> onTaskCompleted, onRewardClaim, onClaimProgressionReward;
    /// Raised by the page, when a claim leaves a chest of the path to collect.
    Signal<> onProgressionRewardGranted;

private:
    void StartIfDue();

    GoalEvents events;
    std::vector<std::string> progressionRewardChestKeys;
    agents::SoldierSystem* soldierSystem = nullptr;
    IntVariable* playerHealth = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    BoolVariable* isTaskSystemEnabled = nullptr;
    IntVariable* taskStartIndex = nullptr;
    IntVariable* availableTaskLimit = nullptr;

    bool _isEnabled = false;
};

}  // namespace game::tasks
