/*
 * Holds one login in progress in memory, and reads and writes the last server and the passport
 * through Settings. The setters for the kinds of login put their own fields into loginInfo_ and
 * end in setLogin, which fills the shared fields and marks the login as set. Nothing set that way
 * reaches the settings by itself: the caller stores the server with saveSuccessLoginServer and the
 * passport with savePassportToFile.
 */
#include "app/AccountManager.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "app/settings/Settings.h"
#include "platform/AppsFlyerPlatform.h"
#include "platform/Preferences.h"

void AccountManager::init() {
    // Clears the flag alone; loginInfo_ keeps its contents, so isLoginInfoSet has to be asked
    // before they are used.
    loginInfoSet_ = false;
    needVersionCheck_ = true;
    Preferences* preferences = LocalStoreManager::getInstance().preferences();
    // Read before the recovery below, so that it describes the device as it was found. Without
    // preferences it is false.
    backupExistedBeforeInit_ = preferences && preferences->isBackupFileExists();
    if (preferences && !isPassportExists()) preferences->recoverFromSdCard();
}

void AccountManager::setPassportLoginInfo(ServerAddress server, std::string passport) {
    setLogin(LoginKind::Passport, std::move(server), std::move(passport));
}

void AccountManager::setEmailLoginInfo(ServerAddress server, std::string passport, std::string email,
                                       std::string password) {
    loginInfo_.email = std::move(email);
    loginInfo_.password = std::move(password);
    setLogin(LoginKind::Email, std::move(server), std::move(passport));
}

void AccountManager::setFacebookLoginInfo(ServerAddress server, std::string passport, std::string name) {
    loginInfo_.facebookName = std::move(name);
    setLogin(LoginKind::Facebook, std::move(server), std::move(passport));
}

void AccountManager::setGooglePlayLoginInfo(ServerAddress server, std::string passport, std::string name) {
    loginInfo_.googleName = std::move(name);
    setLogin(LoginKind::GooglePlay, std::move(server), std::move(passport));
}

void AccountManager::setZKLoginInfo(ServerAddress server, std::string passport, std::string account) {
    loginInfo_.zkAccount = std::move(account);
    setLogin(LoginKind::ZK, std::move(server), std::move(passport));
}

void AccountManager::setTestLoginInfo(ServerAddress server, std::string passport) {
    setLogin(LoginKind::Test, std::move(server), std::move(passport));
}

void AccountManager::setLogin(LoginKind kind, ServerAddress server, std::string passport) {
    changeLoginInfoServer(std::move(server));
    loginInfo_.kind = kind;
    loginInfo_.passport = std::move(passport);
    loginInfoSet_ = true;
}

void AccountManager::changeLoginInfoServer(ServerAddress server) {
    // Assigning through the base type replaces host, port and server id and cannot touch the
    // members that LoginInfo adds.
    static_cast<ServerAddress&>(loginInfo_) = std::move(server);
}

void AccountManager::saveSuccessLoginServer(const ServerAddress& server) {
    Settings::kLastServerIp.set(server.host);
    Settings::kLastServerPort.set(server.port);
    Settings::kLastServerId.set(server.serverId);
}

bool AccountManager::isLastServerLogined() const {
    const ServerAddress server = getLastServerLogined();
    // All three parts are needed: a stored host and port with an empty server id still count as no
    // last server.
    return !server.host.empty() && server.port != 0 && !server.serverId.empty();
}

ServerAddress AccountManager::getLastServerLogined() const {
    return {Settings::kLastServerIp.get(), Settings::kLastServerPort.get(), Settings::kLastServerId.get()};
}

std::string AccountManager::getPassportFromFile() const {
    return Settings::kPassport.get();
}

void AccountManager::savePassportToFile(const std::string& passport) {
    AppsFlyerPlatform::saveNativeUUID(passport);
    Settings::kPassport.set(passport);
}

std::string AccountManager::createPassport() {
    // The passport is a credential, so every bit comes from the system's entropy and none from a seeded generator.
    return to_string(boost::uuids::random_generator_pure()());
}
