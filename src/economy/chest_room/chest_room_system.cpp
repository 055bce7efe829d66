/*
 * Counts the player's keys, decides which missions offer one, and turns keys into rewards.
 * GenerateBigPrize must run before the first chest, because OpenRandomChest hands out the stored
 * prize whenever DrawRow returns null. chestRoomLootStep links the rest: CollectReward raises it
 * as the last key goes, and it picks the big prize weight, the multiplier and the next key offer
 * from lists in the config.
 */
#include "economy/chest_room/chest_room_system.h"

#include "combat/weapons/weapon_system.h"
#include "economy/offers/offer_config.h"
#include "shell/remote_config/dvr.h"
#include "shell/save/records.h"

namespace game::chest_room {

REGISTER_ASSET(ChestRoomSystem);

namespace {

using remote_config::DVR;

// The saved keys are found under this name; with another one LoadData would start from an empty
// record.
constexpr std::string_view SaveKey = "ChestRoomSaveData";

struct ChestRoomSaveData {
    void Describe(Fields& fields) {
        fields.Add("keyAmount", keyAmount);
        fields.Add("keyCollectedMissions", keyCollectedMissions);
    }

    int keyAmount = 0;
    std::vector<int> keyCollectedMissions;
};

// A step outside the list takes the nearest end: with three entries, step 5 reads index 2 and step
// -1 reads index 0. An empty list makes at() throw.
template <class T>
T AtStep(const std::vector<T>& list, int step) {
    return list.at(static_cast<std::size_t>(Clamp(step, 0, static_cast<int>(list.size()) - 1)));
}

}  // namespace

void ChestRoomSystem::RewardIconConfig::RangeIconPair::Describe(Fields& fields) {
    fields.Add("upperRange", upperRange);
    fields.Require("iconPath", iconPath);
}

void ChestRoomSystem::RewardIconConfig::Describe(Fields& fields) {
    fields.Require("rewardType", rewardType);
    fields.Require("icons", icons);
}

void ChestRoomSystem::Describe(Fields& fields) {
    fields.Add("dontIncreaseKeyCount", dontIncreaseKeyCount);
    fields.Add("alwaysShowKeyCrate", alwaysShowKeyCrate);
    fields.Require("rewardIconConfig", rewardIconConfig);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("offerConfig", offerConfig);
    fields.Shared("moneyCurrency", moneyCurrency, "money");
    fields.Shared("goldCurrency", goldCurrency, "gold");
    fields.Shared("medKitAmount", medKitAmount, "reviveKitAmount");
    fields.Shared("grenadeAmount", grenadeAmount);
    fields.Shared("playerKeyAmount", playerKeyAmount);
    fields.Shared("chestRoomLootStep", chestRoomLootStep);
    fields.Shared("isChestRoomSystemEnabled", isChestRoomSystemEnabled);
}

void ChestRoomSystem::LoadData() {
    auto record = save::Records::Load<ChestRoomSaveData>(SaveKey).value_or(ChestRoomSaveData{});
    playerKeyAmount->Set(std::max(record.keyAmount, 0));
    KeyCollectedMissions = std::move(record.keyCollectedMissions);
}

void ChestRoomSystem::SaveData(bool saveImmediately) {
    save::Records::Save(SaveKey, ChestRoomSaveData{playerKeyAmount->Get(), KeyCollectedMissions}, saveImmediately);
}

void ChestRoomSystem::LoadRemoteConfig() {
    // A remote config that is absent or fails IsUsable is replaced as a whole by the built-in one.
    const auto remote = DVR::ChestroomConfig().Read<ChestRoomConfig>(std::mem_fn(&ChestRoomConfig::IsUsable));
    chestRoomConfig = remote ? *remote : DVR::BuiltInDefault("S_CHESTROOM_CONFIG").As<ChestRoomConfig>();
    DVR::ChestroomEnabled().Drive(*isChestRoomSystemEnabled);
}

bool ChestRoomSystem::CanCollectKeyFromLevel(int missionIndex) const {
    // With StartLevel 3 and Frequency 2, missions 3, 5 and 7 qualify; with Frequency 0 only
    // mission 3 does. The subtraction runs in 64 bits so that it cannot overflow.
    const std::int64_t since = std::int64_t{missionIndex} - chestRoomConfig.StartLevel;
    return since == 0 || (since > 0 && chestRoomConfig.Frequency != 0 && since % chestRoomConfig.Frequency == 0);
}

bool ChestRoomSystem::HasKeyCrate(int missionIndex) const {
    return alwaysShowKeyCrate ||
           (isChestRoomSystemEnabled->Get() && !IsEnoughKeyCollected() &&
            std::ranges::count(KeyCollectedMissions, missionIndex) == 0 && CanCollectKeyFromLevel(missionIndex));
}

bool ChestRoomSystem::CollectKey(int missionIndex) {
    if (IsEnoughKeyCollected() || dontIncreaseKeyCount) return false;
    playerKeyAmount->Add(1);
    KeyCollectedMissions.push_back(missionIndex);
    SaveData(true);
    return true;
}

void ChestRoomSystem::ResetRoom() {
    _isBigPrizeClaimed = false;
    chestRoomLootStep->Set(0);
    _chestOpenCount = 0;
}

bool ChestRoomSystem::CanBeBigPrize(const std::string& weaponKey) const {
    return std::ranges::count(offerConfig->offers, weaponKey, &offers::OfferData::weaponKey) == 0 &&
           !weaponSystem->GetWeaponInfo(weaponKey) && weaponKey != weaponSystem->UnlockWeaponKey();
}

ChestRoomRewardResult ChestRoomSystem::GenerateBigPrize() {
    std::vector<const weapons::WeaponModel*> candidates;
    for (const weapons::WeaponModel& model : *weaponSystem->weaponModels) {
        if (CanBeBigPrize(model.key)) candidates.push_back(&model);
    }
    if (candidates.empty()) {
        // With no weapon left to give, the prize is the configured fallback. Its amount is fixed
        // here and, unlike that of a drawn row, is never multiplied.
        const auto fallback = chestRoomConfig.BigPrizeFallbackReward.value_or(ChestRoomRewardConfig{});
        const int amount = fallback.DrawAmount();
        return _bigPrizeRewardResult = {fallback.Type, GetRewardIcon(fallback.Type, amount), amount};
    }
    const weapons::WeaponModel* prize = AtStep(candidates, GameRandom().Range(0, static_cast<int>(candidates.size())));
    WeaponRewardKey = prize->key;
    return _bigPrizeRewardResult = {RewardType::Special, Sprite::Find(prize->iconPath), 1};
}

const ChestRoomRewardConfig* ChestRoomSystem::DrawRow() const {
    float total = 0;
    for (const ChestRoomRewardConfig& row : chestRoomConfig.Rewards) total += row.Weight;
    if (!_isBigPrizeClaimed) total += AtStep(chestRoomConfig.BigPrizeWeights, chestRoomLootStep->Get());
    const float draw = GameRandom().Range(0.0F, total);
    // The ninth chest gives the big prize whatever was drawn, if no earlier one did.
    // OpenRandomChest has already counted the chest being opened.
    if (_chestOpenCount == ChestCount && !_isBigPrizeClaimed) return nullptr;

    // With rows weighing 50 and 30 and a big prize weighing 20, a draw of 60 passes 50 and stops
    // at 80, the second row; a draw of 90 passes both and falls to the big prize. Once that is
    // claimed, its weight is no longer in the total.
    float sum = 0;
    for (const ChestRoomRewardConfig& row : chestRoomConfig.Rewards) {
        sum += row.Weight;
        if (sum >= draw) return &row;
    }
    return nullptr;
}

ChestRoomRewardResult ChestRoomSystem::OpenRandomChest() {
    ++_chestOpenCount;
    ChestRoomRewardResult result = _bigPrizeRewardResult;
    if (const ChestRoomRewardConfig* row = DrawRow()) {
        // Fractions are dropped: a multiplier of 1.5 on a drawn 5 gives 7. The icon is picked for
        // the multiplied amount.
        const int amount = TruncateToInt(GetMultiplier() * static_cast<float>(row->DrawAmount()));
        result = {row->Type, GetRewardIcon(row->Type, amount), amount};
    } else {
        _isBigPrizeClaimed = true;
    }
    CollectReward(result);
    return result;
}

void ChestRoomSystem::CollectReward(const ChestRoomRewardResult& rewardResult) {
    switch (rewardResult.RewardType) {
        case RewardType::Money: moneyCurrency->Add(rewardResult.Amount); break;
        case RewardType::Gold: goldCurrency->Add(rewardResult.Amount); break;
        case RewardType::MedKit: medKitAmount->Add(rewardResult.Amount); break;
        case RewardType::Grenade: grenadeAmount->Add(rewardResult.Amount); break;
        case RewardType::Special: weaponSystem->AddWeapon(WeaponRewardKey); break;
    }
    // One key left means that this chest spends the last one. The step goes up before the key
    // amount drops, so a listener that sees zero keys already reads the new step. The multiplier
    // of this chest was read earlier and still belongs to the old step.
    if (playerKeyAmount->Get() == 1) chestRoomLootStep->Add(1);
    playerKeyAmount->Add(-1);
    SaveData(true);
}

float ChestRoomSystem::GetMultiplier() const {
    return AtStep(chestRoomConfig.Multipliers, chestRoomLootStep->Get());
}

int ChestRoomSystem::GetRewardedKeyAmount() const {
    // Keys are offered after they have run out, when the step is at least 1, so step 1 reads the
    // first entry. Step 0 reads it too, through the clamp.
    return AtStep(chestRoomConfig.RewardedKeyAmounts, chestRoomLootStep->Get() - 1);
}

Sprite ChestRoomSystem::GetRewardIcon(RewardType rewardType, int rewardAmount) const {
    if (rewardType == RewardType::Special) return _bigPrizeRewardResult.Icon;
    const auto config = std::ranges::find(rewardIconConfig, rewardType, &RewardIconConfig::rewardType);
    if (config == rewardIconConfig.end() || config->icons.empty()) return {};
    // The first range that reaches the amount wins, so the ranges must be listed in ascending
    // order. With upper ends 100 and 500, an amount of 100 takes the first icon, 101 the second,
    // and 900 the last one as well.
    for (const auto& pair : config->icons) {
        if (pair.upperRange >= rewardAmount) return pair.iconPath;
    }
    return config->icons.back().iconPath;
}

}  // namespace game::chest_room
