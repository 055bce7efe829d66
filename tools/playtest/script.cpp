/*
 * Runs a script one line at a time, each before the next is read. A line loses its comment, gives
 * up the longest command name that it begins with, and passes its other words to that command.
 * Failures travel as exceptions up to RunScript, which reports the line.
 */
#include "tools/playtest/script.h"

#include "tools/playtest/command.h"
#include "tools/playtest/process_signals.h"

namespace playtest {
namespace {

/// A '#' within a word or within double quotes is no comment.
std::string_view WithoutComment(std::string_view line) {
    bool isQuoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') isQuoted = !isQuoted;
        const bool beginsWord = at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t';
        if (line[at] == '#' && beginsWord && !isQuoted) return line.substr(0, at);
    }
    return line;
}

/// Takes the command's name off the front of the words.
const Command& TakeCommand(Arguments& words) {
    const Command* longest = nullptr;
    // This copy reads on while `words` moves only at a match. Given commands "wait" and "wait
    // for", the line "wait for door" takes the longer name and leaves "door".
    Arguments ahead = words;
    std::string name = ahead.Word();
    while (true) {
        if (const auto found = std::ranges::find(Commands(), name, &Command::name); found != Commands().end()) {
            longest = &*found;
            words = ahead;
        }
        if (ahead.IsEmpty()) break;
        name += ' ' + ahead.Word();
    }
    if (!longest) Fail("unknown command (playtest --commands lists them)");
    return *longest;
}

void RunLine(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    const Command& command = TakeCommand(arguments);
    // A preparation runs without this boot, so it can still affect how the game starts.
    if (!command.isPreparation && driver.BootsByItself()) driver.Boot();
    command.run(driver, arguments);
    if (!arguments.IsEmpty()) Fail("too many arguments; expected: {} {}", command.name, command.usage);
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::string_view name) {
    int number = 0;
    std::string line;
    try {
        while (std::getline(script, line)) {
            ++number;
            ThrowIfInterrupted();
            RunLine(driver, WithoutComment(line));
        }
        // A script that is empty or holds only preparations still boots the game.
        if (driver.BootsByItself()) driver.Boot();
    } catch (const Interrupted&) {
        // An interruption ends the script early but still returns true.
        fmt::print(stderr, "{}: line {}: interrupted\n", name, number);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: line {}: {}: {}\n", name, number, line, error.what());
        return false;
    }
    return true;
}

}  // namespace playtest
