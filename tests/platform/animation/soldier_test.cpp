#include <functional>

#include "platform/animation/aim_constraint.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class SoldierTest : public WorldTest {
protected:
    void SetUp() override {
        body = Instantiate("figures/agent_ranger");
        animator = body->Get<Animator>();
    }

    void TakeCover(bool isHigh, bool isRight) {
        animator->SetBool("aim", false);
        animator->SetFloat("cover_height", isHigh);
        animator->SetFloat("cover_direction", isRight);
        animator->SetFloat("speed", 1);
        RunHolding(0.8F, false);
        animator->SetFloat("speed", 0);
        RunHolding(0.8F);
    }
    /// Runs frames, in each of which the hands must be on the weapon; at the end, once the pose is still, the feet
    /// must be where the clip puts them too. (On the way a planted foot keeps its place on the ground, and then steps.)
    void RunHolding(float seconds, bool isSettling = true) {
        float slip = 0;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            RunFrames();
            for (const std::string side : {"_l", "_r"})
                slip = std::max(slip, Distance(At("hand" + side), At("grip" + side)));
        }
        for (const std::string side : {"_l", "_r"}) {
            if (isSettling) slip = std::max(slip, Distance(At("rigbone_foot" + side), At("step" + side)));
        }
        EXPECT_LT(slip, 0.05F) << animator->StateName();
    }
    Vec3 At(const std::string& name) const { return body->Find(name)->Position(); }
    static bool IsHitFromTheFront(float x, float y) {
        return static_cast<bool>(Use<Physics>().Raycast({x, y, 5}, -WorldForward, 10));
    }

    Object* body = nullptr;
    Animator* animator = nullptr;
};

TEST_F(SoldierTest, IsHiddenInEveryCoverAndShowsHeadAndChestWhenAiming) {
    for (const bool isHigh : {false, true}) {
        for (const float side : {-1.0F, 1.0F}) {
            SCOPED_TRACE(testing::Message() << "high " << isHigh << ", side " << side);
            TakeCover(isHigh, side > 0);
            for (float along = 0; along < 2; along += 0.04F) {
                EXPECT_FALSE(isHigh ? IsHitFromTheFront(side * 0.4F, along) : IsHitFromTheFront(along - 1, 1.01F));
            }
            animator->SetBool("aim", true);
            RunHolding(0.3F);
            for (const char* point : {"HeadPoint", "BodyPoint"}) {
                EXPECT_GT(isHigh ? side * At(point).x - 0.4F : At(point).y - 1, 0.08F) << point;
                EXPECT_TRUE(IsHitFromTheFront(At(point).x, At(point).y));
            }
        }
    }
}

/// How far, over the ground, each foot that stays on it for that many frames slides; nothing for one that lifts.
std::array<float, 2> SlideOfPlantedFeet(World& world, const Object& body, int frames) {
    constexpr float Sole = 0.105F;
    const auto at = [&](int side) { return body.Find(side == 0 ? "rigbone_foot_l" : "rigbone_foot_r")->Position(); };
    std::array<Vec3, 2> last{at(0), at(1)};
    std::array<float, 2> slid{};
    std::array<bool, 2> isLifted{};
    for (int frame = 0; frame < frames; ++frame) {
        world.Frame(1.0F / 60);
        for (int side = 0; side < 2; ++side) {
            const Vec3 foot = at(side);
            isLifted[side] = isLifted[side] || foot.y >= Sole;
            slid[side] += Length(ProjectOnPlane(foot - last[side], WorldUp));
            last[side] = foot;
        }
    }
    for (int side = 0; side < 2; ++side) {
        if (isLifted[side]) slid[side] = 0;
    }
    return slid;
}

/// Leaning out to aim and back, in cover or in the open, a foot that does not lift keeps its place on the ground.
TEST_F(SoldierTest, KeepsAFootThatDoesNotLiftInPlaceBetweenCoverAndAim) {
    for (const bool isHigh : {false, true}) {
        for (const bool isRight : {false, true}) {
            TakeCover(isHigh, isRight);
            for (const bool isAiming : {true, false}) {
                animator->SetBool("aim", isAiming);
                EXPECT_THAT(SlideOfPlantedFeet(world, *body, 48), testing::Each(testing::Lt(0.01F)))
                    << "high " << isHigh << ", right " << isRight << ", aiming " << isAiming;
            }
        }
    }
    Object* enemy = Instantiate("figures/default_enemy");
    enemy->SetPosition({5, 0, 0});
    auto& enemyAnimator = *enemy->Get<Animator>();
    enemyAnimator.SetBool("alarm", true);
    RunSeconds(2);
    for (const float flame : {0.0F, 1.0F}) {
        enemyAnimator.SetFloat("flame", flame);
        for (const bool isAiming : {true, false}) {
            enemyAnimator.SetBool("aim", isAiming);
            EXPECT_THAT(SlideOfPlantedFeet(world, *enemy, 48), testing::Each(testing::Lt(0.01F)))
                << "in the open, flame " << flame << ", aiming " << isAiming;
        }
    }
}

