/*
 * Stages combat props on a simulated battlefield and checks what bullets, blasts, gas and landings
 * do to them and to the soldiers nearby. A typical test places a prop from a template, shoots or
 * hits it, runs the simulated clock and then reads health, tags, physics state and event counts.
 * Count hands out live references, so a test takes them before the shot and reads them after it.
 * Other tests cover the sounds of the campaign's loose props, scrolling ground, the flight of a
 * grenade and the defaults of a ramp.
 */
#include "campaign/chapters/chapter_config.h"
#include "combat/consumables/grenade.h"
#include "combat/props/collision_listener.h"
#include "combat/props/destructible_controller.h"
#include "combat/props/explosion_trigger.h"
#include "combat/props/hittable_prop.h"
#include "combat/props/ramp_asset.h"
#include "platform/assets/templates.h"
#include "platform/navigation/navigation.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/physics.h"
#include "platform/render/model.h"
#include "tests/combat/battlefield_test.h"

namespace game::props {
namespace {

using PropsTest = BattlefieldTest;

TEST_F(PropsTest, ABarrelChainGoesOffOnceEachAndTimeComesBackToItsPace) {
    const int &barrels = Count("destroyExplosiveBarrelEvent"), &kills = Count("killEnemyWithExplosiveBarrelEvent");
    Object* first = Place("props/explosive_barrel", {0, 0, 20}, R"({ "slowMotion": true })");
    // Gaps of 1, 3 and 4 m carry the chain from x 0 to x 8, but the 12 m to the last barrel break
    // it, so four of the five go off.
    for (const float x : {1.0F, 4.0F, 8.0F, 20.0F}) Place("props/explosive_barrel", {x, 0, 20});
    // The near soldier stands 2 m from the barrel at x 8 and dies; the far one, 7 m from it, must
    // live.
    Object *near = Spawn({10, 0, 20}), *far = Spawn({15, 0, 20});
    Shoot(first, 30);
    EXPECT_EQ(barrels, 4);
    EXPECT_EQ(kills, 1);
    EXPECT_GT(Health(far), 0);
    RunSeconds(0.3F);
    EXPECT_EQ(Time::Scale(), 0.2F);
    RunSeconds(3);
    EXPECT_EQ(Time::Scale(), 1);
    // The body is thrown away from the barrel at x 8, so its hips end more than 1 m beyond where
    // the soldier stood.
    EXPECT_GT(near->Find("rigbone_hips")->Position().x, 11);
}

TEST_F(PropsTest, ABlastHarmsEachOnceWithinItsLimitAndNeverThePlayer) {
    auto& blast = *Build(R"({ "components": { "ExplosionTrigger": { "radius": 9, "damage": 40, "useLimit": true,
      "limitCenter": [3, 0, 0], "limitSize": 8 } } })")
                       ->Get<ExplosionTrigger>();
    const Object* player =
        Build(R"({ "tag": "Player", "components": { "BoxCollider": {}, "DamageReceiver": { "health": 99 } } })");
    // Both stand within the radius of 9, but a limit of 8 round x 3 reaches only from x -1 to 7,
    // which leaves out the soldier at -3.
    const Object *inside = Spawn({5, 0, 0}), *outside = Spawn({-3, 0, 0});
    blast.Explosion();
    blast.Explosion();
    // One blast leaves 150 - 40 = 110; if the second call did harm too, 70 would be left.
    EXPECT_EQ(Health(inside), 110);
    EXPECT_EQ(Health(outside), 150);
    EXPECT_EQ(Health(player), 99);
}

