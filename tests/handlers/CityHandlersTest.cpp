/*
 * Checks how city replies change the stored cities, resources and troop queues, and what the
 * screens are told. Replies are received one after another against the same stores, so later ones
 * often depend on what earlier ones left behind. Listeners capture event arguments, and in one
 * test also the store's content while the event runs, because screens read the store when they
 * hear of a change.
 */
#include "app/events/City.h"
#include "app/events/CityAdmin.h"
#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

using CityHandlersTest = HandlerTest;

// City 120034 is the current one. The replies about city 9 leave its food at 50, yet the
// serverTime of the second still moves the clock from 1000 to 2000. A reply without a body changes
// no resources either.
TEST_F(CityHandlersTest, OnlyTheCurrentCitysResourcesAreTakenButTheClockAlwaysIs) {
    receive("City/synchCityResource", R"({"cityRes": {"cid": 120034, "food": 50}, "serverTime": 1000})");
    receive("City/synchCityResource", R"({"cityRes": {"cid": 9, "food": 1}, "serverTime": 2000})");
    receive("City/levyResource", R"({"cityResource": {"cid": 9, "food": 2}})");
    receive("City/pacifyPeople");
    EXPECT_EQ(writableCity().cityResource.food, 50);
    EXPECT_EQ(serverSeconds(), 2000);
}

TEST_F(CityHandlersTest, OnlyTheFirstRenamingIsFree) {
    std::vector<bool> spent;
    std::vector<std::string> namesHeard;
    listener.listen<CityRenamed>([&](bool spentGoods) {
        spent.push_back(spentGoods);
        // The name is read from the store within the event, so it must be written before the event
        // is fired.
        namesHeard.push_back(cityStore().city.name);
    });
    receive("City/changeCityName", R"({"newName": "Ashford"})");
    receive("City/changeCityName", R"({"newName": "Dunmere"})");
    EXPECT_THAT(spent, ElementsAre(false, true));
    EXPECT_THAT(namesHeard, ElementsAre("Ashford", "Dunmere")) << "the screens that hear of it show the new name";
    EXPECT_THAT(toasts(), Each(tr("toast_message_city_name_changed")));
    EXPECT_EQ(writableCity().city.name, "Dunmere");
    // The name is held both by the current city and by its entry in the player's list, and a
    // renaming has to update the two together.
    EXPECT_EQ(writablePlayer().cityList.find(kCityId)->name, "Dunmere");
}

// The ids come as one comma-separated text and are announced singly in the order given, while the
// reward notice and the resource request happen once for the whole reply.
TEST_F(CityHandlersTest, GatheringEndsFieldByFieldWithOneReward) {
    std::vector<int> fields;
    listener.listen<GatherEnded>([&](int gridId) { fields.push_back(gridId); });
    receive("City/gatherAllFieldsEnd", R"({"wids": "30,10,20", "resList": [{"type": 1, "count": 80}]})");
    EXPECT_THAT(fields, ElementsAre(30, 10, 20));
    EXPECT_EQ(notices(), 1);
    EXPECT_THAT(requests, ElementsAre(kSyncResources));
}

// A troop kicked back is announced but gets no queue; one called back is queued and leaves kicked
// at 41.
TEST_F(CityHandlersTest, TroopsLeaveAField) {
    int kicked = 0;
    listener.listen<TroopKickedBack>([&](const MemReportTroop& troop) { kicked = troop.id; });
    receive("City/kickBackFieldTroop", R"({"troop": {"id": 41}})");
    receive("City/callBackFieldTroop", R"({"troop": {"id": 42}})");
    EXPECT_EQ(kicked, 41);
    EXPECT_FALSE(writableQueues().troopQueues.contains(41));
    EXPECT_TRUE(writableQueues().troopQueues.contains(42));
}

TEST_F(CityHandlersTest, APlacedCityIsEnteredAtOnceAndAMovedOneAsUsual) {
    std::vector<CitySwitch> switches;
    listener.listen<CitySwitched>([&](const CitySwitch& wanted) { switches.push_back(wanted); });
    receive("City/dummyChangePosition", R"({"targetCid": 5005})");
    receive("Goods/changeCityPositionPointing", R"({"targetCid": 6006})");
    // The last field has three states: an explicit false for the placed city, and no value at all
    // for the moved one.
    EXPECT_THAT(switches, ElementsAre(FieldsAre(5005, CitySceneType::InCity, Optional(false)),
                                      FieldsAre(6006, CitySceneType::InCity, Eq(std::nullopt))));
}

TEST_F(CityHandlersTest, ACityIsFoundedAndDiscarded) {
    record<TroopQueueRemoved, CityFounded, CityDiscarded>();
    // Queues troop 3 first, so that founding the city has a queue to remove. Troop 99 was never
    // queued and causes no event, hence a single TroopQueueRemoved.
    receive("City/callBackFieldTroop", R"({"troop": {"id": 3}})");
    receive("World/createCityFromLand",
            R"({"newCityInfo": {"cid": 8008, "cityName": "Newhold"}, "enterCityTroops": [{"id": 3}, {"id": 99}]})");
    // A second reply for city 8008 is announced again, but the entry already in the list keeps its
    // name.
    receive("World/createCityFromLand", R"({"newCityInfo": {"cid": 8008, "cityName": "Other"}})");
    ASSERT_TRUE(writablePlayer().cityList.contains(8008));
    EXPECT_EQ(writablePlayer().cityList.find(8008)->name, "Newhold");

    receive("City/discardCity", R"({"discardCity": {"cid": 8008, "name": "Newhold"}})");
    EXPECT_FALSE(writablePlayer().cityList.contains(8008));
    EXPECT_THAT(events, (Are<TroopQueueRemoved, CityFounded, CityFounded, CityDiscarded>()));
    // Toasts are collected over the whole test, so the single one also shows that founding a city
    // raises none.
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr("Newhold")));
}

}  // namespace
