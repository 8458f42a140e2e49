/// Finds the reply function of a request, and turns what it returns or throws into a message.
#pragma once

#include <string>

#include "sandbox/replies/Call.h"

namespace sandbox {

/// As in "Building.upgrade".
std::string pairOf(const Json::Value& request);
/// Whether a request of this pair, as in "Building.upgrade", has a reply function.
bool serves(const std::string& pair);
/// `body` in the envelope that answers `request`; a code other than 0 makes it an error.
Json::Value replyTo(const Json::Value& request, Json::Value body, int code = 0);
Json::Value answer(Call& call);

}  // namespace sandbox
