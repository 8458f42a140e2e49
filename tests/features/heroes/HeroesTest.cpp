/*
 * Checks the hero rules and the hero screens built on them. The first tests call the plain
 * functions of heroRules with worked numbers. The rest run on a fixture that plays the server: a
 * test opens a dialog or adds a widget, looks at the recorded `requests` and `lastRequest`, hands
 * in a reply with `receive`, and reads the widgets by their paths. Time moves on through
 * `advance`, so animations, row creation and countdowns need such a call before their results can
 * be read or tapped. `forget` empties the record between steps, so that a later check sees just
 * the requests made since.
 */
#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "data/ConfigManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/chat/share/MainChatShareDialog.h"
#include "features/cityadmin/CitySummaryInfoDialog.h"
#include "features/heroes/Appoint.h"
#include "features/heroes/GoodsUse.h"
#include "features/heroes/Help.h"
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
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/KTNeedItem.h"
#include "ui/widgets/KTNeedPanel.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"
#include "util/json/Parse.h"

using namespace engine;
using namespace LogicTriggerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The id of the office building, shared by the fixture's city, the routes and the reply of
// receiveHallInfo. The bid in that reply is a separate literal, so changing this constant does not
// change the kind of building.
constexpr int kHall = 11;

// Fields not named here keep their defaults, so such a hero has no added points, equipment or
// percents. Many expected values below start from the bases 40, 30 and 20; changing them here
// shifts those results, and heroJson repeats the same three numbers for replies.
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
    // The cost is the level divided by ten and rounded up: 10 still costs 1, 11 already costs 2.
    // Level 0 costs nothing, so there is no minimum of one piece.
    constexpr std::pair<int, int> kCosts[] = {{1, 1}, {10, 1}, {11, 2}, {100, 10}, {0, 0}};
    for (const auto& [level, cost] : kCosts) EXPECT_EQ(heroRules::resetCost(level), cost) << level;
}

TEST(HeroRulesTest, ExperienceIsTheShareOfTheNextLevelAndFullAtTheTop) {
    MemHero fresh = hero(1, 0, 1);
    // The row handed to expProgress is that of the level after the hero's own, here level 2 for a
    // hero of level 1.
    const CfgHeroLevel second{.level = 2, .totalExp = 100, .upgradeExp = 100};
    const heroRules::ExpProgress start = heroRules::expProgress(fresh, &second);
    EXPECT_EQ(start.earned, 0);
    EXPECT_EQ(start.needed, 100);
    EXPECT_FLOAT_EQ(start.percent, 0);

    // The percent runs from 0 to 100, not from 0 to 1: 75 points of the 100 needed give 75.
    fresh.exp = 75;
    EXPECT_FLOAT_EQ(heroRules::expProgress(fresh, &second).percent, 75);
    // A null row means that the table knows no next level, which counts as being at the top.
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
    // The percent from goods enters the bonus as well: wisdom 10 raised by 20% gives the 12
    // expected for research. Affairs 57 has no percent and feeds both resources and building
    // unchanged.
    chief.wisdomGoodsAddPercent = 20;
    const heroRules::ChiefBonuses bonuses = heroRules::chiefBonuses(chief);
    EXPECT_EQ(bonuses.resources, 57);
    EXPECT_EQ(bonuses.building, 57);
    EXPECT_EQ(bonuses.training, 40);
    EXPECT_EQ(bonuses.research, 12);
}

TEST(HeroRulesTest, CaptivesComeFirstButTakeNoRoomInTheHall) {
    // State 5 is the captive. He goes to the front although he was added third, and the hero with
    // state 0 ends last. The order of the two between them is left open here.
    std::vector<MemHero> heroes{hero(1, 0), hero(2, 1), hero(3, 5), hero(4, 2)};
    heroRules::sortForHall(heroes);
    EXPECT_EQ(heroes.front().hid, 3);
    EXPECT_EQ(heroes.back().hid, 1);
    // Four heroes less the one captive make three.
    EXPECT_EQ(heroRules::servingHeroes(heroes), 3);
    EXPECT_EQ(heroRules::freeHeroPlaces(3, 3), 0);
    // The places come first and the heroes second. More heroes than places gives 0 rather than a
    // negative number: 0 places with 2 heroes is 0, not -2.
    EXPECT_EQ(heroRules::freeHeroPlaces(0, 2), 0);
    EXPECT_EQ(heroRules::freeHeroPlaces(10, 7), 3);
}

TEST(HeroRulesTest, AShownAttributeIsItsSumRaisedByItsPercentsAndCutTowardZero) {
    struct Case {
        heroRules::Attribute attribute;
        int percent, sum, shown;
    };
    // Each row reads attribute, percent, plain sum, shown value. 33 raised by 10% is 33 × 110 /
    // 100 = 36.3 and shows 36. 50 raised by 1% is 50.5 and shows 50, which tells cutting from
    // rounding to the nearest.
    constexpr Case kCases[] = {{heroRules::Affairs, 10, 33, 36},
                               {heroRules::Bravery, 15, 20, 23},
                               {heroRules::Wisdom, 0, 57, 57},
                               {heroRules::Command, 15, 80, 92},
                               {heroRules::Affairs, 20, 10, 12},
                               {heroRules::Wisdom, 7, 100, 107},
                               {heroRules::Bravery, 1, 50, 50},
                               // The product comes before the division, so that no point is lost to rounding: 1.05
                               // and 1.13 have no exact binary form.
                               {heroRules::Affairs, 5, 100, 105},
                               {heroRules::Wisdom, 13, 100, 113}};
    for (const Case& sample : kCases) {
        MemHero who;
        // The sum and the percent of a sample are spread over the fields that feed the attribute,
        // so a field the rules leave out shows up as a wrong number. Affairs with sum 33 becomes
        // base 30 plus 3 added points; command with sum 80 becomes base 75 plus 5 from armour.
        switch (sample.attribute) {
            case heroRules::Command:
                // Goods and skills both raise command.
                who.commandBase = sample.sum - 5;
                who.commandArmorAdd = 5;
                who.leadGoodsAddPercent = sample.percent - 5;
                who.leadSkillAddPercent = 5;
                break;
            case heroRules::Affairs:
                who.affairsBase = sample.sum - 3;
                who.affairsAdd = 3;
                who.affairsGoodsAddPercent = sample.percent;
                break;
            case heroRules::Bravery:
                who.braveryBase = sample.sum - 4;
                who.braveryArmorAdd = 4;
                who.braveryGoodsAddPercent = sample.percent;
                break;
            case heroRules::Wisdom:
                who.wisdomBase = sample.sum;
                who.wisdomGoodsAddPercent = sample.percent;
                break;
        }
        // The plain sum holds bases, points and armour but no percents, so it must come back as
        // the sample's sum whatever its percent is.
        EXPECT_EQ(heroRules::plainSum(who, sample.attribute), sample.sum) << sample.attribute;
        EXPECT_EQ(heroRules::shownValue(who, sample.attribute), sample.shown)
            << sample.attribute << " " << sample.percent << "% of " << sample.sum;
    }
}

