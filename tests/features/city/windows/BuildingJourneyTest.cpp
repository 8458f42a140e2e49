/*
 * Plays through building windows by tapping the screen as a player would, against a sandbox
 * server, and checks the result in the client's stores. A test finds a building or an empty place
 * in the city store, taps it on the ground, presses buttons by their path and waits until the
 * store or the window shows the answer. Waiting matters because a tap only starts a request, and
 * the store changes when the answer arrives. The helpers of the first fixture are shared by the
 * embassy and wall tests.
 */
#include "app/Subscriber.h"
#include "data/MemBuildingPos.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/city/ground/InCityGround.h"
#include "features/city/windows/BuildingFunctionDialog.h"
#include "features/city/windows/ConstructDialog.h"
#include "features/city/windows/EmbassyDialog.h"
#include "features/city/windows/WallDialog.h"
#include "journeys/CityTouches.h"
#include "protocol/City.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "sandbox/tables/Buildings.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/widgets/KTNeedItem.h"

using namespace engine;
using journeys::placeOfBuilding;
using journeys::tapPlace;

namespace {

class BuildingJourneyTest : public CityJourneyTest {
protected:
    // Returns a pointer into the store's own list, or null for a free place. Look the building up
    // again after a change instead of keeping the pointer, as the waits below do.
    static const MemBuilding* buildingAt(const MemBuildingPos& place) {
        for (const MemBuilding& building : writableCity().buildings) {
            if (MemBuildingPos::of(building) == place) return &building;
        }
        return nullptr;
    }

    /// An inner place that the server opens and no building takes.
    static MemBuildingPos emptyPlace() {
        // The level of the town hall decides which places are open; without a town hall, level 1
        // is assumed.
        const MemBuilding* townHall = writableCity().getFirstBuildingInCity(BuildingKind::Government);
        for (const int xy : sandbox::openPlaces(sandbox::Ground::Inner, townHall ? townHall->level : 1)) {
            // A place is packed into three digits, so 123 splits into 1, 2 and 3.
            const MemBuildingPos place{xy / 100, xy / 10 % 10, xy % 10};
            if (!buildingAt(place)) return place;
        }
        // With no free place left, the result is a default place, which the caller does not tell
        // apart from a real one.
        return {};
    }

    /// The need row of a kind in the open window.
    const KTNeedItem* needRow(NeedKind kind) {
        const Screen screen;
        for (const Screen::Item* item : screen.findAll("KTNeedItem")) {
            const auto* row = dynamic_cast<const KTNeedItem*>(item->node.get());
            if (row && row->getNeedType() == kind) return row;
        }
        return nullptr;
    }

    /// Shows the ground where the building stands, as the bottom bar will, and taps the building.
    void tapBuilding(int buildingId) {
        const MemBuilding* building = writableCity().getBuilding(buildingId);
        // A failed assertion here ends this helper and not the test that called it, which goes on
        // with its next line.
        ASSERT_NE(building, nullptr);
        const CitySceneType ground = building->inner ? CitySceneType::InCity : CitySceneType::OutCity;
        if (routes::currentGround() != ground) {
            routes::loadGround(ground);
            game.sleep(1);
        }
        tapPlace(game, placeOfBuilding(game, buildingId));
    }

    // Fits buildings whose window shows need rows. A building site or the embassy is opened with
    // tapBuilding, followed by a wait for what that window shows.
    void openWindow(int buildingId) {
        tapBuilding(buildingId);
        game.wait("BuildingInfoPanel/KTNeedItem");
        game.sleep(0.6);
    }

