/*
 * Drives the building windows of a city through the scene as a player would: a test opens a
 * dialog, answers its requests with made-up replies, taps widgets found by path, and compares the
 * requests sent with the texts, tabs and prices shown. The stores are the shared state. Buildings
 * and stock are written there first, replies and events follow, and advance() lets slides, fades
 * and countdowns run, so the order of these steps decides what a test sees. The windows share a
 * fixture with four buildings; the wall's parts and a single need row are tested on a bare UiTest.
 */
#include <algorithm>

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "app/events/City.h"
#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/base/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/buildings/CityGroundOtherNode.h"
#include "features/city/ground/IsometryNode.h"
#include "features/city/role/SceneCreateRole.h"
#include "features/city/windows/BuildingBoostDialog.h"
#include "features/city/windows/BuildingFunctionDialog.h"
#include "features/city/windows/BuildingNeedItem.h"
#include "features/city/windows/CitySceneSwitchDialog.h"
#include "features/city/windows/ConstructDetailDialog.h"
#include "features/city/windows/ConstructDialog.h"
#include "features/city/windows/DestroyDialog.h"
#include "features/city/windows/EmbassyDialog.h"
#include "features/city/windows/WallDialog.h"
#include "features/city/windows/WallParts.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Ids of the fixture's buildings, not their kinds. Some requests carry the id and others the kind
// under the same key, buildingId, and the two can coincide: House is kind 5 as well as id 5 here.
constexpr int kHouse = 5;
constexpr int kWall = 6;
constexpr int kEmbassy = 7;
constexpr int kNeighbour = 8;

// Fills the store before a window opens: a house, a wall, an embassy and a market, with plenty of
// food and wood but just 120 stone, so that the next level in receiveInfo, which needs 500, falls
// short of stone alone. The market stays at level 0 to stand for a construction going on
// elsewhere.
class BuildingWindowsTest : public HandlerTest {
protected:
    BuildingWindowsTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::House, .cid = kCityId, .id = kHouse, .level = 2, .inner = 1, .x = 3, .y = 4});
        writableCity().addBuilding(
            {.bid = BuildingKind::Wall, .cid = kCityId, .id = kWall, .level = 3, .inner = 1, .x = 9, .y = 9});
        writableCity().addBuilding(
            {.bid = BuildingKind::HongluTemple, .cid = kCityId, .id = kEmbassy, .level = 5, .inner = 1, .x = 1});
        writableCity().addBuilding(
            {.bid = BuildingKind::Market, .cid = kCityId, .id = kNeighbour, .level = 0, .inner = 1, .x = 2});
        writableCity().cityResource = {.cid = kCityId, .food = 5000, .rock = 120, .wood = 5000};
    }

    // Goes through the route, so the building itself decides which window class appears, and then
    // waits 0.6 seconds for the slide. A null result means that no window of the class asked for
    // is open, which callers check before they use it.
    template <class Window = BuildingFunctionDialog>
    Window* open(int buildingId) {
        routes::showBuildingWindow(buildingId);
        advance(0.6f);
        return view().getDialog<Window>();
    }

    /// The information reply for a building of level 2, whose next level needs 100 wood and 500 stone.
    static void receiveInfo(int buildingId, BuildingKind kind, std::string_view extra = "") {
        // The doubled braces are fmt's escape for plain ones. The extra text is pasted in after
        // the last object, so it must begin with its own comma. The reply says level 2 whatever
        // the store holds, so a window that behaves as for level 4 or 5 has that from the store.
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {0}, "bid": {1}, "level": 2, "cid": {2}, "xy": 134}},
                                "currBuilding": {{"bid": {1}, "name": "Cottage", "level": 2, "upgradeTime": 600}},
                                "nextBuilding": {{"bid": {1}, "name": "Cottage", "level": 3, "upgradeTime": 960,
                                                  "woodNeed": 100, "rockNeed": 500, "description": "More|room"}} {3}}})",
                            buildingId, static_cast<int>(kind), kCityId, extra));
    }

    static Widget& at(Widget& root, std::string_view path) {
        // Throws instead of returning null, so a path that does not exist ends the test with that
        // path in the message and not with a crash at the dereference.
        Widget* found = root.find<Widget>(path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return *found;
    }
};

TEST_F(BuildingWindowsTest, TheNeedRowsSayWhatIsShortAndPriceItInGold) {
    BuildingFunctionDialog* window = open(kHouse);
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(requests, ElementsAre("Building/getBuildingInfo"));
    EXPECT_EQ(lastRequest["uniqueId"].asInt(), kHouse);

    // The neighbour's reply arrives while the house's window still waits for its own; taking it
    // would fill the window with another building's needs.
    receiveInfo(kNeighbour, BuildingKind::Market);
    EXPECT_EQ(window->next(), nullptr) << "a reply about another building is ignored";

    receiveInfo(kHouse, BuildingKind::House);
    advance(0.1f);
    BuildingInfoPanel& panel = *window->infoPanel();
    const buildingRules::NeedSummary needs = panel.needSummary(buildingRules::HardNeeds::PaperBuyable);
    EXPECT_FALSE(needs.allMet);
    EXPECT_TRUE(needs.hardMet);
    // 500 stone less the 120 in stock leaves 380 short, which at 5 to the unit is worth 76. The
    // 100 wood is covered by 5000 and adds nothing.
    EXPECT_EQ(needs.resourceValue, (500 - 120) / 5);

    Widget& upgrade = at(panel, "pnl_back/img_option_back/pnl_upgrade_btns/btn_upgrade");
    Widget& atOnce = at(panel, "pnl_back/img_option_back/pnl_upgrade_btns/btn_upgrade_now");
    // Missing stone bars the plain upgrade but not the one for gold, because hardMet still holds.
    EXPECT_FALSE(upgrade.isBright() || upgrade.isTouchEnabled());
    EXPECT_TRUE(atOnce.isBright() && atOnce.isTouchEnabled());
    // The 960 seconds cost 70, and the 76 units of missing stone add 5.
    EXPECT_EQ(panel.goldPrice(), 70 + 5 * 1);

    // The requests pile up until they are forgotten, so the exact match below would otherwise
    // still find the first one for the information.
    forget();
    // Both taps come before a reply, so the second has to find the purchase already on its way.
    tapOn(&atOnce);
    tapOn(&atOnce);
    EXPECT_THAT(requests, ElementsAre("Building/upgradeImmediatelyByGoldWhenLackRes")) << "a double tap buys once";
    EXPECT_EQ(lastRequest["clientMoneyCost"].asInt(), panel.goldPrice());
    EXPECT_EQ(lastRequest["x"].asInt(), 3);
    // The kind, not the id, goes out as buildingId here, with the building's place beside it.
    EXPECT_EQ(lastRequest["buildingId"].asInt(), static_cast<int>(BuildingKind::House));

    receive("Building/upgradeImmediatelyByGoldWhenLackRes", R"({"ret": 1001, "msg": "Not enough gold."})");
    // The refusal leaves the window open. The store is then written directly, so NeedsChanged has
    // to be sent by hand to have the rows worked out again: 600 stone now covers the 500 and the
    // plain upgrade opens.
    writableCity().cityResource.rock = 600;
    trigger<NeedsChanged>();
    advance(0.1f);
    EXPECT_TRUE(upgrade.isBright());
    forget();
    tapOn(&upgrade);
    EXPECT_THAT(requests, ElementsAre("Building/upgrade"));
}

