/*
 * Fires the player's weapons along one line, from (0, 5, 0) forwards, into small balls that stand
 * for body parts, props and walls, and checks the damage, events and pop-ups that follow. Target
 * hangs its balls below one receiver, so they share one health; Ball can also place a loose
 * obstacle. The name and tag of a ball decide how a hit on it is treated. Health carries over from
 * shot to shot within a test, so later expectations add up the earlier hits.
 */
#include "combat/hits/hit_info_controller.h"
#include "combat/weapons/gun_config.h"
#include "combat/weapons/player_fire_controller.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "tests/combat/battlefield_test.h"

namespace game::hits {
namespace {

class HitsTest : public BattlefieldTest {
protected:
    HitsTest() {
        Build(R"({ "components": { "BulletManager": {} } })");
        // Rules out chance hits, so that damage can be foretold. The one test of critical hits
        // sets this to 100 instead, which is just as certain.
        Shared<IntVariable>("criticalChance").Set(0);
    }

    /// 500 health, with a ball of that name at each of those distances along the line of fire.
    Object* Target(std::string_view part, std::initializer_list<float> distances) {
        Object* target = Build(
            R"({ "tag": "Target", "locals": { "health": 500 }, "children": [ { "template": "hud/target_status" } ],
                                    "components": { "DamageReceiver": { "health": "local:health" } } })");
        for (const float z : distances) Ball(part, "Target", z, target);
        RunFrames();
        return target;
    }
    Object* Ball(std::string_view name, std::string_view tag, float z, Object* parent = nullptr) {
        return Build(fmt::format(R"({{ "name": "{}", "tag": "{}", "position": [0, 5, {}],
                                       "components": {{ "SphereCollider": {{ "radius": 0.1 }} }} }})",
                                 name, tag, z),
                     parent);
    }
    void Fire(std::string_view weapon, float damage) {
        // A new gun for each shot, so nothing such as a magazine or a cooldown carries over from
        // the one before.
        auto* gun = Instantiate<weapons::PlayerFireController>(weapon);
        gun->StartRoutine(gun->Fire({{0, 5, 0}, WorldForward, {}, damage}));
        // Four frames are enough for the sniper's delayed bullet, which needs two.
        RunFrames(4);
    }
    static std::vector<std::string> PopUps() {
        std::vector<std::string> texts;
        for (auto* item : FindComponents<HitInfoItem>()) texts.push_back(item->GetInChildren<Text>()->GetText());
        return texts;
    }
};

TEST_F(HitsTest, DamageIsMultipliedForTheHeadThenForACriticalHitAndThenTruncated) {
    // The odd capitals show that the head is recognised whatever the case of its name.
    Object* target = Target("rigbone_HEAD", {10});
    Shared<FloatVariable>("headshotDamageBoost").Set(50);
    Fire("weapons/wren", 40.3F);
    // With this boost the head triples the damage: 40.3 gives 120.9, which is cut to 120. The
    // critical hit below multiplies by a further 1.5, so 40 gives 180.
    EXPECT_EQ(Health(target), 500 - 120);
    Shared<IntVariable>("criticalChance").Set(100);
    Fire("weapons/wren", 40);
    EXPECT_EQ(Health(target), 500 - 120 - 180);
    // The two hits follow closely and share one number, 120 + 180.
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"300", "Critical Headshot"}));

    RunSeconds(2.2F);
    Fire("weapons/wren", 2);
    // After the pause the sum starts afresh: 2 times 3 times 1.5 is 9.
    EXPECT_EQ(PopUps().front(), "9");
}

