#pragma once

/// Brings a reply that describes the player's whole state into the stores, and the device's settings into step with
/// it. Each gives false, and leaves both as they were, when the reply cannot be read.

#include <json/json.h>

/// For every kind of login, and for a new role. Also refreshes `ConfigManager`, whose tables come with the same reply.
bool refreshLoginState(const Json::Value& reply);

/// For a switch of city, and for catching up after a long wait.
bool refreshCityState(const Json::Value& reply);
