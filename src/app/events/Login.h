/*
 * Names the bus events for login attempts, the outcomes of Facebook, Google and ZK sign-ins, and
 * the binding of accounts. Login events carry the credentials themselves, mostly as strings, so
 * the order of arguments matters: a swapped email and password still compile.
 */
#pragma once

#include <string>

#include "app/events/BusEvent.h"

// A declaration is enough, since the three binding events pass it by reference; handlers that read
// it need the definition.
struct MemAccountBinding;

// Handlers of both Facebook connection events must branch on this, as binding and login share
// them.
enum class FacebookConnectKind { Bind, Login };

/// The events of logging in and of binding accounts. Values are lent for the call only, and a pointer may be null.
namespace LogicTriggerEvent {

using LoginRetried = BusEvent<87>;
using LoginAsNewAccount = BusEvent<88>;
using LoginByEmail = BusEvent<89, void(const std::string& email, const std::string& password)>;
using LoginAsDeveloper = BusEvent<90, void(const std::string& host, int port, const std::string& passport)>;
using LoginByFacebook = BusEvent<91, void(const std::string& account, const std::string& token)>;
using LoginByGoogle = BusEvent<92, void(const std::string& accountId)>;
using LoginByZKAccount = BusEvent<94, void(const std::string& account)>;
using FacebookConnected = BusEvent<96, void(FacebookConnectKind, const std::string& account, const std::string& token)>;
using FacebookConnectFailed = BusEvent<97, void(FacebookConnectKind)>;
using GoogleSignInStarted = BusEvent<98>;
using GoogleSignedIn = BusEvent<99, void(const std::string& accountId)>;
using GoogleSignInFailed = BusEvent<100>;
using ZKLoggedIn = BusEvent<101, void(const std::string& account)>;
using ZKLoginFailed = BusEvent<102>;
using EmailBound = BusEvent<57, void(const MemAccountBinding&)>;
using FacebookBound = BusEvent<58, void(const MemAccountBinding&)>;
using GoogleBound = BusEvent<59, void(const MemAccountBinding&)>;

}  // namespace LogicTriggerEvent
