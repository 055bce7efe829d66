/*
 * Checks particle emitters and trails by counting particles and reading the quads they produce,
 * then checks how quads are thinned out and outlined for drawing. The effect tests build objects
 * from JSON, run game time for a known span and compare the count with rate times time, or rate
 * times life once particles die as fast as they appear. The last two tests need no world: they
 * call ChooseQuads and InkOutline on data made on the spot.
 */
#include "platform/core/time.h"
#include "platform/particles/effect_atlas.h"
#include "platform/particles/particle_emitter.h"
#include "platform/particles/ribbons.h"
#include "platform/render/passes/effect_painter.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

using ParticlesTest = WorldTest;

std::vector<EffectQuad> QuadsOf(const VisualEffect& effect) {
    std::vector<EffectQuad> quads;
    effect.AppendQuads({}, quads);
    return quads;
}

TEST_F(ParticlesTest, AnEffectWaitsPlaysAndStopsAsAWholeOrAlone) {
    auto* effect = Build(R"({ "components": { "ParticleEmitter": { "autoPlay": false, "rate": 60, "life": 0.2 } },
        "children": [{ "components": { "ParticleEmitter": { "rate": 60, "life": 0.2 } } }] })")
                       ->Get<ParticleEmitter>();
    const auto* child = effect->GetObject().Child(0)->Get<ParticleEmitter>();
    // The child does not ask to wait, yet after five frames nothing is alive: the root's autoPlay
    // holds back the whole effect.
    RunFrames(5);
    EXPECT_FALSE(effect->IsAlive());

    effect->Play();
    RunSeconds(0.5F);
    // 0.5 s is longer than a life of 0.2 s, so the count has settled at 60 * 0.2 = 12.
    EXPECT_NEAR(effect->ParticleCount(), 12, 1);
    // With false the root stops alone, and its child goes on emitting.
    effect->Stop(false);
    RunSeconds(0.5F);
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_NEAR(child->ParticleCount(), 12, 1);

    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    // The root's own particles are long gone; those of the child keep the effect alive after both
    // have stopped.
    EXPECT_TRUE(effect->IsAlive());
}

TEST_F(ParticlesTest, ABlastEndsByItselfAndTakesNoDrawsFromTheGame) {
    // This is a copy of the generator's state. At the end both give their next value, and the two
    // match only if nothing drew from the game's generator in between.
    Random untouched = GameRandom();
    const Ref<Object> blast = Instantiate("effects/explosion");
    RunSeconds(1);
    EXPECT_TRUE(blast) << "its smoke is still rising";
    RunSeconds(3);
    EXPECT_FALSE(blast);
    EXPECT_EQ(GameRandom().Value(), untouched.Value());
}

TEST_F(ParticlesTest, ABurstAppearsWhereTheEffectIsPlacedAfterItsCreation) {
    Object* object = Build(R"({ "components": { "ParticleEmitter": { "burst": 1, "size": 0 } } })");
    object->SetPosition({3, 4, 5});
    RunFrames();
    // A size of 0 folds the quad onto the particle's centre, so any corner gives its place.
    EXPECT_EQ(QuadsOf(*object->Get<ParticleEmitter>()).at(0).corners[0], Vec3(3, 4, 5));
}

TEST_F(ParticlesTest, RateAndRadiusChangeWhileOnlyRealTimeRuns) {
    auto* scaled = Build(R"({ "components": { "ParticleEmitter": { "rate": 50 } } })")->Get<ParticleEmitter>();
    auto* real = Build(R"({ "components": { "ParticleEmitter": { "realTime": true, "life": 9, "size": 0 } } })")
                     ->Get<ParticleEmitter>();
    Time::SetScale(0);
    RunFrames(3);
    real->rate = 50;
    real->radius = 7;
    RunSeconds(1);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    // A life of 9 s outlasts the run, so no particle has died and the count is 50 * 1.
    EXPECT_NEAR(real->ParticleCount(), 50, 1);
    float farthest = 0;
    for (const EffectQuad& quad : QuadsOf(*real)) farthest = std::max(farthest, Length(quad.corners[0]));
    // The emitter sits at the origin, so the length is the distance from it. The range of 6 to 7
    // shows that the new radius of 7 is in use.
    EXPECT_NEAR(farthest, 6.5F, 0.5F);
}

TEST_F(ParticlesTest, AnEndlessEmitterKeepsItsRateAfterDays) {
    constexpr float Day = 86400;
    const auto* sparkles =
        Build(R"({ "components": { "ParticleEmitter": { "rate": 6, "life": 20 } } })")->Get<ParticleEmitter>();
    for (const float days : {4, 3}) {
        // One single frame lasts for days. After 4 days a float clock in seconds could only move
        // in steps of 1/32 s, too coarse to time an emitter well.
        world.Frame(days * Day);
        RunSeconds(5);
        // 5 s at 6 a second make 30, so the huge frame must neither leave particles behind nor owe
        // a burst of them.
        EXPECT_NEAR(sparkles->ParticleCount(), 30, 1) << "after " << days << " more days";
    }
}

