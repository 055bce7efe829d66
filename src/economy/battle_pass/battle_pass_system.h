#pragma once

// Missions pay experience, experience raises the level, and each level reaches a step with a free and a premium reward.
// A new season drops all of it, collected or not. Once the pass has started it stays active for the run.

#include "economy/battle_pass/battle_pass_step.h"
#include "economy/tasks/goal_board.h"
#include "economy/tasks/goal_events.h"
#include "platform/core/date_time.h"
#include "platform/services/localization.h"
#include "shell/system.h"

namespace game::battle_pass {

class BattlePassMissionModel final : public tasks::GoalModel {};
using BattlePassMissionData = tasks::GoalData;
using MissionListener = tasks::Goal;

class BattlePassSystem final : public System {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;
    /// The hand-over of the configuration does not call it, so the switch keeps its authored value.
    void LoadRemoteConfig() override;
    void Init(Component& host) override;

    bool IsActive() const { return _isActive; }
    int StepCount() const { return static_cast<int>(passModelList.size()); }
    bool IsMaxLevel() const { return passLevel->Get() > StepCount(); }
    /// From that level to the next; 0 for any level once the last is reached.
    int GetRequirementExp(int level) const;
    /// How far `exp` goes towards `requirement`; 1 at the last level.
    float ShareOf(float exp, int requirement) const;
    float LevelProgress() const;
    /// Never negative.
    TimeSpan RemainingTime() const { return std::max(SeasonEndTime - WallClock::Now(), TimeSpan{}); }
    std::string GetSeasonName() const;

    void AddExp(int exp);
    /// Does nothing unless the mission is open and complete.
    void ClaimMissionReward(const MissionListener* mission, int exp);

    std::vector<BattlePassStepModel> passModelList;
    std::vector<PassStepData> unlockedPassStepData;
    tasks::GoalBoard availableMissions{"Missions/"};
    IntVariable* passLevel = nullptr;
    IntVariable* currentExp = nullptr;
    IntVariable* claimableTaskCount = nullptr;
    BoolVariable* hasPremiumPass = nullptr;
    int SeasonIndex = 0;
    DateTime SeasonEndTime;
    /// After every set-up of a season, also of one that was loaded.
    Signal<> OnSeasonCreated;
    /// In place of the change of `currentExp` that any other gain announces.
    Signal<> OnMaxLevelReached;

private:
    void OnRequirementsChanged();
    bool IsSeasonOver() const { return WallClock::Now() > SeasonEndTime; }
    void CreateNewSession();
    void GenerateTasks();
    void StartSeason();
    void CountClaimable() { claimableTaskCount->Set(availableMissions.CompletedCount()); }
    Routine SeasonEndCheck();

    tasks::GoalEvents events;
    BoolVariable* battlePassEnabled = nullptr;
    IntVariable* battlePassStartIndex = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    IntVariable* availableMissionLimit = nullptr;
    /// Minutes.
    int seasonDuration = 0;
    std::vector<TextKey> seasonNames;

    Ref<Component> _host;
    bool _isActive = false;
};

}  // namespace game::battle_pass
