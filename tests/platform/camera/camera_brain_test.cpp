/*
 * Runs a small rig of virtual cameras and checks where the brain puts the real camera, frame by
 * frame. The tests enable, disable or destroy virtual cameras; the brain picks one by priority and
 * by which was enabled last, and blends or cuts to it. Most positions differ in x alone, so X
 * tells how far a blend has come.
 */
#include "platform/camera/camera_brain.h"

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class CameraBrainTest : public WorldTest {
protected:
    VirtualCamera& Named(std::string_view name) { return *rig->Find(name)->Get<VirtualCamera>(); }
    float X() const { return brain.GetObject().Position().x; }

    // Must be declared before brain, which is looked up in it when the fixture is constructed.
    Object* rig = Build(R"({ "children": [
      { "name": "Main", "components": { "Camera": {},
        "CameraBrain": { "defaultBlend": 1, "blends": [ { "to": "Kill", "seconds": 0 } ] } } },
      { "name": "Far", "components": { "VirtualCamera": { "fieldOfView": 60 } } },
      { "name": "Aim", "position": [10, 0, 0], "components": { "VirtualCamera": { "fieldOfView": 20, "enabled": false } } },
      { "name": "Kill", "position": [-7, 0, 0], "components": { "VirtualCamera": { "priority": 600, "enabled": false } } },
      { "name": "Runner" } ] })");
    CameraBrain& brain = *rig->GetInChildren<CameraBrain>();
};

TEST_F(CameraBrainTest, BlendsToTheCameraEnabledLastAndCutsToAHigherOneWhereTold) {
    RunFrames();
    Named("Aim").SetEnabled(true);
    RunSeconds(0.5F);
    // Half of the one second blend: x is midway between 0 and 10, and the field of view midway
    // between 60 and 20.
    EXPECT_NEAR(X(), 5, 0.01F);
    EXPECT_NEAR(brain.Get<Camera>()->fieldOfView, 40, 0.1F);

    Named("Aim").SetEnabled(false);
    RunFrames();
    EXPECT_NEAR(X(), 5, 0.05F) << "a blend that is turned round starts from what was shown";

    Named("Kill").SetEnabled(true);
    // Enabled last, but without the priority of Kill, so the view must stay at -7.
    Named("Aim").SetEnabled(true);
    RunFrames();
    EXPECT_EQ(X(), -7);

    CameraBlends cuts;
    cuts.blends = {{.from = "Kill"}};
    // The brain gets only the address, so cuts has to live through the frames run below.
    brain.customBlends = &cuts;
    rig->Find("Kill")->Destroy();
    RunFrames(2);
    EXPECT_EQ(X(), 10);
}

// As when he reaches a cover while the view still swings round to it and the aim camera takes over.
TEST_F(CameraBrainTest, ABlendCutShortGoesOnUnderTheNextOneSoThatTheViewDoesNotStopDead) {
    VirtualCamera& near = *Build(R"({ "name": "Near", "position": [4, 0, 10],
      "components": { "VirtualCamera": { "priority": 20, "enabled": false } } })")
                               ->Get<VirtualCamera>();
    RunFrames();
    Named("Aim").SetEnabled(true);
    RunSeconds(0.4F);
    float last = X();
    RunFrames();
    const float pace = X() - last;
    ASSERT_GT(pace, 0.1F);

    near.SetEnabled(true);
    last = X();
    RunFrames();
    // If the interrupted blend froze where it stood, only the first small step of the new one
    // would move the view, and the pace would collapse.
    EXPECT_GT(X() - last, 0.8F * pace) << "metres in the frame after";
    RunSeconds(1);
    EXPECT_NEAR(X(), 4, 0.001F);
    EXPECT_EQ(brain.GetObject().Position().z, 10);
}

TEST_F(CameraBrainTest, ABlendKeepsItsPaceInSlowMotionAndStandsStillInAPause) {
    RunFrames();
    Time::SetScale(0.01F);
    Named("Aim").SetEnabled(true);
    RunSeconds(0.5F);
    EXPECT_NEAR(X(), 5, 0.01F);

    Time::SetScale(0);
    RunSeconds(1);
    brain.updateMode = CameraBrain::UpdateMode::FixedStep;
    // The change to Kill takes 0 seconds, so a single update would show -7; that x stays at 5
    // proves that none took place.
    Named("Kill").SetEnabled(true);
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01F);
}

TEST_F(CameraBrainTest, FollowsWithDampingAndShakesOnlyThePicture) {
    Object* runner = rig->Find("Runner");
    VirtualCamera& far = Named("Far");
    far.follow = far.lookAt = runner;
    far.followOffset = {0, 0, -4};
    far.followDamping = 1;
    runner->SetRotation(Euler(0, 90, 0));
    RunFrames();
    // The runner faces along x, which turns the offset of -4 in z into -4 in x. The first frame
    // goes there without damping.
    EXPECT_NEAR(X(), -4, 0.001F);

    runner->SetPosition({100, 0, 0});
    far.noise.amplitudeGain = 2;
    RunSeconds(0.5F);
    // The target jumps from -4 to 96. After half of the damping time a tenth of those 100 is left:
    // 96 - 10 = 86.
    EXPECT_NEAR(X(), 86, 0.1F);
    EXPECT_LT(Distance(far.GetObject().Forward(), WorldRight), 0.0001F);
    EXPECT_GT(Distance(brain.GetObject().Forward(), WorldRight), 0.001F);
}

}  // namespace
}  // namespace platform
