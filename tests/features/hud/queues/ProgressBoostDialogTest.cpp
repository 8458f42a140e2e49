/*
 * Opens the boost dialog and the dialog for the extra building queue, answers their requests with
 * canned replies and checks rows, counts and the next request. The boost dialog asks for the goods
 * of its kind of queue first and for the shop's offers once those are known, so replies must be
 * given in that order before its rows can be checked. Using or buying a good sends a request, and
 * the lists change with the reply. Between phases forget() clears the recorded requests, so that
 * later expectations see only new ones.
 */
#include <algorithm>
#include <iterator>

#include "engine/widgets/Label.h"
#include "features/hud/queues/MoreBuildingQueueDialog.h"
#include "features/hud/queues/ProgressBoostDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/types/Hud.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

// The four goods differ in what is owned, and the offers below cover 68 and 70. Together they give
// each case: 67 owned only, 68 sold only, 69 neither, 70 both.
constexpr std::string_view kGoods = R"({"goodsList": [
    {"gid": 67, "name": "Builder's Notes", "count": 2},
    {"gid": 68, "name": "Builder's Plans", "count": 0},
    {"gid": 69, "name": "Master's Plans", "count": 0},
    {"gid": 70, "name": "Architect's Tome", "count": 1}]})";
/// The shop sells only the second and the fourth.
constexpr std::string_view kOffers = R"({"goodsList": [
    {"id": 501, "gid": 68, "oriPrice": 40}, {"id": 502, "gid": 70, "oriPrice": 80}]})";

class ProgressBoostDialogTest : public HandlerTest {
protected:
    static std::int64_t now() { return serverSeconds(); }

    // The queue has been running for 600 seconds and its two ends are equal. The three numbers of
    // the place are sent along when a good is used, as inner, x and y.
    ProgressBoostDialog* openForBuilding(std::int64_t secondsLeft = 1800) {
        auto* dialog = openDialog<ProgressBoostDialog>();
        dialog->prepareShowBuilding(now() - 600, now() + secondsLeft, now() + secondsLeft, BoostPlace{1, 3, 4});
        return dialog;
    }
    std::vector<int> gids(const ProgressBoostDialog& dialog) {
        std::vector<int> shown;
        for (const MemGood& good : dialog.goods()) shown.push_back(good.gid);
        return shown;
    }
    /// The counts that the rows show beside their goods, in the order of the rows.
    static std::vector<std::string> shownCounts(const engine::Node& node) {
        // Goes through the tree depth first and adds the counts of each child's subtree to its
        // own.
        std::vector<std::string> counts;
        for (const auto& child : node.children()) {
            const auto* widget = dynamic_cast<const engine::Widget*>(child.get());
            // A hidden widget is left out with all that is below it, so a label inside a hidden
            // parent does not count as shown. Nodes that are not widgets are still searched.
            if (widget && !widget->isShown()) continue;
            if (child->name() == "text_count") counts.push_back(static_cast<const engine::Label&>(*child).text());
            std::ranges::copy(shownCounts(*child), std::back_inserter(counts));
        }
        return counts;
    }
    static int rowCount(ProgressBoostDialog& dialog) {
        auto* list = dialog.find<DynamicVListView>("panel_listview_goods/list_goods");
        // A missing list gives -1, which keeps it apart from a list that is there with no rows.
        return list ? list->getItemCount() : -1;
    }
};

TEST_F(ProgressBoostDialogTest, GoodsThatCanNeitherBeUsedNorBoughtLeaveTheList) {
    ProgressBoostDialog* dialog = openForBuilding();
    EXPECT_THAT(requests, ElementsAre("Goods/getMojiaGoods"));
    receive("Goods/getMojiaGoods", kGoods);
    EXPECT_THAT(requests, ElementsAre("Goods/getMojiaGoods", "Shop/getShopInfoByGids"));
    // The shop is asked about every good in the reply, owned or not, because an owned one may need
    // its price once it has been used up.
    EXPECT_EQ(lastRequest["gids"].asString(), "67,68,69,70");
    // No row stands before its offer is known.
    EXPECT_EQ(rowCount(*dialog), 0);
    receive("Shop/getShopInfoByGids", kOffers);
    EXPECT_THAT(gids(*dialog), ElementsAre(67, 68, 70));
    // No row is left over for the good that went, and one that is not owned shows no count.
    EXPECT_EQ(rowCount(*dialog), 3);
    // Three rows but two counts: 68 is in the list for its offer alone and has a count of 0, which
    // is not written.
    EXPECT_THAT(shownCounts(*dialog), UnorderedElementsAre("2", "1"));
}

