#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <json/json.h>

/// Bodies to begin from, for tests that vary what a server sends. Only tests link them: the game has no use for the
/// code that makes them.
namespace VTProtocol {

struct ReplyExample {
    std::string_view type;
    std::string_view action;
    /// The code of a push.
    std::optional<int> notifyType;
    /// A body with a value of the right kind under each listed key (`json::example`).
    Json::Value (*body)();
};

/// One for each of `allReplyClasses()`, in the same order.
const std::vector<ReplyExample>& allReplyExamples();

}  // namespace VTProtocol
