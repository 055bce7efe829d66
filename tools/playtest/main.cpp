/*
 * Turns the command line into Options, then lists the commands, checks the content or plays one
 * script, and reports the result as the exit code. Main parses and chooses; Play owns the Driver
 * for the length of the script and counts missing texts as a failure. A failed script ends in
 * Driver::Kill, while a successful one returns and lets the Driver be destroyed normally.
 * Exceptions that nothing else catches end in main as a message and a failing exit code.
 */
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "platform/assets/content.h"
#include "platform/render/graphics.h"
#include "platform/services/localization.h"
#include "tools/playtest/command.h"
#include "tools/playtest/process_signals.h"
#include "tools/playtest/script.h"

namespace playtest {
namespace {

constexpr int SmallestSide = 16;
constexpr int LargestSide = 8192;

constexpr float MostFrameSeconds = 1;
// Below 1, so that the factor 1 + jitter in Driver::Step stays at 0.1 or more and no frame has a
// length of zero or less.
constexpr float MostJitter = 0.9F;

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    // from_chars stops at the first character that it cannot use, so the end is compared too:
    // "12px" is refused, and so is an empty text.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end();
}

// Splits at the first x: "540x1110" gives 540 and 1110, while "540x1110x2" fails because its
// second part is not a whole number. A refused text may already have changed `size`.
bool ParseSize(std::string_view text, glm::ivec2& size) {
    const size_t cross = text.find('x');
    return cross != std::string_view::npos && ParseWhole(text.substr(0, cross), size.x) &&
           ParseWhole(text.substr(cross + 1), size.y) && std::min(size.x, size.y) >= SmallestSide &&
           std::max(size.x, size.y) <= LargestSide;
}

/// A fraction such as 0.008, or 1/144.
bool ParseSeconds(std::string_view text, float& value, float most) {
    const size_t slash = text.find('/');
    float over = 1;
    if (slash != std::string_view::npos) {
        // Refusing a divisor of 0 or less here keeps the division below valid.
        if (!ParseWhole(text.substr(slash + 1), over) || over <= 0) return false;
        text = text.substr(0, slash);
    }
    if (!ParseWhole(text, value)) return false;
    // For 1/144 this is 1 / 144, about 0.0069; without a slash the divisor stays 1.
    value /= over;
    // from_chars also accepts "nan" and "inf". Neither passes as a value, since a comparison with
    // nan is false and inf exceeds the limit.
    return value >= 0 && value <= most;
}

int ListCommands() {
    std::vector<Command> commands = Commands();
    std::ranges::sort(commands, {}, &Command::name);
    for (const Command& command : commands) fmt::print("{} {}\n", command.name, command.usage);
    return EXIT_SUCCESS;
}

int CheckAllContent() {
    // Declared before the application so that it is destroyed after it, and the folder lasts as
    // long as its user.
    const TemporaryFolder folder;
    const app::Application application({.dataFolder = folder.Path()});
    const std::vector<std::string> problems = CheckContent();
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("{}\n", problems.empty() ? "The content is sound" : fmt::format("Problems: {}", problems.size()));
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(const Options& options, std::istream& script, std::string_view name) {
    Driver driver(options);
    bool succeeded = RunScript(driver, script, name);
    // A script whose commands all succeeded still fails if the game asked for a text that does not
    // exist. Without the module there is nothing to check.
    if (const auto* localization = FindModule<Localization>()) {
        for (const std::string& key : localization->MissingKeys()) {
            fmt::print(stderr, "{}: the game asked for the missing text \"{}\"\n", name, key);
            succeeded = false;
        }
    }
    // Has to come before Kill, which does not return.
    if (!succeeded && !options.failureShot.empty()) Use<Graphics>().SavePng(options.failureShot);
    // The failure may have left a frame half done, and such a game is not to be saved.
    if (!succeeded) driver.Kill(EXIT_FAILURE);
    return EXIT_SUCCESS;
}

int Main(int argumentCount, char** arguments) {
    // The option handlers below write into these locals by reference, so they must outlive the
    // call to Parse.
    Options options;
    std::string script;
    bool checksContent = false, listsCommands = false;

    app::CommandLine line("playtest", "Plays Hedgerow from a script, without a window.");
    line.AddFolders(options.game);
    line.Add("--seed", "N", "Seed of the game's random source",
             [&](const std::string& text) { return ParseWhole(text, options.game.seed); });
    line.Add("--now", "TIME", "Where the wall clock starts, as 2026-01-05T12:00:00",
             [&](const std::string& text) { return (options.game.now = DateTime::Parse(text)).has_value(); });
    line.Add("--size", "WxH", "Size of the picture, 540x1110 unless given",
             [&](const std::string& text) { return ParseSize(text, options.size); });
    // An empty name is refused, because an empty failureShot means that no picture is wanted.
    line.Add("--failure-shot", "FILE", "Where to save the picture if a command fails",
             [&](const std::string& text) { return !(options.failureShot = text).empty(); });
    // ParseSeconds lets 0 through, which suits the jitter but not a frame length: the driver
    // divides by it to count frames.
    line.Add("--frame-seconds", "S", "Length of a frame in seconds, 1/60 unless given", [&](const std::string& text) {
        return ParseSeconds(text, options.frameSeconds, MostFrameSeconds) && options.frameSeconds > 0;
    });
    line.Add("--frame-jitter", "SHARE", "How far each frame strays at random from that length, 0 to 0.9 of it",
             [&](const std::string& text) { return ParseSeconds(text, options.frameJitter, MostJitter); });
    line.AddFlag("--draw", "Draw every frame, not only those that are saved", options.draws);
    line.AddFlag("--window", "Draw every frame into a window, to watch or to time it", options.showsWindow);
    line.AddFlag("--check-content", "Load and validate every authored file", checksContent);
    line.AddFlag("--commands", "List the commands of a script", listsCommands);
    line.Add("script", "FILE", "The script, or - for standard input",
             [&](const std::string& text) { return !(script = text).empty(); });
    // A value here means that the run ends now with that exit code.
    if (const auto exitCode = line.Parse(argumentCount, arguments)) return *exitCode;

    // These two come before the check for a script, as neither needs one. Given both flags, the
    // list wins.
    if (listsCommands) return ListCommands();
    if (checksContent) return CheckAllContent();
    if (script.empty()) return line.Reject("a script is required");
    if (script == "-") return Play(options, std::cin, "script");
    std::ifstream file(script);
    // Opening a directory as a stream can succeed on some platforms, hence the separate test.
    if (!file || std::filesystem::is_directory(script)) return line.Reject("cannot read the script " + script);
    return Play(options, file, script);
}

}  // namespace
}  // namespace playtest

int main(int argumentCount, char** arguments) {
    playtest::HandleProcessSignals();
    try {
        return playtest::Main(argumentCount, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
