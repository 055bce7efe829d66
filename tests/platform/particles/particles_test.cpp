#include "platform/core/time.h"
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
    RunFrames(5);
    EXPECT_FALSE(effect->IsAlive());

    effect->Play();
    RunSeconds(0.5F);
    EXPECT_NEAR(effect->ParticleCount(), 12, 1);
    effect->Stop(false);
    RunSeconds(0.5F);
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_NEAR(child->ParticleCount(), 12, 1);

    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(effect->IsAlive());
}

TEST_F(ParticlesTest, ABlastEndsByItselfAndTakesNoDrawsFromTheGame) {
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
    EXPECT_NEAR(real->ParticleCount(), 50, 1);
    float farthest = 0;
    for (const EffectQuad& quad : QuadsOf(*real)) farthest = std::max(farthest, Length(quad.corners[0]));
    EXPECT_NEAR(farthest, 6.5F, 0.5F);
}

TEST_F(ParticlesTest, ATrailReachesBackToTheStartAndThenRunsOut) {
    Object* bullet = Build(R"({ "components": { "Trail": { "time": 0.1 } } })");
    bullet->SetPosition({10, 0, 0});
    RunFrames();
    const std::vector<EffectQuad> quads = QuadsOf(*bullet->Get<Trail>());
    ASSERT_FALSE(quads.empty());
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
            quads.push_back({.corners = QuadCorners({0, 0, 20 + i * 0.1F}, WorldRight * size, WorldUp * size),
                             .look = look,
                             .rank = static_cast<float>(i) / Count});
        }
    }
    ChooseQuads(scope, quads);
    EXPECT_EQ(std::ranges::count(quads, EffectLook::Spark, &EffectQuad::look), Count);
    EXPECT_NEAR(std::ranges::count(quads, EffectLook::Smoke, &EffectQuad::look), 3, 1);
    EXPECT_GT(quads.front().corners[0].z, quads.back().corners[0].z);
}

}  // namespace
}  // namespace platform
