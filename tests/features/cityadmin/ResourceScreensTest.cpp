/*
 * Drives the city resource dialogs through a simulated client: a test opens a dialog, checks the
 * requests it sent, feeds in JSON replies and reads the widgets back. The fixture's requests,
 * lastRequest and events collect what the screens do, and forget() clears them so that the next
 * check sees just the following step. Replies and taps must come in the order a player would cause
 * them, because many checks concern what is shown between a request and its answer. Time moves
 * only through advance(), which carries dialogs through opening and closing and makes countdowns
 * tick.
 */
#include <fmt/format.h>

#include "app/events/City.h"
#include "app/events/Shop.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/CityInfoDialog.h"
#include "features/cityadmin/IncreaseMoraleDialog.h"
#include "features/cityadmin/ResourceBoosts.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace resourceRules;
using namespace LogicTriggerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Two iron packs, one owned and one sold; a wood pack that is neither owned nor sold.
constexpr std::string_view kPacks = R"({
    "goodsList": [{"gid": 205, "name": "Load of Iron", "count": 3, "subType": 2005},
                  {"gid": 206, "name": "Cart of Iron", "count": 0, "subType": 2005},
                  {"gid": 203, "name": "Load of Timber", "count": 0, "subType": 2003}],
    "shopList": [{"id": 206, "gid": 206, "oriPrice": 45}, {"id": 205, "gid": 205, "oriPrice": 40}]})";

// The wood numbers agree with each other: 1800 raised by the goods' 25 percent is 2250. A goldRate
// of 100 means no silver bonus.
constexpr std::string_view kProduct = R"({"productInfo": {"woodAddBase": 1800, "woodAddFinal": 2250,
    "woodAddRateTechnic": 0, "produceEffect": 100, "goldRate": 100, "cityResAdd": {"goodsWoodAdd": 25}}})";

// Adds the two ways into the panel and lookups for list rows, which the tests below share.
class ResourceScreensTest : public HandlerTest {
protected:
    // With topUp the dialog opens on the iron tab with packs alone; otherwise it opens on food
    // with the figures above the packs. The result is null if no such dialog is up after the
    // opening time.
    CityInfoDialog* openPanel(bool topUp = false) {
        topUp ? routes::showCityResource(ResourceType::Iron) : routes::showCityInfo();
        advance(0.6f);
        return view().getDialog<CityInfoDialog>();
    }

    static DynamicVListView& packList(NewResourcePanel& panel) {
        return *panel.find<DynamicVListView>("panel_content/panel_items/panel_list/list_packs");
    }

