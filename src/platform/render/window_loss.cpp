#include "platform/render/window_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace platform {
namespace {

// Xlib may report the loss from any thread that was talking to the display.
std::atomic<bool> isWindowLost = false;
XID watchedWindow = 0;
XErrorHandler otherErrors = nullptr;

/// What is asked of a destroyed window fails; any other error is handled as before.
int OnError(Display* display, XErrorEvent* error) {
    if (error->resourceid == watchedWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        isWindowLost = true;
        return 0;
    }
    return otherErrors ? otherErrors(display, error) : 0;
}

}  // namespace

void WatchForLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watchedWindow = info.info.x11.window;
    otherErrors = XSetErrorHandler(&OnError);
    // The handler for every display returns, so that the one for this display is reached; by default both end the
    // process.
    XSetIOErrorHandler([](Display*) { return 0; });
    XSetIOErrorExitHandler(info.info.x11.display, [](Display*, void*) { isWindowLost = true; }, nullptr);
}

bool IsWindowLost() {
    return isWindowLost;
}

}  // namespace platform
