#pragma once

// Where an enemy can come into the fight without being seen to appear out of thin air.

#include <optional>
#include <span>

#include "shell/game.h"

namespace game::enemies {

inline constexpr float StandingHeight = 1.8F;

/// Whether a man standing with his feet there would show on the screen, unless scenery hides all of him. The screen is
/// taken as a wide portrait one, whatever the window, so that every player of a seed gets the same fight.
/// `height` is his own: less when he kneels.
bool IsInPlayersSight(Vec3 feet, float height = StandingHeight);

/// The nearest place, within a dozen metres of `cover`, from which a man can run there unseen and from no nearer the
/// player, who fights from `playerCover`, and where nobody of `taken` stands. Nothing when the cover is off the
/// walkable ground or all round it is seen.
std::optional<Vec3> FindUnseenStart(Vec3 cover, Vec3 playerCover, std::span<const Vec3> taken);

/// Has the ground round a cover made walkable ahead of need, so that looking for a way in costs no frame its time.
void PrepareArrival(Vec3 cover);

/// For a man just made under the alarm, who would appear in sight where he stands: has him start down behind his first
/// cover, if he appears on it and it hides him; else run in from an unseen place (FindUnseenStart), or start down
/// behind the cover after all; else, on a perch, climb up to it from below. Failing all, he stays in sight.
void ComeInUnseen(Object& enemy, const Object& firstCover, Vec3 playerCover, std::span<const Vec3> taken);

}  // namespace game::enemies