// The common ground of the screen tests: a city that already has an office, helpers that open the
// hall and write server replies, and a lookup of widgets that cannot return null. Derived fixtures
// add to it what their own screens read.
class HeroesTest : public HandlerTest {
protected:
    // The office must be in the city data before a route asks for it by id. Its id, level and city
    // agree with what receiveHallInfo answers later; change them together.
    HeroesTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::Office, .cid = kCityId, .id = kHall, .level = 6, .inner = 1, .x = 2});
    }

    // Returns the open hall, or null if no such dialog is up, so callers assert on it first. The
    // view keeps the dialog; the pointer is good as long as the dialog stays there. By the time
    // this returns, the hall has its building information and has sent the request of its first
    // tab.
    RecruitHallDialog* openHall() {
        routes::showBuildingWindow(kHall);
        // The building's reply is handed in after the dialog has had its opening time, as an
        // answer arriving a little later would be.
        advance(0.6f);
        receiveHallInfo();
        return view().getDialog<RecruitHallDialog>();
    }

    // Answers the hall's question about its building. Braces of the JSON are doubled because fmt
    // takes a single one for a placeholder; {0} is the building id and {1} the city.
    void receiveHallInfo() {
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {0}, "bid": 11, "level": 6, "cid": {1}, "xy": 120}},
                                "currBuilding": {{"bid": 11, "level": 6}}, "nextBuilding": {{"bid": 11, "level": 7}}}})",
                            kHall, kCityId));
    }

    // Writes one hero as the server would, in the current city. `extra` is put straight after the
    // last value, so it has to begin with a comma. It may also repeat a key written before it: the
    // chief's bonus test gives affairsBase again and counts on the later value.
    static std::string heroJson(std::int64_t hid, int state, std::string_view extra = "") {
        return fmt::format(R"({{"hid": {}, "name": "Hero{}", "state": {}, "level": 10, "cid": {}, "affairsBase": 40,
                               "braveryBase": 30, "wisdomBase": 20 {}}})",
                           hid, hid, state, kCityId, extra);
    }

    // Throws when the path leads nowhere, so a wrong path ends the test with its name in the
    // message, and callers can use the result in one expression without a null check.
    static Widget& at(Widget& root, std::string_view path) {
        Widget* found = root.find<Widget>(path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return *found;
    }
};

TEST_F(HeroesTest, TheHallListsCaptivesFirstCountsTheRestAndFollowsTheNews) {
    RecruitHallDialog* hall = openHall();
    ASSERT_NE(hall, nullptr);
    // The cast gives null if the hall shows another tab's panel, so it checks the tab as well as
    // giving access to the list.
    auto* list = dynamic_cast<ManageHeroPanel*>(hall->currentPanel());
    ASSERT_NE(list, nullptr) << "a hall of level 6 opens on its heroes";
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);

    // One hero with state 0, one chief with state 1 and one captive with state 5. The chief's
    // affairs of 40 carry 10% from goods, which makes the +44% below. The title counts 2 of 6, as
    // the captive is left out.
    receive("Office/getHeroListWithLargessTime",
            fmt::format(R"({{"heroList": [{}, {}, {}], "largessTimeList": []}})", heroJson(1, 0),
                        heroJson(2, 1, R"(, "affairsGoodsAddPercent": 10)"), heroJson(3, 5)));
    ASSERT_EQ(list->heroes().size(), 3u);
    EXPECT_EQ(list->heroes().front().hid, 3);
    EXPECT_EQ(text(*list, "imageview_sep/text_manage_title"), "Heroes in the city: 2/6");
    EXPECT_EQ(text(*list, "panel_hero_manage/panel_chief_info/chief_buff/panel_buff/text_resourceadd"), "+44%");

    // Hero 2 is the chief, so his dismissal must both lower the count and leave the list without a
    // chief.
    trigger<HeroDismissed>(2);
    EXPECT_EQ(text(*list, "imageview_sep/text_manage_title"), "Heroes in the city: 1/6");
    EXPECT_EQ(list->getChief(), nullptr);
    MemHero chief = hero(1, heroRules::Chief);
    // The event carries a pointer to the new chief. A null pointer is the way to say that the city
    // has none, as a later test does.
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
    // Both heroes get a talent slot 3 whose sysBookId is 0, which stands for an empty slot.
    const std::string talents = R"(, "icTalentList": [{"talentId": 3, "sysBookId": 0}])";
    receive("Office/getHeroListWithLargessTime", fmt::format(R"({{"heroList": [{}, {}], "largessTimeList": []}})",
                                                             heroJson(1, 0, talents), heroJson(2, 0, talents)));
    // Opens the hero's page from the hall's list, so that the page can ask the list for names of
    // heroes other than its own.
    list->jumpToHeroDetail(list->heroes().front());
    advance(0.6f);
    auto* page = view().getDialog<ManageHeroDetailPanel>();
    ASSERT_NE(page, nullptr);
    // The book's hid of 0 means that no hero wears it. Its own id is 7; bookId 40101 is a
    // different number and is not the one the events use.
    receive("Hero/getUserTalentBookList",
            R"({"activeBookIdList": [], "userBookList": [{"id": 7, "hid": 0, "bookId": 40101, "level": 2}]})");

    // Fitted to the other hero of the hall: the page's own hero cannot name it.
    const int other = list->heroes().front().hid == 1 ? 2 : 1;
    // One event has to change two places: the book in the page gets its wearer and his name, and
    // the talent slot in the hall's list gets the book's id. The slot of the page's own hero must
    // stay empty.
    trigger<HeroSkillPutOn>(7, other, MemHeroTalent{.level = 2, .sysBookId = 7, .talentId = 3});
    ASSERT_NE(page->getBookByBookSysId(7), nullptr);
    EXPECT_EQ(page->getBookByBookSysId(7)->hid, other);
    EXPECT_EQ(page->getBookByBookSysId(7)->heroName, fmt::format("Hero{}", other));
    // Looks the hero up anew on each call and returns a copy, so it shows the list as it is after
    // the latest event. The hero must be in the list, since the result of the search is used
    // unchecked.
    const auto heroOf = [&](int hid) { return *std::ranges::find(list->heroes(), hid, &MemHero::hid); };
    EXPECT_EQ(heroOf(other).icTalentList.at(0).sysBookId, 7);
    EXPECT_EQ(heroOf(3 - other).icTalentList.at(0).sysBookId, 0);

    // Taking the book off is told by the book's id alone; the list must find the slot that holds
    // it and set it back to 0.
    trigger<SkillBookTakenOff>(7);
    EXPECT_EQ(page->getBookByBookSysId(7)->hid, 0);
    EXPECT_EQ(heroOf(other).icTalentList.at(0).sysBookId, 0);
    // An id that is not in the list gives an empty name instead of failing.
    EXPECT_EQ(list->getHeroNameByHid(99), "");
}

TEST_F(HeroesTest, TheSummaryOpensTheHallOnItsInformationOrOnItsHeroes) {
    for (const bool heroes : {false, true}) {
        routes::showRecruitHall(kHall, heroes);
        advance(0.6f);
        receiveHallInfo();
        auto* hall = view().getDialog<RecruitHallDialog>();
        ASSERT_NE(hall, nullptr);
        // The panel has to be the hero list exactly when `heroes` is true; for false, being on
        // another panel is the right outcome.
        EXPECT_EQ(dynamic_cast<ManageHeroPanel*>(hall->currentPanel()) != nullptr, heroes) << heroes;
        // Each round starts without dialogs. Otherwise the second lookup could find the hall of
        // the first round, which stands on the wrong tab.
        view().removeAllDialogs();
        advance(0.6f);
    }
}

