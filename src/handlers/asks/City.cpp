/*
 * Each function writes one field of the city or queue store and triggers no event itself. The two
 * that look a record up by id leave the store alone when there is none.
 */
#include "handlers/asks/City.h"

#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"

namespace asks {

void takeHorseTrainingEnd(std::int64_t endtime) {
    writableCity().buildingStateInfo.trainHorseEndtime = static_cast<int>(endtime);
}

void takeResearchHelp(int queueId, int helpId) {
    if (MemTechnicQueue* queue = writableQueues().getTechnicQueue(queueId)) queue->helpId = helpId;
}

void takeBuildingHelp(int buildingId, int helpId) {
    if (MemBuilding* building = writableCity().getBuilding(buildingId)) building->helpId = helpId;
}

void forgetStarHeroNextTime() {
    writableCity().buildingStateInfo.starHeroNextTime = 0;
}

}  // namespace asks
