#pragma once

#include <cstdint>

class GameWidget;
struct MemBuilding;
struct MemTechnicQueue;

/// The ways into the main screen's bars. While a bar is not on screen they do nothing.
namespace routes {

/// The top bar of the inner and the outer city, prepared and not yet on stage. Null when it cannot be made.
GameWidget* createCityTopBar();
/// The world map's top bar, prepared and showing the tile (x, y).
GameWidget* createWorldTopBar(int x, int y);
/// Points a world top bar made by `createWorldTopBar` at another tile.
void setWorldTopBarLocation(GameWidget& bar, int x, int y);
/// The bottom bar of every ground but the cross-server map, loaded and not yet on stage.
GameWidget* createMainBottomBar();
/// Whether a city top bar shows the buttons that it keeps back from a newcomer.
bool isShowingGuideButtons(const GameWidget& cityTopBar);
/// Hides those buttons again, as the tutorial's early steps want.
void hideGuideButtons(GameWidget& cityTopBar);

/// Shows, with a glow, the buttons that the top bar keeps back from a newcomer.
void showGuideButtons();
/// Makes the top bar's troop button glow.
void fireBattleGuide();
void scrollBottomBarToStart();
/// Opens the queue panel on the building queues.
void openBuildingQueues();
/// The speed-up dialog of a building's running work, with no goods chosen yet.
void showBuildingSpeedUp(const MemBuilding& building);
/// The same for a running research; nothing when the city has no college.
void showResearchSpeedUp(const MemTechnicQueue& queue);
/// The speed-up dialog of a running barracks' or wall's queue, while the queue is still known.
void showDraftSpeedUp(int queueId, bool wall);
/// The speed-up dialog of a march, by its times in server seconds and its id, with no goods chosen yet.
void showMarchSpeedUp(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, int troopId);
/// The offer of one more building queue.
void showMoreBuildingQueue();

}  // namespace routes