    // An empty path gives the row itself. The list hands out only rows it has created, so a
    // missing row or child throws with a message instead of being dereferenced as null.
    static Widget& rowAt(DynamicVListView& list, int index, std::string_view path) {
        Widget* row = list.getCreatedWidgetAt(index);
        if (!row) throw std::runtime_error("no row");
        Widget* found = path.empty() ? row : row->find<Widget>(path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return *found;
    }
};

TEST_F(ResourceScreensTest, FromTheTopBarEachTabShowsItsFiguresAndOnlyItsOwnPacks) {
    CityInfoDialog* dialog = openPanel();
    ASSERT_NE(dialog, nullptr);
    NewResourcePanel& panel = *dialog->panel();
    // Both requests go out on opening, figures first. The tab switches further down must work from
    // these two replies alone.
    EXPECT_THAT(requests, ElementsAre("City/getCityProduct", "Goods/getResourcePackList"));
    EXPECT_EQ(panel.selectedTab(), NewResourceTabIndex::Food);
    EXPECT_TRUE(panel.find<Widget>("panel_content/panel_stats")->isEnabled());

    // Before the figures come, a tab shows zeros; they fill in with the reply.
    panel.switchTo(NewResourceTabIndex::Wood);
    // The label is looked up once and kept, since switching tabs refills the same widget.
    auto* title = panel.find<Label>("panel_content/panel_stats/text_final_add");
    EXPECT_EQ(title->text(), "Gain: 0/h");
    receive("City/getCityProduct", kProduct);
    EXPECT_EQ(title->text(), "Gain: 2,250/h");

    receive("Goods/getResourcePackList", kPacks);
    // The reply holds packs of two kinds; the wood tab keeps those of subType 2003.
    EXPECT_THAT(panel.shownPacks(), ElementsAre(testing::Field(&MemGood::gid, 203)));
    DynamicVListView& list = packList(panel);
    // The wood pack has no offer: neither button.
    EXPECT_FALSE(rowAt(list, 0, "btn_buy").isEnabled());
    // Count 0 rules out using the pack, and with no entry in shopList it cannot be bought either.
    EXPECT_FALSE(rowAt(list, 0, "btn_use").isEnabled());

    panel.switchTo(NewResourceTabIndex::Iron);
    ASSERT_EQ(list.getItemCount(), 2);
    // The first pack is owned and also has an offer at 40, yet only its use button shows: owning a
    // pack takes precedence over selling it.
    EXPECT_TRUE(rowAt(list, 0, "btn_use").isEnabled());
    EXPECT_FALSE(rowAt(list, 0, "btn_buy").isEnabled());
    EXPECT_TRUE(rowAt(list, 1, "btn_buy").isEnabled());
    // shopList is in the opposite order to goodsList, so 45 appears here only if offers are
    // matched by gid and not by position.
    EXPECT_EQ(dynamic_cast<Label&>(rowAt(list, 1, "btn_buy/imageview_cost/text_cost")).text(), "45");

    // The row that showed the sold pack is used again for the wood pack, and must not sell it.
    panel.switchTo(NewResourceTabIndex::Wood);
    EXPECT_FALSE(rowAt(list, 0, "btn_buy").isEnabled());
    panel.switchTo(NewResourceTabIndex::Stone);
    EXPECT_EQ(list.getItemCount(), 0);
    EXPECT_THAT(requests, ElementsAre("City/getCityProduct", "Goods/getResourcePackList")) << "no new request";

    panel.switchTo(NewResourceTabIndex::Wood);
    // A pack used elsewhere asks again, and a reply that sends only what changed keeps the other figures.
    const MemGood timber{.gid = 203, .count = 1};
    trigger<GoodsUsed>(&timber);
    receive("City/getCityProduct", R"({"productInfo": {"woodAddFinal": 2400, "cityResAdd": {"fieldWoodAdd": 5}}})");
    EXPECT_EQ(title->text(), "Gain: 2,400/h");
    EXPECT_EQ(panel.product().woodAddBase, 1800);
    // The merge reaches into the nested object: cityResAdd arrives with fieldWoodAdd alone, and
    // the goods' 25 from the first reply must survive beside it.
    EXPECT_EQ(panel.product().cityResAdd.goodsWoodAdd, 25);
    EXPECT_EQ(panel.product().cityResAdd.fieldWoodAdd, 5);
    panel.switchTo(NewResourceTabIndex::Iron);
    // Clears the earlier requests so that the tap's own request stands alone, then starts
    // recording the event expected after the purchase.
    forget();
    record<NeedsChanged>();
    tapOn(&rowAt(list, 1, "btn_buy"));
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse"));
    // The id sent is that of the shop offer. Here it equals the gid; the boost test uses different
    // numbers for the two.
    EXPECT_EQ(lastRequest["id"].asInt(), 206);
    EXPECT_EQ(lastRequest["count"].asInt(), 1);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
    receive("Shop/buyGoodsAndUse", R"({"goods": {"gid": 206, "count": 0}, "moneyCost": 45, "buyCount": 1})");
    // A completed purchase has two effects: listeners are told that needs have changed, and the
    // city's resources are requested again.
    EXPECT_THAT(events, Are<NeedsChanged>());
    EXPECT_THAT(requests, testing::Contains(std::string(kSyncResources)));
}

TEST_F(ResourceScreensTest, APackUsedSeveralAtOnceCountsDownInItsRow) {
    CityInfoDialog* dialog = openPanel(true);
    NewResourcePanel& panel = *dialog->panel();
    EXPECT_EQ(panel.selectedTab(), NewResourceTabIndex::Iron);
    EXPECT_FALSE(panel.find<Widget>("panel_content/panel_stats")->isEnabled()) << "packs only";
    // The packs fill in without the figures' reply, so neither reply has to wait for the other.
    receive("Goods/getResourcePackList", kPacks);
    forget();
    record<NeedsChanged>();

    // The count in this event is what is left, not what was used: the row goes from 3 straight to
    // 1, not to 2.
    MemGood used{.gid = 205, .count = 1};
    trigger<MultiGoodsUsed>(used);
    EXPECT_EQ(panel.shownPacks().front().count, 1);
    EXPECT_EQ(dynamic_cast<Label&>(rowAt(packList(panel), 0, "imageview_own_count/text_count")).text(), "1");
    // At zero the row changes sides: the pack's offer from the first reply, unused while it was
    // owned, now enables the buy button.
    used.count = 0;
    trigger<MultiGoodsUsed>(used);
    EXPECT_TRUE(rowAt(packList(panel), 0, "btn_buy").isEnabled()) << "the last one gone, it is offered";
    // Two uses give two events and two resource requests; they are not merged into one.
    EXPECT_EQ(events, (std::vector<int>{NeedsChanged::kNumber, NeedsChanged::kNumber}));
    EXPECT_THAT(requests, ElementsAre(kSyncResources, kSyncResources));
}

TEST_F(ResourceScreensTest, TheBreakdownFollowsNewFiguresAndItsBoostsAskForUnownedGoodsInOrder) {
    CityInfoDialog* dialog = openPanel();
    NewResourcePanel& panel = *dialog->panel();
    receive("City/getCityProduct", kProduct);
    receive("Goods/getResourcePackList", kPacks);
    panel.switchTo(NewResourceTabIndex::Wood);
    forget();
    auto& totals = *panel.find<DynamicVListView>("panel_content/panel_stats/listview_stats");
    // Row 2 is the total bonus, whose button opens the breakdown. The base row's button, where
    // present, opens a notice instead.
    tapOn(&rowAt(totals, 2, "btn_add_buff"));
    auto* breakdown = view().getDialog<NewResourceBuffDetailDialog>();
    ASSERT_NE(breakdown, nullptr);
    EXPECT_THAT(requests, ElementsAre("Buffer/getUserBufferByType"));
    // The breakdown asks for the buff of the tab it was opened from; wood is buff type 2.
    EXPECT_EQ(lastRequest["bufType"].asInt(), 2);
    EXPECT_EQ(breakdown->rows()[3], (BonusRow{"main_resource_detail_txt_itemadd", 25}));

    // The end is an absolute server time. 3725 seconds are 1 x 3600 + 2 x 60 + 5, shown as
    // 01:02:05.
    const std::int64_t end = serverSeconds() + 3725;
    receive("Buffer/getUserBufferByType",
            fmt::format(R"({{"buffer": {{"buftype": 2, "name": "Wood boost", "endtime": {}}}}})", end));
    // The buff row is found as the first child of its panel and checked by type, so adding a
    // widget before it would break this lookup.
    auto* buff = dynamic_cast<ResourceBufferItem*>(breakdown->find<Widget>("panel_boost")->children().front().get());
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->find<Label>("imageview_time_bg/text_left_time")->text(), "01:02:05");
    // Slightly more than one second, so that exactly one tick falls inside it.
    advance(1.05f);
    EXPECT_EQ(buff->find<Label>("imageview_time_bg/text_left_time")->text(), "01:02:04");

