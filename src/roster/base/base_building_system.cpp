/*
 * Holds the player's progress through an endless row of bases: what is paid towards the current
 * one, and the money the completed ones earn each minute. LoadData must run before Init, which
 * reads the loaded ID and starts the routine that adds income. FillCurrentChild moves resource
 * into the base and, at the full price, advances to the next and recalculates the income rates.
 * The routine and CollectReward share the stored amount and the time of the next step, and both go
 * through TakeStep. Payments and collections are saved at once.
 */
#include "roster/base/base_building_system.h"

#include "roster/base/base_controller.h"
#include "shell/remote_config/dvr.h"
#include "shell/save/records.h"

namespace game::base {

REGISTER_ASSET(BaseBuildingSystem);

namespace {

constexpr std::string_view SaveKey = "BaseBuildingSaveData";
constexpr double MinutesPerStep = 1;
/// Leaves room to count on.
constexpr int LargestID = 1'000'000;

// SaveData fills this by position, so the order of the fields matters there.
struct BaseSystemSaveData {
    int baseBuildingCurrency = 0;
    BaseData currentBase;
    int rewardAmount = 0;
    DateTime nextRewardTime;

    void Describe(Fields& fields) {
        fields.Add("baseBuildingCurrency", baseBuildingCurrency);
        fields.Add("currentBase", currentBase);
        fields.Add("rewardAmount", rewardAmount);
        fields.Add("nextRewardTime", nextRewardTime);
    }
};

}  // namespace

void BaseConfig::Describe(Fields& fields) {
    fields.Require("key", key);
    fields.Require("resourcePath", resourcePath);
    fields.Require("generateRewardAmount", generateRewardAmount);
    fields.Require("maximumReward", maximumReward);
    fields.Require("childPrice", childPrice);
}

void BaseData::Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("ID", ID);
    fields.Add("currentResource", currentResource);
    fields.Add("isCompleted", isCompleted);
}

void BaseBuildingSystem::Describe(Fields& fields) {
    fields.Require("baseConfigs", baseConfigs);
    fields.Shared("baseBuildingCurrency", baseBuildingCurrency);
    fields.Shared("moneyCurrency", moneyCurrency, "money");
    fields.Shared("baseBuildingEnabled", baseBuildingEnabled);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("baseBuildingStartLevel", baseBuildingStartLevel);
    fields.Shared("currentReward", currentReward, "baseStoredIncome");
    fields.Require("minReward", minReward);
    fields.Require("maxReward", maxReward);
}

void BaseBuildingSystem::Check() const {
    if (baseConfigs.empty()) throw ContentError("baseConfigs: expected at least one design");
    for (const BaseConfig& design : baseConfigs) {
        // The lookup returns the first match, so a second design with the same key has a different
        // address. Keys must be unique because GetBaseItem keeps its objects by key.
        if (GetBaseConfig(design.key) != &design) throw ContentError("baseConfigs: " + design.key + " is there twice");
        // The controller is tested first because TotalPrice dereferences it. A positive total also
        // means a positive part price, which the divisions elsewhere rely on.
        if (!InspectTemplate(design.resourcePath).Get<BaseController>() || TotalPrice(design) <= 0) {
            throw ContentError("baseConfigs: " + design.key + " needs a BaseController, parts and a price");
        }
        if (design.childPrice % PoursPerPart != 0) {
            throw ContentError("baseConfigs: the part price of " + design.key + " is not a whole number of pours");
        }
    }
}

void BaseBuildingSystem::LoadData() {
    const auto record = save::Records::Load<BaseSystemSaveData>(SaveKey).value_or(
        BaseSystemSaveData{.nextRewardTime = WallClock::Now()});
    baseBuildingCurrency->Set(std::max(record.baseBuildingCurrency, 0));
    currentReward->Set(std::max(record.rewardAmount, 0));
    _nextRewardTime = record.nextRewardTime;
    currentBaseData = record.currentBase;
    RepairCurrentBase();
}

void BaseBuildingSystem::RepairCurrentBase() {
    BaseData& data = currentBaseData;
    data.ID = Clamp(data.ID, 0, LargestID);
    if (data.isCompleted) data = {.ID = data.ID + 1};
    data.key = GetBaseConfig(data.ID).key;
    // One unit short at most, so that the next pour completes it in the ordinary way.
    if (data.currentResource != 0)
        data.currentResource = Clamp(data.currentResource, 0, TotalPrice(CurrentDesign()) - 1);
}

void BaseBuildingSystem::SaveData(bool saveImmediately) {
    const BaseSystemSaveData record{baseBuildingCurrency->Get(), currentBaseData, currentReward->Get(),
                                    _nextRewardTime};
    save::Records::Save(SaveKey, record, saveImmediately);
}

void BaseBuildingSystem::LoadRemoteConfig() {
    baseBuildingEnabled->Set(remote_config::DVR::BaseBuildingEnabled().Get());
}

void BaseBuildingSystem::Init(Component& host) {
    // At ID 0 there is no completed base to take the rates from.
    if (currentBaseData.ID > 0) CalculateMaximumRewards();
    host.StartRoutine(UpdateRewards());
}

bool BaseBuildingSystem::IsActive() const {
    return baseBuildingEnabled->Get() && currentMissionIndex->Get() >= baseBuildingStartLevel->Get();
}

int BaseBuildingSystem::GetMissionCompleteReward() const {
    return GameRandom().Range(minReward, maxReward);
}

