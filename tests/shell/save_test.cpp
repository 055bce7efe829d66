/*
 * Checks how saved records and the remote enemy text are read, kept and cleared, with the
 * key-value store inspected directly. Tests that need loaded values write their record first and
 * then call Init on the manager. Saving is deferred to the frame, so those tests run one before
 * they look into the store.
 */
#include "campaign/energy/energy_system.h"
#include "combat/agents/soldier_system.h"
#include "economy/offers/offer_system.h"
#include "economy/store/store_system.h"
#include "platform/services/key_value_store.h"
#include "platform/services/remote_config.h"
#include "shell/remote_config/dvr.h"
#include "shell/remote_config/enemy_difficulty_data.h"
#include "shell/save/records.h"
#include "shell/save/save_load_manager.h"
#include "shell/ui/rating/rating_system.h"
#include "tests/support/services_test.h"

namespace game {

namespace {

using testing::HasSubstr;

class SaveTest : public ServicesTest {
protected:
    save::SaveLoadManager& manager = Asset<save::SaveLoadManager>();
    KeyValueStore& store = Use<KeyValueStore>();
};

TEST_F(SaveTest, ASaveBeforeLoadingLeavesTheRecordsAlone) {
    store.SetString("player_data", R"({"money":5})");
    // Nothing has been loaded yet, so writing the manager's values now would replace the saved 5.
    manager.Save();
    EXPECT_EQ(store.GetString("player_data"), R"({"money":5})");
}

TEST_F(SaveTest, AFlushTakesAlongWhatChangedLaterInTheFrame) {
    manager.Init();
    // Asks for a flush before the money changes. The flush happens later in the frame and
    // therefore carries the 250 as well.
    Asset<ui::RatingSystem>().SaveData(true);
    manager.money->Set(250);
    RunFrames();
    EXPECT_THAT(store.GetString("player_data"), HasSubstr(R"("money":250)"));

    manager.money->Set(300);
    RunFrames();
    // No flush was asked for this time, so the 300 stays in memory and the store keeps the older
    // amount.
    EXPECT_THAT(store.GetString("player_data"), HasSubstr(R"("money":250)"));
}

TEST_F(SaveTest, PlayTimePassesOneMarkACall) {
    store.SetString("playtime_data", R"({"playtime":5999})");
    manager.Init();
    RunSeconds(2.5F);
    manager.CalculatePlayTime();
    // 5999 + 2.5 gives 6001 whole seconds, past both marks. One call takes only the lowest open
    // mark, so 6000 waits for the next.
    EXPECT_EQ(manager.PlayTimeData.playtime, 6001);
    EXPECT_TRUE(manager.PlayTimeData.record5000);
    EXPECT_FALSE(manager.PlayTimeData.record6000);
    manager.CalculatePlayTime();
    EXPECT_TRUE(manager.PlayTimeData.record6000);
}

TEST_F(SaveTest, AMalformedRemoteTextGivesTheLastGoodOne) {
    using remote_config::DVR;
    const auto enemies = [] {
        return DVR::EnemyConfig().Parse<remote_config::EnemyDifficultyData>().EnemyDifficultyList.size();
    };
    // The code asks for its text first, with its own default; the line below then finds the same
    // entry. That default is what the first malformed text falls back to.
    DVR::EnemyConfig();
    auto& text = Use<RemoteConfig>().String("S_ENEMY_CONFIG", "");

    testing::internal::CaptureStderr();
    text.Set("{");
    EXPECT_EQ(enemies(), 3);
    // Reading the same bad text again gives the same answer but no second message.
    EXPECT_EQ(enemies(), 3);
    text.Set(R"({"EnemyDifficultyList":[{"Key":"officer_enemy"}]})");
    EXPECT_EQ(enemies(), 1);
    text.Set("{");
    EXPECT_EQ(enemies(), 1);
    text.Set(R"({"EnemyDifficultyList":7})");
    // This text is valid JSON with a wrong type in it. It is refused like a broken one, and the
    // list of one enemy stays.
    EXPECT_EQ(enemies(), 1);
    // Each refusal once, and again after a text was taken.
    const std::string said = testing::internal::GetCapturedStderr();
    // One line for the first "{", one for the second after a good text came between, and one for
    // the 7 in place of a list.
    EXPECT_EQ(std::ranges::count(said, '\n'), 3) << said;
    EXPECT_THAT(said, HasSubstr("S_ENEMY_CONFIG: EnemyDifficultyList: expected a list"));
}

TEST_F(SaveTest, EachSystemClearsItsOwnRecordAlone) {
    const struct {
        std::string_view key;
        std::function<void()> clear;
    } cases[] = {{"energy_data", [] { Asset<energy::EnergySystem>().ClearData(); }},
                 {"agent_data", [] { Asset<agents::SoldierSystem>().ClearData(); }},
                 {"offer_data", [] { Asset<offers::OfferSystem>().ClearData(); }},
                 {"store_save_data", [] { Asset<store::StoreSystem>().ClearData(); }},
                 {"rating_data", [] { Asset<ui::RatingSystem>().ClearData(); }}};
    for (const auto& test : cases) {
        // Each pass refills all the records, since the pass before removed one. Afterwards only
        // the key under test may be missing.
        for (const auto& other : cases) store.SetString(other.key, "{}");
        test.clear();
        for (const auto& other : cases) EXPECT_EQ(store.Has(other.key), other.key != test.key) << test.key;
    }
}

}  // namespace

}  // namespace game
