/*
 * Decides which catalogue rows are live, keeps them in the shared list `availableOffers` and
 * queues them for pop-up. LoadData has to run before Init, which first ends stale offers and then
 * starts those whose window of missions is open; won levels start more, and TakeOfferPacket ends
 * one and grants its contents. Each live key has a catalogue row, because loading drops the others
 * and AddOffer starts from a row. Several methods use the result of Find without a null test on
 * that ground.
 */
#include "economy/offers/offer_system.h"

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/store/store_system.h"
#include "shell/remote_config/dvr.h"
#include "shell/save/records.h"

namespace game::offers {

REGISTER_ASSET(OfferSystem);

namespace {

/// It never survives loading; a start-up inside its window begins it anew.
constexpr std::string_view StarterPackKey = "starter_pack";
constexpr std::string_view NoAdsKey = "no_ads";

struct OfferRemoteConfig {
    struct Offer {
        void Describe(Fields& fields) {
            fields.Add("OfferKey", OfferKey);
            fields.Add("StartLevel", StartLevel);
            fields.Add("Frequency", Frequency);
        }

        std::string OfferKey;
        int StartLevel = 0, Frequency = 0;
    };

    void Describe(Fields& fields) { fields.Require("OfferConfig", offers); }

    std::vector<Offer> offers;
};

/// Counts backwards from `start` too. Wide, as remote values may be anything.
bool IsOnCadence(std::int64_t missionIndex, std::int64_t start, std::int64_t interval) {
    // An interval of 0 means the start mission alone, and must not reach the division. With start
    // 5 and interval 3, missions 5, 8 and 11 are due; 9 is not, as 4 % 3 is 1.
    return interval == 0 ? missionIndex == start : (missionIndex - start) % interval == 0;
}

}  // namespace

void OfferSystem::Describe(Fields& fields) {
    fields.Shared("availableOffers", availableOffers);
    fields.Shared("config", config);
    fields.Shared("storeSystem", storeSystem);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("soldierSystem", soldierSystem);
    fields.Shared("money", money);
    fields.Shared("gold", gold);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("levelCompleteEvent", levelCompleteEvent, "levelCompletedEvent");
    fields.Require("lastChanceThreshold", lastChanceThreshold);
    fields.Add("noAdsOfferStartLevel", noAdsOfferStartLevel);
    fields.Add("noAdsOfferFrequency", noAdsOfferFrequency);
}

void OfferSystem::LoadData() {
    availableOffers->Clear();
    for (const OfferModel& offer :
         save::Records::Load<std::vector<OfferModel>>(SaveKey).value_or(std::vector<OfferModel>{})) {
        // Drops the starter pack, keys without a row and repeated keys. FindLive sees what this
        // loop has added so far, so the first of two equal keys stays.
        if (offer.offerKey == StarterPackKey || !config->Find(offer.offerKey) || FindLive(offer.offerKey)) continue;
        availableOffers->Add(offer);
    }
}

void OfferSystem::SaveData(bool saveImmediately) {
    save::Records::Save(SaveKey, availableOffers->Items(), saveImmediately);
}

void OfferSystem::ClearData() {
    // Deletes the record alone; the live list and the queue keep their contents.
    save::Records::Delete(SaveKey);
}

void OfferSystem::LoadRemoteConfig() {
    remote_config::DVR::OfferConfig().Subscribe(this, &OfferSystem::ApplyRemoteConfig);
}

void OfferSystem::ApplyRemoteConfig() {
    for (const auto& entry : remote_config::DVR::OfferConfig().Parse<OfferRemoteConfig>().offers) {
        // Tunes the shared catalogue row in place. An entry without a row is ignored, unless it is
        // the one for no-ads, whose values are kept in this system.
        if (OfferData* row = config->Find(entry.OfferKey)) {
            row->startLevel = entry.StartLevel;
            row->promoteInterval = entry.Frequency;
        } else if (entry.OfferKey == NoAdsKey) {
            noAdsOfferStartLevel = entry.StartLevel;
            noAdsOfferFrequency = entry.Frequency;
        }
    }
}

void OfferSystem::Init(Component&) {
    PopupOfferList.clear();
    levelCompleteEvent->Listen(this, &OfferSystem::OnLevelComplete);
    // Ending comes before starting: an offer whose time is over but whose window is still open is
    // removed here and renewed by the next call. The other way round, AddOffer would skip it as
    // still live and it would then be removed.
    CheckExpireOffer();
    RefreshExpiredOffers();
}

void OfferSystem::CheckExpireOffer() {
    // Walks a copy, as RemoveOffer changes the list, and looks each entry up again to work on the
    // live one.
    for (const OfferModel& kept : std::vector(availableOffers->Items())) {
        OfferModel* live = FindLive(kept.offerKey);
        if (!live) continue;
        OfferModel& offer = *live;
        // Has to come before the test below, which reads the end date it may shorten.
        KeepExpiryNear(offer);
        const OfferData& row = *config->Find(offer.offerKey);
        if (currentMissionIndex->Get() >= row.endIndex || WallClock::Now() >= offer.expireDate || IsItemOwned(row)) {
            RemoveOffer(offer);
        }
    }
}

void OfferSystem::RefreshExpiredOffers() {
    const int mission = currentMissionIndex->Get();
    for (const OfferData& row : config->offers) {
        // With startLevel 3 and endIndex 10, missions 4 to 10 qualify. Mission 3 doesn't, as it is
        // still to be won, and winning it is the business of OnLevelComplete.
        if (row.enabled && row.startLevel < mission && mission <= row.endIndex) AddOffer(row);
    }
}

// The mission index is still that of the level just won.
void OfferSystem::OnLevelComplete() {
    // Takes just the first enabled row that starts here; another with the same start can go live
    // at a start-up inside its window.
    const auto starting = std::ranges::find_if(config->offers, [this](const OfferData& row) {
        return row.enabled && row.startLevel == currentMissionIndex->Get();
    });
    if (starting != config->offers.end()) AddOffer(*starting);
}

void OfferSystem::AddOffer(const OfferData& row) {
    // Keeps keys unique in the list, which FindLive and the labels count on, and doesn't sell what
    // the player has.
    if (FindLive(row.offerKey) || IsItemOwned(row)) return;
    const OfferModel offer{row.offerKey, WallClock::Now().AddMinutes(row.duration)};
    availableOffers->Add(offer);
    // Saved at once, so that a restart finds this end date and doesn't count the duration anew.
    SaveData(true);
    PopupOfferList.push_back(offer);
}

void OfferSystem::RemoveOffer(const OfferModel& offer) {
    // Compares key and end date, so the two copies of an offer must agree; KeepExpiryNear sees to
    // that.
    std::erase(PopupOfferList, offer);
    // A copy, as it may be the very entry that goes.
    availableOffers->Remove(OfferModel(offer));
}

void OfferSystem::CheckPromoteOffers(bool isLogin) {
    for (const OfferModel& offer : *availableOffers) {
        // Offers still waiting in the queue are not queued twice.
        if (std::ranges::count(PopupOfferList, offer.offerKey, &OfferModel::offerKey) > 0) continue;
        const OfferData& row = *config->Find(offer.offerKey);
        // At login every live offer is due. Otherwise it is one whose time is over, or one on its
        // cadence of missions.
        if (isLogin || WallClock::Now() >= offer.expireDate ||
            IsOnCadence(currentMissionIndex->Get(), row.startLevel, row.promoteInterval)) {
            PopupOfferList.push_back(offer);
        }
    }
}

bool OfferSystem::CheckNoAdsOfferCanShow(bool isLogin) const {
    const int mission = currentMissionIndex->Get();
    // At login any mission from the start level on will do; after that the cadence decides.
    // Whether ads are already off is not looked at here.
    return (isLogin && mission >= noAdsOfferStartLevel) ||
           IsOnCadence(mission, noAdsOfferStartLevel, noAdsOfferFrequency);
}

OfferSystem::RemainingTime OfferSystem::GetRemainingTime(std::string_view offerKey) {
    OfferModel* offer = FindLive(offerKey);
    // The default value is the last chance, so a missing offer, too little time and the final
    // mission all look alike to the caller.
    if (!offer) return {};
    KeepExpiryNear(*offer);
    const TimeSpan left = offer->expireDate - WallClock::Now();
    if (left.TotalMinutes() < lastChanceThreshold || currentMissionIndex->Get() == config->Find(offerKey)->endIndex)
        return {};
    // With 26 hours left the text is "02:00:00", while `left` holds all 26.
    return {false, fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()), left};
}

