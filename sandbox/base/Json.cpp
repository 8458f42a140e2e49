/*
 * Builds JSON values from C++ lists, writes them as text and reads text back, giving nullopt for
 * text that does not parse. `takeFieldName` serves `visitFields`, which calls it once per member
 * to pair each name with its value.
 */
#include "sandbox/base/Json.h"

#include <algorithm>
#include <memory>

namespace sandbox {

Json::Value object(Members members) {
    return with(Json::objectValue, members);
}

Json::Value with(Json::Value base, Members members) {
    for (const auto& [key, value] : members) base[key] = value;
    return base;
}

Json::Value merged(Json::Value base, const Json::Value& more) {
    for (const std::string& key : more.getMemberNames()) base[key] = more[key];
    return base;
}

Json::Value array(std::initializer_list<Json::Value> elements) {
    Json::Value result(Json::arrayValue);
    for (const Json::Value& element : elements) result.append(element);
    return result;
}

// Members come out in key order, so equal objects give equal text; `StateFile` compares and
// digests that text.
std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::optional<Json::Value> parseJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = 64;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nesting beyond the limit is reported by throwing.
    }
    return std::nullopt;
}

// From "a, b" the first call gives "a" and leaves ", b"; the next skips the separators first. The
// list must still hold a name.
std::string takeFieldName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string name(names.substr(0, names.find(',')));
    names.remove_prefix(name.size());
    return name;
}

}  // namespace sandbox