/// The most that a foot slides over the ground in one stay on it, through `frames` frames in each of which `move` first
/// moves the figure.
float LargestSlideOnTheGround(World& world, Object& body, int frames, const std::function<void(Object&)>& move) {
    constexpr float Sole = 0.105F;
    const auto at = [&](int side) { return body.Find(side == 0 ? "rigbone_foot_l" : "rigbone_foot_r")->Position(); };
    std::array<Vec3, 2> last{at(0), at(1)};
    std::array<float, 2> slid{};
    float largest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        move(body);
        world.Frame(1.0F / 60);
        for (int side = 0; side < 2; ++side) {
            const Vec3 foot = at(side);
            const bool isDown = foot.y - body.Position().y < Sole && last[side].y - body.Position().y < Sole;
            slid[side] = isDown ? slid[side] + Length(ProjectOnPlane(foot - last[side], WorldUp)) : 0;
            largest = std::max(largest, slid[side]);
            last[side] = foot;
        }
    }
    return largest;
}

/// Whatever the root and the pose do above it, a foot on the ground keeps its place there, and steps when it has to:
/// as the man is turned to face his cover on arriving, turns on the spot, runs round a corner, sets off from a cover,
/// or comes to it and stops while his run fades into the cover's pose.
TEST_F(SoldierTest, KeepsAFootOnTheGroundInPlaceAsTheRootTurnsAndGoes) {
    constexpr float Run = 5.5F / 60;
    const auto turn = [](float degrees) {
        return [degrees](Object& man) { man.SetLocalEulerAngles(man.LocalEulerAngles() + Vec3(0, degrees, 0)); };
    };
    const auto run = [](Object& man) { man.SetPosition(man.Position() + man.Forward() * Run); };
    struct Case {
        const char* what;
        bool isHigh;
        /// Frames run out of the cover, the root going on, before those watched.
        int runUp;
        /// `speed` while they are watched.
        float speed;
        int frames;
        std::function<void(Object&)> move;
    };
    int frame = 0;
    const Case cases[] = {
        {"turned to his cover at once", true, 0, 0, 60, [&](Object& man) { turn(frame++ == 0 ? 15.0F : 0)(man); }},
        {"turning on the spot", false, 0, 0, 60, turn(2)},
        {"running round a corner", true, 60, 1, 30,
         [&](Object& man) {
             run(man);
             man.SetForward(Lerp(man.Forward(), WorldRight, 0.13F));
         }},
        {"setting off from a cover", true, 0, 1, 40, run},
        {"stopping at a high cover", true, 57, 0, 40, [](Object&) {}},
        {"stopping at a low cover", false, 62, 0, 40, [](Object&) {}},
    };
    for (const Case& each : cases) {
        body->SetLocalEulerAngles({0, 0, 0});
        TakeCover(each.isHigh, true);
        animator->SetFloat("speed", 1);
        LargestSlideOnTheGround(world, *body, each.runUp, run);
        animator->SetFloat("speed", each.speed);
        frame = 0;
        EXPECT_LT(LargestSlideOnTheGround(world, *body, each.frames, each.move), 0.015F) << each.what;
        animator->SetFloat("speed", 0);
        body->SetPosition({0, 0, 0});
        RunHolding(1);
    }
}

// Both feet left behind by a turn at once step one after the other: both off the ground together, he would hop. Slow
// turns, as when he swings to his aim, leave them behind at the same frame.
TEST_F(SoldierTest, StepsOneFootAtATimeAsHeTurnsOnTheSpot) {
    for (const float degrees : {0.2F, -0.15F, 1.0F}) {
        body->SetLocalEulerAngles({0, 0, 0});
        TakeCover(true, true);
        const float left = At("rigbone_foot_l").y + 0.02F, right = At("rigbone_foot_r").y + 0.02F;
        int lifted = 0, bothLifted = 0;
        for (int frame = 0; frame < 240; ++frame) {
            body->SetLocalEulerAngles(body->LocalEulerAngles() + Vec3(0, degrees, 0));
            RunFrames();
            const bool isLeftUp = At("rigbone_foot_l").y > left, isRightUp = At("rigbone_foot_r").y > right;
            lifted += isLeftUp || isRightUp;
            bothLifted += isLeftUp && isRightUp;
        }
        EXPECT_GT(lifted, 0) << degrees;
        EXPECT_EQ(bothLifted, 0) << degrees;
        RunHolding(1);
    }
}

