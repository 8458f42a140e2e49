#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <json/json.h>

/// Reading single JSON values by the protocol's rules. Use these, never JsonCpp's `asInt()`, `asString()` or
/// `operator[]`, which convert differently and throw on what a server may well send.
namespace json {

/// A value that cannot be read as the wanted type. Whoever starts reading catches it: the socket's thread ends the
/// connection that brought the message; elsewhere the message is dropped.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Numbers are cut toward zero, true is 1; all else, and what does not fit, is 0. Never throws.
int toInt(const Json::Value& value);
/// As `toInt`, but a number that does not fit is a `TypeError`.
std::int64_t toInt64(const Json::Value& value);
/// Null is 0 and true is 1; a text, an array or an object is a `TypeError`.
double toDouble(const Json::Value& value);
float toFloat(const Json::Value& value);
/// Null is empty, booleans are spelt out; a number, an array or an object is a `TypeError`.
std::string toString(const Json::Value& value);
/// False for null, zero and whatever is empty. Never throws.
bool toBool(const Json::Value& value);

/// The value under `key`, or nullptr when it is absent or `object` is no object. "a/b" is key b inside key a.
const Json::Value* find(const Json::Value& object, std::string_view key);
/// As `find`, with a null value for what is absent.
const Json::Value& member(const Json::Value& object, std::string_view key);
/// A key that holds null is present.
bool has(const Json::Value& object, std::string_view key);
/// For range loops: `value` when it is an array, else something empty.
const Json::Value& elements(const Json::Value& value);

/// The place to write `key` (or "a/b") to, made if need be. `object` is an object or null.
Json::Value& slot(Json::Value& object, std::string_view key);

}  // namespace json
