#pragma once

/// Changes to the current city and its queues that a screen asks for, from replies that only the screen reads.

#include <cstdint>

namespace asks {

void takeHorseTrainingEnd(std::int64_t endtime);
/// The alliance's help that the player asked for a research; an unknown queue is ignored.
void takeResearchHelp(int queueId, int helpId);
/// The help that the alliance gives a building's queue, copied to the building; an unknown building is ignored.
void takeBuildingHelp(int buildingId, int helpId);
/// The last star hero of the hotel has gone, and the server is asked for the next.
void forgetStarHeroNextTime();

}  // namespace asks
