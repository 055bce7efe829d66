#include "campaign/energy/energy_system.h"

#include <cmath>

#include "shell/analytics/analytics_controller.h"
#include "shell/remote_config/dvr.h"
#include "shell/save/records.h"

namespace game::energy {

REGISTER_ASSET(EnergySystem);

using remote_config::DVR;
using save::Records;

namespace {

constexpr std::string_view RanOutKey = "first_energy_reduce_to_zero";
constexpr float PollSeconds = 1;

struct EnergyData {
    void Describe(Fields& fields) {
        fields.Add("currentEnergy", currentEnergy);
        fields.Add("hasInfinityEnergy", hasInfinityEnergy);
        fields.Add("nextGenerateTime", nextGenerateTime);
    }

    int currentEnergy = 0;
    bool hasInfinityEnergy = false;
    DateTime nextGenerateTime;
};

struct EnergyValues {
    void Describe(Fields& fields) {
        fields.Require("EnergyRefillInterval", interval);
        fields.Require("MaxEnergyLimit", limit);
        fields.Require("InitialEnergy", initial);
        fields.Require("RVEnergyAmount", forVideo);
        fields.Require("HCEnergyAmount", forGold);
        fields.Require("HCEnergyCost", price);
    }

    int interval = 0, limit = 0, initial = 0, forVideo = 0, forGold = 0, price = 0;
};

struct EnergyConfig {
    void Describe(Fields& fields) { fields.Require("EnergySystem", values); }
    bool IsUsable() const {
        const auto& [interval, limit, initial, forVideo, forGold, price] = values;
        return std::min({interval, limit, initial, forVideo, forGold, price}) >= 0;
    }

    EnergyValues values;
};

}  // namespace

void EnergySystem::Describe(Fields& fields) {
    fields.Shared("maxEnergy", maxEnergy);
    fields.Shared("currentEnergy", currentEnergy);
    fields.Shared("energyGenerateInterval", energyGenerateInterval);
    fields.Shared("energyInitialValue", energyInitialValue);
    fields.Shared("purchasePrice", purchasePrice, "energyPurchasePrice");
    fields.Shared("purchaseEnergyAmount", purchaseEnergyAmount);
    fields.Shared("rewardEnergyAmount", rewardEnergyAmount);
    fields.Shared("energySystemEnabled", energySystemEnabled);
    fields.Shared("unlimitedEnergyEnabled", unlimitedEnergyEnabled);
    fields.Shared("hasInfinityEnergy", hasInfinityEnergy);
}

void EnergySystem::LoadData() {
    const EnergyData first{energyInitialValue->Get(), false, WallClock::Now()};
    const std::optional<EnergyData> saved = Records::Load(DataKey, first);
    _isFirstRun = !saved;
    const EnergyData record = saved.value_or(first);
    currentEnergy->Set(std::max(record.currentEnergy, 0));
    hasInfinityEnergy->Set(record.hasInfinityEnergy);
    nextGenerateTime = record.nextGenerateTime;
}

void EnergySystem::SaveData(bool saveImmediately) {
    Records::Save(DataKey, EnergyData{currentEnergy->Get(), hasInfinityEnergy->Get(), nextGenerateTime},
                  saveImmediately);
}

void EnergySystem::ClearData() {
    Records::Delete(DataKey);
}

void EnergySystem::LoadRemoteConfig() {
    const EnergyValues values =
        DVR::EnergySystemConfig().Parse<EnergyConfig>(std::mem_fn(&EnergyConfig::IsUsable)).values;
    energyGenerateInterval->Set(values.interval);
    maxEnergy->Set(values.limit);
    energyInitialValue->Set(values.initial);
    rewardEnergyAmount->Set(values.forVideo);
    purchaseEnergyAmount->Set(values.forGold);
    purchasePrice->Set(values.price);
    DVR::EnergySystemEnabled().Drive(*energySystemEnabled);
    DVR::UnlimitedEnergyEnabled().Drive(*unlimitedEnergyEnabled);
    if (_host) UpdateRefill();
}

void EnergySystem::Init(Component& host) {
    _host = &host;
    currentEnergy->OnChangedFrom.Listen(this, &EnergySystem::OnEnergyValueChanged);
    _refill = host.StartRoutine(Refill());
    // The record was read before the configuration was known.
    if (_isFirstRun) currentEnergy->Set(energyInitialValue->Get());
}

std::vector<DateTime> EnergySystem::ReminderTimes(notifications::Notice notice) const {
    // The next point's time outlives the refill: once energy is full again, no point is coming. Energy that limits
    // nothing, switched off or bought without end, has nothing to remind of either.
    if (notice != notifications::Notice::EnergyRestored || currentEnergy->Get() >= maxEnergy->Get() || !IsLimiting())
        return {};
    return {nextGenerateTime};
}

void EnergySystem::Spend(int cost) const {
    if (IsLimiting()) currentEnergy->Add(-cost);
}

void EnergySystem::OnEnergyValueChanged(int old, int value) {
    if (value < old && value == 0 && Records::LoadInt(RanOutKey) == 0) {
        analytics::AnalyticsController::Checkpoint("Runout_Energy");
        Records::SaveInt(RanOutKey, 1, true);
    }
    UpdateRefill();
}

void EnergySystem::UpdateRefill() {
    if (currentEnergy->Get() >= maxEnergy->Get()) {
        _refill.Stop();
        _isRefilling = false;
    } else if (!_isRefilling) {
        nextGenerateTime = WallClock::Now().AddSeconds(energyGenerateInterval->Get());
        _refill = _host->StartRoutine(Refill());
    }
}

Routine EnergySystem::Refill() {
    // The handle cannot say this: points are caught up before it is known.
    _isRefilling = true;
    while (currentEnergy->Get() < maxEnergy->Get()) {
        // A clock that was set back must not keep the player from playing until it has caught up.
        nextGenerateTime =
            WallClock::AtMostAhead(nextGenerateTime, TimeSpan::FromSeconds(energyGenerateInterval->Get()));
        RemainingTime = nextGenerateTime - WallClock::Now();
        if (RemainingTime.TotalSeconds() >= PollSeconds) {
            // A second, or less once the point is due: back from the background, a tap on Play must find it.
            const double until = Time::PreciseRealNow() + PollSeconds;
            co_await Until([this, until] {
                return Time::PreciseRealNow() >= until || WallClock::Now().AddSeconds(PollSeconds) > nextGenerateTime;
            });
            continue;
        }
        // Every point that is due at once: a save from long ago under a high limit would take millions of steps.
        const int interval = energyGenerateInterval->Get();
        const double late = std::max(0.0, -RemainingTime.TotalSeconds());
        const double missing = static_cast<double>(maxEnergy->Get()) - currentEnergy->Get();
        const double due = interval > 0 ? std::min(std::floor(late / interval) + 1, missing) : missing;
        nextGenerateTime = nextGenerateTime.AddSeconds(due * interval);
        currentEnergy->Add(static_cast<int>(due));
    }
    _isRefilling = false;
}

}  // namespace game::energy
