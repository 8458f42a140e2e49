/*
 * Parses text with a JsonCpp reader that is set up once per thread, and folds both ways of
 * failing, a false result and an exception, into false.
 */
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
    Json::Value root;
    if (parse(text, root)) return root;
    return std::nullopt;
}

bool parse(std::string_view text, Json::Value& root) {
    if (text.empty()) return false;
    // Built at a thread's first non-empty text and reused after; parsing changes the reader's
    // state, so threads can't share one.
    thread_local const auto reader = makeReader();
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
    } catch (const Json::Exception&) {
        // This is how the reader reports the depth limit.
        return false;
    }
}

}  // namespace json
