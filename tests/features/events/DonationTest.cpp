/*
 * Drives the donation tab and its dialogs through scripted server replies, then checks which
 * requests go out, what the labels and buttons show and what the player's data holds. The fixture
 * sets the server clock and gives the player two cities; a test opens the tab, delivers a list
 * reply built by listReply, and then acts on the panel or on a dialog put above it. State is
 * shared through the player and city stores, the recorded requests and the running time. Order
 * matters: a dialog is given time to come in before its buttons are tapped, and forget comes
 * before a check that counts exact requests. The jewel-to-box rule is also checked by itself,
 * without a fixture.
 */
#include "app/events/Events.h"
#include "app/events/Shop.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/events/donation/DonationDialogs.h"
#include "features/events/donation/DonationRules.h"
#include "features/events/donation/DonationTaskPanel.h"
#include "features/events/tasks/TaskDialog.h"
#include "routes/Events.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

// The server time at which a test starts, in seconds. Refresh times are written relative to it, so
// kNow + 65 is due 65 seconds after the start.
constexpr std::int64_t kNow = 2'000'000;

/// Two goods tasks out of order, soldiers, resources of the lowest level, and one already done.
constexpr auto kDealt = R"([
    {"id": 9, "group": 2, "resList": [{"type": 1, "count": 5000}], "rewardList": [{"res": {"type": 5, "count": 500}}]},
    {"id": 7, "group": 1, "goodsList": [{"gid": 31, "name": "Amber", "count": 2}],
     "rewardList": [{"res": {"type": 8, "count": 20}}, {"goods": {"gid": 50, "name": "Writ", "count": 1}}]},
    {"id": 3, "group": 0, "soldierList": [{"sid": 1, "count": 100}]},
    {"id": 5, "group": 3, "goodsList": [{"gid": 33, "name": "Emerald", "count": 1}]},
    {"id": 4, "group": 4, "state": 1, "goodsList": [{"gid": 30, "name": "Pearl", "count": 1}]}])";

// Wraps the dealt tasks in a whole list reply. The total is fixed at 10, so made = 2 leaves 8
// donations and made = 10 leaves none. refreshTime is an absolute server time, not a duration. The
// two prices, 20 and 50, come with the list; the 50 is what the gold refresh later takes.
std::string listReply(int made, int refreshTime) {
    return std::string(R"({"donationList": )") + kDealt + R"(, "donationInfo": {"count": )" + std::to_string(made) +
           R"(, "refreshTime": )" + std::to_string(refreshTime) +
           R"(}, "freshTypeNormalMoney": 20, "freshTypeAdvanceMoney": 50, "donationTotalCount": 10})";
}

// Keeps the order of the tasks, so that one comparison checks both which tasks are left and how
// they are sorted.
std::vector<int> idsOf(const std::vector<MemDonation>& tasks) {
    std::vector<int> ids;
    for (const MemDonation& task : tasks) ids.push_back(task.id);
    return ids;
}

class DonationTest : public HandlerTest {
protected:
    // Both steps run before a dialog opens: the clock, so that countdowns start from kNow, and the
    // cities, so that the tab can be reached.
    DonationTest() {
        ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
        // A second city opens the donations.
        writablePlayer().addCityListInfo({.cid = kCityId});
        writablePlayer().addCityListInfo({.cid = kCityId + 1});
    }

    // Opens the tab in one of two ways: through the task dialog, or through the route that also
    // offers the goods refresh. It delivers no list reply, so a test has to do that before it
    // looks at tasks. The result is null if the tab did not come up, which is why callers assert
    // on it first.
    DonationTaskPanel* openDonations(bool lowRefresh = false) {
        if (lowRefresh) {
            routes::showDonationRefresh();
        } else {
            auto* dialog = openDialog<TaskDialog>();
            dialog->setPreferIndex(TaskPanelIndex::Donation);
        }
        // Lets the dialog finish coming in. These 0.6 seconds also run off the countdown: a
        // refresh due at kNow + 65 has 64.4 seconds left when the caller gets the panel.
        advance(0.6f);
        return shownDonations();
    }

