/*
 * Replaces placeholders such as {0} or {1:n2} in a text with the arguments that they number.
 * FillPlaceholders finds the braces, Fill picks the argument, ReadForm turns the part after the
 * colon into digit counts, and WriteNumber prints by them with the given separators. A placeholder
 * that cannot be filled stays in the text as written.
 */
#include "platform/services/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace platform {
namespace {

struct NumberForm {
    size_t leastDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool isGrouped = false;
};

std::optional<NumberForm> ReadForm(std::string_view form) {
    if (form.size() == 2 && (form[0] == 'n' || form[0] == 'N') && form[1] >= '0' && form[1] <= '9') {
        const auto decimals = static_cast<size_t>(form[1] - '0');
        return NumberForm{.leastDecimals = decimals, .mostDecimals = decimals, .isGrouped = true};
    }
    if (form.find_first_not_of("0#.") != std::string_view::npos) return std::nullopt;
    // For "0.0#" whole is "0" and decimals is "0#": at least one decimal, at most two. Without a
    // point, the min keeps substr within the string and decimals is empty.
    const std::string_view whole = form.substr(0, form.find('.'));
    const std::string_view decimals = form.substr(std::min(whole.size() + 1, form.size()));
    return NumberForm{.leastDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
                      .leastDecimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
                      .mostDecimals = decimals.size()};
}

std::string WriteNumber(double number, const NumberForm& form, NumberStyle style) {
    // Rounds once, on the scaled value, and then splits its digits: 0.05 with two decimals becomes
    // 5, padded to "005", which gives "0" and "05".
    const double scaled = std::round(std::abs(number) * std::pow(10.0, form.mostDecimals));
    const size_t width = std::max<size_t>(form.leastDigits, 1) + form.mostDecimals;
    std::string whole = fmt::format("{:0{}.0f}", scaled, width);
    std::string decimals = whole.substr(whole.size() - form.mostDecimals);
    whole.resize(whole.size() - form.mostDecimals);

    while (decimals.size() > form.leastDecimals && decimals.back() == '0') decimals.pop_back();
    // From the right, so that the places still to come do not move: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (size_t at = whole.size(); form.isGrouped && at > 3;) whole.insert(at -= 3, style.groupSeparator);
    // What rounds to zero gets no minus, such as -0.001 with two decimals.
    return fmt::format("{}{}{}{}", number < 0 && scaled > 0 ? "-" : "", whole,
                       decimals.empty() ? "" : style.decimalSeparator, decimals);
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const TextArgument> arguments,
                                NumberStyle style) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(placeholder.begin(), placeholder.end(), index);
    const bool hasForm = end != placeholder.end();
    if (error != std::errc() || index >= arguments.size() || (hasForm && *end != ':')) return std::nullopt;
    // A text ignores the form, even an unknown one.
    if (const auto* text = std::get_if<std::string_view>(&arguments[index].value)) return std::string(*text);

    // Four decimals are as many as a 32-bit float of the game's sizes can stand behind.
    const auto form = hasForm ? ReadForm({end + 1, placeholder.end()}) : NumberForm{.mostDecimals = 4};
    if (!form) return std::nullopt;
    return WriteNumber(std::get<double>(arguments[index].value), *form, style);
}

}  // namespace

std::string FillPlaceholders(std::string_view format, std::span<const TextArgument> arguments, NumberStyle style) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const size_t close = format[at] == '{' ? format.find('}', at) : std::string_view::npos;
        const auto filled = close == std::string_view::npos
                                ? std::nullopt
                                : Fill(format.substr(at + 1, close - at - 1), arguments, style);
        if (filled) {
            text += *filled;
            // Filled text is not scanned again, so braces within an argument stay.
            at = close;
        } else {
            // Copies only this character and goes on behind it, so "{{0}" still gets its inner
            // placeholder filled.
            text += format[at];
        }
    }
    return text;
}

}  // namespace platform