TEST_F(ParticlesTest, ATrailReachesBackToTheStartAndThenRunsOut) {
    Object* bullet = Build(R"({ "components": { "Trail": { "time": 0.1 } } })");
    bullet->SetPosition({10, 0, 0});
    RunFrames();
    const std::vector<EffectQuad> quads = QuadsOf(*bullet->Get<Trail>());
    ASSERT_FALSE(quads.empty());
    // The first quad starts at the bullet's new place and the last one ends where it was built,
    // though both lie within a single frame.
    EXPECT_NEAR(quads.front().corners[0].x, 10, 1e-3F);
    EXPECT_NEAR(quads.back().corners[3].x, 0, 1e-3F);
    RunSeconds(0.2F);
    EXPECT_TRUE(QuadsOf(*bullet->Get<Trail>()).empty());
}

TEST(ChooseQuads, ThinsOutSmokeThatFillsTheScopeButKeepsSparks) {
    const View scope(Vec3(0), NoRotation, 10, 0.2F, 500, {540, 1110});
    constexpr int Count = 60;
    std::vector<EffectQuad> quads;
    for (int i = 0; i < Count; ++i) {
        for (const auto& [look, size] : {std::pair(EffectLook::Smoke, 8.0F), std::pair(EffectLook::Spark, 0.05F)}) {
            // The quads are added from near to far, from z = 20 to 25.9, with ranks from 0 up to
            // 59/60.
            quads.push_back({.corners = QuadCorners({0, 0, 20 + i * 0.1F}, WorldRight * size, WorldUp * size),
                             .look = look,
                             .rank = static_cast<float>(i) / Count});
        }
    }
    ChooseQuads(scope, quads);
    EXPECT_EQ(std::ranges::count(quads, EffectLook::Spark, &EffectQuad::look), Count);
    // About 3 of 60 smoke quads may stay, while the tiny sparks cost little and are kept in full.
    EXPECT_NEAR(std::ranges::count(quads, EffectLook::Smoke, &EffectQuad::look), 3, 1);
    // The list now starts with a farther quad than it ends with, the reverse of how it was filled.
    EXPECT_GT(quads.front().corners[0].z, quads.back().corners[0].z);
}

// Large quads are drawn only within these outlines, which must leave out nothing that filtering could pick up.
TEST(InkOutline, HoldsAllOfEachPictureWithRoomForFiltering) {
    const std::vector<std::uint8_t> pixels = PaintEffectAtlas();
    constexpr int Cell = EffectAtlasSize / EffectAtlasColumns;
    // Dividing by Cell - 1 puts the first pixel's coordinate at 0 and the last one's at 1.
    constexpr float Texel = 1.0F / (Cell - 1);
    for (int look = 0; look <= static_cast<int>(EffectLook::Pointer); ++look) {
        const std::vector<Vec2> outline = InkOutline(pixels, static_cast<EffectLook>(look));
        ASSERT_GE(outline.size(), 4U) << look;
        // How far inside every side, or below 0 outside one.
        const auto inside = [&](Vec2 point) {
            float least = std::numeric_limits<float>::max();
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Vec2 side = outline[(i + 1) % outline.size()] - outline[i];
                // The normal points to the left of the side, so a point inside a convex outline
                // that runs anticlockwise is positive for every side. For a side from (0, 0) to
                // (1, 0), the point (0.5, 0.2) gives 0.2.
                least = std::min(least, glm::dot(point - outline[i], Vec2(-side.y, side.x) / glm::length(side)));
            }
            return least;
        };
        const glm::ivec2 corner = glm::ivec2(look % EffectAtlasColumns, look / EffectAtlasColumns) * Cell;
        int inked = 0;
        for (int y = 0; y < Cell; ++y) {
            for (int x = 0; x < Cell; ++x) {
                // The fourth byte is alpha; pixels at 0 hold no ink and need no cover.
                if (pixels[((corner.y + y) * EffectAtlasSize + corner.x + x) * 4 + 3] == 0) continue;
                ++inked;
                // Filtering reaches no farther than 1.41 texels; beyond the quad's own edges nothing is drawn anyway.
                const bool isNearEdge = std::min({x, y, Cell - 1 - x, Cell - 1 - y}) < 2;
                if (!isNearEdge) ASSERT_GE(inside(Vec2(x, y) * Texel), 1.42F * Texel) << look << " " << x << "," << y;
            }
        }
        // Without ink the loop above would have checked nothing and passed.
        EXPECT_GT(inked, 0) << look;
    }
    // A round puff loses its corners, and more.
    const std::vector<Vec2> puff = InkOutline(pixels, EffectLook::Puff);
    float area = 0;
    for (std::size_t i = 0; i < puff.size(); ++i) {
        const Vec2 from = puff[i], to = puff[(i + 1) % puff.size()];
        // The cross products add up to the enclosed area, where the whole quad is 1. A regular
        // octagon that touches all four sides would still cover 0.83.
        area += (from.x * to.y - to.x * from.y) / 2;
    }
    EXPECT_EQ(puff.size(), 8U);
    EXPECT_LT(area, 0.8F);
}

}  // namespace
}  // namespace platform
