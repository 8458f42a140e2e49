#pragma once

#include <string>
#include <type_traits>

#include <json/json.h>

#include "util/json/Fields.h"
#include "util/json/ScalarObject.h"

namespace json {

/// Fills `record` from an object of scalars as `decode` fills it from the same object parsed, member for member. False,
/// with the record part filled, where the record keeps the object whole, which wants the parsed object. Records with
/// an `onDecode` hook read the parsed object, and are not read this way.
template <class Record>
bool decode(const ScalarObject& object, Record& record);

namespace detail {

struct ScalarReader : Visitor<ScalarReader> {
    const ScalarObject& object;
    bool wantsTree = false;

    template <class T, class Form>
    void transfer(std::string_view key, const Field<T, Form>& field) {
        if (wantsTree) return;
        // A key "a/b" names a member inside another object, which an object of scalars never holds.
        if (const ScalarObject::Member* member = object.find(key)) {
            if constexpr (std::is_same_v<T, std::string> && std::is_same_v<Form, Plain>) {
                if (member->type == Json::stringValue) {
                    field.member.assign(member->textBegin, member->textSize);
                    return;
                }
            }
            readValue(ScalarObject::valueOf(*member), field.member, Form{});
        } else if constexpr (kIs<T, std::optional>) {
            field.member.reset();
        } else if (!field.optional) {
            readValue(Json::Value::nullSingleton(), field.member, Form{});
        }
    }

    template <class T>
    void transfer(std::string_view, const Field<T, Whole>&) {
        wantsTree = true;
    }
};

}  // namespace detail

template <class Record>
bool decode(const ScalarObject& object, Record& record) {
    static_assert(!detail::HasDecodeHook<Record>, "a record with a hook reads the parsed object");
    detail::ScalarReader reader{{}, object};
    if constexpr (detail::ListsFields<Record>) record.visitFields(reader);
    return !reader.wantsTree;
}

}  // namespace json
