/*
 * Drives the shop and goods dialogs through a simulated client: each test opens a dialog, feeds it
 * server replies as JSON strings, taps its widgets, and then checks the rows, labels, player data
 * and outgoing requests. The fixture adds shortcuts for opening the main shop and reaching its
 * rows, while the shared test base keeps the recorded requests, events and toasts. Simulated time
 * moves when a test advances it, so a check on something animated or built over several frames has
 * to come after an advance. Replies are handed in by route name, which lets a test answer late,
 * out of order or unasked.
 */
#include <optional>

#include <fmt/format.h>

#include "app/events/CityAdmin.h"
#include "app/events/Shop.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "features/shop/GoodsIntroductionDialog.h"
#include "features/shop/cards/FirstTopupDialog.h"
#include "features/shop/cards/MonthCardDialog.h"
#include "features/shop/goods/GoodsRows.h"
#include "features/shop/goods/MainGoodsDialog.h"
#include "features/shop/special/ChangeResourceBuildingDialog.h"
#include "features/shop/special/ChooseHonorMedalDialog.h"
#include "features/shop/special/MoveCityNormalDialog.h"
#include "features/shop/special/MoveCityPointDialogs.h"
#include "features/shop/special/NobilityAddDialog.h"
#include "routes/Goods.h"
#include "routes/Shop.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace shop;
using testing::ElementsAre;

namespace {

class GoodsDialogTest : public HandlerTest {
protected:
    // Opens the shop by its route and lets 0.6 seconds pass before looking the dialog up. The
    // result is a plain lookup and can be null, so tests that go on to read rows assert on it
    // first or rely on the shop having opened.
    MainGoodsDialog* open() {
        routes::showGoods();
        advance(0.6f);
        return view().getDialog<MainGoodsDialog>();
    }

    /// A row once the list has had the frames to fill it.
    Widget* rowAt(MainGoodsDialog& dialog, int index) {
        // The list builds its row widgets as frames pass, so a lookup straight after a reply could
        // find nothing. A row that still doesn't exist throws with its index, which ends the test
        // with a readable message instead of a null dereference in the caller.
        advance(0.2f);
        Widget* row = listOf(dialog).getCreatedWidgetAt(index);
        if (!row) throw std::runtime_error("no row " + std::to_string(index));
        return row;
    }

    /// What a tap on a row's button does; the journeys tap rows for real.
    static void press(Widget* row, std::string_view path) {
        auto* button = dynamic_cast<Widget*>(row->childByPath(path));
        ASSERT_NE(button, nullptr) << path;
        button->fireTouchEvent(TouchEvent::Ended);
    }

    // Dereferences the lookup unchecked, so the dialog must already have its goods panel.
    static RecyclingListView& listOf(MainGoodsDialog& dialog) {
        return *dialog.find<RecyclingListView>("panel_goods/list_goods");
    }

    /// Two offers that the offers tab leaves in, one that it leaves out, and a VIP offer running and one over.
    static std::string offersReply() {
        // Read once so that the offer times agree with each other. Argument {0} is ten seconds ago
        // and serves both as the start of the running offer (sid 1, ending in an hour) and as the
        // end of the finished one (sid 5, begun a day ago).
        const auto now = serverSeconds();
        // The doubled braces are how fmt writes a literal brace; just {0}, {1} and {2} are filled
        // in. Of the three goods, 70 is below its original price and 56 is marked hot, while 67 is
        // neither, and it is the one the tab drops.
        return fmt::format(
            R"({{"goodsList": [{{"id": 70, "gid": 70, "name": "Tome", "price": 80, "oriPrice": 100, "buycnt": -1}},
                                              {{"id": 67, "gid": 67, "name": "Notes", "price": 2, "oriPrice": 2, "buycnt": -1}},
                                              {{"id": 56, "gid": 56, "name": "Guild", "price": 100, "oriPrice": 100, "hot": 1, "buycnt": -1}}],
                                "vipShopList": [{{"sid": 1, "type": 0, "price": 12, "needVip": 2, "buycnt": 5, "starttime": {0},
                                                  "endtime": {1}, "extra": {{"gid": 69, "name": "Plans"}}}},
                                                {{"sid": 5, "type": 0, "price": 12, "needVip": 2, "buycnt": 5, "starttime": {2},
                                                  "endtime": {0}, "extra": {{"gid": 70, "name": "Tome"}}}}]}})",
            now - 10, now + 3600, now - 86'400);
    }
};

