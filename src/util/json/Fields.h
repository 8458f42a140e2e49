#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <json/json.h>

#include "util/StringUtil.h"
#include "util/json/Convert.h"
#include "util/json/FieldForms.h"

/// The one form of records and messages: a plain struct that lists its JSON members once, in a public section.
///
///     struct MemGood {
///         int gid = 0;
///         std::string name;
///         VT_FIELDS(gid, name);
///     };
///
///     json::decode(object, good);                        // fills `good`
///     json::encode(request, object);                     // adds the request's keys to `object`
///     auto good = json::read<MemGood>(value);            // any type of the table below
///     auto goods = json::get<std::vector<MemGood>>(reply, "goodsList");
///
/// The key is the member's name. The member's type says how it travels (Convert.h has the conversions):
///
///     int, int64_t, float, double, std::string    as themselves
///     an enumeration                              as an int
///     bool                                        read as a boolean, written as 0 or 1
///     a struct of this form                       an object
///     std::vector<T>, std::set<T>                 an array; all else reads as empty, and an empty one is not written
///     std::map<K, V> (IntMap)                     the text "count,key,value,key,value..."
///     std::optional<T>                            empty when the key is absent; not written when empty
///     Json::Value                                 whatever stands under the key
///
/// A missing key reads as null: 0, false or empty. Lists and maps are replaced, never added to. These wrap a member
/// that differs, and may wrap each other:
///
///     json::key("union", unionName)    a key unlike the member; "a/b" is key b inside the object under a
///     json::optional(lastAction)       the member keeps its value when the key is absent
///     json::as<int>(onsale)            read as that type, then cast: a bool that is an int, an int sent in 64 bits
///     json::text(ids)                  a vector or set as the text "3,17,5"
///     json::first(queue)               a record from the first element, when the key holds an array
///     json::whole(troop)               a record whose keys stand in this very object; a Json::Value keeps all of it
///     json::base<MemTroop>(*this)      the fields of a base class
///
/// What is irregular is written by hand, in hooks that run after the listed fields. They need no VT_FIELDS beside
/// them, and are inherited and hidden like any function.
///
///     void onDecode(const Json::Value& object);    // or bool, where false refuses the message
///     void onEncode(Json::Value& object) const;
///
/// Reading throws `json::TypeError` for an impossible conversion. Declaring a struct instantiates no reader or writer;
/// only the file that calls `decode` or `encode` pays for them.
///
/// FieldForms.h declares the macro and the wrappers, FieldKeys.h finds the names; this file reads and writes.

