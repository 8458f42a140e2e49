#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/heroes/GoodsUse.h"
#include "features/heroes/HeroDetail.h"
#include "features/heroes/HeroPage.h"
#include "features/heroes/HeroRules.h"
#include "features/heroes/Recall.h"
#include "features/heroes/RecruitHall.h"
#include "features/heroes/TakeIn.h"
#include "features/heroes/stable/HorseDetail.h"
#include "features/player/cards/HeroRankInfoDialog.h"
#include "routes/City.h"
#include "routes/CityAdmin.h"
#include "routes/Heroes.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kHall = 11;

MemHero hero(std::int64_t hid, int state, int level = 10) {
    return {.affairsBase = 40,
            .braveryBase = 30,
            .wisdomBase = 20,
            .hid = hid,
            .level = level,
            .name = fmt::format("Hero{}", hid),
            .state = state};
}

TEST(HeroRulesTest, TheResetCostsAPieceForEachStartedTenLevels) {
    constexpr std::pair<int, int> kCosts[] = {{1, 1}, {10, 1}, {11, 2}, {100, 10}, {0, 0}};
    for (const auto& [level, cost] : kCosts) EXPECT_EQ(heroRules::resetCost(level), cost) << level;
}

TEST(HeroRulesTest, ExperienceIsTheShareOfTheNextLevelAndFullAtTheTop) {
    MemHero fresh = hero(1, 0, 1);
    const CfgHeroLevel second{.level = 2, .totalExp = 100, .upgradeExp = 100};
    const heroRules::ExpProgress start = heroRules::expProgress(fresh, &second);
    EXPECT_EQ(start.earned, 0);
    EXPECT_EQ(start.needed, 100);
    EXPECT_FLOAT_EQ(start.percent, 0);

    fresh.exp = 75;
    EXPECT_FLOAT_EQ(heroRules::expProgress(fresh, &second).percent, 75);
    EXPECT_TRUE(heroRules::expProgress(fresh, nullptr).atTop);
    // A level that needs no experience is not a division by zero, but a full bar.
    const CfgHeroLevel free{.level = 2, .totalExp = 100, .upgradeExp = 0};
    const heroRules::ExpProgress full = heroRules::expProgress(fresh, &free);
    EXPECT_TRUE(full.atTop);
    EXPECT_FLOAT_EQ(full.percent, 100);
}

TEST(HeroRulesTest, TheChiefGivesAffairsToResourcesAndBuildingBraveryToTrainingWisdomToResearch) {
    MemHero chief = hero(1, heroRules::Chief);
    chief.affairsBase = 57;
    chief.braveryBase = 40;
    chief.wisdomBase = 10;
    chief.wisdomGoodsAddPercent = 20;
    const heroRules::ChiefBonuses bonuses = heroRules::chiefBonuses(chief);
    EXPECT_EQ(bonuses.resources, 57);
    EXPECT_EQ(bonuses.building, 57);
    EXPECT_EQ(bonuses.training, 40);
    EXPECT_EQ(bonuses.research, 12);
}

TEST(HeroRulesTest, CaptivesComeFirstButTakeNoRoomInTheHall) {
    std::vector<MemHero> heroes{hero(1, 0), hero(2, 1), hero(3, 5), hero(4, 2)};
    heroRules::sortForHall(heroes);
    EXPECT_EQ(heroes.front().hid, 3);
    EXPECT_EQ(heroes.back().hid, 1);
    EXPECT_EQ(heroRules::servingHeroes(heroes), 3);
    EXPECT_EQ(heroRules::freeHeroPlaces(3, 3), 0);
    EXPECT_EQ(heroRules::freeHeroPlaces(0, 2), 0);
    EXPECT_EQ(heroRules::freeHeroPlaces(10, 7), 3);
}

