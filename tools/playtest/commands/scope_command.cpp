#include "combat/player/character_state.h"
#include "combat/weapons/shot.h"
#include "combat/weapons/weapon_type.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fighter.h"

namespace playtest {

using game::player::CharacterState;

namespace {

/// Seconds through the scope before the picture: the zoom has settled by then.
constexpr float Settled = 0.6F;

/// What a bullet along the middle of the view would meet first, and how far off.
std::string UnderCrosshair() {
    const Object& eye = Camera::Main()->GetObject();
    const Vec3 from = eye.Position() + eye.Forward() * game::weapons::ShotLead;
    const auto hits = game::weapons::CastShot(from, eye.Forward(), LayerMask::Of({"Default", "Prop", "Enemy"}));
    if (hits.empty()) return "nothing";
    return fmt::format("{} at {:.1f} m", hits.front().object->Path(), hits.front().distance + game::weapons::ShotLead);
}

}  // namespace

/// Plays as `fight head`, saving `PREFIX-N.png` each time the sniper has been looking through his scope for a moment,
/// with the crosshair on his next target: what the eye sees just before the shot, and what a bullet would meet.
PLAYTEST_COMMAND("scope-shots", "PREFIX") {
    const std::string prefix = arguments.Word();
    auto& state = Shared<game::player::CharacterStateVariable>("characterState");
    auto& weaponType = Shared<game::weapons::WeaponTypeVariable>("currentWeaponType");
    float scopedSince = -1;
    bool isTaken = false;
    const auto due = [&] {
        const bool isScoped =
            state.Get() == CharacterState::Aim && weaponType.Get() == game::weapons::WeaponType::Sniper;
        if (!isScoped) {
            scopedSince = -1;
            isTaken = false;
            return false;
        }
        if (scopedSince < 0) scopedSince = Time::Now();
        return !isTaken && Time::Now() - scopedSince >= Settled;
    };
    int count = 0;
    FightResult total;
    while (total.outcome == FightResult::Outcome::Stopped) {
        const FightResult leg = Fight(driver, FightStyle::Head, due);
        total = {leg.outcome, total.seconds + leg.seconds, total.shots + leg.shots, leg.health};
        if (leg.outcome != FightResult::Outcome::Stopped) break;
        isTaken = true;
        Use<Graphics>().SavePng(fmt::format("{}-{}.png", prefix, ++count));
        Report(fmt::format("{}: {}", count, UnderCrosshair()));
    }
    Report(fmt::format("{}, {} pictures", total.Summary(), count));
}

}  // namespace playtest
