/*
 * Keeps the ready times of the free items and the no-ads flag, and carries out the grants of the
 * store. The times are public fields, stored together with the flag as one record; they are pulled
 * back towards the present before each save, and whenever a caller asks for it. Currency grants
 * share one path, which finds the pack by its key, adds its amount to the shared balance, flushes
 * the records and then reports the event.
 */
#include "economy/store/store_system.h"

#include "combat/weapons/weapon_system.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/save/records.h"

namespace game::store {

REGISTER_ASSET(StoreSystem);

namespace {

struct StoreSaveData {
    void Describe(Fields& fields) {
        fields.Add("freeChestRewardTimes", freeChestRewardTimes);
        fields.Add("moneyRewardTime", moneyRewardTime);
        fields.Add("goldRewardTime", goldRewardTime);
        fields.Add("consumableRewardTime", consumableRewardTime);
        fields.Add("hasNoAds", hasNoAds);
    }

    std::vector<DateTime> freeChestRewardTimes;
    // Without a stored record these defaults leave the free items ready at once, since a time that
    // is not later than now counts as ready.
    DateTime moneyRewardTime = WallClock::Now();
    DateTime goldRewardTime = WallClock::Now();
    DateTime consumableRewardTime = WallClock::Now();
    bool hasNoAds = false;
};

void ReceivePack(CurrencyPacketList& packs, std::string_view productKey, IntVariable& balance,
                 std::string_view currency, std::string_view itemType, std::string_view itemID) {
    const CurrencyPacketData* pack = packs.Find([productKey](const auto& row) { return row.productKey == productKey; });
    // Leaves before anything is added, flushed or reported.
    if (!pack) return;
    balance.Add(pack->amount);
    // What was taken must outlast a crash, as a purchase would.
    save::Records::Flush();
    // The balance is read after the addition, so the event carries the new total: a pack of 500 on
    // top of 200 reports an amount of 500 and a balance of 700.
    analytics::AnalyticsController::TrackResourceEvent(analytics::FlowType::Source, currency, pack->amount,
                                                       balance.Get(), itemType, itemID,
                                                       analytics::FlowReason::InAppPurchase);
}

}  // namespace

void StoreSystem::Describe(Fields& fields) {
    fields.Shared("money", money);
    fields.Shared("gold", gold);
    fields.Shared("hasNoAds", hasNoAds);
    fields.Shared("hasInfinityEnergy", hasInfinityEnergy);
    fields.Shared("noAdsProviderCount", noAdsProviderCount);
    fields.Shared("freeCrateInterval", freeCrateInterval);
    fields.Shared("freeMoneyInterval", freeMoneyInterval);
    fields.Shared("freeGoldInterval", freeGoldInterval);
    fields.Shared("freeConsumableInterval", freeConsumableInterval);
    fields.Shared("coinCurrencyPacketData", coinCurrencyPacketData);
    fields.Shared("goldProductData", goldProductData);
    fields.Shared("premiumWeaponList", premiumWeaponList);
    fields.Shared("weaponSystem", weaponSystem);
}

void StoreSystem::LoadData() {
    const StoreSaveData record = save::Records::Load<StoreSaveData>(SaveKey).value_or(StoreSaveData{});
    freeChestRewardTimes = record.freeChestRewardTimes;
    moneyRewardTime = record.moneyRewardTime;
    goldRewardTime = record.goldRewardTime;
    consumableRewardTime = record.consumableRewardTime;
    hasNoAds->Set(record.hasNoAds);
}

void StoreSystem::SaveData(bool saveImmediately) {
    // Away from the store, as in a level, nothing else keeps them near; the reminders are set from them after a save.
    KeepFreeTimesNear();
    // The values are matched by position and must follow the order of the fields in
    // `StoreSaveData`. Three neighbours are of the same type, so the compiler would not notice if
    // two of them were swapped.
    const StoreSaveData record{freeChestRewardTimes, moneyRewardTime, goldRewardTime, consumableRewardTime,
                               hasNoAds->Get()};
    save::Records::Save(SaveKey, record, saveImmediately);
}

void StoreSystem::ClearData() {
    // Removes the stored record only. The values in memory stay, and the next `SaveData` writes
    // them out again.
    save::Records::Delete(SaveKey);
}

// Only the free money and the free crates have reminders; another notice gets an empty list. The
// times are given as they stand, even when they have already passed.
std::vector<DateTime> StoreSystem::ReminderTimes(notifications::Notice notice) const {
    if (notice == notifications::Notice::FreeMoney) return {moneyRewardTime};
    if (notice == notifications::Notice::FreeCrate) return freeChestRewardTimes;
    return {};
}

void StoreSystem::ReceiveMoney(std::string_view productKey) {
    ReceivePack(*coinCurrencyPacketData, productKey, *money, "soft", "cash", "buy_cash");
}

void StoreSystem::ReceiveGold(std::string_view productKey) {
    ReceivePack(*goldProductData, productKey, *gold, "hard", "gold", "buy_gold");
}

void StoreSystem::ReceiveWeapon(std::string_view purchaseID) {
    const auto* product =
        premiumWeaponList->Find([purchaseID](const auto& row) { return row.purchaseID == purchaseID; });
    if (product) weaponSystem->AddWeapon(product->weaponKey);
}

void StoreSystem::ReceiveNoAds() {
    noAdsProviderCount->Add(1);
    hasNoAds->Set(true);
    save::Records::Flush();
}

void StoreSystem::ReceiveInfinityEnergy() {
    hasInfinityEnergy->Set(true);
}

bool StoreSystem::IsFreeItemWaiting() const {
    // The clock is read once, so that all times are held against the same moment. A time equal to
    // now is ready.
    const auto isReady = [now = WallClock::Now()](DateTime time) { return time <= now; };
    // Gold and consumables do not count here. While no crate slot exists, the money alone decides.
    return isReady(moneyRewardTime) || std::ranges::any_of(freeChestRewardTimes, isReady);
}

void StoreSystem::KeepFreeTimesNear() {
    const auto keepNear = [](DateTime& time, const IntVariable& interval) {
        // With an interval of 3600 seconds, a time two hours ahead becomes one hour from now,
        // while one ten minutes ahead, or already past, stays. Repeated calls therefore do not
        // prolong a running cooldown.
        time = WallClock::AtMostAhead(time, TimeSpan::FromSeconds(interval.Get()));
    };
    for (DateTime& time : freeChestRewardTimes) keepNear(time, *freeCrateInterval);
    keepNear(moneyRewardTime, *freeMoneyInterval);
    keepNear(goldRewardTime, *freeGoldInterval);
    keepNear(consumableRewardTime, *freeConsumableInterval);
}

}  // namespace game::store
