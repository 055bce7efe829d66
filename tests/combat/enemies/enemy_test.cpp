/*
 * Puts enemies on a simulated battlefield and checks what they do as time passes: how they change
 * cover, patrol, notice things, fire and die. A test spawns a man from a template with JSON
 * overrides, sets shared state such as the alarm or isPlaying, advances the clock with RunSeconds
 * or RunFrames, and then reads back states, positions, health, sounds or event counts. Listeners
 * have to be attached before the stretch of time that they are to record. Where a delay matters,
 * two checks bracket it: nothing yet after the first span, done after the second.
 */
#include "campaign/levels/level_step.h"
#include "combat/enemies/arrival.h"
#include "combat/enemies/detection_effect.h"
#include "combat/enemies/enemy_config.h"
#include "combat/enemies/enemy_fire_controller.h"
#include "combat/enemies/enemy_patrol_behaviour.h"
#include "combat/enemies/enemy_view_controller.h"
#include "combat/player/player_controller.h"
#include "combat/player/spot_controller.h"
#include "combat/weapons/gun_config.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "shell/audio/sound_controller.h"
#include "shell/audio/sound_manager.h"
#include "shell/remote_config/enemy_difficulty_data.h"
#include "shell/save/save_load_manager.h"
#include "tests/combat/battlefield_test.h"

namespace game::enemies {
namespace {

using player::CharacterState;
using testing::ElementsAre;

class EnemyTest : public BattlefieldTest {
protected:
    // Gives out the row itself, not a copy, so a write changes the loaded asset. Tests write to it
    // before they spawn the man concerned, because an enemy keeps the row that he first read.
    static EnemyConfig::Step& FirstRow() { return Asset<EnemyConfig>("enemies/default_enemy").difficultyStep[0]; }

    /// The x at which he settles each time he reaches a cover.
    std::vector<int> CoversTaken(Object* enemy, float seconds) {
        std::vector<int> covers;
        auto& changes = enemy->Get<EnemyAIController>()->OnStateChange;
        changes.Listen(enemy, [&](AIState state) {
            // Shooting marks the moment at which he has settled. Rounding allows for a small error
            // in where he stops, so 2.8 and 3.3 both count as the cover at 3.
            if (state == AIState::Shooting) covers.push_back(RoundToInt(enemy->Position().x));
        });
        // The alarm stays on after the call, so a man spawned later in the same test starts under
        // it.
        alarm.Set(true);
        RunSeconds(seconds);
        // The callback holds a reference to the local vector, so it has to go before the function
        // returns; a later change of state would write to a vector that no longer exists.
        changes.Remove(enemy);
        return covers;
    }

    // He settles first at his spawn point, at x 0 in the tests that use this, and the other two
    // covers stand at x 3 and 6, far enough apart for a rounded x to name the cover. The "from"
    // offset starts him away from the spawn point, so he has to run even to the first.
    static constexpr std::string_view ThreeCovers = R"({ "from": [-2, 0, 2], "then": [
      { "template": "enemies/cover_left", "position": [3, 0, 0] }, { "template": "enemies/cover_open", "position": [6, 0, 0] } ] })";
};

TEST_F(EnemyTest, TakesHisCoversInTurnAndStartsAgainOnlyIfHisRowLoops) {
    FirstRow().coverSwapShootLimit = 1;
    std::vector<int> covers = CoversTaken(Spawn({0, 0, 20}, ThreeCovers), 40);
    // How many covers he gets through in the time does not matter, so the list is cut to five. A
    // shorter list would be padded with zeros and still fail: 0, 3, 6, 0 becomes 0, 3, 6, 0, 0,
    // and the last entry has to be 3.
    covers.resize(5);
    EXPECT_THAT(covers, ElementsAre(0, 3, 6, 0, 3));

    FirstRow().coverLoop = false;
    // This list is not cut, so a fourth stop back at 0 would fail the test.
    EXPECT_THAT(CoversTaken(Spawn({0, 0, 25}, ThreeCovers), 40), ElementsAre(0, 3, 6));
}