    // New figures refill the open breakdown for the tab on show.
    forget();
    // A default good that matches none of the packs is enough: the figures are requested again
    // whatever was used.
    const MemGood usedGoods;
    trigger<GoodsUsed>(&usedGoods);
    receive("City/getCityProduct", R"({"productInfo": {"cityResAdd": {"goodsWoodAdd": 0}}})");
    EXPECT_EQ(breakdown->rows()[3].percent, 0);
    // The refilled breakdown also asks for its buff again, after the figures have arrived.
    EXPECT_THAT(requests, ElementsAre("City/getCityProduct", "Buffer/getUserBufferByType"));

    auto* boosts = openDialog<ResourceBoostDialog>(ResourceType::Gold);
    EXPECT_EQ(lastRequest["speedType"].asInt(), 5);
    // Goods 30 and 12 are unowned and need an offer, so they are asked for in ascending order,
    // joined by a comma. 601 is owned and left out of the request, but still counts among the
    // three goods held.
    receive("Goods/getProductSpeedGoods",
            R"({"goodsList": [{"gid": 30, "count": 0}, {"gid": 601, "count": 2}, {"gid": 12, "count": 0}]})");
    EXPECT_EQ(lastRequest["gids"].asString(), "12,30");
    EXPECT_EQ(boosts->goods().size(), 3u);
}

TEST_F(ResourceScreensTest, TheMoraleGoodsAreUsedByTheirOwnIdAndBoughtOnlyPastTheirCooldown) {
    auto* morale = openDialog<IncreaseMoraleDialog>();
    advance(0.6f);
    // The goods and their offer come in separate replies, and a purchase needs both.
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    EXPECT_FALSE(morale->find<Widget>("panel/btn_use")->isEnabled());
    // A count of 0 makes the goods a case for buying, but without an offer there is no id to buy
    // by.
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 58, "name": "Festival Wine", "count": 0}})");
    EXPECT_FALSE(morale->find<Widget>("panel/btn_buy")->isEnabled()) << "no offer yet";
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 77, "gid": 58, "oriPrice": 25}]})");
    EXPECT_TRUE(morale->find<Widget>("panel/btn_buy")->isEnabled());

    forget();
    // The tap does not buy yet. It first asks how long the goods must still wait, and the purchase
    // depends on that answer.
    tapOn(morale, "panel/btn_buy");
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsCdTime"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 58);
    // 90 seconds is written as 1m 30s. The request list checked after the toast still has its
    // single entry, so nothing was bought.
    receive("Goods/getGoodsCdTime", R"({"cdTime": 90})");
    EXPECT_THAT(toasts(), ElementsAre(testing::StartsWith("You can use this again in 1m 30s")));
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsCdTime"));
    tapOn(morale, "panel/btn_buy");
    // With no waiting time left the purchase follows by itself, using offer id 77 and not the gid
    // 58 that the cool-down question used.
    receive("Goods/getGoodsCdTime", R"({"cdTime": 0})");
    EXPECT_EQ(lastRequest["id"].asInt(), 77);
    receive("Shop/buyGoodsAndUse", R"({"goods": {"gid": 58, "count": 0}, "moneyCost": 25, "buyCount": 1})");
    // The dialog closes on the reply to the purchase.
    EXPECT_EQ(morale->getDialogShowState(), DialogShowState::Hiding);

    // Owned, it is used by its own id, without asking for the cool-down.
    auto* owned = openDialog<IncreaseMoraleDialog>();
    advance(0.6f);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 58, "count": 2}})");
    // An empty offer list does not matter here, because owned goods are used without one.
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    forget();
    tapOn(owned, "panel/btn_use");

    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 58);
    // One is still left, yet the dialog closes: each use ends the visit.
    receive("Goods/useGoods", R"({"goods": {"gid": 58, "count": 1}})");
    EXPECT_EQ(owned->getDialogShowState(), DialogShowState::Hiding);
}