TEST_F(GoodsDialogTest, TheShopListsLiveVipOffersFirstThenTheOffersInTheirOrderWithTheCountsOwned) {
    MainGoodsDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("Shop/getShopInfoByType"));
    EXPECT_EQ(lastRequest["goodsType"], 0);
    // Clears what has been recorded so far, so the next check on requests sees just those caused
    // by the reply.
    forget();
    receive("Shop/getShopInfoByType", offersReply());
    ASSERT_EQ(dialog->vipOffers().size(), 1U);
    ASSERT_EQ(dialog->shopRows().size(), 2U);
    EXPECT_EQ(dialog->shopRows()[0].offer.gid, 70);
    EXPECT_EQ(dialog->shopRows()[1].offer.gid, 56);
    // One live VIP offer plus two shop rows. The VIP offer comes first in the list, so list
    // positions run one ahead of shopRows(): gid 56 is shopRows()[1] but list item 2.
    EXPECT_EQ(listOf(*dialog).getItemCount(), 3);
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsByGids"));
    EXPECT_EQ(lastRequest["gids"], "70,56");

    // The counts come back in the opposite order to the gids asked for, so they land correctly
    // only if matched by gid and not by position.
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 56, "count": 4}, {"gid": 70, "count": 1}]})");
    EXPECT_EQ(dialog->shopRows()[0].ownedCount, 1);
    EXPECT_EQ(dialog->shopRows()[1].ownedCount, 4);
    // Three bought arrive at the row below the VIP offer's.
    receive("Shop/buyGoods", R"({"moneyCost": 300, "buyCount": 3, "goods": {"gid": 56, "name": "Guild", "count": 3}})");
    // Here the count in the reply is the number bought and is added to what was owned: 4 + 3 = 7.
    // In a reply to using goods, the count is instead what remains.
    EXPECT_EQ(dialog->shopRows()[1].ownedCount, 7);
    EXPECT_EQ(writablePlayer().user.money, kMoney - 300);
}

TEST_F(GoodsDialogTest, AVipMaterialOfferOpensTheMaterialsDetail) {
    MainGoodsDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    const auto now = serverSeconds();
    // This offer has type 2 and names its content by cfgId, with no gid. The ordinary goods list
    // is empty, so the offer is row 0.
    receive("Shop/getShopInfoByType",
            fmt::format(R"({{"goodsList": [], "vipShopList": [{{"sid": 3, "type": 2, "price": 40, "needVip": 1,
                "buycnt": -1, "starttime": {}, "endtime": {}, "extra": {{"cfgId": 5, "name": "Iron ore"}}}}]}})",
                        now - 10, now + 3600));
    Widget* row = rowAt(*dialog, 0);
    // The tap goes to the row itself and not to a button inside it, as that is what opens the
    // detail.
    row->fireTouchEvent(TouchEvent::Ended);
    advance(0.6f);
    EXPECT_NE(view().getDialog<GoodsIntroductionDialog>(), nullptr) << "the material's own detail";
}