TEST_F(EnemyTest, OneWhoNeverSwapsMovesOnOnlyWhenWounded) {
    FirstRow().coverSwapShootLimit = EnemyConfig::NeverSwap;
    Shared<player::CharacterStateVariable>("characterState").Set(CharacterState::Running);
    Object* enemy = Spawn({0, 0, 20}, ThreeCovers);
    EXPECT_THAT(CoversTaken(enemy, 20), ElementsAre(0));
    Shoot(enemy, 1);
    // The second call listens afresh and he already stands at 0, so only the move that the wound
    // caused is recorded.
    EXPECT_THAT(CoversTaken(enemy, 20), ElementsAre(3));
}

TEST_F(EnemyTest, IceAndTheEndOfTheLevelBothSilenceHim) {
    Object* enemy = Spawn({0, 0, 20}, R"({ "from": [0, 9, 0] })");
    int shots = 0;
    enemy->GetInChildren<weapons::GunConfig>()->FireEvent.Listen(enemy, [&] { ++shots; });
    // Clears the count first, so each span is judged by its own shots.
    const auto shotsIn = [&](float seconds) {
        shots = 0;
        RunSeconds(seconds);
        return shots;
    };
    EXPECT_EQ(shotsIn(5), 0);
    alarm.Set(true);
    // Four seconds hold exactly one burst, which gives the later checks their scale.
    EXPECT_EQ(shotsIn(4), FirstRow().fireCount) << "off the walkable ground he fires from where he stands";
    enemy->Get<EnemyAIController>()->SetState(AIState::Frozen);
    // Eight seconds is twice the span in which he fired a burst, so this silence cannot be just
    // the pause between two bursts.
    EXPECT_EQ(shotsIn(8), 0);
    enemy->Get<EnemyAIController>()->SetState(AIState::Shooting);
    EXPECT_GT(shotsIn(4), 0);
    Shared<EventChannel>("levelCompletedEvent").Raise();
    EXPECT_EQ(shotsIn(8), 0);
}

TEST_F(EnemyTest, APatrolGetsPastPointsItCannotWalkTo) {
    // The second point hangs 30 above the ground, out of his reach, and the third lies 3 along x.
    // Ending near x 3 shows that he gave up the unreachable point but still walked to the one
    // after it. Without a loop the patrol has an end to report.
    Object* enemy = Spawn({0, 0, 20}, R"({ "loop": false, "pause": 0.1,
      "patrol": [ {}, { "position": [0, 30, 0] }, { "position": [3, 0, 0] } ] })");
    bool hasEnded = false;
    enemy->Get<EnemyPatrolBehaviour>()->onPatrolEnd.Listen(enemy, [&] { hasEnded = true; });
    RunSeconds(4);
    EXPECT_TRUE(hasEnded);
    EXPECT_NEAR(enemy->Position().x, 3, 0.1F);
}

TEST_F(EnemyTest, AWoundRaisesTheAlarmUnlessTheLevelHasEnded) {
    Object* enemy = Spawn({0, 0, 20});
    RunSeconds(1);
    EXPECT_FALSE(alarm.Get());
    Shoot(enemy, 1);
    // The flag falls after the wound but before time moves on, so it has to be looked at later
    // than the hit itself.
    Shared<BoolVariable>("isPlaying").Set(false);
    RunSeconds(1);
    EXPECT_FALSE(alarm.Get());

    Shared<BoolVariable>("isPlaying").Set(true);
    // The first wound came to nothing and is not made good when play resumes, so a new one is
    // needed. The two checks below place the alarm between 0.4 and 0.6 seconds after it.
    Shoot(enemy, 1);
    RunSeconds(0.4F);
    EXPECT_FALSE(alarm.Get());
    RunSeconds(0.2F);
    EXPECT_TRUE(alarm.Get());
}

