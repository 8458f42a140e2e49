/// The college's research: what each technology's next level costs and needs, and starting, stopping and finishing it.
#pragma once

#include "sandbox/game/Player.h"
#include "sandbox/tables/Army.h"

namespace sandbox {

/// The research running in the city, or null. A city studies one technology at a time.
const Order* runningResearch(const City& city);

/// Starts the technology's next level in the current city, paying for it.
Order& startResearch(Player& player, int tid);
/// Stops the research of the technology in the current city, giving back part of what it cost.
void stopResearch(Player& player, int tid);
/// The gold that studies the next level at once, buying what the city lacks: the price that the client shows.
int priceOfResearchNow(const City& city, const TechnicKind& kind, int level);
/// Studies the next level at once, paying `shownPrice` in gold, which must be the price of the moment.
void researchNow(Player& player, int tid, int shownPrice);

/// Studies the next level at once, paying its resources in full and gold for its time.
void researchNowPayingResources(Player& player, int tid);
/// Ends the research of the technology in the current city now, paying gold for the time left; returns its order as
/// it ended.
Json::Value finishResearchNow(Player& player, int tid);
/// Every technology as the college lists it, in the table's order.
Json::Value describeTechList(const Player& player);

}  // namespace sandbox
