#pragma once

namespace playtest {

/// Thrown between two frames after SIGINT, SIGTERM or SIGHUP, so that the game saves and quits as when its window
/// closes.
struct Interrupted {};

/// Also makes a crash print its stack, unless a sanitizer is there to do so.
void HandleProcessSignals();
void ThrowIfInterrupted();

}  // namespace playtest
