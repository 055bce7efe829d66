/*
 * Checks where key crates appear, which configurations are refused and what a visit pays out. A
 * visit runs ResetRoom, then GenerateBigPrize, then hands out keys and opens chests until the keys
 * are spent. The prize is drawn in the light of the weapons already owned, so the fixture loads
 * the weapon system as well as the room's configuration.
 */
#include "economy/chest_room/chest_room_system.h"

#include "combat/weapons/weapon_system.h"
#include "economy/offers/offer_config.h"
#include "platform/services/remote_config.h"
#include "tests/support/services_test.h"

namespace game::chest_room {
namespace {

class ChestRoomTest : public ServicesTest {
protected:
    ChestRoomTest() {
        room.weaponSystem->LoadData();
        room.LoadRemoteConfig();
    }

    ChestRoomSystem& room = Asset<ChestRoomSystem>();
};

TEST_F(ChestRoomTest, PlacesCratesByStartAndFrequency) {
    // Crates start at mission 4 and return every Frequency missions: 12 is 4 + 2 * 4, but 6 falls
    // between. A frequency of 0 leaves only the starting mission.
    const std::tuple<int, int, bool> cases[]{{4, 0, false}, {4, 4, true}, {4, 6, false},
                                             {4, 12, true}, {0, 4, true}, {0, 8, false}};
    for (const auto& [frequency, mission, hasCrate] : cases) {
        room.chestRoomConfig.Frequency = frequency;
        EXPECT_EQ(room.HasKeyCrate(mission), hasCrate) << frequency << " " << mission;
    }
}

TEST_F(ChestRoomTest, RefusesAConfigurationThatAVisitCouldNotUse) {
    using Spoil = void (*)(ChestRoomConfig&);
    // Each entry spoils one field only, so a refusal points to that one rule.
    const Spoil cases[]{[](ChestRoomConfig& config) { config.Multipliers.clear(); },
                        [](ChestRoomConfig& config) { config.BigPrizeWeights.clear(); },
                        [](ChestRoomConfig& config) { config.RewardedKeyAmounts.clear(); },
                        [](ChestRoomConfig& config) { config.BigPrizeFallbackReward.reset(); },
                        [](ChestRoomConfig& config) { config.Rewards[1].Type = RewardType::Special; },
                        [](ChestRoomConfig& config) { config.Rewards[2].Weight = -1; },
                        [](ChestRoomConfig& config) { config.Rewards[0].MinimumAmount = -300; },
                        [](ChestRoomConfig& config) { config.BigPrizeFallbackReward->MaximumAmount = -1; },
                        [](ChestRoomConfig& config) { config.RewardedKeyAmounts.back() = -3; },
                        [](ChestRoomConfig& config) { config.BigPrizeWeights[0] = -0.5F; },
                        [](ChestRoomConfig& config) { config.Multipliers[1] = -2; }};
    // Were the starting configuration unusable, the refusals below would prove nothing.
    EXPECT_TRUE(room.chestRoomConfig.IsUsable());
    for (const Spoil spoil : cases) {
        // A fresh copy each time, so that one spoiled field does not carry over to the next case.
        ChestRoomConfig config = room.chestRoomConfig;
        spoil(config);
        EXPECT_FALSE(config.IsUsable());
    }
}

TEST_F(ChestRoomTest, AKeyCrateBobsSmoothlyAfterDaysOfPlay) {
    // Mission 12 is one that gets a crate at a frequency of 4.
    room.chestRoomConfig.Frequency = 4;
    Shared<IntVariable>("currentMissionIndex").Set(12);
    const Object* crate = Instantiate("props/key_crate");
    RunFrames();
    // Ten days are 864000 s, where neighbouring float values lie 0.0625 s apart. A bob driven by
    // such a clock would stand still for several frames of 1/60 s and then jump.
    world.Frame(10 * 86400.0F);
    float height = crate->Position().y;
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames();
        EXPECT_GT(std::abs(crate->Position().y - height), 0.001F) << "frame " << frame;
        height = crate->Position().y;
    }
}

TEST_F(ChestRoomTest, GivesEveryFreeWeaponOnceAndThenTheFallback) {
    weapons::WeaponSystem& weapons = *room.weaponSystem;
    // Each round wins a weapon, so the catalogue's size bounds the visits; the loop ends early
    // once the prize is no longer a weapon.
    for (int visit = 0; visit < weapons.weaponModels->Count(); ++visit) {
        room.ResetRoom();
        // Read before the draw: the weapon that winning will unlock next must not be given away
        // here.
        const std::string unlocking = weapons.UnlockWeaponKey();
        if (room.GenerateBigPrize().RewardType != RewardType::Special) break;
        EXPECT_NE(room.WeaponRewardKey, unlocking);
        // One key for each chest, so the whole room is opened and the prize must turn up exactly
        // once.
        room.playerKeyAmount->Set(ChestRoomSystem::ChestCount);
        int prizes = 0;
        while (room.playerKeyAmount->Get() > 0) prizes += room.OpenRandomChest().RewardType == RewardType::Special;
        EXPECT_EQ(prizes, 1);
    }
    for (const offers::OfferData& offer : Asset<offers::OfferConfig>().offers) {
        // Weapons sold in offers must still be unowned after all the prizes are gone.
        EXPECT_FALSE(weapons.GetWeaponInfo(offer.weaponKey)) << offer.weaponKey;
    }
    // Even at so high a step the room must still yield a prize and a multiplier.
    room.chestRoomLootStep->Set(99);
    const ChestRoomRewardResult fallback = room.GenerateBigPrize();
    EXPECT_EQ(fallback.RewardType, RewardType::Money);
    EXPECT_LE(fallback.Amount, 3000);
    EXPECT_EQ(room.GetMultiplier(), 15);
}

TEST_F(ChestRoomTest, AVisitGivesItsBigPrizeOnceAlsoUnderARemoteTextWithoutRewards) {
    Use<RemoteConfig>().String("S_CHESTROOM_CONFIG", "").Set(R"({"Rewards": [], "RewardedKeyAmounts": [3],
        "BigPrizeFallbackReward": {"Type": "Money", "MinimumAmount": 2000, "MaximumAmount": 3000},
        "BigPrizeWeights": [0.5], "Multipliers": [1]})");
    // The fixture has already loaded a configuration, so the text set above is only considered on
    // this second load.
    room.LoadRemoteConfig();
    room.ResetRoom();
    room.GenerateBigPrize();
    room.playerKeyAmount->Set(ChestRoomSystem::ChestCount);
    int prizes = 0;
    while (room.playerKeyAmount->Get() > 0) prizes += room.OpenRandomChest().RewardType == RewardType::Special;
    EXPECT_EQ(prizes, 1);
}

}  // namespace
}  // namespace game::chest_room