TEST_F(PropsTest, ABulletKnocksAHoleInAWallAndABlastLevelsIt) {
    Object* wall = Place("props/wall", {0, 0, 20});
    RunFrames();
    // Counts the pieces still within 0.15 m of the wall's plane at z 20. Only depth is looked at,
    // so a piece that slips sideways or down within the plane still counts as standing.
    const auto standing = [&] {
        return std::ranges::count_if(wall->GetAllInChildren<RigidBody>(), [](const RigidBody* piece) {
            return std::abs(piece->GetObject().Position().z - 20) < 0.15F;
        });
    };
    wall->Get<DestructibleController>()->Hit(DestructibleController::BulletForce, WorldForward, {0.3F, 1.3F, 19.85F});
    RunSeconds(4);
    EXPECT_FALSE(wall->Find("Intact")->IsActive());
    // Physics decides how many pieces fall, so a range is checked: some must stay up, or the
    // bullet would have levelled the wall.
    EXPECT_THAT(standing(), testing::AllOf(testing::Ge(4), testing::Le(15)));

    Object* barrel = Place("props/explosive_barrel", {0, 0, 18.5F});
    RunFrames();
    Shoot(barrel, 30);
    RunSeconds(6);
    EXPECT_LE(standing(), 2);
    for (const RigidBody* piece : wall->GetAllInChildren<RigidBody>()) {
        EXPECT_TRUE(piece->IsResting());
        EXPECT_LT(Distance(piece->GetObject().Position(), wall->Position()), 15);
    }

    wall->Get<DestructibleController>()->DestroyPieces();
    RunSeconds(5);
    EXPECT_FALSE(wall->GetInChildren<RigidBody>());
}

TEST_F(PropsTest, ACarBurnsThenExplodesAndSettlesButOnlyUnderBullets) {
    const int &cars = Count("destroyCarEvent"), &explosions = Count("explosionEvent");
    Object *car = Place("props/car", {0, 0, 20}), *other = Place("props/car", {4, 0, 20});
    const auto& fire = *car->Find("Fire")->Get<ParticleEmitter>();
    RunFrames();
    Shoot(car, 90);
    EXPECT_FALSE(fire.IsPlaying());
    // Damage adds up over the shots: 90 does not light the fire, 100 does.
    Shoot(car, 10);
    EXPECT_TRUE(fire.IsPlaying());
    Shoot(car, 140);
    RunSeconds(9);
    EXPECT_EQ(cars, 2);
    // The neighbour 4 m away dies in the blast and counts as a destroyed car, but a car killed
    // that way does not explode itself.
    EXPECT_EQ(explosions, 1);
    EXPECT_FALSE(Shoot(other, 1));
    EXPECT_TRUE(alarm.Get());
    EXPECT_EQ(car->Tag(), "Untagged");
    EXPECT_TRUE(car->Get<RigidBody>()->IsKinematic());
    EXPECT_LT(Distance(car->Position(), {0, 0, 20}), 4);

    // With the neighbour gone, only the wreck can answer the ray and the path search below.
    other->SetActive(false);
    // The blast may have shifted the wreck by up to 4 m, so both checks aim at where its collider
    // is now, the path at the ground beneath it.
    const Vec3 middle = car->Get<Collider>()->Center(), ground{middle.x, 0, middle.z};
    EXPECT_FALSE(Use<Physics>().Raycast(middle - WorldForward * 10.0F, WorldForward, 20, LayerMask::Of({"Prop"})));
    const auto path = Use<Navigation>().FindPath({0, 0, 10}, ground);
    ASSERT_TRUE(path && path->isComplete);
    EXPECT_LT(Distance(path->corners.back(), ground), 0.3F) << "an enemy still reaches a cover under the wreck";
}

TEST_F(PropsTest, ACarThatABlastKillsStaysWholeButGoesOutAndIsNoTarget) {
    const int& explosions = Count("explosionEvent");
    Object* car = Place("props/car", {0, 0, 20});
    Object* barrel = Place("props/explosive_barrel", {2.5F, 0, 20});
    const auto& fire = *car->Find("Fire")->Get<ParticleEmitter>();
    RunFrames();
    Shoot(car, 100);
    ASSERT_TRUE(fire.IsPlaying());
    Shoot(barrel, 30);
    RunSeconds(4);
    EXPECT_LE(Health(car), 0);
    EXPECT_EQ(explosions, 1) << "only the barrel's";
    EXPECT_FALSE(fire.IsPlaying());
    EXPECT_LT(Distance(car->Position(), {0, 0, 20}), 0.01F);
    for (const Collider* part : car->GetAllInChildren<Collider>()) EXPECT_EQ(part->GetObject().Tag(), "Untagged");
    // The ray runs along x 0, 2.5 m clear of the barrel's place, so what it hits is the car. A car
    // that exploded lets such a ray through.
    EXPECT_TRUE(Use<Physics>().Raycast({0, 0.5F, 10}, WorldForward, 20, LayerMask::Of({"Prop"})))
        << "yet it still stands";
}

