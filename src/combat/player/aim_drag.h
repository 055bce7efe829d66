#pragma once

// What aiming a hand weapon and swinging a mounted gun have in common. Positions are canvas units.

#include "shell/game.h"

namespace game::player {

/// A finger that rests this near an edge of the screen keeps turning the view.
inline constexpr float EdgeBand = 200;
/// The most that it then counts as moving in a frame.
inline constexpr float MaxEdgeStep = 10;
/// The view takes this share of the way to where a drag sends it, each second.
inline constexpr float AimResponse = 10;
/// Drags and kicks are measured in frames of this rate, so that they turn the view as far at any other.
inline constexpr float ReferenceFrameRate = 60;

/// How many frames of the reference rate this frame's real time makes, or 1 before any time has passed.
float ReferenceFrames();

/// The nearest point that is clear of the edge band; the finger itself unless it is in the band.
Vec2 ClampInsideBand(Vec2 finger);
Vec2 LimitEdgeStep(Vec2 step);

/// Turns `pivot` towards its rotation plus that yaw (x) and pitch (y), and keeps it within the limits around `centre`:
/// x degrees to either side, and y 180ths of the height of a unit forward up or down.
void TurnWithinLimits(Object& pivot, Vec2 degrees, Vec3 centre, Vec2 limits);

}  // namespace game::player
