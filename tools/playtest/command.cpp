/*
 * Cuts the text after a command's name into typed pieces, and holds the lists of commands and
 * set-ups that register themselves while the program starts. Word takes a piece off the front of
 * the remaining text, and Choice and the number readers are built on it. Unfit input ends in Fail,
 * which throws.
 */
#include "tools/playtest/command.h"

#include <fmt/ranges.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/assets/fields.h"

namespace playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

// Blank text gives an empty view: the prefix removal is capped at the size, and npos + 1 wraps to
// 0.
std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class T>
T ParseNumber(std::string_view word, std::string_view expected) {
    // from_chars accepts no leading plus sign.
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    T value{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // Leftover characters fail too, so "1.5" is no whole number. from_chars also reads "inf" and
    // "nan", which only the last test refuses.
    if (error != std::errc() || end != digits.end() || !std::isfinite(value)) {
        Fail("expected {}, not \"{}\"", expected, word);
    }
    return value;
}

// Built on first use, because registrations run during static initialization, whose order across
// files is not fixed.
template <class T>
std::vector<T>& Registered() {
    static std::vector<T> all;
    return all;
}

}  // namespace

void Report(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

void ReportList(const std::vector<std::string>& items) {
    Report(ToJson(items));
}

Arguments::Arguments(std::string_view text) : _text(Trim(text)) {}

std::string Arguments::Word() {
    if (IsEmpty()) Fail("an argument is missing");
    const size_t closingQuote = _text.starts_with('"') ? _text.find('"', 1) : std::string_view::npos;
    const bool isQuoted = closingQuote != std::string_view::npos;
    // From `"main page" 5` this takes `main page` and leaves `5`; a quote that is never closed
    // counts as an ordinary character.
    const std::string word(isQuoted ? _text.substr(1, closingQuote - 1) : _text.substr(0, _text.find_first_of(Blanks)));
    _text = Trim(_text.substr(isQuoted ? closingQuote + 1 : word.size()));
    return word;
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string word = Word();
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end()) Fail("expected {}, not \"{}\"", fmt::join(choices, "|"), word);
    return static_cast<int>(found - choices.begin());
}

float Arguments::Number() {
    return ParseNumber<float>(Word(), "a number");
}

double Arguments::PreciseNumber() {
    return ParseNumber<double>(Word(), "a number");
}

int Arguments::Integer() {
    return ParseNumber<int>(Word(), "a whole number");
}

std::string Arguments::Rest() {
    if (IsEmpty()) Fail("an argument is missing");
    return std::string(std::exchange(_text, {}));
}

const std::vector<Command>& Commands() {
    return Registered<Command>();
}

const std::vector<void (*)(Driver&)>& SetUps() {
    return Registered<void (*)(Driver&)>();
}

bool detail::Register(Command command) {
    if (std::ranges::count(Commands(), command.name, &Command::name) > 0) {
        Fatal(fmt::format("two playtest commands are called \"{}\"", command.name));
    }
    Registered<Command>().push_back(command);
    return true;
}

bool detail::Register(void (*setUp)(Driver&)) {
    Registered<void (*)(Driver&)>().push_back(setUp);
    return true;
}

}  // namespace playtest