    /// The donation tab of the open task dialog, or null.
    static DonationTaskPanel* shownDonations() {
        // Looks the dialog up anew instead of keeping a pointer, so it can also be called after
        // the dialog has been hidden, when it gives null.
        auto* dialog = ViewController::getInstance().getDialog<TaskDialog>();
        if (!dialog || dialog->getCurrentIndex() != TaskPanelIndex::Donation) return nullptr;
        return dynamic_cast<DonationTaskPanel*>(dialog->getCurrentPanel());
    }

    /// A donation dialog opened from the tab, which takes its reply.
    template <class Dialog, class... Args>
    static Dialog* openFrom(DonationTaskPanel* panel, Args&&... args) {
        auto* dialog = prepareDialog<Dialog>(std::forward<Args>(args)...);
        // The panel is set before the dialog is shown, so the dialog already knows its panel when
        // it starts to work.
        dialog->setPanel(panel);
        ViewController::getInstance().showDialog(dialog);
        return dialog;
    }
};

TEST_F(DonationTest, TheListShowsUndoneTasksByKindThenIdAndCountsDown) {
    DonationTaskPanel* panel = openDonations();
    ASSERT_TRUE(panel);
    EXPECT_THAT(requests, Contains("Donation/getUserDonationList"));
    // Recording starts before the reply arrives; the event the reply triggers would otherwise not
    // be among the recorded ones.
    record<LogicTriggerEvent::DonationTasksRefreshed>();
    receive("Donation/getUserDonationList", listReply(2, kNow + 65));
    EXPECT_THAT(idsOf(panel->tasks()), ElementsAre(5, 7, 3, 9)) << "goods, then soldiers, then resources";
    // 10 in total less 2 made.
    EXPECT_EQ(panel->remaining(), 8);
    // Five tasks are dealt, but the one with state 1 is done and does not count.
    EXPECT_EQ(writablePlayer().donationTaskCount, 4);
    EXPECT_THAT(events, Are<LogicTriggerEvent::DonationTasksRefreshed>());
    // The last digit is left open, as the exact second depends on the time already spent opening
    // the dialog.
    EXPECT_THAT(text(panel, "img_title/lbl_refresh_time"), HasSubstr("00:01:0"));
    EXPECT_THAT(text(panel, "img_title/lbl_remain_time"), HasSubstr(" 8"));

    forget();
    // With the 0.6 seconds of opening, 66.6 seconds have gone by, just past the 65. The label
    // stops at zero instead of going negative, and the ticks after the due time add no second
    // request.
    advance(66.0f);
    EXPECT_THAT(text(panel, "img_title/lbl_refresh_time"), HasSubstr("00:00:00"));
    EXPECT_THAT(requests, ElementsAre("Donation/getUserDonationList")) << "once, at the first tick past the time";
    // A server that leaves the time in the past is not asked again every second.
    receive("Donation/getUserDonationList", listReply(2, kNow + 65));
    // By now kNow + 65 lies in the past. Five more seconds give several ticks, each of which could
    // ask again if a stale time counted as newly due.
    forget();
    advance(5.0f);
    EXPECT_THAT(requests, Not(Contains("Donation/getUserDonationList")));
}

// 10 of 10 donations are made, so none is left although the reply still carries tasks. The refresh
// time is stored as -1 in place of the kNow + 600 that was sent, and the label shows dashes.
TEST_F(DonationTest, WithNoDonationLeftTheListEndsForTheDay) {
    DonationTaskPanel* panel = openDonations();
    ASSERT_TRUE(panel);
    receive("Donation/getUserDonationList", listReply(10, kNow + 600));
    EXPECT_THAT(panel->tasks(), IsEmpty()) << "a task of the lowest level empties the list";
    EXPECT_THAT(text(panel, "img_title/lbl_refresh_time"), EndsWith(" --"));
    EXPECT_EQ(writablePlayer().donationRefreshTime, -1);
    forget();
    // Goes past the 600 seconds the reply named, so a countdown still running on that time would
    // have sent a request.
    advance(700.0f);
    EXPECT_THAT(requests, Not(Contains("Donation/getUserDonationList"))) << "no count-down runs";
}

