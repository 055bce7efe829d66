/*
 * Keeps the agents the player owns, works out their stats, upgrade prices and card targets from
 * the catalogue, and stores the progress. The owned list, the current key and the onboarding flag
 * are shared assets: LoadData fills them from the record, and Upgrade, AddSoldier and EquipAgent
 * end in SaveData, which writes them back. Answers that depend on a level go through LevelOf, so
 * they hold for an agent who is not owned as well.
 */
#include "combat/agents/soldier_system.h"

#include "combat/levelling.h"
#include "platform/ui/sprite.h"
#include "shell/save/records.h"

namespace game::agents {

REGISTER_ASSET(SoldierSystem);

namespace {

constexpr std::string_view RecordKey = "agent_data";
/// Keeps the best agent's bars from being quite full.
constexpr int BarHeadroom = 10;

// The record's layout. currentSoldierKey is optional so that LoadData can tell a record without a
// current agent from one that names him.
struct AgentSaveData {
    std::vector<SoldierInfo> availableAgentList;
    std::optional<std::string> currentSoldierKey;
    bool agentOnboarding = true;

    void Describe(Fields& fields) {
        fields.Add("availableAgentList", availableAgentList);
        fields.Add("currentSoldierKey", currentSoldierKey);
        fields.Add("agentOnboarding", agentOnboarding);
    }
};

// Starts from a real stat, because a zero would win every minimum over positive stats. The three
// numbers are picked apart from each other: the maximum of stability 5, health 80 and stability 7,
// health 60 is 7 and 80, which no single agent need have. The catalogue and its first agent's
// stats must not be empty.
template <class Pick>
SoldierSystem::StatLimits Extremes(SoldierModelValueList& catalogue, Pick pick) {
    const SoldierStat& first = catalogue[0].upgradeStats.front();
    SoldierSystem::StatLimits limits{first.stability, first.health, first.reloadSpeed};
    for (const SoldierModel& model : catalogue) {
        for (const SoldierStat& stat : model.upgradeStats) {
            limits = {pick(limits.stability, stat.stability), pick(limits.health, stat.health),
                      pick(limits.reloadSpeed, stat.reloadSpeed)};
        }
    }
    return limits;
}

}  // namespace

void SoldierSystem::Describe(Fields& fields) {
    fields.Shared("soldierModels", soldierModels);
    fields.Shared("availableSoldiers", availableSoldiers);
    fields.Shared("currentSoldierKey", currentSoldierKey);
    fields.Shared("agentStartLevelIndex", agentStartLevelIndex);
    fields.Shared("currentLevelIndex", currentLevelIndex, "currentMissionIndex");
    fields.Shared("agentOnboarding", agentOnboarding);
    fields.Shared("money", money);
    fields.Shared("soldierUpgradeEvent", soldierUpgradeEvent);
    fields.Require("upgradeCardStartValue", upgradeCardStartValue);
    fields.Require("upgradeCardIncrementValue", upgradeCardIncrementValue);
    fields.Require("agentUpgradePriceIncrement", agentUpgradePriceIncrement);
    fields.Require("firstUpgradeInfos", firstUpgradeInfos);
}

void SoldierSystem::Check() const {
    levelling::CheckCatalogue(*soldierModels, "soldierModels");
    for (const SoldierModel& model : *soldierModels) {
        // Prices go by the agent's name, not by his key. GetUpgradePrice reads them with at(),
        // which throws for a missing name.
        if (!firstUpgradeInfos.contains(model.name))
            throw ContentError("firstUpgradeInfos: no price for " + model.name);
        for (const std::string& picture : {model.iconPath, model.bodySpritePath}) {
            if (!Sprite::Find(picture)) throw ContentError("soldierModels: no picture " + picture);
        }
    }
}

void SoldierSystem::LoadData() {
    auto record = save::Records::Load<AgentSaveData>(RecordKey);
    if (!record) return SetInitialAgentData();
    const std::string& firstKey = (*soldierModels)[0].key;
    auto& saved = record->availableAgentList;
    // A record from before there was a choice of agents holds the first one's progress under another key.
    if (!record->currentSoldierKey && !saved.empty() && std::ranges::count(saved, firstKey, &SoldierInfo::key) == 0) {
        saved.front().key = firstKey;
    }
    // The list is filled before the current key is set, so that code reacting to the key can find
    // its agent.
    availableSoldiers->Silently() = levelling::Repaired(saved, *soldierModels);

    std::string current = record->currentSoldierKey.value_or(firstKey);
    // A current agent who is not owned gives way to the first of the catalogue, and if that one is
    // not owned either, he is added, so the current key has an entry in the list.
    if (!GetAgentInfo(current)) current = firstKey;
    if (!GetAgentInfo(current)) availableSoldiers->Silently().push_back({current});
    currentSoldierKey->Set(current);
    agentOnboarding->Set(record->agentOnboarding);
}

void SoldierSystem::SetInitialAgentData() {
    const std::string& firstKey = (*soldierModels)[0].key;
    availableSoldiers->Silently() = {{firstKey}};
    currentSoldierKey->Set(firstKey);
}

void SoldierSystem::SaveData(bool saveImmediately) {
    // Filled by position, so the order must match the members of AgentSaveData.
    const AgentSaveData record{availableSoldiers->Items(), currentSoldierKey->Get(), agentOnboarding->Get()};
    save::Records::Save(RecordKey, record, saveImmediately);
}

void SoldierSystem::ClearData() {
    save::Records::Delete(RecordKey);
}

bool SoldierSystem::IsActive() const {
    // The start level itself counts: with a start index of 3, level index 2 is inactive and 3 is
    // active.
    return currentLevelIndex->Get() >= agentStartLevelIndex->Get() && !availableSoldiers->IsEmpty();
}

const SoldierModel* SoldierSystem::FindModel(std::string_view key) const {
    return levelling::FindByKey(*soldierModels, key);
}

const SoldierModel& SoldierSystem::GetModel(std::string_view key) const {
    const SoldierModel* model = FindModel(key);
    if (!model) Fatal("There is no agent \"" + std::string(key) + "\"");
    return *model;
}

SoldierInfo* SoldierSystem::GetAgentInfo(std::string_view key) const {
    return levelling::FindByKey(*availableSoldiers, key);
}

int SoldierSystem::LevelOf(std::string_view key) const {
    return levelling::LevelOf(GetAgentInfo(key));
}

SoldierStat SoldierSystem::GetStats(std::string_view key, bool isNextStep) const {
    return levelling::StatsAt(GetModel(key), LevelOf(key) + (isNextStep ? 1 : 0));
}

std::pair<SoldierStat, SoldierStat> SoldierSystem::GetCompareData(std::string_view currentKey,
                                                                  std::string_view selectedKey) const {
    return {GetStats(currentKey), GetStats(selectedKey, selectedKey == currentKey)};
}

SoldierSystem::StatLimits SoldierSystem::GetMaxValues() const {
    // A best health of 90 gives a bar of 100.
    const StatLimits most = Extremes(*soldierModels, std::ranges::max);
    return {most.stability + BarHeadroom, most.health + BarHeadroom, most.reloadSpeed + BarHeadroom};
}

SoldierSystem::StatLimits SoldierSystem::GetMinValues() const {
    return Extremes(*soldierModels, std::ranges::min);
}

int SoldierSystem::GetMaxLevel() const {
    return levelling::LevelCount((*soldierModels)[0]);
}

bool SoldierSystem::IsMaxLevel(std::string_view key) const {
    return LevelOf(key) >= levelling::LevelCount(GetModel(key));
}

int SoldierSystem::GetTargetCardCount(std::string_view key) const {
    return levelling::CardTarget(upgradeCardStartValue->Get(), upgradeCardIncrementValue->Get(), LevelOf(key));
}

int SoldierSystem::GetUpgradePrice(std::string_view key) const {
    // The first price holds at level 1. With a first price of 100 and an increment of 50, level 3
    // costs 100 + 50 * 2 = 200.
    return firstUpgradeInfos.at(GetModel(key).name) + agentUpgradePriceIncrement->Get() * (LevelOf(key) - 1);
}

bool SoldierSystem::CanPurchaseUpgrade(std::string_view key) const {
    const SoldierInfo* info = GetAgentInfo(key);
    return info && IsActive() && !IsMaxLevel(key) && money->Get() >= GetUpgradePrice(key) &&
           info->cardCount >= GetTargetCardCount(key);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the key may lie in a list that changes meanwhile
void SoldierSystem::Upgrade(std::string key) {
    SoldierInfo* info = GetAgentInfo(key);
    if (!info || IsMaxLevel(key)) return;
    // The card target depends on the level, so it is taken off before the level rises. With 3
    // cards and a target of 5, -2 remain.
    info->cardCount = SaturatingAdd(info->cardCount, -GetTargetCardCount(key));
    ++info->level;
    soldierUpgradeEvent->Raise();
    onUpgrade.Raise();
    // Saved after the listeners have run, so that what they change in the recorded values is
    // stored too.
    SaveData(true);
}

void SoldierSystem::AddSoldier(std::string key) {
    // An agent already owned keeps his level and cards.
    if (GetAgentInfo(key)) return;
    availableSoldiers->Add({std::move(key)});
    SaveData(true);
}

void SoldierSystem::EquipAgent(StringVariable& soldierSlot, std::string key) {
    // The record holds currentSoldierKey, so the new key is stored only when that is the slot
    // passed in.
    soldierSlot.Set(std::move(key));
    SaveData(true);
}

}  // namespace game::agents