// Before its buff is told the row shows no icon and a blank name; a buff without an end hides its time, one past its
// end shows zero time.
TEST_F(ResourceScreensTest, TheBuffRowIsBlankUntilItsBuffComesAndShowsTheTimeOnlyOfOneThatEnds) {
    auto* row = addWidget<ResourceBufferItem>();
    forget();
    // Tried on its own, outside the breakdown: the row sends its own request and raises the busy
    // overlay while it waits.
    row->prepareShow(ResourceType::Gold);
    EXPECT_THAT(requests, ElementsAre("Buffer/getUserBufferByType"));
    EXPECT_EQ(lastRequest["bufType"].asInt(), 15);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    EXPECT_FALSE(shown(row, "imageview_buff_icon"));
    // The blank is a single space, not an empty string, so a comparison with an empty text would
    // fail.
    EXPECT_EQ(text(row, "text_buff_name"), " ");

    // An end time of 0 stands for a buff that does not run out, so the time background is hidden
    // instead of showing zero.
    receive("Buffer/getUserBufferByType", R"({"buffer": {"buftype": 15, "name": "Silver boost", "endtime": 0}})");
    EXPECT_TRUE(shown(row, "imageview_buff_icon"));
    EXPECT_EQ(text(row, "text_buff_name"), "Silver boost");
    EXPECT_FALSE(shown(row, "imageview_time_bg"));

    // The same row is turned to another resource without being rebuilt, so nothing of the silver
    // buff may stay behind.
    row->prepareShow(ResourceType::Food);
    EXPECT_EQ(lastRequest["bufType"].asInt(), 1);
    EXPECT_EQ(text(row, "text_buff_name"), " ") << "the old buff's name goes while the new one is asked for";
    // The end lies five seconds in the past. The remaining time stops at zero and does not go
    // negative, and its background stays visible, unlike for an end of 0.
    receive("Buffer/getUserBufferByType",
            fmt::format(R"({{"buffer": {{"buftype": 1, "name": "Harvest", "endtime": {}}}}})", serverSeconds() - 5));
    EXPECT_TRUE(shown(row, "imageview_time_bg"));
    EXPECT_EQ(text(row, "imageview_time_bg/text_left_time"), "00:00:00");

    forget();
    // A value that matches no resource has no buff type to ask for, so the row sends nothing.
    row->prepareShow(static_cast<ResourceType>(7));
    EXPECT_THAT(requests, IsEmpty()) << "no such resource";
}

// The breakdown writes each source as a bare integer and a percent sign, a negative one with its sign.
TEST_F(ResourceScreensTest, TheBreakdownWritesEachSourceAsABarePercent) {
    // The values cover the forms a percent can take: above a thousand, negative, small and zero.
    ProductInfo product;
    product.foodAddRateTechnic = 1500;
    product.chiefAdd = -10;
    product.cityResAdd.fieldFoodAdd = 3;
    product.cityResAdd.goodsFoodAdd = 0;
    product.foodAddRateVip = 12;
    product.goldRate = 100;
    auto* dialog = openDialog<NewResourceBuffDetailDialog>(NewResourceTabIndex::Food, product);
    // Reads the list afresh on each call, so the same lambda serves before and after the dialog is
    // refilled.
    const auto shownRows = [&] {
        auto& list = *dialog->find<DynamicVListView>("listview_items");
        std::vector<std::string> rows;
        for (int i = 0; i < list.getItemCount(); ++i)
            rows.push_back(text(rowAt(list, i, ""), "text_key") + " " + text(rowAt(list, i, ""), "text_value"));
        return rows;
    };
    // A source of zero keeps its line, and 1500 gets no thousands separator.
    EXPECT_THAT(shownRows(),
                ElementsAre("Research 1500%", "City official -10%", "Wild fields 3%", "Goods 0%", "VIP 12%"));
    // Preparing the open dialog again replaces its rows: food's five give way to silver's two. A
    // goldRate of 100 less the plain 100 leaves 0 for goods.
    dialog->prepareShow(NewResourceTabIndex::Silver, product);
    EXPECT_THAT(shownRows(), ElementsAre("Goods 0%", "VIP 0%"));
}