class HeroesTest : public HandlerTest {
protected:
    HeroesTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::Office, .cid = kCityId, .id = kHall, .level = 6, .inner = 1, .x = 2});
    }

    RecruitHallDialog* openHall() {
        routes::showBuildingWindow(kHall);
        advance(0.6f);
        receiveHallInfo();
        return view().getDialog<RecruitHallDialog>();
    }

    void receiveHallInfo() {
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {0}, "bid": 11, "level": 6, "cid": {1}, "xy": 120}},
                                "currBuilding": {{"bid": 11, "level": 6}}, "nextBuilding": {{"bid": 11, "level": 7}}}})",
                            kHall, kCityId));
    }

    static std::string heroJson(std::int64_t hid, int state, std::string_view extra = "") {
        return fmt::format(R"({{"hid": {}, "name": "Hero{}", "state": {}, "level": 10, "cid": {}, "affairsBase": 40,
                               "braveryBase": 30, "wisdomBase": 20 {}}})",
                           hid, hid, state, kCityId, extra);
    }

    static Widget& at(Widget& root, std::string_view path) {
        Widget* found = root.find<Widget>(path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return *found;
    }
};

TEST_F(HeroesTest, TheHallListsCaptivesFirstCountsTheRestAndFollowsTheNews) {
    RecruitHallDialog* hall = openHall();
    ASSERT_NE(hall, nullptr);
    auto* list = dynamic_cast<ManageHeroPanel*>(hall->currentPanel());
    ASSERT_NE(list, nullptr) << "a hall of level 6 opens on its heroes";
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);

    receive("Office/getHeroListWithLargessTime",
            fmt::format(R"({{"heroList": [{}, {}, {}], "largessTimeList": []}})", heroJson(1, 0),
                        heroJson(2, 1, R"(, "affairsGoodsAddPercent": 10)"), heroJson(3, 5)));
    ASSERT_EQ(list->heroes().size(), 3u);
    EXPECT_EQ(list->heroes().front().hid, 3);
    EXPECT_EQ(text(*list, "imageview_sep/text_manage_title"), "Heroes in the city: 2/6");
    EXPECT_EQ(text(*list, "panel_hero_manage/panel_chief_info/chief_buff/panel_buff/text_resourceadd"), "+44%");

    trigger<HeroDismissed>(2);
    EXPECT_EQ(text(*list, "imageview_sep/text_manage_title"), "Heroes in the city: 1/6");
    EXPECT_EQ(list->getChief(), nullptr);
    MemHero chief = hero(1, heroRules::Chief);
    trigger<CityChiefAppointed>(&chief);
    ASSERT_NE(list->getChief(), nullptr);
    EXPECT_EQ(list->getChief()->hid, 1);

    forget();
    hall->switchToTab(RecruitHallDialog::Heroes);
    EXPECT_THAT(requests, IsEmpty()) << "the tab that is shown is not asked for again";
}

TEST_F(HeroesTest, ABookFittedFromAPageIsNamedByTheHallsListAndTheListFollowsItOnAndOff) {
    RecruitHallDialog* hall = openHall();
    ASSERT_NE(hall, nullptr);
    auto* list = dynamic_cast<ManageHeroPanel*>(hall->currentPanel());
    ASSERT_NE(list, nullptr);
    const std::string talents = R"(, "icTalentList": [{"talentId": 3, "sysBookId": 0}])";
    receive("Office/getHeroListWithLargessTime", fmt::format(R"({{"heroList": [{}, {}], "largessTimeList": []}})",
                                                             heroJson(1, 0, talents), heroJson(2, 0, talents)));
    list->jumpToHeroDetail(list->heroes().front());
    advance(0.6f);
    auto* page = view().getDialog<ManageHeroDetailPanel>();
    ASSERT_NE(page, nullptr);
    receive("Hero/getUserTalentBookList",
            R"({"activeBookIdList": [], "userBookList": [{"id": 7, "hid": 0, "bookId": 40101, "level": 2}]})");

    // Fitted to the other hero of the hall: the page's own hero cannot name it.
    const int other = list->heroes().front().hid == 1 ? 2 : 1;
    trigger<HeroSkillPutOn>(7, other, MemHeroTalent{.level = 2, .sysBookId = 7, .talentId = 3});
    ASSERT_NE(page->getBookByBookSysId(7), nullptr);
    EXPECT_EQ(page->getBookByBookSysId(7)->hid, other);
    EXPECT_EQ(page->getBookByBookSysId(7)->heroName, fmt::format("Hero{}", other));
    const auto heroOf = [&](int hid) { return *std::ranges::find(list->heroes(), hid, &MemHero::hid); };
    EXPECT_EQ(heroOf(other).icTalentList.at(0).sysBookId, 7);
    EXPECT_EQ(heroOf(3 - other).icTalentList.at(0).sysBookId, 0);

    trigger<SkillBookTakenOff>(7);
    EXPECT_EQ(page->getBookByBookSysId(7)->hid, 0);
    EXPECT_EQ(heroOf(other).icTalentList.at(0).sysBookId, 0);
    EXPECT_EQ(list->getHeroNameByHid(99), "");
}

