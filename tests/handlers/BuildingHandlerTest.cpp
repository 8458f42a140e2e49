/*
 * Checks how replies about buildings change the city, the work queues and the player's money, and
 * which events they raise. The fixture records its events from the start, and its reply helper
 * sends one body under different action names, so a test varies only the action, kind, level and
 * city. Tests that need an event's values add a listener of their own. The stores last for the
 * whole test, so a later reply meets the building that an earlier one left.
 */
#include "app/events/City.h"
#include "app/events/Queues.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "protocol/Building.h"
#include "support/game/HandlerTest.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

class BuildingHandlerTest : public HandlerTest {
protected:
    static constexpr int kId = 5;

    BuildingHandlerTest() {
        // Only these events reach the recorded list; SecondRatingDue is not among them and needs
        // its own listener.
        record<BuildingQueueAdded, BuildingQueueRemoved, BuildingWorkStarted, BuildingWorkFinished,
               BuildingWorkCancelled, FirstRatingDue>();
    }

    // The body carries both a cost and a balance, and the action decides which one counts:
    // upgradeImmediately takes off the 30, while finishBuilding sets the money to 900.
    static void reply(const std::string& action, BuildingKind kind, int level, int cityId = kCityId) {
        receive("Building/" + action,
                fmt::format(R"({{"building": {{"id": {0}, "bid": {1}, "level": {2}, "cid": {3}}}, "goldCost": 30,
                                 "cityResource": {{"cid": {3}, "wood": 75}}, "userMoney": 900}})",
                            kId, static_cast<int>(kind), level, cityId));
    }
};

TEST_F(BuildingHandlerTest, ACancelledConstructionLeavesNothingBehind) {
    reply("upgrade", BuildingKind::Farmland, 0);
    EXPECT_TRUE(writableCity().buildings.contains(kId));
    EXPECT_EQ(writableCity().cityResource.wood, 75);

    // Level 0 means that the building never stood, so stopping the work removes it. At level 2, as
    // in the next test, it stays.
    reply("stopUpgrade", BuildingKind::Farmland, 0);
    EXPECT_TRUE(writableCity().buildings.empty());
    EXPECT_THAT(events, (Are<BuildingQueueAdded, BuildingWorkStarted, BuildingQueueRemoved, BuildingWorkCancelled>()));
}

TEST_F(BuildingHandlerTest, CancelledWorkKeepsAStandingBuilding) {
    writableCity().addBuilding({.bid = BuildingKind::House, .id = kId, .level = 2});
    std::vector<BuildingOperation> cancelled;
    listener.listen<BuildingWorkCancelled>([&](BuildingOperation work, const auto&) { cancelled.push_back(work); });
    for (const auto* action : {"upgrade", "stopUpgrade", "destroy", "stopDestroy"})
        reply(action, BuildingKind::House, 2);
    EXPECT_THAT(cancelled, ElementsAre(BuildingOperation::Upgrade, BuildingOperation::Demolish));
    EXPECT_TRUE(writableCity().buildings.contains(kId));
    EXPECT_TRUE(writableQueues().buildingQueues.empty());
}

TEST_F(BuildingHandlerTest, FinishingAtOnceStartsOnlyANewBuilding) {
    // The city has no such building yet, so this reply starts and finishes one; the second finds
    // it there and only finishes. Each takes 30, hence the 60.
    reply("upgradeImmediately", BuildingKind::House, 1);
    reply("upgradeImmediatelyByGoldWhenLackRes", BuildingKind::House, 2);
    EXPECT_THAT(events, (Are<BuildingWorkStarted, BuildingWorkFinished, BuildingWorkFinished>()));
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr("built"), HasSubstr("upgraded")));
    EXPECT_EQ(writableCity().getBuilding(kId)->level, 2);
    EXPECT_EQ(writablePlayer().user.money, kMoney - 60);
}

TEST_F(BuildingHandlerTest, WorkFinishedOnARecordThatNamesNoCityCountsForTheCurrentOne) {
    writableCity().addBuilding({.bid = BuildingKind::House, .cid = kCityId, .id = kId, .level = 2});
    std::vector<int> cities;
    listener.listen<BuildingWorkFinished>([&](auto, const MemBuilding& building) { cities.push_back(building.cid); });
    // None of the recorded events follows finishBuilding, so the two cities heard come from the
    // replies below. It sets the money to 900, and those take 30 and 20.
    receive("Building/finishBuilding", R"({"building": {"id": 5, "bid": 5, "level": 3}, "userMoney": 900})");
    EXPECT_EQ(writableCity().getBuilding(kId)->level, 3);
    receive("Building/upgradeImmediately", R"({"building": {"id": 6, "bid": 1, "level": 1}, "goldCost": 30})");
    receive("Building/upgradeImmediatelyByGoldWhenLackRes",
            R"({"building": {"id": 5, "bid": 5, "level": 4}, "goldCost": 20})");
    ASSERT_NE(writableCity().getBuilding(6), nullptr);
    EXPECT_EQ(writableCity().getBuilding(6)->cid, kCityId);
    EXPECT_EQ(writableCity().getBuilding(kId)->level, 4);
    EXPECT_THAT(events, (Are<BuildingWorkStarted, BuildingWorkFinished, BuildingWorkFinished>()));
    EXPECT_THAT(cities, ElementsAre(kCityId, kCityId));
    EXPECT_EQ(writablePlayer().user.money, 900 - 50);
}