// The boost dialog writes the gold as a bare integer, uses and buys with the fields the server takes, and asks for
// its goods again after a use and after a purchase elsewhere, but not after its own purchase.
TEST_F(ResourceScreensTest, TheBoostsUseAndBuyWithTheirFieldsAndAskAgainAfterAUse) {
    // Set before the dialog opens, because the gold label is read without any further event.
    writablePlayer().user.money = 12345;
    auto* boosts = openDialog<ResourceBoostDialog>(ResourceType::Stone);
    advance(0.6f);
    EXPECT_EQ(lastRequest["speedType"].asInt(), 2);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    EXPECT_EQ(text(boosts, "imageview_detail/imageview_money_count_bg/text_gold_count"), "12345");
    forget();
    receive("Goods/getProductSpeedGoods",
            R"({"goodsList": [{"gid": 31, "name": "Quarry horn", "count": 1200}, {"gid": 32, "count": 0}]})");
    // The offers are asked for once the goods are known, and just for 32, the one with count 0.
    EXPECT_THAT(requests, ElementsAre("Shop/getShopInfoByGids"));
    EXPECT_EQ(lastRequest["gids"].asString(), "32");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 902, "gid": 32, "oriPrice": 1500}]})");
    auto& list = *boosts->find<DynamicVListView>("panel_listview_goods/list_goods");
    ASSERT_EQ(list.getItemCount(), 2);
    EXPECT_EQ(text(rowAt(list, 0, ""), "imageview_own_count/text_count"), "1200");
    // Each row shows one of the two buttons: use for what is owned, buy for what is not.
    EXPECT_TRUE(usable(rowAt(list, 0, ""), "btn_use"));
    EXPECT_FALSE(shown(rowAt(list, 0, ""), "btn_buy"));
    EXPECT_TRUE(usable(rowAt(list, 1, ""), "btn_buy"));
    EXPECT_FALSE(shown(rowAt(list, 1, ""), "btn_use"));

    forget();
    tapOn(&rowAt(list, 0, "btn_use"));
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 31);
    EXPECT_EQ(lastRequest["cityId"].asInt(), 0);
    // The reply gives the new count, but the dialog still fetches the whole list again, with the
    // same speed type.
    receive("Goods/useGoods", R"({"goods": {"gid": 31, "count": 1199}})");
    EXPECT_EQ(requests.back(), "Goods/getProductSpeedGoods");
    EXPECT_EQ(lastRequest["speedType"].asInt(), 2);
    // Both requests started by the use are answered before the next step, so the second row has
    // its offer again when it is tapped.
    receive("Goods/getProductSpeedGoods", R"({"goodsList": [{"gid": 31, "count": 1199}, {"gid": 32, "count": 0}]})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 902, "gid": 32, "oriPrice": 1500}]})");

    forget();
    tapOn(&rowAt(list, 1, "btn_buy"));
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse"));
    // The shop takes the offer's id, 902, where a use takes the gid; here the two numbers differ
    // and cannot be confused.
    EXPECT_EQ(lastRequest["id"].asInt(), 902);
    EXPECT_EQ(lastRequest["count"].asInt(), 1);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
    EXPECT_EQ(lastRequest["cityId"].asInt(), 0);
    EXPECT_EQ(lastRequest["hid"].asInt(), 0);
    receive("Shop/buyGoodsAndUse", R"({"goods": {"gid": 32, "count": 0}, "moneyCost": 1500, "buyCount": 1})");
    EXPECT_THAT(requests, testing::Not(testing::Contains("Goods/getProductSpeedGoods")));

    forget();
    // Raised directly, as another screen's purchase would be. The dialog cannot know the new
    // counts and has to ask.
    trigger<GoodsBought>(MemGood{.gid = 32, .count = 1}, 1);
    EXPECT_THAT(requests, ElementsAre("Goods/getProductSpeedGoods"));
}

// The whole screen at the origin, its title backdrop across the top, the title bar with the purse above it; a show
// type of its own makes a resource panel that asks for nothing.
TEST_F(ResourceScreensTest, TheCityInfoDialogCoversTheScreenUnderItsTitleAndAnUnknownShowTypeAsksNothing) {
    CityInfoDialog* dialog = openPanel();
    EXPECT_EQ(dialog->contentSize(), (Size{720, 1280}));
    EXPECT_EQ(dialog->position(), (Vec2{0, 0}));
    const Widget* backdrop = nullptr;
    const GeneralTitleBar* title = nullptr;
    // These children are found by type and drawing order, not by name: the backdrop is the image
    // at order 1, and the bar lies above it at 2.
    for (const auto& child : dialog->children()) {
        if (auto* image = dynamic_cast<const ImageView*>(child.get()); image && image->zOrder() == 1) backdrop = image;
        if (auto* bar = dynamic_cast<const GeneralTitleBar*>(child.get())) title = bar;
    }
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->contentSize(), (Size{720, 98}));
    // The backdrop is 98 high at the top of a 1280 screen, so its centre is at 1280 - 49 = 1231,
    // halfway across 720.
    EXPECT_THAT(backdrop->convertToWorldSpace(backdrop->localBounds().center()), IsNear({360, 1231}));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->zOrder(), 2);
    auto& bar = *const_cast<GeneralTitleBar*>(title);
    EXPECT_EQ(text(bar, "txt_title"), "City Resources");
    EXPECT_TRUE(shown(bar, "btn_inapp_purchase"));
    // Answering both requests takes down the busy overlay before the back button is tapped.
    receive("City/getCityProduct", kProduct);
    receive("Goods/getResourcePackList", kPacks);
    tapOn(&bar, "btn_back_Clone");
    EXPECT_EQ(dialog->getDialogShowState(), DialogShowState::Hiding);
    // Hiding takes time; only after it has run is the dialog no longer found.
    advance(0.6f);
    EXPECT_EQ(view().getDialog<CityInfoDialog>(), nullptr);

    forget();
    // Built by hand, because the routes open just the two known show types. prepareShow has to
    // come before showDialog, so that the dialog knows its type when it appears.
    auto* odd = engine::create<CityInfoDialog>();
    odd->prepareShow(static_cast<CityInfoShowType>(2));
    view().showDialog(odd, nullptr);
    advance(0.6f);
    EXPECT_THAT(requests, IsEmpty());
    // The panel must still exist, so that code calling panel() does not meet a null pointer.
    ASSERT_NE(odd->panel(), nullptr);
}