    // Makes the client ask for its resources again after a test has changed them on the server,
    // which the client would not notice by itself. The answer needs no handling here, and the
    // frames are stepped while the subscriber still exists.
    void syncResources() {
        Subscriber subscriber;
        subscriber.request(VTProtocol::City::SynchCityResourceRequest{.cityId = writableCity().getCurrentCityId()},
                           [] {});
        game.step(2);
    }
};

TEST_F(BuildingJourneyTest, BuildUpgradeFinishCancelAndDemolish) {
    // Build on an empty place: the resources fall and the site counts down.
    const MemBuildingPos place = emptyPlace();
    tapPlace(game, place.yx());
    game.tap(game.wait("BuildItem"));
    game.wait("ConstructDetailDialog/btn_build");
    // Read just before the button is pressed, so that the comparison covers the cost of this one
    // building.
    const float woodBefore = writableCity().cityResource.wood;
    game.tap("ConstructDetailDialog/btn_build");
    game.waitUntil("the site", [&] { return buildingAt(place) != nullptr; });
    EXPECT_EQ(buildingAt(place)->state, BuildingState::Upgrading);
    EXPECT_LT(writableCity().cityResource.wood, woodBefore);
    game.waitGone("ConstructDetailDialog");
    EXPECT_FALSE(game.isShown("ConstructDialog"));

    const int site = buildingAt(place)->id;
    game.sleep(1);
    tapBuilding(site);
    EXPECT_FALSE(game.text("BuildingFunctionDialog/lbl_time").empty());

    // Cancel it: the place is empty again.
    game.tap("BuildingFunctionDialog/btn_building_cancel");
    game.tap("CommonWarningDialog/btn_ok");
    game.waitUntil("the site to go", [&] { return buildingAt(place) == nullptr; });
    game.waitGone("BuildingFunctionDialog");

    // Too little stone: the rows say so, offer more, and only gold finishes the upgrade.
    const MemBuilding house = *writableCity().getFirstBuildingInCity(BuildingKind::House);
    game.sandbox().withPlayer([](sandbox::Player& player) { player.city.stock.rock = 10; });
    syncResources();
    openWindow(house.id);
    const KTNeedItem* stone = needRow(NeedKind::Stone);
    ASSERT_NE(stone, nullptr);
    EXPECT_FALSE(stone->isMet());
    EXPECT_TRUE(game.isShown("BuildingInfoPanel/pnl_lackRes/text=Get more"));
    const auto& upgrade = game.find<Widget>("BuildingFunctionDialog/btn_upgrade");
    // Both have to be off: the button may neither take touches nor look as if it did.
    EXPECT_FALSE(upgrade.isTouchEnabled() || upgrade.isBright());

    const int money = writablePlayer().user.money;
    // The price is taken from the open window before the tap, because it is compared with what the
    // server takes off the player's money.
    const int price = ViewController::getInstance().getDialog<BuildingFunctionDialog>()->infoPanel()->goldPrice();
    game.tap("BuildingFunctionDialog/btn_upgrade_now");
    game.waitUntil("the upgrade", [&] { return writableCity().getBuilding(house.id)->level == house.level + 1; });
    EXPECT_EQ(writablePlayer().user.money, money - price) << "the price shown is the price paid";

    // Demolish one level over time, and raze another building at once with a barrel.
    game.tap("BuildingFunctionDialog/btn_destroy");
    game.tap("DestroyDialog/btn_decrease");
    game.waitUntil("the demolition",
                   [&] { return writableCity().getBuilding(house.id)->state == BuildingState::Demolishing; });
    game.waitGone("BuildingFunctionDialog");

    const MemBuilding farm = *writableCity().getFirstBuildingInCity(BuildingKind::Farmland);
    openWindow(farm.id);
    game.tap("BuildingFunctionDialog/btn_destroy");
    game.tap("DestroyDialog/btn_destroy");
    game.waitUntil("the farm razed", [&] {
        const MemBuilding* razed = writableCity().getBuilding(farm.id);
        // The store may drop a razed building or keep it at level 0, and both count as razed.
        return !razed || razed->level == 0;
    });
    EXPECT_EQ(ViewController::getInstance().getDialogCount(), 0);
}

}  // namespace

namespace {

using EmbassyJourneyTest = BuildingJourneyTest;

// The alias gives these tests a suite name of their own while they use the same fixture and
// helpers.
TEST_F(EmbassyJourneyTest, AlliedTroopsAreSentHomeAndRefused) {
    const MemBuilding embassy = *writableCity().getFirstBuildingInCity(BuildingKind::HongluTemple);
    ASSERT_GE(embassy.level, 5) << "the window opens on its troops";
    tapBuilding(embassy.id);
    game.wait("UnionTroopPanel/UnionTroopItem");
    // Counts the rows on a fresh scan of the screen, so that each call sees the present state of
    // the list.
    const auto stationed = [] {
        const Screen screen;
        return screen.findAll("UnionTroopPanel/UnionTroopItem").size();
    };
    const size_t before = stationed();
    // Stops at zero, because before - 1 is unsigned and would wrap round to a huge number that the
    // count could not reach.
    ASSERT_GT(before, 0u);

    game.tap(game.wait("UnionTroopItem/btn_kick"));
    game.tap("CommonWarningDialog/btn_ok");
    game.waitUntil("a march to leave", [&] { return stationed() == before - 1; });

    auto* embassyWindow = ViewController::getInstance().getDialog<EmbassyDialog>();
    ASSERT_NE(embassyWindow, nullptr);
    // Remembers the setting instead of assuming one, so the test holds whichever way the box
    // starts. The wait ends when the window's value has turned over.
    const bool allowed = embassyWindow->stationed().allowed;
    game.tap("UnionTroopPanel/ckb_allow");
    game.waitUntil("the city's answer", [&] { return embassyWindow->stationed().allowed != allowed; });
}

}  // namespace

namespace {

using WallJourneyTest = BuildingJourneyTest;

TEST_F(WallJourneyTest, ATapOnTheWallOpensItsWindow) {
    // The wall is tapped by a fixed key of the inner ground and not through its building id. The
    // check below ties the two together: the window has to carry the id of the wall in the store.
    tapPlace(game, InCityGround::kWallKey);
    const auto& wall = game.find<WallDialog>("WallDialog");
    ASSERT_NE(writableCity().getMemWall(), nullptr);
    EXPECT_EQ(wall.buildingId(), writableCity().getMemWall()->id);
    game.sleep(1);
    game.back();
    game.waitGone("WallDialog");
}

}  // namespace