TEST_F(BuildingWindowsTest, ANeedThatIsNotMetIsInSightEvenBelowTheRowsThatTheTableShowsAtFirst) {
    // The town hall's window keeps room for its tabs, and its table shows four rows at first.
    constexpr int kTownHall = 9;
    writableCity().addBuilding(
        {.bid = BuildingKind::Government, .cid = kCityId, .id = kTownHall, .level = 2, .inner = 1, .x = 5, .y = 5});
    // Each of the four resources is ample, so the first four rows are met and the one that is not
    // is the condition, which comes after the amounts.
    writableCity().cityResource = {.cid = kCityId, .food = 5000, .iron = 5000, .rock = 5000, .wood = 5000};
    BuildingFunctionDialog* shown = open(kTownHall);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->infoPanel(), nullptr);
    // Four resources that the city has, and then a wall that it has not.
    receive("Building/getBuildingInfo",
            fmt::format(R"({{"building": {{"id": {0}, "bid": 6, "level": 2, "cid": {1}, "xy": 155}},
                            "currBuilding": {{"bid": 6, "name": "Town Hall", "level": 2, "upgradeTime": 600}},
                            "nextBuilding": {{"bid": 6, "name": "Town Hall", "level": 3, "upgradeTime": 960,
                                "foodNeed": 100, "woodNeed": 100, "rockNeed": 100, "ironNeed": 100,
                                "conditions": [{{"type": 0, "upgradeNeedName": "Wall", "upgradeNeedLevel": 1,
                                                 "currentOwn": 0, "canUpgrade": 0}}]}}}})",
                        kTownHall, kCityId));
    advance(0.1f);
    BuildingInfoPanel& panel = *shown->infoPanel();
    const KTNeedPanel& needs = panel.needPanel();
    const std::vector<KTNeedItem*> rows = needs.rows();
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_FALSE(rows.back()->isMet());
    const ListView& list = *needs.getItemList();
    // Row and table are both taken to world coordinates, since their local ones have different
    // origins and the row's place depends on how far the table has scrolled.
    const Rect seen = list.toWorld().bounds(list.localBounds());
    const Rect wall = rows.back()->toWorld().bounds(rows.back()->localBounds());
    // Two opposite corners inside the table mean that the whole row is in sight, not just its
    // edge.
    EXPECT_TRUE(seen.contains(wall.origin()) && seen.contains({wall.maxX(), wall.maxY()}))
        << "the wall's row lies at (" << wall.x << ", " << wall.y << ") beside a table at (" << seen.x << ", " << seen.y
        << ", " << seen.width << ", " << seen.height << ")";
    // A building that is lacking is a hard need, which gold does not cover, so the button for
    // finishing at once is dimmed as well.
    EXPECT_FALSE(at(panel, "pnl_back/img_option_back/pnl_upgrade_btns/btn_upgrade_now").isBright());
}

TEST_F(BuildingWindowsTest, AShadedNeedRowBlendsNoMoreThanItsRoundedEnds) {
    BuildingFunctionDialog* window = open(kHouse);
    ASSERT_NE(window, nullptr);
    receiveInfo(kHouse, BuildingKind::House);
    advance(0.1f);
    const std::vector<KTNeedItem*> rows = window->infoPanel()->needPanel().rows();
    // Wood and stone alone have a need above nothing, which makes two rows.
    ASSERT_EQ(rows.size(), 2u);
    Widget& shade = at(*rows.back(), "img_back");
    ASSERT_TRUE(shade.isVisible()) << "the last row is shaded";
    // Draws a frame first and then reads the counter, so each call gives the figure with the shade
    // as it stands at that moment.
    const auto blended = [&] {
        draw();
        return director.renderer().stats().blendedPixels;
    };
    const double shaded = blended();
    shade.setVisible(false);
    const double plain = blended();
    // A row of 660 by 58 points: blended whole, its shade would cost some 38,000.
    const Vec2 scale = director.renderer().pixelsPerPoint();
    // The two frames differ in the shade alone, so the subtraction leaves just its pixels. The
    // limit is an area in points and is scaled along both axes because the renderer counts pixels:
    // at 2 pixels to the point it would be 12,000.
    EXPECT_LT(shaded - plain, 3'000 * scale.x * scale.y);
}

TEST_F(BuildingWindowsTest, AWindowHearsOnlyItsOwnBuildingFinish) {
    BuildingFunctionDialog* house = open(kHouse);
    forget();
    // The event carries the building it is about, and the window has to compare that with its own.
    // For the neighbour it must not even ask for fresh information.
    trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, *writableCity().getBuilding(kNeighbour));
    EXPECT_THAT(requests, IsEmpty());
    trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, *writableCity().getBuilding(kHouse));
    EXPECT_THAT(requests, ElementsAre("Building/getBuildingInfo"));
    // After an upgrade there are new needs to fetch; after a demolition there is nothing left to
    // show, so the window closes.
    trigger<BuildingWorkFinished>(BuildingOperation::Demolish, *writableCity().getBuilding(kHouse));
    EXPECT_EQ(house->getDialogShowState(), DialogShowState::Hiding);
}

TEST_F(BuildingWindowsTest, TheWallAndTheEmbassyCloseOrUnlockOnlyForThemselves) {
    for (const int id : {kWall, kEmbassy}) {
        // The level is lowered in the store before the window opens, because that is the level by
        // which the tabs are locked.
        writableCity().getBuilding(id)->level = 0;
        BuildingFunctionDialog* window = open(id);
        ASSERT_NE(window, nullptr);
        receiveInfo(id, writableCity().getBuilding(id)->bid);
        TabGroup& tabs = *window->tabGroup();
        std::vector<int> taps;
        // The listener hears taps on locked tabs, so the list gets an entry while the tab is
        // locked and stays at that one entry once it is unlocked. It holds the list by reference,
        // so the window has to be hidden before this pass ends.
        tabs.addSwitchLockTabEventLisntener([&](int index) { taps.push_back(index); });

        // A construction of level 0 elsewhere finishing leaves this window as it is.
        trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, *writableCity().getBuilding(kNeighbour));
        tapOn(tabs.getButtonAt(1));
        EXPECT_THAT(taps, ElementsAre(1)) << "still locked, for " << id;
        EXPECT_EQ(window->getDialogShowState(), DialogShowState::Shown);

        // The stored level goes up before the event, because the event hands over this very
        // building and must show it as built.
        writableCity().getBuilding(id)->level = 1;
        trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, *writableCity().getBuilding(id));
        tapOn(tabs.getButtonAt(1));
        EXPECT_THAT(taps, ElementsAre(1)) << "unlocked, for " << id;
        window->instantHideDialog();
        advance(0.1f);
    }
}

TEST_F(BuildingWindowsTest, ATapOnTheWallOpensItsWindowOnTheTabOfItsLevel) {
    // The pictures of the buildings come from these sheets, so they are loaded before a building
    // is made.
    for (const std::string_view sheet : kBuildingSheets) Director::get().spriteFrames().loadSheet(sheet);
    auto* ground = add<IsometryNode>();
    auto* labels = add<CityGroundOtherNode>();
    struct Case {
        int level;
        bool locked;
        WallDialog::Panel panel;
    };
    // Level 0 locks the tabs, 4 opens on the information and 5 on the next panel, the same steps
    // as in openingTab. The reply says level 2 in each pass, so opening on Build at level 5 can
    // rest only on the stored level.
    for (const Case c : {Case{0, true, WallDialog::Panel::Information}, Case{4, false, WallDialog::Panel::Information},
                         Case{5, false, WallDialog::Panel::Build}}) {
        SCOPED_TRACE(c.level);
        writableCity().getBuilding(kWall)->level = c.level;
        BaseBuilding* wall = BaseBuilding::create(static_cast<int>(BuildingKind::Wall), ground, labels);
        ground->addChild(wall);
        wall->initBuilding(*writableCity().getBuilding(kWall));
        wall->onClicked();
        advance(0.6f);
        auto* window = view().getDialog<WallDialog>();
        ASSERT_NE(window, nullptr);
        receiveInfo(kWall, BuildingKind::Wall);
        advance(0.1f);
        EXPECT_EQ(window->currentPanel(), c.panel);
        std::vector<int> lockedTaps;
        window->tabGroup()->addSwitchLockTabEventLisntener([&](int index) { lockedTaps.push_back(index); });
        // The tap tells a locked tab from an open one: at level 0 it is reported to the listener,
        // at 4 and 5 it is not.
        tapOn(window->tabGroup()->getButtonAt(2));
        EXPECT_EQ(lockedTaps.size(), c.locked ? 1u : 0u);
        window->instantHideDialog();
        // Window and building both go before the next pass, which makes its own wall from the
        // changed level.
        wall->removeFromParent();
        advance(0.1f);
    }
}

