/*
 * Tests the dialogs that give a hero experience books, gifts and buff goods, and the page that
 * opens the gifts. A dialog asks for its goods as it opens, the test answers through receive, and
 * the dialog then asks the shop for offers; a row's buttons depend on both replies. The checks
 * follow that order, so the goods reply has to be fed before the shop request or the rows can be
 * looked at. Since lastRequest holds the parameters of the latest request, it has to be read
 * before another one goes out.
 */
#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "app/events/Shop.h"
#include "data/ConfigManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/heroes/Help.h"
#include "features/heroes/HeroGifts.h"
#include "features/heroes/HeroPage.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/json/Parse.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto kRate = "imageview_loadingbar_bg/loadingbar_exp/text_exp_rate";
constexpr auto kBar = "imageview_loadingbar_bg/loadingbar_exp";

class HeroGiftsTest : public HandlerTest {
protected:
    HeroGiftsTest() {
        // Level 6 is the top here, as no row follows it. The rows fit together: 1200 - 500 = 700,
        // the total of level 5.
        ConfigManager::getInstance().refresh(*json::parse(R"({"cfgBuilding": [], "cfgTrick": [], "cfgHeroLevel": [
            {"level": 5, "totalExp": 700, "upgradeExp": 400}, {"level": 6, "totalExp": 1200, "upgradeExp": 500}]})"));
    }

    /// The rows that the dialog's list holds now, in order.
    template <class Row>
    static std::vector<Row*> rows(Widget& dialog) {
        auto* list = dialog.find<DynamicVListView>("panel_listview_goods/list_goods");
        std::vector<Row*> found;
        // A dialog without the list gives an empty vector. A null widget or a row of another type
        // is skipped, so the result can be shorter than the item count, which is why the tests
        // check its size before they index it.
        for (int index = 0; list && index < list->getItemCount(); ++index) {
            if (auto* row = dynamic_cast<Row*>(list->getCreatedWidgetAt(index))) found.push_back(row);
        }
        return found;
    }

    static MemHero hero(int level, int exp) {
        return {.cid = kCityId, .exp = exp, .hid = 4, .level = level, .loyalty = 73, .name = "Wynne"};
    }
};

TEST_F(HeroGiftsTest, TheExperienceBarIsTheShareOfTheLevelAndFullAtTheTop) {
    auto* dialog = openDialog<HeroAddExpDialog>(kCityId, 4, hero(5, 1000));
    ASSERT_NE(dialog, nullptr);
    // The figures come from the row of the next level: level 6 takes 500 and is reached at 1200,
    // so the stretch starts at 1200 - 500 = 700. With 1000 the hero is 300 into it, and 300 of 500
    // is 60%.
    EXPECT_EQ(text(*dialog, kRate), "300/500");
    EXPECT_FLOAT_EQ(dialog->find<LoadingBar>(kBar)->percent(), 60);
    EXPECT_EQ(text(*dialog, "lbl_level"), "Lv. 5");

    // With no row for level 7 there is no share to work out, so the bar is full and the figures
    // are hidden.
    dialog->freshExp(hero(6, 5000));
    EXPECT_FALSE(shown(*dialog, kRate)) << "no level beyond the table";
    EXPECT_FLOAT_EQ(dialog->find<LoadingBar>(kBar)->percent(), 100);
}

