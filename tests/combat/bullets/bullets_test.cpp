/*
 * Checks perks, fire, ice, lightning and the critical chance on enemies standing on a bare field.
 * Modifiers are applied straight to a victim without a bullet, so health lost in the elemental
 * tests comes from the effect alone unless a test also shoots. Time is then run by frames or
 * seconds, and health, position and AI state are read.
 */
#include "combat/bullets/critical_hit_system.h"
#include "combat/bullets/elemental_bullets.h"
#include "combat/bullets/perks.h"
#include "combat/weapons/gun_config.h"
#include "platform/animation/animator.h"
#include "tests/combat/battlefield_test.h"

namespace game::bullets {
namespace {

class BulletsTest : public BattlefieldTest {
protected:
    static void Hit(std::string_view kind, Object* victim) {
        Asset<BulletModifier>("bullets/modifiers/" + std::string(kind))
            .Impact(victim->Position(), victim->Get<hits::DamageReceiver>());
    }
    Object* Sturdy(Vec3 position) {
        Object* enemy = Spawn(position);
        // Enough health to outlive the effects, so that the loss can be counted exactly.
        enemy->Get<hits::DamageReceiver>()->health->Set(1000);
        return enemy;
    }
};

TEST_F(BulletsTest, APerkIsNeverAppliedTwiceNorUndoneWhileOff) {
    Object* holder = Build(R"({ "components": { "PerkManager": {} } })");
    PerkManager& perks = *PerkManager::Instance();
    PerkBase* perk = &Asset<PerkBase>("perks/fire_rate_booster");
    const auto& bonus = Shared<FloatVariable>("fireRateBonus");

    perks.RemovePerk(perk);
    EXPECT_EQ(bonus.Get(), 0);
    perks.AddPerk(perk);
    perks.AddPerk(perk);
    perks.EnableAllPerks();
    EXPECT_EQ(bonus.Get(), 50);
    // The event switches the perk off, so the removal that follows must not take the 50 away a
    // second time and leave -50.
    Shared<EventChannel>("backToMenuEvent").Raise();
    perks.RemovePerk(perk);
    EXPECT_EQ(bonus.Get(), 0);

    perks.AddPerk(perk);
    holder->Destroy();
    RunFrames();
    EXPECT_EQ(bonus.Get(), 0);
}

TEST_F(BulletsTest, ASecondFireHitProlongsTheBurningWithoutDoublingIt) {
    Object* enemy = Sturdy({0, 0, 10});
    Hit("fire", enemy);
    RunFrames(20);
    EXPECT_EQ(Health(enemy), 1000);
    RunFrames(115);
    Hit("fire", enemy);
    RunFrames(300);
    // Ten ticks of 30: more than the six of a single fire, fewer than the twelve of two separate
    // ones.
    EXPECT_EQ(Health(enemy), 1000 - 10 * 30);
    EXPECT_FALSE(enemy->Get<ElementalFireStatusEffect>());
}

TEST_F(BulletsTest, AFireBurnsItsSixTicksAtAnyFrameRate) {
    for (const float rate : {30.0F, 45.0F, 50.0F, 60.0F, 144.0F}) {
        // Sets the length of a simulated frame, so the same five seconds are cut into 150 to 720
        // steps. The total must still be 180.
        frameSeconds = 1 / rate;
        Object* enemy = Sturdy({0, 0, 10});
        Hit("fire", enemy);
        RunSeconds(5);
        EXPECT_EQ(Health(enemy), 1000 - 6 * 30) << rate << " frames a second";
        enemy->Destroy();
        RunFrames();
    }
}

TEST_F(BulletsTest, IceSendsARunnerOnHisWayAndLeavesTheDeadAlone) {
    alarm.Set(true);
    Object* runner = Spawn({0, 0, 10}, R"({ "from": [20, 0, 0] })");
    // Held as a Ref because he may be destroyed after his death; the last check tests it before
    // using it.
    const Ref<Object> doomed = Spawn({-5, 0, 10});
    RunFrames(30);
    Hit("ice", runner);
    Hit("ice", doomed);
    RunFrames(30);
    // Taken half way through the first frames of ice, so the later comparison shows that he stood
    // still, not merely that he was slow to stop.
    const Vec3 frozenAt = runner->Position();
    Shoot(doomed, 1000);
    RunFrames(180);
    EXPECT_LT(Distance(runner->Position(), frozenAt), 0.05F);

    RunFrames(600);
    EXPECT_EQ(runner->Get<enemies::EnemyAIController>()->State(), enemies::AIState::Shooting);
    EXPECT_LT(Distance(runner->Position(), Vec3(0, 0, 10)), 1);
    EXPECT_TRUE(!doomed || !doomed->Get<ElementalIceStatusEffect>());
}

TEST_F(BulletsTest, IceCutsARunShortOnlyUntilItBreaks) {
    // A row that does not loop, and one that does with covers beyond the first: either way, once the ice has broken he
    // goes on to the cover that he had set out for, not past it nor nowhere.
    const std::string_view runners[] = {
        R"({ "kind": "enemies/flamethrower_enemy", "cover": "enemies/cover_open", "from": [8, 0, 0] })",
        R"({ "from": [8, 0, 0], "then": [ { "template": "enemies/cover_open", "position": [-6, 0, 0] } ] })",
    };
    alarm.Set(true);
    float z = 10;
    for (const std::string_view with : runners) {
        Object* runner = Spawn({0, 0, z}, with);
        // Long enough to set him running, so that the ice catches him between covers.
        RunSeconds(0.5F);
        Hit("ice", runner);
        RunSeconds(5);
        const Vec3 thawedAt = runner->Position();
        RunSeconds(3);
        EXPECT_GT(Distance(thawedAt, Vec3(0, 0, z)), 3) << with;
        EXPECT_LT(Distance(runner->Position(), Vec3(0, 0, z)), 1) << with;
        EXPECT_EQ(runner->Get<enemies::EnemyAIController>()->State(), enemies::AIState::Shooting) << with;
        // Moves the next runner's row clear of the first, who is still standing in his.
        z += 15;
    }
}

TEST_F(BulletsTest, IceThatTheAlarmHasThawedLeavesHimFightingWhenItBreaks) {
    Object* man = Spawn({0, 0, 10});
    const auto& ai = *man->Get<enemies::EnemyAIController>();
    int shots = 0;
    // The state alone could say Shooting while he stays stiff, so real shots are counted from all
    // his guns.
    for (auto* gun : man->GetAllInChildren<weapons::GunConfig>()) gun->FireEvent.Listen(man, [&shots] { ++shots; });
    // Frozen before the alarm, he fights as soon as it sounds; the ice breaking later must not take him back to the
    // watching that it had stopped, nor leave the next ice unbroken.
    Hit("ice", man);
    RunSeconds(0.5F);
    alarm.Set(true);
    RunSeconds(6);
    EXPECT_EQ(ai.State(), enemies::AIState::Shooting);
    Hit("ice", man);
    RunSeconds(6);
    EXPECT_EQ(ai.State(), enemies::AIState::Shooting);
    EXPECT_TRUE(ai.animator->IsEnabled());
    const int before = shots;
    RunSeconds(20);
    EXPECT_GT(shots, before);
}

TEST_F(BulletsTest, LightningWithoutACoverJumpsAmongTheStepsLivingTargets) {
    // The new step is a child of the old ground and takes its place as field, so the enemies
    // spawned next belong to the step. It has to be swapped before they are.
    field = Build(R"({ "components": { "LevelStep": {} } })", field);
    std::vector<Object*> men;
    for (const float x : {0.0F, 2.0F, 4.0F, 9.0F, 30.0F}) men.push_back(Sturdy({x, 0, 10}));
    Hit("lightning", men[0]);
    Hit("lightning", men[0]);
    // Gone before the lightning jumps, so the chain must pass over him. The men at 4 and 9 lose 45
    // each despite two hits, while the man struck and the one at 30 lose nothing.
    men[1]->Destroy();
    RunFrames(90);
    EXPECT_EQ(Health(men[0]), 1000);
    EXPECT_EQ(Health(men[2]), 955);
    EXPECT_EQ(Health(men[3]), 955);
    EXPECT_EQ(Health(men[4]), 1000);
}

TEST_F(BulletsTest, TheCriticalChanceStaysBetweenNoneAndCertain) {
    auto& critical = Asset<CriticalHitSystem>();
    auto& chance = Shared<IntVariable>("criticalChance");
    const struct {
        int from, change, to;
    } cases[] = {{80, 30, 100}, {20, -30, 0}, {40, 15, 55}, {40, -15, 25}};
    for (const auto& test : cases) {
        chance.Set(test.from);
        // Both methods take a positive amount, so a negative change is negated for the removal. 80
        // plus 30 stops at 100, and 20 minus 30 at 0.
        if (test.change > 0)
            critical.AddCriticalChance(test.change);
        else
            critical.RemoveCriticalChance(-test.change);
        EXPECT_EQ(chance.Get(), test.to) << test.from << ' ' << test.change;
    }
}

}  // namespace
}  // namespace game::bullets
