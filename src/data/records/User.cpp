/*
 * Reads account names and derives their bound flags.
 */
#include "data/records/User.h"

void MemAccountBinding::onDecode(const Json::Value& object) {
    const auto readBinding = [&](std::string_view key, std::string& account) {
        auto sent = json::get<std::string>(object, key);
        // An empty text clears the flag but leaves the stored account as it was, so test the flag.
        if (sent.empty()) return false;
        account = std::move(sent);
        return true;
    };
    emailBound = readBinding("email", email);
    facebookBound = readBinding("facebook", facebook);
    googleBound = readBinding("google", google);
    gamecenterBound = readBinding("gamecenter", gamecenter);
}
