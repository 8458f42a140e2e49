/*
 * Plays the shop through taps in a running game and checks each outcome in the dialog's rows, the
 * client's stores or the sandbox's player. Most of the tests open the goods dialog with openGoods,
 * pick a tab, wait with settle, look a good up by its gid and tap its row. The order matters,
 * because a row index holds only for the tab and the goods it was found in. The field and month
 * card tests go through other dialogs and use just the shared money, count and waiting helpers.
 */
#include <fmt/format.h>

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/shop/GoodsIntroductionDialog.h"
#include "features/shop/cards/FirstTopupDialog.h"
#include "features/shop/cards/MonthCardDialog.h"
#include "features/shop/goods/MainGoodsDialog.h"
#include "routes/City.h"
#include "sandbox/Server.h"
#include "sandbox/game/Player.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/rewards/GetGoodsDialog.h"
#include "ui/widgets/lists/RecyclingListView.h"

using namespace shop;
using testing::ElementsAre;

namespace {

// The order counts: the loop over the shop's tabs skips btn_quest, so btn_treasure is tapped last,
// and the catalog check after that loop relies on it.
constexpr const char* kCatalogButtons[] = {"btn_miscs", "btn_boost",    "btn_resource", "btn_war",
                                           "btn_hero",  "btn_treasure", "btn_quest"};

/// The developed city with its bars, and the goods dialog opened from the bottom bar.
class ShopJourney : public CityJourneyTest {
protected:
    // The bars have to be up before a test starts, since openGoods taps a button of the bottom
    // bar.
    void SetUp() override {
        CityJourneyTest::SetUp();
        hudJourney::showCityBars(game);
    }

    // Takes the dialog's pointer afresh on each opening, so a test calls this again once the
    // dialog has closed, before it reads dialog().
    void openGoods() {
        game.tap("btn_btm_props");
        dialog_ = &game.find<MainGoodsDialog>("MainGoodsDialog");
        settle();
    }

    // Dereferences without a check: openGoods must have run first.
    MainGoodsDialog& dialog() { return *dialog_; }

    // Finding a widget is not enough, as one scrolled out of its column can still be found with an
    // empty visible area. Only the first match is looked at, and no match gives false.
    static bool inView(std::string_view query) {
        const Screen screen;
        const auto found = screen.findAll(query);
        return !found.empty() && !found.front()->visibleArea.empty();
    }

    /// Until the rows of the tab are in and the goods counted.
    void settle() {
        // The sandbox comes first and the sleep second, so that the screen has time to take in
        // what the server answered before a test reads the rows.
        game.sandbox().settle();
        game.sleep(0.5);
    }

    // Switching the tab changes the rows, so an index found before this call must be looked up
    // again after it.
    void show(std::string_view tab) {
        game.tap(fmt::format("MainGoodsDialog/panel_goods_catalog/{}", tab));
        settle();
    }

    /// Brings row `index` into view and taps a part of it.
    void tapRow(int index, std::string_view part = {}) {
        auto& list = game.find<RecyclingListView>("MainGoodsDialog/list_goods");
        // A recycling list keeps widgets only for rows around the visible part, so the row must be
        // scrolled to before its widget is asked for.
        list.scrollToItem(index);
        game.sleep(0.3);
        engine::Widget* row = list.getCreatedWidgetAt(index);
        // The row is dereferenced right below, which relies on game.fail not returning.
        if (!row) game.fail(fmt::format("no row {}", index));
        game.tap(part.empty() ? *row : *row->childByPath(part));
    }

    std::vector<int> offerGids() {
        std::vector<int> gids;
        for (const auto& row : dialog().shopRows()) gids.push_back(row.offer.gid);
        return gids;
    }

    // Gives the index among the shop's own offers. The list shows the VIP offers above them, so a
    // caller adds vipOffers().size() to get the row to tap.
    int shopRowOf(int gid) {
        const auto& rows = dialog().shopRows();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (rows[index].offer.gid == gid) return static_cast<int>(index);
        }
        game.fail(fmt::format("no offer of {}", gid));
    }

    // Reads the sandbox's player and not the client, so comparing it with the dialog's rows shows
    // that both sides agree.
    int ownedOf(int gid) {
        int count = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { count = player.goods[gid]; });
        return count;
    }

    // Comes from the client's store, so a purchase shows here only after its answer has arrived:
    // settle before reading.
    static int money() { return writablePlayer().user.money; }

    // Set by openGoods and not cleared when the dialog closes.
    MainGoodsDialog* dialog_ = nullptr;
};