TEST_F(HeroesTest, TheSummaryOpensTheHallOnItsInformationOrOnItsHeroes) {
    for (const bool heroes : {false, true}) {
        routes::showRecruitHall(kHall, heroes);
        advance(0.6f);
        receiveHallInfo();
        auto* hall = view().getDialog<RecruitHallDialog>();
        ASSERT_NE(hall, nullptr);
        EXPECT_EQ(dynamic_cast<ManageHeroPanel*>(hall->currentPanel()) != nullptr, heroes) << heroes;
        view().removeAllDialogs();
        advance(0.6f);
    }
}

TEST_F(HeroesTest, ManagingAHeroFromTheSummaryClosesTheSummaryAndOpensTheHeroInTheHall) {
    routes::showCitySummary();
    advance(0.6f);
    ASSERT_NE(view().getDialog(DialogType::CitySummaryInfoDialog), nullptr);
    receive("City/getMilitaryOfCity", R"({"soldierList": []})");
    receive("Office/getHeroListWithLargessTime", R"({"heroList": []})");
    auto* detail = openDialog<HeroDetailDialog>(hero(4, heroRules::Free, 9));
    ASSERT_NE(detail, nullptr);
    advance(0.6f);
    tapOn(detail, "img_back/btn_manage");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<HeroDetailDialog>(), nullptr);
    EXPECT_EQ(view().getDialog(DialogType::CitySummaryInfoDialog), nullptr) << "the summary gives way to the hall";
    EXPECT_NE(view().getDialog<RecruitHallDialog>(), nullptr);
}

TEST_F(HeroesTest, AHorseShownFromAHerosPageIsTakenOffByThePage) {
    auto* page = openDialog<ManageHeroDetailPanel>(hero(4, heroRules::Free, 9));
    ASSERT_NE(page, nullptr);
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4}})");
    receive("Armor/getUserArmorList", R"({"armorList": []})");
    MemUserArmorInfo horse;
    horse.aid = 77;
    horse.hid = 4;
    horse.part = 6;
    horse.name = "Dun";
    horse.equipHeroName = "Hero4";
    auto* detail = prepareDialog<StableHorseDetailDialog>(horse, true, false);
    ASSERT_NE(detail, nullptr);
    detail->setHeroPage(page);
    view().showDialog(detail);
    advance(0.6f);
    forget();
    tapOn(detail, "pnl_takeoff/btn_takeoff");
    EXPECT_THAT(requests, ElementsAre("Armor/takeOff")) << "the page's own request";
    EXPECT_EQ(lastRequest["aid"].asInt(), 77);
    EXPECT_EQ(lastRequest["hid"].asInt64(), 4);
    receive("Armor/takeOff", R"({"aid": 77, "hid": 4})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<StableHorseDetailDialog>(), nullptr) << "the page closes the horse's detail";
}

TEST_F(HeroesTest, APageAsksForTheEquipmentOnceAndForTheBuffsEachTimeItShowsTheHero) {
    auto* page = openDialog<ManageHeroDetailPanel>(hero(4, heroRules::Free, 9));
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(requests, ElementsAre("Armor/getUserArmorList", "Buffer/getHeroBuffer"));
    forget();
    trigger<LogicTriggerEvent::HeroRenamed>(hero(4, heroRules::Free, 9));
    EXPECT_THAT(requests, ElementsAre("Buffer/getHeroBuffer")) << "while the list is still on its way";
    receive("Armor/getUserArmorList", R"({"armorList": []})");
    forget();
    trigger<LogicTriggerEvent::HeroExpAdded>(hero(4, heroRules::Free, 9));
    EXPECT_THAT(requests, ElementsAre("Buffer/getHeroBuffer"));
}

