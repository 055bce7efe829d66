#pragma once

// What the code and the campaign take for granted about the catalogues. The files are read as they are written, so that
// a message can name its place and one bad number does not hide the next.

#include "platform/assets/content.h"

namespace game::catalogue_checks {

/// Numbers that the rules only work within: rates of fire, health, the order of rows, the keys that the code names.
void CheckNumbers(platform::ContentReport& report);
/// How much there is of everything.
void CheckAmounts(platform::ContentReport& report);

}  // namespace game::catalogue_checks
