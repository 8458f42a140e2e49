/*
 * Plays the server's part for the hotel's windows: a test opens a dialog or a panel, checks which
 * routes it asked for, hands in a JSON answer through receive and moves time on with advance
 * before it looks at widgets and stored state. The routes gather in requests until forget drops
 * them, so forget has to come before a step whose requests are matched exactly. HotelTest works in
 * a city with a hotel of level 6, with and without its window open, while StarHeroTest puts the
 * star and legend panels up on their own. A plain test first pins the pauses of AskAgain, a rule
 * of timing that the later tests of stale answers meet again in the windows.
 */
#include <algorithm>

#include <fmt/format.h>

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/heroes/GoodsUse.h"
#include "features/heroes/Hotel.h"
#include "features/heroes/StarHero.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"
#include "ui/AskAgain.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The building's id within the city. The "bid": 10 in receiveOffer is a separate field, the kind
// of building, and only happens to have the same number.
constexpr int kHotel = 10;

// The first argument is the awaited time, the second is the present one. The ask at 100 starts a
// pause of 5 seconds, so 104 is refused and 105 accepted; that ask starts a pause of 10, so 114 is
// refused and 115 accepted. A different awaited time is not held back by the pause the old one had
// built up.
TEST(AskAgainTest, AsksOncePerNewTimeAndAfterGrowingPausesForAStaleOne) {
    AskAgain ask;
    EXPECT_FALSE(ask.shouldAsk(100, 99));
    EXPECT_TRUE(ask.shouldAsk(100, 100));
    EXPECT_FALSE(ask.shouldAsk(100, 101)) << "the answer named the same time again";
    EXPECT_FALSE(ask.shouldAsk(100, 104));
    EXPECT_TRUE(ask.shouldAsk(100, 105));
    EXPECT_FALSE(ask.shouldAsk(100, 114));
    EXPECT_TRUE(ask.shouldAsk(100, 115)) << "the pause has doubled";
    EXPECT_TRUE(ask.shouldAsk(200, 200)) << "a new time asks at once";
    for (std::int64_t now = 200; now < 10'000; ++now) ask.shouldAsk(200, now);
    EXPECT_FALSE(ask.shouldAsk(200, 10'000 - AskAgain::kLongestPause + 1));
}

// Puts a hotel into the test city before any window opens, because the window is opened by the
// building's id. The level of 6 agrees with the one receiveOffer sends.
class HotelTest : public HandlerTest {
protected:
    HotelTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::Hotel, .cid = kCityId, .id = kHotel, .level = 6, .inner = 1, .x = 4});
    }

    // Shows the window and lets 0.6 seconds pass, which is enough for it to finish sliding in. The
    // request for the building's information is still unanswered then, so a test goes on with
    // receiveOffer. The result can be null, hence the ASSERT_NE after each call.
    HotelDialog* openHotel() {
        routes::showBuildingWindow(kHotel);
        advance(0.6f);
        return view().getDialog<HotelDialog>();
    }

    // One entry of "recruitHeros". The id also makes the name and the face, so guest(2, 7000) is
    // "Guest2" with a price of 7000. Doubled braces are how fmt writes a single one.
    static std::string guest(int id, int gold) {
        return fmt::format(R"({{"id": {}, "cid": {}, "name": "Guest{}", "level": 5, "face": {}, "star": 2,
                               "goldNeed": {}, "affairsBase": 30, "braveryBase": 40, "wisdomBase": 20}})",
                           id, kCityId, id, id, gold);
    }

    // Answers the request for the building's information with an offer. The renewal falls due at
    // last + unit: with last = now - 10 and unit = 40 that is 30 seconds from now.
    static void receiveOffer(std::int64_t last, std::int64_t unit, const std::vector<std::string>& guests) {
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {}, "bid": 10, "level": 6, "cid": {}, "xy": 140}},
                                "currBuilding": {{"bid": 10, "level": 6}}, "nextBuilding": {{"bid": 10, "level": 7}},
                                "freshLastTime": {}, "freshUnitTime": {}, "recruitHeros": [{}]}})",
                            kHotel, kCityId, last, unit, fmt::join(guests, ",")));
    }

    // Counts a single route, so that other requests made in the same stretch of time, such as the
    // one for the city's heroes, do not disturb the result.
    static int infoRequests(const std::vector<std::string>& requests) {
        return static_cast<int>(std::ranges::count(requests, std::string("Building/getBuildingInfo")));
    }
};

