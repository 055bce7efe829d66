#pragma once

// The picture always has the shape of the canvas; a window of another shape gets bars. Until Open is called there is
// no window on the desktop, and a frame that is drawn goes to a hidden surface.

#include <chrono>
#include <optional>
#include <string>

#include "platform/core/maths.h"
#include "platform/core/module.h"
#include "platform/core/signal.h"
#include "platform/ui/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// The part of a surface that the picture covers, in pixels.
struct PictureArea {
    static PictureArea Fit(glm::ivec2 surface);

    glm::ivec2 corner;
    glm::ivec2 size;
};

class Window final : public Module {
public:
    ~Window() override;

    /// Shows the window and turns drawing on. Throws std::runtime_error with a message for the player when there is no
    /// display or no OpenGL ES 3.0. Without a size it suits the desktop.
    void Open(const std::string& title, const std::optional<glm::ivec2>& size = {});
    /// For running without a window; 540 by 1110 unless set.
    void SetHiddenSize(glm::ivec2 size) { _surface = size; }

    /// Waits until the next frame is due, hands on the input and returns the real seconds that the frame stands for.
    /// While minimised it sleeps and returns 0, and no frame should be run.
    float NextFrame();
    void SetFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }
    /// Whether the player has closed it, or SIGINT, SIGTERM or SIGHUP came.
    bool IsClosed() const { return _isClosed; }

    Signal<> onMinimised;
    Signal<> onRestored;

    /// Makes sure that there is a current graphics context.
    void RequireContext();
    bool IsShown() const { return _isShown; }
    PictureArea Picture() const { return PictureArea::Fit(_surface); }
    /// The whole drawable, in pixels, bars and all.
    glm::ivec2 Surface() const { return _surface; }
    void Present();

private:
    using Clock = std::chrono::steady_clock;

    void Create(const std::string& title, glm::ivec2 size, unsigned flags);
    void Handle(const SDL_Event& event);
    void SetMinimised(bool isMinimised);
    Vec2 ToCanvas(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    glm::ivec2 _surface{540, 1110};
    int _frameRate = 60;
    Clock::time_point _lastFrame, _nextFrame;
    bool _hasVideo = false, _isShown = false, _isMinimised = false, _isClosed = false;
};

}  // namespace platform
