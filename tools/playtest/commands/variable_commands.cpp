/*
 * Reads, sets, checks and waits for the game's shared variables, and raises its events. Variables
 * pass through here as text, and a comparison turns to numbers only when both sides are numbers.
 * Checking and waiting share that comparison, so a condition means the same in both.
 */
#include <charconv>
#include <cmath>

#include "platform/core/variable.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

/// Lets "0.3" stand for a float that arithmetic left a hair off.
constexpr double Tolerance = 1e-5;

std::optional<double> AsNumber(std::string_view text) {
    double value = 0;
    // The whole text has to be a number: "12 m" and an empty text are not.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

/// `wanted` is a value, or a number after >, <, >=, <= or !=.
bool Matches(std::string_view actual, std::string_view wanted) {
    const std::string_view relation = wanted.substr(0, wanted.find_first_not_of("<>=!"));
    const auto left = AsNumber(actual), right = AsNumber(wanted.substr(relation.size()));
    // Without two numbers the texts must be the same, signs included, so a relation has no meaning
    // between words.
    if (!left || !right) return actual == wanted;
    const bool isEqual = std::abs(*left - *right) <= Tolerance;
    if (relation == "!=") return !isEqual;
    // Near equality is settled first: 5.000001 matches "5", "<=5" and ">=5", but not ">5".
    if (isEqual) return relation.empty() || relation.ends_with('=');
    // Here the two differ, so the first sign decides: 4 against "<=5" looks for '<' and matches.
    // With no relation this is false.
    return relation.starts_with(*left < *right ? '<' : '>');
}

/// A text in quotes, which may be empty, or the rest of the line.
std::string Value(Arguments& arguments) {
    const std::string text = arguments.Rest();
    // The length test keeps a lone quotation mark from counting as both the opening and the
    // closing one.
    const bool isQuoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

PLAYTEST_COMMAND("get", "NAME") {
    Report(SharedText(arguments.Word()));
}

PLAYTEST_COMMAND("set", "NAME VALUE") {
    const std::string name = arguments.Word();
    SetSharedText(name, Value(arguments));
}

PLAYTEST_COMMAND("expect", "NAME VALUE") {
    const std::string name = arguments.Word();
    if (!Matches(SharedText(name), Value(arguments))) Fail("{} is {}", name, SharedText(name));
}

PLAYTEST_COMMAND("until var", "NAME VALUE [SECONDS]") {
    // The wanted value is a single word here, unlike in "expect", because the seconds may follow
    // it.
    const std::string name = arguments.Word(), wanted = arguments.Word();
    driver.RunUntil([&] { return Matches(SharedText(name), wanted); }, arguments.Number(Driver::DefaultTimeout),
                    fmt::format("{} to be {}", name, wanted));
}

PLAYTEST_COMMAND("raise", "CHANNEL [NUMBER]") {
    const std::string name = arguments.Word();
    // The number decides the type of channel as well as the value: without one, a plain channel of
    // that name is raised.
    if (arguments.IsEmpty()) return Shared<EventChannel>(name).Raise();
    Shared<IntEventChannel>(name).Raise(arguments.Integer());
}

}  // namespace playtest
