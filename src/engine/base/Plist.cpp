/*
 * Parses the text into an XML tree and walks it recursively to build a JSON value. `readValue`
 * picks a reader by the element's name, and the dict and array readers call it again for what they
 * hold. Each level passes a failure up, so one bad element empties the whole result.
 */
#include "engine/base/Plist.h"

#include <tinyxml2.h>

namespace engine {
namespace {

using tinyxml2::XMLElement;

// Declared ahead because it and the container readers call each other.
std::optional<Json::Value> readValue(const XMLElement* element);

const char* textOf(const XMLElement& element) {
    // GetText gives null for an element without text, so an empty string element reads as "".
    return element.GetText() ? element.GetText() : "";
}

std::optional<Json::Value> readDict(const XMLElement& element) {
    Json::Value dict(Json::objectValue);
    // Children come in pairs of key and value, hence two steps at a time. A key without a value
    // makes `readValue` fail on null and returns from the loop body, so the second step never
    // follows a null pointer.
    for (auto* key = element.FirstChildElement(); key; key = key->NextSiblingElement()->NextSiblingElement()) {
        auto value = readValue(key->NextSiblingElement());
        if (std::string_view(key->Name()) != "key" || !value) return std::nullopt;
        // When a key occurs twice, the later value replaces the earlier.
        dict[textOf(*key)] = std::move(*value);
    }
    return dict;
}

std::optional<Json::Value> readArray(const XMLElement& element) {
    Json::Value array(Json::arrayValue);
    for (auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
        auto value = readValue(item);
        if (!value) return std::nullopt;
        array.append(std::move(*value));
    }
    return array;
}

// The XML parser limits nesting, and with it this recursion.
std::optional<Json::Value> readValue(const XMLElement* element) {
    if (!element) return std::nullopt;
    const std::string_view type = element->Name();
    if (type == "dict") return readDict(*element);
    if (type == "array") return readArray(*element);
    if (type == "string") return Json::Value(textOf(*element));
    if (type == "true" || type == "false") return Json::Value(type == "true");
    // Text that is not a number fails the query and falls through to the empty result at the end.
    if (std::int64_t whole = 0; type == "integer" && element->QueryInt64Text(&whole) == tinyxml2::XML_SUCCESS) {
        return Json::Value(whole);
    }
    if (double real = 0; type == "real" && element->QueryDoubleText(&real) == tinyxml2::XML_SUCCESS) {
        return Json::Value(real);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json::Value> parsePlist(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const XMLElement* root = document.FirstChildElement("plist");
    // Only the first element under plist is read; another root, or an empty plist, ends as null
    // and gives nothing.
    return readValue(root ? root->FirstChildElement() : nullptr);
}

}  // namespace engine
