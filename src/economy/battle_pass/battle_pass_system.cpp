/*
 * Runs the pass: it loads and saves the progress, opens it once its requirements are met, starts
 * and ends seasons and turns experience into levels. OnRequirementsChanged activates it once, then
 * CreateNewSession prepares the season and SeasonEndCheck watches the clock. Progress lives in
 * shared variables that the pages listen to. Throughout, `unlockedPassStepData` holds one entry
 * for each level gained, `passLevel - 1` in all, and code that changes one has to change the
 * other.
 */
#include "economy/battle_pass/battle_pass_system.h"

#include "combat/weapons/weapon_system.h"
#include "economy/chests/chest_system.h"
#include "shell/remote_config/dvr.h"
#include "shell/save/records.h"

namespace game::battle_pass {

REGISTER_ASSET(BattlePassMissionModel);
REGISTER_ASSET(BattlePassSystem);

namespace {

constexpr std::string_view Key = "battle_pass_data";

struct MissionSaveData {
    void Describe(Fields& fields) {
        fields.Add("currentIndex", currentIndex);
        fields.Add("availableData", availableData);
    }

    int currentIndex = 0;
    std::vector<BattlePassMissionData> availableData;
};

struct BattlePassSaveData {
    void Describe(Fields& fields) {
        fields.Add("seasonIndex", seasonIndex);
        fields.Add("premiumPurchased", premiumPurchased);
        fields.Add("passLevel", passLevel);
        fields.Add("currentExp", currentExp);
        fields.Add("unlockedPassSteps", unlockedPassSteps);
        fields.Add("missionData", missionData);
        fields.Add("seasonEndTime", seasonEndTime);
    }

