/*
 * Holds the tasks, the experience they pay and the chests this unlocks, and saves them as one
 * record. LoadData restores the board and the path; Init listens to the enable flag and the
 * mission index, and StartIfDue hands out tasks once both allow it. After that ClaimReward pays
 * and refills the board, CollectProgressionReward marks chests and restarts a finished path, and
 * both save at once. CalculateLevelCompleteRewards turns a level's shots and remaining health into
 * events.
 */
#include "economy/tasks/task_system.h"

#include "combat/agents/soldier_system.h"
#include "shell/level_flow/global_binder.h"
#include "shell/remote_config/dvr.h"
#include "shell/save/records.h"

namespace game::tasks {

REGISTER_ASSET(TaskModel);
REGISTER_ASSET(TaskSystem);

namespace {

constexpr std::string_view DataKey = "task_data";

struct TaskSaveData {
    void Describe(Fields& fields) {
        fields.Add("currentIndex", currentIndex);
        fields.Add("progressionXP", progressionXP);
        fields.Add("availableData", availableData);
        fields.Add("progressionRewards", progressionRewards);
    }

    int currentIndex = 0, progressionXP = 0;
    std::vector<TaskData> availableData;
    std::vector<TaskProgressionRewardData> progressionRewards;
};

struct TaskRemoteData {
    struct Progression {
        void Describe(Fields& fields) {
            fields.Add("TaskStartIndex", TaskStartIndex);
            fields.Add("TaskCount", TaskCount);
        }

        int TaskStartIndex = 0, TaskCount = 0;
    };

    void Describe(Fields& fields) { fields.Require("TaskProgressionConfig", TaskProgressionConfig); }