TEST_F(BuildingWindowsTest, ATapOnABuildingPlaysTheSoundOfItsKind) {
    for (const std::string_view sheet : kBuildingSheets) Director::get().spriteFrames().loadSheet(sheet);
    auto* ground = add<IsometryNode>();
    auto* labels = add<CityGroundOtherNode>();
    AudioManager& audio = AudioManager::getInstance();
    audio.init();
    using K = BuildingKind;
    // WarHouse shares the market's sound, so the file alone does not tell the kind.
    const std::pair<K, const char*> cases[] = {
        {K::Farmland, "music/enter_farm.ogg"},      {K::LumberMill, "music/enter_lumberjack.ogg"},
        {K::Quarry, "music/enter_quarry.ogg"},      {K::IronMine, "music/enter_ironmine.ogg"},
        {K::House, "music/enter_house.ogg"},        {K::Government, "music/enter_government.ogg"},
        {K::College, "music/enter_college.ogg"},    {K::SchoolField, "music/enter_schoolfield.ogg"},
        {K::Barrack, "music/enter_barrack.ogg"},    {K::Hotel, "music/enter_hotel.ogg"},
        {K::Office, "music/enter_recruithall.ogg"}, {K::HongluTemple, "music/enter_embassy.ogg"},
        {K::Market, "music/enter_market.ogg"},      {K::BlackSmith, "music/enter_blacksmith.ogg"},
        {K::WarHouse, "music/enter_market.ogg"},    {K::Stable, "music/enter_stable.ogg"},
        {K::Barn, "music/enter_warehouse.ogg"},     {K::Inn, "music/enter_inn.ogg"},
        {K::Tower, "music/enter_balefire.ogg"},
    };
    int id = 100;
    for (const auto& [kind, sound] : cases) {
        SCOPED_TRACE(sound);
        // The id is raised before use, so the first building gets 101, well clear of the fixture's
        // ids from 5 to 8, and getBuilding(id) below finds the one just added.
        writableCity().addBuilding({.bid = kind, .cid = kCityId, .id = ++id, .level = 3, .inner = 1, .x = 4});
        BaseBuilding* building = BaseBuilding::create(static_cast<int>(kind), ground, labels);
        ASSERT_NE(building, nullptr);
        ground->addChild(building);
        building->initBuilding(*writableCity().getBuilding(id));
        building->onClicked();
        const auto played = audio.getSoundIdByName(sound);
        EXPECT_NE(played, AudioManager::kNotPlaying);
        // The sound is looked up by its file name, so it has to be stopped here. Left playing, the
        // market's would let the war house pass without playing anything, as both use the same
        // file.
        audio.stopAudio(played);
        EXPECT_NE(view().getTopDialog(), nullptr) << "a window opens";
        view().removeAllDialogs();
        building->removeFromParent();
        advance(0.1f);
        forget();
    }
}

TEST_F(BuildingWindowsTest, TheWallsBadgeCountsItsQueuesAndAReplyWithoutAreasKeepsThem) {
    auto* window = openDialog<WallDialog>();
    // The dialog is made directly and not through the route, so prepareShow has to name the
    // building it is for.
    window->prepareShow(kWall, true);
    advance(0.6f);
    receiveInfo(kWall, BuildingKind::Wall,
                R"(, "chiefHero": {"hid": 8}, "wallArea": {"leftArea": 40, "allArea": 100},
                    "queues": [{"qid": 1, "state": 1}, {"qid": 2}, {"qid": 3}])");
    auto* count = window->find<engine::Label>("img_queue_badge/lbl_queue_count");
    ASSERT_NE(count, nullptr);
    // All three queues count, the two that come without a state as well.
    EXPECT_EQ(count->text(), "3");
    EXPECT_TRUE(dynamic_cast<Widget*>(count->parent())->isEnabled());
    EXPECT_EQ(count->position().y, 4) << "the count sits 4 points up in its badge";
    EXPECT_EQ(dynamic_cast<Widget*>(count->parent())->position(), Vec2(667, 942));
    EXPECT_EQ(window->freeRoom(), 40);

    // The same window is prepared again, so it still holds what the first reply brought. The empty
    // list of queues takes the badge away, while a reply without wallArea leaves the 40 free of
    // 100 as they were.
    window->prepareShow(kWall, true);
    receiveInfo(kWall, BuildingKind::Wall, R"(, "queues": [])");
    EXPECT_FALSE(dynamic_cast<Widget*>(count->parent())->isEnabled());
    EXPECT_EQ(window->freeRoom(), 40);
    EXPECT_EQ(window->allRoom(), 100);
}

TEST_F(BuildingWindowsTest, AGrandSchoolOpensWhereItsWoundedOrFledSoldiersWait) {
    constexpr int kSchool = 9;
    struct Case {
        int level;
        int wounded;
        int escaped;
        int tab;
    };
    writableCity().addBuilding(
        {.bid = BuildingKind::SchoolField, .cid = kCityId, .id = kSchool, .inner = 1, .x = 4, .y = 2});
    // Level 5 with nobody waiting opens tab 1. Three wounded, or two fled at level 6, move that to
    // tab 2. At level 4 the level comes first: even with both waiting the window opens on tab 0.
    for (const Case c : {Case{5, 0, 0, 1}, Case{5, 3, 0, 2}, Case{6, 0, 2, 2}, Case{4, 3, 2, 0}}) {
        SCOPED_TRACE(fmt::format("level {}, wounded {}, fled {}", c.level, c.wounded, c.escaped));
        writableCity().getBuilding(kSchool)->level = c.level;
        // The numbers have to be in the store before the window opens, since the reply below says
        // nothing of wounded or fled soldiers.
        writableCity().buildingStateInfo.woundedNum = c.wounded;
        writableCity().buildingStateInfo.escapedNum = c.escaped;
        auto* window = open(kSchool);
        ASSERT_NE(window, nullptr);
        receiveInfo(kSchool, BuildingKind::SchoolField);
        advance(0.1f);
        EXPECT_EQ(window->tabGroup()->selectedIndex(), c.tab);
        window->instantHideDialog();
        advance(0.1f);
    }
}

