#include "platform/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/input/pointer.h"
#include "platform/render/graphics.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

using WindowTest = WorldTest;

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

TEST_F(WindowTest, TakesClicksBetweenTheBarsAndIdlesInTheBackground) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window& window = Use<Window>();
    window.Open("Test");
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 740);
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 320 + 90, .y = 74}});
    world.Frame(window.NextFrame());
    EXPECT_TRUE(Pointer::WasPressed());
    EXPECT_LT(Distance(Pointer::Position(), ScreenSize * Vec2(0.25F, 0.9F)), 4);

    Push({.type = SDL_APP_DIDENTERBACKGROUND});
    EXPECT_EQ(window.NextFrame(), 0);
    Push({.type = SDL_APP_DIDENTERFOREGROUND});
    world.Frame(window.NextFrame());
    EXPECT_TRUE(Pointer::WasCancelled());

    Push({.type = SDL_QUIT});
    window.NextFrame();
    EXPECT_TRUE(window.IsClosed());
}

// The same spot of the window lies elsewhere on the canvas once the window has another size, so a finger held through
// a resize would leap, and a drag or an aim with it.
TEST_F(WindowTest, AResizeLetsAHeldFingerGoWithoutAClick) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window& window = Use<Window>();
    window.Open("Test", glm::ivec2(540, 1110));
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 300}});
    world.Frame(window.NextFrame());
    Push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 110, .y = 300}});
    world.Frame(window.NextFrame());
    ASSERT_TRUE(Pointer::IsHeld());
    EXPECT_LT(Distance(Pointer::Delta(), Vec2(10.0F * ScreenSize.x / 540, 0)), 1);

    for (const glm::ivec2 size : {glm::ivec2(1080, 2220), glm::ivec2(900, 900)}) {
        SDL_SetWindowSize(sdl, size.x, size.y);
        Push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 120, .y = 300}});
        world.Frame(window.NextFrame());
        EXPECT_TRUE(Pointer::WasCancelled());
        world.Frame(window.NextFrame());
        EXPECT_FALSE(Pointer::IsHeld());

        // A new press after it is an ordinary touch at the new size.
        Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = size.x / 2, .y = size.y / 2}});
        world.Frame(window.NextFrame());
        EXPECT_TRUE(Pointer::WasPressed());
        EXPECT_LT(Distance(Pointer::Position(), ScreenSize / 2.0F), 4);
    }
}

// A window a pixel wider than the picture has a bar of one column, which nothing else draws over.
TEST_F(WindowTest, ABarOfOneColumnBesideTheWorldIsBlack) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window& window = Use<Window>();
    window.Open("Test", glm::ivec2(541, 1110));
    ASSERT_EQ(window.Picture().size, glm::ivec2(540, 1110));
    Build(R"({ "components": { "Camera": { "background": "#ffffff" } } })");
    RunFrames();
    // What an earlier frame, or the driver, left in the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    Use<Graphics>().DrawFrame(Pace::InHaste);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<std::uint8_t> column(1110 * 4);
    glReadPixels(540, 0, 1, 1110, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
    std::uint8_t reddest = 0;
    for (std::size_t red = 0; red < column.size(); red += 4) reddest = std::max(reddest, column[red]);
    EXPECT_EQ(reddest, 0);
    std::uint8_t inside[4] = {};
    glReadPixels(539, 555, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, inside);
    EXPECT_GT(inside[1], 200) << "the world reaches the last column of the picture";
}

}  // namespace
}  // namespace platform
