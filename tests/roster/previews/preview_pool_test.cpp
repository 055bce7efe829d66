/*
 * Checks the pictures of weapons and soldiers that are rendered for the interface. Views borrow a
 * source from a small pool, and views of the same model share one. The other tests turn the model
 * by hand and check that it moves as a whole, rests and finds its way back.
 */
#include "combat/agents/soldier_system.h"
#include "combat/agents/soldier_view.h"
#include "combat/weapons/weapon_system.h"
#include "roster/previews/model_view_rotator.h"
#include "roster/previews/render_source_provider.h"
#include "roster/previews/render_sources.h"
#include "roster/previews/render_texture_view.h"
#include "tests/support/services_test.h"

namespace game::previews {
namespace {

class PreviewPoolTest : public ServicesTest {
protected:
    PreviewPoolTest() { Asset<weapons::WeaponSystem>().LoadData(); }
    RenderTextureView& NewView() { return *Instantiate<RenderTextureView>("previews/weapon_view", canvas); }

    Object* canvas = Build(R"({ "components": { "Canvas": {} } })");
    RenderSourceProvider& pool = *Instantiate<RenderSourceProvider>("previews/pool");
};

TEST_F(PreviewPoolTest, ViewsOfOneModelShareASourceUntilTheLastLetsGo) {
    RenderTextureView &first = NewView(), &second = NewView();
    first.ShowRifle("wren");
    second.ShowRifle("wren");
    // The reference is kept on purpose: the same source is watched as its views come and go.
    const RenderTextureSource& source = pool.GetRifleSource("wren")->Source();
    EXPECT_EQ(source.RenderReceiverCount(), 2);

    first.ShowRifle("badger");
    // A shared source changes its model for both views; the second one follows without being
    // asked.
    EXPECT_EQ(source.Key(), "badger");
    EXPECT_EQ(first.CurrentRenderObject(), second.CurrentRenderObject());

    first.ShowSniper("heron");
    EXPECT_EQ(source.RenderReceiverCount(), 1);
    // This reference becomes empty when the model is destroyed, which is how the last line can
    // tell that the source has let go of it.
    const Ref<Object> model = second.CurrentRenderObject();
    second.GetObject().Destroy();
    RunFrames(2);
    EXPECT_FALSE(source.GetObject().IsActive());
    EXPECT_FALSE(model);
}

TEST_F(PreviewPoolTest, AViewShowsNothingWhileEverySourceIsBusy) {
    RenderTextureView &first = NewView(), &late = NewView();
    first.ShowRifle("wren");
    // Two different rifles take up the sources there are for rifles, so a third finds none free.
    NewView().ShowRifle("badger");
    late.ShowRifle("magpie");
    EXPECT_EQ(late.CurrentRenderObject(), nullptr);

    first.Hide();
    // The view has to ask again, since the earlier request was refused.
    late.ShowRifle("magpie");
    EXPECT_NE(late.CurrentRenderObject(), nullptr);
}

TEST_F(PreviewPoolTest, AnAgentOnATurntableTurnsWithItFeetAndAll) {
    Asset<agents::SoldierSystem>().LoadData();
    Object& source = *Instantiate("previews/agent_source");
    source.SetActive(true);
    auto& view = *source.Find("View")->Get<agents::SoldierView>();
    view.Show("ranger");
    // Gives the soldier time to settle into his clip before the feet are measured.
    RunSeconds(1);
    auto& turntable = *source.Find("Turntable")->Get<ModelViewRotator>();
    turntable.Hold();
    float slip = 0;
    for (int frame = 0; frame < 30; ++frame) {
        turntable.Drag({40, 0});
        RunFrames();
        for (const std::string side : {"_l", "_r"}) {
            const Object& body = view.CurrentSoldier()->GetObject();
            // Keeps the worst distance over both feet and all frames, so that a slip in a single
            // frame is enough to fail.
            slip = std::max(
                slip, Distance(body.Find("rigbone_foot" + side)->Position(), body.Find("step" + side)->Position()));
        }
    }
    EXPECT_LT(slip, 0.01F) << "metres between a foot and where the clip puts it on the plinth";
}

TEST_F(PreviewPoolTest, ADroppedModelRestsForTwoSecondsAndThenEasesBack) {
    auto& turntable = *Build(R"({ "components": { "ModelViewRotator": {} } })")->Get<ModelViewRotator>();
    const auto turn = [&turntable] { return Angle(turntable.GetObject().Rotation(), NoRotation); };
    turntable.Hold();
    turntable.Drag({300, 0});
    // As long as the model is held it must not turn back, however long that takes. The two seconds
    // of rest count from the release.
    RunSeconds(3);
    turntable.Release();
    RunSeconds(1.9F);
    // 300 units at 0.2 degrees each, still untouched shortly before the rest is over.
    EXPECT_NEAR(turn(), 60, 0.1);
    RunSeconds(2);
    EXPECT_LT(turn(), 0.5F);
}

}  // namespace
}  // namespace game::previews
