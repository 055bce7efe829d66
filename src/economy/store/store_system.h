#pragma once

#include "economy/store/store_products.h"
#include "shell/notifications/notification_system.h"
#include "shell/system.h"

namespace game::weapons {
class WeaponSystem;
}

namespace game::store {

/// Keeps the no-ads flag and the times at which the free items are ready again, and grants what is taken in the store.
class StoreSystem final : public System, public notifications::ReminderSource {
public:
    static constexpr std::string_view SaveKey = "store_save_data";

    void Describe(Fields& fields) override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;
    void ClearData();
    std::vector<DateTime> ReminderTimes(notifications::Notice notice) const override;

    /// An unknown key grants nothing.
    void ReceiveMoney(std::string_view productKey);
    void ReceiveGold(std::string_view productKey);
    void ReceiveWeapon(std::string_view purchaseID);
    void ReceiveNoAds();
    void ReceiveInfinityEnergy();

    /// The free money or a free crate.
    bool IsFreeItemWaiting() const;
    /// Brings every free item's time to at most its interval from now, which a clock set back leaves further.
    void KeepFreeTimesNear();

    BoolVariable* hasNoAds = nullptr;
    CurrencyPacketList* coinCurrencyPacketData = nullptr;
    CurrencyPacketList* goldProductData = nullptr;
    ValueList<PremiumWeaponProduct>* premiumWeaponList = nullptr;

    /// One slot for each free crate cell, made when that is first bound.
    std::vector<DateTime> freeChestRewardTimes;
    DateTime moneyRewardTime, goldRewardTime, consumableRewardTime;

private:
    IntVariable* money = nullptr;
    IntVariable* gold = nullptr;
    BoolVariable* hasInfinityEnergy = nullptr;
    IntVariable* noAdsProviderCount = nullptr;
    IntVariable* freeCrateInterval = nullptr;
    IntVariable* freeMoneyInterval = nullptr;
    IntVariable* freeGoldInterval = nullptr;
    IntVariable* freeConsumableInterval = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;
};

}  // namespace game::store