// The request is the one the countdown sends by itself after 2 seconds; the refusal is a reply
// with a nonzero ret. The four undone tasks must outlast it.
TEST_F(DonationTest, ARefusedCountDownRequestChangesNothing) {
    DonationTaskPanel* panel = openDonations();
    ASSERT_TRUE(panel);
    receive("Donation/getUserDonationList", listReply(0, kNow + 2));
    forget();
    advance(3.0f);
    EXPECT_THAT(requests, ElementsAre("Donation/getUserDonationList"));
    receive("Donation/getUserDonationList", R"({"ret": 102, "msg": "busy"})");
    EXPECT_THAT(panel->tasks(), SizeIs(4)) << "a refusal changes nothing";
}

TEST_F(DonationTest, ADonationOfResourcesComparesTheCityStockAndRemovesTheTask) {
    DonationTaskPanel* panel = openDonations();
    ASSERT_TRUE(panel);
    receive("Donation/getUserDonationList", listReply(0, kNow + 600));
    // Resources sort last, so back() is task 9. It is taken as a copy because the panel drops this
    // task from its list further down, while the dialog is opened with it here.
    const MemDonation food = panel->tasks().back();
    ASSERT_EQ(food.id, 9);

    // The stock is a float and is cut, not rounded: 4999.9 counts as 4999, one short of the 5000
    // asked for. Rounding up would let the donation through.
    writableCity().cityResource.food = 4999.9f;
    forget();
    auto* confirm = openFrom<DonationConfirmDialog>(panel, food);
    EXPECT_THAT(requests, ElementsAre("Donation/getDonationOwner"));
    // Resources go out as donation type 4; other tests show 1 for goods and 3 for soldiers.
    EXPECT_EQ(lastRequest["donationType"].asInt(), 4);
    receive("Donation/getDonationOwner", R"({"count": 999999})");
    EXPECT_EQ(confirm->ownCount(), 4999) << "the city's amount, not the server's count";
    advance(0.6f);
    forget();
    tapOn(confirm, "btn_buy");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), Contains(HasSubstr("not have enough")));

    writableCity().cityResource.food = 6000;
    // The stock alone is not enough to rely on here: the open dialog has already taken its count,
    // so it is handed the new one directly.
    confirm->setOwnCount(6000);
    tapOn(confirm, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Donation/doDonation"));
    EXPECT_EQ(lastRequest["donationId"].asInt(), 9);
    // Nine donations are left, so only the donated task goes and the other three stay. A donation
    // also spends stock, hence the request to sync resources.
    receive("Donation/doDonation", R"({"donationId": 9, "leftDonationCount": 9})");
    advance(0.6f);
    EXPECT_FALSE(view().getDialog(DialogType::DonationConfirmDialog));
    EXPECT_THAT(idsOf(panel->tasks()), ElementsAre(5, 7, 3));
    EXPECT_THAT(requests, Contains(std::string(kSyncResources)));
}

// Nine of ten are made, so this donation is the last. Tasks 5, 7 and 3 are still undone when the
// reply says 0 left, yet the whole list goes, with the refresh time at -1 as when the list itself
// reports none left.
TEST_F(DonationTest, TheLastDonationClearsAListWithALowestLevelTaskAboveIt) {
    DonationTaskPanel* panel = openDonations();
    ASSERT_TRUE(panel);
    receive("Donation/getUserDonationList", listReply(9, kNow + 600));
    // Sent straight through the panel's static function, without a confirmation dialog, so what
    // follows comes from the reply's handling alone.
    DonationTaskPanel::sendFor(panel, VTProtocol::Donation::DoDonationRequest{.cityId = kCityId, .donationId = 9});
    receive("Donation/doDonation", R"({"donationId": 9, "leftDonationCount": 0})");
    EXPECT_THAT(panel->tasks(), IsEmpty());
    EXPECT_EQ(writablePlayer().donationRefreshTime, -1);
    EXPECT_EQ(writablePlayer().donationTaskCount, 0);
}