    Progression TaskProgressionConfig;
};

}  // namespace

void TaskModel::Describe(Fields& fields) {
    GoalModel::Describe(fields);
    fields.Add("currencyType", currencyType);
    fields.Require("currencyAmount", currencyAmount);
}

void TaskProgressionRewardData::Describe(Fields& fields) {
    fields.Add("chestKey", chestKey);
    fields.Add("collected", collected);
}

void TaskSystem::Describe(Fields& fields) {
    events.DescribeChannels(fields);
    availableTasks.DescribeOrder(fields);
    fields.Require("progressionRewardChestKeys", progressionRewardChestKeys);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("progressionXP", progressionXP);
    fields.Shared("soldierSystem", soldierSystem);
    fields.Shared("playerHealth", playerHealth);
    fields.Shared("isTaskSystemEnabled", isTaskSystemEnabled);
    fields.Shared("taskStartIndex", taskStartIndex);
    fields.Shared("availableTaskLimit", availableTaskLimit);
}

void TaskSystem::LoadData() {
    TaskSaveData record = save::Records::Load<TaskSaveData>(DataKey).value_or(TaskSaveData{});
    availableTasks.Load(record.currentIndex, record.availableData);
    availableTasks.DropUnknown();
    progressionXP->Set(std::max(record.progressionXP, 0));
    progressionDataList = std::move(record.progressionRewards);
    // Saved slots win over the configured keys, which fill the path only when the record has none,
    // as on a first run.
    if (!progressionDataList.empty()) return;
    for (const std::string& key : progressionRewardChestKeys) progressionDataList.push_back({key});
}

void TaskSystem::SaveData(bool saveImmediately) {
    // Filled by position, so the order must be that of TaskSaveData's fields; the first two are
    // both int and would swap unnoticed.
    const TaskSaveData record{availableTasks.HandOutIndex(), progressionXP->Get(), availableTasks.Stored(),
                              progressionDataList};
    save::Records::Save(DataKey, record, saveImmediately);
}

void TaskSystem::LoadRemoteConfig() {
    if (const auto config = remote_config::DVR::TaskSystemConfig().Read<TaskRemoteData>()) {
        availableTaskLimit->Set(config->TaskProgressionConfig.TaskCount);
        taskStartIndex->Set(config->TaskProgressionConfig.TaskStartIndex);
    }
    isTaskSystemEnabled->Set(false);
}

void TaskSystem::Init(Component&) {
    isTaskSystemEnabled->OnChanged.Listen(this, &TaskSystem::StartIfDue);
    currentMissionIndex->OnChanged.Listen(this, &TaskSystem::StartIfDue);
    availableTasks.OnCompleted.Listen(this, [this] { onTaskCompleted.Raise(); });
    StartIfDue();
}

void TaskSystem::StartIfDue() {
    // Lets the start happen once: with a start index of 3, mission 2 returns here, mission 3 goes
    // on, and later changes find _isEnabled set.
    if (_isEnabled || !isTaskSystemEnabled->Get() || currentMissionIndex->Get() < taskStartIndex->Get()) return;
    _isEnabled = true;
    availableTasks.Fill(availableTaskLimit->Get());
    events.Start();
}

void TaskSystem::CalculateLevelCompleteRewards() {
    if (!_isEnabled) return;
    const level_flow::GlobalBinder& level = *level_flow::GlobalBinder::Instance();
    if (playerHealth->Get() == soldierSystem->GetStats(soldierSystem->currentSoldierKey->Get()).health) {
        level.finishLevelWithFullHealthEvent->Raise();
    }

    int allShots = 0, allHits = 0;
    // Adds a weapon's counts to the totals before clearing them, so that the next level counts
    // afresh. A weapon that was not fired raises nothing.
    const auto settle = [&](IntVariable& shots, IntVariable& hits, EventChannel* perfectEvent) {
        allShots += shots.Get();
        allHits += hits.Get();
        if (shots.Get() == 0) return;
        if (perfectEvent && hits.Get() >= shots.Get()) perfectEvent->Raise();
        shots.Set(0);
        hits.Set(0);
    };
    settle(*level.rifleShootCount, *level.rifleHitCount, level.perfectRifleAccuracyEvent);
    settle(*level.sniperShootCount, *level.sniperHitCount, level.perfectSniperAccuracyEvent);
    settle(*level.machineGunShootCount, *level.machineGunHitCount, nullptr);
    // Rifle 5 of 5 and sniper 3 of 4 raise the rifle's event but not this one, as the totals are 9
    // shots and 8 hits.
    if (allShots > 0 && allHits >= allShots) level.finishLevelWithPerfectAccuracyEvent->Raise();
}

void TaskSystem::ClaimReward(const TaskListener* task, bool isDouble) {
    // Without this check a goal that is incomplete or already off the board would be paid.
    if (!availableTasks.CanClaim(task)) return;
    const auto& model = dynamic_cast<const TaskModel&>(*task->Model);
    const int times = isDouble ? 2 : 1;
    BalanceOf(model.Currency())->Add(SaturatingMultiply(model.currencyAmount, times));
    progressionXP->Add(model.expAmount * times);
    // The goal is read for its pay before it leaves the board, and the refill comes after, when
    // its place is free. Saving last stores the board as refilled.
    availableTasks.Remove(task);
    availableTasks.Fill(availableTaskLimit->Get());
    onRewardClaim.Raise();
    SaveData(true);
}

bool TaskSystem::IsSlotReached(int slot) const {
    float threshold = 0;
    // Each slot takes an equal share of PathLength: with four slots, slot 0 needs a quarter of it
    // and slot 3 the whole.
    for (int i = 0; i <= slot; ++i) threshold += PathLength / static_cast<float>(progressionDataList.size());
    return static_cast<float>(progressionXP->Get()) >= threshold;
}

bool TaskSystem::CollectProgressionReward(int slot) {
    progressionDataList.at(static_cast<std::size_t>(slot)).collected = true;
    onClaimProgressionReward.Raise();
    const bool isLast = std::ranges::all_of(progressionDataList, &TaskProgressionRewardData::collected);
    // Starting over sets the experience to zero, so any beyond the path's length is not carried
    // over. The signal above has gone out before this reset.
    if (isLast) {
        for (TaskProgressionRewardData& data : progressionDataList) data.collected = false;
        progressionXP->Set(0);
    }
    SaveData(true);
    return isLast;
}

}  // namespace game::tasks