    int seasonIndex = 0;
    bool premiumPurchased = false;
    int passLevel = 1, currentExp = 0;
    std::vector<PassStepData> unlockedPassSteps;
    MissionSaveData missionData;
    DateTime seasonEndTime;
};

// Rejects rewards that could not be paid out. A weapon needs a known chest as well as a known
// weapon, because the chest replaces it for a player who owns it.
void CheckReward(const RewardModel& reward) {
    using enum RewardModel::Type;
    const bool isWeapon = reward.type == Smg || reward.type == Sniper;
    if (reward.type == Card) throw ContentError("a Card reward cannot be collected");
    if (isWeapon && !Asset<weapons::WeaponSystem>().FindModel(reward.weaponKey)) {
        throw ContentError("unknown weapon '" + reward.weaponKey + "'");
    }
    if ((isWeapon || reward.type == Chest) && !Asset<chests::ChestSystem>().chestConfig->Find(reward.chestKey)) {
        throw ContentError("unknown chest '" + reward.chestKey + "'");
    }
}

}  // namespace

void BattlePassSystem::Describe(Fields& fields) {
    fields.Shared("battlePassEnabled", battlePassEnabled);
    fields.Shared("battlePassStartIndex", battlePassStartIndex);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Require("seasonDuration", seasonDuration);
    fields.Add("seasonNames", seasonNames);
    fields.Require("passModelList", passModelList);
    fields.Shared("passLevel", passLevel);
    fields.Shared("currentExp", currentExp, "passCurrentExp");
    fields.Shared("hasPremiumPass", hasPremiumPass);
    fields.Shared("availableMissionLimit", availableMissionLimit);
    fields.Shared("claimableTaskCount", claimableTaskCount);
    availableMissions.DescribeOrder(fields);
    events.DescribeChannels(fields);
}

void BattlePassSystem::Check() const {
    if (passModelList.empty() || seasonDuration <= 0) throw ContentError("expected steps and a season that lasts");
    for (const BattlePassStepModel& step : passModelList) {
        CheckReward(step.freeReward);
        CheckReward(step.premiumReward);
    }
}

// Without a record the season's end stays at the earliest date, so the first one starts as any later one does.
void BattlePassSystem::LoadData() {
    auto record = save::Records::Load<BattlePassSaveData>(Key);
    if (!record) return;
    // The step list may be shorter than when the record was written, so the level is limited to
    // what exists now.
    passLevel->Set(Clamp(record->passLevel, 1, StepCount() + 1));
    currentExp->Set(std::max(record->currentExp, 0));
    hasPremiumPass->Set(record->premiumPurchased);
    unlockedPassStepData = std::move(record->unlockedPassSteps);
    // Restores one entry per level gained: level 4 with two stored entries gets a third,
    // uncollected one, and surplus entries are dropped.
    unlockedPassStepData.resize(static_cast<std::size_t>(passLevel->Get() - 1));
    availableMissions.Load(record->missionData.currentIndex, record->missionData.availableData);
    SeasonEndTime = record->seasonEndTime;
    // GetSeasonName converts the index to an unsigned type, so it must not be negative.
    SeasonIndex = std::max(record->seasonIndex, 0);
}

void BattlePassSystem::SaveData(bool saveImmediately) {
    // Until the pass is active a stored record is left as it is.
    if (!_isActive) return;
    const BattlePassSaveData record{.seasonIndex = SeasonIndex,
                                    .premiumPurchased = hasPremiumPass->Get(),
                                    .passLevel = passLevel->Get(),
                                    .currentExp = currentExp->Get(),
                                    .unlockedPassSteps = unlockedPassStepData,
                                    .missionData = {availableMissions.HandOutIndex(), availableMissions.Stored()},
                                    .seasonEndTime = SeasonEndTime};
    save::Records::Save(Key, record, saveImmediately);
}

void BattlePassSystem::LoadRemoteConfig() {
    remote_config::DVR::BattlepassEnabled().Drive(*battlePassEnabled);
}

void BattlePassSystem::Init(Component& host) {
    _host = &host;
    battlePassEnabled->OnChanged.Listen(this, &BattlePassSystem::OnRequirementsChanged);
    currentMissionIndex->OnChanged.Listen(this, &BattlePassSystem::OnRequirementsChanged);
    availableMissions.OnCompleted.Listen(this, &BattlePassSystem::CountClaimable);
    // Both requirements may hold already, in which case no change would come to start the pass.
    OnRequirementsChanged();
}

void BattlePassSystem::OnRequirementsChanged() {
    if (_isActive || !battlePassEnabled->Get() || currentMissionIndex->Get() < battlePassStartIndex->Get()) return;
    // Set before anything else, since SaveData writes nothing while it is false.
    _isActive = true;
    events.Start();
    CreateNewSession();
    // Started after CreateNewSession, which has replaced a season that ran out before. Started
    // earlier, the check would find that season over and raise the index.
    _host->StartRoutine(SeasonEndCheck());
}

// A loaded season that still runs keeps its progress and only has its missions filled up. The
// signal comes last, so that listeners find the season complete.
void BattlePassSystem::CreateNewSession() {
    if (IsSeasonOver()) StartSeason();
    GenerateTasks();
    OnSeasonCreated.Raise();
}

void BattlePassSystem::GenerateTasks() {
    availableMissions.Fill(availableMissionLimit->Get());
    // Counted again here because claims and new seasons change the missions without completing
    // one.
    CountClaimable();
}

// Leaves `SeasonIndex` alone, as a first season starts this way too; SeasonEndCheck raises it.
void BattlePassSystem::StartSeason() {
    availableMissions.Load(0, {});
    unlockedPassStepData.clear();
    passLevel->Set(1);
    currentExp->Set(0);
    // The reward view refreshes on this change, so the steps and the level are reset before it.
    hasPremiumPass->Set(false);
    SeasonEndTime = WallClock::Now().AddMinutes(seasonDuration);
}

// Only a season that ends while the game runs moves the index on.
Routine BattlePassSystem::SeasonEndCheck() {
    const TimeSpan season = TimeSpan::FromMinutes(seasonDuration);
    for (;;) {
        // Wakes when the season is over or when its end lies further off than a whole season. For
        // a season of 24 hours with 20 left, a clock set back by 10 puts the end 30 hours away and
        // is caught; set back by 2, it gives 22 and passes.
        co_await Until([this, season] { return IsSeasonOver() || SeasonEndTime - WallClock::Now() > season; });
        if (!IsSeasonOver()) {
            // The clock was set back: the season keeps what it holds, and lasts no longer than a season from now.
            SeasonEndTime = WallClock::AtMostAhead(SeasonEndTime, season);
            continue;
        }
        SeasonIndex = SaturatingAdd(SeasonIndex, 1);
        CreateNewSession();
        // A start after a crash would otherwise find the old season over and begin the next one under its number.
        SaveData(true);
    }
}

// Whether the top is reached depends on the present level, not on `level`. Below the top, `level`
// has to be from 1 to the step count, or `at` throws.
int BattlePassSystem::GetRequirementExp(int level) const {
    return IsMaxLevel() ? 0 : passModelList.at(static_cast<std::size_t>(level - 1)).expRequirement;
}

float BattlePassSystem::ShareOf(float exp, int requirement) const {
    return IsMaxLevel() || requirement <= 0 ? 1 : exp / static_cast<float>(requirement);
}

float BattlePassSystem::LevelProgress() const {
    return ShareOf(static_cast<float>(currentExp->Get()), GetRequirementExp(passLevel->Get()));
}

std::string BattlePassSystem::GetSeasonName() const {
    if (seasonNames.empty()) return {};
    // The names repeat in a circle: with three names, index 4 gives the second one.
    return Translate(seasonNames[static_cast<std::size_t>(SeasonIndex) % seasonNames.size()]);
}

// Spends the gain level by level. With 30 held, a gain of 50 and requirements of 50 and 60, the
// total of 80 passes level 1 and leaves 30 at level 2. Whatever is left over at the top is
// dropped, and `currentExp` keeps its old value.
void BattlePassSystem::AddExp(int exp) {
    if (IsMaxLevel()) return;
    int total = SaturatingAdd(currentExp->Get(), exp);
    while (!IsMaxLevel()) {
        const int requirement = GetRequirementExp(passLevel->Get());
        // Written after the level has risen, so that listeners read both new values together. The
        // set is forced because the total can equal the old value, as when 0 held and a gain of 50
        // meet a requirement of 50.
        if (total < requirement) return currentExp->ForceSet(total);
        total -= requirement;
        // Added before the level rises, so that listeners to the level already find the entry of
        // the new step.
        unlockedPassStepData.emplace_back();
        passLevel->Add(1);
    }
    OnMaxLevelReached.Raise();
}

// The board's check keeps a mission from being paid twice, since a claimed one has left it. The
// experience arrives as a number, so the mission is not read after its removal.
void BattlePassSystem::ClaimMissionReward(const MissionListener* mission, int exp) {
    if (!availableMissions.CanClaim(mission)) return;
    availableMissions.Remove(mission);
    GenerateTasks();
    AddExp(exp);
    // One save after both changes, so that the record holds the removal and the gain together.
    SaveData(true);
}

}  // namespace game::battle_pass
