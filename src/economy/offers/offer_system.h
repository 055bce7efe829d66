#pragma once

// A row of the catalogue goes live when its start mission is won, or at a start-up inside its window of missions. It
// ends by being taken, or at a later start-up; one whose time is over stays on sale until then, as a last chance.

#include <deque>

#include "economy/offers/offer_config.h"
#include "shell/system.h"

namespace game::agents {
class SoldierSystem;
}
namespace game::store {
class StoreSystem;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::offers {

class OfferSystem final : public System {
public:
    static constexpr std::string_view SaveKey = "offer_data";

    struct RemainingTime {
        bool isLastChance = true;
        /// "hh:mm:ss", without the days; empty in the last chance.
        std::string text;
        TimeSpan left;
    };

    void Describe(Fields& fields) override;
    void LoadData() override;
    void LoadRemoteConfig() override;
    void Init(Component& host) override;
    void SaveData(bool saveImmediately) override;
    void ClearData();

    /// Queues the live offers that are due to pop up.
    void CheckPromoteOffers(bool isLogin);
    bool CheckNoAdsOfferCanShow(bool isLogin) const;
    RemainingTime GetRemainingTime(std::string_view offerKey);
    /// Grants all of a live offer but its chest, in one commit, and ends it. False when it is not live.
    bool TakeOfferPacket(std::string_view productID);

    /// The row of the live offer of type Weapon, or Soldier, that holds this item; null without one.
    const OfferData* FindLiveWeaponOffer(std::string_view weaponKey) const;
    const OfferData* FindLiveSoldierOffer(std::string_view soldierKey) const;

    OfferModelValueList* availableOffers = nullptr;
    OfferConfig* config = nullptr;
    /// What the Mission tab has yet to show. Never saved.
    std::deque<OfferModel> PopupOfferList;

private:
    void ApplyRemoteConfig();
    void OnLevelComplete();
    void AddOffer(const OfferData& row);
    void RemoveOffer(const OfferModel& offer);
    void CheckExpireOffer();
    void RefreshExpiredOffers();
    /// Brings its end to at most its duration from now, which a clock set back leaves further.
    void KeepExpiryNear(OfferModel& offer);
    OfferModel* FindLive(std::string_view offerKey) const;
    const OfferData* FindLiveRow(OfferType type, std::string OfferData::* item, std::string_view key) const;
    bool IsItemOwned(const OfferData& row) const;

    store::StoreSystem* storeSystem = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;
    agents::SoldierSystem* soldierSystem = nullptr;
    IntVariable* money = nullptr;
    IntVariable* gold = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    EventChannel* levelCompleteEvent = nullptr;
    /// Minutes.
    int lastChanceThreshold = 0;
    int noAdsOfferStartLevel = 0, noAdsOfferFrequency = 0;
};

}  // namespace game::offers
