/*
 * Packs each listed member into a small descriptor that holds a reference to it, its key, and a
 * tag type for the way it travels. The wrappers build or adjust such descriptors, and the macro
 * hands them, with the names taken from its own text, to whatever visitor comes along. The traits
 * at the end let that visitor pick its branch at compile time.
 */
#pragma once

/// How a record lists its fields and how a field may differ from its member: the declaring half of Fields.h, which
/// tells the whole story.

#include <string_view>
#include <type_traits>
#include <utility>

#include <json/json.h>

#include "util/json/FieldKeys.h"

// The text and the arguments come from the same list, so the name at an index belongs to the
// argument at that index. The HasFields alias takes the closing semicolon and marks the struct for
// ListsFields. A derived struct without its own list inherits both, and only the base's fields
// travel.
#define VT_FIELDS(...)                                                \
    template <class Visitor>                                          \
    void visitFields(Visitor& vtVisitor) {                            \
        static constexpr auto vtKeys = Visitor::keysOf(#__VA_ARGS__); \
        vtVisitor.visit(vtKeys, __VA_ARGS__);                         \
    }                                                                 \
    using HasFields = void

namespace json {

namespace detail {

// How a field travels.
struct Plain {};
template <class Wire>
struct As {};
struct Text {};
struct First {};
struct Whole {};
struct Base {};

// Form exists only as a type, by which overloads are chosen. The member is held by reference, so a
// Field must not outlive its record.
template <class T, class Form>
struct Field {
    T& member;
    std::string_view key;  // Empty for the member's name.
    bool optional = false;
};

template <class T>
Field<T, Plain> toField(T& member) {
    return {member};
}
// Preferred for a member that is already wrapped; it copies the descriptor instead of wrapping it
// again, which is what lets wrappers nest.
template <class T, class Form>
Field<T, Form> toField(Field<T, Form>& field) {
    return field;
}
template <class T>
using FieldOf = decltype(toField(std::declval<T&>()));
template <class T, class Form>
using FieldAs = Field<std::remove_reference_t<decltype(FieldOf<T>::member)>, Form>;

// Replaces the form but keeps key and optional, so key and as may be nested in either order. Of
// two nested forms the outer one wins.
template <class Form, class T>
FieldAs<T, Form> withForm(T& member) {
    const auto field = toField(member);
    return {field.member, field.key, field.optional};
}

}  // namespace detail

template <class T>
detail::FieldOf<T> key(std::string_view name, T&& member) {
    auto field = detail::toField(member);
    field.key = name;
    return field;
}
template <class T>
detail::FieldOf<T> optional(T&& member) {
    auto field = detail::toField(member);
    field.optional = true;
    return field;
}
template <class Wire, class T>
detail::FieldAs<T, detail::As<Wire>> as(T&& member) {
    return detail::withForm<detail::As<Wire>>(member);
}
template <class T>
detail::FieldAs<T, detail::Text> text(T&& member) {
    return detail::withForm<detail::Text>(member);
}
template <class T>
detail::FieldAs<T, detail::First> first(T&& member) {
    return detail::withForm<detail::First>(member);
}
template <class T>
detail::Field<T, detail::Whole> whole(T& member) {
    return {member};
}
// type_identity_t stops deduction, so the base must be named. A deduced type would be the derived
// struct itself, whose visitFields would then call itself without end.
template <class T>
detail::Field<T, detail::Base> base(std::type_identity_t<T>& self) {
    return {self};
}

namespace detail {

// Matches the exact type only: a const std::map is not a std::map here, so const has to be removed
// first.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

template <class T>
concept ListsFields = requires {
    typename T::HasFields;
};
template <class T>
concept HasDecodeHook = requires(T& record, const Json::Value& object) {
    record.onDecode(object);
};
// The record is const here, so an onEncode that is not const does not count as a hook.
template <class T>
concept HasEncodeHook = requires(const T& record, Json::Value& object) {
    record.onEncode(object);
};

}  // namespace detail

}  // namespace json