TEST_F(HotelTest, TheOfferComesRowByRowAndRenewsOnceItsTimeHasPassed) {
    HotelDialog* hotel = openHotel();
    ASSERT_NE(hotel, nullptr);
    const std::int64_t now = serverSeconds();
    // Drops the request made by opening the window, so that the exact match below sees only what
    // the answer itself sets off.
    forget();
    receiveOffer(now - 10, 40, {guest(1, 5000), guest(2, 7000), guest(3, 9000)});
    EXPECT_THAT(requests, ElementsAre("Office/getHeroListWithLargessTime"));
    auto* recruit = dynamic_cast<RecruitHeroPanel*>(hotel->currentPanel());
    ASSERT_NE(recruit, nullptr) << "a hotel of level 6 opens on its heroes";
    EXPECT_EQ(recruit->revealed(), 0);
    // Rows start to appear 0.2 seconds after the offer and then follow each tenth. At 0.25 seconds
    // the reveal is therefore under way but not done; the bounds leave some room instead of naming
    // an exact row.
    advance(0.15f);
    advance(0.1f);
    EXPECT_GE(recruit->revealed(), 1);
    EXPECT_LT(recruit->revealed(), 3);
    advance(0.5f);
    EXPECT_EQ(recruit->revealed(), 3);

    forget();
    // The offer falls due 30 seconds after now, so 31 more seconds carry the clock past it.
    advance(31.f);
    EXPECT_EQ(infoRequests(requests), 1) << "the renewal time passed";
    // A server that names a time gone already is asked again only after a pause, not on every frame.
    receiveOffer(now - 10, 40, {guest(4, 5000)});
    forget();
    // Two seconds in small steps, not in one: a window that asked on every frame would show up
    // here as many requests. The five seconds after the loop then outlast the pause.
    for (int frame = 0; frame < 60; ++frame) advance(1.f / 30);
    EXPECT_EQ(infoRequests(requests), 0);
    advance(5.f);
    EXPECT_EQ(infoRequests(requests), 1);
}

