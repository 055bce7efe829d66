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
        RunHolding(0.8F);
        animator->SetFloat("speed", 0);
        RunHolding(0.8F);
    }
    /// Runs frames, in each of which the hands must be on the weapon and the feet where the clip puts them.
    void RunHolding(float seconds) {
        float slip = 0;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            RunFrames();
            for (const std::string side : {"_l", "_r"}) {
                slip = std::max({slip, Distance(At("hand" + side), At("grip" + side)),
                                 Distance(At("rigbone_foot" + side), At("step" + side))});
            }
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

}  // namespace
}  // namespace platform
