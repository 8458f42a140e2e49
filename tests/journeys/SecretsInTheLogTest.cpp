// The ways into the game, logged at the most talkative level by client and sandbox alike: no password, passport or
// token may stand in any line.

#include <cctype>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameController.h"
#include "features/login/dialogs/LoginDialog.h"
#include "sandbox/game/Player.h"
#include "shell/desktop/DesktopShell.h"
#include "support/CapturedLog.h"
#include "support/game/GameDriver.h"
#include "ui/ViewController.h"
#include "util/json/Convert.h"

namespace {

constexpr const char* kEmail = "warden@valtorre.test";
constexpr const char* kPassword = "murder-holes-9";
constexpr const char* kWrongPassword = "arrow-slits-4";
/// Shorter values could stand in a line by chance.
constexpr std::size_t kShortestSecret = 6;

/// Whether what stands under `key` is a secret of the login.
bool holdsSecret(std::string key) {
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key == "passport" || key.find("password") != std::string::npos || key.find("token") != std::string::npos ||
           key == "sign" || key.find("secret") != std::string::npos;
}

void collectSecrets(const Json::Value& value, std::set<std::string>& secrets) {
    if (value.isArray()) {
        for (const Json::Value& element : value) collectSecrets(element, secrets);
    }
    if (!value.isObject()) return;
    for (const std::string& key : value.getMemberNames()) {
        const Json::Value& member = value[key];
        if (holdsSecret(key) && member.isString() && member.asString().size() >= kShortestSecret) {
            secrets.insert(member.asString());
        }
        collectSecrets(member, secrets);
    }
}

bool isOnline() {
    return GameController::getInstance().isOnline();
}

class SecretsInTheLogTest : public testing::Test {
protected:
    GameDriver& game() { return *game_; }

    /// Every secret that crossed the wire, as the sandbox saw it, and those that it keeps.
    void noteSecrets() {
        for (const Json::Value& request : game().sandbox().requests()) collectSecrets(request, secrets_);
        for (const Json::Value& reply : game().sandbox().replies()) collectSecrets(reply, secrets_);
        game().sandbox().withPlayer([this](sandbox::Player& player) { secrets_.insert(player.user.passport); });
    }

    /// The lines that hold a secret, once nothing logs any more.
    std::vector<std::string> linesWithSecrets() {
        game_.reset();
        const std::string text = log_.text();
        // The log was heard, down to its most talkative level.
        EXPECT_THAT(text, testing::HasSubstr("Connecting to"));
        EXPECT_THAT(text, testing::HasSubstr("Sending User.loginByEmail"));
        std::vector<std::string> found;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            for (const std::string& secret : secrets_) {
                if (line.find(secret) != std::string::npos) found.push_back(line);
            }
        }
        return found;
    }

    // First, so that it hears the sandbox's threads from their start.
    CapturedLog log_;
    std::optional<GameDriver> game_{std::in_place, DesktopOptions{.start = sandbox::Start::New}};
    std::set<std::string> secrets_{kPassword, kWrongPassword};
};

TEST_F(SecretsInTheLogTest, NoLoginLeavesItsSecretsInTheLog) {
    // A new account with the passport that this device makes up.
    game().launch();
    game().shell().publisher().answersLogin = false;
    game().wait("WelcomeZKDialog");
    openDialog<LoginDialog>();
    game().tap("LoginDialog/btn_newgame");
    game().waitUntil("the new account", isOnline);
    // The publisher's account again, with the device's passport beside it.
    game().shell().publisher().answersLogin = true;
    game().launchAndLogIn();
    noteSecrets();

    // An address and password, the wrong one first.
    game().sandbox().addEmailAccount(kEmail, kPassword);
    game().launch();
    game().shell().publisher().answersLogin = false;
    game().wait("WelcomeZKDialog");
    openDialog<LoginDialog>();
    for (const char* password : {kWrongPassword, kPassword}) {
        game().fill("LoginDialog/panel_input_account", kEmail);
        game().fill("LoginDialog/panel_input_password", password);
        game().tap("LoginDialog/btn_login");
        if (password == kWrongPassword) game().tap("LoginPasswordInvalidDialog/btn_retry");
    }
    game().waitUntil("the city", isOnline);
    // The connection lost in the city: the game logs in again by itself.
    game().sandbox().dropConnections();
    game().waitUntil("the connection lost", [] { return !isOnline(); });
    game().waitUntil("the city again", isOnline);
    noteSecrets();

    ASSERT_GE(game().sandbox().requests("User.loginByEmail").size(), 2u);
    ASSERT_GT(secrets_.size(), 3u) << "the passports were not found";
    EXPECT_THAT(linesWithSecrets(), testing::IsEmpty());
}

}  // namespace