TEST_F(HeroesTest, ManagingAHeroFromTheSummaryClosesTheSummaryAndOpensTheHeroInTheHall) {
    routes::showCitySummary();
    advance(0.6f);
    ASSERT_NE(view().getDialog(DialogType::CitySummaryInfoDialog), nullptr);
    // Both lists of the summary are answered before the hero's details open on top of it.
    receive("City/getMilitaryOfCity", R"({"soldierList": []})");
    receive("Office/getHeroListWithLargessTime", R"({"heroList": []})");
    auto* detail = openDialog<HeroDetailDialog>(hero(4, heroRules::Free, 9));
    ASSERT_NE(detail, nullptr);
    advance(0.6f);
    // One tap has three effects: the details close, the summary below them closes too, and the
    // hall opens. Each is checked by itself.
    tapOn(detail, "img_back/btn_manage");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<HeroDetailDialog>(), nullptr);
    EXPECT_EQ(view().getDialog(DialogType::CitySummaryInfoDialog), nullptr) << "the summary gives way to the hall";
    EXPECT_NE(view().getDialog<RecruitHallDialog>(), nullptr);
}

TEST_F(HeroesTest, AHorseShownFromAHerosPageIsTakenOffByThePage) {
    auto* page = openDialog<ManageHeroDetailPanel>(hero(4, heroRules::Free, 9));
    ASSERT_NE(page, nullptr);
    // The page's own questions are answered before the horse's detail comes up. The one for the
    // buffs holds the request overlay until its reply is in.
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4}})");
    receive("Armor/getUserArmorList", R"({"armorList": []})");
    MemUserArmorInfo horse;
    horse.aid = 77;
    // The horse is worn by the hero of the page, so both ids have to be 4; the request to take it
    // off is checked for this hid and for the horse's aid.
    horse.hid = 4;
    horse.part = 6;
    horse.name = "Dun";
    horse.equipHeroName = "Hero4";
    // The dialog is prepared without being shown, because the page must be handed to it first.
    // With a page set, its button leaves the request and the closing to that page.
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
    // The dialog is still up until this reply; it is the page that handles the answer and then
    // closes the detail.
    receive("Armor/takeOff", R"({"aid": 77, "hid": 4})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<StableHorseDetailDialog>(), nullptr) << "the page closes the horse's detail";
}

TEST_F(HeroesTest, APageAsksForTheEquipmentOnceAndForTheBuffsEachTimeItShowsTheHero) {
    auto* page = openDialog<ManageHeroDetailPanel>(hero(4, heroRules::Free, 9));
    ASSERT_NE(page, nullptr);
    // ElementsAre compares the order too, so the equipment must be asked for before the buffs.
    EXPECT_THAT(requests, ElementsAre("Armor/getUserArmorList", "Buffer/getHeroBuffer"));
    forget();
    // The same hero is shown again while the first equipment request is unanswered. A page that
    // judged by the list being empty would ask a second time here.
    trigger<LogicTriggerEvent::HeroRenamed>(hero(4, heroRules::Free, 9));
    EXPECT_THAT(requests, ElementsAre("Buffer/getHeroBuffer")) << "while the list is still on its way";
    receive("Armor/getUserArmorList", R"({"armorList": []})");
    forget();
    // Once more after the reply, this time with an empty equipment list: an empty answer counts as
    // answered, and the buffs are still asked for again.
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
    // A hero has one point for each level. Level 9 less the 3 + 2 + 1 points already given leaves
    // 3 to plan.
    planned.affairsAdd = 3;
    planned.braveryAdd = 2;
    planned.wisdomAdd = 1;
    panel->prepareShow(planned);
    EXPECT_EQ(panel->getUnassignedPoints(), 3);

    // The first argument picks the attribute: 0 affairs, 1 bravery, 2 wisdom. The first three
    // steps use up the three points, so the fourth, for bravery, must change nothing.
    panel->plan(0, +1);
    panel->plan(0, +1);
    panel->plan(2, +1);
    panel->plan(1, +1);
    EXPECT_EQ(panel->getUnassignedPoints(), 0) << "no point beyond those left";
    // Adding is off as no point is left. Taking back works for planned points alone: wisdom has
    // one, bravery has none, and its 2 points given earlier do not count.
    EXPECT_FALSE(at(*panel, "panel_attributes/btn_affairs_add").isEnabled());
    EXPECT_FALSE(at(*panel, "panel_attributes/btn_bravery_decrease").isEnabled());
    EXPECT_TRUE(at(*panel, "panel_attributes/btn_wisdom_decrease").isEnabled());

    panel->confirmAssignAttributes();
    EXPECT_THAT(requests, ElementsAre("Office/addHeroPoint"));
    // The request carries whole values, not the change: base plus points given before plus points
    // planned now. Affairs is 40 + 3 + 2 = 45, bravery stays at 32 and wisdom becomes 22.
    EXPECT_EQ(lastRequest["affairs"].asInt(), 40 + 3 + 2);
    EXPECT_EQ(lastRequest["bravery"].asInt(), 30 + 2);
    EXPECT_EQ(lastRequest["wisdom"].asInt(), 20 + 1 + 1);

    forget();
    // Showing a hero again drops the plan. This one has 6 points to give but none planned, so
    // confirming must send nothing.
    panel->prepareShow(hero(4, heroRules::Free, 6));
    panel->confirmAssignAttributes();
    EXPECT_THAT(requests, IsEmpty()) << "nothing planned, nothing sent";

    // Level 20 leaves 20 points to give, so the buttons are off because of the hero's state and
    // not for lack of points.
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
    // Recall comes first because the hall opens on its heroes, and switching to the tab already
    // shown asks for nothing. This way both rounds are a real change of tab.
    for (const Case& one :
         {Case{RecruitHallDialog::Recall, "Office/getCallbackHeroList", R"({"callbackHeroList": []})", {224, 200, 153}},
          Case{RecruitHallDialog::Heroes, "Office/getHeroListWithLargessTime", R"({"heroList": []})", {71, 50, 55}}}) {
        hall->switchToTab(one.tab);
        receive(one.reply, one.answer);
        // The two panels spell the path of their list differently, so it has to be chosen by the
        // tab.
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
    // Two seconds ahead of the server's clock, so that the three seconds passed below run well
    // over the end.
    const std::int64_t soon = serverSeconds() + 2;
    // Three kinds of rows: a captive without a time, an exile whose time ends soon, and an exile
    // with time 0. Zero means no countdown rather than one that is long over, so hero 3 must still
    // be there at the end.
    receive("Office/getCallbackHeroList",
            fmt::format(R"({{"callbackHeroList": [{}, {}, {}]}})", heroJson(1, 5),
                        heroJson(2, 6, fmt::format(R"(, "time": {})", soon)), heroJson(3, 6, R"(, "time": 0)")));
    ASSERT_EQ(recall->heroes().size(), 3u);
    EXPECT_EQ(recall->heroes().back().state, 6) << "captives first";

    forget();
    // From here on events of this type are collected in `events`. Recording has to begin before
    // time runs on, or the single event would be missed.
    record<HeroFleeTimeChanged>();
    advance(3.f);
    EXPECT_THAT(events, Are<HeroFleeTimeChanged>()) << "once, however often the countdown runs";
    // The list is read a moment after the event. Just hero 2 may be gone, and without a request,
    // as the panel removes him from the data it already has.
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
    // The list needs a moment to create its rows; getCreatedWidgetAt is asked after that.
    advance(0.1f);
    forget();
    auto* rows = hall->currentPanel()->find<DynamicVListView>("pnl_heros/list_heros");
    ASSERT_NE(rows, nullptr);
    // Row 0 is the captive. His row uses the same button as an exile's, but it must open the rank
    // information and not the recall dialog.
    tapOn(rows->getCreatedWidgetAt(0), "btn_callback");
    advance(0.6f);
    EXPECT_NE(view().getDialog<HeroRankInfoDialog>(), nullptr);
    EXPECT_EQ(view().getDialog<TryRecallHeroDialog>(), nullptr);
    EXPECT_THAT(requests, ElementsAre("User/loadHeroDetail"));
    EXPECT_EQ(lastRequest["hid"].asInt64(), 9'000'000'001) << "the whole id";
}

TEST_F(HeroesTest, TheResetIsBoughtOnlyOnceTheShopHasAnOfferForTheScroll) {
    // Level 31 is chosen for its cost: four started tens, so 4 scrolls, of which the reply below
    // gives 1.
    auto* reset = openDialog<ResetHeroAttributeDialog>(hero(4, heroRules::Free, 31));
    ASSERT_NE(reset, nullptr);
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 22, "count": 1, "name": "Scroll"}})");
    EXPECT_EQ(text(*reset, "imageview_content_bg/lbl_requirement"), "Needs Scroll x 4");
    EXPECT_FALSE(at(*reset, "btn_confirm").isEnabled()) << "1 of 4";
    EXPECT_FALSE(at(*reset, "btn_buy").isEnabled()) << "no offer yet, nothing to buy";
    // The offer has its own id 8 besides the goods' gid 22. The purchase later has to name the
    // offer. The price shown on the button is that of one piece, 60, although three are needed.
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 8, "gid": 22, "oriPrice": 60}]})");
    EXPECT_TRUE(at(*reset, "btn_buy").isEnabled());
    EXPECT_EQ(text(*reset, "btn_buy/imageview_cost/lbl_cost"), "60");

    // The missing three are offered in one purchase, whose number the player may still change.
    forget();
    tapOn(reset, "btn_buy");
    EXPECT_THAT(requests, IsEmpty()) << "nothing is bought before the player says how many";
    auto* purchase = view().getDialog<BuyMultiGoodsDialog>();
    ASSERT_NE(purchase, nullptr);
    // Four needed less one owned.
    EXPECT_EQ(purchase->number(), 3);
    advance(0.6f);
    tapOn(purchase, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    EXPECT_EQ(lastRequest["id"].asInt(), 8);
    EXPECT_EQ(lastRequest["count"].asInt(), 3);
    forget();
    // The dialog does not add the bought pieces itself. It asks for the number of scrolls again
    // and enables the button from that reply, which says 4.
    receive("Shop/buyGoods", R"({"goods": {"gid": 22, "count": 3}, "buyCount": 3})");
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods")) << "the purchase is counted again";
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 22, "count": 4, "name": "Scroll"}})");
    EXPECT_TRUE(at(*reset, "btn_confirm").isEnabled());
    advance(0.6f);
    forget();
    tapOn(reset, "btn_confirm");
    EXPECT_THAT(requests, ElementsAre("Office/clearHeroPoint"));
}

