#pragma once

#include "campaign/checks/level_plan.h"

namespace game::level_checks {

using Problems = std::vector<std::string>;

/// What is wrong with a level that stands in the environment that is now on `Stage`.
Problems CheckLevel(const LevelPlan& plan);

}  // namespace game::level_checks
