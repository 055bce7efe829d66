/*
 * Tests the base that players pay for part by part: its stored record, the pouring of currency,
 * the model that fills up and the turntable it stands on. Records are written to storage as raw
 * JSON and then loaded, so damaged ones take the same way as real ones. The pouring tests watch
 * the system's events and balances, while the model tests run frames until the picture has caught
 * up.
 */
#include "platform/render/model.h"
#include "platform/services/key_value_store.h"
#include "platform/ui/ui.h"
#include "roster/base/base_building_rotator.h"
#include "roster/base/base_building_system.h"
#include "roster/base/base_controller.h"
#include "roster/previews/model_view_rotator.h"
#include "tests/support/services_test.h"

namespace game::base {

namespace {

class BaseTest : public ServicesTest {
protected:
    // The argument is pasted in as JSON, so it may be an object, an empty one or null.
    void Load(std::string currentBase) {
        Use<KeyValueStore>().SetString("BaseBuildingSaveData",
                                       R"({"baseBuildingCurrency":1000000,"currentBase":)" + currentBase + "}");
        bases.LoadData();
    }

    BaseBuildingSystem& bases = Asset<BaseBuildingSystem>();
    // Worked out from the system above, which therefore has to be declared first.
    const int total = BaseBuildingSystem::TotalPrice(bases.GetBaseConfig(0));
};

TEST_F(BaseTest, ADamagedRecordIsRepaired) {
    // The ID decides and the key is corrected to match it. Too large an amount is cut to one below
    // the price, so that a last payment still completes the base, and a record marked as completed
    // moves on to the next base with nothing paid.
    const struct {
        const char* record;
        int id, resource;
    } cases[] = {{"null", 0, 0},
                 {R"({"key":"castle","ID":1,"currentResource":40})", 1, 40},
                 {R"({"key":"camp","ID":-3,"currentResource":-5})", 0, 0},
                 {R"({"key":"camp","ID":0,"currentResource":99999999})", 0, total - 1},
                 {R"({"key":"camp","ID":0,"currentResource":80,"isCompleted":true})", 1, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.record);
        Load(test.record);
        EXPECT_EQ(bases.GetBaseData().ID, test.id);
        EXPECT_EQ(bases.GetBaseData().key, bases.GetBaseConfig(test.id).key);
        EXPECT_EQ(bases.GetBaseData().currentResource, test.resource);
    }
}

TEST_F(BaseTest, PoursCompletePartsAndBasesAndTheDesignsRepeat) {
    Load("{}");
    int parts = 0, completed = 0;
    bases.OnChildCompleted.Listen(&bases, [&] { ++parts; });
    bases.OnBaseCompleted.Listen(&bases, [&] { ++completed; });
    while (completed == 0) bases.FillCurrentChild(bases.PourStep());
    // The last part is announced as a completed base and not as a part, hence one less.
    EXPECT_EQ(parts, total / bases.GetBaseConfig(0).childPrice - 1);
    EXPECT_EQ(bases.baseBuildingCurrency->Get(), 1000000 - total);
    EXPECT_EQ(bases.CurrentMaximumReward, bases.GetBaseConfig(0).maximumReward);

    // Each of these large payments finishes exactly one base; what is too much does not run on
    // into the next.
    for (int base = 1; base <= 3; ++base) bases.FillCurrentChild(500000);
    EXPECT_EQ(bases.GetBaseData().ID, 4);
    EXPECT_EQ(bases.GetBaseData().key, bases.GetBaseConfig(1).key);
    EXPECT_EQ(bases.CurrentMaximumReward, bases.GetBaseConfig(2).maximumReward);
}

TEST_F(BaseTest, AnObjectThatWasFullShowsTheNextBaseAsItIsPaid) {
    BaseController& base = bases.GetBaseItem(bases.GetBaseConfig(0));
    base.Show();
    base.SetFull();
    // The object still shows a full base from before, and a payment of nothing has to empty it.
    base.FillChild(0, 100);
    // At 100 a part, 150 fills the first and half of the second.
    base.FillChild(150, 100);
    RunFrames(240);
    const auto shown = [&](std::size_t part) { return base.child[part]->Get<Model>()->FillRate(); };
    EXPECT_GE(shown(0), 1);
    EXPECT_NEAR(shown(1), 0.5, 0.01);
    EXPECT_EQ(shown(2), 0);
}

TEST_F(BaseTest, ADragTurnsTheBaseAndHoldsItStill) {
    const Object* page = Instantiate("BaseBuildingPage", Build(R"({ "components": { "Canvas": {} } })"));
    const auto* touchArea = page->GetInChildren<BaseBuildingRotator>(true);
    Object& turntable = touchArea->rotator->GetObject();
    // The page may come with a turn of its own, and the check below needs to start from zero.
    turntable.SetRotation(NoRotation);

    touchArea->Get<PointerArea>()->onDown.Raise(Vec2(0));
    touchArea->Get<PointerArea>()->onDrag.Raise(Vec2(450, 80));
    RunFrames(30);
    // 450 units make a quarter turn, which is 0.2 degrees a unit, and the upward part of the drag
    // does not tilt the base. No release was raised, so it has to stay there through all the
    // frames.
    EXPECT_NEAR((turntable.Rotation() * WorldForward).x, -1, 1e-3);
}

}  // namespace

}  // namespace game::base