TEST_F(EnemyTest, DiesOnceFallsDropsHisGunAndIsRemoved) {
    const int& kills = Count("enemyKillEvent");
    // A Ref tests false once its object is gone, which the end of this test relies on; a plain
    // pointer would dangle there. He starts at x -6 and runs towards 0, so his fall should carry
    // him towards greater x.
    const Ref<Object> enemy = Spawn({0, 0, 20}, R"({ "from": [-6, 0, 0] })");
    // Fetched while the gun still hangs on him, since after his death it can no longer be found
    // through him.
    const Ref<Object> gun = enemy->Find("Gun");
    alarm.Set(true);
    RunSeconds(1);
    const float x = enemy->Position().x;
    Shoot(enemy, 1000);
    // Pushes the health of a dead man down once more. A second death would show as two kills
    // below.
    enemy->Get<hits::DamageReceiver>()->health->Set(-5000);
    RunSeconds(4);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Shared<IntVariable>("currentKillCount").Get(), 1);
    // The controller goes at death, while the body stays to fall and lie for a while.
    EXPECT_FALSE(enemy->Get<EnemyAIController>());
    const Object& head = *enemy->Find("rigbone_head");
    EXPECT_EQ(head.Layer(), LayerNamed("Killed"));
    EXPECT_TRUE(head.Get<RigidBody>()->IsResting());
    EXPECT_NEAR(head.Position().y, 0.25F, 0.25F);
    EXPECT_GT(head.Position().x, x + 0.5F) << "he falls on in the direction in which he ran";

    RunSeconds(1.1F);
    EXPECT_FALSE(enemy);
    EXPECT_NEAR(gun->Position().y, 0.1F, 0.15F);
    // The gun has been moved from the man to the field, else it would have been destroyed together
    // with him.
    EXPECT_TRUE(gun->IsBelow(field));
}

TEST_F(EnemyTest, SeesWithinHisConeAndHearsAllRound) {
    const auto& view = *Spawn({0, 0, 20})->Get<EnemyViewController>();
    // This box spans x 3.5 to 6.5 and z 8.5 to 11.5. The straight line from the man at (0, 20) to
    // the point at (10, 0) crosses its middle at (5, 10).
    Build(R"({ "position": [5, 1, 10], "components": { "BoxCollider": { "size": 3 } } })");
    // This one stands right on the line to the first point looked at, but as a trigger it must not
    // block the view.
    Build(R"({ "position": [0, 1, 10], "components": { "BoxCollider": { "size": 3, "isTrigger": true } } })");
    EXPECT_TRUE(view.CheckVisibility({0, 1.5F, 0}));
    EXPECT_FALSE(view.CheckVisibility({0, 1.5F, -15})) << "too far";
    EXPECT_FALSE(view.CheckVisibility({10, 1.5F, 0})) << "behind the box";
    // The point is only about 10 away, nearer than the first one that he sees, but some 79 degrees
    // off the way he faces, so the angle alone rules it out.
    EXPECT_FALSE(view.CheckVisibility({-10, 1.5F, 18})) << "beside him";
    // Three units behind his back: this close, the cone does not matter.
    EXPECT_TRUE(view.CheckVisibility({0, 1.5F, 23}));
}

