/*
 * Writes the hotel badge's flag and the time of the next change into the city store, clearing both
 * when the city has no hotel or one below level 5.
 */
#include "data/StarHeroState.h"

#include "data/records/Hero.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"

namespace {

constexpr int kHotelLevelForStarHeroes = 5;
/// An offer of fewer stars gets no badge on the hotel.
constexpr int kStarsWorthNotice = 4;

}  // namespace

void takeStarHeroOffer(const MemHotelStarHero& hero, int secondsLeft) {
    CityStore& data = writableCity();
    const MemBuilding* hotel = data.getFirstBuildingInCity(BuildingKind::Hotel);
    const bool isOffered = hotel && hotel->level >= kHotelLevelForStarHeroes;
    MemBuildingState& state = data.buildingStateInfo;
    state.starHeroAppears = isOffered && hero.star >= kStarsWorthNotice ? 1 : 0;
    // The seconds left become an absolute server time, and 0 stands for no offer.
    state.starHeroNextTime = isOffered ? saturatedSum(static_cast<int>(serverSeconds()), secondsLeft) : 0;
}
