/*
 * Walks a NavAgent over boxes and checks its route, its height and the destinations it refuses. A
 * test sets a destination, then lets Walk run frames and collect the places passed until the agent
 * arrives. Those places are compared with plain geometry, so a shortcut through a wall or feet off
 * a ramp shows up.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class NavigationTest : public WorldTest {
protected:
    Object* Box(Vec3 center, Vec3 size, Vec3 angles = Vec3(0)) {
        Object* box = Build(R"({ "components": { "BoxCollider": {} } })");
        box->SetPose(center, Euler(angles));
        box->SetLocalScale(size);
        return box;
    }

    /// The places it passed through.
    std::vector<Vec3> Walk() {
        std::vector<Vec3> trail;
        // The cap of 2000 frames ends the loop for an agent that gets stuck.
        while (trail.size() < 2000 && (agent.IsPathPending() || agent.RemainingDistance() > agent.stoppingDistance)) {
            RunFrames();
            trail.push_back(Position());
        }
        return trail;
    }
    Vec3 Position() const { return agent.GetObject().Position(); }

    Object* ground = Box({0, -0.5F, 0}, {60, 1, 60});
    NavAgent& agent = *Build(R"({ "components": { "NavAgent": { "speed": 3 } } })")->Get<NavAgent>();
};

TEST_F(NavigationTest, WalksRoundAWallAndStraightOnceItIsGone) {
    Object* wall = Box({0, 0.5F, 5}, {20, 1, 0.6F});
    ASSERT_TRUE(agent.SetDestination({0, 0, 10}));
    EXPECT_TRUE(agent.IsPathPending());
    // The wall ends at x = 10, so the way round is at least 2 * sqrt(10 * 10 + 5 * 5) = 22.4 m,
    // plus room to clear its end.
    EXPECT_NEAR(agent.RemainingDistance(), 23.5F, 1);
    for (const Vec3 place : Walk()) {
        ASSERT_FALSE(std::abs(place.x) < 10 && std::abs(place.z - 5) < 0.3F);
        ASSERT_NEAR(place.y, 0, 0.01F);
    }
    EXPECT_LT(Distance(Position(), {0, 0, 10}), 0.06F);

    wall->SetActive(false);
    ASSERT_TRUE(agent.SetDestination({0, 0, 0}));
    RunSeconds(1);
    EXPECT_NEAR(agent.Velocity().z, -3, 0.01F);
    EXPECT_NEAR(agent.GetObject().Forward().z, -1, 0.01F);
}

TEST_F(NavigationTest, ClimbsARampWithItsFeetOnIt) {
    Box({0, 1, 12}, {4, 2, 4});
    Box({0, 0.9F, 7}, {2, 0.2F, 6.4F}, {-18.4F, 0, 0});
    ASSERT_TRUE(agent.SetDestination({1, 2, 13}));
    // The ramp's top rises from 0 at z = 4 to 2 at z = 10, so at z = 7 the feet belong at height
    // 1.
    for (const Vec3 place : Walk()) ASSERT_NEAR(place.y, Clamp((place.z - 4) / 3, 0, 2), 0.08F) << place.z;
    EXPECT_LT(Distance(Position(), {1, 2, 13}), 0.06F);
}

TEST_F(NavigationTest, RefusesWhatIsOffTheGroundAndGoesAsNearAsItCanToAnIsland) {
    EXPECT_FALSE(agent.SetDestination({0, 0, 35}));
    EXPECT_FALSE(agent.SetDestination({0, 6, 5}));
    EXPECT_FALSE(agent.SetDestination({0, 0, 1e6F}));
    EXPECT_EQ(agent.RemainingDistance(), 0);

    Box({0, 1.5F, 12}, {4, 3, 4});
    ASSERT_TRUE(agent.SetDestination({0, 3, 12}));
    EXPECT_LT(Walk().size(), 400U);
    // The block reaches 2 m from its centre, and the agent stops just short of its side, on the
    // ground.
    EXPECT_NEAR(Distance(Position(), {0, 0, 12}), 2.4F, 0.5F);
}

}  // namespace
}  // namespace platform
