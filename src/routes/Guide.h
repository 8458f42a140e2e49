#pragma once

#include <string_view>

/// The ways into the tutorial. While none is running they do nothing.
namespace routes {

/// Tells the tutorial of something that one of its steps may be waiting for.
void signalGuide(std::string_view signal);
/// Ends the main tutorial for good, as if its last step were done. Any other guide goes on.
void abandonMainGuide();

}  // namespace routes