TEST_F(DonationTest, TheGoodsRefreshOpensOnceAndClosesOnItsReply) {
    DonationTaskPanel* panel = openDonations(true);
    ASSERT_TRUE(panel);
    receive("Donation/getUserDonationList", listReply(0, kNow + 600));
    ASSERT_TRUE(view().getDialog(DialogType::DonationLowRefreshDialog));
    // One owned item makes the confirm button usable. With none, the buy button would be the one
    // to tap.
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 50, "name": "Writ", "count": 1}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 50, "gid": 50, "oriPrice": 20}]})");
    auto* dialog = view().getDialog(DialogType::DonationLowRefreshDialog);
    advance(0.6f);
    forget();
    tapOn(dialog, "panel/btn_confirm");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    // The reply to using the item brings the new tasks itself. They replace the old list instead
    // of joining it, so only 21 is left.
    receive("Goods/useGoods", R"({"goods": {"gid": 50, "count": 0}, "donationList": [
        {"id": 21, "group": 1, "goodsList": [{"gid": 30, "name": "Pearl", "count": 1}]}]})");
    advance(0.6f);
    EXPECT_FALSE(view().getDialog(DialogType::DonationLowRefreshDialog));
    EXPECT_THAT(idsOf(panel->tasks()), ElementsAre(21));
    EXPECT_EQ(writablePlayer().donationRefreshTime, kNow + 600) << "a reply without a time keeps the one known";

    // A second list reply arrives on the same panel, which was opened by the refresh route. The
    // offer must not come up again with each reload.
    receive("Donation/getUserDonationList", listReply(0, kNow + 600));
    advance(0.6f);
    EXPECT_FALSE(view().getDialog(DialogType::DonationLowRefreshDialog)) << "the offer is made once";
}

// The reply names no price and no gold balance, so the 50 has to be known from the earlier list
// reply. It must be taken even though no panel is there to handle the answer.
TEST_F(DonationTest, TheGoldRefreshTakesItsPriceAlsoWhenTheTasksHaveClosedBeforeTheReply) {
    DonationTaskPanel* panel = openDonations();
    ASSERT_TRUE(panel);
    receive("Donation/getUserDonationList", listReply(0, kNow + 600));
    const int gold = writablePlayer().user.money;
    auto* high = openFrom<DonationHighRefreshDialog>(panel, panel->advancedPrice());
    advance(0.6f);
    tapOn(high, "panel/btn_refresh");
    // The tab goes away while the request is still open. From here on the checks read the player's
    // data and no longer use the panel pointer.
    view().hideDialog(DialogType::TaskDialog);
    advance(0.6f);
    ASSERT_FALSE(shownDonations());
    receive("Donation/refreshDonation", R"({"refreshType": 1, "refreshTime": 2003600, "donationList": []})");
    EXPECT_EQ(writablePlayer().user.money, gold - 50);
}

TEST_F(DonationTest, TheGoldRefreshTakesItsPriceAndTheListWithNoDonationLeftIsRefused) {
    DonationTaskPanel* panel = openDonations();
    ASSERT_TRUE(panel);
    receive("Donation/getUserDonationList", listReply(0, kNow + 600));
    // The gold is noted beforehand and the result compared with it, so the test does not depend on
    // the amount the player starts with.
    const int gold = writablePlayer().user.money;
    auto* high = openFrom<DonationHighRefreshDialog>(panel, panel->advancedPrice());
    advance(0.6f);
    tapOn(high, "panel/btn_refresh");
    receive("Donation/refreshDonation", R"({"refreshType": 1, "refreshTime": 2003600, "donationList": []})");
    EXPECT_EQ(writablePlayer().user.money, gold - 50);
    EXPECT_THAT(panel->tasks(), IsEmpty());
    // This is kNow + 3600. An empty list from a refresh keeps its time, unlike a day with no
    // donations left, which stores -1.
    EXPECT_EQ(writablePlayer().donationRefreshTime, 2'003'600);
    advance(0.6f);
    EXPECT_FALSE(view().getDialog(DialogType::DonationHighRefreshDialog));

    // The argument is the number of donations left. With 0, even a purchase that the item count
    // and the price would allow must stop at a toast, before a request is sent.
    auto* low = openDialog<DonationLowRefreshDialog>(0);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 50, "count": 0}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 50, "gid": 50, "oriPrice": 20}]})");
    advance(0.6f);
    forget();
    tapOn(low, "panel/btn_buy");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), Contains(HasSubstr("no donations left")));
}