TEST_F(BuildingWindowsTest, TheEmbassyShowsOneFlagAndForgetsTroopsSentHome) {
    auto* embassy = open<EmbassyDialog>(kEmbassy);
    ASSERT_NE(embassy, nullptr);
    const std::string alliance =
        R"(, "allowTroop": 1, "union": {"unionName": "Order", "unionTag": "TWR", "unionFlag": 1203,
              "unionTroops": [{"id": 31, "username": "Isolde"}, {"id": 32, "username": "Aldric"}]})";
    receiveInfo(kEmbassy, BuildingKind::HongluTemple, alliance);
    embassy->switchToTab(EmbassyDialog::Tab::Troops);
    // The same reply comes again once the troops' page is open. A page that added to what it shows
    // instead of replacing it would now have two flags and four troops.
    receiveInfo(kEmbassy, BuildingKind::HongluTemple, alliance);
    advance(0.1f);

    // The place of the tabs holds their pages, which hold the one that shows.
    std::vector<Widget*> place = at(*embassy, "pnl_tab").widgetChildren();
    ASSERT_EQ(place.size(), 1u);
    std::vector<Widget*> tabs = place[0]->widgetChildren();
    ASSERT_EQ(tabs.size(), 1u);
    Widget& panel = *tabs[0];
    ASSERT_NE(dynamic_cast<UnionTroopPanel*>(&panel), nullptr);
    EXPECT_EQ(at(panel, "pnl_avatar").widgetChildren().size(), 1u);
    EXPECT_EQ(at(panel, "listview_troops").widgetChildren().size(), 2u);
    EXPECT_EQ(embassy->stationed().allianceName, "[TWR] Order");
    EXPECT_TRUE(embassy->stationed().allowed);

    // An id that is not stationed here leaves both troops in place; 31 then takes Isolde away and
    // leaves Aldric as the first.
    trigger<TroopKickedBack>(MemReportTroop{{.id = 99}});
    EXPECT_EQ(embassy->stationed().troops.size(), 2u);
    trigger<TroopKickedBack>(MemReportTroop{{.id = 31}});
    ASSERT_EQ(embassy->stationed().troops.size(), 1u);
    EXPECT_EQ(embassy->stationed().troops[0].username, "Aldric");
}

TEST_F(BuildingWindowsTest, TheDemolitionOffersTheBarrelItHasOrOneToBuy) {
    constexpr std::string_view kCount = "img_back/img_right/lbl_number";
    // Asks the overlay afresh at each call, as it is wanted both while the replies are awaited and
    // after they are in.
    const auto busy = [] { return view().getRunningScene()->globalMask()->isRequestingShown(); };
    // The 299.6 seconds show as 300 here, whereas the countdown of the speed-up cuts its time down
    // to whole seconds.
    auto* dialog = openDialog<DestroyDialog>(*writableCity().getBuilding(kHouse), "Cottage", 299.6);
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    // Two requests went out, and lastRequest holds the later one, to the shop, which takes its
    // goods as a string.
    EXPECT_EQ(lastRequest["gids"].asString(), "83");
    EXPECT_TRUE(busy()) << "the count and the offer are awaited";
    EXPECT_EQ(text(dialog, "img_back/img_left/lbl_time"), TimeUtil::getDurationFullStringSeconds(300));
    // The left side takes the house from level 2 to 1, the right side razes it to 0.
    EXPECT_EQ(text(dialog, "img_back/img_left/lbl_decrease"), tr("common_destroy_lbl_level", 2, 1));
    EXPECT_EQ(text(dialog, "img_back/img_right/lbl_destroy"), tr("common_destroy_lbl_level", 2, 0));
    EXPECT_EQ(text(dialog, "img_back/img_left/btn_decrease"), tr("common_destroy_btn_decrease"));
    EXPECT_EQ(text(dialog, "img_back/img_right/btn_destroy"), tr("common_destroy_btn_use"));

    receive("Goods/getSingleGoods", R"({"goods": {"gid": 83, "count": 0}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 4, "gid": 83, "oriPrice": 1200}]})");
    EXPECT_FALSE(busy());
    // With no barrel in hand the button to buy one stands in place of the one to raze. The count's
    // label moves along with that choice: it lies at -40 above the buying button and at -48 once
    // the razing button is back.
    EXPECT_TRUE(shown(dialog, "btn_buy"));
    EXPECT_FALSE(shown(dialog, "img_back/img_right/btn_destroy"));
    EXPECT_EQ(text(dialog, "btn_buy/imageview_cost/lbl_cost"), "1200") << "the price as a plain integer";
    EXPECT_EQ(text(dialog, kCount), tr("common_destroy_lbl_number", 0));
    EXPECT_EQ(at(*dialog, kCount).position(), Vec2(-63, -40));

    advance(0.6f);
    forget();
    tapOn(dialog, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    // The purchase names the shop's offer, 4, and not the goods, 83.
    EXPECT_EQ(lastRequest["id"].asInt(), 4);
    EXPECT_EQ(lastRequest["count"].asInt(), 1);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
    receive("Shop/buyGoods", R"({"goods": {"gid": 83, "count": 1}, "buyCount": 1})");
    // The purchase itself is still in the list, so this looks for one request among several. The
    // dialog asks for the count again, and the buttons are checked after that answer has come.
    EXPECT_THAT(requests, Contains("Goods/getSingleGoods"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 83, "count": 1}})");
    EXPECT_FALSE(shown(dialog, "btn_buy"));
    EXPECT_TRUE(shown(dialog, "img_back/img_right/btn_destroy"));
    EXPECT_EQ(at(*dialog, kCount).position(), Vec2(-63, -48));

    forget();
    // Taking off one level goes through Building/destroy and not through the barrel's request. It
    // names the building by its place, its kind and the city.
    tapOn(dialog, "img_back/img_left/btn_decrease");
    EXPECT_THAT(requests, ElementsAre("Building/destroy"));
    EXPECT_EQ(lastRequest["x"].asInt(), 3);
    EXPECT_EQ(lastRequest["y"].asInt(), 4);
    EXPECT_EQ(lastRequest["inner"].asInt(), 1);
    EXPECT_EQ(lastRequest["buildingId"].asInt(), static_cast<int>(BuildingKind::House));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
}

TEST_F(BuildingWindowsTest, ABarrelRazesTheBuildingByItsIdAndClosesEveryDialog) {
    auto* dialog = openDialog<DestroyDialog>(*writableCity().getBuilding(kHouse), "Cottage", 300.0);
    // Two barrels in hand bring the razing button at once, so it does not matter that the shop has
    // nothing to offer.
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 83, "count": 2}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    advance(0.6f);
    forget();
    tapOn(dialog, "img_back/img_right/btn_destroy");
    EXPECT_THAT(requests, ElementsAre("Goods/useFireBarrel"));
    // Here buildingId is the building's id, while Building/destroy sends the kind under the same
    // key.
    EXPECT_EQ(lastRequest["buildingId"].asInt(), kHouse);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Goods/useFireBarrel", "{}");
    // No time passes between the reply and this check: the dialogs are taken away at once, without
    // a slide.
    EXPECT_EQ(view().getDialogCount(), 0);
}

