#pragma once

#include <string>

#include "util/Singleton.h"

enum class LoginKind { None, Passport, Email, Facebook, GooglePlay, ZK, Test };

struct ServerAddress {
    std::string host;
    int port = 0;
    std::string serverId;

    bool operator==(const ServerAddress&) const = default;
};

/// The login in progress. The credentials of other kinds keep what they held before.
struct LoginInfo : ServerAddress {
    LoginKind kind = LoginKind::None;
    std::string email;
    std::string password;
    std::string facebookName;
    std::string googleName;
    std::string zkAccount;
    /// Empty when the server is to find the account by its binding.
    std::string passport;
};

/// Keeps the login in progress, the last server that the player logged in to, and the device's passport: the random
/// text that is the account of a player who has bound no other.
class AccountManager : public Singleton<AccountManager> {
public:
    /// Restores the settings from their backup when no passport is stored.
    void init();

    void setPassportLoginInfo(ServerAddress server, std::string passport);
    void setEmailLoginInfo(ServerAddress server, std::string passport, std::string email, std::string password);
    void setFacebookLoginInfo(ServerAddress server, std::string passport, std::string name);
    void setGooglePlayLoginInfo(ServerAddress server, std::string passport, std::string name);
    void setZKLoginInfo(ServerAddress server, std::string passport, std::string account);
    void setTestLoginInfo(ServerAddress server, std::string passport);
    /// The kind and the credentials stay.
    void changeLoginInfoServer(ServerAddress server);
    LoginInfo& getLoginInfo() { return loginInfo_; }
    bool isLoginInfoSet() const { return loginInfoSet_; }

    void saveSuccessLoginServer(const ServerAddress& server);
    bool isLastServerLogined() const;
    ServerAddress getLastServerLogined() const;

    std::string getPassportFromFile() const;
    void savePassportToFile(const std::string& passport);
    bool isPassportExists() const { return !getPassportFromFile().empty(); }
    /// A new one, which is not stored.
    static std::string createPassport();

    bool isCheckVersion() const { return needVersionCheck_; }
    void setIsCheckVersion(bool check) { needVersionCheck_ = check; }
    bool isBackupFileExistsBeforeInit() const { return backupExistedBeforeInit_; }

private:
    void setLogin(LoginKind kind, ServerAddress server, std::string passport);

    LoginInfo loginInfo_;
    bool loginInfoSet_ = false;
    bool needVersionCheck_ = true;
    bool backupExistedBeforeInit_ = false;
};