/// The hero page and the hero details, with a level table: level 2 starts at 100, level 11 at 1000.
class HeroPageTest : public HeroesTest {
protected:
    // The level table has rows for levels 2 and 11 and no others. Heroes of level 1 and 10
    // therefore have a next level, while a hero of level 11 finds none and is at the top. The
    // parse result is used unchecked, so the JSON has to stay well formed.
    HeroPageTest() {
        ConfigManager::getInstance().refresh(*json::parse(R"({"cfgBuilding": [], "cfgTrick": [], "cfgHeroLevel": [
            {"level": 2, "totalExp": 100, "upgradeExp": 100}, {"level": 11, "totalExp": 1000, "upgradeExp": 1000}]})"));
    }

    // Tells whether the overlay for a running request is up, which separates requests the player
    // waits for from those made in the background.
    static bool busy() { return view().getRunningScene()->globalMask()->isRequestingShown(); }

    // The id 4 has to match the hid in the buff replies of these tests. The three attributes go
    // into the bases, so added points and percents start at nothing.
    static MemHero pageHero(int level, int affairs, int bravery, int wisdom) {
        MemHero who = hero(4, heroRules::Free, level);
        who.cid = kCityId;
        who.affairsBase = affairs;
        who.braveryBase = bravery;
        who.wisdomBase = wisdom;
        return who;
    }
};

TEST_F(HeroPageTest, TheSalaryGrowsWithTheSquareOfTheLevelAndTheBestPlainAttributeButNeverBelowTheirSum) {
    struct Case {
        int level, affairs, bravery, wisdom;
        std::string_view salary;
    };
    // L = level², M the best of the three: L / 5 + (M - 90) × (5 below L = 1000, else L / 200).
    constexpr Case kCases[] = {{40, 120, 80, 60, "Salary: 560 gold an hour"},
                               {10, 30, 20, 10, "Salary: 60 gold an hour"},
                               {20, 20, 150, 10, "Salary: 380 gold an hour"},
                               {32, 100, 100, 100, "Salary: 300 gold an hour"}};
    for (const Case& sample : kCases) {
        MemHero who = pageHero(sample.level, sample.affairs, sample.bravery, sample.wisdom);
        // Equipment and goods do not raise the pay.
        who.braveryArmorAdd = 40;
        who.braveryGoodsAddPercent = 50;
        auto* page = openDialog<ManageHeroDetailPanel>(who);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(text(*page, "panel_hero_info/lbl_fee"), sample.salary) << sample.level;
        // The details work from the same hero and must name the same pay as the page they are
        // opened over.
        auto* details = openDialog<HeroDetailDialog>(who);
        EXPECT_EQ(text(*details, "img_back/pnl_infor/img_head_back/pnl_info/img_salary_back/lbl_capture_info"),
                  sample.salary)
            << sample.level;
        view().removeAllDialogs();
        advance(0.6f);
    }
}

TEST_F(HeroPageTest, ThePageShowsTheExperienceWithinTheLevelAndAFullBarAtTheTop) {
    constexpr auto kRate = "panel_hero_info/img_exp_back/text_exp_rate";
    MemHero who = pageHero(1, 40, 30, 20);
    auto* page = openDialog<ManageHeroDetailPanel>(who);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(*page, kRate), "0/100");
    EXPECT_FLOAT_EQ(page->find<LoadingBar>("panel_hero_info/img_exp_back/bar_exp")->percent(), 0);

    // The next level is now 11, whose row needs 1000, so 250 points fill a quarter of the bar.
    who.level = 10;
    who.exp = 250;
    page->prepareShow(who);
    EXPECT_EQ(text(*page, kRate), "250/1000");
    EXPECT_FLOAT_EQ(page->find<LoadingBar>("panel_hero_info/img_exp_back/bar_exp")->percent(), 25);

    // The table has no level 12. The numbers are hidden, as there is nothing to count towards, and
    // the bar is full although the experience is still 250.
    who.level = 11;
    page->prepareShow(who);
    EXPECT_FALSE(shown(*page, kRate)) << "no row for the next level";
    EXPECT_FLOAT_EQ(page->find<LoadingBar>("panel_hero_info/img_exp_back/bar_exp")->percent(), 100);
}

TEST_F(HeroPageTest, TheBuffsAreAwaitedUnderTheOverlayButTheEquipmentBehindIt) {
    auto* page = openDialog<ManageHeroDetailPanel>(pageHero(10, 40, 30, 20));
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(requests, testing::UnorderedElementsAre("Armor/getUserArmorList", "Buffer/getHeroBuffer"));
    EXPECT_TRUE(busy());
    // Answering the buffs must be enough to lift the overlay. Were the equipment list asked for in
    // the same way, the page would stay blocked until both replies were in.
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4, "largessCdTime": 0}})");
    EXPECT_FALSE(busy()) << "the equipment list, still unanswered, holds no overlay";

    forget();
    page->getUserBookList();
    EXPECT_THAT(requests, ElementsAre("Hero/getUserTalentBookList"));
    EXPECT_TRUE(busy());
}

