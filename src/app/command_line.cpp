/*
 * Wraps a CLI11 parser so that callers see only strings, callbacks and exit codes. Options are
 * registered first, and Parse then runs their callbacks, which write straight into the caller's
 * variables.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/application.h"

namespace app {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {
    _parser->set_version_flag("--version", program + " " HEDGEROW_VERSION);
}

// Defined here because the unique_ptr needs the complete CLI::App to delete it, and the header
// only declares that class.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& valueName, const std::string& help,
                      std::function<bool(const std::string&)> take) {
    // A false result makes CLI11 throw a ParseError, which Parse turns into the BadUsage exit
    // code.
    const CLI::callback_t takeOne = [take = std::move(take)](const CLI::results_t& values) {
        return take(values.front());
    };
    _parser->add_option(name, takeOne, help)->type_name(valueName);
}

// `isSet` is held by reference and must outlive Parse. It is only ever set to true, so a missing
// flag leaves the caller's default.
void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& isSet) {
    _parser->add_flag_callback(name, [&isSet] { isSet = true; }, help);
}

void CommandLine::AddFolders(Settings& settings) {
    // An empty path counts as unfit, so `--data ""` is refused.
    Add("--data", "DIR", "The folder for the save and the game's other files",
        [&settings](const std::string& path) { return !(settings.dataFolder = path).empty(); });
    Add("--remote-config", "FILE", "The remote configuration, one JSON object",
        [&settings](const std::string& path) { return !(settings.remoteConfig = path).empty(); });
}

std::optional<int> CommandLine::Parse(int count, char** arguments) {
    try {
        _parser->parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Help and version arrive as exceptions too. CLI::Success derives from ParseError, so it
        // has to be caught first or a request for help would be reported as bad usage.
        return _parser->exit(request);
    } catch (const CLI::ParseError& error) {
        return Reject(error.what());
    }
}

int CommandLine::Reject(const std::string& reason) const {
    std::cerr << _parser->get_name() << ": " << reason << "\n\n" << _parser->help();
    return BadUsage;
}

}  // namespace app