TEST_F(PropsTest, GasPoisonsTheUnmaskedOnceAPassUntilTheBarrelIsEmpty) {
    Object* barrel = Place("props/toxic_barrel", {0, 0, 20});
    // Both stand 3 m from the barrel, one on each side, so distance cannot explain why only one is
    // poisoned.
    const Object *victim = Spawn({3, 0, 20}), *masked = Spawn({-3, 0, 20}, R"({ "kind": "enemies/gasmask_enemy" })");
    // Enough health to outlive all the passes, so that each dose can be counted.
    victim->Get<hits::DamageReceiver>()->health->Set(5000);
    Shoot(barrel, 10);
    RunSeconds(1.5F);
    Shoot(barrel, 10);
    RunSeconds(14);
    // Eleven doses of 120 make 1320 and leave 3680. Two doses a pass, one for each shot, would
    // leave 2360.
    EXPECT_EQ(Health(victim), 5000 - 11 * 120) << "the first of twelve passes finds no cloud yet";
    EXPECT_EQ(Health(masked), 195);
    EXPECT_EQ(barrel->Tag(), "Untagged");
    EXPECT_EQ(barrel->Get<Model>()->blendShapeWeight, 0);
    const auto emitters = barrel->GetAllInChildren<ParticleEmitter>();
    // The count comes first because none_of also holds for an empty list.
    EXPECT_EQ(emitters.size(), 3U);
    EXPECT_TRUE(std::ranges::none_of(emitters, &ParticleEmitter::IsPlaying));
}

TEST_F(PropsTest, ALoosePropFliesUpAndItsListenerHearsOfTheLanding) {
    struct Ear : Owner {
        void Hear() { ++landings; }
        int landings = 0;
    } ear;
    Object* prop = Place("props/loose", {0, 1, 20});
    auto& listener = *prop->Add<CollisionListener>();
    listener.Register(&ear, &Ear::Hear);
    // Registering the same handler again must not add a second call, or the landing would count as
    // 2.
    listener.Register(&ear, &Ear::Hear);
    prop->Get<HittableProp>()->Hit(WorldForward, prop->Position());
    RunSeconds(0.4F);
    EXPECT_GT(prop->Position().y, 1.5F);
    // Stops at the first landing, so later bounces are not counted, and gives up after 120 rounds
    // if none comes.
    for (int frame = 0; frame < 120 && ear.landings == 0; ++frame) RunFrames();
    EXPECT_EQ(ear.landings, 1);
    EXPECT_GT(prop->Position().z, 22);
}

TEST_F(PropsTest, EveryLoosePropOfTheCampaignIsHeardAsWhatItIsMadeOf) {
    const std::map<std::string, std::string, std::less<>> soundOf{
        {"props/jerrycan", "hit_metal"}, {"reactive/bucket", "hit_metal"}, {"reactive/bottle", "hit_glass"}};
    const auto& campaign = Asset<chapters::ChapterConfig>();
    int props = 0;
    for (const auto* list : {&campaign.uniqueChapters, &campaign.loopChapters}) {
        for (const chapters::ChapterItem* chapter : *list) {
            for (const auto& level : chapter->levels) {
                for (const HittableProp* prop : InspectTemplate(level.levelPath).GetAllInChildren<HittableProp>()) {
                    const std::string& model = prop->Get<Model>()->Path();
                    // Ends the test before the lookup below would dereference the map's end. A
                    // loose prop with a new model needs an entry in soundOf.
                    ASSERT_TRUE(soundOf.contains(model)) << model << " in " << level.levelPath;
                    EXPECT_EQ(std::string_view(prop->HitSound()), soundOf.find(model)->second)
                        << model << " in " << level.levelPath;
                    ++props;
                }
            }
        }
    }
    // Without this, a walk that found no props at all would pass.
    EXPECT_GT(props, 10);
}