TEST_F(HeroPageTest, TheLargessToastWritesTheSecondsLeftShortened) {
    ServerClock::getInstance().calibrateTimeOffset(1'700'000'000, 1'700'000'000);
    auto* page = openDialog<ManageHeroDetailPanel>(pageHero(10, 40, 30, 20));
    ASSERT_NE(page, nullptr);
    // The cool-down is given as seconds left, not as a point in time: 3500 becomes the 3.5k of the
    // toast.
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4, "largessCdTime": 3500}})");
    advance(0.6f);
    forget();
    // The button is made touchable by hand, so the tap reaches its handler whatever state the page
    // has left the button in.
    page->find<Widget>("panel_hero_info/img_royalty_back/btn_add_loyal")->setTouchEnabled(true);
    tapOn(page, "panel_hero_info/img_royalty_back/btn_add_loyal");
    EXPECT_THAT(toasts(), ElementsAre("Your hero can take another gift in 3.5k seconds."));
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(HeroPageTest, TheDetailsCountThePointsLeftAndSetTheLevelBesideTheName) {
    constexpr auto kInfo = "img_back/pnl_infor/img_head_back/pnl_info/";
    MemHero who = pageHero(30, 40, 30, 20);
    // The points given add up to the level: 10 + 12 + 8 = 30, so none is left. Raising the level
    // to 31 further down frees exactly one.
    who.affairsAdd = 10;
    who.braveryAdd = 12;
    who.wisdomAdd = 8;
    auto* details = openDialog<HeroDetailDialog>(who);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(text(*details, "img_back/lbl_point"), "Every point has been given.");
    EXPECT_EQ(text(*details, std::string(kInfo) + "txt_hero_level"), "(Lv. 30)");
    // References to the live widgets. After the second prepareShow they give the new layout, so
    // the same distance of 5 can be checked again without another lookup.
    const Widget& name = at(*details, std::string(kInfo) + "text_hero_name");
    const Widget& level = at(*details, std::string(kInfo) + "txt_hero_level");
    EXPECT_FLOAT_EQ(level.boundingBox().minX(), name.boundingBox().maxX() + 5);

    who.level = 31;
    details->prepareShow(who);
    EXPECT_EQ(text(*details, "img_back/lbl_point"), "Points to give: 1");
    EXPECT_EQ(text(*details, std::string(kInfo) + "txt_hero_level"), "(Lv. 31)");
    EXPECT_FLOAT_EQ(level.boundingBox().minX(), name.boundingBox().maxX() + 5);

    // Goods raise affairs above its plain sum: green on the dark card; bravery stays white.
    who.affairsGoodsAddPercent = 10;
    details->prepareShow(who);
    const auto* affairs = details->find<Label>(std::string(kInfo) + "text_hero_politic");
    ASSERT_NE(affairs, nullptr);
    // Base 40 plus 10 points is 50, and 10% more makes 55. Bravery has 12 added points but no
    // percent and stays white, so points alone do not colour a value.
    EXPECT_EQ(affairs->text(), "55");
    EXPECT_EQ(affairs->color(), (Color3{54, 255, 0}));
    const auto* bravery = details->find<Label>(std::string(kInfo) + "text_hero_strength");
    EXPECT_EQ(bravery->color(), (Color3{255, 255, 255}));
}

TEST_F(HeroPageTest, TheDetailsAskForTheHeroUnderTheOverlay) {
    // The braces with the type pick the form that takes an id. Given a whole hero, the dialog has
    // its data already; given an id, it has to ask the server first.
    auto* details = openDialog<HeroDetailDialog>(std::int64_t{4});
    ASSERT_NE(details, nullptr);
    EXPECT_THAT(requests, ElementsAre("User/loadHeroDetail"));
    EXPECT_EQ(lastRequest["hid"].asInt(), 4);
    EXPECT_TRUE(busy());
}

TEST_F(HeroPageTest, TheCommandHelpBreaksCommandIntoItsSumAndItsTwoPercents) {
    MemHero who = pageHero(10, 40, 30, 20);
    // Base, added points and armour form one number, 50 + 20 + 10 = 80. The two percents are
    // listed on lines of their own and are not worked into it.
    who.commandBase = 50;
    who.commandAdd = 20;
    who.commandArmorAdd = 10;
    who.leadSkillAddPercent = 5;
    who.leadGoodsAddPercent = 10;
    auto* help = openDialog<CommandIntroductionDialog>(who);
    ASSERT_NE(help, nullptr);
    // Builds a line from the localized label, a space and the value, so the expectations do not
    // depend on the wording of the translation.
    const auto line = [](std::string_view key, std::string_view value) {
        return LocalizationManager::getInstance().getString(key) + " " + std::string(value);
    };
    EXPECT_EQ(text(*help, "img_back/lbl_base"), line("recruithall_command_intro_command", "80"));
    EXPECT_EQ(text(*help, "img_back/lbl_research"), line("main_resource_detail_txt_techniqueadd", "5%"));
    EXPECT_EQ(text(*help, "img_back/lbl_good"), line("main_resource_detail_txt_itemadd", "10%"));
    EXPECT_EQ(text(*help, "img_back/lbl_content"), tr("command_introduction_content") + "\n\n" +
                                                       tr("command_introduction_content1") + "\n\n" +
                                                       tr("command_introduction_content2"));
}

