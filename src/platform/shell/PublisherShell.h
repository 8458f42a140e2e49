#pragma once

#include <string>

/// The occasions on which the publisher is told about the player.
enum class PlayerReportKind { LoggedIn = 1, CityPlaced = 4, NobilityRaised = 5 };

struct PlayerReport {
    PlayerReportKind kind = PlayerReportKind::LoggedIn;
    int gold = 0;
    int userId = 0;
    int nobility = 0;
    std::string playerName;
    int serverNumber = 0;
    std::string serverId;
    std::string gameUUID;
};

struct PublisherOrder {
    int userId = 0;
    int nobility = 0;
    /// In hundredths.
    int price = 0;
    std::string playerName;
    std::string serverId;
    std::string productKey;
    std::string packName;
    std::string description;
};

/// The ZK publisher's accounts and payments.
class PublisherShell {
public:
    virtual ~PublisherShell() = default;

    /// Both are answered by `shellCallbacks::onPublisherLogin`.
    virtual void login() {}
    virtual void loginByPage() {}
    virtual void logOut() {}
    virtual void summitUserData(const PlayerReport&) {}
    /// The publisher reports the result to the server, not to the game.
    virtual void startPurchase(const PublisherOrder&) {}
};