TEST_F(GoodsDialogTest, TheIntroductionShowsTheCountThatItsKindHasAndNoOther) {
    // An empty optional means the label must be hidden; a filled one gives its exact text. The
    // last field of the item is its kind, and a value that is not one of the named kinds is itself
    // the amount shown on the icon: 2500 reads "2,500" and 999 stays "999".
    const struct {
        GoodsIntroduction item;
        std::optional<std::string> have, count;
    } cases[] = {
        {{"Notes", "Speeds up.", "", 3, 10001, GoodsIntroduction::kGoods}, tr("goods_btn_have") + " 3", std::nullopt},
        {{"Gems", "Shiny.", "Rare", 0, 0, 2500}, std::nullopt, "2,500"},
        {{"Gems", "Shiny.", "", 0, 0, 999}, std::nullopt, "999"},
        {{"Map", "Old.", "", 1, 7, GoodsIntroduction::kThing}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto* intro = openDialog<GoodsIntroductionDialog>(c.item);
        EXPECT_EQ(text(intro, "lbl_name"), c.item.name);
        EXPECT_EQ(text(intro, "lbl_description"), c.item.description);
        // The special label depends on the extra text alone, which is why "Gems" appears once with
        // "Rare" and once without.
        EXPECT_EQ(shown(intro, "lbl_special"), !c.item.extra.empty()) << c.item.kind;
        EXPECT_EQ(shown(intro, "lbl_have"), c.have.has_value()) << c.item.kind;
        if (c.have) EXPECT_EQ(text(intro, "lbl_have"), *c.have);
        EXPECT_EQ(shown(intro, "img_icon/lbl_count"), c.count.has_value()) << c.item.kind;
        if (c.count) EXPECT_EQ(text(intro, "img_icon/lbl_count"), *c.count);
        // Takes this dialog down at once, before the next case opens another of the same type.
        intro->instantHideDialog();
    }

    // A material shows its picture, name and description, without a border or a count.
    auto* intro = prepareDialog<GoodsIntroductionDialog>();
    // The material is set on the prepared dialog before it is shown, unlike the cases above, which
    // pass their item when opening.
    intro->prepareShowArmorStuff(MemStuff{.name = "Iron ore", .description = "For armour."});
    view().showDialog(intro);
    EXPECT_TRUE(shown(intro, "img_icon"));
    EXPECT_EQ(text(intro, "lbl_name"), "Iron ore");
    EXPECT_FALSE(shown(intro, "img_border"));
    EXPECT_FALSE(shown(intro, "img_icon/lbl_count"));
    EXPECT_FALSE(shown(intro, "lbl_have"));
}

TEST_F(GoodsDialogTest, OpeningTheShopMarksItsDiscountsSeen) {
    writablePlayer().hasNewShopDiscount = true;
    writablePlayer().discountGidList = {70, 43};
    // Recording has to start before open(), because the event is fired while the shop opens.
    record<LogicTriggerEvent::ShopDiscountChanged>();
    open();
    EXPECT_FALSE(writablePlayer().hasNewShopDiscount);
    // The ids are stored as comma-separated text in the order of the player's list, without
    // sorting: {70, 43} becomes "70,43".
    EXPECT_EQ(Settings::kDiscountGoodsIds.get(), "70,43");
    EXPECT_THAT(events, Are<LogicTriggerEvent::ShopDiscountChanged>());
    // Drops the event of the first opening, which would otherwise make the check after the second
    // one fail. With the flag already lowered, reopening announces nothing.
    forget();
    open();
    EXPECT_TRUE(events.empty());
}

TEST_F(GoodsDialogTest, AReplyForATabNoLongerShownIsDropped) {
    MainGoodsDialog* dialog = open();
    // The request made by open() is still unanswered when the tab changes, so the offers below
    // arrive for a tab that has been left.
    dialog->switchTo(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Boost);
    receive("Shop/getShopInfoByType", offersReply());
    EXPECT_TRUE(dialog->shopRows().empty());
    // Owned goods arrive under the key "goodList", while shop offers use "goodsList". The single
    // item counted below can come only from this reply, as the late offers would have added more.
    receive("User/loadUserGoodsByType", R"({"goodList": [{"gid": 68, "count": 2, "directUse": 0}]})");
    ASSERT_EQ(dialog->ownedGoods().size(), 1U);
    EXPECT_EQ(listOf(*dialog).getItemCount(), 1);
}

TEST_F(GoodsDialogTest, UsingTheLastPieceTakesItsRowAndOneOfSeveralLowersTheCount) {
    MainGoodsDialog* dialog = open();
    dialog->switchTo(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Treasure);
    receive("User/loadUserGoodsByType", R"({"goodList": [{"gid": 160, "count": 1, "directUse": 1},
                                                         {"gid": 170, "count": 3, "directUse": 1}]})");
    ASSERT_EQ(listOf(*dialog).getItemCount(), 2);
    forget();
    press(rowAt(*dialog, 0), "btn_use");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"], 160);
    // The count in this reply is what is left, so 0 removes the row and the goods with gid 170
    // move up to index 0.
    receive("Goods/useGoods", R"({"itemType": 1, "value": 100, "goods": {"gid": 160, "count": 0}})");
    ASSERT_EQ(dialog->ownedGoods().size(), 1U);
    EXPECT_EQ(listOf(*dialog).getItemCount(), 1);
    // No tap comes before this reply; it finds its goods by gid, and the 3 pieces become the 2 it
    // reports.
    receive("Goods/useGoods", R"({"itemType": 1, "value": 1, "goods": {"gid": 170, "count": 2}})");
    EXPECT_EQ(dialog->ownedGoods()[0].count, 2);

    // A city named for the first time spends no charter.
    dialog->switchTo(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Resource);
    receive("User/loadUserGoodsByType", R"({"goodList": [{"gid": 73, "count": 2, "directUse": 2}]})");
    trigger<LogicTriggerEvent::CityRenamed>(false);
    EXPECT_EQ(dialog->ownedGoods()[0].count, 2);
    // The flag carried by the event decides whether a piece is spent: false left the count at 2,
    // true lowers it to 1, with no server reply in between.
    trigger<LogicTriggerEvent::CityRenamed>(true);
    EXPECT_EQ(dialog->ownedGoods()[0].count, 1);
}