TEST_F(HotelTest, TheOfferIsListedOnceTheWindowHasSlidInAndCountsDownInWholeSeconds) {
    constexpr std::int64_t kNow = 4'000'000;
    // Sets the clock to a known whole second, so that the countdown can be compared with an exact
    // text further down.
    ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
    routes::showBuildingWindow(kHotel);
    auto* hotel = view().getDialog<HotelDialog>();
    ASSERT_NE(hotel, nullptr);
    EXPECT_THAT(requests, ElementsAre("Building/getBuildingInfo"));
    const auto busy = [] { return view().getRunningScene()->globalMask()->isRequestingShown(); };
    EXPECT_TRUE(busy()) << "the window waits for its building's information";
    forget();
    // The answer arrives while the window is still sliding in, which is what separates taking an
    // offer from listing it. The renewal is due at kNow - 10 + 110, which is kNow + 100.
    receiveOffer(kNow - 10, 110, {guest(1, 5000), guest(2, 7000)});
    EXPECT_THAT(requests, ElementsAre("Office/getHeroListWithLargessTime"));
    EXPECT_FALSE(busy()) << "the city's heroes are asked for without waiting";
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    auto* recruit = dynamic_cast<RecruitHeroPanel*>(hotel->currentPanel());
    ASSERT_NE(recruit, nullptr);
    auto* list = recruit->find<DynamicVListView>("listview_recruit_hero");
    ASSERT_NE(list, nullptr);
    advance(0.1f);
    EXPECT_EQ(list->getItemCount(), 0) << "nothing is listed while the window slides in";
    advance(0.5f);
    EXPECT_EQ(list->getItemCount(), 2);

    // The clock stands between two whole seconds: the renewal, 100 seconds after this whole second, is 100 away.
    const double now = ServerClock::getInstance().getCurrentTimeSeconds();
    // The fraction matters: if the clock stood exactly on kNow, rounding up and rounding down
    // would give the same countdown and the next check would prove nothing.
    ASSERT_GT(now, static_cast<double>(kNow));
    ASSERT_LT(now, static_cast<double>(kNow + 1));
    EXPECT_EQ(text(recruit, "panel_refresh/label_refresh_cooldown"), TimeUtil::formatTimeSecondsToHMS(100));
    const Rect title = recruit->find<Widget>("panel_refresh/lbl_free_title")->boundingBox();
    const Rect cooldown = recruit->find<Widget>("panel_refresh/label_refresh_cooldown")->boundingBox();
    // The countdown has no fixed place: it follows the right edge of the title, whose width
    // depends on the text, at a distance of 25.
    EXPECT_NEAR(cooldown.minX(), title.maxX() + 25, 0.5f);
    EXPECT_NEAR(cooldown.center().y, title.center().y, 0.5f);

    // A renewal due at this very second is not yet past.
    forget();
    ServerClock::getInstance().calibrateTimeOffset(kNow + 100, kNow + 100);
    // A tenth of a second keeps the clock within the second that is due. AskAgain itself accepts
    // an equal time, as its test shows with 100 and 100, so the hotel has to hold the request back
    // until that second is over.
    advance(0.1f);
    EXPECT_EQ(infoRequests(requests), 0);
    EXPECT_EQ(text(recruit, "panel_refresh/label_refresh_cooldown"), TimeUtil::formatTimeSecondsToHMS(0));
    advance(1.f);
    EXPECT_EQ(infoRequests(requests), 1) << "the renewal time has passed";

    // A new offer reveals its rows a tenth of a second apart, after one idle tenth.
    receiveOffer(kNow + 150, 100, {guest(3, 100), guest(4, 200), guest(5, 300)});
    // In a window already shown the list has its items at once; revealed counts separately how
    // many of them have appeared.
    EXPECT_EQ(list->getItemCount(), 3);
    // The checks fall at 0.15, 0.25, 0.35, 0.45 and 0.55 seconds. The extra half tenth at the
    // start keeps them midway between two reveals, so small rounding errors cannot tip a result.
    // The second 3 shows that the count stops at the number of guests.
    for (const int rows : {0, 1, 2, 3, 3}) {
        advance(rows == 0 ? 0.15f : 0.1f);
        EXPECT_EQ(recruit->revealed(), rows);
    }
}

TEST_F(HotelTest, TheStarHeroIsAskedForOnceTheWindowHasSlidInOrAtOnceInAWindowShown) {
    // Reads requests anew at each call, so the same lambda serves before and after forget.
    const auto starRequests = [this] { return std::ranges::count(requests, std::string("Hotel/getStarHero")); };
    routes::showBuildingWindow(kHotel);
    auto* hotel = view().getDialog<HotelDialog>();
    ASSERT_NE(hotel, nullptr);
    // Changes the tab before any time has passed, so the panel is made in a window that has not
    // finished showing and must put off its request.
    hotel->switchToTab(HotelDialog::StarHero);
    ASSERT_NE(dynamic_cast<StarHeroPanel*>(hotel->currentPanel()), nullptr);
    EXPECT_EQ(starRequests(), 0) << "not while the window slides in";
    advance(0.6f);
    EXPECT_EQ(starRequests(), 1) << "once it has";
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);

    // Leaving the tab and coming back makes the star panel anew, this time in a window that stands
    // still.
    hotel->switchToTab(HotelDialog::Recruit);
    forget();
    hotel->switchToTab(HotelDialog::StarHero);
    EXPECT_EQ(starRequests(), 1) << "a tab made in a window that is shown asks at once";
}