TEST_F(ProgressBoostDialogTest, UsingAGoodShortensTheQueueAndCountsItOff) {
    ProgressBoostDialog* dialog = openForBuilding();
    receive("Goods/getMojiaGoods", kGoods);
    receive("Shop/getShopInfoByGids", kOffers);
    forget();

    dialog->onUseGood(dialog->goods().front());
    EXPECT_THAT(requests, ElementsAre("Goods/useMojiaGoods"));
    EXPECT_EQ(lastRequest["useType"].asInt(), 0);
    EXPECT_EQ(lastRequest["inner"].asInt(), 1);
    EXPECT_EQ(lastRequest["x"].asInt(), 3);
    EXPECT_EQ(lastRequest["y"].asInt(), 4);
    EXPECT_EQ(lastRequest["gid"].asInt(), 67);
    const std::int64_t end = now() + 1200;
    // Doubled braces stand for single ones in the formatted text; the three single pairs take the
    // start, the new end and the original end.
    receive("Goods/useMojiaGoods", fmt::format(R"({{"useType": 0, "goods": {{"gid": 67}},
        "queue": {{"stateStarttime": {}, "stateEndtime": {}, "originalEndtime": {}}}}})",
                                               now() - 600, end, now() + 1800));
    EXPECT_EQ(dialog->endTime(), end);
    EXPECT_EQ(dialog->goods().front().count, 1);

    // The last one owned goes, unless the shop sells it; then it waits with its price.
    dialog->onUseGood(dialog->goods().back());
    receive("Goods/useMojiaGoods", R"({"useType": 0, "goods": {"gid": 70}, "queue": {}})");
    // Good 70 went from 1 to 0 but is sold under offer 502, so it stays. The empty queue object in
    // these replies is accepted too.
    EXPECT_THAT(gids(*dialog), ElementsAre(67, 68, 70));
    EXPECT_EQ(dialog->goods().back().count, 0);
    dialog->onUseGood(dialog->goods().front());
    receive("Goods/useMojiaGoods", R"({"useType": 0, "goods": {"gid": 67}, "queue": {}})");
    // Good 67 is down from 2 to 0 after its second use and has no offer, so its row goes and two
    // remain.
    EXPECT_THAT(gids(*dialog), ElementsAre(68, 70));
    EXPECT_EQ(rowCount(*dialog), 2);
}

