#pragma once

/// Changes to the world that a screen asks for.

namespace asks {

/// A troop on the cross-server map whose countdown is over: true when the server should be asked about it now, and
/// the next check waits.
[[nodiscard]] bool checkCrossTroop(int troopId);

}  // namespace asks