TEST_F(GoodsDialogTest, ResourcePacksAreUsedInABatchOfAtMostWhatIsOwned) {
    MainGoodsDialog* dialog = open();
    dialog->switchTo(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Resource);
    receive("User/loadUserGoodsByType",
            R"({"goodList": [{"gid": 20002, "count": 7, "directUse": 1, "name": "Grain"}]})");
    press(rowAt(*dialog, 0), "btn_use");
    advance(0.6f);
    auto* batch = view().getDialog<UseMultiGoodsDialog>();
    ASSERT_NE(batch, nullptr);
    // The batch dialog starts at the whole stack, here 7, and sends that number unless it is
    // changed.
    EXPECT_EQ(batch->number(), 7);
    forget();
    press(batch, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoodsInBatch"));
    EXPECT_EQ(lastRequest["count"], 7);
}

TEST_F(GoodsDialogTest, TheFirstTopupsFiveCellsStandInARowFromThePanelsCorner) {
    routes::showFirstTopup();
    advance(0.6f);
    auto* topup = view().getDialog<FirstTopupDialog>();
    ASSERT_NE(topup, nullptr);
    const Rect panel = topup->find<Widget>("pnl_reward")->localBounds();
    for (int cell = 0; cell < 5; ++cell) {
        const Rect box = topup->find<Widget>("pnl_reward/cell_" + std::to_string(cell))->boundingBox();
        // Cells are 87 wide and start 107 apart, which leaves gaps of 20. With the margin of 10,
        // cell 0 starts at 10 and cell 4 at 10 + 107 * 4 = 438, ending at 525. Subtracting the
        // panel's own corner makes the figures relative to the panel.
        EXPECT_NEAR(box.minX() - panel.minX(), 10 + 107 * cell, 0.5f) << cell;
        EXPECT_NEAR(box.minY() - panel.minY(), 10, 0.5f) << cell;
        EXPECT_NEAR(box.width, 87, 0.5f) << cell;
    }
}

TEST_F(GoodsDialogTest, TheMonthCardTakesOnlyThePurchaseThatItStarted) {
    openDialog<MonthCardDialog>();
    advance(0.6f);
    receive("Shop/getMonthCardInfo", R"({"todayGetReward": false, "leftDays": 0, "productId": "month_card",
                                         "cardInfo": {"buyMoneyReward": 300, "everydayMoneyReward": 100, "price": 2500}})");
    forget();
    // Nothing was bought in this dialog, so a purchase reported now belongs to something else. The
    // dialog must neither send a request nor mark the card as bought.
    trigger<LogicTriggerEvent::ZKPurchaseSucceeded>();
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(writablePlayer().isBuyMonthCard);
}

