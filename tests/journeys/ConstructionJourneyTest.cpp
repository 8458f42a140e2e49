// Building on the city's ground with real touches: an empty place, the construction list, the site and its countdown,
// and what a town hall's level opens outside.

#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/text/TextNode.h"
#include "features/city/ground/InCityGround.h"
#include "features/city/ground/OutCityGround.h"
#include "features/city/windows/ConstructDialog.h"
#include "journeys/CityTouches.h"
#include "protocol/City.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "support/game/Ask.h"
#include "support/game/JourneyTest.h"
#include "support/game/NewLord.h"
#include "util/CheckedFormat.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace journeys;
using testing::Contains;

namespace {

constexpr int kBuildable = 0;
constexpr int kOpenedByATownHallLevel = 3;
/// Long enough for any first level.
constexpr double kBuildingWait = 2 * 60 * 60;

class GroundJourneyTest : public JourneyTest {
protected:
    using JourneyTest::JourneyTest;

    /// An empty place of the ground shown that may be built on.
    int emptyPlace() {
        for (const auto& [key, slot] : cityGround(game).slots()) {
            if (!slot->getBaseBuilding() && slot->isConstructible() && key != InCityGround::kWallKey) return key;
        }
        game.fail("The ground has no empty place to build on");
    }

    int constructibleFields() {
        routes::loadGround(CitySceneType::OutCity);  // as the bottom bar will
        game.sleep(1);
        const auto& slots = cityGround(game).slots();
        return static_cast<int>(std::ranges::count_if(
            slots, [](const auto& slot) { return !slot.second->getBaseBuilding() && slot.second->isConstructible(); }));
    }

    static int stock() {
        const auto& resources = writableCity().cityResource;
        return static_cast<int>(resources.food + resources.wood + resources.rock + resources.iron);
    }
};

class ConstructionJourneyTest : public GroundJourneyTest {
protected:
    void SetUp() override { game.launchAndLogIn(); }
};

TEST_F(ConstructionJourneyTest, AnEmptyPlaceIsBuiltOnAndItsSiteCountsDownToTheToast) {
    // Stores beyond their limits do not grow, so that what the work costs is all that changes them.
    game.sandbox().withPlayer([](sandbox::Player& player) {
        for (const sandbox::Resource& resource : sandbox::kResources) player.city.stock.*resource.amount = 1e8;
    });
    ask(game, VTProtocol::City::SynchCityResourceRequest{.cityId = writableCity().getCurrentCityId()});
    const int key = emptyPlace();
    tapPlace(game, key);

    game.wait("ConstructDialog/BuildItem");
    const BuildItem* chosen = nullptr;
    const Screen screen;
    for (const Screen::Item* item : screen.findAll("ConstructDialog/BuildItem")) {
        const auto* row = dynamic_cast<const BuildItem*>(item->node.get());
        if (row && row->info().canUpgrade == kBuildable) chosen = row;
        if (chosen) break;
    }
    ASSERT_NE(chosen, nullptr) << "nothing can be built here";
    const BuildingKind kind = chosen->info().bid;
    game.tap(*chosen);
    game.wait("ConstructDetailDialog/btn_build");
    const int before = stock();
    game.tap("ConstructDetailDialog/btn_build");
    game.waitGone("ConstructDetailDialog");
    EXPECT_FALSE(game.isShown("ConstructDialog"));

    // The site stands with its countdown, and the work is queued.
    game.waitUntil("the site", [&] { return cityGround(game).slotAt(key)->getBaseBuilding() != nullptr; });
    BaseBuilding* site = cityGround(game).slotAt(key)->getBaseBuilding();
    const int id = site->buildingId();
    ASSERT_NE(writableCity().getBuilding(id), nullptr);
    EXPECT_EQ(writableCity().getBuilding(id)->bid, kind);
    EXPECT_EQ(writableCity().getBuilding(id)->state, BuildingState::Upgrading);
    EXPECT_LT(stock(), before) << "the resources fall";
    game.sleep(1);
    ASSERT_NE(site->countdownLabel(), nullptr);
    EXPECT_TRUE(site->countdownLabel()->isVisible());
    EXPECT_THAT(site->countdownLabel()->text(), testing::MatchesRegex(".*[0-9]+.*"));
    EXPECT_TRUE(std::ranges::any_of(writableQueues().buildingQueues, [&](const MemBuilding& queue) {
        return queue.id == id;
    })) << "the queue panel lists the work";

    // It finishes by itself, says so, and stands at level 1.
    game.waitUntil(
        "the building", [&] { return writableCity().getBuilding(id)->state == BuildingState::Idle; }, kBuildingWait);
    EXPECT_THAT(toastTexts(),
                Contains(trPrintf("toast_message_building_build_success", StringUtil::getBuildingNameString(kind))));
    EXPECT_EQ(writableCity().getBuilding(id)->level, 1);
    const TextNode* countdown = cityGround(game).slotAt(key)->getBaseBuilding()->countdownLabel();
    EXPECT_TRUE(!countdown || !countdown->isVisible());
    EXPECT_TRUE(std::ranges::none_of(writableQueues().buildingQueues,
                                     [&](const MemBuilding& queue) { return queue.id == id; }));
}

/// A lord who has just founded the city, whose town hall stands at level 1.
class NewCityJourneyTest : public GroundJourneyTest {
protected:
    NewCityJourneyTest() : GroundJourneyTest(sandbox::Start::New) {}

    // The tutorial is another journey's.
    void SetUp() override { journeys::foundTheCityWithoutTheTutorial(game); }
};

TEST_F(NewCityJourneyTest, ATownHallLevelOpensThreeFieldsOutside) {
    const int fields = constructibleFields();
    // In through the gate, brought to the middle first, clear of the bars' buttons.
    const Node* gate = dynamic_cast<OutCityGround&>(cityGround(game)).gate();
    const auto gateOnScreen = [gate] {
        return gate->convertToWorldSpace((Vec2(1040, 1000) - Vec2(761, 832)) / OutCityGround::kGateScale);
    };
    game.drag(kMiddle, kMiddle + (kMiddle - gateOnScreen()));
    game.sleep(1);
    game.tap(gateOnScreen());
    game.sleep(1);
    ASSERT_EQ(routes::currentGround(), CitySceneType::InCity);

    const MemBuilding townHall = *writableCity().getFirstBuildingInCity(BuildingKind::Government);
    tapPlace(game, placeOf(game, BuildingKind::Government));
    // A grand town hall opens on its city; its upgrade is on the first tab.
    game.wait("FeatureTabsDialog/btn_tab_1");
    if (!game.isShown("FeatureTabsDialog/btn_upgrade_now")) game.tap("FeatureTabsDialog/btn_tab_1");
    game.tap("FeatureTabsDialog/btn_upgrade_now");
    game.waitUntil("the town hall's level",
                   [&] { return writableCity().getBuilding(townHall.id)->level == townHall.level + 1; });
    game.tap("FeatureTabsDialog/btn_back_Clone");
    game.waitGone("FeatureTabsDialog");
    EXPECT_EQ(constructibleFields(), fields + kOpenedByATownHallLevel);
}

}  // namespace