// A man edging along as slowly as a fading pose moves his feet steps as often at any frame rate: how far a foot may be
// left behind before it steps depends on how fast its place goes, not on how far it goes in a frame.
TEST_F(SoldierTest, StepsAsOftenAtAnyFrameRateAsHeEdgesAlong) {
    std::vector<int> steps;
    for (const float rate : {30.0F, 60.0F, 144.0F}) {
        frameSeconds = FrameSeconds;
        body->SetPosition({0, 0, 0});
        TakeCover(true, true);
        frameSeconds = 1 / rate;
        const float ground = At("rigbone_foot_l").y + 0.02F;
        int lifts = 0;
        bool wasUp = false;
        for (float time = 0; time < 3; time += frameSeconds) {
            body->SetPosition(body->Position() + WorldRight * (0.04F * frameSeconds));
            RunFrames();
            const bool isUp = At("rigbone_foot_l").y > ground;
            lifts += isUp && !wasUp;
            wasUp = isUp;
        }
        steps.push_back(lifts);
    }
    frameSeconds = FrameSeconds;
    // A step more or less, as the frames fall.
    EXPECT_GT(steps[1], 1);
    EXPECT_THAT(steps, testing::Each(testing::AllOf(testing::Ge(steps[1] - 1), testing::Le(steps[1] + 1))));
}

TEST_F(SoldierTest, PointsHisWeaponAtTheTarget) {
    body->SetLocalEulerAngles({0, 90, 0});
    TakeCover(false, true);
    auto& aim = *body->Get<AimConstraint>();
    aim.target = Object::Create("Target");
    aim.target->SetPosition({20, 9, 6});
    aim.weight = 1;
    animator->SetBool("aim", true);
    RunHolding(1);
    EXPECT_LT(Angle(body->Find("weapon")->Forward(), aim.target->Position() - At("weapon")), 2);
}

TEST_F(SoldierTest, LetsGoOfAGrenadeEvenWhenToldToRun) {
    TakeCover(true, true);
    int throws = 0;
    animator->OnEvent.Listen(body, [&](std::string_view event) {
        if (event != "GrenadeThrow") return;
        ++throws;
        EXPECT_GT(At("hand_l").y, At("HeadPoint").y);
    });
    animator->SetTrigger("grenade");
    animator->SetFloat("speed", 1);
    RunSeconds(1.5F);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(animator->StateName(), "run");
}

struct Gait {
    const char* figure;
    const char* gait;
    /// Metres a second over the ground.
    float speed;
    /// `run` of an enemy, `run_height` of an agent: 0 for a crouched run.
    float run;
};

/// A foot on the ground goes back as fast as the man goes on, whatever his pace: it does not skate, neither on the
/// whole stance nor at any frame of it, when it comes down or lifts.
TEST(SoldierGaitTest, KeepsThePlantedFootStillAtEveryPace) {
    constexpr float Frame = 1.0F / 60;
    constexpr float Sole = 0.105F;
    const Gait gaits[] = {
        {"figures/default_enemy", "patrol walk", 1.3F, 1}, {"figures/default_enemy", "slow walk", 0.9F, 1},
        {"figures/default_enemy", "run for cover", 3, 1},  {"figures/default_enemy", "crouched run", 3, 0},
        {"figures/default_enemy", "fast run", 4.2F, 1},    {"figures/agent", "run", 5.5F, 1},
        {"figures/agent", "crouched run", 5.5F, 0},        {"figures/agent", "slow run", 4, 1},
        {"figures/default_enemy", "walk into jog", 2, 1},
    };
    for (const Gait& gait : gaits) {
        SCOPED_TRACE(testing::Message() << gait.figure << ", " << gait.gait);
        World world;
        Object* body = Instantiate(gait.figure);
        auto& animator = *body->Get<Animator>();
        const bool isAgent = std::string_view(gait.figure) == "figures/agent";
        // An agent's graph takes `speed` as running or not; an enemy's as metres a second.
        animator.SetFloat("speed", isAgent ? 1 : gait.speed);
        animator.SetFloat(isAgent ? "run_height" : "run", gait.run);

        std::array<Vec3, 2> last{};
        float drift = 0, fastest = 0;
        int planted = 0;
        for (int frame = 0; frame < 180; ++frame) {
            body->SetPosition(body->Position() + body->Forward() * gait.speed * Frame);
            world.Frame(Frame);
            for (int side = 0; side < 2; ++side) {
                const Vec3 foot = body->Find(side == 0 ? "rigbone_foot_l" : "rigbone_foot_r")->Position();
                // After a second, once the gait has taken over.
                if (frame > 60 && foot.y < Sole && last[side].y < Sole) {
                    drift += Dot(foot - last[side], body->Forward()) / Frame;
                    fastest = std::max(fastest, Length(ProjectOnPlane(foot - last[side], WorldUp)) / Frame);
                    ++planted;
                }
                last[side] = foot;
            }
        }
        ASSERT_GT(planted, 10);
        EXPECT_LT(std::abs(drift / static_cast<float>(planted)), 0.1F * gait.speed);
        EXPECT_LT(fastest, std::max(0.25F, 0.06F * gait.speed));
    }
}

}  // namespace
}  // namespace platform
