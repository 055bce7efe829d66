/*
 * Plays a soldier's mock fight as routines. AttackBattle runs him to a point and then into the
 * firing loop, while DefenceBattle starts that loop where he stands. Both stop his earlier
 * routines first, since two loops at once would drive the same animator.
 */
#include "campaign/mission_menu/hex_map/map_support_soldier.h"

#include "platform/animation/animator.h"
#include "platform/particles/particle_emitter.h"
#include "shell/audio/sound_manager.h"

namespace game::mission_menu {

REGISTER_COMPONENT(MapSupportSoldier);

namespace {

constexpr float ArrivalDistance = 0.1F;
constexpr float ShortestCover = 0.5F, LongestCover = 2;
constexpr float AimSeconds = 1, ShotInterval = 0.5F, AfterVolleySeconds = 1.5F;
constexpr int FewestShots = 5, MostShots = 9;
constexpr float SoundChance = 0.2F;

}  // namespace

void MapSupportSoldier::Describe(Fields& fields) {
    fields.Child("animator", animator, ".");
    fields.Child("muzzleParticle", muzzleParticle);
    fields.Add("soundKey", soundKey);
    fields.Add("speed", speed);
}

// Leaves his routines alone, so a run in progress goes on from the new place.
void MapSupportSoldier::JumpToPoint(const Object& target) {
    GetObject().SetPose(target.Position(), target.Rotation());
}

void MapSupportSoldier::Idle() {
    animator->SetTrigger("idle");
}

void MapSupportSoldier::AttackBattle(Object& movementTarget) {
    StopAllRoutines();
    StartRoutine(BattleLoop(&movementTarget));
}

void MapSupportSoldier::DefenceBattle() {
    StopAllRoutines();
    StartRoutine(FireLoop());
}

void MapSupportSoldier::Fire() {
    muzzleParticle->Play();
    animator->SetTrigger("fire");
    if (GameRandom().Value() < SoundChance) audio::SoundManager::PlaySoundEffect(soundKey);
}

// Takes the Ref by value, so that the coroutine holds its own copy across its waits.
Routine MapSupportSoldier::BattleLoop(Ref<Object> target) {
    co_await MoveToTarget(target);
    co_await FireLoop();
}

Routine MapSupportSoldier::MoveToTarget(Ref<Object> target) {
    animator->SetTrigger("run");
    Object& body = GetObject();
    // Steps at least once, so a soldier already at his point is through after one frame. At 10
    // metres a second and 60 frames a second, a step is about 0.17 metres.
    do {
        co_await NextFrame();
        body.LookAt(target->Position());
        body.SetPosition(MoveTowards(body.Position(), target->Position(), speed * Time::Delta()));
    } while (Distance(body.Position(), target->Position()) >= ArrivalDistance);
    body.SetRotation(target->Rotation());
}

Routine MapSupportSoldier::FireLoop() {
    while (true) {
        animator->SetTrigger("cover");
        co_await Seconds(GameRandom().Range(ShortestCover, LongestCover));
        animator->SetTrigger("aim");
        co_await Seconds(AimSeconds);
        // The upper bound is left out of an integer range, hence the + 1 for 5 to 9 shots. Five
        // shots take 4 x 0.5 + 1.5 = 3.5 seconds, as the longer wait follows the last.
        for (int left = GameRandom().Range(FewestShots, MostShots + 1); left > 0; --left) {
            Fire();
            co_await Seconds(left > 1 ? ShotInterval : AfterVolleySeconds);
        }
    }
}

}  // namespace game::mission_menu