// A clock that was set back must not keep an offer from its last chance, and from being renewed, for as long.
void OfferSystem::KeepExpiryNear(OfferModel& offer) {
    // For a duration of 60 minutes, a clock set back by three hours could leave the end 240
    // minutes away; it is brought to 60.
    const DateTime latest =
        WallClock::AtMostAhead(offer.expireDate, TimeSpan::FromMinutes(config->Find(offer.offerKey)->duration));
    if (offer.expireDate == latest) return;
    // The queued copy is changed first, as it is found by equality with the old date. Afterwards
    // nothing would match, and RemoveOffer would leave it in the queue.
    for (OfferModel& queued : PopupOfferList) {
        if (queued == offer) queued.expireDate = latest;
    }
    offer.expireDate = latest;
}

bool OfferSystem::TakeOfferPacket(std::string_view productID) {
    const auto row = std::ranges::find(config->offers, productID, &OfferData::productID);
    const OfferModel* offer = row == config->offers.end() ? nullptr : FindLive(row->offerKey);
    if (!offer) return false;

    // `offer` must not be used after this, as its entry is gone; `row` belongs to the catalogue
    // and stays valid.
    RemoveOffer(*offer);
    // Comes with a taken offer of any type.
    storeSystem->ReceiveNoAds();
    money->Add(row->money);
    gold->Add(row->gold);
    if (row->offerType == OfferType::Soldier) soldierSystem->AddSoldier(row->soldierKey);
    if (row->GrantsWeapon()) weaponSystem->AddWeapon(row->weaponKey);
    SaveData(true);
    return true;
}

