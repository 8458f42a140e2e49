/*
 * Appends a Json::Value tree to one string as compact text. writeValue picks the form by type and
 * hands arrays and objects to writeContainer, which calls writeValue for the elements, so the two
 * recurse as deep as the value nests. Scalars with special cases end in writeReal and writeString,
 * and no state outlives a call to write.
 */
#include "util/json/JsonPlainWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include <fmt/format.h>

namespace {

void writeReal(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 32> buffer{};
    // The # flag keeps the point and the trailing zeros, so trimming zeros can't eat digits of the
    // whole part: 100 prints as 100.0000000000000, is cut to "100." and ends as 100.0. A form with
    // an exponent keeps its zeros, since they don't end the text.
    std::snprintf(buffer.data(), buffer.size(), "%#.16g", value);
    std::string text = buffer.data();
    std::replace(text.begin(), text.end(), ',', '.');  // Whatever the locale.
    if (text.find('e') == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text += '0';
    }
    out += text;
}

void writeString(std::string& out, std::string_view text) {
    out += '"';
    // Text ends at its first NUL; without one, find gives npos and substr takes it whole.
    for (const char c : text.substr(0, text.find('\0'))) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast
                // they would count as control characters.
                if (static_cast<unsigned char>(c) < ' ') {
                    out += fmt::format("\\u{:04X}", static_cast<int>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void writeValue(std::string& out, const Json::Value& value);

/// JsonCpp keeps an object's members in byte order already.
void writeContainer(std::string& out, const Json::Value& container) {
    const bool isObject = container.isObject();
    out += isObject ? '{' : '[';
    for (auto it = container.begin(); it != container.end(); ++it) {
        if (it != container.begin()) out += ',';
        if (isObject) {
            writeString(out, it.name());
            out += ':';
        }
        writeValue(out, *it);
    }
    out += isObject ? '}' : ']';
}

void writeValue(std::string& out, const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue: out += "null"; break;
        case Json::intValue:
        case Json::uintValue:
        case Json::booleanValue: out += value.asString(); break;
        case Json::realValue: writeReal(out, value.asDouble()); break;
        case Json::stringValue: writeString(out, value.asString()); break;
        case Json::arrayValue:
        case Json::objectValue: writeContainer(out, value); break;
    }
}

}  // namespace

std::string JsonPlainWriter::write(const Json::Value& value) {
    std::string out;
    writeValue(out, value);
    return out;
}
