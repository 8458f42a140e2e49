#pragma once

#include <string>

#include "util/Singleton.h"

/// The sign-in to Google Play game services, which ends in the event `GoogleSignedIn` or `GoogleSignInFailed`.
class GPServiceManager : public Singleton<GPServiceManager> {
public:
    bool isConnected() const { return connected_; }
    /// `automatic` is set when the player has not asked for the sign-in.
    void loginGPService(bool automatic);
    void connectGPService(bool automatic);
    /// Announces a new sign-in at every other call, so that a refused binding is tried again only once.
    void logoutAndReloginGPService();

    void onConnectSuccess(const std::string& account);
    void onConnectFail();

    // Achievements and leaderboards are switched off in this edition.
    bool isServiceAvailable() const { return false; }
    void checkGPSVersionAndShowUpdate() {}
    void unlockAchievement(const std::string& /*id*/) {}
    /// Unlocks the achievement of a task, if it has one.
    void unlockAchievementTid(int tid);
    void showAchievement() {}
    void submitScore(int /*score*/) {}
    void showLeaderboard() {}

private:
    void announceSignIn();

    bool connected_ = false;
    bool reloginTried_ = false;
};
