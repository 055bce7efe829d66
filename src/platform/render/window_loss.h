#pragma once

// A window that is destroyed from outside, or killed with its connection to the X display as a window manager's force
// quit does, leaves Xlib's default handlers to end the process on the spot, without the save of a quit.

struct SDL_Window;

namespace platform {

/// From now on the loss of the window, or of its display, is noted instead. Does nothing for a window that is not on
/// an X display.
void WatchForLoss(SDL_Window* window);
/// Whether it has been lost since. Nothing more reaches it, and the game should quit.
bool IsWindowLost();

}  // namespace platform