// Designs repeat: with four of them, index 5 gives design 1. The index must not be negative.
const BaseConfig& BaseBuildingSystem::GetBaseConfig(int index) const {
    return baseConfigs[static_cast<std::size_t>(index) % baseConfigs.size()];
}

const BaseConfig* BaseBuildingSystem::GetBaseConfig(std::string_view key) const {
    const auto found = std::ranges::find(baseConfigs, key, &BaseConfig::key);
    return found == baseConfigs.end() ? nullptr : &*found;
}

int BaseBuildingSystem::TotalPrice(const BaseConfig& design) {
    return design.childPrice *
           static_cast<int>(InspectTemplate(design.resourcePath).Get<BaseController>()->child.size());
}

BaseController& BaseBuildingSystem::GetBaseItem(const BaseConfig& design) {
    Ref<BaseController>& item = _inMemoryBases[design.key];
    if (!item) item = Instantiate<BaseController>(design.resourcePath);
    return *item;
}

int BaseBuildingSystem::PourStep() const {
    return std::max(CurrentDesign().childPrice / PoursPerPart, 1);
}

void BaseBuildingSystem::FillCurrentChild(int amount) {
    const int partPrice = CurrentDesign().childPrice;
    const int before = currentBaseData.currentResource;
    const int remaining = TotalPrice(CurrentDesign()) - before;
    // With 390 of 400 paid, an amount of 20 pours 10 and costs 10. The balance is not checked, so
    // the caller must not ask for more than there is.
    const int poured = std::min(amount, remaining);
    currentBaseData.currentResource += poured;
    baseBuildingCurrency->Add(-poured);

    if (poured == remaining) {
        BaseComplete();
    } else if (currentBaseData.currentResource / partPrice > before / partPrice) {
        // Going from 190 to 210 at a part price of 100 raises the whole parts from 1 to 2.
        OnChildCompleted.Raise();
    }
    OnFillRateChanged.Raise();
    SaveData(true);
}

void BaseBuildingSystem::BaseComplete() {
    const int next = currentBaseData.ID + 1;
    // Changed before the event, since the page compares its own id with this one to tell that the
    // base is finished.
    currentBaseData = {.key = GetBaseConfig(next).key, .ID = next};
    // From the stored time, not from now: the first base pays for the minutes since the game was first started.
    _nextRewardTime = _nextRewardTime.AddMinutes(MinutesPerStep);
    CalculateMaximumRewards();
    OnBaseCompleted.Raise();
}

void BaseBuildingSystem::CalculateMaximumRewards() {
    // With four designs and ID 2 the rates are those of design 1, the last completed. From ID 4 on
    // they are the highest of all designs, each maximum on its own, so income does not drop when
    // the designs start over.
    if (currentBaseData.ID < std::ssize(baseConfigs)) {
        const BaseConfig& last = GetBaseConfig(currentBaseData.ID - 1);
        CurrentGenerateAmount = last.generateRewardAmount;
        CurrentMaximumReward = last.maximumReward;
    } else {
        CurrentGenerateAmount =
            std::ranges::max(baseConfigs, {}, &BaseConfig::generateRewardAmount).generateRewardAmount;
        CurrentMaximumReward = std::ranges::max(baseConfigs, {}, &BaseConfig::maximumReward).maximumReward;
    }
}

Routine BaseBuildingSystem::UpdateRewards() {
    // Time away is caught up at one step a frame. While the storage is full the next step's time stands still.
    while (true) {
        co_await Until([this] { return IsStepToTake(); });
        TakeStep();
        OnRewardsUpdated.Raise();
        co_await NextFrame();
    }
}

bool BaseBuildingSystem::IsStepToTake() {
    // The order matters: IsStepDue may change the stored time, and is not asked while the storage
    // is full. An amount above the cap counts as not full, and one step brings it down to the cap.
    return currentBaseData.ID > 0 && currentReward->Get() != CurrentMaximumReward && IsStepDue();
}

void BaseBuildingSystem::TakeStep() {
    currentReward->Set(std::min(SaturatingAdd(currentReward->Get(), CurrentGenerateAmount), CurrentMaximumReward));
    // Counted from the stored time so that no due minute is lost: due at 10:00 and seen at
    // 10:03:30, four steps follow and the next is due at 10:04.
    _nextRewardTime = _nextRewardTime.AddMinutes(MinutesPerStep);
}

bool BaseBuildingSystem::IsStepDue() {
    // A clock that was set back must not hold the income back until it has caught up.
    _nextRewardTime = WallClock::AtMostAhead(_nextRewardTime, TimeSpan::FromMinutes(MinutesPerStep));
    return _nextRewardTime <= WallClock::Now();
}

void BaseBuildingSystem::CatchUpRewards() {
    if (!IsStepToTake()) return;
    // Every step that the routine has still to take, at once; it stops where the storage is full.
    do TakeStep();
    while (IsStepToTake());
    // One event for the whole catch-up, not one per step.
    OnRewardsUpdated.Raise();
}

void BaseBuildingSystem::CollectReward() {
    // A tap just after the game comes back would otherwise pay a few steps and start the hours away anew.
    CatchUpRewards();
    // Starts a new minute; time that passed while the storage was full is given up.
    _nextRewardTime = WallClock::Now().AddMinutes(MinutesPerStep);
    moneyCurrency->Add(currentReward->Get());
    currentReward->Set(0);
    SaveData(true);
}

}  // namespace game::base
