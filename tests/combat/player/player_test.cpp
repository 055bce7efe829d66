/*
 * Plays the game scene as a user would, with a finger on the screen, and checks how the player's
 * character aims, fires, reloads, turns, runs between covers, dies and throws grenades. Begin
 * builds a level and brings him into the first cover; after that Hold and LetGo move the finger,
 * KillEnemy clears a cover and so sends him on, and the shared characterState tells what he is
 * doing. Several tests repeat the same input at different frame lengths, since the result must
 * depend on elapsed time alone.
 */
#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/agents/soldier_system.h"
#include "combat/consumables/grenade.h"
#include "combat/consumables/grenade_controller.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/player/aim_drag.h"
#include "combat/player/look_around_controller.h"
#include "combat/player/player_controller.h"
#include "combat/player/revive_controller.h"
#include "combat/weapons/fire_rate_calculator.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_system.h"
#include "platform/camera/virtual_camera.h"
#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/geometry.h"
#include "shell/level_flow/game_manager.h"
#include "tests/combat/battlefield_test.h"

namespace game::player {
namespace {

using enum CharacterState;

// A press here makes him lean out and aim. Tests that want to turn the view without aiming press
// higher, at y 1500.
const Vec2 AimButton{720, 510};

/// The game scene on a level of three covers, at z 4, 14 and 24, each with one enemy who is off the line of sight.
class PlayerTest : public BattlefieldTest {
protected:
    /// The second cover may stand aside, so that he turns as he arrives there.
    void Begin(std::string_view weapon, float secondCoverX = 0) {
        Asset<weapons::WeaponSystem>().LoadData();
        Asset<agents::SoldierSystem>().LoadData();
        Build(R"({ "tag": "MainCanvas", "components": { "GlobalBinder": {}, "Canvas": { "order": 100 } } })");
        Use<Scenes>().Load("GameScene");
        const auto cover = [](int z, std::string_view more = "", float x = 0) {
            return fmt::format(R"({{ "template": "levels/parts/cover_low_right", "position": [{}, 0, {}], {}
                "children": [ {{ "template": "enemies/spawner", "position": [-20, 0, 15] }} ] }})",
                               x, z, more);
        };
        // The first step holds the covers at z 4 and 14, the second the one at z 24. The second
        // cover also brings its own offset for the far camera.
        level =
            Build(fmt::format(
                      R"({{ "template": "levels/parts/level", "with": {{ "weapon": "{}", "alarm": false, "steps": [
                    {{ "template": "levels/parts/step", "children": [{}, {}] }},
                    {{ "template": "levels/parts/step", "children": [{}] }} ] }} }})",
                      weapon, cover(4),
                      cover(14, R"("components": { "CoverShooterSubStep": { "customFarCameraOffset": [0, 9, -9] } },)",
                            secondCoverX),
                      cover(24)))
                ->Get<levels::LevelController>();
        RunFrames();
        level->Init();
        Shared<IntEventChannel>("levelCreateEvent").Raise(0);
        // The level is initialised and announced before its first step starts; the two seconds
        // after that let him reach the first cover.
        level->StartFirstStep();
        RunSeconds(2);
        // A failed assertion here leaves Begin but not the test that called it.
        ASSERT_EQ(state.Get(), Cover);
    }

    void Hold(float seconds) {
        // The finger stays down after the call, so a test can go on checking what happens under it
        // until LetGo.
        Use<Pointer>().Press(AimButton);
        RunSeconds(seconds);
    }
    void LetGo(float seconds) {
        Use<Pointer>().Release();
        RunSeconds(seconds);
    }
    void KillEnemy(std::size_t index) {
        // The index counts within the current step: 0 is the man of its first cover, 1 the one of
        // its second. An index beyond the list throws.
        Shoot(&level->GetStepController().CurrentStep()->Targets().at(index)->GetObject(), 9999);
    }
    /// Something to shoot at that fills the view.
    void RaiseTarget() {
        Build(
            R"({ "tag": "ActiveEnvironment", "position": [0, 0, 12], "components": { "BoxCollider": { "size": [9, 9, 1] } } })");
    }
    /// He runs to the second cover, which stands aside, and goes on there in the given state. The body must not swing
    /// round in one frame, and must end facing as the soldier does.
    void ArriveAtAnAngle(CharacterState then) {
        Begin("Rifle", 4);
        const Object& body = *Player().GetObject().Find("SoldierView");
        KillEnemy(0);
        for (int frame = 0; frame < 300 && state.Get() != Running; ++frame) RunFrames();
        float swing = 0, arriving = 0;
        // Serves as the limit of the loop below until he arrives, and then becomes the frame of
        // arrival, so the loop runs on for about 30 frames after it. If he does not arrive, the
        // loop still ends and the assertions fail.
        int arrived = 360;
        for (int frame = 0; frame < arrived + 30; ++frame) {
            const bool wasRunning = state.Get() == Running;
            const Vec3 before = body.Forward();
            RunFrames();
            if (wasRunning && state.Get() == Cover) {
                // Taken from the direction before the frame of arrival, so it is the whole turn
                // that lies ahead of him. The covers lie 4 apart sideways and 10 forwards, which
                // makes a run of about 22 degrees.
                arriving = Angle(before, Player().GetObject().Forward());
                arrived = frame;
                // Changed in the very frame of arrival, before the turn has had time to finish.
                if (then != Cover) state.Set(then);
            }
            swing = std::max(swing, Angle(before, body.Forward()));
        }
        ASSERT_EQ(state.Get(), then);
        ASSERT_GT(arriving, 8) << "degrees between his run and the cover";
        EXPECT_LT(swing, arriving / 3) << "degrees in one frame";
        RunSeconds(0.5F);
        EXPECT_LT(Angle(body.Forward(), Player().GetObject().Forward()), 0.1F);
    }
    static PlayerController& Player() { return *PlayerController::Instance(); }
    static Vec3 View() { return Player().Get<LookAroundController>()->cameraPivot->Forward(); }

    Ref<levels::LevelController> level;
    CharacterStateVariable& state = Shared<CharacterStateVariable>("characterState");
    IntVariable& health = Shared<IntVariable>("playerHealth");
    // A reference to the running count, so it moves on by itself; a test that needs a starting
    // value copies it into an int.
    const int& shots = Count("fireEvent");
};

