/// The file server of the asset updates: a download profile for the client's version, and the files that it lists.
#pragma once

#include <optional>
#include <string>

#include "sandbox/net/WebServer.h"

namespace sandbox {

/// Empty for a path that is not under "/ios-update/".
std::optional<WebReply> answerUpdate(const std::string& path);

}  // namespace sandbox