TEST_F(HeroesTest, TheChiefsBonusesAreItsShownAttributesWithAPlusAndAPercent) {
    RecruitHallDialog* hall = openHall();
    ASSERT_NE(hall, nullptr);
    auto* list = dynamic_cast<ManageHeroPanel*>(hall->currentPanel());
    ASSERT_NE(list, nullptr);
    // The hall's first list request is still unanswered here, so the overlay must be up.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Office/getHeroListWithLargessTime",
            fmt::format(R"({{"heroList": [{}], "largessTimeList": []}})",
                        heroJson(2, 1, R"(, "affairsBase": 57, "braveryBase": 40, "wisdomBase": 10,
                                           "wisdomGoodsAddPercent": 20)")));
    constexpr auto kBuff = "panel_hero_manage/panel_chief_info/chief_buff/panel_buff/";
    EXPECT_EQ(text(*list, std::string(kBuff) + "text_resourceadd"), "+57%");
    EXPECT_EQ(text(*list, std::string(kBuff) + "text_buildadd"), "+57%");
    EXPECT_EQ(text(*list, std::string(kBuff) + "text_trainadd"), "+40%");
    EXPECT_EQ(text(*list, std::string(kBuff) + "text_technicadd"), "+12%");
    EXPECT_FALSE(shown(*list, "panel_hero_manage/panel_chief_info/chief_buff/text_nochief"));

    // Without a chief the note takes the place of the whole bonus panel; both are checked, since
    // showing one does not by itself hide the other.
    trigger<CityChiefAppointed>(nullptr);
    EXPECT_TRUE(shown(*list, "panel_hero_manage/panel_chief_info/chief_buff/text_nochief"));
    EXPECT_FALSE(shown(*list, "panel_hero_manage/panel_chief_info/chief_buff/panel_buff"));
}

/// The widgets of a class below `root`, in the order of the tree.
template <class Found>
void collectBelow(Node& root, std::vector<Found*>& found) {
    for (const auto& child : root.children()) {
        // A match is searched in its turn, so a widget nested in another of the same class is
        // found right after it. The root itself is not tested. The pointers still belong to the
        // tree and go stale if it changes.
        if (auto* match = dynamic_cast<Found*>(child.get())) found.push_back(match);
        collectBelow(*child, found);
    }
}

TEST_F(HeroesTest, TheRecallListIsAskedUnderTheOverlayAndCountsAnExilesTimeInFull) {
    constexpr std::int64_t kNow = 1'700'000'000;
    // Sets the server clock to a known second, so that the time left can be compared as an exact
    // number.
    ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
    auto* panel = addWidget<RecallHeroPanel>();
    ASSERT_NE(panel, nullptr);
    panel->prepareShow(kHall);
    EXPECT_THAT(requests, ElementsAre("Office/getCallbackHeroList"));
    // The recall list is asked for without a city or a building, although the panel was given the
    // hall's id.
    EXPECT_THAT(lastRequest.getMemberNames(), testing::UnorderedElementsAre("action", "type")) << "no fields";
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    // The exile's end is 3725 seconds ahead, which is 1 hour, 2 minutes and 5 seconds, so each
    // unit of the full duration has something to show.
    receive("Office/getCallbackHeroList", fmt::format(R"({{"callbackHeroList": [{}, {}]}})", heroJson(3, 5),
                                                      heroJson(2, 0, fmt::format(R"(, "time": {})", kNow + 3725))));
    advance(0.4f);
    auto* list = panel->find<DynamicVListView>("pnl_heros/list_heros");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2);
    // The reply has the captive first, so the rows must have been sorted. The lists in these tests
    // agree on the smaller state going first: 0 before 5 here, 5 before 6 in the tests above.
    auto* exileRow = dynamic_cast<RecallHeroItem*>(list->getCreatedWidgetAt(0));
    auto* captiveRow = dynamic_cast<RecallHeroItem*>(list->getCreatedWidgetAt(1));
    ASSERT_TRUE(exileRow && captiveRow) << "exiles before captives";
    RecallHeroItem& exile = *exileRow;
    RecallHeroItem& captive = *captiveRow;
    EXPECT_EQ(text(exile, "lbl_time"), TimeUtil::getDurationFullStringSeconds(3725));
    EXPECT_EQ(text(exile, "panel_hero_state/label_hero_state"),
              LocalizationManager::getInstance().getString("recruithall_recall_hero_txt_exile"));
    EXPECT_EQ(text(exile, "btn_callback"),
              LocalizationManager::getInstance().getString("recruithall_recall_hero_btn_recall"));
    EXPECT_FALSE(shown(exile, "panel_hero_state/imageview_icon"));
    // A captive has no end of exile to count down to, so his time is hidden, and he gets the badge
    // that the exile lacks.
    EXPECT_FALSE(shown(captive, "lbl_time"));
    EXPECT_TRUE(shown(captive, "panel_hero_state/imageview_icon"));
    EXPECT_EQ(text(captive, "panel_hero_state/label_hero_state"),
              LocalizationManager::getInstance().getString("recruithall_recall_hero_txt_captured"));
    EXPECT_EQ(text(captive, "btn_callback"),
              LocalizationManager::getInstance().getString("recruithall_recall_hero_btn_negotiate"));
}

TEST_F(HeroesTest, SummoningAsksWhatItTakesListsTheRoomFirstAndReleasesOnlyOnceConfirmed) {
    writableCity().cityResource.gold = 900;
    MemHero captive = hero(3, heroRules::Captive);
    // Another city than the current one, so the request at the end shows which of the two is sent.
    captive.cid = kCityId + 1;
    auto* summon = openDialog<TrySummonHeroDialog>(captive);
    ASSERT_NE(summon, nullptr);
    EXPECT_THAT(requests, ElementsAre("Office/trySummonHero"));
    EXPECT_EQ(lastRequest["hid"].asInt(), 3);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    // Gold is met with 900 against 250. The treasure needed is 61, which the player's list does
    // not contain. Of the nobilities, the one needed has id 3 and the player's has id 2, so that
    // is not met either.
    receive("Office/trySummonHero", R"({"escapeCdTime": 0, "condition": {"needGold": 250, "currentGold": 900,
        "needTreasureList": [{"gid": 61, "name": "Seal", "count": 2}], "currentTreasure": "62,5",
        "needNobility": {"id": 3, "name": "Baron"}, "currentNobility": {"id": 2, "name": "Knight"}}})");
    EXPECT_EQ(text(*summon, "btn_summon/imageview_number_bg/text_cost"), "250");
    std::vector<KTNeedPanel*> found;
    // The panel of needs is searched for by its class and must be there once; its rows are then
    // taken in their order.
    collectBelow(*summon, found);
    ASSERT_EQ(found.size(), 1u);
    KTNeedPanel* needs = found[0];
    const std::vector<KTNeedItem*> rows = needs->rows();
    ASSERT_EQ(rows.size(), 4u) << "room, gold, one treasure, nobility";
    // The reply does not speak of room in the hall. The dialog adds this row itself and puts it
    // before those from the server.
    EXPECT_EQ(text(*rows[0], "lbl_need_name"), tr("recruithall_slot"));
    EXPECT_EQ(text(*rows[0], "lbl_need"), "1");
    EXPECT_EQ(text(*rows[1], "lbl_need_name"), tr("recruithall_need_gold"));
    EXPECT_TRUE(rows[1]->isMet());
    EXPECT_EQ(text(*rows[2], "lbl_need_name"), "Seal");
    EXPECT_EQ(text(*rows[2], "lbl_own"), "0") << "a treasure not owned";
    EXPECT_FALSE(rows[2]->isMet());
    EXPECT_EQ(text(*rows[3], "lbl_need"), "Baron");
    EXPECT_EQ(text(*rows[3], "lbl_own"), "Knight");
    EXPECT_FALSE(rows[3]->isMet());

    advance(0.6f);
    forget();
    // Releasing cannot be undone by the dialog, so the tap may do no more than open the warning.
    // Cancelling must leave the summon dialog usable, as the next step taps it.
    tapOn(summon, "btn_release");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_THAT(requests, IsEmpty()) << "nothing before the warning is answered";
    tapOn(warning, "img_back/btn_cancel");
    advance(0.6f);
    EXPECT_THAT(requests, IsEmpty()) << "nor after it is cancelled";

    tapOn(summon, "btn_summon");
    EXPECT_THAT(requests, ElementsAre("Office/sureSummonHero"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId + 1) << "the captive's city";
    EXPECT_EQ(lastRequest["hid"].asInt(), 3);
}