TEST_F(PlayerTest, ARifleFiresOnlyOnATargetAndLeansOutAgainAfterAReloadUnderTheFinger) {
    Begin("Rifle");
    Hold(1);
    LetGo(0.7F);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(state.Get(), Cover);

    // Read before firing, as the count runs down with the shots.
    const int magazine = Shared<IntVariable>("bulletCount").Get();
    const Vec3 aimPoint = Player().stepCameraAimPivot->LocalPosition();
    RaiseTarget();
    Shared<FloatVariable>("fireRateBonus").Set(70);
    Hold(2.6F);
    // The whole magazine is gone and he has dropped back to reload, though the finger is still
    // down.
    EXPECT_EQ(shots, magazine);
    EXPECT_EQ(state.Get(), Cover);
    EXPECT_TRUE(alarm.Get());
    RunSeconds(1.2F);
    // No new press was made, so he has leaned out again by himself.
    EXPECT_GT(shots, magazine);
    Use<Pointer>().Release();
    RunSeconds(0.3F);
    EXPECT_EQ(Player().stepCameraAimPivot->LocalPosition(), aimPoint) << "overlapping kicks walked the aim away";
}

TEST_F(PlayerTest, ARifleKeptOnATargetFiresAtItsRateAtAnyFrameRate) {
    Begin("Rifle");
    RaiseTarget();
    // Between frames of 1/30 s and of 1/144 s, and not a whole number of either.
    Shared<FloatVariable>("fireRateBonus").Set(28);
    const float interval =
        Asset<weapons::FireRateCalculator>().GetWeaponFireRate(Player().weaponController->PrimaryWeaponModel()->key);
    for (const float frame : {1.0F / 30, 1.0F / 144}) {
        frameSeconds = frame;
        // Enough bullets that no reload interrupts the two seconds that are measured.
        Shared<IntVariable>("bulletCount").Set(100);
        Use<Pointer>().Press(AimButton);
        // Waits for the first shot, so that the time he takes to lean out is left out of the
        // count.
        for (const int start = shots; shots == start;) RunFrames();
        const int first = shots;
        RunSeconds(2);
        // One shot either way is allowed, since the span need not begin and end on a shot.
        EXPECT_NEAR(shots - first, 2 / interval, 1) << "at " << 1 / frame << " frames a second";
        LetGo(1);
    }
}