// The player owns 1 of 2 Amber, so the tap on the confirmation opens a second dialog above it
// instead of donating. Both then have to follow the same owner reply.
TEST_F(DonationTest, ALackingJewelOffersItsBoxAndFollowsItsUse) {
    MemDonation amber;
    amber.id = 7;
    amber.donationType = MemDonation::Type::Goods;
    amber.goodsList = {{.name = "Amber", .gid = 31, .count = 2}};
    auto* confirm = openDialog<DonationConfirmDialog>(amber);
    receive("Donation/getDonationOwner", R"({"count": 1})");
    advance(0.6f);
    forget();
    tapOn(confirm, "btn_buy");
    auto* lacking = dynamic_cast<DonationNoJeweDialog*>(view().getDialog(DialogType::DonationNoJeweDialog));
    ASSERT_TRUE(lacking);
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    // Jewel 31 comes out of box 41, and it is the box, not the jewel, that the dialog asks the
    // shop about.
    EXPECT_EQ(lastRequest["gids"].asString(), "41");
    auto* have = lacking->find<engine::Label>("panel_back/lbl_have_count");
    // Red while the owned count is below the need, 1 of 2 here; it turns green once 2 of 2 are
    // reached.
    EXPECT_EQ(have->color(), (engine::Color3{255, 0, 0}));

    forget();
    // The goods reply does not set the jewel count directly. It makes the dialog ask the server
    // for the owned amount, and the count changes only with that second reply.
    receive("Goods/useGoods", R"({"goods": {"gid": 41, "count": 0}, "goodsList": [{"gid": 31, "count": 1}]})");
    EXPECT_THAT(requests, Contains("Donation/getDonationOwner"));
    receive("Donation/getDonationOwner", R"({"count": 2})");
    EXPECT_EQ(lacking->ownCount(), 2);
    EXPECT_EQ(confirm->ownCount(), 2) << "the confirmation beneath follows";
    EXPECT_EQ(have->color(), (engine::Color3{0, 128, 0}));
}

// 39 lies just past the last jewel that has a box. With no box there is nothing to look up, so no
// request goes out and the use button stays off. The empty Owner stands for having no confirmation
// beneath.
TEST_F(DonationTest, AJewelThatNoBoxHoldsIsOfferedNone) {
    MemDonation odd;
    odd.donationType = MemDonation::Type::Goods;
    odd.goodsList = {{.name = "Goblet", .gid = 39, .count = 1}};
    auto* lacking = openDialog<DonationNoJeweDialog>(odd, 0, Owner<DonationConfirmDialog>{});
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_FALSE(lacking->find<engine::Widget>("panel_back/panel/btn_use")->isTouchEnabled());
}

// Checks the edges of the ranges: 30 to 32 give 41, 33 to 35 give 42, 36 to 38 give 43. 29 and 39
// lie one outside on either side and give no box.
TEST(DonationRulesTest, JewelsFindTheirBoxes) {
    const std::vector<std::pair<int, std::optional<int>>> cases{
        {29, std::nullopt}, {30, 41}, {32, 41}, {33, 42}, {35, 42}, {36, 43}, {38, 43}, {39, std::nullopt}};
    for (const auto& [gid, box] : cases) EXPECT_EQ(donation::boxForJewel(gid), box) << gid;
}

}  // namespace

namespace {

// Searches the tree below the node depth first, looking at each child before that child's own
// children, so it does not matter how deep the list puts its rows. Gives null when no row shows
// the task; the pointer does not keep the row alive.
DonationTaskItem* donationRow(engine::Node& node, int id) {
    for (const engine::Ref<engine::Node>& child : node.children()) {
        if (auto* row = dynamic_cast<DonationTaskItem*>(child.get()); row && row->donation().id == id) return row;
        if (DonationTaskItem* row = donationRow(*child, id)) return row;
    }
    return nullptr;
}

}  // namespace