TEST_F(HotelTest, AGuestsRowWritesItsPricePlainAndTheDetailWithSeparators) {
    MemHotelHero guest;
    guest.goldNeed = 12'500;
    guest.id = 1;
    guest.level = 5;
    guest.name = "Guest1";
    auto* row = addWidget<RecruitHeroItem>();
    ASSERT_NE(row, nullptr);
    // The empty Owner stands for no hotel; both the row and the detail must be able to show a
    // guest without one.
    row->prepareShow(guest, Owner<HotelDialog>{});
    EXPECT_EQ(row->find<Label>("btn_recruit/img_cost/txt_recruit_cost")->text(), "12500");
    EXPECT_EQ(text(row, "txt_hero_level"), "(" + tr("hotel_hero_txt_level") + " 5)");
    // The level is placed 5 to the right of the name, so its position has to be worked out after
    // the name's text is set.
    EXPECT_NEAR(row->find<Widget>("txt_hero_level")->boundingBox().minX(),
                row->find<Widget>("label_hero_name")->boundingBox().maxX() + 5, 0.5f);
    auto* detail = openDialog<RecruitHeroDetailDialog>(guest, Owner<HotelDialog>{});
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->find<Label>("img_back/btn_recruit/img_cost_back/lbl_cost")->text(), "12,500");
}

// The title label of the leaving time doubles as the place for the message. With npcid 9999 it
// carries the text and the salary row stands at 113; with 12 it is off and the row stands at 87,
// closing the gap of 26. The time label stays off in both cases because the guest has no leaving
// time.
TEST_F(HotelTest, TheHeroWhoCannotBeCapturedSaysSoOnHisCard) {
    struct Case {
        int npcid;
        bool line;
    };
    for (const Case& one : {Case{9999, true}, Case{12, false}}) {
        MemHotelHero guest;
        guest.id = 1;
        guest.npcid = one.npcid;
        auto* card = addWidget<RecruitHeroInfo>();
        ASSERT_NE(card, nullptr);
        card->prepareShow(guest);
        const auto* title = card->find<Label>("img_head_back/pnl_info/lbl_leave_time_title");
        EXPECT_EQ(title->isEnabled(), one.line) << one.npcid;
        if (one.line) EXPECT_EQ(title->text(), tr("buy_hero_detail_not_captured"));
        EXPECT_FALSE(card->find<Label>("img_head_back/pnl_info/lbl_leave_time")->isEnabled()) << "no time to count";
        EXPECT_FLOAT_EQ(card->find<Widget>("img_head_back/pnl_info/img_salary_back")->position().y,
                        one.line ? 113.f : 87.f)
            << one.npcid;
    }
}

TEST_F(HotelTest, HiringTakesTheNewOfferAndClosesTheDetail) {
    HotelDialog* hotel = openHotel();
    ASSERT_NE(hotel, nullptr);
    // With a unit of 7200 the renewal lies three hours ahead, so no renewal can mix its own
    // request into the ones checked here.
    const std::int64_t later = serverSeconds() + 3600;
    receiveOffer(later, 7200, {guest(1, 5000), guest(2, 7000)});
    advance(0.5f);

    auto* detail = openDialog<RecruitHeroDetailDialog>(hotel->offer().heroes.front(), hotel);
    ASSERT_NE(detail, nullptr);
    advance(0.6f);
    forget();
    tapOn(detail, "img_back/btn_recruit");
    EXPECT_THAT(requests, ElementsAre("Hotel/recruitHero"));
    EXPECT_EQ(lastRequest["heroId"].asInt(), 1);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);

    // The answer brings the whole remaining offer, here guest 2 alone, and the hotel replaces its
    // list with it.
    receive("Hotel/recruitHero", fmt::format(R"({{"freshLastTime": {}, "freshUnitTime": 7200,
                                                 "newHero": {{"hid": 1, "name": "Guest1"}}, "recruitHeros": [{}]}})",
                                             later, guest(2, 7000)));
    ASSERT_EQ(hotel->offer().heroes.size(), 1u);
    EXPECT_EQ(hotel->offer().heroes.front().id, 2);
    // Checked before time moves on: the dialog is caught at the start of its closing, while the
    // pointer can still be used.
    EXPECT_EQ(detail->getDialogShowState(), DialogShowState::Hiding);
}