namespace json {

/// Fills `record` from `object`. False only when the record's `onDecode` refuses.
template <class Record>
bool decode(const Json::Value& object, Record& record);
/// The same, but a `json::whole` Json::Value takes `object` over, after the hook has run, and spares the copy.
template <class Record>
bool decode(Json::Value&& object, Record& record);
/// Adds the keys of `record` to `object`.
template <class Record>
void encode(const Record& record, Json::Value& object);
/// `value` as a `T`.
template <class T>
T read(const Json::Value& value);
/// What stands under `key` as a `T`.
template <class T>
T get(const Json::Value& object, std::string_view key);
/// Writes `value` under `key` as a listed field would be written.
template <class T>
void set(Json::Value& object, std::string_view key, const T& value);

namespace detail {

template <class T>
void readValue(const Json::Value& value, T& out, Plain = {}) {
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        out = static_cast<T>(toInt(value));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        out = toInt64(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(toDouble(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        out = toBool(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = toString(value);
    } else if constexpr (std::is_same_v<T, Json::Value>) {
        out = value;
    } else if constexpr (kIs<T, std::optional>) {
        readValue(value, out.emplace());
    } else if constexpr (kIs<T, std::map>) {
        out = StringUtil::splitStringToHashmap<typename T::key_type, typename T::mapped_type>(toString(value));
    } else if constexpr (kIs<T, std::vector>) {
        const Json::Value& array = elements(value);
        out.clear();
        out.reserve(array.size());
        for (const Json::Value& element : array) readValue(element, out.emplace_back());
    } else if constexpr (kIs<T, std::set>) {
        out.clear();
        for (const Json::Value& element : elements(value)) {
            typename T::value_type item{};
            readValue(element, item);
            out.insert(std::move(item));
        }
    } else {
        static_assert(ListsFields<T> || HasDecodeHook<T>, "this type needs VT_FIELDS or onDecode to be read");
        json::decode(value, out);
    }
}

template <class T, class Wire>
void readValue(const Json::Value& value, T& out, As<Wire>) {
    out = static_cast<T>(json::read<Wire>(value));
}

template <class T>
void readValue(const Json::Value& value, T& out, Text) {
    if constexpr (kIs<T, std::map>) {
        readValue(value, out);
    } else if constexpr (std::is_same_v<typename T::value_type, std::string>) {
        out = StringUtil::splitStringToStringList(toString(value));
    } else {
        out.clear();
        for (const int number : StringUtil::splitStringToIntList(toString(value))) {
            out.insert(out.end(), static_cast<typename T::value_type>(number));
        }
    }
}

template <class T>
void readValue(const Json::Value& value, T& out, First) {
    if (value.isArray()) readValue(value[0], out);
}

template <class T>
Json::Value toValue(const T& value, Plain = {}) {
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_constructible_v<Json::Value, const T&>) {
        return value;
    } else if constexpr (kIs<T, std::optional>) {
        return toValue(*value);
    } else if constexpr (kIs<T, std::map>) {
        return StringUtil::getConcatString(value);
    } else if constexpr (kIs<T, std::vector> || kIs<T, std::set>) {
        Json::Value array(Json::arrayValue);
        for (const auto& element : value) array.append(toValue(element));
        return array;
    } else {
        static_assert(ListsFields<T> || HasEncodeHook<T>, "this type needs VT_FIELDS or onEncode to be written");
        Json::Value object(Json::objectValue);
        json::encode(value, object);
        return object;
    }
}

template <class T, class Wire>
Json::Value toValue(const T& value, As<Wire>) {
    return toValue(static_cast<Wire>(value));
}

template <class T>
Json::Value toValue(const T& value, Text) {
    if constexpr (kIs<T, std::set>) {
        return StringUtil::getConcatString(std::vector<typename T::value_type>(value.begin(), value.end()));
    } else {
        return StringUtil::getConcatString(value);
    }
}

template <class T>
Json::Value toValue(const T& value, First) {
    return toValue(std::vector<T>{value});
}

/// Reads or writes each field of a list, as `Self` says.
template <class Self>
struct Visitor {
    static constexpr Keys keysOf(const char* list) { return Keys(list); }

    template <class... Members>
    void visit(const Keys& keys, Members&&... members) {
        std::size_t index = 0;
        (visitField(keys[index++], toField(members)), ...);
    }

    template <class T, class Form>
    void visitField(std::string_view name, const Field<T, Form>& field) {
        Self& self = static_cast<Self&>(*this);
        if constexpr (std::is_same_v<Form, Base>) {
            field.member.visitFields(self);
        } else {
            self.transfer(field.key.empty() ? name : field.key, field);
        }
    }
};

struct Reader : Visitor<Reader> {
    const Json::Value& object;
    /// The member that keeps the whole object. It is filled last, when the object may be moved into it.
    Json::Value* keeper = nullptr;

    template <class T, class Form>
    void transfer(std::string_view key, const Field<T, Form>& field) {
        if (const Json::Value* value = find(object, key)) {
            readValue(*value, field.member, Form{});
        } else if constexpr (kIs<T, std::optional>) {
            field.member.reset();
        } else if (!field.optional) {
            readValue(Json::Value::nullSingleton(), field.member, Form{});
        }
    }

    template <class T>
    void transfer(std::string_view, const Field<T, Whole>& field) {
        if constexpr (std::is_same_v<T, Json::Value>) {
            keeper = &field.member;
        } else {
            readValue(object, field.member);
        }
    }

    template <class Record>
    bool fill(Record& record) {
        if constexpr (ListsFields<Record>) record.visitFields(*this);
        if constexpr (HasDecodeHook<Record>) {
            if constexpr (std::is_void_v<decltype(record.onDecode(object))>) {
                record.onDecode(object);
            } else {
                return record.onDecode(object);
            }
        }
        return true;
    }
};

struct Writer : Visitor<Writer> {
    Json::Value& object;

    template <class T, class Form>
    void transfer(std::string_view key, const Field<T, Form>& field) {
        if constexpr (kIs<std::remove_const_t<T>, std::optional>) {
            if (!field.member) return;
        }
        Json::Value value = toValue(field.member, Form{});
        if (!value.isArray() || !value.empty()) slot(object, key) = std::move(value);
    }

    template <class T>
    void transfer(std::string_view, const Field<T, Whole>& field) {
        json::encode(field.member, object);
    }
};

/// Copies or moves `object` into the member that keeps it whole, as `Object` allows.
template <class Object, class Record>
bool decodeFrom(Object&& object, Record& record) {
    Reader reader{{}, object};
    const bool accepted = reader.fill(record);
    if (reader.keeper) *reader.keeper = std::forward<Object>(object);
    return accepted;
}

}  // namespace detail

template <class Record>
bool decode(const Json::Value& object, Record& record) {
    return detail::decodeFrom(object, record);
}

template <class Record>
bool decode(Json::Value&& object, Record& record) {
    return detail::decodeFrom(std::move(object), record);
}

template <class Record>
void encode([[maybe_unused]] const Record& record, [[maybe_unused]] Json::Value& object) {
    if constexpr (detail::ListsFields<Record>) {
        // One list serves both directions; the writer changes nothing.
        detail::Writer writer{{}, object};
        const_cast<Record&>(record).visitFields(writer);
    }
    if constexpr (detail::HasEncodeHook<Record>) record.onEncode(object);
}

template <class T>
T read(const Json::Value& value) {
    T result{};
    detail::readValue(value, result);
    return result;
}

template <class T>
T get(const Json::Value& object, std::string_view key) {
    T result{};
    detail::Reader{{}, object}.transfer(key, detail::toField(result));
    return result;
}

template <class T>
void set(Json::Value& object, std::string_view key, const T& value) {
    detail::Writer{{}, object}.transfer(key, detail::toField(value));
}

}  // namespace json