TEST_F(DonationTest, ARowNamesItsPaymentWithSeparatorsAndLaysItsRewardsTwoHundredFiftyApart) {
    DonationTaskPanel* panel = openDonations();
    ASSERT_TRUE(panel);
    receive("Donation/getUserDonationList", listReply(2, kNow + 65));
    // 64.4 seconds after the 0.6 s of the way in: the whole seconds, cut.
    EXPECT_EQ(text(panel, "img_title/lbl_refresh_time"), tr("donation_ui_lbl_refresh_time") + " 00:01:04");
    advance(0.1f);
    EXPECT_EQ(text(panel, "img_title/lbl_remain_time"), tr("donation_ui_lbl_remain") + " 8");

    DonationTaskItem* resources = donationRow(*panel, 9);
    ASSERT_NE(resources, nullptr);
    EXPECT_THAT(text(resources, "img_back/lbl_task_name"), EndsWith(" x 5,000"));

    DonationTaskItem* amber = donationRow(*panel, 7);
    ASSERT_NE(amber, nullptr);
    EXPECT_EQ(text(amber, "img_back/lbl_task_name"), "Amber x 2");
    std::vector<DonationRewardItem*> cells;
    // The cells are picked out by type, so other children of the reward panel do not upset the
    // count. Their order among the children is taken as the order of the rewards.
    for (const engine::Ref<engine::Node>& child : amber->find<engine::Widget>("img_back/pnl_reward")->children()) {
        if (auto* cell = dynamic_cast<DonationRewardItem*>(child.get())) cells.push_back(cell);
    }
    ASSERT_EQ(cells.size(), 2u);
    // The first cell starts at 10 and the next 250 further on.
    const float xs[] = {10, 260};
    for (std::size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(cells[n]->position(), (engine::Vec2{xs[n], 0}));
        auto* icon = cells[n]->find<engine::Widget>("img_reward_type");
        ASSERT_NE(icon, nullptr);
        const engine::Size size = icon->contentSize();
        // The check works on the scaled size, whatever the picture's own size: one of 80 by 60
        // would need a scale of 0.5.
        EXPECT_NEAR(std::max(size.width, size.height) * icon->scale(), 40, 0.01f) << "its larger side is 40";
    }
    EXPECT_THAT(cells[0]->text(), EndsWith(": 20")) << "the resource first";
    EXPECT_EQ(cells[1]->text(), "Writ: 1");
}

// Three rewards, two resources and one goods, sit at 0, 250 and 500. The row in the list starts at
// 10 instead.
TEST_F(DonationTest, TheConfirmationAsksWhatThePlayerOwnsAndSetsItsRewards250Apart) {
    MemDonation soldiers;
    soldiers.id = 3;
    soldiers.donationType = MemDonation::Type::Soldiers;
    soldiers.soldierList = {{.sid = 4, .count = 100}};
    soldiers.rewardResList = {{.type = ResourceType::Food, .count = 10}, {.type = ResourceType::Wood, .count = 20}};
    soldiers.rewardGoodsList = {{.name = "Writ", .gid = 50, .count = 1}};
    auto* confirm = openDialog<DonationConfirmDialog>(soldiers);
    EXPECT_THAT(requests, ElementsAre("Donation/getDonationOwner"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    // For soldiers the type id is the soldier's sid, 4 here, not the task's id 3. The donation
    // type also happens to be 3.
    EXPECT_EQ(lastRequest["typeId"].asInt(), 4);
    EXPECT_EQ(lastRequest["donationType"].asInt(), 3);
    // The mask is up while the owner's reply is awaited.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    std::vector<engine::Vec2> places;
    for (const engine::Ref<engine::Node>& child : confirm->find<engine::Widget>("pnl_reward")->children()) {
        if (dynamic_cast<DonationRewardItem*>(child.get())) places.push_back(child->position());
    }
    EXPECT_THAT(places, ElementsAre(engine::Vec2{0, 0}, engine::Vec2{250, 0}, engine::Vec2{500, 0}));

    // Without the owner's reply the player owns nothing.
    receive("Donation/getDonationOwner", R"({"ret": 5, "msg": "Later."})");
    advance(0.6f);
    forget();
    tapOn(confirm, "btn_buy");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), Contains(tr("toast_donation_not_enough")));
}