TEST_F(HeroGiftsTest, BooksAreUsedWhenOwnedBoughtWithTheirOwnOfferAndARowUsedAgainKeepsNoOldOffer) {
    auto* dialog = openDialog<HeroAddExpDialog>(kCityId, 4, hero(5, 1000));
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Goods/getHeroExpGoodsList"));
    receive("Goods/getHeroExpGoodsList",
            R"({"goodsList": [{"gid": 113, "name": "Primer", "count": 0}, {"gid": 114, "count": 2}]})");
    EXPECT_EQ(lastRequest["gids"].asString(), "113") << "only the goods that none are owned of";
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 113, "gid": 113, "oriPrice": 10}]})");
    advance(0.1f);
    // Both replies are in by now: 113 has its offer and can be bought, while 114 is owned and can
    // be used without one.
    std::vector<AddExpGoodsItem*> shownRows = rows<AddExpGoodsItem>(*dialog);
    ASSERT_EQ(shownRows.size(), 2u);
    EXPECT_TRUE(shown(*shownRows[0], "btn_buy"));
    EXPECT_EQ(text(*shownRows[0], "btn_buy/imageview_cost/text_cost"), "10");
    EXPECT_FALSE(shown(*shownRows[0], "btn_use"));
    EXPECT_TRUE(shown(*shownRows[1], "btn_use"));

    forget();
    tapOn(shownRows[0], "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse"));
    EXPECT_EQ(lastRequest["id"].asInt(), 113);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
    EXPECT_EQ(lastRequest["hid"].asInt(), 4);
    // Doubled braces stand for single ones in fmt, and the lone pair takes kCityId. The level
    // label is then rewritten from the hero in this reply.
    receive("Shop/buyGoodsAndUse", fmt::format(R"({{"hero": {{"hid": 4, "cid": {}, "level": 6, "exp": 1250}},
                                                    "goods": {{"gid": 113, "count": 1}}, "moneyCost": 10}})",
                                               kCityId));
    EXPECT_EQ(text(*dialog, "lbl_level"), "Lv. 6");
    EXPECT_THAT(requests, testing::Contains("Goods/getHeroExpGoodsList")) << "the counts follow the book used";

    // The rows come back in another order: the first row now holds a good that the shop has no offer for.
    receive("Goods/getHeroExpGoodsList", R"({"goodsList": [{"gid": 114, "count": 0}, {"gid": 113, "count": 0}]})");
    advance(0.1f);
    shownRows = rows<AddExpGoodsItem>(*dialog);
    ASSERT_EQ(shownRows.size(), 2u);
    // The new shop request is still unanswered, so the offer for 113 comes from the first reply
    // and has to follow its good to the second row. A row that kept its former offer would show a
    // buy button for 114.
    EXPECT_FALSE(shown(*shownRows[0], "btn_buy")) << "no offer of its own, nothing to buy";
    EXPECT_TRUE(shown(*shownRows[1], "btn_buy"));

    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    forget();
    dialog->prepareShow(kCityId, 4, hero(6, 1250));
    receive("Goods/getHeroExpGoodsList", R"({"goodsList": [{"gid": 114, "count": 1}]})");
    advance(0.1f);
    ASSERT_EQ(rows<AddExpGoodsItem>(*dialog).size(), 1u) << "a shorter list drops the rows beyond it";
    forget();
    tapOn(rows<AddExpGoodsItem>(*dialog)[0], "btn_use");
    EXPECT_THAT(requests, ElementsAre("Goods/useAddHeroExpBook"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 114);
}

TEST_F(HeroGiftsTest, LargessShowsTheLoyaltyAndGivesGemsOnlyWhileThereAreSome) {
    // The last three arguments are buff mode, loyalty and the gid to list. Largess does not filter
    // by that gid: it is 0 here, and both gifts get a row.
    auto* dialog = openDialog<RewardHeroDialog>(kCityId, 4, false, 73, 0);
    advance(0.6f);
    EXPECT_EQ(text(*dialog, kRate), "73/100");
    EXPECT_FLOAT_EQ(dialog->find<LoadingBar>(kBar)->percent(), 73);
    EXPECT_EQ(text(*dialog, "lbl_loyalty"), "Loyalty:73");
    EXPECT_THAT(requests, ElementsAre("Office/getLargessInfo"));
    forget();
    receive("Office/getLargessInfo", R"({"infoList": [{"index": 0, "gid": 0, "name": "Gems", "ownCount": 0},
                                                     {"index": 1, "gid": 39, "name": "Goblet", "ownCount": 2}]})");
    advance(0.1f);
    EXPECT_THAT(requests, ElementsAre("Shop/getShopInfoByGids")) << "for the gift none are owned of";
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    const std::vector<LargessGoodsItem*> gifts = rows<LargessGoodsItem>(*dialog);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0]->find<ImageView>("imageview_icon")->pictureName(), "theme/gem.png");
    EXPECT_FALSE(shown(*gifts[0], "btn_use"));
    EXPECT_FALSE(shown(*gifts[0], "btn_buy")) << "gifts are never bought";
    EXPECT_FALSE(shown(*gifts[0], "imageview_own_count")) << "gems are counted in the purse";
    EXPECT_TRUE(shown(*gifts[1], "imageview_own_count"));

    forget();
    tapOn(gifts[1], "btn_use");
    EXPECT_THAT(requests, ElementsAre("Office/largessHero"));
    // The gift is named by its index in the reply, 1, and not by its gid, 39.
    EXPECT_EQ(lastRequest["typeIndex"].asInt(), 1);
    receive("Office/largessHero",
            fmt::format(R"({{"hero": {{"hid": 4, "cid": {}, "loyalty": 93}}, "largessTime": 1}})", kCityId));
    // The gift's reply closes the dialog. No time has passed since, so it is still on its way out.
    EXPECT_EQ(dialog->getDialogShowState(), DialogShowState::Hiding);
}