TEST_F(BuildingWindowsTest, WithEveryQueueInUseBuildingOffersTheQueueThatEndsFirst) {
    const std::int64_t now = serverSeconds();
    // There is one default queue, and the end time set for a further one already lies a second
    // back, so the neighbour's upgrade alone is enough to leave no queue free.
    writableQueues().defaultBuildingQueue = 1;
    writableQueues().buildingQueueEndtime = now - 1;
    writableQueues().buildingQueues.put({.bid = BuildingKind::Market,
                                         .cid = kCityId,
                                         .id = kNeighbour,
                                         .state = BuildingState::Upgrading,
                                         .stateStarttime = static_cast<int>(now),
                                         .stateEndtime = static_cast<int>(now + 500),
                                         .originalEndtime = static_cast<int>(now + 500)});
    auto* detail = openDialog<ConstructDetailDialog>(
        BuildingInfo{.bid = BuildingKind::Farmland, .name = "Farm", .level = 1, .woodNeed = 10, .upgradeTime = 60},
        MemBuildingPos{0, 2, 5});
    advance(0.6f);
    Widget& build = at(*detail->panel(), "pnl_back/img_option_back/pnl_build_btns/btn_build");
    // The button stays open to taps even with no queue free; what happens is decided when it is
    // tapped.
    ASSERT_TRUE(build.isTouchEnabled());

    tapOn(&build);
    EXPECT_THAT(requests, IsEmpty());
    auto* boost = view().getDialog<BuildingBoostDialog>();
    ASSERT_NE(boost, nullptr);
    // The neighbour is the only building in a queue, so it is also the one that ends first.
    EXPECT_EQ(boost->building().id, kNeighbour);

    boost->instantHideDialog();
    // An empty list frees the queue. The detail page stayed open beneath the other dialog, so the
    // same button can be tapped again and now sends the request.
    writableQueues().buildingQueues.clear();
    advance(0.1f);
    tapOn(&build);
    EXPECT_THAT(requests, ElementsAre("Building/upgrade"));
    // The place given to the dialog as 0, 2, 5 comes back as inner, x and y.
    EXPECT_EQ(lastRequest["inner"].asInt(), 0);
    EXPECT_EQ(lastRequest["x"].asInt(), 2);
    EXPECT_EQ(lastRequest["y"].asInt(), 5);
    EXPECT_EQ(lastRequest["buildingId"].asInt(), static_cast<int>(BuildingKind::Farmland));
}

TEST_F(BuildingWindowsTest, TheConstructionListShowsWhatCanBeBuiltFirst) {
    openDialog<ConstructDialog>(MemBuildingPos{1, 4, 4});
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Building/allValid"));
    // Kinds 9 and 7 both have standing 2 and keep the order of the reply, so Barrack stays ahead
    // of College, while 5 with standing 0 and 13 with standing 1 move to the front.
    receive("Building/allValid", R"({"buildings": [{"bid": 9, "canUpgrade": 2}, {"bid": 5, "canUpgrade": 0},
                                                   {"bid": 7, "canUpgrade": 2}, {"bid": 13, "canUpgrade": 1}]})");
    std::vector<BuildingKind> shown;
    // The cast to a reference throws if a row is of another type, so a stray item ends the test
    // instead of being skipped.
    for (Widget* row : view().getDialog<ConstructDialog>()->find<ListView>("listview_buildings")->items())
        shown.push_back(dynamic_cast<BuildItem&>(*row).info().bid);
    EXPECT_THAT(shown,
                ElementsAre(BuildingKind::House, BuildingKind::Market, BuildingKind::Barrack, BuildingKind::College));
}

// The list asks for what can be built once it has slid in, behind the busy overlay, for its place's kind and the
// city; its title bar stands at its top.
TEST_F(BuildingWindowsTest, TheConstructionListAsksOnceInPlaceForItsKindOfPlace) {
    auto* list = openDialog<ConstructDialog>(MemBuildingPos{0, 4, 4});
    // Half of the 0.6 seconds that the other tests allow for the slide. The request may go out
    // only in the second half.
    advance(0.3f);
    EXPECT_THAT(requests, IsEmpty()) << "not while it slides in";
    advance(0.3f);
    EXPECT_THAT(requests, ElementsAre("Building/allValid"));
    EXPECT_EQ(lastRequest["inner"].asInt(), 0);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    const GeneralTitleBar* title = nullptr;
    // The title bar is looked for by its type among the list's own children, not by a path, so it
    // has to be a direct child.
    for (const auto& child : list->children()) {
        if (auto* bar = dynamic_cast<const GeneralTitleBar*>(child.get())) title = bar;
    }
    ASSERT_NE(title, nullptr);
    // Our title bar is 104 high, so it stands flush with the top of the list at 956, not at 962.
    EXPECT_EQ(title->position().y + title->contentSize().height, list->contentSize().height);
    EXPECT_EQ(title->zOrder(), 10);
    EXPECT_EQ(text(*const_cast<GeneralTitleBar*>(title), "txt_title"), tr("city_construct_txt_valid_list"));
}

// The detail page stands at 220, writes the build time in its short and full forms from the whole seconds, shows the
// price with separators and sends that price when building at once, which closes the list at once and the page with
// its slide; building at once is not awaited.
TEST_F(BuildingWindowsTest, BuildingAtOnceSendsThePriceShownAndClosesTheListAndThePage) {
    // The list is opened beneath the page, as it would be for a player who comes from it, so that
    // the closing of both can be checked.
    auto* list = openDialog<ConstructDialog>(MemBuildingPos{1, 6, 3});
    advance(0.6f);
    receive("Building/allValid", R"({"buildings": []})");
    // 86399.9 seconds are a tenth short of a full day. The page cuts them to 86399, so it shows 23
    // hours, 59 minutes and 59 seconds and does not round up to a day.
    auto* detail = openDialog<ConstructDetailDialog>(
        BuildingInfo{.bid = BuildingKind::House, .name = "Cottage", .level = 0, .woodNeed = 10, .upgradeTime = 86399.9},
        MemBuildingPos{1, 6, 3});
    advance(0.6f);
    EXPECT_EQ(detail->position().y, 220);
    EXPECT_EQ(detail->contentSize().height, 1060);
    ConstructDetailPanel& panel = *detail->panel();
    EXPECT_EQ(text(panel, "pnl_back/img_option_back/pnl_build_btns/btn_build/lbl_build_time"),
              TimeUtil::getDurationStringSeconds(86399));
    EXPECT_EQ(text(panel, "pnl_back/img_option_back/pnl_upgrade_btns/btn_upgrade/lbl_updrade_time"),
              TimeUtil::getDurationFullStringSeconds(86399));
    const std::string price =
        text(panel, "pnl_back/img_option_back/pnl_build_btns/btn_build_now/img_build_now_back/img_build_now_number");
    // Five characters are the least that a price with a separator takes, as in 1,234.
    ASSERT_GE(price.size(), 5u);
    EXPECT_NE(price.find(','), std::string::npos) << price;
    std::string digits = price;
    // std::stoi stops at the first character that is not a digit and would read 1,234 as 1, so the
    // commas go before the price is compared with the one sent.
    std::erase(digits, ',');

    forget();
    tapOn(&panel, "pnl_back/img_option_back/pnl_build_btns/btn_build_now");
    EXPECT_THAT(requests, ElementsAre("Building/upgradeImmediatelyByGoldWhenLackRes"));
    EXPECT_EQ(lastRequest["clientMoneyCost"].asInt(), std::stoi(digits));
    EXPECT_EQ(lastRequest["x"].asInt(), 6);
    EXPECT_EQ(lastRequest["y"].asInt(), 3);
    EXPECT_EQ(lastRequest["inner"].asInt(), 1);
    EXPECT_EQ(lastRequest["buildingId"].asInt(), static_cast<int>(BuildingKind::House));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    // The purchase is sent without the overlay, so the player is not held up until the reply.
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());
    EXPECT_EQ(detail->getDialogShowState(), DialogShowState::Hiding);
    EXPECT_EQ(view().getDialog<ConstructDialog>(), nullptr) << "the list goes at once";
    (void)list;
}

