#include <map>

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/enemies/enemy_controller.h"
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
/// Seconds after the shot for the second picture, while he stays up: the man hit is falling or down.
constexpr float Fallen = 0.9F;

/// Knows when the player last fired.
struct ShotWatch final : Owner {
    ShotWatch() {
        Shared<EventChannel>("fireEvent").Listen(this, [this] { firedAt = Time::Now(); });
    }
    float firedAt = -1;
};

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
/// with the crosshair on his next target: what the eye sees just before the shot, and what a bullet would meet. If he
/// is still up a moment after the shot, `PREFIX-N-after.png` shows the man who was hit.
PLAYTEST_COMMAND("scope-shots", "PREFIX") {
    const std::string prefix = arguments.Word();
    auto& state = Shared<game::player::CharacterStateVariable>("characterState");
    auto& weaponType = Shared<game::weapons::WeaponTypeVariable>("currentWeaponType");
    float scopedSince = -1;
    bool isTaken = false, isAfterTaken = false;
    const ShotWatch watch;
    const auto due = [&] {
        const bool isScoped =
            state.Get() == CharacterState::Aim && weaponType.Get() == game::weapons::WeaponType::Sniper;
        if (!isScoped) {
            scopedSince = -1;
            isTaken = isAfterTaken = false;
            return false;
        }
        if (scopedSince < 0) scopedSince = Time::Now();
        if (isTaken && !isAfterTaken && watch.firedAt >= scopedSince) return Time::Now() - watch.firedAt >= Fallen;
        return !isTaken && Time::Now() - scopedSince >= Settled;
    };
    int count = 0;
    FightResult total;
    while (total.outcome == FightResult::Outcome::Stopped) {
        const FightResult leg = Fight(driver, FightStyle::Head, due);
        total = {leg.outcome, total.seconds + leg.seconds, total.shots + leg.shots, leg.health};
        if (leg.outcome != FightResult::Outcome::Stopped) break;
        if (isTaken) {
            isAfterTaken = true;
            Use<Graphics>().SavePng(fmt::format("{}-{}-after.png", prefix, count));
            continue;
        }
        isTaken = true;
        Use<Graphics>().SavePng(fmt::format("{}-{}.png", prefix, ++count));
        Report(fmt::format("{}: {}", count, UnderCrosshair()));
    }
    Report(fmt::format("{}, {} pictures", total.Summary(), count));
}

}  // namespace playtest

namespace playtest {

/// Plays as `fight head`, and 4.5 s after each man falls reports where his hips lie if scenery stands over them (he is
/// inside it) or nothing holds them up within half a metre (he floats, or has gone through the ground), and where he
/// fell. With a prefix it saves the screen at each such report, as `PREFIX-N.png`.
PLAYTEST_COMMAND("corpses", "[PREFIX]") {
    struct Man {
        Ref<game::enemies::EnemyController> enemy;
        float diedAt = -1;
        bool isChecked = false;
        Vec3 fellAt{0};
    };
    std::map<const game::enemies::EnemyController*, Man> men;
    int count = 0, wrong = 0;
    const LayerMask scenery = LayerMask::Of({"Default", "Prop"});
    const std::string prefix = arguments.Word("");
    // A man shot on a perch may lie on its edge for two seconds before he slides off; bodies go after five.
    constexpr float Settling = 4.5F;
    const auto check = [&](const game::enemies::EnemyController& enemy, Vec3 fellAt) {
        ++count;
        const Object* hips = enemy.GetObject().Find("rigbone_hips");
        if (!hips) return;
        const Vec3 p = hips->Position();
        constexpr float Over = 1.2F, Under = 0.5F;
        const auto above = Use<Physics>().Raycast(p + WorldUp * Over, -WorldUp, Over - 0.02F, scenery);
        const auto below = Use<Physics>().Raycast(p, -WorldUp, 10, scenery);
        std::string what;
        if (above) what = fmt::format("under {} ({:.2f} m up)", above->object->Path(), Over - above->distance);
        if (!below) {
            what = "over nothing";
        } else if (below->distance > Under) {
            what = fmt::format("{:.2f} m over {}", below->distance, below->object->Path());
        }
        if (what.empty()) return;
        ++wrong;
        Report(fmt::format("{} at {:.1f} {:.2f} {:.1f}, fallen at {:.1f} {:.2f} {:.1f}: {}", enemy.GetObject().Path(),
                           p.x, p.y, p.z, fellAt.x, fellAt.y, fellAt.z, what));
        if (!prefix.empty()) Use<Graphics>().SavePng(fmt::format("{}-{}.png", prefix, wrong));
    };
    const auto look = [&] {
        const auto* level = game::levels::LevelController::Instance();
        const auto* step = level ? level->GetStepController().CurrentStep() : nullptr;
        if (step && step->CurrentSubStep()) {
            for (const auto& enemy : step->CurrentSubStep()->Targets()) {
                if (enemy) men.try_emplace(enemy, Man{enemy});
            }
        }
        for (auto& [key, man] : men) {
            if (man.isChecked || !man.enemy) continue;
            if (man.diedAt < 0) {
                if (man.enemy->health->Get() > 0) continue;
                man.diedAt = Time::Now();
                if (const Object* hips = man.enemy->GetObject().Find("rigbone_hips")) man.fellAt = hips->Position();
                continue;
            }
            if (Time::Now() - man.diedAt < Settling) continue;
            man.isChecked = true;
            check(*man.enemy, man.fellAt);
        }
        return false;
    };
    const FightResult result = Fight(driver, FightStyle::Head, look);
    Report(fmt::format("{}; {} of {} fallen men out of place", result.Summary(), wrong, count));
}

}  // namespace playtest