TEST_F(ShopJourney, TheShopsTabsOfferItsGoodsAndBuyingSpendsGemsAndTheLimit) {
    openGoods();
    // Discounts, then hot offers, then limited ones; the VIP shop's open offers above them.
    EXPECT_THAT(offerGids(), ElementsAre(70, 43, 56, 12, 84, 612, 68, 124));
    EXPECT_EQ(dialog().vipOffers().size(), 4U);
    for (const auto& offer : dialog().vipOffers()) EXPECT_LT(offer.sid, 5) << "an offer out of its window";
    const int vips = static_cast<int>(dialog().vipOffers().size());

    // A VIP offer counts down.
    const std::string left = game.text("MainGoodsDialog/list_goods/lbl_sale_count");
    // Two seconds leave room for the label to change whenever within a second the first reading
    // was taken.
    game.sleep(2);
    EXPECT_NE(game.text("MainGoodsDialog/list_goods/lbl_sale_count"), left);

    // The index is used again after the purchase, so the check also relies on buying not
    // reordering the offers. The rows themselves are read anew through dialog() each time.
    const int plans = shopRowOf(68);
    const int before = money();
    const int owned = dialog().shopRows()[plans].ownedCount;
    // Good 68 is the seventh offer, index 6, and four VIP rows stand above it, so row 10 is
    // tapped.
    tapRow(vips + plans, "btn_buy");
    settle();
    EXPECT_EQ(money(), before - 10);
    EXPECT_EQ(dialog().shopRows()[plans].ownedCount, owned + 1);
    EXPECT_EQ(dialog().shopRows()[plans].offer.buycnt, 9);
    EXPECT_EQ(ownedOf(68), owned + 1);

    // A VIP offer buys, from the top of the list.
    tapRow(0, "btn_buy");
    settle();
    // Both purchases are measured from the same starting sum: 10 for the first and 12 for the VIP
    // offer, 22 in all.
    EXPECT_EQ(money(), before - 10 - 12);
    EXPECT_EQ(dialog().vipOffers()[0].buycnt, 4);

    for (const char* tab : kCatalogButtons) {
        // The quest tab exists only among the player's own goods; under the shop tab it falls back
        // to the offers.
        if (std::string_view(tab) == "btn_quest") continue;
        show(tab);
        EXPECT_FALSE(dialog().shopRows().empty()) << tab;
    }
    EXPECT_EQ(dialog().catalog(), GoodsCatalogTabIndex::Treasure);
}

TEST_F(ShopJourney, TheOwnGoodsAreUsedOneAtATimeInABatchOrBoughtAndUsed) {
    openGoods();
    game.tap("MainGoodsDialog/btn_tab_2");
    settle();
    EXPECT_EQ(dialog().tab(), GoodsTabIndex::Mine);
    // The dialog opened on the offers, which the player's own goods do not have, so the boost tab
    // takes their place.
    EXPECT_EQ(dialog().catalog(), GoodsCatalogTabIndex::Boost);

    // A box opens, and the treasure tab is read again with its gems.
    show("btn_treasure");
    // A missing box gives -1, which the assertion below stops before it could reach tapRow as an
    // index.
    const int golden = [&] {
        const auto& goods = dialog().ownedGoods();
        for (std::size_t index = 0; index < goods.size(); ++index) {
            if (goods[index].gid == 43) return static_cast<int>(index);
        }
        return -1;
    }();
    ASSERT_GE(golden, 0);
    // The player's own goods have no VIP rows above them, so the index is the list's row as it
    // stands.
    tapRow(golden, "btn_use");
    settle();
    // The reward dialog is closed if it came up, since it would otherwise lie over the goods list
    // for the taps that follow.
    if (game.isShown("GetGoodsDialog")) {
        game.sleep(3);
        game.tap("GetGoodsDialog/btn_confirm");
        settle();
    }
    EXPECT_EQ(ownedOf(43), 2);
    EXPECT_EQ(ownedOf(38), 4);
    const auto& goods = dialog().ownedGoods();
    // The count of 38 was checked on the server's side above; this makes sure the dialog's own
    // list was refreshed to the same 4.
    EXPECT_TRUE(std::ranges::any_of(goods, [](const MemGood& good) { return good.gid == 38 && good.count == 4; }));

    show("btn_quest");
    EXPECT_EQ(game.text("MainGoodsDialog/list_goods/text_name"), "Sealed Letter");
    tapRow(0);
    game.find<GoodsIntroductionDialog>("GoodsIntroductionDialog");
    game.sleep(0.5);
    game.back();
    game.waitGone("GoodsIntroductionDialog");

    // Provisions are used in a batch of all that are owned, and their row goes.
    show("btn_resource");
    const auto& resources = dialog().ownedGoods();
    const auto grain = std::ranges::find(resources, 20001, &MemGood::gid);
    ASSERT_NE(grain, resources.end());
    // The iterator is turned into an index before the use, because the goods are read again
    // afterwards and it may no longer be valid.
    tapRow(static_cast<int>(grain - resources.begin()), "btn_use");
    // The dialog starts at the whole stock of 3, so confirming without a change leaves 0.
    EXPECT_EQ(game.find<UseMultiGoodsDialog>("UseMultiGoodsDialog").number(), 3);
    game.tap("UseMultiGoodsDialog/btn_buy");
    settle();
    EXPECT_EQ(ownedOf(20001), 0);
    EXPECT_TRUE(std::ranges::none_of(dialog().ownedGoods(), [](const MemGood& good) { return good.gid == 20001; }));

    // Boxes from the shop are bought and opened at once.
    game.tap("MainGoodsDialog/btn_tab_1");
    settle();
    show("btn_miscs");
    const int before = money();
    tapRow(static_cast<int>(dialog().vipOffers().size()) + shopRowOf(43), "btn_buy");
    game.find<BuySpinDialog>("BuySpinDialog");
    game.tap("BuySpinDialog/btn_buy");
    settle();
    EXPECT_EQ(money(), before - 150);
    // The boxes are opened with the purchase, so the gain shows in good 36 and not in a higher
    // count of 43.
    EXPECT_EQ(ownedOf(36), 5);
}