// The page about the city's figures has its eight texts and closes on its button.
TEST_F(ResourceScreensTest, TheIntroductionShowsItsEightTextsAndCloses) {
    auto* page = openDialog<IntroductionDialog>();
    advance(0.6f);
    // The labels are numbered from 1, and each is checked by its path so that a failure names the
    // one that is empty.
    for (int n = 1; n <= 8; ++n) {
        const std::string path = fmt::format("img_back/lbl_cityinfo_description_{}", n);
        EXPECT_FALSE(text(page, path).empty()) << path;
    }
    tapOn(page, "img_back/btn_close");
    EXPECT_EQ(page->getDialogShowState(), DialogShowState::Hiding);
}

// A pack row writes its price as a bare integer, and its use button opens the choice of how many, preset to all.
TEST_F(ResourceScreensTest, APackRowWritesItsPriceBareAndOffersToUseAllOfItsCount) {
    NewResourcePanel& panel = *openPanel(true)->panel();
    receive("City/getCityProduct", kProduct);
    // The owned pack has no offer and the unowned one has, which gives one row of each kind under
    // the iron tab.
    receive("Goods/getResourcePackList", R"({"goodsList": [{"gid": 205, "name": "Load of Iron", "count": 3,
            "subType": 2005}, {"gid": 207, "name": "Wagon of Iron", "count": 0, "subType": 2005}],
            "shopList": [{"id": 17, "gid": 207, "oriPrice": 1500}]})");
    DynamicVListView& list = packList(panel);
    ASSERT_EQ(list.getItemCount(), 2);
    EXPECT_EQ(text(rowAt(list, 0, ""), "imageview_own_count/text_count"), "3");
    EXPECT_EQ(text(rowAt(list, 1, ""), "btn_buy/imageview_cost/text_cost"), "1500");
    // The tap does not use a pack at once; it opens the count dialog, which starts at the 3 owned.
    tapOn(&rowAt(list, 0, "btn_use"));
    auto* count = view().getDialog<UseMultiGoodsDialog>();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->number(), 3);
}

// The morale goods show neither button until the goods are told, and an offer list that does not lead with them
// leaves the price as it was.
TEST_F(ResourceScreensTest, TheMoraleButtonsWaitForTheGoodsAndOnlyTheirOwnOfferSetsThePrice) {
    auto* morale = openDialog<IncreaseMoraleDialog>();
    advance(0.6f);
    EXPECT_FALSE(shown(morale, "panel/btn_buy"));
    EXPECT_FALSE(shown(morale, "panel/btn_use"));
    // The offer is asked for by the fixed gid 58 before any goods have been told, so the two
    // replies may come in either order. This test sends the offer first.
    EXPECT_EQ(lastRequest["gids"].asString(), "58");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 77, "gid": 58, "oriPrice": 25}]})");
    EXPECT_FALSE(shown(morale, "panel/btn_buy")) << "the offer alone shows no button";
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 58, "name": "Festival Wine", "count": 1234,
                                                  "description": "Cheers the people"}})");
    EXPECT_EQ(text(morale, "panel/imageview_own_count/text_count"), "1234");
    EXPECT_EQ(text(morale, "panel/text_name"), "Festival Wine");
    EXPECT_EQ(text(morale, "panel/text_description"), "Cheers the people");
    EXPECT_TRUE(usable(morale, "panel/btn_use"));
    EXPECT_FALSE(shown(morale, "panel/btn_buy"));
    // The price is written even while the buy button is hidden, so it is ready if the button
    // appears later.
    EXPECT_EQ(text(morale, "panel/btn_buy/imageview_cost/text_cost"), "25");
    // Only the first entry is considered: it belongs to gid 12, so neither its 900 nor the 30
    // offered for gid 58 further down replaces the 25.
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 78, "gid": 12, "oriPrice": 900}, {"id": 79, "gid": 58,
                                                          "oriPrice": 30}]})");
    EXPECT_EQ(text(morale, "panel/btn_buy/imageview_cost/text_cost"), "25");
}