// The first tap blocks the button until the answer comes, which is what keeps the second from
// buying again. With no hotel to hand a new offer to, the dialog stays open after the answer and
// can be used for another purchase.
TEST_F(HotelTest, ARefreshBoughtWithoutTheHotelOpenIsBoughtOnceByADoubleTap) {
    auto* bell = openDialog<HotelUseRefreshGoodDialog>(Owner<HotelDialog>{});
    ASSERT_NE(bell, nullptr);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 23, "count": 0, "name": "Bell"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 523, "gid": 23, "oriPrice": 20}]})");
    advance(0.6f);
    forget();
    tapOn(bell, "btn_buy");
    tapOn(bell, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse"));
    receive("Shop/buyGoodsAndUse", R"({"goods": {"gid": 23, "count": 0}})");
    advance(0.6f);
    forget();
    tapOn(bell, "btn_buy");
    // Contains, not ElementsAre: only the purchase matters here, and other requests may stand
    // beside it.
    EXPECT_THAT(requests, Contains("Shop/buyGoodsAndUse")) << "answered, it buys again";
}

TEST_F(HotelTest, ARefreshDialogAsksForItsGoodsAndOffersToUseOneOwnedOrToBuyOne) {
    // A row names the dialog, the goods it needs, how many the player owns, the goods the shop's
    // answer speaks of and the route that uses one. The second row lets the shop answer for goods
    // 7 while 23 was asked for.
    struct Case {
        bool star;
        int gid;
        int owned;
        int shopGid;
        const char* reset;
    };
    for (const Case c :
         {Case{false, 23, 0, 23, "Hotel/resetRecruitHero"}, Case{false, 23, 1, 7, "Hotel/resetRecruitHero"},
          Case{true, 39, 2, 39, "Hotel/resetStarHero"}}) {
        forget();
        GoodsUseDialog* dialog =
            c.star ? static_cast<GoodsUseDialog*>(openDialog<HotelRefreshStarHeroDialog>(Owner<HotelDialog>{}))
                   : openDialog<HotelUseRefreshGoodDialog>(Owner<HotelDialog>{});
        ASSERT_NE(dialog, nullptr);
        EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids")) << c.gid;
        EXPECT_EQ(lastRequest["gids"].asString(), std::to_string(c.gid));
        EXPECT_EQ(text(dialog, "lbl_des"), tr(c.star ? "goods_special_refresh_star_hero_txt_description"
                                                     : "goods_special_refresh_hero_txt_description"));
        // Remembers the cost written in the layout before any answer, because a shop answer for
        // other goods must leave exactly this text in place.
        const std::string layoutCost = text(dialog, "btn_buy/imageview_cost/lbl_cost");
        EXPECT_FALSE(usable(dialog, "btn_buy") || usable(dialog, "btn_confirm")) << "not before the goods are known";

        receive("Goods/getSingleGoods",
                fmt::format(R"({{"goods": {{"gid": {}, "count": {}, "name": "Bell"}}}})", c.gid, c.owned));
        receive("Shop/getShopInfoByGids",
                fmt::format(R"({{"goodsList": [{{"id": 600, "gid": {}, "oriPrice": 20}}]}})", c.shopGid));
        advance(0.6f);
        EXPECT_EQ(text(dialog, "imageview_content_bg/imageview_own_bg/text_own_count"), std::to_string(c.owned));
        EXPECT_EQ(text(dialog, "imageview_content_bg/text_requirement"), tr("goods_special_txt_use") + " Bell x 1");
        // Once both answers are in, just one of the two buttons works: buying with none owned,
        // using with at least one.
        EXPECT_EQ(usable(dialog, "btn_buy"), c.owned == 0) << c.owned;
        EXPECT_EQ(usable(dialog, "btn_confirm"), c.owned > 0) << c.owned;
        EXPECT_EQ(text(dialog, "btn_buy/imageview_cost/lbl_cost"), c.shopGid == c.gid ? "20" : layoutCost)
            << "the cost of another goods is not shown";
        if (c.owned > 0) {
            forget();
            tapOn(dialog, "btn_confirm");
            EXPECT_THAT(requests, ElementsAre(c.reset));
            EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
        }
        // Closes the dialog and lets it finish, so that the next case does not open on top of it.
        dialog->hideDialog();
        advance(0.6f);
    }
}

