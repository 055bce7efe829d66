/*
 * Runs tweens in a test world and checks the value and the callback log that they leave. Each test
 * starts with a new owner, a zero value and an empty log. To animates that value through a getter
 * and a setter, and After advances time and reads the value back.
 */
#include "platform/tween/tween.h"

#include "platform/core/time.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

struct TweenTest : WorldTest {
    Tween To(float to, float seconds) {
        return TweenTo(owner, [this] { return value; }, [this](float v) { value = v; }, to, seconds);
    }
    float After(float seconds) {
        RunSeconds(seconds);
        return std::round(value * 100) / 100;
    }

    Object* owner = Object::Create("Owner");
    float value = 0;
    std::string log;
};

TEST_F(TweenTest, EasesOutAfterItsDelayOnItsOwnClock) {
    To(100, 1).SetDelay(0.5F).RealTime().OnComplete([&] { log += "done"; }).OnKill([&] { log += ",killed"; });
    Time::SetScale(0);
    // The start value is read after this line, not when the tween is made. Half way through,
    // easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way: 20 + 80 * 0.75 = 80.
    value = 20;
    EXPECT_EQ(After(0.4F), 20);
    EXPECT_EQ(After(0.6F), 80);
    EXPECT_EQ(After(0.5F), 100);
    EXPECT_EQ(log, "done,killed");
}

TEST_F(TweenTest, NoDurationAppliesAtOnceUnlessItIsDueLater) {
    To(1, 0);
    EXPECT_EQ(value, 1);
    Sequence(owner).AppendInterval(0.5F).Append(To(2, 0));
    EXPECT_EQ(After(0.4F), 1);
    EXPECT_EQ(After(0.2F), 2);
}

TEST_F(TweenTest, SequencesChainAndLoop) {
    const auto chain = [&] {
        value = 0;
        return Sequence(owner)
            .Append(To(10, 1).SetEase(Ease::Linear))
            .Join(DelayedCall(owner, 0.5F, [&] { log += "j"; }))
            .AppendCallback([&] { log += "c"; })
            .Append(To(30, 1).SetEase(Ease::Linear));
    };
    const Tween restart = chain().SetLoops(2);
    // Braces evaluate the calls from left to right, so these reads fall at 0.5, 1.5, 2.5, 3.5 and
    // 4.5 s. The second pass begins at 2 s, from 0 again.
    EXPECT_EQ((std::vector{After(0.5F), After(1), After(1), After(1), After(1)}),
              (std::vector<float>{5, 20, 5, 20, 30}));
    EXPECT_EQ(log, "jcjc");
    EXPECT_FALSE(restart.IsActive());

    chain().SetLoops(Tween::Forever, LoopType::Yoyo);
    // The reads at 2.5 and 3.5 s fall on the way back.
    EXPECT_EQ((std::vector{After(1.5F), After(1), After(1), After(1), After(1)}),
              (std::vector<float>{20, 20, 5, 5, 20}));
}

TEST_F(TweenTest, CanBeKilledInItsOwnCallback) {
    Tween tween = To(1, 1);
    tween.OnUpdate([&] { tween.Kill(); }).OnComplete([&] { log += "done"; }).OnKill([&] { log += "killed"; });
    Sequence(owner).AppendCallback([] { KillAllTweens(); }).AppendCallback([&] { log += "late"; });
    EXPECT_LT(After(2), 0.1F);
    EXPECT_EQ(log, "killed");
}

TEST_F(TweenTest, EndsWithItsOwnerOrTarget) {
    Object *target = Object::Create("Target"), *shaken = Object::Create("Shaken");
    const Tween move = TweenMove(shaken, *target, {1, 0, 0}, 1);
    TweenShakeScale(shaken, *shaken, Vec3(1), 0.5F);
    To(1, 1).OnKill([&] { log += "killed"; });
    target->Destroy();
    owner->Destroy();
    RunSeconds(0.2F);
    EXPECT_FALSE(move.IsActive());
    EXPECT_NE(shaken->LocalScale(), Vec3(1));
    EXPECT_LT(After(1), 0.1F);
    EXPECT_EQ(shaken->LocalScale(), Vec3(1));
    // A tween that ends with its owner does not call OnKill.
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace platform
