/*
 * Draws the game's frames for a script, measures them, and saves pictures. Drawing hangs on the
 * driver's end-of-frame event, where time and counts go into that frame's sample.
 */
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "tools/playtest/command.h"

namespace playtest {

PLAYTEST_SET_UP(Drawing) {
    Use<Window>().SetHiddenSize(driver.GetOptions().size);
    if (driver.GetOptions().showsWindow) {
        Use<Window>().Open("Hedgerow playtest", driver.GetOptions().size);
        // The frames are drawn below, where they are timed.
        Use<Graphics>().SetDrawing(false);
    } else if (!driver.GetOptions().draws) {
        // With neither a window nor drawing asked for, no listener is added and the samples get no
        // drawing figures from here.
        return;
    }
    driver.onFrameEnd.Listen(&driver, [](FrameSample* sample) {
        const auto start = std::chrono::steady_clock::now();
        Graphics& graphics = Use<Graphics>();
        graphics.PlayFrame();
        graphics.WaitForRasteriser();
        // The clock is read after the wait, so the time includes the rasteriser's work.
        sample->drawMilliseconds =
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
        sample->drawCalls = graphics.Stats().drawCalls;
        sample->triangles = graphics.Stats().triangles;
    });
}

// Fills the renderer's caches as a drawn game would, in a small part of the time.
PLAYTEST_PREPARATION("draw-every", "FRAMES") {
    // At least 1, as the interval is a divisor below. An interval of 3 draws frames 3, 6, 9 and so
    // on.
    const int interval = std::max(arguments.Integer(), 1);
    driver.onFrameEnd.Listen(&driver, [interval, frames = std::make_shared<int>(0)](FrameSample*) {
        if (++*frames % interval != 0) return;
        Use<Graphics>().DrawFrame(Pace::InHaste);
        Use<Graphics>().WaitForRasteriser();
    });
}

PLAYTEST_COMMAND("shot", "FILE.png") {
    Use<Graphics>().SavePng(arguments.Word());
}

}  // namespace playtest