TEST_F(HotelTest, ARefreshBoughtIsUsedInOneRequestWhoseAnswerTheHotelTakesForEitherGoods) {
    HotelDialog* hotel = openHotel();
    ASSERT_NE(hotel, nullptr);
    const std::int64_t later = serverSeconds() + 3600;
    receiveOffer(later, 7200, {guest(1, 5000)});
    advance(0.5f);

    // The part both goods share, from the dialog's first requests to the purchase. It expects
    // forget to have been called before the dialog was opened and leaves the purchase unanswered,
    // because the two answers differ.
    const auto buyWithNoneOwned = [&](GoodsUseDialog* dialog, int gid) {
        // A superset is enough here, since with the hotel open other requests may have been made
        // as well.
        EXPECT_THAT(requests, testing::IsSupersetOf({"Goods/getSingleGoods", "Shop/getShopInfoByGids"}));
        receive("Goods/getSingleGoods", fmt::format(R"({{"goods": {{"gid": {}, "count": 0, "name": "Bell"}}}})", gid));
        receive("Shop/getShopInfoByGids",
                fmt::format(R"({{"goodsList": [{{"id": {}, "gid": {}, "oriPrice": 20}}]}})", gid + 500, gid));
        advance(0.6f);
        forget();
        tapOn(dialog, "btn_buy");
        tapOn(dialog, "btn_buy");
        EXPECT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse"))
            << "not a purchase and then a use, and a double tap buys once";
        // The purchase names the shop's entry, not the goods: for goods 23 the entry is 523, for
        // 39 it is 539. Keeping the two numbers apart makes a mix-up visible.
        EXPECT_EQ(lastRequest["id"].asInt(), gid + 500);
        EXPECT_EQ(lastRequest["hid"].asInt(), 0);
        EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId) << "the hotel's own city";
    };

    forget();
    auto* bell = openDialog<HotelUseRefreshGoodDialog>(hotel);
    buyWithNoneOwned(bell, 23);
    // The start of the new offer is moved by 60 seconds and its guests are 7 and 8, so neither can
    // be mistaken for what the hotel held before.
    receive("Shop/buyGoodsAndUse", fmt::format(R"({{"goods": {{"gid": 23, "count": 0}}, "freshLastTime": {},
                                                   "freshUnitTime": 7200, "recruitHeros": [{}, {}]}})",
                                               later + 60, guest(7, 1000), guest(8, 2000)));
    ASSERT_EQ(hotel->offer().heroes.size(), 2u);
    EXPECT_EQ(hotel->offer().heroes.front().id, 7);
    EXPECT_EQ(hotel->offer().freshLastTime, later + 60);
    EXPECT_EQ(bell->getDialogShowState(), DialogShowState::Hiding);
    advance(0.6f);

    forget();
    auto* horn = openDialog<HotelRefreshStarHeroDialog>(hotel);
    buyWithNoneOwned(horn, 39);
    // This answer carries a star hero and his time but no list of guests, so the hotel cannot
    // refill its offer from it and empties it instead.
    receive("Shop/buyGoodsAndUse", R"({"goods": {"gid": 39, "count": 0}, "freshTime": 3600,
                                      "hero": {"id": 5, "name": "Star5", "star": 5}})");
    EXPECT_EQ(horn->getDialogShowState(), DialogShowState::Hiding);
    EXPECT_TRUE(hotel->offer().heroes.empty()) << "the offer is asked for again";
    EXPECT_EQ(writableCity().buildingStateInfo.starHeroAppears, 1) << "the hotel's badge tells of the five stars";
    // The answer gives a duration while the city stores a point in time. The tolerance of one
    // second covers a clock that ticks between the two readings.
    EXPECT_NEAR(writableCity().buildingStateInfo.starHeroNextTime, serverSeconds() + 3600, 1);
}

}  // namespace

namespace {

constexpr int kHeroHall = 11;

// No building window surrounds the panels here, so a test has to call dialogShowEnded itself where
// HotelDialog would otherwise pass the news on.
class StarHeroTest : public HandlerTest {
protected:
    static std::string starHero(int id, int money) {
        return fmt::format(R"({{"id": {}, "name": "Star{}", "level": 20, "star": 5, "face": 3, "moneyNeed": {},
                               "affairsBase": 60, "braveryBase": 70, "wisdomBase": 50, "commandBase": 80}})",
                           id, id, money);
    }
};