TEST_F(HeroGiftsTest, BuffModeListsOneKindAndAsksForItsOfferEvenWhenOwned) {
    auto* dialog = openDialog<RewardHeroDialog>(kCityId, 4, true, 0, 27);
    advance(0.6f);
    EXPECT_FALSE(shown(*dialog, "imageview_loadingbar_bg"));
    EXPECT_FALSE(shown(*dialog, "lbl_loyalty"));
    EXPECT_THAT(requests, ElementsAre("Office/getHeroBufferGoods"));
    receive("Office/getHeroBufferGoods", R"({"infoList": [{"gid": 26, "ownCount": 0}, {"gid": 27, "ownCount": 3}]})");
    // Only the kind asked for stays. Its offer is requested although three are owned, whereas the
    // books dialog leaves owned goods out of that request.
    ASSERT_EQ(dialog->gifts().size(), 1u);
    EXPECT_EQ(dialog->gifts()[0].gid, 27);
    EXPECT_EQ(lastRequest["gids"].asString(), "27");

    // Goods bought in the shop ask again, in the same mode.
    forget();
    // The call passes false for buff mode, yet the open dialog keeps the mode it was opened in and
    // asks for buff goods. The reply then holds nothing of gid 27, which leaves an empty list
    // without rows.
    dialog->prepareShow(kCityId, 4, false, 50, 27);
    EXPECT_TRUE(dialog->buffMode());
    EXPECT_THAT(requests, ElementsAre("Office/getHeroBufferGoods"));
    receive("Office/getHeroBufferGoods", R"({"infoList": [{"gid": 26, "ownCount": 1}]})");
    EXPECT_THAT(dialog->gifts(), IsEmpty());
    EXPECT_THAT(rows<HeroBufferGoodItem>(*dialog), IsEmpty());
}

TEST_F(HeroGiftsTest, ThePageOpensLargessOnlyAfterItsCoolDownAndSaysHowLongIsLeft) {
    auto* page = openDialog<ManageHeroDetailPanel>(hero(5, 1000));
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(requests, testing::Contains("Buffer/getHeroBuffer"));
    // The cool-down arrives with the buff reply, so that reply has to come before the tap. The
    // message shortens 3500 to 3.5k.
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4, "largessCdTime": 3500}})");
    advance(0.6f);
    forget();
    tapOn(page, "panel_hero_info/img_royalty_back/btn_add_loyal");
    EXPECT_THAT(toasts(), ElementsAre("Your hero can take another gift in 3.5k seconds."));
    EXPECT_EQ(view().getDialog<RewardHeroDialog>(), nullptr);

    page->prepareShow(hero(5, 1000));
    // The 0 in this reply lifts the cool-down at once, without any waiting.
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4, "largessCdTime": 0}})");
    tapOn(page, "panel_hero_info/img_royalty_back/btn_add_loyal");
    ASSERT_NE(view().getDialog<RewardHeroDialog>(), nullptr);
    EXPECT_FALSE(view().getDialog<RewardHeroDialog>()->buffMode());
    view().removeAllDialogs();
    advance(0.6f);

    // The hero that no lord can capture takes no gifts: its button explains why.
    MemHero sworn = hero(5, 1000);
    sworn.npcid = 9999;
    page = openDialog<ManageHeroDetailPanel>(sworn);
    // A cool-down of 3500 is set here too, so the explanation has to come before the message about
    // waiting.
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4, "largessCdTime": 3500}})");
    advance(0.6f);
    tapOn(page, "panel_hero_info/img_royalty_back/btn_add_loyal");
    EXPECT_NE(view().getDialog<NotCapturedHeroIntroductionDialog>(), nullptr);
    EXPECT_EQ(view().getDialog<RewardHeroDialog>(), nullptr);
}

