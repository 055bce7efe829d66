#pragma once

// Energy returns by one point an interval while it is below the maximum, also while the game is closed. Refills and
// the first run may put it above the maximum.

#include "platform/core/date_time.h"
#include "shell/notifications/notification_system.h"
#include "shell/system.h"

namespace game::energy {

class EnergySystem final : public System, public notifications::ReminderSource {
public:
    static constexpr std::string_view DataKey = "energy_data";

    void Describe(Fields& fields) override;
    void LoadData() override;
    void LoadRemoteConfig() override;
    void Init(Component& host) override;
    void SaveData(bool saveImmediately) override;
    void ClearData();
    std::vector<DateTime> ReminderTimes(notifications::Notice notice) const override;

    /// Whether a mission may be started at that cost.
    bool CanAfford(int cost) const { return !IsLimiting() || currentEnergy->Get() >= cost; }
    void Spend(int cost) const;

    IntVariable* maxEnergy = nullptr;
    IntVariable* currentEnergy = nullptr;
    /// In gold.
    IntVariable* purchasePrice = nullptr;
    IntVariable* purchaseEnergyAmount = nullptr;
    IntVariable* rewardEnergyAmount = nullptr;
    BoolVariable* energySystemEnabled = nullptr;
    /// Hides the refill for gold.
    BoolVariable* unlimitedEnergyEnabled = nullptr;
    BoolVariable* hasInfinityEnergy = nullptr;
    /// Until the next point, while energy is returning.
    TimeSpan RemainingTime;
    DateTime nextGenerateTime;

private:
    bool IsLimiting() const { return energySystemEnabled->Get() && !hasInfinityEnergy->Get(); }
    void OnEnergyValueChanged(int old, int value);
    /// Begins a whole interval when energy is short and not returning yet, and ends the refill when it is full.
    void UpdateRefill();
    Routine Refill();

    /// In seconds.
    IntVariable* energyGenerateInterval = nullptr;
    IntVariable* energyInitialValue = nullptr;

    Ref<Component> _host;
    RoutineHandle _refill;
    bool _isFirstRun = false, _isRefilling = false;
};

}  // namespace game::energy