TEST_F(GoodsDialogTest, TheSecondMedalWaitsForTheFirstToRunOut) {
    auto* medals = openDialog<ChooseHonorMedalDialog>();
    advance(0.6f);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 117, "count": 0}})");
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 124, "count": 0}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 117, "gid": 117, "oriPrice": 250},
                                                         {"id": 124, "gid": 124, "oriPrice": 500}]})");
    forget();
    // Buying the second medal first asks the server about goods again instead of buying at once.
    // The reply gives medal 117 another 60 seconds to run, so the list of requests stays at that
    // one question and a toast explains the refusal.
    tapOn(medals, "panel_movecity_three/btn_buy");
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods"));
    receive("Goods/getSingleGoods", fmt::format(R"({{"goods": {{"gid": 117, "endtime": {}}}}})", serverSeconds() + 60));
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods"));
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_cannot_use_medal_one")));
}

TEST_F(GoodsDialogTest, TheRelocationChooserFilesEachCountUnderTheGoodsItNames) {
    routes::showMoveCityToTile(123, 45);
    advance(0.6f);
    auto* chooser = view().getDialog<MoveCityChooseItemDialog>();
    ASSERT_TRUE(chooser);
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    // The server answers the second question first.
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 84, "count": 0, "name": "Free Move"}})");
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 82, "count": 2, "name": "Point Move"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 84, "gid": 84, "oriPrice": 900}]})");
    EXPECT_EQ(chooser->find<Label>("panel_movecity_two/imageview_own_count/text_count")->text(), "2");
    EXPECT_EQ(chooser->find<Label>("panel_movecity_three/imageview_own_count/text_count")->text(), "0");
    EXPECT_TRUE(chooser->find<Widget>("panel_movecity_two/btn_use")->isEnabled());
    EXPECT_TRUE(chooser->find<Widget>("panel_movecity_three/btn_buy")->isEnabled());
    // With none owned, using is off and buying is on, at the price of 900 from the offer.
    EXPECT_FALSE(chooser->find<Widget>("panel_movecity_three/btn_use")->isEnabled());
    EXPECT_EQ(chooser->find<Label>("panel_movecity_three/btn_buy/imageview_cost/text_cost")->text(), "900");
}

TEST_F(GoodsDialogTest, AnOwnedMedalIsUsedByItsOwnIdAndNothingIsBoughtWithoutAnOffer) {
    auto* medals = openDialog<ChooseHonorMedalDialog>();
    advance(0.6f);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 117, "count": 1}})");
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 124, "count": 0}})");
    // No offers come back, so the buy button has nothing to sell and a tap on it must send
    // nothing.
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    forget();
    tapOn(medals, "panel_movecity_three/btn_buy");
    EXPECT_TRUE(requests.empty());
    tapOn(medals, "panel_movecity_two/btn_use");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"], 117);
    receive("Goods/useGoods", fmt::format(R"({{"itemType": 1, "value": 0, "goods": {{"gid": 117, "name": "Silver Medal",
                                              "endtime": {}}}, "nobilityInfo": {{"id": 3, "name": "Baron"}}}})",
                                          serverSeconds() + 3 * 86'400));
    // An assertion rather than an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(writablePlayer().realNobilityInfo.has_value());
    EXPECT_EQ(writablePlayer().realNobilityInfo->name, "Baron");
    EXPECT_THAT(toasts(), testing::Contains(testing::HasSubstr("Baron")));
}

