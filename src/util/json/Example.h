#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <json/json.h>

#include "util/json/Convert.h"
#include "util/json/Fields.h"

namespace json {

/// An object in which each key that `Record` lists holds a value of its kind, and each list one element: where tests
/// that vary what a server sends begin. Keys that hooks read are not known.
template <class Record>
Json::Value example();

namespace detail {

/// Records inside records are filled this deep, and empty below, so that a record that holds its own kind ends.
inline constexpr int kExampleDepth = 4;

template <class Record>
void fillExample(Json::Value& object, int depth);

template <class T>
Json::Value exampleOf(int depth, Plain = {}) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T>) {
        return 1;
    } else if constexpr (std::is_floating_point_v<T>) {
        return 1.5;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "1";
    } else if constexpr (std::is_same_v<T, Json::Value>) {
        return Json::objectValue;
    } else if constexpr (kIs<T, std::optional>) {
        return exampleOf<typename T::value_type>(depth);
    } else if constexpr (kIs<T, std::map>) {
        return "1,1,1";
    } else if constexpr (kIs<T, std::vector> || kIs<T, std::set>) {
        Json::Value array(Json::arrayValue);
        array.append(exampleOf<typename T::value_type>(depth));
        return array;
    } else {
        Json::Value object(Json::objectValue);
        if (depth < kExampleDepth) fillExample<T>(object, depth + 1);
        return object;
    }
}

template <class T, class Wire>
Json::Value exampleOf(int depth, As<Wire>) {
    return exampleOf<Wire>(depth);
}

template <class T>
Json::Value exampleOf(int, Text) {
    return kIs<T, std::map> ? "1,1,1" : "1,1";
}

template <class T>
Json::Value exampleOf(int depth, First) {
    return exampleOf<std::vector<T>>(depth);
}

struct Exampler : Visitor<Exampler> {
    Json::Value& object;
    int depth;

    template <class T, class Form>
    void transfer(std::string_view key, const Field<T, Form>&) {
        slot(object, key) = exampleOf<std::remove_const_t<T>>(depth, Form{});
    }

    template <class T>
    void transfer(std::string_view, const Field<T, Whole>&) {
        if constexpr (!std::is_same_v<T, Json::Value>) fillExample<T>(object, depth);
    }
};

template <class Record>
void fillExample(Json::Value& object, int depth) {
    if constexpr (ListsFields<Record>) {
        Record record{};
        Exampler exampler{{}, object, depth};
        record.visitFields(exampler);
    }
}

}  // namespace detail

template <class Record>
Json::Value example() {
    Json::Value object(Json::objectValue);
    detail::fillExample<Record>(object, 0);
    return object;
}

}  // namespace json