TEST_F(PropsTest, GroundSectionsWrapRoundAndEffectsReplay) {
    Object* area = Build(R"({ "components": {
        "FloatingAreaController": { "parent": "Belt", "parts": ["A", "B"], "speed": 10, "swapDistance": 25 } },
      "children": [ { "name": "SwapPosition", "position": [0, 0, -5] },
        { "name": "Belt", "children": [ { "name": "A" }, { "name": "B", "position": [0, 0, 25] } ] } ] })");
    const auto& shell = *Place("props/shellfire", {}, R"({ "delay": 1.1 })")->Get<ParticleEmitter>();
    RunSeconds(1);
    // After 10 m of travel A has passed the swap line at z -5 and gone behind B, which is now at
    // 15: 15 + 25 = 40.
    EXPECT_NEAR(area->Find("A")->Position().z, 40, 0.01F);
    EXPECT_NEAR(area->Find("B")->Position().z, 15, 0.01F);
    EXPECT_FALSE(shell.IsAlive());
    RunSeconds(7.3F);
    EXPECT_TRUE(shell.IsAlive());
}

// However many frames it takes and wherever its points fall among them, a grenade's flight lasts as long.
TEST_F(PropsTest, AGrenadeFliesItsArcAsFastAtAnyFrameRate) {
    // Flies one grenade at the given frame rate and returns the seconds it took, counted in whole
    // frames. It leaves frameSeconds changed, so each call sets its own.
    const auto flight = [this](float reach, float rate) {
        frameSeconds = 1 / rate;
        std::vector<Vec3> arc;
        for (int i = 0; i < 30; ++i) {
            const float t = static_cast<float>(i) / 30;
            // A parabola from height 1 that peaks at 3.5 when t is 0.5. The last t is 29/30, so an
            // arc with a reach of 20 ends at z 19.33.
            arc.emplace_back(0, 1 + 10 * t * (1 - t), reach * t);
        }
        Object* grenade = Instantiate("props/grenade", arc.front(), NoRotation);
        bool isDone = false;
        grenade->Get<consumables::Grenade>()->Init(arc, {grenade, [&isDone] { isDone = true; }});
        int frames = 0;
        // The cap keeps a grenade that never reports its arrival from hanging the test.
        for (; !isDone && frames < 1000; ++frames) RunFrames();
        grenade->Destroy();
        RunFrames();
        return static_cast<float>(frames) / rate;
    };
    for (const float reach : {10.0F, 20.0F}) {
        const float smooth = flight(reach, 240);
        for (const float rate : {30.0F, 45.0F, 60.0F}) {
            // Time is counted in whole frames, so a coarse rate may differ by a frame and a half:
            // 0.05 s at 30 frames a second.
            EXPECT_NEAR(flight(reach, rate), smooth, 1.5F / rate) << reach << " m at " << rate << " frames a second";
        }
    }
}

TEST_F(PropsTest, ARampKeepsWhatIsAuthoredAndOtherwiseItsDefaults) {
    // Names nothing but its type, so each value read from it below is a default. It must be
    // provided before Asset asks for it.
    Use<Content>().Provide("data/ramps/plain", R"({ "type": "RampAsset" })");
    const auto &fire = Asset<RampAsset>("ramps/fire"), &plain = Asset<RampAsset>("ramps/plain");
    EXPECT_EQ(fire.gradient.size(), 4U);
    EXPECT_EQ((std::tuple{fire.size, fire.up, fire.overwriteExisting}), (std::tuple{16, true, true}));
    EXPECT_TRUE(plain.gradient.empty());
    EXPECT_EQ((std::tuple{plain.size, plain.up, plain.overwriteExisting}), (std::tuple{16, false, true}));
}

}  // namespace
}  // namespace game::props
