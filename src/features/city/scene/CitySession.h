#pragma once

#include <string>

#include "app/GameNode.h"
#include "engine/scene/Node.h"

namespace VTProtocol {
class ErrorResponse;
}

/// Keeps the player logged in while the city scene runs, whatever ground it shows: it logs in again with the stored
/// passport after a reconnection or a change of language, tells the server when the game goes to the background and
/// comes back, shows the network dialog when the connection is lost in the foreground, and leaves for the logon scene
/// when the server answers with a vacation or with maintenance. It lives as a node of the scene.
class CitySession : public GameNode<engine::Node> {
public:
    /// Does what the connection's events would have done while no scene listened.
    void catchUp();
    /// For a vacation answer: stores the passport it hands over and leaves for the logon scene. False for any other.
    bool leaveForVacation(const VTProtocol::ErrorResponse& refusal);

protected:
    bool init() override;

private:
    void relogin(const char* withoutPassport);
    void onConnectionLost();
    void onForeground();
    void onGoogleSignedIn(const std::string& accountId);
    /// A vacation, or maintenance; any other refusal changes nothing.
    void leaveForMaintenance(const VTProtocol::ErrorResponse& refusal);
};