TEST_F(ShopJourney, GoodsOpenTheirScreensAndMoveTheCity) {
    openGoods();
    game.tap("MainGoodsDialog/btn_tab_2");
    settle();
    show("btn_resource");
    // Searches the current goods on each call, as using one can shift the rows of the others. It
    // sees only the tab being shown.
    const auto rowOf = [&](int gid) {
        const auto& goods = dialog().ownedGoods();
        const auto found = std::ranges::find(goods, gid, &MemGood::gid);
        if (found == goods.end()) game.fail(fmt::format("no row of {}", gid));
        return static_cast<int>(found - goods.begin());
    };

    // Into a province: the warning, then the new place.
    const int from = writableCity().getCurrentCityId();
    tapRow(rowOf(24), "btn_use");
    settle();
    game.tap("MoveCityNormalDialog/img_back/spinner_btn");
    game.sleep(1);
    game.tap("MoveCityNormalDialog/spinner_item_13");
    game.sleep(1);
    EXPECT_EQ(game.text("MoveCityNormalDialog/item_show_lbl"), "Thornwood");
    game.tap("MoveCityNormalDialog/btn_confirm");
    game.tap("CommonWarningDialog/btn_ok");
    game.waitGone("MoveCityNormalDialog");
    // The dialog can close before the store has the new place, so the wait is on the city's id
    // itself.
    game.waitUntil("the city in its new place", [&] { return writableCity().getCurrentCityId() != from; });
    const int moved = writableCity().getCurrentCityId();
    // A city's id is y * 1000 + x, so the remainder is its x.
    EXPECT_GE(moved % 1000, 376);
    EXPECT_EQ(ownedOf(24), 2);

    // To typed coordinates, which the field keeps on the map.
    openGoods();
    game.tap("MainGoodsDialog/btn_tab_2");
    settle();
    show("btn_resource");
    tapRow(rowOf(82), "btn_use");
    settle();
    // Both coordinates are lowered, so x cannot pass the map's upper edge. An id of 120400 would
    // give x 397 and y 118, and the awaited id would be 118397.
    const int x = moved % 1000 - 3;
    const int y = moved / 1000 - 2;
    game.fill("MoveCityAdvancedDialog/panel_num_x/EditText", std::to_string(x));
    game.fill("MoveCityAdvancedDialog/panel_num_y/EditText", std::to_string(y));
    game.tap("MoveCityAdvancedDialog/btn_confirm");
    game.tap("CommonWarningDialog/btn_ok");
    game.waitUntil("the city at the place typed", [&] { return writableCity().getCurrentCityId() == y * 1000 + x; });

    // The honour medal makes the player a noble, and says so.
    openGoods();
    game.tap("MainGoodsDialog/btn_tab_2");
    settle();
    show("btn_hero");
    tapRow(rowOf(117), "btn_use");
    settle();
    // An assertion and not an expectation, since the optional is dereferenced on the next line.
    ASSERT_TRUE(writablePlayer().realNobilityInfo.has_value());
    EXPECT_EQ(writablePlayer().realNobilityInfo->name, "Baron");

    // The donation refresh leads to the task dialog, and the builders' guild to the extra queue.
    tapRow(rowOf(50), "btn_use");
    game.waitGone("MainGoodsDialog");
    game.wait("DonationLowRefreshDialog/btn_confirm");
    game.sleep(0.6);
    // Two steps back are needed: the refresh dialog lies over the task dialog, and both must be
    // gone before the bottom bar is tapped again.
    game.back();
    game.waitGone("DonationLowRefreshDialog");
    game.back();
    game.waitGone("TaskDialog");
    // Given on the server's side before the dialog opens, so that the goods it reads already hold
    // it.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.goods[56] = 1; });
    openGoods();
    game.tap("MainGoodsDialog/btn_tab_2");
    settle();
    // No catalog tab is tapped first: the player's goods open on the boost tab, and 56 is looked
    // up there.
    tapRow(rowOf(56), "btn_use");
    game.wait("MoreBuildingQueueDialog");
}