TEST_F(ProgressBoostDialogTest, ABoughtGoodAddsToTheCountShown) {
    ProgressBoostDialog* dialog = openForBuilding();
    receive("Goods/getMojiaGoods", kGoods);
    receive("Shop/getShopInfoByGids", kOffers);
    forget();
    // The offer is dereferenced at once, so the shop's reply must have come in before this line.
    // The purchase names the offer's id, 501, and not the gid of the good.
    dialog->onBuyGood(*dialog->offerFor(68));
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    EXPECT_EQ(lastRequest["id"].asInt(), 501);
    EXPECT_EQ(lastRequest["count"].asInt(), 1);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
    receive("Shop/buyGoods", R"({"goods": {"gid": 68, "name": "Builder's Plans", "count": 2}, "moneyCost": 40})");
    EXPECT_EQ(dialog->goods()[1].count, 2);
    // The reply to the purchase is enough to update the count; the goods are not fetched again.
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
}

TEST_F(ProgressBoostDialogTest, EachKindAsksForItsOwnGoodsAndUsesThemOnItsOwnQueue) {
    auto* barracks = openDialog<ProgressBoostDialog>();
    barracks->prepareShowDefence(now(), now() + 600, now() + 600, 44);
    receive("Goods/getXunlianshiGoods", R"({"goodsList": [{"gid": 80, "count": 1}]})");
    // A good can be used as soon as the goods are known; no shop reply has been given here.
    // Training queues are named by qid, marches by tid.
    barracks->onUseGood(barracks->goods().front());
    EXPECT_EQ(lastRequest["qid"].asInt(), 44);
    EXPECT_EQ(lastRequest["useType"].asInt(), 1);

    auto* march = openDialog<ProgressBoostDialog>();
    march->prepareShowTroop(now(), now() + 600, now() + 600, 71);
    receive("Goods/getJiXingjunGoods", R"({"goodsList": [{"gid": 90, "count": 3}]})");
    march->onUseGood(march->goods().front());
    EXPECT_EQ(lastRequest["tid"].asInt(), 71);
    // The goods were already requested when the dialog opened. Clearing the record makes sure that
    // the request found below is the new one.
    forget();
    // After a march is hurried its goods are asked for anew.
    receive("Goods/useJiXingjun",
            fmt::format(R"({{"queue": {{"id": 71, "starttime": {}, "endtime": {}}}}})", now(), now() + 200));
    EXPECT_EQ(march->endTime(), now() + 200);
    EXPECT_THAT(requests, Contains("Goods/getJiXingjunGoods"));
}

TEST_F(ProgressBoostDialogTest, TheLastSecondsAreCoveredAndTheEndClosesTheDialog) {
    ProgressBoostDialog* dialog = openForBuilding(3);
    step();
    EXPECT_TRUE(dialog->find<engine::Widget>("pnl_mask")->isEnabled());
    advance(3.5f);
    // The dialog is looked up by its type because the pointer from above may no longer be used
    // once the dialog has closed.
    EXPECT_EQ(view().getDialog(DialogType::ProgressBoostDialog), nullptr);
}

TEST_F(ProgressBoostDialogTest, AQueueOfNoLengthShowsAFullBar) {
    auto* dialog = openDialog<ProgressBoostDialog>();
    // Start, end and original end coincide, so the length is 0 and dividing by it would give no
    // usable share. The bar has to be filled without that division.
    dialog->prepareShowBarrack(now() + 100, now() + 100, now() + 100, 3);
    step();
    EXPECT_GE(dialog->find<engine::LoadingBar>("imageview_detail/imageview_loading_bg/loadingbar_progress")->percent(),
              1);
}

// ---- The extra building queue

using MoreBuildingQueueDialogTest = HandlerTest;

TEST_F(MoreBuildingQueueDialogTest, BuysOnlyWithAnOfferAndThenOffersToUse) {
    auto* dialog = openDialog<MoreBuildingQueueDialog>();
    // Both requests go out on opening without waiting for each other. The good's count decides
    // which of the two buttons is shown, and the offer decides whether buying does anything.
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 56, "name": "Builders' Guild", "count": 0}})");
    EXPECT_TRUE(dialog->find<engine::Widget>("btn_buy")->isShown());
    EXPECT_FALSE(dialog->find<engine::Widget>("btn_confirm")->isShown());

    // A list that does not start with the good leaves the dialog without an offer: it buys nothing.
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 9, "gid": 12, "oriPrice": 5}]})");
    forget();
    tapOn(dialog, "btn_buy");
    EXPECT_THAT(requests, IsEmpty());

    // Showing the dialog again repeats both requests, and this time the first offer is for good
    // 56, so the price appears and the purchase goes out with offer 31.
    dialog->prepareShow();
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 56, "name": "Builders' Guild", "count": 0}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 31, "gid": 56, "oriPrice": 100}]})");
    EXPECT_EQ(dialog->find<engine::Label>("btn_buy/imageview_cost/lbl_cost")->text(), "100");
    forget();
    tapOn(dialog, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    EXPECT_EQ(lastRequest["id"].asInt(), 31);
    receive("Shop/buyGoods", R"({"goods": {"gid": 56, "count": 1}})");
    // The purchase reply alone does not switch the buttons. The dialog asks for the good again,
    // and the count of 1 in that answer swaps buying for using.
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods", "Goods/getSingleGoods"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 56, "name": "Builders' Guild", "count": 1}})");
    EXPECT_TRUE(dialog->find<engine::Widget>("btn_confirm")->isShown());
    EXPECT_FALSE(dialog->find<engine::Widget>("btn_buy")->isShown());

    forget();
    tapOn(dialog, "btn_confirm");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 56);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
}

}  // namespace
