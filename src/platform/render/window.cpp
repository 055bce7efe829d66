/*
 * Owns the SDL window and its OpenGL ES context, paces the frames and passes input on to the
 * Pointer. Open makes the visible window, RequireContext a hidden one for drawing without a
 * display; both go through Create. After Open, a loop calls NextFrame, which waits, handles events
 * and returns the seconds to advance, and then Present. A close, whether from SDL or a hang-up, is
 * only noted in a flag.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <csignal>
#include <thread>

#include "platform/assets/content.h"
#include "platform/core/heap_reserve.h"
#include "platform/input/pointer.h"
#include "platform/render/graphics.h"

namespace platform {
namespace {

/// Leaves room for the title bar.
constexpr float DesktopShare = 0.92F;
constexpr int TallestWindow = 1110, ShortestWindow = 370;
constexpr int MinimisedWaitMilliseconds = 250;
/// After a stall the game loses time rather than leaping ahead.
constexpr float LongestFrame = 0.1F;

// A signal handler may do little more than set a flag of this type; NextFrame reads it.
volatile std::sig_atomic_t isHungUp = 0;

/// SDL turns SIGINT and SIGTERM into a close. A closed terminal sends SIGHUP, whose default would end the game without
/// its save; it closes the window too, unless the player started the game with it ignored.
void CloseOnHangUp() {
    struct sigaction current{};
    sigaction(SIGHUP, nullptr, &current);
    if (current.sa_handler != SIG_DFL) return;
    struct sigaction action{};
    action.sa_handler = [](int) { isHungUp = 1; };
    sigaction(SIGHUP, &action, nullptr);
}

// SDL's last error goes into the message, so call it before another SDL call can replace that.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

glm::ivec2 OfHeight(int height) {
    return {RoundToInt(height * ScreenSize.x / ScreenSize.y), height};
}

/// With no display SDL falls back on a driver that shows nothing.
bool HasDisplay() {
    // The driver's name is null until video has started, so ask only after that. Whoever names a
    // driver in SDL_VIDEODRIVER gets it, even one that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

// The largest area of ScreenSize's proportions, centred, with bars on two sides. For a screen of
// 900 by 1600, a surface of 1800 by 1600 gives 900 by 1600 at (450, 0). At least 1 each way, since
// ToCanvas divides by the size.
PictureArea PictureArea::Fit(glm::ivec2 surface) {
    glm::ivec2 size = OfHeight(surface.y);
    if (size.x > surface.x) size = {surface.x, RoundToInt(surface.x * ScreenSize.y / ScreenSize.x)};
    size = glm::max(size, 1);
    return {(surface - size) / 2, size};
}

// The context goes before its window, and both before the video system. Each is checked because
// opening can fail halfway.
Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const std::string& title, const std::optional<glm::ivec2>& size) {
    Use<HeapReserve>();
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise ask the X11 compositor to step aside for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    CloseOnHangUp();
    if (!_hasVideo || !HasDisplay()) {
        throw std::runtime_error("There is no display to open the window on. Start the game from a graphical desktop.");
    }
    // Stands if SDL cannot tell the usable area. A usable height of 1080 gives a window 994 high.
    SDL_Rect desktop{0, 0, TallestWindow, TallestWindow};
    SDL_GetDisplayUsableBounds(0, &desktop);
    Create(title, size.value_or(OfHeight(Clamp(RoundToInt(desktop.h * DesktopShare), ShortestWindow, TallestWindow))),
           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window, OfHeight(ShortestWindow).x, ShortestWindow);
    // A missing icon is no error. SDL keeps a copy, so the surface can go at once.
    if (SDL_Surface* icon = IMG_Load(Use<Content>().Locate("icon.svg").c_str())) {
        SDL_SetWindowIcon(_window, icon);
        SDL_FreeSurface(icon);
    }
    // Swapping does not wait for the display; NextFrame does the pacing.
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(_window, &_surface.x, &_surface.y);
    _isShown = true;
    // Time spent on opening does not count towards the first frame.
    _lastFrame = _nextFrame = Clock::now();
    Use<Graphics>().SetDrawing(true);
}

void Window::RequireContext() {
    if (_context) return;
    // The override outranks SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM to end the process, rather than become close events that nobody
    // may be reading.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_hasVideo) Fail("Drawing without a window is not available");
    Create("", {1, 1}, SDL_WINDOW_HIDDEN);
}

void Window::Create(const std::string& title, glm::ivec2 size, unsigned flags) {
    // The attributes count only for windows and contexts made after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The view is drawn into targets with depth of their own, so the window needs none.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    // Without a window the context stays null, so the one check below covers both failures.
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("The game needs OpenGL ES 3.0; without a graphics card, install Mesa");
}

float Window::NextFrame() {
    if (_isMinimised) {
        // Sleeps until an event or the time limit, so a minimised game uses little processor time.
        // Passing null leaves the event queued for the loop below.
        SDL_WaitEventTimeout(nullptr, MinimisedWaitMilliseconds);
        // Keeps the wait out of the first frame after the window is restored.
        _lastFrame = Clock::now();
    }
    std::this_thread::sleep_until(_nextFrame);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (isHungUp) _isClosed = true;
    SDL_GL_GetDrawableSize(_window, &_surface.x, &_surface.y);
    if (const bool wanted = Use<Pointer>().wantsKeyboard; wanted != static_cast<bool>(SDL_IsTextInputActive())) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    const Clock::time_point now = Clock::now();
    // Counting from the planned time keeps small delays from adding up: at 60 a second, a frame
    // due at 100 ms that wakes at 101 is still followed by one at 116.7. One that wakes at 130
    // moves the plan to 130, so missed frames are not made up in a burst.
    _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / std::max(_frameRate, 1), now);
    const float seconds = std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
    // 0 stops the game's time while the window is minimised or closing.
    return _isMinimised || _isClosed ? 0 : std::min(seconds, LongestFrame);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::Handle(const SDL_Event& event) {
    Pointer& pointer = Use<Pointer>();
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_MOUSEMOTION: pointer.Move(ToCanvas(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: pointer.Scroll(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: pointer.Type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.Press(ToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.Release();
            break;
        case SDL_KEYDOWN:
            // SDL sends no text event for Backspace or Enter, so they are typed as characters of
            // their own.
            if (event.key.keysym.sym == SDLK_BACKSPACE) pointer.Type({&Pointer::Backspace, 1});
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                pointer.Type({&Pointer::Enter, 1});
            }
            break;
        case SDL_APP_DIDENTERBACKGROUND: SetMinimised(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetMinimised(false); break;
        case SDL_WINDOWEVENT:
            // A resize moves the canvas under a held finger, which would read as a leap of the finger.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                pointer.Cancel();
            }
            // Read from the flags after any window event, so minimising, hiding and restoring need
            // no cases of their own.
            SetMinimised((SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
            break;
        default: break;
    }
}

void Window::SetMinimised(bool isMinimised) {
    // Called on every window event, so listeners hear only of real changes.
    if (std::exchange(_isMinimised, isMinimised) == isMinimised) return;
    // No release may arrive while the window is away, so a held press is dropped before the
    // listeners run.
    if (isMinimised) Use<Pointer>().Cancel();
    (isMinimised ? onMinimised : onRestored).Raise();
}

Vec2 Window::ToCanvas(int x, int y) const {
    // Events come in window units, which on a dense screen are larger than pixels.
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    const PictureArea area = PictureArea::Fit(size);
    // Takes the middle of the pixel and turns y to point up: in a window 100 high, y = 0 becomes
    // 99.5 and 99 becomes 0.5. A point on the bars lands outside the canvas and is not clamped.
    return (Vec2(x + 0.5F, size.y - y - 0.5F) - Vec2(area.corner)) / Vec2(area.size) * ScreenSize;
}

}  // namespace platform
