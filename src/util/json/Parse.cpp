#include "util/json/Parse.h"

#include <memory>

namespace json {
namespace {

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxDepth;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

}  // namespace

std::optional<Json::Value> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    thread_local const auto reader = makeReader();
    try {
        Json::Value root;
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return root;
    } catch (const Json::Exception&) {
        // This is how the reader reports the depth limit.
    }
    return std::nullopt;
}

}  // namespace json