TEST_F(GoodsDialogTest, TheSingleMedalIsUsedByItsOwnIdOrBoughtAndEitherWayMakesTheRankThePlayers) {
    // One reply body serves both halves, since using an owned medal and buying one for immediate
    // use are both answered with the goods and the new rank.
    const std::string used = fmt::format(R"({{"goods": {{"gid": 117, "name": "Silver Medal", "endtime": {}}},
                                            "nobilityInfo": {{"id": 4, "name": "Viscount"}}}})",
                                         serverSeconds() + 86'400);
    auto* medal = openDialog<NobilityAddDialog>();
    advance(0.6f);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 117, "count": 1, "description": "Makes you a noble"}})");
    // The offer is for another medal, with gid 124 and id 900, so the 117 sent below can come only
    // from the owned goods.
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 900, "gid": 124, "oriPrice": 500}]})");
    EXPECT_EQ(medal->find<Label>("lbl_introduction")->text(), "Makes you a noble");
    forget();
    tapOn(medal, "btn_confirm");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"], 117);
    receive("Goods/useGoods", used);
    ASSERT_TRUE(writablePlayer().realNobilityInfo.has_value());
    EXPECT_EQ(writablePlayer().realNobilityInfo->name, "Viscount");

    // Clears the rank from the first half; otherwise the second half would pass on the old value.
    writablePlayer().realNobilityInfo.reset();
    medal = openDialog<NobilityAddDialog>();
    advance(0.6f);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 117, "count": 0}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 77, "gid": 117, "oriPrice": 250}]})");
    EXPECT_EQ(medal->find<Label>("btn_buy/imageview_cost/lbl_cost")->text(), "250");
    forget();
    tapOn(medal, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse"));
    // A purchase names the offer's id, 77, and not the gid of the goods, 117.
    EXPECT_EQ(lastRequest["id"], 77);
    receive("Shop/buyGoodsAndUse", used);
    ASSERT_TRUE(writablePlayer().realNobilityInfo.has_value());
    EXPECT_THAT(toasts(), testing::Contains(testing::HasSubstr("Viscount")));
}

TEST_F(GoodsDialogTest, AMoveWithoutAChosenProvinceLeavesItToTheServer) {
    auto* move = openDialog<MoveCityNormalDialog>();
    advance(0.6f);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 24, "count": 1, "name": "Compass"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 24, "gid": 24, "oriPrice": 300}]})");
    receive("World/getProvinceInfoList", R"({"provinceList": [{"province": 4, "name": "Ashford"}]})");
    // Buying is off while a piece is owned.
    EXPECT_FALSE(move->find<Widget>("btn_buy")->isEnabled());
    forget();
    tapOn(move, "btn_confirm");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Goods/changeCityPosition"));
    // No province was picked from the list, and 0 is what goes out in that case. The request
    // leaves only after the warning has been confirmed.
    EXPECT_EQ(lastRequest["province"], 0);
}