// Hiring needs both conditions at once. With 1000 gems a price of 1001 blocks the button and 1000
// frees it; with a hall of level 2 one hero leaves room and two fill it. Each check changes one of
// the two, so a failure points at its cause.
TEST_F(StarHeroTest, TheStarHeroIsHiredOnlyWithARoomAndEnoughGemsAndTheWelcomeNamesHim) {
    writablePlayer().user.money = 1000;
    writableCity().addBuilding(
        {.bid = BuildingKind::Office, .cid = kCityId, .id = kHeroHall, .level = 2, .inner = 1, .x = 5});
    writableCity().city.currentCityHeroCount = 1;
    auto* panel = addWidget<StarHeroPanel>();
    panel->prepareShow(0);
    EXPECT_THAT(requests, IsEmpty()) << "not before it is shown";
    panel->dialogShowEnded();
    EXPECT_THAT(requests, ElementsAre("Hotel/getStarHero"));
    receive("Hotel/getStarHero", fmt::format(R"({{"freshTime": 600, "hero": {}}})", starHero(1, 1001)));
    EXPECT_FALSE(usable(*panel, "btn_recruit")) << "one gem short";
    EXPECT_EQ(text(*panel, "btn_recruit/img_cost_back/lbl_cost"), "1001") << "the price as it comes";
    EXPECT_EQ(text(*panel, "panel_refresh/pnl_info/lbl_level"), "(" + tr("hotel_hero_txt_level") + " 20)");
    EXPECT_EQ(text(*panel, "panel_refresh/pnl_info/lbl_leave_time"), TimeUtil::getDurationStringSeconds(600));
    panel->prepareShow(0);
    receive("Hotel/getStarHero", fmt::format(R"({{"freshTime": 600, "hero": {}}})", starHero(1, 1000)));
    EXPECT_TRUE(usable(*panel, "btn_recruit")) << "exactly the price";
    writableCity().city.currentCityHeroCount = 2;
    // Passes the panel its own hero and the same time again, so the number of heroes in the city
    // is all that differs from the check before.
    panel->refresh(panel->hero(), 600);
    EXPECT_FALSE(usable(*panel, "btn_recruit")) << "the hall is full";

    writableCity().city.currentCityHeroCount = 1;
    panel->refresh(panel->hero(), 600);
    advance(0.1f);
    forget();
    tapOn(panel, "btn_recruit");
    EXPECT_THAT(requests, ElementsAre("Hotel/recruitStarHero"));
    // The answer already holds the next hero, Star2, and gives only an id for the one hired. The
    // name in the welcome therefore has to be taken from the panel's hero before the new one
    // replaces him.
    receive("Hotel/recruitStarHero",
            fmt::format(R"({{"freshTime": 900, "hero": {}, "user": {{"money": 0}}, "newHero": {{"hid": 1}}}})",
                        starHero(2, 2000)));
    auto* welcome = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_THAT(std::string(welcome->find<Label>("img_back/txt_context")->text()), testing::HasSubstr("Star1"));
    EXPECT_EQ(writablePlayer().user.money, 0);
    EXPECT_EQ(panel->hero().id, 2) << "the next star hero waits behind the welcome";
}

TEST_F(StarHeroTest, AStarHeroWithNoTimeLeftIsAskedForOnceAndThenAfterAPause) {
    auto* panel = addWidget<StarHeroPanel>();
    panel->dialogShowEnded();
    receive("Hotel/getStarHero", fmt::format(R"({{"freshTime": 1, "hero": {}}})", starHero(1, 10)));
    forget();
    advance(1.1f);
    EXPECT_THAT(requests, ElementsAre("Hotel/getStarHero")) << "his time ran out";
    // Three answers in a row with no time left imitate a server that has no new hero yet. What
    // they set off at once is forgotten below; the check is that nothing follows during the next
    // second and just one request within the five after it.
    for (int answer = 0; answer < 3; ++answer) {
        receive("Hotel/getStarHero", fmt::format(R"({{"freshTime": 0, "hero": {}}})", starHero(1, 10)));
        advance(0.05f);
    }
    forget();
    advance(1.0f);
    EXPECT_TRUE(requests.empty()) << "answers without time left wait for the pause";
    advance(5.0f);
    EXPECT_THAT(requests, ElementsAre("Hotel/getStarHero"));
}

