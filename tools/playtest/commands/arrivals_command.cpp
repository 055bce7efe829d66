#include <map>

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "combat/enemies/enemy_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fighter.h"

namespace playtest {

using game::enemies::EnemyController;
using game::levels::LevelStep;

namespace {

/// Farther than this in one frame, and he has not walked there.
constexpr float Jump = 0.5F;

/// Whether the screen shows that point, unless scenery hides it.
bool IsInSight(const Camera& camera, Vec3 point) {
    const Vec3 viewport = camera.WorldToViewport(point);
    if (viewport.z <= camera.nearClip || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) {
        return false;
    }
    const Vec3 eye = camera.GetObject().Position();
    constexpr float Short = 0.3F;
    return !Use<Physics>().Raycast(eye, point - eye, Length(point - eye) - Short, LayerMask::Of({"Default", "Prop"}),
                                   Triggers::Ignore);
}

bool IsInSight(const EnemyController& enemy) {
    const Camera* camera = Camera::Main();
    return camera && (IsInSight(*camera, enemy.viewReceiver->headPoint->Position()) ||
                      IsInSight(*camera, enemy.viewReceiver->bodyPoint->Position()));
}

const LevelStep* CurrentStep() {
    const auto* level = game::levels::LevelController::Instance();
    return level ? level->GetStepController().CurrentStep() : nullptr;
}

}  // namespace

/// Plays as `fight head`, and reports every enemy who comes into sight out of nowhere: in the frame in which he is
/// made, or by a jump. With a prefix, saves the screen when each step begins, or that many seconds after it.
PLAYTEST_COMMAND("arrivals", "[PREFIX [SECONDS...]]") {
    const std::string prefix = arguments.Word("");
    std::vector<float> moments;
    while (!arguments.IsEmpty()) moments.push_back(arguments.Number());
    if (moments.empty()) moments.push_back(0);

    const LevelStep* step = nullptr;
    int steps = 0, shown = 0, total = 0;
    float began = 0;
    std::size_t shots = 0;
    std::map<const EnemyController*, Vec3> known;
    const auto watch = [&] {
        const LevelStep* current = CurrentStep();
        if (!current || !current->IsBegun()) return false;
        if (current != step) {
            step = current;
            ++steps;
            began = Time::Now();
            shots = 0;
        }
        // Keyed by address, so only those of this frame: a new man may take a dead one's.
        std::map<const EnemyController*, Vec3> seen;
        for (const EnemyController* enemy : step->GetAllInChildren<EnemyController>()) {
            const Vec3 place = enemy->GetObject().Position();
            const auto last = known.find(enemy);
            const bool isNew = last == known.end();
            if (isNew) ++total;
            const float moved = isNew ? 0 : Distance(last->second, place);
            const bool hasJumped = isNew || moved > Jump;
            seen[enemy] = place;
            if (!hasJumped || enemy->health->Get() <= 0 || !IsInSight(*enemy)) continue;
            ++shown;
            const Camera& camera = *Camera::Main();
            const Vec3 screen = camera.WorldToViewport(enemy->viewReceiver->headPoint->Position());
            Report(fmt::format("step {}, {:.1f} s: {} {} in sight, {:.0f} m away, at {:.2f} {:.2f} of the screen",
                               steps, Time::Now() - began, enemy->GetObject().Parent()->Parent()->Path(),
                               isNew ? "appears" : fmt::format("jumps {:.1f} m", moved),
                               Distance(place, camera.GetObject().Position()), screen.x, 1 - screen.y));
        }
        known = std::move(seen);
        while (!prefix.empty() && shots < moments.size() && Time::Now() - began >= moments[shots]) {
            Use<Graphics>().SavePng(fmt::format("{}-{}-{:g}.png", prefix, steps, moments[shots++]));
        }
        return false;
    };
    const FightResult result = Fight(driver, FightStyle::Head, watch);
    Report(fmt::format("{} of {} enemies came into sight out of nowhere over {} steps; {}", shown, total, steps,
                       result.Summary()));
}

}  // namespace playtest
