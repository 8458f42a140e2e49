#pragma once

/// The ways into the player's profile, the ranks and the settings.
namespace routes {

void showSelectServerFullDialog();

}  // namespace routes