TEST_F(StarHeroTest, TheLegendHeroShowsOrangeFromAHundredAndHisIntroductionWithoutSkills) {
    auto* panel = addWidget<LegendHeroPanel>();
    // The legend panel asks as soon as it is prepared, while the star panel waits for
    // dialogShowEnded.
    panel->prepareShow(0);
    EXPECT_THAT(requests, ElementsAre("Hotel/getLegendHeroInfo"));
    // The values sit on both sides of the limit: affairs is 60 + 40 = 100 and turns orange,
    // bravery is 99 and stays white. The empty talentList is what brings up the introduction in
    // place of the skill button.
    receive("Hotel/getLegendHeroInfo",
            R"({"leftFreshTime": 1, "talentList": [], "heroInfo": {"name": "Vaela", "level": 30, "command_base": 70,
                "affairs_base": 60, "affairs_add": 40, "bravery_base": 99, "wisdom_base": 10, "cid": 236240}})");
    auto* affairs = panel->find<Label>("pnl_info/img_attr_back/img_attr_back_affair/lbl_affair");
    auto* bravery = panel->find<Label>("pnl_info/img_attr_back/img_attr_back_bravery/lbl_bravery");
    auto* command = panel->find<Label>("pnl_info/img_attr_back/img_attr_back_command/lbl_leadership");
    ASSERT_TRUE(affairs && bravery && command);
    EXPECT_EQ(affairs->color(), (Color3{255, 128, 0}));
    EXPECT_EQ(bravery->color(), (Color3{255, 255, 255}));
    // Command has its own sum: 70 from the hero and 30 from his level.
    EXPECT_EQ(command->text(), "100") << "command and level";
    EXPECT_TRUE(panel->find<Widget>("pnl_info/lbl_intro")->isEnabled());
    EXPECT_FALSE(panel->find<Widget>("pnl_info/btn_skill")->isEnabled());
    // The place is packed into cid as y * 1000 + x, so 236240 reads as x 240 and y 236.
    EXPECT_THAT(std::string(panel->find<Label>("img_rumor_option_back/lbl_pos")->text()),
                testing::HasSubstr("X:240 Y:236"));
    forget();
    advance(1.6f);
    EXPECT_THAT(requests, ElementsAre("Hotel/getLegendHeroInfo")) << "asked again once his time ran out";
}

TEST_F(StarHeroTest, TheLegendHeroNamesHisLevelAndLoyaltyAndCountsDownToHisReplacement) {
    auto* panel = addWidget<LegendHeroPanel>();
    panel->prepareShow(0);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    // Unlike the request for the city's heroes, this one covers the screen until its answer
    // arrives.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Hotel/getLegendHeroInfo",
            R"({"leftFreshTime": 3725, "talentList": [], "heroInfo": {"name": "Vaela", "level": 30, "loyalty": 64,
                "command_base": 70, "affairs_base": 60, "bravery_base": 50, "wisdom_base": 10, "cid": 236240}})");
    const LocalizationManager& texts = LocalizationManager::getInstance();
    EXPECT_EQ(text(*panel, "pnl_info/lbl_name"), "Vaela(" + texts.getString("starhero_info_txt_level") + "30)");
    EXPECT_EQ(text(*panel, "img_rumor_option_back/lbl_loyalty"),
              texts.getString("recruithall_hero_info_txt_loyalty") + " 64/100");
    const std::string title = texts.getString("hotel_recruit_reset_legend_hero_title");
    // Guards the two comparisons below, which depend on the blank the text itself ends with. The
    // first line written adds another, giving two; the countdown adds none, giving one.
    EXPECT_TRUE(title.ends_with(' ')) << "the countdown's own line writes no blank of its own after the title";
    EXPECT_EQ(text(*panel, "pnl_info/img_info_back/lbl_time"),
              title + " " + TimeUtil::getDurationFullStringSeconds(3725));
    // After 0.6 seconds the line already reads 3724: a second that has begun to run is no longer
    // shown.
    advance(0.6f);
    EXPECT_EQ(text(*panel, "pnl_info/img_info_back/lbl_time"), title + TimeUtil::getDurationFullStringSeconds(3724))
        << "the countdown's own line has no blank";
}

}  // namespace
