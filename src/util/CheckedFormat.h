#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "util/LocalizationManager.h"

namespace detail {

using FormatArgument = std::variant<std::int64_t, double, std::string_view>;

template <class T>
FormatArgument toFormatArgument(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else {
        return std::string_view(value);
    }
}

std::string formatArguments(std::string_view format, std::span<const FormatArgument> arguments);

}  // namespace detail

/// printf for a format that is only known at run time, such as a translator's. It is safe whatever the format holds:
/// an argument of the wrong type is printed as what it is, and a "%" that begins no directive, or has no argument
/// left, stays as text. Knows d, i, u, x, X, f, e, g, c and s with flags, width and precision, "%%", and "%2$s" for a
/// changed word order. The result has no length limit, and a precision never cuts a character in two.
template <class... Args>
std::string checkedFormat(std::string_view format, const Args&... arguments) {
    const std::array<detail::FormatArgument, sizeof...(Args)> list{detail::toFormatArgument(arguments)...};
    return detail::formatArguments(format, list);
}

/// The localised text of `key` as such a format: `trPrintf("time_util_minutes", 5)`.
template <class... Args>
std::string trPrintf(std::string_view key, const Args&... arguments) {
    return checkedFormat(LocalizationManager::getInstance().getString(key), arguments...);
}