TEST_F(PlayerTest, ARifleKicksTheViewAsFarAtAnyFrameRate) {
    Begin("Rifle");
    RaiseTarget();
    Shared<FloatVariable>("stabilityPercent").Set(0);
    std::vector<float> climbs;
    for (const float frame : {1.0F / 30, 1.0F / 144}) {
        frameSeconds = frame;
        Shared<IntVariable>("bulletCount").Set(100);
        Use<Pointer>().Press(AimButton);
        for (const int start = shots; shots == start;) RunFrames();
        // A kick lands with a drag: the finger creeps sideways, as fast at both rates.
        const float before = View().y;
        const int first = shots;
        for (int i = 0; i < RoundToInt(1 / frame); ++i) {
            // The drag is purely sideways, so a change in the height of the view comes from the
            // kicks.
            Use<Pointer>().Move(Pointer::Position() + Vec2(30 * frame, 0));
            RunFrames();
        }
        // Divided by the shots fired in that second, so that one shot more or less at either rate
        // does not matter.
        climbs.push_back((View().y - before) / static_cast<float>(shots - first));
        LetGo(1);
    }
    EXPECT_NEAR(climbs[0], climbs[1], 0.2F * std::abs(climbs[1])) << "each shot of 1/30 s against one of 1/144 s";
}

TEST_F(PlayerTest, ASniperFiresOnReleaseButNotBeforeHeIsUpAndThenLingers) {
    Begin("Sniper");
    Hold(0.1F);
    // A tenth of a second is too short for him to get up, so this release must not fire, then or
    // later.
    LetGo(1);
    EXPECT_EQ(shots, 0);

    Hold(1);
    EXPECT_EQ(shots, 0);
    LetGo(0.9F);
    EXPECT_EQ(shots, 1);
    // He stays up for a while after the shot: still aiming after 0.9 seconds, back in cover by
    // 1.7.
    EXPECT_EQ(state.Get(), Aim);
    // Half a second is enough this time, because he is already up.
    Hold(0.5F);
    LetGo(1.7F);
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(state.Get(), Cover);
}

TEST_F(PlayerTest, ATouchThatIsTakenAwayIsNoSnipersRelease) {
    Begin("Sniper");
    RaiseTarget();
    Hold(1);
    // A cancelled touch lowers him as a release does, but without the shot.
    Use<Pointer>().Cancel();
    RunSeconds(1);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(state.Get(), Cover);

    Hold(1);
    // The cancelled touch must leave nothing behind that blocks or doubles the next real release.
    LetGo(0.2F);
    EXPECT_EQ(shots, 1);
}

TEST_F(PlayerTest, ATapOnThePauseButtonWhileASniperLingersFiresNothing) {
    Begin("Sniper");
    RaiseTarget();
    Shared<FloatVariable>("fireRateBonus").Set(50);
    Hold(1);
    LetGo(0.7F);
    // He has fired and is still up, the state in which a further release would fire again.
    ASSERT_EQ(shots, 1);
    ASSERT_EQ(state.Get(), Aim);

    // The page pauses the game as the finger lifts off its button; then a switch on it is tapped.
    Use<Pointer>().Press({1300, 2850});
    RunFrames();
    level_flow::GameManager::Instance()->PauseGame();
    LetGo(1);
    Use<Pointer>().Press({720, 1700});
    RunFrames();
    LetGo(1);
    EXPECT_EQ(shots, 1);
    level_flow::GameManager::Instance()->UnpauseGame();
    RunSeconds(2);
    // Neither the release nor the tap made during the pause may be kept and acted on once the game
    // goes on.
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(state.Get(), Cover);
}

TEST_F(PlayerTest, ASniperShotOwesTheNextAimNoKick) {
    Begin("Sniper");
    Shared<FloatVariable>("stabilityPercent").Set(0);
    RaiseTarget();
    Hold(1);
    LetGo(0.2F);
    ASSERT_EQ(shots, 1);

    // The finger is already up; this only waits until he is back in cover.
    LetGo(2);
    ASSERT_EQ(state.Get(), Cover);
    Hold(1);
    const Vec3 still = View();
    // A kick lands together with a drag, so the smallest drag is enough to bring out one that was
    // left over.
    Use<Pointer>().Move(AimButton + Vec2(0, 1));
    RunFrames(3);
    EXPECT_LT(Angle(still, View()), 0.05F) << "the next aim's first drag took the old kick";
}