// The wall's place asks for the wall at once and shows it only when the answer is the wall alone.
TEST_F(BuildingWindowsTest, TheWallsPlaceShowsOnlyAnAnswerThatIsTheWallAlone) {
    // The first entry names std::pair to settle the type of the whole list; the others can then be
    // plain braces.
    for (const auto& [buildings, shows] : {std::pair{R"([{"bid": 20, "name": "Wall"}])", true},
                                           {R"([{"bid": 20, "name": "Wall"}, {"bid": 5, "name": "House"}])", false},
                                           {R"([{"bid": 5, "name": "House"}])", false}}) {
        forget();
        // The dialog is made by hand because prepareShowWall has to come before it is shown. The
        // request goes out on showing, with no time passed for a slide.
        auto* detail = engine::create<ConstructDetailDialog>();
        detail->prepareShowWall(MemBuildingPos{2, 9, 9});
        view().showDialog(detail, nullptr);
        EXPECT_THAT(requests, ElementsAre("Building/allValid"));
        EXPECT_EQ(lastRequest["inner"].asInt(), 2);
        EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
        receive("Building/allValid", fmt::format(R"({{"buildings": {}}})", buildings));
        // Two entries are turned down although the wall comes first, and so is a single entry that
        // is another kind. The panel then holds no information at all.
        EXPECT_EQ(detail->panel()->info() != nullptr, shows) << buildings;
        view().removeAllDialogs();
        advance(0.6f);
    }
}

// The switch notice names the ground switched to, with the city's name where it takes one, stays a second and fades
// out over a second and a half, whatever the back key says; a ground it does not name keeps the layout's texts and goes
// alike.
TEST_F(BuildingWindowsTest, TheSwitchNoticeNamesTheGroundStaysASecondAndFadesOut) {
    // Ground 0 has no name of its own, so a notice opened for it shows what the layout holds.
    // Reading the texts here lets the last two cases follow the layout if its wording changes. The
    // notice is hidden at once so that the first case finds none open.
    const std::string layoutRegion = text(openDialog<CitySceneSwitchDialog>(0), "text_cityregion");
    const std::string layoutMessage = text(view().getDialog<CitySceneSwitchDialog>(), "text_message");
    view().getDialog<CitySceneSwitchDialog>()->instantHideDialog();
    const struct {
        int ground;
        std::string region, message;
    } cases[] = {
        {1, "Highmoor", "Inside the walls"},
        {2, "Fields of Highmoor", "Farms, mills, quarries and mines"},
        {3, "The Realm", "Scout, march and trade across the world"},
        {4, layoutRegion, layoutMessage},
        {0, layoutRegion, layoutMessage},
    };
    for (const auto& c : cases) {
        auto* notice = openDialog<CitySceneSwitchDialog>(c.ground);
        EXPECT_EQ(text(notice, "text_cityregion"), c.region) << c.ground;
        EXPECT_EQ(text(notice, "text_message"), c.message) << c.ground;
        // The key is pressed while the notice is at its full second, when a dialog that obeyed it
        // would begin to close early.
        engine::Director::get().backKey().press();
        EXPECT_EQ(notice->getDialogShowState(), DialogShowState::Shown) << "the back key leaves it";
        // The checks at 0.9 and 1.1 seconds stand on either side of the full second. At 1.8 the
        // fade has run for about 0.8 of its 1.5 seconds, so the opacity lies between its ends. At
        // 2.7 the 2.5 seconds of both together are over and the notice is gone.
        advance(0.9f);
        EXPECT_EQ(notice->getDialogShowState(), DialogShowState::Shown) << c.ground;
        advance(0.2f);
        EXPECT_EQ(notice->getDialogShowState(), DialogShowState::Hiding) << c.ground;
        advance(0.7f);
        auto* label = notice->find<Label>("text_message");
        EXPECT_GT(label->opacity(), 0);
        EXPECT_LT(label->opacity(), 255) << "the texts fade with the background";
        EXPECT_NE(view().getDialog<CitySceneSwitchDialog>(), nullptr);
        advance(0.9f);
        EXPECT_EQ(view().getDialog<CitySceneSwitchDialog>(), nullptr) << c.ground;
    }
}

// Unmet conditions are listed in lines of 25 points, met ones green and the others red, centred in the list from 15.
TEST_F(BuildingWindowsTest, UnmetConditionsAreListedInLinesCentredInTheirList) {
    BuildingInfo info{.bid = BuildingKind::Market, .name = "Market", .level = 0, .upgradeTime = 60};
    // One condition is met and one is not. The unmet one is enough to put the list in place of the
    // build buttons, and the met one is still listed.
    info.conditions = {{.canUpgrade = true, .type = 0, .upgradeNeedLevel = 3, .upgradeNeedName = "Town Hall"},
                       {.canUpgrade = false, .type = 1, .upgradeNeedLevel = 12, .upgradeNeedName = "Cottage"}};
    auto* detail = openDialog<ConstructDetailDialog>(info, MemBuildingPos{1, 6, 3});
    advance(0.6f);
    Widget& conditions = at(*detail->panel(), "pnl_back/img_option_back/pnl_build_condition");
    EXPECT_TRUE(conditions.isEnabled());
    EXPECT_FALSE(detail->panel()->find<Widget>("pnl_back/img_option_back/pnl_build_btns")->isEnabled());
    auto* list = detail->panel()->find<ListView>("pnl_back/img_option_back/pnl_build_condition/list_condition");
    ASSERT_EQ(list->itemCount(), 2);
    std::vector<std::pair<std::string, Color3>> lines;
    for (Widget* line : list->items()) {
        auto* label = dynamic_cast<Label*>(line);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->contentSize().height, 25);
        EXPECT_EQ(label->fontSize(), 20);
        lines.emplace_back(label->text(), label->color());
    }
    // The comparison leaves the order of the lines open and ties each text to its colour.
    EXPECT_THAT(lines, testing::UnorderedElementsAre(std::pair{std::string("Needs Town Hall Lv.3"), Color3{0, 255, 0}},
                                                     std::pair{std::string("Needs Cottage Lv.12"), Color3{255, 0, 0}}));
    const float height = list->contentSize().height;
    // Two lines of 25 fill 50 points. A list 90 high is lowered by half of the 40 left over, from
    // 15 to -5, and one of 50 or less stays at 15.
    EXPECT_FLOAT_EQ(list->position().y, height > 50 ? 15 - (height - 50) / 2 : 15);
}

// A row names its kind and sums it up, marks conditions not met or a kind not available, and opens its detail page
// whatever its standing.
TEST_F(BuildingWindowsTest, EachRowOfTheListShowsItsStandingAndOpensItsPage) {
    openDialog<ConstructDialog>(MemBuildingPos{1, 4, 4});
    advance(0.6f);
    receive("Building/allValid", R"({"buildings": [{"bid": 5, "name": "House", "summary": "Room", "canUpgrade": 0},
        {"bid": 13, "name": "Market", "summary": "Trade", "canUpgrade": 1},
        {"bid": 9, "name": "Barracks", "summary": "Drill", "canUpgrade": 2}]})");
    const std::vector<Widget*> rows =
        view().getDialog<ConstructDialog>()->find<ListView>("listview_buildings")->items();
    ASSERT_EQ(rows.size(), 3u);
    // The rows carry the standings 0, 1 and 2 in turn. Standing 1 shows the mark for conditions
    // not met, 2 shows the grey cover, and 0 shows neither.
    const struct {
        std::string name, summary;
        bool notMet, gray;
    } expected[] = {
        {"House", "Room", false, false}, {"Market", "Trade", true, false}, {"Barracks", "Drill", false, true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(text(*rows[i], "text_building_name"), expected[i].name);
        EXPECT_EQ(text(*rows[i], "text_description"), expected[i].summary);
        EXPECT_EQ(shown(*rows[i], "lbl_notmet"), expected[i].notMet) << i;
        EXPECT_EQ(shown(*rows[i], "pnl_gray"), expected[i].gray) << i;
    }
    // The last row is the one under the grey cover, so this also shows that the cover does not
    // swallow the tap.
    tapOn(rows[2]);
    auto* detail = view().getDialog<ConstructDetailDialog>();
    ASSERT_NE(detail, nullptr) << "a kind not available still opens";
    ASSERT_NE(detail->panel()->info(), nullptr);
    EXPECT_EQ(detail->panel()->info()->bid, BuildingKind::Barrack);
}

