/*
 * Converts single JSON values by fixed rules and finds or creates members by a path of keys. The
 * integer readers share one range-checked conversion and differ only in what they do when it
 * yields nothing. On the reading side find and member call each other to walk a path, with a
 * shared null value standing in for whatever is absent; slot walks the same paths for writing and
 * creates what it passes.
 */
#include "util/json/Convert.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace json {
namespace {

constexpr char kPathSeparator = '/';

/// Empty for a number outside the range of `Integer`.
template <class Integer>
std::optional<Integer> toInteger(const Json::Value& value) {
    // in_range compares correctly across signed and unsigned types, so the cast happens only once
    // the number is known to fit.
    const auto fitted = [](auto number) {
        return std::in_range<Integer>(number) ? std::optional(static_cast<Integer>(number)) : std::nullopt;
    };
    switch (value.type()) {
        case Json::intValue: return fitted(value.asInt64());
        case Json::uintValue: return fitted(value.asUInt64());
        case Json::booleanValue: return value.asBool() ? 1 : 0;
        case Json::realValue: {
            // Unlike the highest integer, the lowest one and its negation are exact in a double.
            constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
            const double whole = std::trunc(value.asDouble());
            // The upper bound is exclusive: for int, whole must be below 2147483648. NaN fails
            // both comparisons and so yields nothing. The check must precede the cast, which is
            // undefined for a number out of range.
            if (whole >= kLowest && whole < -kLowest) return static_cast<Integer>(whole);
            return std::nullopt;
        }
        // This is 0 and not empty, so toInt64 throws for a number that is too large but reads a
        // text such as "12" as 0.
        default: return 0;
    }
}

}  // namespace

int toInt(const Json::Value& value) {
    return toInteger<int>(value).value_or(0);
}

std::int64_t toInt64(const Json::Value& value) {
    if (const auto number = toInteger<std::int64_t>(value)) return *number;
    throw TypeError("number does not fit into 64 bits");
}

double toDouble(const Json::Value& value) {
    if (value.isString() || value.isArray() || value.isObject()) throw TypeError("value is not a number");
    return value.asDouble();
}

float toFloat(const Json::Value& value) {
    return static_cast<float>(toDouble(value));
}

std::string toString(const Json::Value& value) {
    if (value.isString() || value.isNull() || value.isBool()) return value.asString();
    throw TypeError("value is not a text");
}

bool toBool(const Json::Value& value) {
    switch (value.type()) {
        // Only the length counts, so the texts "0" and "false" are both true.
        case Json::stringValue: return !value.asString().empty();
        case Json::arrayValue:
        case Json::objectValue: return !value.empty();
        default: return value.asDouble() != 0.0;
    }
}

const Json::Value* find(const Json::Value& object, std::string_view key) {
    if (!object.isObject()) return nullptr;
    // The whole key is tried first, so a member literally named "a/b" wins over b inside a.
    if (const Json::Value* found = object.find(key.data(), key.data() + key.size())) return found;
    const auto cut = key.find(kPathSeparator);
    if (cut == std::string_view::npos) return nullptr;
    // Cuts at the first separator, so "a/b/c" looks for "b/c" inside a. If a is absent, member
    // yields null, which is no object, and the search ends with nullptr.
    return find(member(object, key.substr(0, cut)), key.substr(cut + 1));
}

const Json::Value& member(const Json::Value& object, std::string_view key) {
    const Json::Value* found = find(object, key);
    // The reference points into the object or to JsonCpp's static null, so it must not outlive the
    // object.
    return found ? *found : Json::Value::nullSingleton();
}

bool has(const Json::Value& object, std::string_view key) {
    return find(object, key) != nullptr;
}

const Json::Value& elements(const Json::Value& value) {
    // Without this check, a loop over an object would run through its member values.
    return value.isArray() ? value : Json::Value::nullSingleton();
}

Json::Value& slot(Json::Value& object, std::string_view key) {
    const auto cut = key.find(kPathSeparator);
    // demand turns a null into an object and adds a missing key as null. Unlike find, slot always
    // splits at the separator and never looks for a key that contains one.
    if (cut == std::string_view::npos) return *object.demand(key.data(), key.data() + key.size());
    return slot(slot(object, key.substr(0, cut)), key.substr(cut + 1));
}

}  // namespace json