TEST_F(PlayerTest, TheMeterFillsOnlyWhileHeAimsUnderAlarm) {
    Begin("Rifle");
    const auto& meter = Shared<FloatVariable>("playerSpotPercent");
    Hold(1);
    EXPECT_EQ(meter.Get(), 0);
    alarm.Set(true);
    RunSeconds(1.5F);
    // The alarm came while he was already aiming, and the meter fills from then on: half in 1.5
    // seconds, so full in about three.
    EXPECT_NEAR(meter.Get(), 0.5F, 0.02F);
    LetGo(0.1F);
    // Leaving the aim empties it at once and does not let it drain slowly.
    EXPECT_EQ(meter.Get(), 0);
}

TEST_F(PlayerTest, AFingerAtTheEdgeTurnsTheViewToItsLimitAndAPauseIgnoresDrags) {
    Begin("Rifle");
    Hold(0.1F);
    Time::SetScale(0);
    RunFrames();
    Use<Pointer>().Move({1100, 900});
    RunFrames(3);
    Time::SetScale(1);
    // The finger has moved while time stood still and rests now. The distance must not be made up
    // for when time runs again.
    RunFrames(3);
    EXPECT_EQ(View(), WorldForward);

    Use<Pointer>().Move({1400, 900});
    RunSeconds(6);
    // Six seconds at the edge bring the view to its limit of 35 degrees, where it stays.
    EXPECT_NEAR(SignedAngle(WorldForward, View(), WorldUp), 35, 0.5F);
}

TEST_F(PlayerTest, AFingerRestingInTheEdgeBandTurnsTheViewAsFarInASecondAtAnyFrameRate) {
    Begin("Rifle");
    LookAroundController& look = *Player().Get<LookAroundController>();
    const float bandStart = ScreenSize.x - EdgeBand;
    // Near the band's inner edge, where the depth is below the cap, and deep in it, where the cap holds.
    for (const float depth : {5.0F, 15.0F, 150.0F}) {
        float atSixty = 0;
        for (const float rate : {60.0F, 30.0F, 45.0F, 144.0F}) {
            frameSeconds = 1 / rate;
            Hold(1);
            ASSERT_EQ(state.Get(), Aim) << depth << " deep at " << rate;
            // Brings the finger to the inner edge of the band first and lets that drag play out.
            // Only then is the view set straight, so that the second that is measured begins from
            // the same direction at each rate.
            Use<Pointer>().Move({bandStart, 900});
            RunFrames(3);
            look.cameraPivot->SetLocalRotation(NoRotation);
            RunFrames();
            const Vec3 before = ProjectOnPlane(View(), WorldUp);
            Use<Pointer>().Move({bandStart + depth, 900});
            RunSeconds(1);
            const float turned = SignedAngle(before, ProjectOnPlane(View(), WorldUp), WorldUp);
            if (rate == 60) atSixty = turned;
            // Guards the comparison below: if the view did not turn at all, zero would agree with
            // zero.
            ASSERT_GT(atSixty, 0.5F);
            EXPECT_NEAR(turned, atSixty, atSixty * 0.01F) << depth << " deep at " << rate << " frames a second";
            LetGo(1);
        }
    }
}

TEST_F(PlayerTest, AFastFlickTurnsTheViewTheWayOfTheFingerAlsoInSlowMotion) {
    Begin("Rifle");
    // Slowed time makes a frame's drag count for more: these flicks ask for more than half a turn in one frame.
    for (const auto [scale, flick] : {std::pair{1.0F, 1000.0F}, {0.2F, 250.0F}, {0.2F, -250.0F}}) {
        Use<Pointer>().Press({720, 1500});
        // The press has to be seen before the drag, and time is slowed only afterwards.
        RunFrames(2);
        Time::SetScale(scale);
        Player().Get<LookAroundController>()->cameraPivot->SetLocalRotation(NoRotation);
        RunFrames();
        const Vec3 before = ProjectOnPlane(View(), WorldUp);
        Use<Pointer>().Move(Pointer::Position() + Vec2(flick, 0));
        RunFrames();
        const float turned = SignedAngle(before, ProjectOnPlane(View(), WorldUp), WorldUp);
        // The share of the step that the blend takes in this frame, limited to the sideways limit.
        const float wanted = flick * 0.2F / scale * (scale / 6);
        // The scale cancels out of the wanted turn, which is a thirtieth of the flick: about 33.3
        // degrees for 1000 and 8.3 for 250. The step asked for is much larger, 250 degrees for a
        // flick of 250 at a scale of 0.2. Taken the short way round that would be 110 degrees to
        // the other side, so the sign matters here as much as the size.
        EXPECT_NEAR(turned, std::copysign(std::min(std::abs(wanted), 35.0F), flick), 1) << flick << " at " << scale;
        Time::SetScale(1);
        LetGo(0.2F);
    }
}