TEST_F(GoodsDialogTest, TheProvinceListStepsDownFrom264To4AndBack) {
    auto* move = openDialog<MoveCityNormalDialog>();
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 24, "count": 1, "name": "Compass"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 24, "gid": 24, "oriPrice": 300}]})");
    receive("World/getProvinceInfoList", R"({"provinceList": [{"province": 4, "name": "Ashford"}]})");
    advance(0.6f);
    auto* list = move->find<Widget>("panel_bg/spinner_pnl");
    EXPECT_EQ(list->position().y, 264);
    EXPECT_FALSE(shown(move, "panel_bg/spinner_pnl"));
    // Runs 60 frames and notes the height only when it changes, so idle frames don't matter but
    // each intermediate stop does. The starting height is not part of the result.
    const auto steps = [&] {
        std::vector<float> seen;
        float last = list->position().y;
        for (int frame = 0; frame < 60; ++frame) {
            step();
            if (list->position().y != last) seen.push_back(last = list->position().y);
        }
        return seen;
    };
    tapOn(move, "img_back/spinner_btn");
    EXPECT_TRUE(shown(move, "panel_bg/spinner_pnl"));
    // Five steps of 52: 264 - 5 * 52 = 4. The way back passes the same heights in reverse.
    EXPECT_THAT(steps(), ElementsAre(212, 160, 108, 56, 4));
    EXPECT_TRUE(shown(move, "spinner_back")) << "the backing once the list is down";
    tapOn(move, "img_back/spinner_btn");
    // The backing disappears with the tap, before the list starts to rise, while the list itself
    // stays visible until it is back at 264.
    EXPECT_FALSE(shown(move, "spinner_back"));
    EXPECT_THAT(steps(), ElementsAre(56, 108, 160, 212, 264));
    EXPECT_FALSE(shown(move, "panel_bg/spinner_pnl"));
}

TEST_F(GoodsDialogTest, AFarmOfLevelTenBecomesALumberMillFirstWithTheDearerGoods) {
    auto* change = openDialog<ChangeResourceBuildingDialog>(kCityId + 1, BuildingKind::Farmland, 10);
    EXPECT_EQ(lastRequest["gids"], "132");
    EXPECT_EQ(change->target(), BuildingKind::LumberMill);
    advance(0.6f);
    forget();
    // Tapped before either reply has arrived. Once the count of 1 is known the same tap works,
    // even though no offer came back.
    tapOn(change, "btn_confirm");
    EXPECT_TRUE(requests.empty());  // The confirm button waits for the count.
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 132, "count": 1}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    tapOn(change, "btn_confirm");
    EXPECT_THAT(requests, ElementsAre("Goods/changeResourceBuilding"));
    EXPECT_EQ(lastRequest["targetType"], 2);
}