/// What a figure row shows: its name, its value as written, the value's colour and whether its button is there.
struct ShownFigure {
    std::string name, value;
    Color3 colour;
    bool button;
    // Comparing every member lets a test check a whole list of rows with one EXPECT_EQ.
    bool operator==(const ShownFigure&) const = default;
    // GoogleTest finds this function by its name and argument type and uses it in failure
    // messages. The casts make the colour channels print as numbers.
    friend void PrintTo(const ShownFigure& row, std::ostream* out) {
        *out << row.name << " | " << row.value << " | (" << int(row.colour.r) << ", " << int(row.colour.g) << ", "
             << int(row.colour.b) << ")" << (row.button ? " +button" : "");
    }
};

class ResourceFiguresTest : public ResourceScreensTest {
protected:
    // Turns the visible rows into plain values in list order, so that text, colour and button are
    // compared together.
    static std::vector<ShownFigure> figureRows(NewResourcePanel& panel) {
        auto& list = *panel.find<DynamicVListView>("panel_content/panel_stats/listview_stats");
        std::vector<ShownFigure> rows;
        for (int i = 0; i < list.getItemCount(); ++i) {
            Widget& row = rowAt(list, i, "");
            rows.push_back({text(row, "label_name"), text(row, "text_value"), row.find<Label>("text_value")->color(),
                            usable(row, "btn_add_buff")});
        }
        return rows;
    }
};

// Every figure is written in the form its kind of value takes: hourly amounts with separators and "/h", percents as
// bare integers, limits in the short form; and the tab buttons count the city's amounts with separators.
TEST_F(ResourceFiguresTest, EachFigureIsWrittenInItsOwnFormAndColour) {
    // Filled before the panel opens, since the tab buttons show these amounts without waiting for
    // a reply. The initialisers have to follow the order in which the struct declares its fields.
    writableCity().cityResource = {.cid = kCityId,
                                   .food = 12345.9f,
                                   .foodMax = 123456.0f,
                                   .gold = 1234567.0f,
                                   .goldMax = 2500000.0f,
                                   .heroFee = 1040.5f,
                                   .iron = 999.0f,
                                   .ironMax = 1950.0f,
                                   .people = 123450,
                                   .rock = 1000.0f,
                                   .tax = 5,
                                   .wood = 0.5f,
                                   .woodMax = 999.0f};
    CityInfoDialog* dialog = openPanel();
    NewResourcePanel& panel = *dialog->panel();
    NewResourceTabGroup* tabs = nullptr;
    // The tab group is picked out by its type among the children of its holder.
    for (const auto& child : panel.find<Widget>("panel_content/panel_tabs")->children()) {
        if (auto* group = dynamic_cast<NewResourceTabGroup*>(child.get())) tabs = group;
    }
    ASSERT_NE(tabs, nullptr);
    // Fractions are cut, not rounded: 12345.9 shows as 12,345 and 0.5 as 0.
    EXPECT_EQ(text(tabs, "btn_food/text_count"), "12,345");
    EXPECT_EQ(text(tabs, "btn_wood/text_count"), "0");
    EXPECT_EQ(text(tabs, "btn_stone/text_count"), "1,000");
    EXPECT_EQ(text(tabs, "btn_iron/text_count"), "999");
    EXPECT_EQ(text(tabs, "btn_silver/text_count"), "1,234,567");

    receive("City/getCityProduct", R"({"productInfo": {
        "foodAddBase": 5000, "foodAddFinal": 12000, "foodArmyUse": 3000, "foodArmyUseRate": 99,
        "foodUseInUnionMemberTroops": 1000, "foodAddRateTechnic": 1000, "foodAddRateVip": 100, "chiefAdd": 50,
        "woodAddBase": 1800, "woodAddFinal": 2250, "woodAddRateTechnic": -80, "woodAddRateVip": 0,
        "goldRate": 1300, "produceEffect": 99.9,
        "cityResAdd": {"fieldFoodAdd": 30, "goodsFoodAdd": 20, "goodsWoodAdd": 5}}})");
    receive("Goods/getResourcePackList", kPacks);
    // Black is the plain tone, red marks a base made below full efficiency, and green marks troops
    // charged less than in full.
    const Color3 black{0, 0, 0}, red{129, 0, 6}, green{0, 129, 6};
    // Total bonuses: food 1000 + 100 + 50 + 30 + 20 = 1200, wood -80 + 50 + 5 = -25, iron just the
    // official's 50, silver 1300 - 100 = 1200. Short limits are cut to one decimal, so 123456 is
    // 123.4k and 1950 is 1.9k, while 999 stays whole. Silver's base stays black although the
    // efficiency is 99.9.
    const struct {
        NewResourceTabIndex tab;
        std::string title;
        std::vector<ShownFigure> rows;
    } cases[] = {
        {NewResourceTabIndex::Food,
         "Gain: 9,030/h",  // 12000 - 3000 x 0.99
         {{"Base output", "5,000/h", red, true},
          {"Storage limit", "123.4k", black, false},
          {"Total bonus", "1200%", black, true},
          {"Eaten by your troops", "1,980/h", green, false},  // (3000 - 1000) x 99 / 100
          {"Eaten by allied troops", "990/h", green, false}}},
        {NewResourceTabIndex::Wood,
         "Gain: 2,250/h",
         {{"Base output", "1,800/h", red, true},
          {"Storage limit", "999", black, false},
          {"Total bonus", "-25%", black, true}}},
        {NewResourceTabIndex::Iron,
         "Gain: 0/h",
         {{"Base output", "0/h", red, true},
          {"Storage limit", "1.9k", black, false},
          {"Total bonus", "50%", black, true}}},
        // Silver: 5 x 123450 x 0.001 x 10 = 6172; 1300 x 6172 / 100 = 80236, less 1040.5 is 79195.
        {NewResourceTabIndex::Silver,
         "Gain: 79,195/h",
         {{"Base output", "6,172/h", black, false},
          {"Storage limit", "2.5m", black, false},
          {"Total bonus", "1200%", black, true},
          {"Heroes' pay", "1,040/h", black, false}}},
    };
    for (const auto& c : cases) {
        // One panel goes through the tabs in turn, so a row, colour or button left over from the
        // previous tab would show up as a difference.
        panel.switchTo(c.tab);
        EXPECT_EQ(text(panel, "panel_content/panel_stats/text_final_add"), c.title) << int(c.tab);
        EXPECT_EQ(figureRows(panel), c.rows) << int(c.tab);
    }

    // The notice of a reduced output explains it, with nothing to cancel.
    panel.switchTo(NewResourceTabIndex::Food);
    // Row 0 is the base output, whose button opens the explanation and not the breakdown.
    tapOn(&rowAt(*panel.find<DynamicVListView>("panel_content/panel_stats/listview_stats"), 0, "btn_add_buff"));
    auto* notice = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(text(notice, "img_back/lbl_title"), "Bonus details");
    EXPECT_EQ(text(notice, "img_back/txt_context"), tr("main_resource_detail_low_produce_effect"));
    EXPECT_FALSE(shown(notice, "img_back/img_warning_1")) << "no warning signs";
}

