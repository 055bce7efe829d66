#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct Settings;

/// A program's options, with --help and --version. It keeps CLI11, which is slow to compile, in one source file.
class CommandLine {
public:
    static constexpr int BadUsage = 2;

    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// An option with a value or, if the name has no dashes, a positional one. `take` returns false for an unfit value.
    void Add(const std::string& name, const std::string& valueName, const std::string& help,
             std::function<bool(const std::string&)> take);
    void AddFlag(const std::string& name, const std::string& help, bool& isSet);
    /// --data and --remote-config.
    void AddFolders(Settings& settings);

    /// The exit code if the program is to end now, having printed its help, its version or what is wrong.
    std::optional<int> Parse(int count, char** arguments);
    /// Prints the reason and the usage, and returns BadUsage.
    int Reject(const std::string& reason) const;

private:
    std::unique_ptr<CLI::App> _parser;
};

}  // namespace app