// Neither button works until the item count is known. After that just one does: buy with none
// owned, confirm with some owned.
TEST_F(DonationTest, TheGoodsRefreshAsksForItsItemAndSendsWhatItsButtonsSay) {
    auto* low = openDialog<DonationLowRefreshDialog>(3);
    EXPECT_FALSE(low->find<engine::Widget>("panel/btn_confirm")->isTouchEnabled());
    EXPECT_FALSE(low->find<engine::Widget>("panel/btn_buy")->isTouchEnabled());
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    EXPECT_EQ(lastRequest["gids"].asString(), "50");
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 50, "name": "Writ", "count": 0}})");
    EXPECT_EQ(text(low, "panel/imageview_content_bg/imageview_own_bg/text_own_count"), "0");
    EXPECT_EQ(text(low, "panel/imageview_content_bg/text_requirement"), tr("goods_special_txt_use") + " Writ x 1");
    EXPECT_FALSE(low->find<engine::Widget>("panel/btn_confirm")->isTouchEnabled());
    EXPECT_TRUE(low->find<engine::Widget>("panel/btn_buy")->isTouchEnabled());
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 77, "gid": 50, "oriPrice": 20}]})");
    EXPECT_EQ(text(low, "panel/btn_buy/imageview_cost/lbl_cost"), "20");
    // Shop replies are matched by gid. Were 51 accepted, the price would become 90 and the
    // purchase below would send 78.
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 78, "gid": 51, "oriPrice": 90}]})");
    EXPECT_EQ(text(low, "panel/btn_buy/imageview_cost/lbl_cost"), "20") << "another goods leaves it";
    advance(0.6f);
    forget();
    tapOn(low, "panel/btn_buy");
    ASSERT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse"));
    // The purchase names the shop entry, 77, and not the item's gid, 50. Using an owned item,
    // further down, sends the gid.
    EXPECT_EQ(lastRequest["id"].asInt(), 77);
    EXPECT_EQ(lastRequest["count"].asInt(), 1);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
    EXPECT_EQ(lastRequest["cityId"].asInt(), 0);
    EXPECT_EQ(lastRequest["hid"].asInt(), 0);

    // The first dialog is removed, so the second starts with its buttons off and takes the new
    // count for itself.
    view().removeAllDialogs();
    low = openDialog<DonationLowRefreshDialog>(3);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 50, "name": "Writ", "count": 2}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 77, "gid": 50, "oriPrice": 20}]})");
    advance(0.6f);
    EXPECT_TRUE(low->find<engine::Widget>("panel/btn_confirm")->isTouchEnabled());
    EXPECT_FALSE(low->find<engine::Widget>("panel/btn_buy")->isTouchEnabled());
    forget();
    tapOn(low, "panel/btn_confirm");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 50);
    EXPECT_EQ(lastRequest["cityId"].asInt(), 0);
}

