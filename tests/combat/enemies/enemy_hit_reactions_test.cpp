#include "combat/enemies/enemy_hit_reactions.h"

#include "platform/animation/animator.h"
#include "tests/combat/battlefield_test.h"

namespace game::enemies {
namespace {

/// A body whose graph moves a marker along x by the flinch's angle while it flinches, and that looks along +x.
class EnemyHitReactionsTest : public BattlefieldTest {
protected:
    void SetUp() override {
        Use<Content>().Provide("animation/flinch", R"({
            "parameters": { "GetHitAngle": 0, "get_hit": "trigger" },
            "poses": { "still": { "Marker.position": [0, 9, 0] },
                       "left": { "Marker.position": [-180, 0, 0] }, "right": { "Marker.position": [180, 0, 0] } },
            "layers": [ { "states": { "rest": "still", "hit": { "by": "GetHitAngle", "blend": [[-180, "left"], [180, "right"]] } },
                          "transitions": [ { "to": "hit", "when": "get_hit", "fade": 0 },
                                           { "from": "hit", "to": "rest", "after": 0.1, "fade": 0 } ] } ] })");
        body = Build(R"({ "components": { "DamageReceiver": { "health": 100 }, "Animator": { "graph": "flinch" },
                                          "EnemyHitAnimation": {} },
                          "children": [ { "name": "HeadPoint", "rotation": [0, 90, 0] }, { "name": "Marker" } ] })");
        RunFrames();
    }

    /// A bullet of that damage from that side. If he flinched, how many degrees his angle is off the expected one (-180
    /// and 180 being the same side).
    std::optional<float> Flinch(Vec3 from, float angle = 0, int damage = 1) {
        body->Get<hits::DamageReceiver>()->BulletHit(damage, {}, from, false, -from);
        RunFrames();
        if (body->Get<Animator>()->StateName() != "hit") return std::nullopt;
        return std::abs(std::remainder(body->Find("Marker")->LocalPosition().x - angle, 360.0F));
    }

    Object* body = nullptr;
};

TEST_F(EnemyHitReactionsTest, FlinchesAwayFromWhereTheBulletCameFromAtMostFourTimesASecond) {
    const Vec3 ahead = WorldRight, right = -WorldForward;
    const struct {
        Vec3 from;
        float angle;
    } cases[] = {{ahead, 0}, {-ahead, 180}, {right, 90}, {-right, -90}, {Normalized(ahead + right + WorldUp), 54.7F}};
    for (const auto& test : cases) {
        EXPECT_LT(Flinch(test.from, test.angle).value_or(999), 1) << test.angle;
        RunSeconds(0.3F);
    }

    ASSERT_TRUE(Flinch(ahead));
    RunSeconds(0.15F);
    EXPECT_FALSE(Flinch(right)) << "0.17 s after the last flinch";
    RunSeconds(0.1F);
    EXPECT_LT(Flinch(-right, -90).value_or(999), 1);
    RunSeconds(0.3F);
    EXPECT_FALSE(Flinch(ahead, 0, 1000)) << "the killing bullet";
}

}  // namespace
}  // namespace game::enemies
