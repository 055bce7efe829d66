#pragma once

// Building resource is poured into one base at a time, part after part. A completed base is replaced by the next at
// once, and leaves no record but the next one's number. From the first completion on, a storage earns money by the
// minute.

#include "platform/core/date_time.h"
#include "shell/system.h"

namespace game::base {

class BaseController;

/// A design.
struct BaseConfig {
    void Describe(Fields& fields);

    std::string key;
    /// A template with a BaseController on its root.
    TemplatePath resourcePath;
    /// Money a minute, and the most that the storage holds, once it is complete.
    int generateRewardAmount = 0, maximumReward = 0;
    /// Building resource for one part.
    int childPrice = 0;
};

/// The base under construction.
struct BaseData {
    void Describe(Fields& fields);

    std::string key;
    /// How many bases were completed before it.
    int ID = 0;
    int currentResource = 0;
    bool isCompleted = false;
};

class BaseBuildingSystem final : public System {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;
    void LoadRemoteConfig() override;
    void Init(Component& host) override;

    bool IsActive() const;
    bool IsCanBuild() const { return IsActive() && !currentBaseData.isCompleted; }
    /// A draw of what a won mission pays. The caller adds it to the balance.
    int GetMissionCompleteReward() const;

    /// The designs repeat, so any base's ID will do.
    const BaseConfig& GetBaseConfig(int index) const;
    /// Null for an unknown key.
    const BaseConfig* GetBaseConfig(std::string_view key) const;
    static int TotalPrice(const BaseConfig& design);
    /// The one object of that design, created hidden if there is none.
    BaseController& GetBaseItem(const BaseConfig& design);
    const BaseData& GetBaseData() const { return currentBaseData; }
    const BaseConfig& CurrentDesign() const { return GetBaseConfig(currentBaseData.ID); }

    /// What one pour takes of a full balance.
    int PourStep() const;
    /// Pours into the current base, taking no more than it still needs, and saves.
    void FillCurrentChild(int amount);
    int GetRewardAmount() const { return currentReward->Get(); }
    /// Adds at once the steps that the income routine has not yet caught up, one a frame, since the game came back.
    void CatchUpRewards();
    /// Moves the stored income, with every step that is due, to the money, and saves.
    void CollectReward();

    IntVariable* baseBuildingCurrency = nullptr;
    /// The income a minute and the storage's size; both 0 until a base has been completed.
    int CurrentGenerateAmount = 0, CurrentMaximumReward = 0;
    Signal<> OnRewardsUpdated, OnFillRateChanged, OnBaseCompleted;
    /// Not for a base's last part.
    Signal<> OnChildCompleted;

private:
    static constexpr int PoursPerPart = 20;

    void RepairCurrentBase();
    void BaseComplete();
    void CalculateMaximumRewards();
    Routine UpdateRewards();
    /// Whether the next income step is due; it is never more than a step away.
    bool IsStepDue();
    /// A step is due, and the storage has room for it.
    bool IsStepToTake();
    /// Adds one step of income, up to the cap, and sets the next one's time.
    void TakeStep();

    std::vector<BaseConfig> baseConfigs;
    IntVariable* moneyCurrency = nullptr;
    BoolVariable* baseBuildingEnabled = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    IntVariable* baseBuildingStartLevel = nullptr;
    IntVariable* currentReward = nullptr;
    /// The largest is never drawn.
    int minReward = 0, maxReward = 0;

    BaseData currentBaseData;
    DateTime _nextRewardTime;
    std::map<std::string, Ref<BaseController>> _inMemoryBases;
};

}  // namespace game::base
