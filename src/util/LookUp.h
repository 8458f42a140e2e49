#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

/// The value that a small constant table of pairs gives for `key`, or `fallback`.
template <class Key, class Value, std::size_t kSize>
constexpr Value lookUp(const std::pair<Key, Value> (&table)[kSize], std::type_identity_t<Key> key,
                       std::type_identity_t<Value> fallback = {}) {
    for (const auto& row : table) {
        if (row.first == key) return row.second;
    }
    return fallback;
}

/// Ids from `first` to `last`, both included.
struct IdRange {
    int first;
    int last;

    constexpr bool contains(int id) const { return first <= id && id <= last; }
};