TEST_F(ResourceFiguresTest, ThePanelAsksForItsFiguresAndPacksBehindTheBusyOverlayAndLaysOutForWhatItShows) {
    const auto busy = [] { return view().getRunningScene()->globalMask()->isRequestingShown(); };
    const auto height = [](Widget& root, std::string_view path) {
        return root.find<Widget>(path)->contentSize().height;
    };
    NewResourcePanel& full = *openPanel()->panel();
    EXPECT_THAT(requests, ElementsAre("City/getCityProduct", "Goods/getResourcePackList"));
    EXPECT_TRUE(busy());
    // The two members counted are those a request carries by itself.
    EXPECT_EQ(lastRequest.size(), 2u) << "the pack list takes no fields";
    EXPECT_TRUE(shown(full, "panel_content/panel_stats"));
    // The list is 40 lower than the box around it, and that margin is the same in both layouts:
    // 744 - 704 here and 1006 - 966 with packs alone.
    EXPECT_EQ(height(full, "panel_content/panel_items"), 744);
    EXPECT_EQ(height(full, "panel_content/panel_items/panel_list"), 704);
    EXPECT_EQ(packList(full).contentSize().height, 704);
    receive("City/getCityProduct", kProduct);
    // Two requests are open, so the first reply must not take the overlay down; it goes with the
    // last one.
    EXPECT_TRUE(busy()) << "the packs are still awaited";
    receive("Goods/getResourcePackList", kPacks);
    EXPECT_FALSE(busy());

    // Goods used anywhere ask for the figures again, of the current city.
    forget();
    const MemGood wine{.gid = 58, .count = 1};
    trigger<GoodsUsed>(&wine);
    // A use asks for the figures but not for the pack list.
    EXPECT_THAT(requests, ElementsAre("City/getCityProduct"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_TRUE(busy());
    receive("City/getCityProduct", kProduct);
    // Removes the first dialog so that the lookup after the next opening finds the new one. The
    // reference to its panel must not be used from here on.
    view().removeAllDialogs();
    advance(0.6f);

    forget();
    NewResourcePanel& packs = *openPanel(true)->panel();
    EXPECT_THAT(requests, ElementsAre("City/getCityProduct", "Goods/getResourcePackList"));
    EXPECT_FALSE(shown(packs, "panel_content/panel_stats"));
    // Without the figures the box grows by 262, from 744 to 1006, and the list inside it by the
    // same amount.
    EXPECT_EQ(height(packs, "panel_content/panel_items"), 1006);
    EXPECT_EQ(height(packs, "panel_content/panel_items/panel_list"), 966);
    EXPECT_EQ(packList(packs).contentSize().height, 966);
    // The decoration is recognised by its drawing order of 2. It has to move with the box, so its
    // height is compared with the box's new 1006, and 360 is the middle of the 720 width.
    const Node* bottom = nullptr;
    for (const auto& child : packs.find<Widget>("panel_content/panel_items")->children()) {
        if (child->zOrder() == 2) bottom = child.get();
    }
    ASSERT_NE(bottom, nullptr) << "the bottom decoration";
    EXPECT_THAT(bottom->position(), IsNear({360, 1006}));
}

}  // namespace