TEST_F(BuildingWindowsTest, ConditionsAreListedOnceInWords) {
    const std::vector<UpgradeCondition> conditions{
        {.canUpgrade = true, .type = 0, .upgradeNeedLevel = 3, .upgradeNeedName = "Town Hall"},
        {.canUpgrade = false, .type = 3, .upgradeNeedLevel = 4, .upgradeNeedName = "Baron"},
        {.canUpgrade = true, .type = 0, .upgradeNeedLevel = 3, .upgradeNeedName = "Town Hall"}};
    // The first and third conditions are the same, so three conditions give two lines, and the
    // first one keeps its place.
    const auto lines = buildingRules::conditionLines(conditions);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Needs Town Hall Lv.3");
    // A condition of type 3 is written with the name of the rank and no level, unlike type 0
    // above.
    EXPECT_EQ(lines[1].text, "Needs Nobility Baron");
    EXPECT_FALSE(lines[1].met);

    // No name is given here, so Baron has to come from the table of ranks by the number 4. The 40
    // lies beyond that table and falls back to its first entry instead of reading past the end.
    const MemKTNeedItem2 rank = buildingRules::conditionRow({.currentOwn = 40, .type = 3, .upgradeNeedLevel = 4});
    EXPECT_EQ(rank.needText, "Baron");
    EXPECT_EQ(rank.ownText, "Commoner") << "a rank beyond the table is the first";
    // For type 0 the number is written as a level, and the row's kind agrees with what
    // needKindOfCondition gives for 0.
    const MemKTNeedItem2 level = buildingRules::conditionRow({.currentOwn = 2, .type = 0, .upgradeNeedLevel = 3});
    EXPECT_EQ(level.needText, "Level 3");
    EXPECT_EQ(level.kind, NeedKind::Building);
}

TEST_F(BuildingWindowsTest, ARefusedLordGetsTheFormBack) {
    auto* scene = engine::create<SceneCreateRole>();
    view().getCurrentSubScene()->addChild(scene);
    // The form is the first child of the scene's layer. Both at(0) and the cast to a reference
    // throw if it is not there or is no widget, so the test does not go on with a null.
    auto& form = dynamic_cast<Widget&>(*scene->getUILayer()->children().at(0));
    Widget& confirm = at(form, "img_form/TextButtonConfirm");
    form.find<CheckBox>("img_form/CheckBoxGender")->setSelected(true);

    scene->confirmClicked();
    EXPECT_THAT(requests, ElementsAre("User/createRole"));
    // The ticked gender box goes out as sex 0.
    EXPECT_EQ(lastRequest["sex"].asInt(), 0);
    EXPECT_EQ(lastRequest["province"].asInt(), 1);
    // The button is locked while the reply is awaited, so a second tap cannot ask for the lord
    // twice. The refusal below must unlock it again, or the player could not try another name.
    EXPECT_FALSE(confirm.isTouchEnabled());

    receive("User/createRole", R"({"ret": 1005, "msg": "Another lord already bears that name."})");
    EXPECT_TRUE(confirm.isTouchEnabled());
    EXPECT_TRUE(confirm.isBright());
}

}  // namespace

namespace {

using WallPartsTest = UiTest;

TEST_F(WallPartsTest, TheWallChangesItsPartsOnlyBetweenItsTwoStrengths) {
    Director::get().spriteFrames().loadSheet("Images/city_buildings.plist");
    // This Layout is the engine's plain container and has nothing to do with WallParts::Layout,
    // which names the wall's two forms.
    Node* wall = addWidget<Layout>();
    {
        // The parts live for this block and put their nodes under the container, so its count of
        // children shows both wall and scaffolding.
        WallParts parts(*wall);
        parts.showNormal(1);
        EXPECT_EQ(parts.trueWallParts().size(), 22u);
        // Level 1 has already laid the light form, so laying it again reports false and adds
        // nothing.
        EXPECT_FALSE(parts.initTrueWall(WallParts::Layout::Light)) << "laid once";
        // The address of the first part is kept to show that level 4 leaves the light form
        // standing and does not build an equal one anew.
        const Node* door = parts.trueWallParts().front().get();
        parts.showNormal(4);
        EXPECT_EQ(parts.trueWallParts().front().get(), door) << "the same layout keeps its parts";

        parts.showWork(4);
        EXPECT_EQ(parts.scaffoldingParts().size(), 24u);
        // The 22 parts of the light wall and the 24 of the scaffolding stand together while work
        // goes on.
        EXPECT_EQ(wall->children().size(), 46u);
        // Level 5 is where the heavy form begins. The 22 light parts and the scaffolding both have
        // to go before its 24 remain alone; a part left behind would show in the count of
        // children.
        parts.showNormal(5);
        EXPECT_EQ(parts.trueWallLayout(), WallParts::Layout::Heavy);
        EXPECT_EQ(parts.trueWallParts().size(), 24u);
        EXPECT_TRUE(parts.scaffoldingParts().empty());
        EXPECT_EQ(wall->children().size(), 24u);
        // The offset of 355 is scaled by kPartScale before the origin is added; the origin itself
        // is not scaled.
        const Vec2 door2 = WallParts::kOrigin + Vec2{0, 355 * WallParts::kPartScale};
        EXPECT_EQ(parts.trueWallParts().front()->position(), door2);
    }
    EXPECT_EQ(WallParts::smokeCorners().size(), 13u);
    // Checked last, so that it covers all that was looked up while the wall was laid in both
    // forms.
    EXPECT_THAT(engine::missingThings(), IsEmpty());
}

}  // namespace

