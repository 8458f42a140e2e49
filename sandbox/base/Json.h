/// Short ways to write JSON, and the field lists by which plain structs are saved and sent.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <json/json.h>

/// Lists the members of a struct that `toJson` writes and `fromJson` reads, each under its own name.
#define SANDBOX_FIELDS(...)                                       \
    void forEachField(auto visit) {                               \
        ::sandbox::visitFields(#__VA_ARGS__, visit, __VA_ARGS__); \
    }                                                             \
    void forEachField(auto visit) const {                         \
        ::sandbox::visitFields(#__VA_ARGS__, visit, __VA_ARGS__); \
    }                                                             \
    using HasFields = void

/// For a struct that keeps nothing yet, but is saved as an object all the same.
#define SANDBOX_NO_FIELDS()          \
    void forEachField(auto) {}       \
    void forEachField(auto) const {} \
    using HasFields = void

namespace sandbox {

using Members = std::initializer_list<std::pair<const char*, Json::Value>>;

/// `object({{"gid", 56}, {"count", 1}})`
Json::Value object(Members members = {});
/// `base` with these members added or replaced.
Json::Value with(Json::Value base, Members members);
Json::Value merged(Json::Value base, const Json::Value& more);
Json::Value array(std::initializer_list<Json::Value> elements = {});

/// An array of what `describe` makes of each item. Where it gives null, the item is left out.
Json::Value arrayOf(const auto& items, auto describe) {
    Json::Value result = array();
    for (const auto& item : items) {
        if (Json::Value element = describe(item); !element.isNull()) result.append(std::move(element));
    }
    return result;
}

std::string writeJson(const Json::Value& value);
std::optional<Json::Value> parseJson(std::string_view text);

/// Takes the first name off a list such as "a, b, c".
std::string takeFieldName(std::string_view& names);

void visitFields(std::string_view names, auto& visit, auto&... members) {
    (visit(takeFieldName(names), members), ...);
}

template <class T>
Json::Value toJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_constructible_v<Json::Value, T>) {
        return value;
    } else if constexpr (requires { typename T::HasFields; }) {
        Json::Value result = object();
        value.forEachField([&](const std::string& name, const auto& member) { result[name] = toJson(member); });
        return result;
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json::Value result = object();
        for (const auto& entry : value) result[std::to_string(entry.first)] = toJson(entry.second);
        return result;
    } else {
        return arrayOf(value, [](const auto& element) { return toJson(element); });
    }
}

/// A missing field keeps its value, so that older files still load. A value of the wrong type throws.
template <class T>
void fromJson(const Json::Value& json, T& value) {
    if constexpr (std::is_same_v<T, Json::Value>) {
        value = json;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.asInt());
    } else if constexpr (std::is_constructible_v<Json::Value, T>) {
        value = json.as<T>();
    } else if constexpr (requires { typename T::HasFields; }) {
        value.forEachField([&](const std::string& name, auto& member) {
            if (json.isMember(name)) fromJson(json[name], member);
        });
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        for (const std::string& key : json.getMemberNames()) fromJson(json[key], value[std::stoi(key)]);
    } else {
        if (!json.isArray()) throw Json::RuntimeError("an array is expected");
        value.clear();
        for (const Json::Value& element : json) fromJson(element, value.emplace_back());
    }
}

}  // namespace sandbox