TEST_F(HitsTest, ARifleHitsInTheFrameOfItsShotAndASniperAfterItsDelay) {
    Object* target = Target("Body", {10});
    const auto shoot = [](std::string_view weapon, float damage) {
        auto* gun = Instantiate<weapons::PlayerFireController>(weapon);
        // Unlike Fire, this runs no frames, so the caller can check the health in the very frame
        // of the shot.
        gun->StartRoutine(gun->Fire({{0, 5, 0}, WorldForward, {}, damage}));
    };
    shoot("weapons/wren", 10);
    EXPECT_EQ(Health(target), 490) << "a rifle without a delay hits, flashes and sounds as it fires";
    shoot("weapons/heron", 100);
    RunFrames();
    EXPECT_EQ(Health(target), 490) << "the sniper's bullet is still on its way";
    RunFrames();
    EXPECT_EQ(Health(target), 390);
}

TEST_F(HitsTest, APiercingShotHitsEachBodyOnceUntilAGapOrAWall) {
    Object* first = Target("arm", {10, 12});
    Object* between = Target("arm", {11});
    Object* beyondGap = Target("arm", {16});
    Fire("weapons/heron", 100);
    // The bullet passes through both balls of this body, at 10 and 12, but harms it once.
    EXPECT_EQ(Health(first), 400);
    EXPECT_EQ(Health(between), 400);
    EXPECT_EQ(Health(beyondGap), 500);

    // The rifle's bullet stops in the first body: it takes 10 from the one at 10 and nothing from
    // the one at 11.
    Fire("weapons/wren", 10);
    // The wall stands between the balls at 10 and 11, so the next piercing shot reaches only the
    // first body.
    Ball("wall", "Untagged", 10.5F);
    Fire("weapons/heron", 100);
    EXPECT_EQ(Health(first), 290);
    EXPECT_EQ(Health(between), 400);
}

TEST_F(HitsTest, OnlyASnipersBulletGoesOnThroughALooseProp) {
    Ball("bottle", "HittableProp", 8);
    Object* target = Target("arm", {10});
    Fire("weapons/wren", 10);
    Fire("weapons/heron", 100);
    // Had the rifle's bullet passed the bottle too, 390 would be left.
    EXPECT_EQ(Health(target), 400);
}

TEST_F(HitsTest, AKillIsReportedOnceAndACorpseOnlyCountsAsAHit) {
    Target("rigbone_head", {10});
    const int& kills = Count("enemyKillWithBulletEvent");
    const int& headshotKills = Count("killEnemyWithHeadshotEvent");
    const int& headshots = Count("headshotWithRifleEvent");
    Fire("weapons/wren", 200);
    Fire("weapons/wren", 200);
    // Lets the pop-ups of the first two hits run out, so the empty list at the end shows that the
    // hit on the corpse raised none.
    RunSeconds(3);
    Fire("weapons/wren", 200);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(headshotKills, 1);
    // The third shot adds to the rifle's hits but is no longer a headshot.
    EXPECT_EQ(headshots, 2);
    EXPECT_EQ(Shared<IntVariable>("rifleHitCount").Get(), 3);
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(HitsTest, ProofingDeflectsBulletsAndBlastsButNotGasOrFire) {
    Object* target = Target("arm", {10});
    auto& receiver = *target->Get<DamageReceiver>();
    std::string heard;
    receiver.OnDeflect.Listen(target, [&] { heard += "deflect "; });
    receiver.OnDead.Listen(target, [&] { heard += "dead "; });
    const int& gassed = Count("killEnemyWithToxicBarrelEvent");

    receiver.damageProf = true;
    // The result tells the shooter that the bullet did no harm.
    EXPECT_FALSE(Shoot(target, 50));
    receiver.ExplosiveHit(50);
    receiver.ElementalHit(100);
    receiver.ToxicHit(410);
    // The first dose has taken the health from 400 to -10. This one finds a dead man and must
    // change nothing: no more damage, no second death, no second count.
    receiver.ToxicHit(410);
    EXPECT_EQ(Health(target), -10);
    EXPECT_EQ(heard, "deflect deflect dead ");
    EXPECT_EQ(gassed, 1);
}

}  // namespace
}  // namespace game::hits