TEST_F(GoodsDialogTest, TheFieldChangeListsTheTwoOtherKindsAndSlidesItsListBetweenNoughtAnd112) {
    // Building kinds count from 1 and the name table from 0, hence the subtraction.
    const auto name = [](BuildingKind kind) { return trAt("common_building_name", static_cast<int>(kind) - 1); };
    // Reads the chosen target first and then the two entries of the list, the same order as in the
    // table of cases.
    const auto offered = [](ChangeResourceBuildingDialog* change) {
        return std::array{text(change, "spinner_back_img/item_show_lbl"),
                          text(change, "pnl_item/spinner_back/img_item_1/lbl_itemname_1"),
                          text(change, "pnl_item/spinner_back/img_item_2/lbl_itemname_2")};
    };
    // The field's own kind is left out and the other three keep a fixed order, the first being the
    // preset target: a quarry gives farm, lumber mill, iron mine. Levels 9 and 10 sit on either
    // side of the change from goods 131 to goods 132.
    const struct {
        BuildingKind kind;
        int level;
        std::array<BuildingKind, 3> shown;
        const char* gid;
    } cases[] = {
        {BuildingKind::Farmland, 10, {BuildingKind::LumberMill, BuildingKind::Quarry, BuildingKind::IronMine}, "132"},
        {BuildingKind::Quarry, 9, {BuildingKind::Farmland, BuildingKind::LumberMill, BuildingKind::IronMine}, "131"},
        {BuildingKind::IronMine, 1, {BuildingKind::Farmland, BuildingKind::LumberMill, BuildingKind::Quarry}, "131"},
    };
    for (const auto& c : cases) {
        forget();
        auto* change = openDialog<ChangeResourceBuildingDialog>(kCityId + 1, c.kind, c.level);
        EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
        EXPECT_EQ(lastRequest["gids"], c.gid);
        EXPECT_EQ(change->target(), c.shown[0]);
        EXPECT_EQ(offered(change), (std::array{name(c.shown[0]), name(c.shown[1]), name(c.shown[2])}));
        receive("Goods/getSingleGoods", R"({"goods": {"count": 0}})");
        receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
        change->instantHideDialog();
    }

    auto* change = openDialog<ChangeResourceBuildingDialog>(kCityId + 1, BuildingKind::Quarry, 9);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 131, "count": 1, "description": "Turns a field."}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 9, "gid": 131, "oriPrice": 150}]})");
    advance(0.6f);
    auto* list = change->find<Widget>("pnl_item/spinner_back");
    const auto picture = [&] { return change->find<Button>("btn_spinner")->normalPictureName(); };
    // The closed list rests at 112 and the open one at 0.
    EXPECT_EQ(list->position(), (Vec2{0, 112}));
    for (const char* opener : {"btn_spinner", "spinner_back_img"}) {
        tapOn(change, opener);
        // The state and the button picture change with the tap itself; only the position lags
        // behind. After 0.25 seconds the list is still on its way, and after 0.55 it has arrived.
        EXPECT_TRUE(change->isListOpen());
        EXPECT_EQ(picture(), "KarthaneUI/school_ui/school_ui_combo_btn_up.png");
        advance(0.25f);
        EXPECT_GT(list->position().y, 0) << "it slides";
        advance(0.3f);
        EXPECT_EQ(list->position(), (Vec2{0, 0}));
        tapOn(change, opener);
        EXPECT_FALSE(change->isListOpen());
        EXPECT_EQ(picture(), "KarthaneUI/school_ui/school_ui_combo_btn_down.png");
        advance(0.6f);
        EXPECT_EQ(list->position(), (Vec2{0, 112}));
    }

    // Choosing the iron mine: the list now offers the farm and the lumber mill, and goes up at once.
    tapOn(change, "btn_spinner");
    advance(0.6f);
    // The second entry for a quarry is the iron mine. The list is rebuilt in the fixed order
    // afterwards: merely swapping the choice with the old target would have left the lumber mill
    // ahead of the farm.
    tapOn(change, "pnl_item/spinner_back/img_item_2");
    EXPECT_EQ(change->target(), BuildingKind::IronMine);
    EXPECT_EQ(offered(change),
              (std::array{name(BuildingKind::IronMine), name(BuildingKind::Farmland), name(BuildingKind::LumberMill)}));
    EXPECT_FALSE(change->isListOpen());
    // Checked without advancing time, so choosing an entry puts the list back with no slide,
    // unlike closing it with the button.
    EXPECT_EQ(list->position(), (Vec2{0, 112}));
    EXPECT_EQ(picture(), "KarthaneUI/school_ui/school_ui_combo_btn_down.png");

    EXPECT_EQ(text(change, "lbl_description"), "Turns a field.");
    EXPECT_EQ(text(change, "btn_buy/imageview_cost/lbl_cost"), "150");
    forget();
    tapOn(change, "btn_confirm");
    EXPECT_THAT(requests, ElementsAre("Goods/changeResourceBuilding"));
    EXPECT_EQ(lastRequest["buildingId"], kCityId + 1);
    EXPECT_EQ(lastRequest["targetType"], 4);
    // A reply with a non-zero ret is a refusal. The dialog stays open and still accepts another
    // confirm, which the next tap relies on.
    receive("Goods/changeResourceBuilding", R"({"ret": 3, "msg": "No."})");
    EXPECT_EQ(view().getDialog<ChangeResourceBuildingDialog>(), change) << "a refusal leaves the dialog open";
    tapOn(change, "btn_confirm");
    receive("Goods/changeResourceBuilding", fmt::format(R"({{"buildingId": {}, "targetType": 4}})", kCityId + 1));
    advance(0.6f);
    EXPECT_EQ(view().getDialog<ChangeResourceBuildingDialog>(), nullptr);
}

}  // namespace