const OfferData* OfferSystem::FindLiveWeaponOffer(std::string_view weaponKey) const {
    return FindLiveRow(OfferType::Weapon, &OfferData::weaponKey, weaponKey);
}

const OfferData* OfferSystem::FindLiveSoldierOffer(std::string_view soldierKey) const {
    return FindLiveRow(OfferType::Soldier, &OfferData::soldierKey, soldierKey);
}

const OfferData* OfferSystem::FindLiveRow(OfferType type, std::string OfferData::* item, std::string_view key) const {
    for (const OfferModel& offer : *availableOffers) {
        const OfferData* row = config->Find(offer.offerKey);
        // The type has to match exactly, so an offer of type Both isn't found by its weapon.
        if (row->offerType == type && row->*item == key) return row;
    }
    return nullptr;
}

OfferModel* OfferSystem::FindLive(std::string_view offerKey) const {
    // The pointer leads to the entry itself, so callers can change its date, but must not keep it
    // once the list changes.
    return availableOffers->Find([offerKey](const OfferModel& offer) { return offer.offerKey == offerKey; });
}

bool OfferSystem::IsItemOwned(const OfferData& row) const {
    if (row.offerType == OfferType::Weapon) return weaponSystem->GetWeaponInfo(row.weaponKey) != nullptr;
    // Both and NoAds never count as owned, so ownership neither blocks nor ends them.
    return row.offerType == OfferType::Soldier && soldierSystem->GetAgentInfo(row.soldierKey) != nullptr;
}

}  // namespace game::offers
