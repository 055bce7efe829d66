#pragma once

// A command registers itself, so each area of the game keeps its commands in a file of its own:
//
//     PLAYTEST_COMMAND("until page", "NAME [SECONDS]") {
//         const std::string name = arguments.Word();
//         driver.RunUntil([&] { return IsShown(name); }, arguments.Number(Driver::DefaultTimeout), "the page " + name);
//     }
//
// The longest registered name that begins a line wins. A command fails by throwing, usually through Fail.

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/playtest/driver.h"

namespace playtest {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Prints one line on standard output.
void Report(std::string_view line);
/// Prints a JSON array on one line.
void ReportList(const std::vector<std::string>& items);

/// What follows a command's name. Each call takes the next piece and fails when it is missing or unfit. The command
/// fails afterwards if anything is left over.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return _text.empty(); }
    /// Up to the next space, or what stands in double quotes.
    std::string Word();
    std::string Word(std::string_view fallback) { return IsEmpty() ? std::string(fallback) : Word(); }
    /// One of the choices, as its index.
    int Choice(std::initializer_list<std::string_view> choices);
    float Number();
    float Number(float fallback) { return IsEmpty() ? fallback : Number(); }
    double PreciseNumber();
    int Integer();
    /// All that is left, spaces and quotes included.
    std::string Rest();

private:
    std::string_view _text;
};

struct Command {
    std::string_view name;
    std::string_view usage;
    /// Other commands start the game first, if it has not started yet.
    bool isPreparation = false;
    void (*run)(Driver&, Arguments&) = nullptr;
};

const std::vector<Command>& Commands();
const std::vector<void (*)(Driver&)>& SetUps();

namespace detail {
bool Register(Command command);
bool Register(void (*setUp)(Driver&));
}  // namespace detail

#define PLAYTEST_JOIN_EXPANDED(a, b) a##b
#define PLAYTEST_JOIN(a, b) PLAYTEST_JOIN_EXPANDED(a, b)
#define PLAYTEST_DEFINE(function, name, usage, isPreparation)                    \
    static void function(::playtest::Driver&, ::playtest::Arguments&);           \
    [[maybe_unused]] static const bool PLAYTEST_JOIN(Has, function) =            \
        ::playtest::detail::Register({name, usage, isPreparation, &(function)}); \
    static void function([[maybe_unused]] ::playtest::Driver& driver, [[maybe_unused]] ::playtest::Arguments& arguments)

/// The body has `driver` and `arguments`.
#define PLAYTEST_COMMAND(name, usage) PLAYTEST_DEFINE(PLAYTEST_JOIN(Command, __LINE__), name, usage, false)
/// A command that does not start the game: at the top of a script it sets the stage.
#define PLAYTEST_PREPARATION(name, usage) PLAYTEST_DEFINE(PLAYTEST_JOIN(Command, __LINE__), name, usage, true)

/// A body, with `driver`, that runs once the world exists and before the script does.
#define PLAYTEST_SET_UP(Name)                                                                       \
    static void SetUp##Name(::playtest::Driver&);                                                   \
    [[maybe_unused]] static const bool HasSetUp##Name = ::playtest::detail::Register(&SetUp##Name); \
    static void SetUp##Name([[maybe_unused]] ::playtest::Driver& driver)

}  // namespace playtest
