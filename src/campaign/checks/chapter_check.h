#pragma once

#include <span>

#include "campaign/checks/level_check.h"

namespace game::level_checks {

/// The kinds of mission that a chapter must have and these levels lack.
Problems CheckVariety(std::span<const LevelPlan> chapter);
/// For the missions of the campaign, in order: those that teach a weapon must carry it, and none may repeat another.
Problems CheckSequence(std::span<const LevelPlan> missions);

}  // namespace game::level_checks
