#include "platform/render/window.h"

#include <SDL.h>

#include "platform/input/pointer.h"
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

}  // namespace
}  // namespace platform