TEST_F(EnemyTest, WaitsForHisStepThenWalksToABodyAndRaisesTheAlarm) {
    Install<audio::SoundManager>(Shared<BoolVariable>("isMusicOn"), Shared<BoolVariable>("isSoundOn"));
    Object* step = Build(R"({ "components": { "LevelStep": {} }, "children": [ { "template": "levels/parts/cover" },
      { "template": "enemies/default_enemy", "name": "Watcher", "position": [0, 0, 10] },
      { "template": "enemies/default_enemy", "name": "Victim", "position": [0, 0, 17] } ] })");
    const Object* watcher = step->Find("Watcher");
    RunSeconds(1);
    // Until his step begins the head does not carry the tag of a target.
    EXPECT_EQ(watcher->Find("rigbone_head")->Tag(), "Untagged");
    step->Get<levels::LevelStep>()->OnBegin.Raise();
    EXPECT_EQ(watcher->Find("rigbone_head")->Tag(), "Target");

    RunFrames(2);
    Shoot(step->Find("Victim"), 1000);
    RunSeconds(2);
    EXPECT_EQ(watcher->Get<EnemyAIController>()->State(), AIState::GoToCheck);
    ASSERT_TRUE(audio::SoundManager::GetSound("tension"));
    RunSeconds(2);
    // He has walked from z 10 to the body near z 17. Standing over it is not yet the alarm, which
    // follows within the next two seconds.
    EXPECT_NEAR(watcher->Position().z, 16.5F, 1);
    EXPECT_FALSE(alarm.Get());
    RunSeconds(2);
    EXPECT_TRUE(alarm.Get());

    // Opens a gauge that outlasts the wait below, so the tension is certainly sounding when the
    // step is destroyed under it.
    watcher->GetInChildren<DetectionEffect>(true)->Show(30);
    RunSeconds(3);
    ASSERT_TRUE(audio::SoundManager::GetSound("tension"));
    step->Destroy();
    // The sound may take a moment to fade, so only its absence after three seconds is required.
    RunSeconds(3);
    EXPECT_FALSE(audio::SoundManager::GetSound("tension")) << "it would go on in the menu";
}

// One who climbs up to his perch as the alarm sounds, and so stands still for a moment, does not then look about him
// as though nothing had happened: no gauge and no tension over a man who is already fighting.
TEST_F(EnemyTest, OneWhoClimbsToHisPerchUnderTheAlarmGoesStraightToTheFight) {
    Install<audio::SoundManager>(Shared<BoolVariable>("isMusicOn"), Shared<BoolVariable>("isSoundOn"));
    Asset<save::SaveLoadManager>().Init();
    Use<Scenes>().Load("GameScene");
    player::PlayerController::Instance()->GetObject().SetPose({0, 0, 0}, NoRotation);
    alarm.Set(true);
    Object* spawner = Place("enemies/spawner", {0, 0, 3}, R"({ "facing": [0, 180, 0] })");
    spawner->Get<EnemySpawner>()->Spawn();
    // The spawner puts the man below its spawn point, and he is the first child there.
    auto& ai = *spawner->Find("SpawnPoint")->Child(0)->Get<EnemyAIController>();
    // Hold and Release make him stand still for 1.1 seconds, as the climb would.
    ai.Hold();
    std::vector<AIState> states;
    ai.OnStateChange.Listen(&ai, [&states](AIState state) { states.push_back(state); });
    RunSeconds(1.1F);
    ai.Release();
    RunSeconds(3);
    EXPECT_EQ(ai.State(), AIState::Shooting);
    // The list has to match exactly, so a state of searching or checking slipped in between would
    // fail here even if he ended up shooting.
    EXPECT_THAT(states, ElementsAre(AIState::MoveToCover, AIState::Shooting));
    EXPECT_FALSE(audio::SoundManager::GetSound("tension"));
}

// Two men who come in from out of sight set out at least an arm's length apart, even when one of them stands up on
// something: else they run in as one body.
TEST_F(EnemyTest, MenWhoComeInUnseenSetOutApartThoughOneStandsHigher) {
    Build(
        R"({ "position": [0, 0, 23.15], "components": { "BoxCollider": { "center": [0, 0.5, 0], "size": [2, 1, 0.8] } } })");
    // The place already taken: the top of the crate, at height 1.
    const std::array<Vec3, 1> onTheCrate = {Vec3(0, 1, 23.1)};
    // If no start is found, the fallback is the taken place itself, whose distance of 0 fails the
    // check.
    const Vec3 start = FindUnseenStart({0, 0, 20}, {0, 0, 0}, onTheCrate).value_or(onTheCrate[0]);
    // Height is left out of the distance. A start on the ground half a unit aside would otherwise
    // pass, as it is about 1.12 away in a straight line but only 0.5 on the plane.
    EXPECT_GE(Length(ProjectOnPlane(start - onTheCrate[0], WorldUp)), 1.1F) << "from " << start.x << " " << start.z;
}