TEST_F(HeroesTest, PointsArePlannedUpToWhatIsLeftAndSentAsTotals) {
    auto* page = openDialog<ManageHeroDetailPanel>(hero(4, heroRules::Free, 9));
    ASSERT_NE(page, nullptr);
    HeroAttributesPanel* panel = page->attributes();
    ASSERT_NE(panel, nullptr);
    forget();
    MemHero planned = hero(4, heroRules::Free, 9);
    planned.affairsAdd = 3;
    planned.braveryAdd = 2;
    planned.wisdomAdd = 1;
    panel->prepareShow(planned);
    EXPECT_EQ(panel->getUnassignedPoints(), 3);

    panel->plan(0, +1);
    panel->plan(0, +1);
    panel->plan(2, +1);
    panel->plan(1, +1);
    EXPECT_EQ(panel->getUnassignedPoints(), 0) << "no point beyond those left";
    EXPECT_FALSE(at(*panel, "panel_attributes/btn_affairs_add").isEnabled());
    EXPECT_FALSE(at(*panel, "panel_attributes/btn_bravery_decrease").isEnabled());
    EXPECT_TRUE(at(*panel, "panel_attributes/btn_wisdom_decrease").isEnabled());

    panel->confirmAssignAttributes();
    EXPECT_THAT(requests, ElementsAre("Office/addHeroPoint"));
    EXPECT_EQ(lastRequest["affairs"].asInt(), 40 + 3 + 2);
    EXPECT_EQ(lastRequest["bravery"].asInt(), 30 + 2);
    EXPECT_EQ(lastRequest["wisdom"].asInt(), 20 + 1 + 1);

    forget();
    panel->prepareShow(hero(4, heroRules::Free, 6));
    panel->confirmAssignAttributes();
    EXPECT_THAT(requests, IsEmpty()) << "nothing planned, nothing sent";

    panel->prepareShow(hero(5, 3, 20));
    EXPECT_TRUE(at(*panel, "panel_attributes/lbl_hero_out").isEnabled());
    EXPECT_FALSE(at(*panel, "panel_attributes/btn_reset").isEnabled()) << "a hero away takes no reset either";
    EXPECT_FALSE(at(*panel, "panel_attributes/btn_confirm").isEnabled());
}

TEST_F(HeroesTest, AnEmptyRecallListSaysSoInTheLightLookAndTheHeroListInTheDarkOne) {
    RecruitHallDialog* hall = openHall();
    ASSERT_NE(hall, nullptr);
    struct Case {
        int tab;
        const char* reply;
        const char* answer;
        engine::Color3 colour;
    };
    for (const Case& one :
         {Case{RecruitHallDialog::Recall, "Office/getCallbackHeroList", R"({"callbackHeroList": []})", {224, 200, 153}},
          Case{RecruitHallDialog::Heroes, "Office/getHeroListWithLargessTime", R"({"heroList": []})", {71, 50, 55}}}) {
        hall->switchToTab(one.tab);
        receive(one.reply, one.answer);
        auto* list = hall->currentPanel()->find<DynamicVListView>(
            one.tab == RecruitHallDialog::Recall ? "pnl_heros/list_heros" : "panel_heros/list_heros");
        ASSERT_NE(list, nullptr) << one.tab;
        const auto* content = list->getEmptyPanel()->find<Label>("text_content");
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->color(), one.colour) << one.tab;
    }
}

