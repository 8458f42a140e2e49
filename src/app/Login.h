/// The steps of logging in that the logon scene, its dialogs and a reconnecting city scene share. They work on the
/// `LoginInfo` of `AccountManager`.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "protocol/ErrorResponse.h"
#include "protocol/User.h"
#include "util/BundleData.h"

using LoginRequest = std::variant<VTProtocol::User::DoLoginRequest, VTProtocol::User::LoginByEmailRequest,
                                  VTProtocol::User::LoginByFacebookRequest, VTProtocol::User::LoginByGooglePlayRequest,
                                  VTProtocol::User::LoginByZKAccountRequest>;

/// The request for the kind of login that the player has chosen.
LoginRequest makeLoginRequest();
/// A login with a passport alone, which is also how any account comes back after a lost connection.
VTProtocol::User::DoLoginRequest makePassportLoginRequest(std::string passport);

/// Connects to the server of the login info.
void connectToLoginServer();
/// Connects again with the login that was last tried. When none got as far as a server, the logon scene starts over.
void retryLogin();
/// True while the login tries a server other than the last one that let the player in, as after a change of server.
bool canReturnToLastServer();
/// Takes the same login back to the last server that let the player in, and connects there.
void returnToLastServer();

/// For a refusal that says the account is on vacation, what the logon scene needs to show that; else nothing.
std::optional<BundleData> vacationBundle(const VTProtocol::ErrorResponse& refusal);