// Nor does one set out from inside a wall, whose top the cast for the ground starts from.
TEST_F(EnemyTest, MenWhoComeInUnseenSetOutFromNoWall) {
    Build(
        R"({ "position": [0, 0, 22.5], "components": { "BoxCollider": { "center": [0, 1, 0], "size": [3.2, 2, 0.3] } } })");
    // The fallback lies in the middle of the wall, so finding no start fails the test too.
    const Vec3 start = FindUnseenStart({0, 0, 20}, {0, 0, 0}, {}).value_or(Vec3(0, 0, 22.5));
    // The limits are half the wall's width of 3.2 and half its depth of 0.3. A start is inside
    // only if both hold, so one in front of the wall or past its end is fine.
    EXPECT_FALSE(std::abs(start.x) < 1.6F && std::abs(start.z - 22.5F) < 0.15F) << "at " << start.x << " " << start.z;
}

TEST_F(EnemyTest, TheTensionLastsWhileAnyGaugeFills) {
    Install<audio::SoundManager>(Shared<BoolVariable>("isMusicOn"), Shared<BoolVariable>("isSoundOn"));
    const auto tense = [] {
        const auto* tension = audio::SoundManager::GetSound("tension");
        // A sound that is fading out can still be found, but counts as over.
        return tension && !tension->IsStopping();
    };
    Object* watcher = Spawn({-2, 0, 12});
    Object* bystander = Spawn({2, 0, 12});
    watcher->GetInChildren<DetectionEffect>(true)->Show(30);
    RunSeconds(1);
    ASSERT_TRUE(tense());

    // The bystander's death must not stop a sound that the other man's gauge still needs.
    Shoot(bystander, 1000);
    RunSeconds(0.5F);
    EXPECT_TRUE(tense()) << "the watcher's gauge still fills";
    Shoot(watcher, 1000);
    RunSeconds(0.5F);
    EXPECT_FALSE(tense());
}

TEST_F(EnemyTest, ASuspicionThatRipensAfterTheLevelWasLeftRaisesNoAlarm) {
    Spawn({0, 0, 10})->Get<EnemyAIController>()->SetState(AIState::GoToCheck);
    Shared<BoolVariable>("isPlaying").Set(false);
    // Time enough for a check to end in an alarm: the watcher who walks to a body raises it within
    // six seconds of the kill.
    RunSeconds(6);
    EXPECT_FALSE(alarm.Get());
}

TEST_F(EnemyTest, TheTwinGunnerFiresBothGunsFromWhereHeAppears) {
    const Object* gunner = Spawn({0, 0, 10}, R"({ "kind": "enemies/twin_gunner", "from": [0, 0, 4] })");
    // A set counts a gun once however often it fires, so a size of two means that both fired.
    std::set<const EnemyFireController*> fired;
    for (EnemyFireController* gun : gunner->GetAllInChildren<EnemyFireController>()) {
        gun->gunConfig->FireEvent.Listen(gun, [&fired, gun] { fired.insert(gun); });
    }
    alarm.Set(true);
    RunSeconds(2.5F);
    EXPECT_EQ(fired.size(), 2U);
    // He was set down 4 beyond his spawn point at z 10 and has not left that place.
    EXPECT_NEAR(gunner->Position().z, 14, 0.01F);
}

