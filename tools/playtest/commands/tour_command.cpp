/*
 * Plays through the fight and saves a picture from each new cover the player takes. The fight runs
 * in legs: a condition stops it at a cover not yet pictured, the view settles, the picture is
 * saved, and the next leg goes on from there. Any other outcome ends the tour, and the report
 * gives the totals and the heaviest counts seen.
 */
#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "combat/player/character_state.h"
#include "platform/render/graphics.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fighter.h"

namespace playtest {

using game::player::CharacterState;

namespace {

/// Long enough for the view to settle and for most enemies to reach their places.
constexpr float Pause = 1.5F;

/// Null unless he is down behind it.
const game::levels::SubStep* HeldCover() {
    const CharacterState state = Shared<game::player::CharacterStateVariable>("characterState").Get();
    if (state != CharacterState::Cover && state != CharacterState::MachineGunIdle) return nullptr;
    // Nothing is checked for null here, so being in cover must imply a loaded level with a current
    // step.
    return game::levels::LevelController::Instance()->GetStepController().CurrentStep()->CurrentSubStep();
}

}  // namespace

PLAYTEST_COMMAND("tour", "PREFIX") {
    const std::string prefix = arguments.Word();
    const game::levels::SubStep* shown = nullptr;
    int count = 0, triangles = 0, drawCalls = 0;
    FightResult total;
    while (total.outcome == FightResult::Outcome::Stopped) {
        // Only the last cover is remembered. Without that comparison the next leg would stop at
        // once, with him still behind the same one.
        const FightResult leg = Fight(driver, FightStyle::Head, [&] { return HeldCover() && HeldCover() != shown; });
        // Seconds and shots add up over the legs, while outcome and health are those of the
        // latest.
        total = {leg.outcome, total.seconds + leg.seconds, total.shots + leg.shots, leg.health};
        if (leg.outcome != FightResult::Outcome::Stopped) break;
        shown = HeldCover();
        driver.RunFor(Pause);
        Graphics& graphics = Use<Graphics>();
        graphics.SavePng(fmt::format("{}-{}.png", prefix, ++count));
        triangles = std::max(triangles, graphics.Stats().triangles);
        drawCalls = std::max(drawCalls, graphics.Stats().drawCalls);
    }
    Report(fmt::format("{}, {} triangles, {} draw calls", total.Summary(), triangles, drawCalls));
}

}  // namespace playtest