TEST_F(HeroesTest, ARecallIsConfirmedForTheCurrentCity) {
    MemHero exile = hero(2, 0);
    // The exile's own city differs from the current one on purpose. Unlike summoning, which sends
    // the captive's city, the recall sends the city the player is in.
    exile.cid = kCityId + 1;
    auto* recall = openDialog<TryRecallHeroDialog>(exile);
    ASSERT_NE(recall, nullptr);
    EXPECT_THAT(requests, ElementsAre("Office/tryCallbackHero"));
    EXPECT_EQ(lastRequest["hid"].asInt(), 2);
    // This condition has no treasure list at all, and the dialog must get along without it.
    receive("Office/tryCallbackHero", R"({"escapeCdTime": 0, "condition": {"needGold": 10, "currentGold": 900,
        "needNobility": {"id": 1, "name": "Knight"}, "currentNobility": {"id": 2, "name": "Baron"}}})");
    advance(0.6f);
    forget();
    tapOn(recall, "btn_summon");
    EXPECT_THAT(requests, ElementsAre("Office/sureCallbackHero"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
}

TEST_F(HeroesTest, TheAppointmentSaysThereIsNoChiefAndAsksForTheFreeHeroesAgainOnEachChange) {
    // The null is the present chief: the city has none, which the label writes as two dashes.
    auto* appoint = openDialog<AppointHeroDialog>(kCityId, nullptr, false);
    ASSERT_NE(appoint, nullptr);
    EXPECT_EQ(text(*appoint, "panel_current_chief/label_current_chief_value"), "--");
    advance(0.6f);
    EXPECT_FLOAT_EQ(appoint->position().y, 220) << "once slid in";
    EXPECT_THAT(requests, ElementsAre("Office/getHeroListWithLargessTime"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Office/getHeroListWithLargessTime", fmt::format(R"({{"heroList": [{}, {}, {}], "largessTimeList": []}})",
                                                             heroJson(1, 0), heroJson(2, 2), heroJson(3, 5)));
    // Of the states 0, 2 and 5 just the first can be appointed, so one candidate is left of three.
    ASSERT_EQ(appoint->candidates().size(), 1u) << "only free heroes and the chief";

    forget();
    MemHero chief = hero(1, heroRules::Chief);
    // The label changes at once from the hero in the event, while the candidates are asked for
    // again, because an appointment also changes who is free.
    trigger<CityChiefAppointed>(&chief);
    EXPECT_EQ(text(*appoint, "panel_current_chief/label_current_chief_value"), "Hero1(Lv.10)");
    EXPECT_THAT(requests, ElementsAre("Office/getHeroListWithLargessTime"));
}

TEST_F(HeroesTest, TheAttributesAreGreenForAnyBonusAndABusyHeroGetsNoPointControlsAtAll) {
    constexpr auto kIn = "panel_attributes/";
    const auto path = [&](std::string_view child) { return std::string(kIn) + std::string(child); };
    auto* panel = addWidget<HeroAttributesPanel>();
    // Level 25 equals the points given, 10 + 8 + 7, so there is nothing left to assign.
    MemHero who = hero(4, heroRules::Free, 25);
    who.affairsAdd = 10;
    who.braveryAdd = 8;
    who.wisdomAdd = 7;
    // One percent of 27 is less than a point, so the shown wisdom stays 27. It must be green all
    // the same: the colour follows the percent and not a difference in the number. Affairs has 10
    // points but no percent and stays black.
    who.wisdomGoodsAddPercent = 1;
    who.leadSkillAddPercent = 1;
    panel->prepareShow(who);
    EXPECT_EQ(panel->find<Label>(path("text_wisdom"))->color(), (Color3{0, 129, 6}));
    EXPECT_EQ(panel->find<Label>(path("text_leadership"))->color(), (Color3{0, 129, 6}));
    EXPECT_EQ(panel->find<Label>(path("text_affairs"))->color(), (Color3{0, 0, 0}));
    // No point left: only the reset.
    EXPECT_TRUE(shown(*panel, path("btn_reset")));
    for (const char* hidden :
         {"btn_confirm", "btn_affairs_add", "btn_affairs_decrease", "text_affairs_assigned", "lbl_hero_out"})
        EXPECT_FALSE(shown(*panel, path(hidden))) << hidden;

    // Level 30 leaves 5 points, yet a busy hero gets neither the point controls nor the reset,
    // just the note. Back in the free state, the same hero shows those 5 points.
    who.state = 2;
    who.level = 30;
    panel->prepareShow(who);
    EXPECT_TRUE(shown(*panel, path("lbl_hero_out")));
    for (const char* hidden : {"btn_reset", "btn_confirm", "btn_affairs_add", "text_affairs_assigned"})
        EXPECT_FALSE(shown(*panel, path(hidden))) << hidden;

    who.state = heroRules::Free;
    panel->prepareShow(who);
    EXPECT_EQ(text(*panel, path("text_unassigned")), "5");
    EXPECT_EQ(text(*panel, path("text_affairs_assigned")), "+0");
    forget();
    panel->confirmAssignAttributes();
    EXPECT_THAT(requests, IsEmpty()) << "nothing planned, nothing sent";
}

TEST_F(HeroesTest, RenamingTakesOneQuillAndSendsTheNameAsTypedForTheCurrentCity) {
    MemHero named = hero(4, heroRules::Free);
    // Differs from the current city, so the request can show which one a rename sends.
    named.cid = kCityId + 1;
    auto* rename = openDialog<ChangeHeroNameDialog>(named);
    ASSERT_NE(rename, nullptr);
    EXPECT_THAT(requests, testing::UnorderedElementsAre("Goods/getSingleGoods", "Shop/getShopInfoByGids"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    EXPECT_EQ(text(*rename, "label_change_username"), tr("change_hero_name_title"));
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 74, "count": 1, "name": "Quill"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 3, "gid": 74, "oriPrice": 25}]})");
    EXPECT_EQ(text(*rename, "imageview_content_bg/text_requirement"), tr("goods_special_txt_use") + " Quill x 1");
    EXPECT_EQ(text(*rename, "imageview_content_bg/imageview_own_bg/text_own_count"), "1");
    advance(0.6f);
    // No name is typed in this test. The field already holds the hero's present name, which is
    // enough for the button and is what gets sent.
    EXPECT_TRUE(usable(*rename, "btn_confirm")) << "a name and a quill";
    forget();
    tapOn(rename, "btn_confirm");
    EXPECT_THAT(requests, ElementsAre("Office/changeHeroName"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId) << "the current city, not the hero's";
    EXPECT_EQ(lastRequest["hid"].asInt(), 4);
    EXPECT_EQ(lastRequest["heroName"].asString(), "Hero4");
}

TEST_F(HeroPageTest, ACaptiveIsReleasedAndAnyOtherHeroDismissedForItsOwnCityOnceConfirmed) {
    struct Case {
        int state;
        const char* button;
        const char* hidden;
        std::string_view request;
    };
    constexpr Case kCases[] = {{heroRules::Captive, "btn_release", "btn_dismiss", "Office/releaseHero"},
                               {2, "btn_dismiss", "btn_release", "Office/dismissHero"}};
    for (const Case& sample : kCases) {
        MemHero who = pageHero(10, 40, 30, 20);
        who.state = sample.state;
        who.cid = kCityId + 1;
        // The dismissed hero carries the rename flag and the captive does not, so each round also
        // checks the button for changing the name, once shown and once hidden.
        who.rename = sample.state == 2 ? 1 : 0;
        auto* page = openDialog<ManageHeroDetailPanel>(who);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(shown(*page, "img_title_back/btn_change_name"), who.rename == 1) << sample.state;
        const std::string border = "panel_hero_info/img_border/";
        EXPECT_FALSE(shown(*page, border + sample.hidden)) << sample.state;
        receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4, "largessCdTime": 0}})");
        advance(0.6f);
        forget();
        // Taken before the tap. The warning starts at the centre of this button in world
        // coordinates, and its position is read right after the tap, before `advance` lets it move
        // on.
        const Widget& button = at(*page, border + sample.button);
        tapOn(page, border + sample.button);
        auto* warning = view().getDialog<CommonWarningDialog>();
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->position(), button.convertToWorldSpace(button.localBounds().center()))
            << "the warning grows from the button";
        advance(0.6f);
        EXPECT_THAT(requests, IsEmpty()) << "a warning first";
        tapOn(warning, "img_back/btn_ok");
        EXPECT_THAT(requests, ElementsAre(sample.request));
        // Releasing and dismissing send the hero's own city, where a rename sends the current one.
        EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId + 1);
        EXPECT_EQ(lastRequest["hid"].asInt(), 4);
        EXPECT_TRUE(busy());
        view().removeAllDialogs();
        advance(0.6f);
    }
}

