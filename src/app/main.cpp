/*
 * Starts the game for a person at the window: it reads the options, builds the Application, then
 * feeds it the time of each frame until the window closes. Exceptions end in one line on stderr
 * and a failing exit code.
 */
#include <fmt/format.h>

#include <random>

#include "app/application.h"
#include "app/command_line.h"
#include "platform/render/window.h"
#include "platform/services/app_state.h"
#include "shell/product.h"

namespace {

using namespace platform;

void Play(app::Application& game) {
    Window& window = Use<Window>();
    window.Open(std::string(game::ProductName));
    AppState& state = Use<AppState>();
    window.onMinimised.Listen(&state, [&state] { state.SetInBackground(true); });
    window.onRestored.Listen(&state, [&state] { state.SetInBackground(false); });

    game.Boot();
    while (!window.IsClosed()) {
        // A step of zero seconds is skipped, but the loop still goes round and checks whether the
        // window was closed.
        if (const float seconds = window.NextFrame(); seconds > 0) game.Frame(seconds);
    }
}

/// Catches while the game still exists, so that what was played up to a failure is saved on the way out.
int PlayAndReport(const app::Settings& settings) {
    std::optional<app::Application> game;
    try {
        // Constructing inside the try block means that failures of the constructor are reported as
        // well.
        Play(game.emplace(settings));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "hedgerow: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argumentCount, char** arguments) {
    app::Settings settings{.seed = std::random_device()(), .isLive = true};
    app::CommandLine line("hedgerow", "A one-finger sniper and cover shooter. The mouse is the finger.");
    line.AddFolders(settings);
    // Tests whether there is a code, not its value: after --help it holds 0, and the program still
    // ends here.
    if (const auto exitCode = line.Parse(argumentCount, arguments)) return *exitCode;
    return PlayAndReport(settings);
}