TEST_F(PlayerTest, HeComesRoundToAViewTurnedBehindTheCoverWithoutSwingingInOneFrame) {
    Begin("Rifle");
    // He looks to the right behind the cover, then leans out to aim that way.
    Use<Pointer>().Press({720, 1500});
    for (int frame = 0; frame < 30; ++frame) {
        Use<Pointer>().Move(Pointer::Position() + Vec2(20, 0));
        RunFrames();
    }
    LetGo(0.2F);
    const float looked = SignedAngle(WorldForward, ProjectOnPlane(View(), WorldUp), WorldUp);
    // There has to be a real turn to make, or the limit on the swing would prove nothing.
    ASSERT_GT(looked, 10);

    const Object& body = *Player().GetObject().Find("SoldierView");
    Use<Pointer>().Press(AimButton);
    float swing = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const Vec3 before = body.Forward();
        RunFrames();
        swing = std::max(swing, Angle(before, body.Forward()));
    }
    ASSERT_EQ(state.Get(), Aim);
    // Coming round in a single frame would make the swing as large as the whole turn.
    EXPECT_LT(swing, looked / 4) << "degrees in one frame, of " << looked;
    // Once up, he faces where he aims.
    const Vec3 aim =
        ProjectOnPlane(Player().GetObject().Find("StepCameraAimPivot")->Position() - body.Position(), WorldUp);
    EXPECT_LT(Angle(ProjectOnPlane(body.Forward(), WorldUp), aim), 0.5F);
}

TEST_F(PlayerTest, HeSettlesIntoACoverThatHeReachesAtAnAngleWithoutSwingingInOneFrame) {
    ArriveAtAnAngle(Cover);
}

TEST_F(PlayerTest, HeSettlesAlsoAtAGunThatHeMansAsSoonAsHeReachesItsCover) {
    // The new state begins while the turn is still under way and must not cut it short.
    ArriveAtAnAngle(MachineGunIdle);
}

TEST_F(PlayerTest, HeFinishesTheSettleAfterARevive) {
    // Shot dead as he turns into a cover he reached at an angle, he is brought back in that cover.
    Begin("Rifle", 4);
    const Object& body = *Player().GetObject().Find("SoldierView");
    KillEnemy(0);
    for (int frame = 0; frame < 300 && state.Get() != Running; ++frame) RunFrames();
    for (int frame = 0; frame < 360 && state.Get() != Cover; ++frame) RunFrames();
    ASSERT_EQ(state.Get(), Cover);
    // Three frames into the cover the turn has begun but not ended, which the assertion confirms.
    RunFrames(3);
    ASSERT_GT(Angle(body.Forward(), Player().GetObject().Forward()), 4) << "still turning";
    Shoot(&Player().GetObject(), 9999);
    RunSeconds(1.5F);
    ASSERT_EQ(state.Get(), Dead);

    ReviveController::Instance()->UseReviveKit();
    for (int frame = 0; frame < 600 && state.Get() != Cover; ++frame) RunFrames();
    ASSERT_EQ(state.Get(), Cover);
    RunSeconds(0.5F);
    // The turn that his death broke off has to be completed, or he would stay crooked in his
    // cover.
    EXPECT_LT(Angle(body.Forward(), Player().GetObject().Forward()), 0.1F);
}

TEST_F(PlayerTest, AReloadThatEndsOnTheRunDoesNotStrandHim) {
    Begin("Rifle");
    Player().weaponController->ReloadWeapon();
    KillEnemy(0);
    // The finger rests on the screen through the run, so the reload ends under a touch while he is
    // between covers.
    Use<Pointer>().Press({720, 1500});
    RunSeconds(3);
    EXPECT_EQ(state.Get(), Cover);
    EXPECT_EQ(Player().GetObject().Position().z, 14);
}

