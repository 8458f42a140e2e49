#pragma once

#include "data/records/NationalWar.h"
#include "engine/base/Geometry.h"
#include "engine/widgets/Widget.h"

/// The ways into the national war's screens.
namespace routes {

/// The war's own window, as its stage calls for.
void showNationalWarMain();
/// The window of what the player's alliance can do now: convene, respond or reinforce.
void showNationalWarFunction();
/// Why the current city has been chosen to support the war, growing from the world point `origin`.
void showNationalWarSupportTip(engine::Vec2 origin);
/// The alliances' war scores, growing from the world point `origin`.
void showNationalWarFinalRank(engine::Vec2 origin);
/// Tells the open main window of the war that reinforcements went out, so that it reloads the army's state.
void refreshNationalWarAfterReinforce();
/// Puts the panel of one of the main window's tabs into `area`: 0 the army, 1 its reinforcements, 2 the war log.
/// Gives the panel, or null when there is none.
engine::Widget* showNationalWarTab(engine::Widget& area, int tab, const MemNationalWarTotalInfo& status);
/// The capital city of the war, tapped on the world map at the screen point `origin`.
void showNationalWarRomaInfo(engine::Vec2 origin);

}  // namespace routes