TEST_F(EnemyTest, AShotHarmsOnlyAnExposedTargetWithAFullMeter) {
    auto& gun = *Spawn({0, 0, 20})->GetInChildren<EnemyFireController>();
    Object* target = Build(R"({ "components": { "BoxCollider": { "size": 9 }, "DamageReceiver": { "health": 100 },
                                                "SpotController": {} } })");
    auto& meter = *target->Get<player::SpotController>();
    struct Case {
        CharacterState state;
        float meter;
        Vec3 direction;
        int harm;
    };
    // The first case falls just short of a full meter. In the next two the damage of 10.9 arrives
    // as 10, the fraction being dropped. The shot straight down from z 15 misses the box, which
    // reaches only to z 4.5, yet it harms the man at MachineGunIdle, while a shot that goes astray
    // leaves the aiming man unhurt. Cover and MachineGunFire protect even against a shot on the
    // line.
    for (const Case& shot : {Case{CharacterState::Aim, 0.99F, -WorldForward, 0},
                             {CharacterState::Aim, 1, -WorldForward, 10},
                             {CharacterState::MachineGunIdle, 1, -WorldUp, 10},
                             {CharacterState::Aim, 1, WorldUp, 0},
                             {CharacterState::Cover, 1, -WorldForward, 0},
                             {CharacterState::MachineGunFire, 1, -WorldForward, 0}}) {
        // The cases share one target and its health runs down, so the harm is taken as a
        // difference.
        const int before = Health(target);
        meter.spotPercent->Set(shot.meter);
        gun.StartRoutine(gun.Fire({.ShootPosition = {0, 1, 15},
                                   .ShootDirection = shot.direction,
                                   .FireCount = 3,
                                   .BaseDamage = 10.9F,
                                   .Target = {{shot.state, target->Get<hits::DamageReceiver>(), &meter}}}));
        RunFrames(10);
        EXPECT_EQ(before - Health(target), shot.harm) << EnumName(shot.state);
        // A full meter is emptied by the shot even if it did no harm, while one that was not full
        // keeps its value.
        EXPECT_EQ(meter.spotPercent->Get(), shot.meter < 1 ? shot.meter : 0);
    }
}

TEST_F(EnemyTest, KeepsTheRowThatHeFirstReadWhileTheRemoteTextChangesTheShared) {
    Shared<IntVariable>("levelDifficulty").Set(2);
    Object* early = Spawn({0, 0, 20});
    // The enemy spawned above has read his row by now. The rows for "nobody" match no config in
    // the array and must not disturb the others.
    EnemyConfig::Override(std::array{&Asset<EnemyConfig>("enemies/default_enemy")},
                          {{{"nobody", {{1, 5}}}, {"default_enemy", {{0, 5}, {3, 777, 44}, {14, 0}, {15, 5}}}}});
    EXPECT_EQ(Health(early), 210);
    // His damage stays at 10 and does not become the 44 of the new row.
    EXPECT_EQ(early->Get<EnemyConfigSource>()->Config().damage, 10);
    EXPECT_EQ(Health(Spawn({2, 0, 20})), 777);
    Shared<IntVariable>("globalLevelDifficulty").Set(99);
    // At this difficulty he gets a health that is in none of the rows given above, so the override
    // left that row alone.
    EXPECT_EQ(Health(Spawn({4, 0, 20})), 540);
}

TEST_F(EnemyTest, AFlameTankExplodesOnceAndPutsOutItsBearer) {
    const int& explosions = Count("explosionEvent");
    Object* enemy = Spawn({0, 0, 12}, R"({ "kind": "enemies/flamethrower_enemy" })");
    const auto& flame = *enemy->Find("Flame")->Get<ParticleEmitter>();
    alarm.Set(true);
    RunSeconds(2.2F);
    EXPECT_TRUE(flame.IsPlaying());
    // The later hits fall while the tank is already due to blow up. They must neither set it off
    // early nor cause a second explosion.
    for (int bullet = 0; bullet < 3; ++bullet) {
        Shoot(enemy->Find("Thrower"), 500);
        RunSeconds(0.5F);
    }
    EXPECT_EQ(explosions, 0);
    RunSeconds(3);
    EXPECT_EQ(explosions, 1);
    // The bullets were aimed at the thrower, not at the man, so it is the blast that has to kill
    // him.
    EXPECT_LE(Health(enemy), 0);
    EXPECT_FALSE(flame.IsPlaying());
}

