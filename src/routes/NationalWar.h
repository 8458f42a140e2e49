#pragma once

#include "engine/base/Geometry.h"

/// The ways into the national war's screens.
namespace routes {

/// The war's own window, as its stage calls for.
void showNationalWarMain();
/// The window of what the player's alliance can do now: convene, respond or reinforce.
void showNationalWarFunction();
/// Why the current city has been chosen to support the war, growing from the world point `origin`.
void showNationalWarSupportTip(engine::Vec2 origin);
/// The capital city of the war, tapped on the world map at the screen point `origin`.
void showNationalWarRomaInfo(engine::Vec2 origin);
/// The war's final ranking of the alliances, growing from the world point `origin`.
void showNationalWarFinalRank(engine::Vec2 origin);
/// Soldiers went into the war troop: the war's window, if it is open, reads the troop again. Quiet when it is not.
void refreshNationalWarAfterReinforce();

}  // namespace routes
