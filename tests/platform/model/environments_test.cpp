// Holds every environment to the promises of docs/environments.md, on which the missions rely.

#include <fmt/format.h>

#include "platform/assets/fields.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class EnvironmentsTest : public WorldTest {
protected:
    // A lane is given as least x, least z, greatest x, greatest z. It must be more than 2 wide and
    // deep, because the diagonal below starts and ends 1 inside its corners.
    static void ExpectLevelAndFree(const std::vector<float>& lane) {
        constexpr float Step = 0.6F, Inset = 0.15F, Headroom = 2.2F, Tolerance = 0.05F;
        for (float x = lane[0] + Inset; x < lane[2]; x += Step) {
            for (float z = lane[1] + Inset; z < lane[3]; z += Step) {
                // The ray falls from 2.2 to -2.2 and reports the first thing it meets. Anything
                // that stands or hangs in the lane below 2.2 is therefore hit before the ground
                // and fails the check of the height.
                const auto hit = Use<Physics>().Raycast({x, Headroom, z}, -WorldUp, 2 * Headroom);
                ASSERT_TRUE(hit) << "no ground at " << x << ", " << z;
                ASSERT_NEAR(hit->point.y, 0, Tolerance) << "at " << x << ", " << z;
            }
        }
        const Vec3 from(lane[0] + 1, 0, lane[1] + 1), to(lane[2] - 1, 0, lane[3] - 1);
        EXPECT_FALSE(Use<Physics>().Raycast(from + WorldUp, to - from, Distance(from, to)));
        EXPECT_TRUE(Use<Navigation>().FindPath(from, to));
    }
};

TEST_F(EnvironmentsTest, LanesAreLevelFreeAndWalkable) {
    for (const std::string& file : Use<Content>().List("models/environments")) {
        const Node clear = Use<Content>().Read(file).Find("clear");
        if (!clear) continue;
        // The collider wants the name without the leading folder: "models/environments/x" becomes
        // "environments/x".
        Object* ground = Build(fmt::format(R"({{"components": {{"ModelCollider": {{"model": "{}"}}}}}})",
                                           file.substr(file.find('/') + 1)));
        for (const char* name : {"west", "centre", "east", "south", "north"}) {
            SCOPED_TRACE(file + " " + name);
            if (const Node lane = clear.Find(name)) ExpectLevelAndFree(lane.As<std::vector<float>>());
        }
        // The next environment is built in the same place, so this one has to be gone before its
        // rays are cast.
        ground->Destroy();
        RunFrames();
    }
}

// A bullet that the eye sees strike a post must stop there, or a man whom a post hides from the scope still falls.
TEST_F(EnvironmentsTest, PostsAsThickAsAHeadStopShots) {
    // The two distances bracket the surface that the shot must meet. For the pole the ray starts
    // at x = -3, so a hit between 2.8 and 3 lies at x from -0.2 to 0: the collider neither stands
    // out far beyond the post nor lets the shot past its middle.
    struct Case {
        const char* model;
        Vec3 from, direction;
        float nearest, farthest;
    };
    // At the height of a standing man's head.
    const Case cases[] = {
        {"props/telegraph_pole", {-3, 1.6F, 0}, {1, 0, 0}, 2.8F, 3},
        {"forts/watchtower", {1.72F, 1.6F, 5}, {0, 0, -1}, 3, 3.3F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Object* post = Build(fmt::format(R"({{"components": {{"ModelCollider": {{"model": "{}"}}}}}})", c.model));
        RunFrames();
        const auto hit = Use<Physics>().Raycast(c.from, c.direction, 10);
        ASSERT_TRUE(hit);
        EXPECT_GE(hit->distance, c.nearest);
        EXPECT_LE(hit->distance, c.farthest);
        post->Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace platform