TEST_F(EnemyTest, EachFlameKeepsItsOwnRoar) {
    Install<audio::SoundManager>(Shared<BoolVariable>("isMusicOn"), Shared<BoolVariable>("isSoundOn"));
    Object* first = Spawn({-2, 0, 12}, R"({ "kind": "enemies/flamethrower_enemy" })");
    Object* second = Spawn({2, 0, 12}, R"({ "kind": "enemies/flamethrower_enemy" })");
    const auto roars = [] {
        return std::ranges::count_if(FindComponents<audio::SoundController>(), [](const auto* sound) {
            // A roar that is fading out is not counted, so a flame put out half a second ago no
            // longer adds to the number.
            return sound->Key() == "flame_loop" && !sound->IsStopping();
        });
    };
    alarm.Set(true);
    RunSeconds(2.2F);
    ASSERT_TRUE(first->Find("Flame")->Get<ParticleEmitter>()->IsPlaying());
    ASSERT_TRUE(second->Find("Flame")->Get<ParticleEmitter>()->IsPlaying());
    EXPECT_EQ(roars(), 2);

    Shoot(first, 100000);
    RunSeconds(0.5F);
    EXPECT_TRUE(second->Find("Flame")->Get<ParticleEmitter>()->IsPlaying());
    EXPECT_EQ(roars(), 1) << "the other man's flame still burns";
    Shoot(second, 100000);
    RunSeconds(0.5F);
    EXPECT_EQ(roars(), 0);
}

// Leaning out again after the player has run on to another cover, he turns his flame onto him, not in one frame.
TEST_F(EnemyTest, AFlamethrowerSwingsRoundToAPlayerWhoHasMovedOn) {
    Asset<save::SaveLoadManager>().Init();
    Use<Scenes>().Load("GameScene");
    Object& player = player::PlayerController::Instance()->GetObject();
    player.SetPose({0, 0, 0}, NoRotation);
    Object* enemy = Spawn({0, 0, 16}, R"({ "kind": "enemies/flamethrower_enemy" })");
    const Object& nozzle = *enemy->Find("Nozzle");
    const auto& flame = *enemy->Find("Flame")->Get<ParticleEmitter>();
    alarm.Set(true);
    RunSeconds(3);
    ASSERT_TRUE(flame.IsPlaying());
    RunSeconds(2);
    ASSERT_FALSE(flame.IsPlaying()) << "ducked";

    // He moves while the man is ducked. Seen from z 16 the player now stands about 38 degrees to
    // the side, so a turn made in one frame would far exceed the limit below.
    player.SetPosition({11, 0, 2});
    float widest = 0;
    Vec3 last = nozzle.Forward();
    // Runs until the flame starts again, or gives up after 300 frames; the assertion after the
    // loop tells the two apart.
    for (int frame = 0; frame < 5 * 60 && !flame.IsPlaying(); ++frame) {
        RunFrames();
        widest = std::max(widest, Angle(last, nozzle.Forward()));
        last = nozzle.Forward();
    }
    ASSERT_TRUE(flame.IsPlaying());
    EXPECT_LT(widest, 8) << "degrees in one frame";
    const Vec3 toPlayer = player::PlayerController::Instance()->HeadPosition() - nozzle.Position();
    // Both directions are laid flat, since only the sideways aim is in question.
    EXPECT_LT(Angle(ProjectOnPlane(nozzle.Forward(), WorldUp), ProjectOnPlane(toPlayer, WorldUp)), 12)
        << "he burns where the player is";
}

}  // namespace
}  // namespace game::enemies