TEST_F(BuildingHandlerTest, AnotherCitysBuildingOrAnUnknownKindChangesNothingHere) {
    writableCity().addBuilding({.bid = BuildingKind::House, .id = kId, .level = 4});
    for (const auto* action :
         {"upgrade", "stopUpgrade", "destroy", "stopDestroy", "finishBuilding", "upgradeImmediately"}) {
        // The id is that of the standing House, so a handler that matched by id alone would change
        // or remove it. The wood in the body must not arrive either.
        reply(action, BuildingKind::Barrack, 0, kCityId + 1);
    }
    reply("upgrade", BuildingKind{77}, 0);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(writableCity().getBuilding(kId)->level, 4);
    EXPECT_EQ(writableCity().cityResource.wood, 0);
}

TEST_F(BuildingHandlerTest, TheGovernmentsLevelsAreMarked) {
    reply("finishBuilding", BuildingKind::House, 2);
    EXPECT_THAT(shell.calls, IsEmpty());
    reply("finishBuilding", BuildingKind::Government, 2);
    // The same level again must not send the mark twice.
    reply("finishBuilding", BuildingKind::Government, 2);
    EXPECT_THAT(shell.calls, ElementsAre("sendAppFlyerEvent(Upgrade_City2)"));
    reply("finishBuilding", BuildingKind::Government, 3);
    EXPECT_THAT(events, Are<FirstRatingDue>());
    EXPECT_EQ(writablePlayer().user.money, 900);
}

TEST_F(BuildingHandlerTest, TheSecondRatingIsDueAtTheFifthLevelOnlyToAPlayerWhoDidNotGoToTheStore) {
    int due = 0;
    listener.listen<SecondRatingDue>([&] { ++due; });
    reply("upgradeImmediately", BuildingKind::Government, 5);
    EXPECT_EQ(due, 0) << "the first prompt led to the store, or was never answered";
    // The stored false stands for a player who did not go to the store. Of the three replies that
    // follow, only the first counts: the next is at level 4, and the last comes after
    // kScoreSecondStep is set.
    Settings::kScoreFirstStepValue.set(false);
    reply("finishBuilding", BuildingKind::Government, 5);
    reply("finishBuilding", BuildingKind::Government, 4);
    Settings::kScoreSecondStep.set(true);
    reply("finishBuilding", BuildingKind::Government, 5);
    EXPECT_EQ(due, 1);
}

TEST_F(BuildingHandlerTest, TheWindowThatAskedHearsItsReplyAfterTheStoreHasItAndARefusalOnlyFromTheErrors) {
    std::vector<std::string> heard;
    // The callback looks into the store when it runs, which proves that the building was stored
    // before the window heard of it.
    listener.request(VTProtocol::Building::UpgradeRequest{},
                     [&] { heard.push_back(cityStore().buildings.contains(kId) ? "stored" : "not stored"); },
                     {.onError = [&](const VTProtocol::ErrorResponse& error) {
                         heard.push_back(fmt::format("refused {}", error.getRetCode()));
                     }});
    reply("upgrade", BuildingKind::Farmland, 0);
    listener.request(VTProtocol::Building::UpgradeRequest{}, [&] { heard.emplace_back("answered"); },
                     {.onError = [&](const VTProtocol::ErrorResponse& error) {
                         heard.push_back(fmt::format("refused {}", error.getRetCode()));
                     }});
    // Clears what the first reply raised, so that the empty list of events below speaks for the
    // refusal alone.
    forget();
    // The refusal names a building all the same, to show that ret decides and the body is not
    // stored. The first request was answered already and does not hear it.
    receive("Building/upgrade", R"({"ret": 8, "msg": "No", "building": {"id": 6, "bid": 1, "cid": 120034}})");
    EXPECT_THAT(heard, ElementsAre("stored", "refused 8"));
    EXPECT_FALSE(cityStore().buildings.contains(6)) << "a refusal never reaches the building replies";
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre("No"));
}

}  // namespace
