// Time, the life cycle, and putting things into a world that has not booted.

#include "platform/assets/templates.h"
#include "platform/scene/scenes.h"
#include "platform/services/app_state.h"
#include "tools/playtest/command.h"

namespace playtest {

PLAYTEST_COMMAND("wait", "SECONDS") {
    // Runs whole frames: at 1/60 s, 0.5 becomes 30 steps. A negative time fails.
    driver.RunFor(arguments.Number());
}

// Moves the wall clock without running a frame, so game time stands still.
PLAYTEST_COMMAND("clock", "+SECONDS|-SECONDS") {
    Use<WallClock>().Shift(TimeSpan::FromSeconds(arguments.PreciseNumber()));
}

PLAYTEST_COMMAND("background", "") {
    // Until this is cleared, Driver::Step runs no game frame and just moves the wall clock.
    Use<AppState>().SetInBackground(true);
}

PLAYTEST_COMMAND("foreground", "") {
    Use<AppState>().SetInBackground(false);
}

PLAYTEST_COMMAND("kill", "") {
    driver.Kill(EXIT_SUCCESS);
}

PLAYTEST_PREPARATION("noboot", "") {
    // Clears a flag and no more, so an explicit boot still works afterwards.
    driver.SkipBoot();
}

PLAYTEST_PREPARATION("boot", "") {
    driver.Boot();
}

PLAYTEST_COMMAND("scene", "PATH") {
    Use<Scenes>().Load(arguments.Word());
}

PLAYTEST_COMMAND("scenes", "") {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(Use<Scenes>().Count()));
    for (int i = 0; i < Use<Scenes>().Count(); ++i) names.push_back(Use<Scenes>().At(i).Name());
    ReportList(names);
}

PLAYTEST_COMMAND("spawn", "TEMPLATE [X Y Z [YAW]]") {
    const std::string path = arguments.Word();
    if (arguments.IsEmpty()) return static_cast<void>(Instantiate(path));
    // Braces evaluate from left to right, which keeps the words in the order X, Y, Z.
    const Vec3 position{arguments.Number(), arguments.Number(), arguments.Number()};
    // The yaw is in degrees about the vertical axis.
    Instantiate(path, position, glm::angleAxis(glm::radians(arguments.Number(0)), Vec3(0, 1, 0)));
}

PLAYTEST_PREPARATION("fail loads", "NAME [COUNT]") {
    const std::string namePart = arguments.Word();
    Use<Loads>().InjectFailures(namePart, arguments.IsEmpty() ? 1 : arguments.Integer());
}

PLAYTEST_PREPARATION("slow loads", "NAME SECONDS") {
    const std::string namePart = arguments.Word();
    // The delay is counted in frames, so it follows the chosen frame length: 0.5 s is 30 frames at
    // 1/60 s.
    Use<Loads>().InjectDelay(namePart, RoundToInt(arguments.Number() / Driver::FrameSeconds()));
}

PLAYTEST_PREPARATION("echo", "TEXT") {
    Report(arguments.Rest());
}

}  // namespace playtest
