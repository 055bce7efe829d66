#pragma once

// The names of types and enumerators, taken from the compiler so that content and code cannot drift apart.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace platform {

namespace detail {

/// The unqualified name that ends a "[T = ...]" signature; empty for a cast of a number.
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
    return LastName(__PRETTY_FUNCTION__);
}

template <class E, int... Values>
inline constexpr std::array<std::string_view, sizeof...(Values)> EnumeratorNames{
    EnumeratorName<static_cast<E>(Values)>()...};

}  // namespace detail

template <class T>
constexpr std::string_view TypeName() {
    return detail::LastName(__PRETTY_FUNCTION__);
}

/// The names of an enum class by value, for the values 0 to 39; a value without an enumerator has an empty name.
template <class E>
std::span<const std::string_view> EnumNames() {
    return []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::span<const std::string_view>(detail::EnumeratorNames<E, Values...>);
    }(std::make_integer_sequence<int, 40>());
}

template <class E>
std::string_view EnumName(E value) {
    const auto names = EnumNames<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

/// The enumerator of that name, if there is one.
template <class E>
std::optional<E> EnumNamed(std::string_view name) {
    const auto names = EnumNames<E>();
    const auto found = std::ranges::find(names, name);
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<E>(found - names.begin());
}

}  // namespace platform