TEST_F(ShopJourney, AFieldBecomesAnotherKindWithGoodsBoughtForIt) {
    // Without the good in stock the dialog has to offer it for sale, which is the path under test.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.goods.erase(131); });
    const MemBuilding* farm = nullptr;
    for (const MemBuilding& building : writableCity().buildings) {
        // Fields up to level 9 take good 131, higher ones 132. There is no break, so the last
        // match is used.
        if (building.bid == BuildingKind::Farmland && building.level <= 9) farm = &building;
    }
    ASSERT_NE(farm, nullptr);
    // The id is kept for the checks at the end, because the building behind the pointer may be
    // replaced when the city is updated.
    const int id = farm->id;
    routes::showBuildingWindow(id);
    game.tap("BuildingFunctionDialog/img_changeType");
    game.tap("ChangeResourceBuildingDialog/btn_buy");
    settle();
    EXPECT_EQ(ownedOf(131), 1);
    game.tap("ChangeResourceBuildingDialog/btn_spinner");
    game.sleep(1);
    // For a farm the lumber mill is preselected and the list holds the quarry and the iron mine,
    // so the second item is the iron mine.
    game.tap("ChangeResourceBuildingDialog/img_item_2");
    game.tap("ChangeResourceBuildingDialog/btn_confirm");
    game.waitGone("ChangeResourceBuildingDialog");
    game.waitGone("BuildingFunctionDialog");
    EXPECT_EQ(writableCity().getBuilding(id)->bid, BuildingKind::IronMine);
    EXPECT_EQ(ownedOf(131), 0);
}

TEST_F(ShopJourney, TheMonthCardIsBoughtInTheStoreAndPaysItsDay) {
    // The entries stand in a column that scrolls, and those of the running events come above the card's.
    for (int drag = 0; drag < 4 && !inView("pnl_month_card/SpineButton"); ++drag) {
        game.drag({661, 480}, {661, 680});
        settle();
    }
    game.tap("pnl_month_card/SpineButton");
    game.find<MonthCardDialog>("MonthCardDialog");
    settle();
    game.tap("MonthCardDialog/btn_buy");
    game.waitUntil("the card bought", [] { return writablePlayer().isBuyMonthCard; });
    settle();
    EXPECT_EQ(game.find<MonthCardDialog>("MonthCardDialog").leftDays(), 30);
    // Read after the card is paid for, so the difference of 100 is the day's payment alone.
    const int before = money();
    game.tap("MonthCardDialog/btn_getgold");
    settle();
    EXPECT_EQ(money(), before + 100);
    game.tap("MonthCardDialog/btn_close");
    game.waitGone("MonthCardDialog");

    // The entries stand in a column that scrolls: the first top-up is at its foot, under the events' entries.
    game.drag({661, 480}, {661, 900});
    settle();
    game.tap("pnl_first_topup/SpineButton");
    game.find<FirstTopupDialog>("FirstTopupDialog");
    settle();
    EXPECT_TRUE(game.isShown("FirstTopupDialog/cell_0/img_picture"));
    EXPECT_TRUE(game.isShown("FirstTopupDialog/cell_4/face_goods"));
    // The fifth cell shows a face in place of the picture the first one has, so the picture must
    // stay hidden there.
    EXPECT_FALSE(game.isShown("FirstTopupDialog/cell_4/img_picture"));
}

}  // namespace