TEST_F(HeroPageTest, TheDetailsSetTheBuffsBoxAboveTheLowerEdgeAndNameAnUncapturableHero) {
    MemHero who = pageHero(10, 40, 30, 20);
    auto* details = openDialog<HeroDetailDialog>(who);
    ASSERT_NE(details, nullptr);
    std::vector<RecruitHeroBufInfo*> boxes;
    collectBelow(*details, boxes);
    ASSERT_EQ(boxes.size(), 1u);
    const RecruitHeroBufInfo& box = *boxes[0];
    EXPECT_EQ(box.zOrder(), 2);
    // From the lower left corner of the card.
    const Rect card = box.parent()->localBounds();
    EXPECT_FLOAT_EQ(box.boundingBox().minX() - card.minX(), 55);
    // The upper edge is the fixed one: it lies 328 above the card's lower edge, and the box grows
    // downwards with its content. That is why the height is taken off here.
    EXPECT_FLOAT_EQ(box.boundingBox().minY() - card.minY(), 328 - box.size().height);
    EXPECT_FALSE(shown(*details, "lbl_not_captured"));
    // This npcid marks a hero who cannot be captured; the label appears on showing the same dialog
    // again.
    who.npcid = 9999;
    details->prepareShow(who);
    EXPECT_TRUE(shown(*details, "lbl_not_captured"));
}

TEST_F(HeroesTest, AHerosRowLightsThePartsItWearsAndACaptivesRowOffersSummoningInstead) {
    auto* row = addWidget<ManageHeroItem>();
    MemHero wearing = hero(4, heroRules::Free);
    wearing.loyalty = 87;
    // Parts 2 and 6 are worn and the other four are not, so the loop below meets both pictures.
    wearing.armorList = {MemUserArmorInfo{.part = 2}, MemUserArmorInfo{.part = 6}};
    std::vector<std::int64_t> viewed;
    // The row does not open the page itself. It calls back with its hero, and the ids are
    // collected to see how often that happens.
    row->prepareShow(wearing, [&](const MemHero& seen) { viewed.push_back(seen.hid); });
    EXPECT_EQ(text(*row, "label_hero_name"), "Hero4(" + tr("recruithall_hero_item_txt_level") + "10)");
    EXPECT_EQ(text(*row, "txt_hero_loyalty"), "87");
    EXPECT_TRUE(shown(*row, "pnl_armor"));
    EXPECT_FALSE(shown(*row, "btn_recruit"));
    EXPECT_FALSE(shown(*row, "imageview_capture_bg"));
    for (int part = 1; part <= 6; ++part) {
        const auto* image = row->find<ImageView>("pnl_armor/img_part_" + std::to_string(part));
        ASSERT_NE(image, nullptr) << part;
        EXPECT_EQ(image->pictureName(), fmt::format("KarthaneUI/recruit_ui/small_armor_{}_{}.png",
                                                    part == 2 || part == 6 ? "bright" : "dark", part));
    }
    EXPECT_FALSE(shown(*row, "panel_hero_state/imageview_icon")) << "a free hero has no badge";
    advance(0.1f);
    tapOn(row);
    EXPECT_THAT(viewed, ElementsAre(4));

    // The same row is filled again with a captive, so prepareShow has to hide what the free hero
    // needed and show what he did not.
    row->prepareShow(hero(5, heroRules::Captive), [&](const MemHero& seen) { viewed.push_back(seen.hid); });
    EXPECT_FALSE(shown(*row, "pnl_armor"));
    EXPECT_FALSE(shown(*row, "imageview_arrow"));
    EXPECT_TRUE(shown(*row, "imageview_capture_bg"));
    EXPECT_TRUE(shown(*row, "panel_hero_state/imageview_icon"));
    forget();
    tapOn(row);
    EXPECT_THAT(viewed, ElementsAre(4)) << "a captive's row opens no page";
    // Instead of calling back, the tap opens the summoning, whose first request gives it away.
    EXPECT_THAT(requests, ElementsAre("Office/trySummonHero"));
}

TEST_F(HeroesTest, TheAppointmentOpenedFromTheSummaryLeadsBackThere) {
    // The flag tells the dialog where it was opened from. Going back closes it in both rounds, but
    // the city summary may come up just for the first.
    for (const bool fromSummary : {true, false}) {
        auto* appoint = openDialog<AppointHeroDialog>(kCityId, nullptr, fromSummary);
        ASSERT_NE(appoint, nullptr);
        receive("Office/getHeroListWithLargessTime", R"({"heroList": [], "largessTimeList": []})");
        advance(0.6f);
        tapOn(appoint, "pnl_title/btn_back_Clone");
        advance(0.6f);
        EXPECT_EQ(view().getDialog<AppointHeroDialog>(), nullptr);
        EXPECT_EQ(view().getDialog<CitySummaryInfoDialog>() != nullptr, fromSummary) << fromSummary;
        view().removeAllDialogs();
        advance(0.6f);
    }
}

TEST_F(HeroPageTest, TouchingTheFaceOpensTheHerosDetailsAskedByItsId) {
    auto* page = openDialog<ManageHeroDetailPanel>(pageHero(10, 40, 30, 20));
    ASSERT_NE(page, nullptr);
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4, "largessCdTime": 0}})");
    advance(0.6f);
    forget();
    tapOn(page, "panel_hero_info/panel_hero_icon");
    advance(0.6f);
    EXPECT_NE(view().getDialog<HeroDetailDialog>(), nullptr);
    // The page passes on the id and not its own hero, so the details ask the server for him.
    EXPECT_THAT(requests, ElementsAre("User/loadHeroDetail"));
    EXPECT_EQ(lastRequest["hid"].asInt(), 4);
}

TEST_F(HeroPageTest, TheHeroWhoCannotBeCapturedHasAHelpInPlaceOfLargessThatGrowsFromItsButton) {
    MemHero who = pageHero(10, 40, 30, 20);
    who.npcid = 9999;
    auto* page = openDialog<ManageHeroDetailPanel>(who);
    ASSERT_NE(page, nullptr);
    // A cool-down is set on purpose. For an ordinary hero it would bring up the toast about the
    // next gift; here the help must come before that check.
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4, "largessCdTime": 3500}})");
    advance(0.6f);
    forget();
    const Widget& button = at(*page, "panel_hero_info/img_royalty_back/btn_add_loyal");
    tapOn(page, "panel_hero_info/img_royalty_back/btn_add_loyal");
    auto* help = view().getDialog<NotCapturedHeroIntroductionDialog>();
    ASSERT_NE(help, nullptr) << "no largess for him, whatever the cool-down";
    EXPECT_EQ(help->position(), button.convertToWorldSpace(button.localBounds().center())) << "it grows from there";
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(HeroPageTest, SharingAHeroGrowsFromTheShareButton) {
    auto* page = openDialog<ManageHeroDetailPanel>(pageHero(10, 40, 30, 20));
    ASSERT_NE(page, nullptr);
    receive("Buffer/getHeroBuffer", R"({"bufferList": [], "heroOtherInfo": {"hid": 4, "largessCdTime": 0}})");
    advance(0.6f);
    const Widget& button = at(*page, "panel_hero_info/img_border/btn_share");
    tapOn(page, "panel_hero_info/img_border/btn_share");
    auto* share = view().getDialog<MainChatShareDialog>();
    ASSERT_NE(share, nullptr);
    // Compared before any time passes, since the dialog is at the button's centre when it starts
    // to grow.
    EXPECT_EQ(share->position(), button.convertToWorldSpace(button.localBounds().center()));
}

}  // namespace