TEST_F(HeroGiftsTest, TheShopIsAskedForTheMissingGoodsInAscendingOrderUnderTheOverlay) {
    auto* dialog = openDialog<HeroAddExpDialog>(kCityId, 4, hero(5, 1000));
    ASSERT_NE(dialog, nullptr);
    // No advance is needed first: the request goes out as the dialog opens, and the overlay is up
    // while the reply is outstanding.
    EXPECT_THAT(requests, ElementsAre("Goods/getHeroExpGoodsList"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Goods/getHeroExpGoodsList", R"({"goodsList": [{"gid": 115, "count": 0}, {"gid": 114, "count": 3},
                                                           {"gid": 113, "count": 0}]})");
    // The goods arrive as 115, 114, 113. The owned 114 drops out, and the other two are put in
    // ascending order before they are joined.
    EXPECT_EQ(lastRequest["gids"].asString(), "113,115");
}

TEST_F(HeroGiftsTest, LargessWritesTheLoyaltyOutOfAHundredAndAsksForItsGiftsUnderTheOverlay) {
    auto* dialog = openDialog<RewardHeroDialog>(kCityId, 4, false, 73, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, kRate), "73/100");
    EXPECT_FLOAT_EQ(dialog->find<LoadingBar>(kBar)->percent(), 73);
    EXPECT_EQ(text(*dialog, "lbl_loyalty"),
              LocalizationManager::getInstance().getString("recruithall_hero_info_txt_loyalty") + "73");
    EXPECT_THAT(requests, ElementsAre("Office/getLargessInfo"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_EQ(lastRequest["hid"].asInt(), 4);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
}

TEST_F(HeroGiftsTest, TheExperienceIsWrittenInPlainDigits) {
    ConfigManager::getInstance().refresh(*json::parse(R"({"cfgBuilding": [], "cfgTrick": [], "cfgHeroLevel": [
        {"level": 8, "totalExp": 12000, "upgradeExp": 10000}]})"));
    // Level 7 has no row in this table and needs none: the row of level 8 gives the start, 12000 -
    // 10000 = 2000, and 5000 - 2000 = 3000. The figures are not shortened with a k as the
    // cool-down message is.
    auto* dialog = openDialog<HeroAddExpDialog>(kCityId, 4, hero(7, 5000));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, kRate), "3000/10000");
    EXPECT_FLOAT_EQ(dialog->find<LoadingBar>(kBar)->percent(), 30);
}

TEST_F(HeroGiftsTest, GoodsBoughtInTheShopOrExperienceGainedAskForTheListAgainKeepingTheMode) {
    auto* books = openDialog<HeroAddExpDialog>(kCityId, 4, hero(5, 1000));
    ASSERT_NE(books, nullptr);
    forget();
    // The list requested at opening has not been answered, and neither event may wait for it: each
    // has to send a request of its own.
    trigger<LogicTriggerEvent::HeroExpAdded>(hero(5, 1100));
    EXPECT_THAT(requests, ElementsAre("Goods/getHeroExpGoodsList"));
    forget();
    trigger<LogicTriggerEvent::GoodsBought>(MemGood{.gid = 113}, 1);
    EXPECT_THAT(requests, ElementsAre("Goods/getHeroExpGoodsList"));
    // The books dialog reacts to GoodsBought as well. Were it still open, its request would join
    // the one for buff goods and the exact match below would fail.
    view().removeAllDialogs();
    advance(0.6f);

    auto* gifts = openDialog<RewardHeroDialog>(kCityId, 4, true, 0, 27);
    ASSERT_NE(gifts, nullptr);
    forget();
    trigger<LogicTriggerEvent::GoodsBought>(MemGood{.gid = 27}, 1);
    EXPECT_THAT(requests, ElementsAre("Office/getHeroBufferGoods")) << "still the buff goods";
    EXPECT_TRUE(gifts->buffMode());
    EXPECT_EQ(lastRequest["hid"].asInt(), 4);
}

}  // namespace
