#pragma once

#include <optional>
#include <string_view>

#include <spdlog/spdlog.h>

#include "util/json/Fields.h"

namespace json {

/// `read` for the main thread, which looks into replies that were kept whole: a type error is logged, with `what` for
/// the thing that was being read, and gives an empty result.
template <class T>
std::optional<T> tryRead(const Json::Value& value, std::string_view what) {
    try {
        return read<T>(value);
    } catch (const TypeError& error) {
        spdlog::warn("Cannot read {}: {}", what, error.what());
        return std::nullopt;
    }
}

}  // namespace json