namespace {

using BuildingNeedItemTest = UiTest;

TEST_F(BuildingNeedItemTest, ARowWritesItsAmountShort) {
    auto* row = addWidget<BuildingNeedItem>();
    ASSERT_NE(row, nullptr);
    row->setName("Stone");
    row->setValue(12'500);
    // The expected text comes from the same formatter with 1 as its second argument, so the test
    // pins which short form the row uses and not the exact letters.
    EXPECT_EQ(row->find<Label>("need_value")->text(), StringUtil::intToFormatString(12'500, 1));
    EXPECT_EQ(row->find<Label>("need_name")->text(), "Stone");
}

}  // namespace

namespace {

TEST_F(BuildingWindowsTest, UpgradingTheGovernmentPastItsFourthLevelEndsTheProtectionOnlyWhenConfirmed) {
    // The protection is at stake when a government of level 4 goes up. The reply further down says
    // level 2, so the warning has to rest on the level stored here.
    writableCity().addBuilding(
        {.bid = BuildingKind::Government, .cid = kCityId, .id = 9, .level = 4, .inner = 1, .x = 2, .y = 0});
    writablePlayer().user.state = UserState::NewcomerProtection;
    // The fixture's 120 stone would keep the plain upgrade dimmed; 5000 covers the 500 needed and
    // lets the tap through.
    writableCity().cityResource.rock = 5000;
    BuildingFunctionDialog* window = open(9);
    receiveInfo(9, BuildingKind::Government);
    advance(0.1f);
    forget();
    tapOn(window->infoPanel(), "pnl_back/img_option_back/pnl_upgrade_btns/btn_upgrade");
    // The tap brings up the warning and nothing has been sent yet; the request has to wait for the
    // player's word.
    EXPECT_THAT(requests, IsEmpty());
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(
        window->infoPanel()->find<Widget>("pnl_back/img_option_back/pnl_upgrade_btns/btn_destroy")->isEnabled())
        << "a city keeps its government";
    // Gives the middle of a widget across the screen in world coordinates, because the buttons and
    // the panel that holds them measure from different origins.
    const auto middle = [window](std::string_view name) {
        const Widget& widget = at(*window->infoPanel(), "pnl_back/img_option_back/" + std::string(name));
        return widget.convertToWorldSpace(widget.localBounds().center()).x;
    };
    EXPECT_FLOAT_EQ((middle("pnl_upgrade_btns/btn_upgrade_now") + middle("pnl_upgrade_btns/btn_upgrade")) / 2,
                    middle("pnl_upgrade_btns"))
        << "without it the two buttons stand about the middle";

    // The warning gets a moment to come in before its button is tapped.
    advance(0.3f);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Building/upgrade"));
    EXPECT_EQ(window->getDialogShowState(), DialogShowState::Hiding);
}

TEST_F(BuildingWindowsTest, TheSpeedUpCountsDownFromTheExactTime) {
    constexpr std::int64_t kNow = 2'000'000;
    // Setting the clock to a known whole second makes the time left, and with it the text and the
    // bar, predictable.
    ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
    // A copy is changed and handed to the dialog, so the house in the store stays idle.
    MemBuilding busy = *writableCity().getBuilding(kHouse);
    busy.state = BuildingState::Demolishing;
    busy.stateStarttime = static_cast<int>(kNow - 100);
    // The present end and the original one are the same, as nothing has been sped up, so the whole
    // length is 200 seconds.
    busy.stateEndtime = busy.originalEndtime = static_cast<int>(kNow + 100);
    auto* boost = openDialog<BuildingBoostDialog>(busy, "Cottage", busy.state);
    advance(0.6f);
    // The text below expects 99 whole seconds, which holds only while less than one second has
    // passed since the clock was set; later it would be 98.
    ASSERT_LT(ServerClock::getInstance().getCurrentTimeSeconds(), static_cast<double>(kNow + 1));
    // 99.4 seconds are left: the whole ones show, and the bar has come 100.6 of 200 seconds.
    EXPECT_EQ(text(boost, "img_back/img_bar_back/lbl_bar_time"), TimeUtil::getDurationFullStringSeconds(99));
    const double left = static_cast<double>(kNow + 100) - ServerClock::getInstance().getCurrentTimeSeconds();
    // The time left is read from the clock again, so a little may pass between the frame and this
    // line: 0.05 percent of 200 seconds allows a tenth of a second.
    EXPECT_NEAR(boost->find<LoadingBar>("img_back/img_bar_back/bar_bar")->percent(), 100 - left / 200 * 100, 0.05);
    EXPECT_EQ(text(boost, "img_back/lbl_level_now"), tr("wild_txt_level") + " 2");
    // A demolition counts downwards, so the level after 2 is 1.
    EXPECT_EQ(text(boost, "img_back/lbl_level_next"), tr("wild_txt_level") + " 1");
    EXPECT_EQ(text(boost, "img_back/lbl_title"), tr("city_upgrade_txt_destroy_title"));
}

TEST_F(BuildingWindowsTest, TheWindowOfABusyBuildingCountsDownFromTheExactTime) {
    constexpr std::int64_t kNow = 3'000'000;
    ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
    struct Case {
        BuildingState state;
        int sinceStart, untilEnd;
    };
    // The second case has about 9 of 40 seconds left, which puts the bar near 77 percent. In the
    // third not even 2 of 1001 seconds are gone, some 0.2 percent, so the bar shows its least
    // value of 1.
    for (const Case c : {Case{BuildingState::Upgrading, 100, 100}, Case{BuildingState::Demolishing, 30, 10},
                         Case{BuildingState::Upgrading, 1, 1000}}) {
        // Unlike a dialog that is handed a copy, this window is opened by the id and finds its
        // building in the store, so the times are written there before it opens.
        MemBuilding& house = *writableCity().getBuilding(kHouse);
        house.state = c.state;
        house.stateStarttime = static_cast<int>(kNow - c.sinceStart);
        house.stateEndtime = house.originalEndtime = static_cast<int>(kNow + c.untilEnd);
        BuildingFunctionDialog* window = open(kHouse);
        ASSERT_NE(window, nullptr);
        receiveInfo(kHouse, BuildingKind::House);
        // With the 0.6 seconds spent in open() this makes 0.9, still inside the first second. The
        // two assertions below check that, since at a whole second exact and cut-down times could
        // not be told apart.
        advance(0.3f);
        const double now = ServerClock::getInstance().getCurrentTimeSeconds();
        ASSERT_GT(now, static_cast<double>(kNow)) << "the clock stands between two whole seconds";
        ASSERT_LT(now, static_cast<double>(kNow + 1));
        const double left = static_cast<double>(house.stateEndtime) - now;
        Widget& panel = *window->infoPanel();
        EXPECT_EQ(text(panel, "pnl_back/img_option_back/pnl_building_btns/img_building_bar_back/lbl_time"),
                  TimeUtil::getDurationFullStringSeconds(static_cast<std::int64_t>(left)))
            << c.untilEnd;
        const auto* bar =
            panel.find<LoadingBar>("pnl_back/img_option_back/pnl_building_btns/img_building_bar_back/bar_building_bar");
        // The same sum as for the speed-up, with the least value of 1 added, over a length made of
        // the seconds gone and the seconds to come.
        EXPECT_NEAR(bar->percent(), std::max(1.0, 100 - left * 100 / (c.sinceStart + c.untilEnd)), 0.05) << c.untilEnd;
        window->hideDialog();
        advance(0.6f);
        // The pass has moved the clock on by more than a second, so it is set back for the next
        // case, which reckons its times from the same start.
        ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
    }
}

TEST_F(BuildingWindowsTest, TheSpeedUpFollowsItsQueueAndAsksForHelpOnce) {
    // Membership in a union is what makes the button offer help first; the time of an hour leaves
    // plenty to help with.
    writablePlayer().user.unionId = 3;
    const std::int64_t now = serverSeconds();
    MemBuilding busy = *writableCity().getBuilding(kHouse);
    busy.state = BuildingState::Upgrading;
    busy.stateStarttime = static_cast<int>(now);
    busy.stateEndtime = busy.originalEndtime = static_cast<int>(now + 3600);
    auto* boost = openDialog<BuildingBoostDialog>(busy, "Cottage", busy.state);
    advance(0.6f);
    Button& help = *boost->find<Button>("img_back/btn_boost");
    EXPECT_EQ(boost->find<Label>("img_back/btn_boost/lbl_boost_title")->text(), tr("progress_btn_help"));

    tapOn(&help);
    EXPECT_THAT(requests, ElementsAre("Union/askUnionHelp"));
    EXPECT_EQ(lastRequest["helpType"].asInt(), 1);
    // The button is locked from the tap until UnionHelpAsked arrives, which keeps a second request
    // from going out. The event brings the help's id, 44, and with that stored the same button
    // turns from asking for help to speeding up.
    EXPECT_FALSE(help.isTouchEnabled());
    trigger<UnionHelpAsked>(UnionHelpType::Building, kHouse, 44);
    EXPECT_TRUE(help.isTouchEnabled());
    EXPECT_EQ(boost->building().helpId, 44);
    advance(0.1f);
    EXPECT_EQ(boost->find<Label>("img_back/btn_boost/lbl_boost_title")->text(), "Speed up");

    // The removal names a building by its id. The neighbour's leaves the dialog open, and the
    // house's own closes it, as there is no work left to speed up.
    trigger<BuildingQueueRemoved>(kNeighbour);
    EXPECT_EQ(boost->getDialogShowState(), DialogShowState::Shown);
    trigger<BuildingQueueRemoved>(kHouse);
    EXPECT_EQ(boost->getDialogShowState(), DialogShowState::Hiding);
}

}  // namespace