TEST_F(HeroesTest, AnExileLeavesTheRecallListWhenItsTimeRunsOutWithoutAskingAgain) {
    RecruitHallDialog* hall = openHall();
    ASSERT_NE(hall, nullptr);
    hall->switchToTab(RecruitHallDialog::Recall);
    auto* recall = dynamic_cast<RecallHeroPanel*>(hall->currentPanel());
    ASSERT_NE(recall, nullptr);
    const std::int64_t soon = serverSeconds() + 2;
    receive("Office/getCallbackHeroList",
            fmt::format(R"({{"callbackHeroList": [{}, {}, {}]}})", heroJson(1, 5),
                        heroJson(2, 6, fmt::format(R"(, "time": {})", soon)), heroJson(3, 6, R"(, "time": 0)")));
    ASSERT_EQ(recall->heroes().size(), 3u);
    EXPECT_EQ(recall->heroes().back().state, 6) << "captives first";

    forget();
    record<HeroFleeTimeChanged>();
    advance(3.f);
    EXPECT_THAT(events, Are<HeroFleeTimeChanged>()) << "once, however often the countdown runs";
    advance(0.5f);
    ASSERT_EQ(recall->heroes().size(), 2u);
    EXPECT_TRUE(std::ranges::none_of(recall->heroes(), [](const MemHero& hero) { return hero.hid == 2; }));
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(HeroesTest, ACaptivesRowShowsHimAsHisCaptorDoesAndAnExilesOffersTheRecall) {
    RecruitHallDialog* hall = openHall();
    ASSERT_NE(hall, nullptr);
    hall->switchToTab(RecruitHallDialog::Recall);
    receive("Office/getCallbackHeroList",
            fmt::format(R"({{"callbackHeroList": [{}, {}]}})", heroJson(9'000'000'001, 5), heroJson(2, 6)));
    advance(0.1f);
    forget();
    auto* rows = hall->currentPanel()->find<DynamicVListView>("pnl_heros/list_heros");
    ASSERT_NE(rows, nullptr);
    tapOn(rows->getCreatedWidgetAt(0), "btn_callback");
    advance(0.6f);
    EXPECT_NE(view().getDialog<HeroRankInfoDialog>(), nullptr);
    EXPECT_EQ(view().getDialog<TryRecallHeroDialog>(), nullptr);
    EXPECT_THAT(requests, ElementsAre("User/loadHeroDetail"));
    EXPECT_EQ(lastRequest["hid"].asInt64(), 9'000'000'001) << "the whole id";
}

TEST_F(HeroesTest, TheResetIsBoughtOnlyOnceTheShopHasAnOfferForTheScroll) {
    auto* reset = openDialog<ResetHeroAttributeDialog>(hero(4, heroRules::Free, 31));
    ASSERT_NE(reset, nullptr);
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 22, "count": 1, "name": "Scroll"}})");
    EXPECT_EQ(text(*reset, "imageview_content_bg/lbl_requirement"), "Needs Scroll x 4");
    EXPECT_FALSE(at(*reset, "btn_confirm").isEnabled()) << "1 of 4";
    EXPECT_FALSE(at(*reset, "btn_buy").isEnabled()) << "no offer yet, nothing to buy";
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 8, "gid": 22, "oriPrice": 60}]})");
    EXPECT_TRUE(at(*reset, "btn_buy").isEnabled());
    EXPECT_EQ(text(*reset, "btn_buy/imageview_cost/lbl_cost"), "60");

    // The missing three are offered in one purchase, whose number the player may still change.
    forget();
    tapOn(reset, "btn_buy");
    EXPECT_THAT(requests, IsEmpty()) << "nothing is bought before the player says how many";
    auto* purchase = view().getDialog<BuyMultiGoodsDialog>();
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->number(), 3);
    advance(0.6f);
    tapOn(purchase, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    EXPECT_EQ(lastRequest["id"].asInt(), 8);
    EXPECT_EQ(lastRequest["count"].asInt(), 3);
    forget();
    receive("Shop/buyGoods", R"({"goods": {"gid": 22, "count": 3}, "buyCount": 3})");
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods")) << "the purchase is counted again";
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 22, "count": 4, "name": "Scroll"}})");
    EXPECT_TRUE(at(*reset, "btn_confirm").isEnabled());
    advance(0.6f);
    forget();
    tapOn(reset, "btn_confirm");
    EXPECT_THAT(requests, ElementsAre("Office/clearHeroPoint"));
}

}  // namespace