TEST_F(PlayerTest, HeRunsPastAClearedCoverAndTheFarCameraGetsItsOffsetBack) {
    Begin("Rifle");
    // A copy, since the camera's own offset changes on the way.
    const Vec3 offset = Player().farCamera->followOffset;
    std::vector<CharacterState> states;
    state.OnChanged.Listen(level.Get(), [&](CharacterState each) { states.push_back(each); });
    // The man of the second cover has to fall first. Otherwise he would set out for it with an
    // enemy still there and stop.
    KillEnemy(1);
    KillEnemy(0);
    RunSeconds(1);
    EXPECT_EQ(Player().farCamera->followOffset, Vec3(0, 9, -9));
    RunSeconds(5);
    // One run and one arrival: a stop at the second cover would add another pair.
    EXPECT_EQ(states, (std::vector{Running, Cover}));
    EXPECT_EQ(Player().GetObject().Position().z, 24);
    EXPECT_EQ(Player().farCamera->followOffset, offset);
}

TEST_F(PlayerTest, TheLevelWaitsForADeadManAndHeHealsOnTheRun) {
    Begin("Rifle");
    KillEnemy(0);
    Shoot(&Player().GetObject(), 9999);
    RunSeconds(1.5F);
    // The cleared cover would have sent him running, but he is dead and the level holds that back
    // until he is revived.
    EXPECT_EQ(state.Get(), Dead);

    ReviveController::Instance()->UseReviveKit();
    RunSeconds(1);
    EXPECT_EQ(state.Get(), Running);
    // On the run a bullet has no effect, which Shoot reports by returning false; in the cover
    // below he can be hit again.
    EXPECT_FALSE(Shoot(&Player().GetObject(), 10));
    RunSeconds(2);
    EXPECT_EQ(state.Get(), Cover);
    EXPECT_EQ(Player().GetObject().Position().z, 14);
    EXPECT_EQ(health.Get(), Shared<IntVariable>("playerBaseHealth").Get());
    EXPECT_TRUE(Shoot(&Player().GetObject(), 10));
}

TEST_F(PlayerTest, AGrenadeWhoseTargetFallsBeforeTheReleaseFliesToWhereHeStood) {
    Begin("Rifle");
    auto& grenades = *consumables::GrenadeController::Instance();
    level->GetStepController().CurrentStep()->Targets().at(0)->GetObject().SetPosition({1, 0, 24});
    // Kept by value before the kill, as the place where the grenade has to come down.
    const std::optional<Vec3> head = grenades.TryGetTarget();
    ASSERT_TRUE(head);
    grenades.StartGrenadeThrowProcess();
    KillEnemy(0);
    RunSeconds(3);

    EXPECT_FALSE(grenades.IsGrenadeActive());
    const auto* thrown = grenades.GetInChildren<consumables::Grenade>();
    ASSERT_TRUE(thrown);
    // The target died after the throw began but before the grenade left the hand, so it flies to
    // the remembered place.
    EXPECT_LT(Distance(thrown->GetObject().Position(), *head), 1.5F);
}

TEST_F(PlayerTest, AThrowThatARunCutsOffGivesTheGrenadeBack) {
    Begin("Rifle");
    auto& grenades = *consumables::GrenadeController::Instance();
    const IntVariable& amount = Shared<IntVariable>("grenadeAmount");
    const int left = amount.Get();
    KillEnemy(0);
    RunSeconds(0.3F);
    // The cover is cleared but he has not set out yet, so the throw starts just ahead of the run
    // that cuts it off.
    ASSERT_EQ(state.Get(), Cover);
    grenades.StartGrenadeThrowProcess();
    RunSeconds(0.5F);
    EXPECT_EQ(state.Get(), Running);
    RunSeconds(3);

    EXPECT_EQ(state.Get(), Cover);
    // The amount ends one above the start, because the grenade is given back although this test
    // started the throw directly and took none off the amount.
    EXPECT_EQ(amount.Get(), left + 1);
    EXPECT_FALSE(grenades.IsGrenadeActive());
    EXPECT_FALSE(grenades.GetInChildren<consumables::Grenade>());
}

}  // namespace
}  // namespace game::player
