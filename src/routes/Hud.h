#pragma once

/// The ways into the main screen's bars. While a bar is not on screen they do nothing.
namespace routes {

/// Shows, with a glow, the buttons that the top bar keeps back from a newcomer.
void showGuideButtons();
/// Makes the top bar's troop button glow.
void fireBattleGuide();
void scrollBottomBarToStart();
/// Opens the queue panel on the building queues.
void openBuildingQueues();

}  // namespace routes