TEST_F(DonationTest, TheLackingJewelLineReadsNeedThenOwnedWithSeparatorsOneLabelAfterAnother) {
    MemDonation amber;
    amber.id = 7;
    amber.donationType = MemDonation::Type::Goods;
    amber.goodsList = {{.name = "Amber", .gid = 31, .count = 1200}};
    // 1200 are needed and 1000 owned. Both are above 999, so the separators show in either number.
    auto* lacking = openDialog<DonationNoJeweDialog>(amber, 1000, Owner<DonationConfirmDialog>{});
    EXPECT_FALSE(lacking->find<engine::Widget>("panel_back/panel/btn_use")->isTouchEnabled());
    EXPECT_FALSE(lacking->find<engine::Widget>("panel_back/panel/btn_buy")->isTouchEnabled());
    EXPECT_EQ(text(lacking, "panel_back/lbl_need_item"), "Amber: 1,200");
    EXPECT_EQ(text(lacking, "panel_back/lbl_left_brac"), " (" + tr("goods_btn_have") + "  ");
    EXPECT_EQ(text(lacking, "panel_back/lbl_have_count"), "1,000");
    EXPECT_EQ(text(lacking, "panel_back/lbl_right_brac"), " )");
    const char* line[] = {"panel_back/lbl_need_item", "panel_back/lbl_left_brac", "panel_back/lbl_have_count",
                          "panel_back/lbl_right_brac"};
    // Starts at 1 because the first label has no label before it. Each further one must begin
    // where the one before ends, so the line stays closed whatever the width of the numbers.
    for (std::size_t i = 1; i < std::size(line); ++i) {
        const auto* before = lacking->find<engine::Widget>(line[i - 1]);
        EXPECT_FLOAT_EQ(lacking->find<engine::Widget>(line[i])->position().x,
                        before->position().x + before->contentSize().width)
            << line[i];
    }

    receive("Goods/getSingleGoods", R"({"goods": {"gid": 41, "name": "Amber box", "description": "Holds amber.",
        "count": 3}})");
    EXPECT_EQ(text(lacking, "panel_back/panel/imageview_own_count/text_count"), "3");
    EXPECT_EQ(text(lacking, "panel_back/panel/text_name"), "Amber box");
    EXPECT_EQ(text(lacking, "panel_back/panel/text_description"), "Holds amber.");
    // Three boxes are owned, so the use button comes on from the goods reply alone, before the
    // shop has answered.
    EXPECT_TRUE(lacking->find<engine::Widget>("panel_back/panel/btn_use")->isTouchEnabled());
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 141, "gid": 41, "oriPrice": 35}]})");
    EXPECT_EQ(text(lacking, "panel_back/panel/btn_buy/imageview_cost/text_cost"), "35");

    // A box used anywhere: what the player owns of the jewel is asked again.
    forget();
    MemGood box;
    // Box 42 is not the 41 this dialog offers, and still the jewel count is asked for again: the
    // dialog does not sort the events by box.
    box.gid = 42;
    box.count = 1;
    trigger<LogicTriggerEvent::GoodsUsed>(static_cast<const MemGood*>(&box));
    ASSERT_THAT(requests, ElementsAre("Donation/getDonationOwner"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_EQ(lastRequest["typeId"].asInt(), 31);
    EXPECT_EQ(lastRequest["donationType"].asInt(), 1);
    receive("Donation/getDonationOwner", R"({"count": 1200})");
    EXPECT_EQ(text(lacking, "panel_back/lbl_have_count"), "1,200");

    advance(0.6f);
    forget();
    tapOn(lacking, "panel_back/panel/btn_use");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 41);
    EXPECT_EQ(lastRequest["cityId"].asInt(), 0);
    // Boxes are left over, 2 of the 3, but the dialog closes all the same once the use it asked
    // for is answered.
    receive("Goods/useGoods", R"({"goods": {"gid": 41, "count": 2}})");
    advance(0.6f);
    EXPECT_FALSE(view().getDialog(DialogType::DonationNoJeweDialog));
}

TEST_F(DonationTest, AResourceDonationComparesTheCitysStockOfItsOwnResource) {
    // Each stock has its own value, so reading the wrong resource shows up at once. The halves
    // show again that the fraction is cut: 55.5 gives 55.
    writableCity().cityResource.food = 11.5f;
    writableCity().cityResource.wood = 22.5f;
    writableCity().cityResource.rock = 33.5f;
    writableCity().cityResource.iron = 44.5f;
    writableCity().cityResource.gold = 55.5f;
    struct Case {
        int type;
        int owned;
    };
    for (const Case each : {Case{1, 11}, Case{2, 22}, Case{3, 33}, Case{4, 44}, Case{5, 55}}) {
        MemDonation donation;
        donation.id = 9;
        donation.donationType = MemDonation::Type::Resources;
        donation.resList = {{.type = static_cast<ResourceType>(each.type), .count = 100}};
        auto* confirm = openDialog<DonationConfirmDialog>(donation);
        // For resources the type id is 0 whichever resource is meant, so the server's count cannot
        // tell them apart. That is why 999999 is passed over for the city's stock.
        EXPECT_EQ(lastRequest["typeId"].asInt(), 0) << each.type;
        receive("Donation/getDonationOwner", R"({"count": 999999})");
        EXPECT_EQ(confirm->ownCount(), each.owned) << each.type;
        // Clears the dialog before the next round, so the next reply reaches just the confirmation
        // opened for that resource.
        view().removeAllDialogs();
        advance(0.1f);
    }
}
