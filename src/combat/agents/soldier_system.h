#pragma once

// Owns the agent catalogue, the player's agents and the current one. The first of the catalogue is owned from the
// start. An operation that reads an agent's level treats one that is not owned as level 1 without cards.

#include "combat/agents/soldier_model.h"
#include "shell/system.h"

namespace game::agents {

class SoldierSystem final : public System {
public:
    struct StatLimits {
        int stability = 0, health = 0, reloadSpeed = 0;
    };

    void Describe(Fields& fields) override;
    void Check() const override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;
    void SetInitialAgentData();
    void ClearData();

    /// Agents count only from a certain mission on.
    bool IsActive() const;
    /// Null for an unknown key.
    const SoldierModel* FindModel(std::string_view key) const;
    const SoldierModel& GetModel(std::string_view key) const;
    /// Null when it is not owned. Good until the owned list changes.
    SoldierInfo* GetAgentInfo(std::string_view key) const;

    /// At its level, or with `isNextStep` at the next one.
    SoldierStat GetStats(std::string_view key, bool isNextStep = false) const;
    /// The current agent's numbers and the selected one's; the next level's when both are the same.
    std::pair<SoldierStat, SoldierStat> GetCompareData(std::string_view currentKey, std::string_view selectedKey) const;
    /// The full lengths of the stat bars, a little above the best agent.
    StatLimits GetMaxValues() const;
    StatLimits GetMinValues() const;
    int GetMaxLevel() const;
    bool IsMaxLevel(std::string_view key) const;

    int GetTargetCardCount(std::string_view key) const;
    int GetUpgradePrice(std::string_view key) const;
    bool CanPurchaseUpgrade(std::string_view key) const;
    bool IsUpgradeAvailable(std::string_view key) const { return CanPurchaseUpgrade(key); }
    /// Takes the cards, even below zero, but no money. Does nothing at the last level.
    void Upgrade(std::string key);

    void AddSoldier(std::string key);
    /// The caller takes the price.
    void BuySoldier(std::string key) { AddSoldier(std::move(key)); }
    void EquipAgent(StringVariable& soldierSlot, std::string key);

    SoldierModelValueList* soldierModels = nullptr;
    SoldierInfoValueList* availableSoldiers = nullptr;
    StringVariable* currentSoldierKey = nullptr;
    IntVariable* agentStartLevelIndex = nullptr;
    IntVariable* currentLevelIndex = nullptr;
    BoolVariable* agentOnboarding = nullptr;
    Signal<> onUpgrade;

private:
    int LevelOf(std::string_view key) const;

    IntVariable* money = nullptr;
    IntReference upgradeCardStartValue, upgradeCardIncrementValue, agentUpgradePriceIncrement;
    /// The price of the first upgrade, by the agent's name.
    std::map<std::string, int> firstUpgradeInfos;
    EventChannel* soldierUpgradeEvent = nullptr;
};

}  // namespace game::agents
