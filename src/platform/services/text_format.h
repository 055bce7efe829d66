#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// A number or a text to put in a placeholder.
struct TextArgument {
    template <class Number>
        requires std::integral<Number> || std::floating_point<Number>
    TextArgument(Number number) : value(static_cast<double>(number)) {}
    TextArgument(std::string_view text) : value(text) {}
    TextArgument(const std::string& text) : value(std::string_view(text)) {}
    TextArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<double, std::string_view> value;
};

struct NumberStyle {
    std::string_view groupSeparator = ",";
    std::string_view decimalSeparator = ".";
};

/// Fills "{0}", "{1}"... A number may be given a form: "{0:n0}" groups thousands and has no decimals, "{0:00}" has at
/// least two digits, "{0:0.0}" one decimal, "{0:0.##}" up to two. Halves round away from zero. Anything else in
/// braces, and a placeholder without an argument, stays as it is written.
std::string FillPlaceholders(std::string_view format, std::span<const TextArgument> arguments, NumberStyle style = {});

}  // namespace platform
