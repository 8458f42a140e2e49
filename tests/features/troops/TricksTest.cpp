/*
 * Drives the stratagem dialog through its requests and replies, and checks the pure rules beneath
 * it: which stratagems fit a target, which heroes may order them, how the grid is laid out and how
 * bought paper adds up. The dialog tests open it through a shared helper, answer the list, hero
 * and shop requests by hand and then read widgets or recorded requests. The grid is built only
 * after both the stratagem list and the shop reply are in, so those replies come before a test
 * touches its items. Taps follow a further advance of the clock, and the record of requests is
 * cleared before a tap whose requests are matched exactly.
 */
#include <fmt/format.h>

#include "app/events/Shop.h"
#include "data/ConfigManager.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/troops/overview/TroopDetailDialog.h"
#include "features/troops/tricks/TrickDialog.h"
#include "features/troops/tricks/TrickRules.h"
#include "routes/Troops.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/json/Parse.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Varies only the two fields that the filter test depends on: usetype decides whether a stratagem
// fits, and the id tells which ones came through.
MemTrickInfo trickOf(int id, int usetype) {
    return {.cost = 2, .id = id, .name = "Stratagem", .usetype = usetype};
}

TEST(TrickRulesTest, EachTargetKeepsOnlyItsKindOfStratagem) {
    // The usetypes pair with the targets as 0 for the own city, 1 for another's city, 2 for an own
    // troop and 3 for another's troop. Ids 1 and 2 share usetype 0 but stand apart, so the first
    // case also shows that the filter keeps the order of the list.
    const std::vector<MemTrickInfo> tricks{trickOf(1, 0), trickOf(6, 1), trickOf(11, 2), trickOf(10, 3), trickOf(2, 0)};
    struct Case {
        trickRules::Target target;
        std::vector<int> ids;
        // The id that the order is sent to: the troop's when one is set, else the city's. With
        // cityId 5 and troopId 40 it is 40.
        int orderTarget;
    };
    const Case cases[] = {
        {{.own = true, .cityId = 5}, {1, 2}, 5},
        {{.own = false, .cityId = 123'456}, {6}, 123'456},
        {{.own = true, .cityId = 5, .troopId = 40}, {11}, 40},
        {{.own = false, .cityId = 5, .troopId = 57}, {10}, 57},
    };
    for (const Case& one : cases) {
        std::vector<int> ids;
        for (const MemTrickInfo& trick : trickRules::fittingTricks(tricks, one.target)) ids.push_back(trick.id);
        EXPECT_EQ(ids, one.ids);
        EXPECT_EQ(one.target.orderTarget(), one.orderTarget);
    }
}

TEST(TrickRulesTest, HeroesGoByWisdomAndOnlyThoseAtHomeMayOrder) {
    // Wisdom adds up its parts: hero 1 has 50, hero 2 has 70 + 10 = 80 and hero 3 has 50 + 30 =
    // 80. Heroes 2 and 3 tie, so they must come out in the order they went in.
    const std::vector<MemHero> heroes{{.wisdomBase = 50, .hid = 1, .state = 0},
                                      {.wisdomBase = 70, .wisdomArmorAdd = 10, .hid = 2, .state = 3},
                                      {.wisdomAdd = 30, .wisdomBase = 50, .hid = 3, .state = 1}};
    std::vector<std::int64_t> order;
    for (const MemHero& hero : trickRules::byWisdom(heroes)) order.push_back(hero.hid);
    EXPECT_THAT(order, ElementsAre(2, 3, 1)) << "equal totals keep their order";
    order.clear();
    // State 3 rules hero 2 out, while states 0 and 1 both pass. What remains is still sorted by
    // wisdom, so hero 3 with 80 stands before hero 1 with 50.
    for (const MemHero& hero : trickRules::eligibleHeroes(heroes)) order.push_back(hero.hid);
    EXPECT_THAT(order, ElementsAre(3, 1));

    // The goods percentage is applied to the summed parts: 100 with 15% gives 115, and without a
    // percentage the boosted value equals the base.
    const MemHero wise{.wisdomBase = 100, .wisdomGoodsAddPercent = 15};
    EXPECT_EQ(trickRules::wisdom(wise).boosted, 115);
    EXPECT_EQ(trickRules::wisdom(MemHero{.wisdomBase = 100}).boosted, 100);
    // The two parts sum to 4,000,000,000, which a signed 32-bit integer can't hold. The result has
    // to stop at 2,147,483,647 and must not wrap round to a negative number.
    const MemHero huge{.commandAdd = 2'000'000'000, .commandBase = 2'000'000'000, .leadGoodsAddPercent = 50};
    EXPECT_EQ(trickRules::command(huge).base, 2'147'483'647) << "parts that pass 32 bits stop at the top";
}

TEST(TrickRulesTest, TheGridHasThreeToARowAndOnlyPaperCounts) {
    using namespace trickRules::grid;
    // Rows round up, so 7 items need 3, and each row is 275 high: 3 x 275 = 825. Two items would
    // need only 275, but the height never falls below 585, and an empty grid gets that same
    // minimum.
    EXPECT_EQ(rows(7), 3);
    EXPECT_EQ(height(7), 825);
    EXPECT_EQ(height(2), 585);
    EXPECT_EQ(height(0), 585);
    // Positions count up from the bottom: x = 35 + column x 234 and y = height - (row + 1) x 275.
    // Index 4 is column 1 of row 1, which gives 35 + 234 = 269 and 825 - 550 = 275.
    EXPECT_EQ(itemPosition(0, 825), (Vec2{35, 550}));
    EXPECT_EQ(itemPosition(4, 825), (Vec2{269, 275}));

    EXPECT_EQ(trickRules::paperAfterPurchase(4, MemGood{.gid = 13, .count = 5}), 9);
    EXPECT_EQ(trickRules::paperAfterPurchase(4, MemGood{.gid = 12, .count = 5}), 4) << "other goods are no paper";
}

class TricksTest : public HandlerTest {
protected:
    // Five entries have usetype 0, one has 1 and two have 3, so the number of items in the grid
    // tells which target the dialog filtered for. The paper in hand comes in the same reply, as
    // the count of trickPoint.
    static constexpr std::string_view kTricks = R"({"trickList": [
        {"id": 1, "name": "Forced March", "cost": 2, "usetype": 0}, {"id": 6, "name": "Discord", "cost": 3, "usetype": 1},
        {"id": 10, "name": "Caltrops", "cost": 3, "usetype": 3}, {"id": 13, "name": "Fog", "cost": 3, "usetype": 3},
        {"id": 2, "name": "Drums", "cost": 3, "usetype": 0}, {"id": 3, "name": "Granaries", "cost": 2, "usetype": 0},
        {"id": 4, "name": "Market", "cost": 2, "usetype": 0}, {"id": 5, "name": "Gates", "cost": 4, "usetype": 0}],
        "trickPoint": {"count": 1200}})";
    // An offer of the good with gid 13, the one that counts as paper. The reply matters even when
    // its list is empty, since the grid waits for it.
    static constexpr std::string_view kOffer = R"({"goodsList": [{"id": 13, "gid": 13, "price": 30, "oriPrice": 30}]})";

    // A troopId of 0 aims the dialog at the city, any other at that troop. A heroId of 0 names no
    // hero and leaves the choice to the dialog. Callers check the result for null before they use
    // it.
    TrickDialog* open(bool own, int troopId, std::int64_t heroId = 0) {
        auto* dialog = openDialog<TrickDialog>(own, kCityId, troopId, heroId);
        advance(0.6f);
        return dialog;
    }

    // Counts the lines between rows as whatever the grid holds besides its items. The subtraction
    // is unsigned, so it relies on each item being a child of the inner container; any other kind
    // of widget added there would be counted as a line.
    static std::size_t separators(TrickDialog& dialog) {
        auto* grid = dialog.find<ScrollView>("pnl_trick");
        return grid->innerContainer()->widgetChildren().size() - dialog.items().size();
    }
};

TEST_F(TricksTest, TheGridFollowsTheListAndTheOrderNamesTheTroop) {
    TrickDialog* dialog = open(false, 57);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests,
                ElementsAre("Trick/getTrickList", "Office/getHeroListWithLargessTime", "Shop/getShopInfoByGids"));
    // The list alone must not fill the grid. The hero reply that follows is used at once, and only
    // the shop reply brings the items.
    receive("Trick/getTrickList", kTricks);
    EXPECT_TRUE(dialog->items().empty()) << "the grid waits for the offer of paper";
    receive("Office/getHeroListWithLargessTime", R"({"heroList": [
        {"hid": 4, "name": "Ada", "wisdomBase": 50, "state": 0}, {"hid": 9, "name": "Bo", "wisdomBase": 80, "state": 1}]})");
    ASSERT_TRUE(dialog->hero());
    EXPECT_EQ(dialog->hero()->hid, 9) << "the wisest hero at home";
    receive("Shop/getShopInfoByGids", kOffer);
    // Of the eight stratagems only ids 10 and 13 have usetype 3. Two items fill a single row, so
    // there is no line to draw.
    ASSERT_EQ(dialog->items().size(), 2u) << "only the stratagems on an enemy troop";
    EXPECT_EQ(separators(*dialog), 0u);
    EXPECT_EQ(dialog->find<Label>("pnl_hero_back/lbl_paper_count")->text(), "1,200");

    // Clears the record of the three opening requests, as the match after the tap allows for the
    // order and nothing else.
    forget();
    advance(0.6f);
    // The items keep the order of the list, so index 1 is id 13. The target sent is the troop, 57,
    // and not the city the dialog was also opened with.
    tapOn(dialog->items()[1], "img_back/btn_use");
    EXPECT_THAT(requests, ElementsAre("Trick/useTrick"));
    EXPECT_EQ(lastRequest["trickId"].asInt(), 13);
    EXPECT_EQ(lastRequest["trickTarget"].asInt(), 57);
    EXPECT_EQ(lastRequest["hid"].asInt64(), 9);

    forget();
    // A ret other than success takes the refusal path, which asks for the stratagem list again to
    // bring the paper count up to date.
    receive("Trick/useTrick", R"({"ret": 104, "msg": "Not enough paper."})");
    EXPECT_THAT(requests, ElementsAre("Trick/getTrickList")) << "a refusal reads the paper again";
    // The list in this reply is empty on purpose: after a refusal only the paper count may be
    // taken from it, or the two items would vanish from the grid.
    receive("Trick/getTrickList", R"({"trickList": [], "trickPoint": {"count": 3}})");
    EXPECT_EQ(dialog->find<Label>("pnl_hero_back/lbl_paper_count")->text(), "3");
    EXPECT_EQ(dialog->items().size(), 2u) << "and leaves the grid as it was";
}

TEST_F(TricksTest, OnlyBoughtPaperAddsAndPaperIsSoldOnlyWithAnOffer) {
    TrickDialog* dialog = open(true, 0);
    ASSERT_NE(dialog, nullptr);
    receive("Trick/getTrickList", kTricks);
    // The only hero has state 3 and so may not give orders, which leaves the dialog without a hero
    // for the rest of the test.
    receive("Office/getHeroListWithLargessTime", R"({"heroList": [{"hid": 4, "state": 3}]})");
    // The arrival of the shop reply releases the grid, not what it contains. An empty offer merely
    // leaves the button for more paper with nothing to open.
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    EXPECT_TRUE(dialog->find<Widget>("pnl_hero_back/lbl_no_hero")->isEnabled());
    EXPECT_EQ(dialog->items().size(), 5u) << "paper not on sale still shows the stratagems";
    advance(0.6f);
    tapOn(dialog, "pnl_hero_back/btn_add_paper");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<BuyMultiGoodsDialog>(), nullptr) << "nothing to buy without an offer";

    ASSERT_EQ(dialog->items().size(), 5u) << "the five on the own city and none of the others";
    EXPECT_EQ(separators(*dialog), 1u);
    // Both purchases carry a count of 5, so only the gid can explain why the first leaves 1200
    // alone and the second makes it 1205.
    trigger<LogicTriggerEvent::GoodsBought>(MemGood{.gid = 12, .count = 5}, 5);
    EXPECT_EQ(dialog->paper(), 1200);
    trigger<LogicTriggerEvent::GoodsBought>(MemGood{.gid = 13, .count = 5}, 5);
    EXPECT_EQ(dialog->paper(), 1205);

    forget();
    // The check for a hero comes before the order is sent: the player sees a toast and no request
    // goes out.
    tapOn(dialog->items()[0], "img_back/btn_use");
    EXPECT_THAT(requests, IsEmpty()) << "no hero, no order";
    EXPECT_THAT(toasts(), ElementsAre("Choose a hero to give the order first."));
}

TEST_F(TricksTest, AStratagemOnATroopShowsWhatRunsOnItOrWhatItDoes) {
    // The config table and the server's list describe id 13 in the same words, so the text
    // compared below is the same from either source.
    ConfigManager::getInstance().refresh(*json::parse(R"({"cfgBuilding": [], "cfgHeroLevel": [], "cfgTrick": [
        {"id": 13, "name": "Swift Feet", "cost": 2, "usetype": 2, "description": "Marches faster."}]})"));
    MemReportTroop troop{};
    // The dialog is given only the troop's id, so what runs on the troop has to be in the queue
    // store. An end 600 s ahead keeps the stratagem running through both rounds of the loop.
    troop.id = 40;
    troop.trickList = {{.trickId = 13, .endTime = serverSeconds() + 600}};
    writableQueues().troopQueues.assign({troop});
    TrickDialog* dialog = open(true, 40);
    ASSERT_NE(dialog, nullptr);
    receive("Trick/getTrickList", R"({"trickList": [
        {"id": 13, "name": "Swift Feet", "description": "Marches faster.", "cost": 2, "usetype": 2},
        {"id": 10, "name": "Retreat", "description": "Comes home at once.", "cost": 3, "usetype": 2}],
        "trickPoint": {"count": 4}})");
    receive("Shop/getShopInfoByGids", kOffer);
    receive("Office/getHeroListWithLargessTime", R"({"heroList": []})");
    ASSERT_EQ(dialog->items().size(), 2u);
    struct Case {
        int item;
        const char* description;
        bool timeLeft;
    };
    for (const Case& one : {Case{0, "Marches faster.", true}, Case{1, "Comes home at once.", false}}) {
        forget();
        advance(0.6f);
        // The tap lands on the item itself and not on its use button, so it opens the description
        // and sends no order.
        tapOn(dialog->items()[one.item]);
        advance(0.6f);
        EXPECT_THAT(requests, IsEmpty()) << "a troop's stratagem asks the server nothing";
        auto* detail = view().getDialog<TroopTrickDetailDialog>();
        ASSERT_NE(detail, nullptr) << one.item;
        EXPECT_EQ(detail->find<Label>("img_back/text_description")->text(), one.description);
        EXPECT_EQ(detail->find<Widget>("img_back/text_left_time")->isEnabled(), one.timeLeft)
            << "only the running one counts its time down";
        // The dialog has to be gone before the next round, or getDialog could find the old one and
        // the check would read the wrong stratagem.
        detail->hideDialog();
        advance(0.6f);
    }
}

}  // namespace

namespace {

/// The first title bar among the descendants.
GeneralTitleBar* trickTitleBar(engine::Widget& root) {
    // Goes depth first and tests a child before its descendants, so a bar nested in an earlier
    // child wins over a later sibling. The root itself is not tested, and null means that there is
    // no bar below it.
    for (engine::Widget* child : root.widgetChildren()) {
        if (auto* bar = dynamic_cast<GeneralTitleBar*>(child)) return bar;
        if (GeneralTitleBar* deeper = trickTitleBar(*child)) return deeper;
    }
    return nullptr;
}

TEST_F(TricksTest, SevenStratagemsStandInThreeRowsWithALineUnderEachButTheLast) {
    TrickDialog* dialog = open(true, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(ViewController::getInstance().getRunningScene()->globalMask()->isRequestingShown());
    std::string list = R"({"trickPoint": {"count": 7}, "trickList": [)";
    for (int id = 1; id <= 7; ++id) {
        // Doubled braces come out as single ones. The comma goes before each entry but the first,
        // and the closing brackets are added when the list is sent.
        list += fmt::format(R"({}{{"id": {}, "name": "Order {}", "cost": {}, "usetype": 0}})", id > 1 ? "," : "", id,
                            id, id * 1000);
    }
    receive("Trick/getTrickList", list + "]}");
    receive("Shop/getShopInfoByGids", kOffer);
    // Command adds its parts before the percentage: (20 + 5) x 1.2 = 30. Wisdom is 100 x 1.15 =
    // 115. Bravery has no bonus, so it keeps its plain 40 and its white colour, while the boosted
    // wisdom turns green.
    receive("Office/getHeroListWithLargessTime", R"({"heroList": [{"hid": 4, "name": "Ada", "level": 12, "state": 0,
        "wisdomBase": 100, "wisdomGoodsAddPercent": 15, "braveryBase": 40, "affairsBase": 30, "commandBase": 20,
        "commandAdd": 5, "leadSkillAddPercent": 20}]})");
    ASSERT_EQ(dialog->items().size(), 7u);
    auto* grid = dialog->find<ScrollView>("pnl_trick");
    const float height = grid->innerContainer()->contentSize().height;
    EXPECT_FLOAT_EQ(height, 825);
    for (int i = 0; i < 7; ++i) {
        // The last item, index 6, is column 0 of row 2 and ends up at (35, 0), exactly at the
        // bottom of the 825 high container.
        EXPECT_EQ(dialog->items()[i]->position(), Vec2(35 + (i % 3) * 234, height - (i / 3 + 1) * 275)) << i;
    }
    EXPECT_EQ(text(dialog->items()[6], "img_back/lbl_count"), "x7000") << "the cost as it stands";
    std::vector<Vec2> lines;
    for (Widget* child : grid->innerContainer()->widgetChildren()) {
        // What is not an item is taken for a line, the same assumption that separators() makes.
        if (dynamic_cast<TrickItem*>(child)) continue;
        lines.push_back(child->position());
        EXPECT_EQ(child->contentSize(), Size(720, 10));
        EXPECT_EQ(child->anchorPoint(), Vec2(0.5f, 0.5f));
    }
    // The lines are anchored at their centre and 10 high, so a centre 5 below a row's edge puts
    // their top right on that edge: 825 - 275 - 5 = 545 and 825 - 550 - 5 = 270. The third row
    // gets none.
    EXPECT_THAT(lines, ElementsAre(Vec2(360, height - 275 - 5), Vec2(360, height - 550 - 5)));

    EXPECT_EQ(text(dialog, "pnl_hero_back/pnl_hero_attri/lbl_wisdom"), "115");
    EXPECT_EQ(dialog->find<Label>("pnl_hero_back/pnl_hero_attri/lbl_wisdom")->color(), Color3(54, 255, 0));
    EXPECT_EQ(text(dialog, "pnl_hero_back/pnl_hero_attri/lbl_brave"), "40");
    EXPECT_EQ(dialog->find<Label>("pnl_hero_back/pnl_hero_attri/lbl_brave")->color(), Color3(255, 255, 255));
    EXPECT_EQ(text(dialog, "pnl_hero_back/pnl_hero_attri/lbl_command"), "30");
    EXPECT_EQ(text(dialog, "pnl_hero_back/pnl_hero_attri/lbl_hero_level"), tr("hotel_hero_txt_level") + "12");
    GeneralTitleBar* bar = trickTitleBar(*dialog);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->position().y, 962);
    EXPECT_EQ(text(*bar, "txt_title"), tr("trick_dialog_txt_title"));
}

}  // namespace

namespace {

TEST_F(TricksTest, ACityStratagemAsksWhatRunsOnTheCityBeforeItTellsOfItself) {
    TrickDialog* dialog = open(true, 0);
    ASSERT_NE(dialog, nullptr);
    receive("Trick/getTrickList", kTricks);
    receive("Shop/getShopInfoByGids", kOffer);
    receive("Office/getHeroListWithLargessTime", R"({"heroList": []})");
    ASSERT_FALSE(dialog->items().empty());
    advance(0.6f);
    forget();
    // Tapping the name asks for the description, not for an order. For a city the dialog must
    // first learn from the server what runs there, so a request goes out and the overlay stays up
    // until the reply; for a troop the description opens without one.
    tapOn(dialog->items()[0], "lbl_name");
    ASSERT_THAT(requests, ElementsAre("Buffer/getCityBufferByType"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_EQ(lastRequest["bufferType"].asInt(), 1);
    EXPECT_TRUE(ViewController::getInstance().getRunningScene()->globalMask()->isRequestingShown());
}

}  // namespace

namespace {

TEST_F(TricksTest, AHeroNamedByTheTroopIsAskedForAndCannotBeChanged) {
    TrickDialog* dialog = open(true, 40, 3);
    ASSERT_NE(dialog, nullptr);
    // Naming a hero adds a fourth request, for that hero's details. It goes out last, which is why
    // lastRequest holds its hid.
    EXPECT_THAT(requests, ElementsAre("Trick/getTrickList", "Office/getHeroListWithLargessTime",
                                      "Shop/getShopInfoByGids", "Office/getHeroDetail"));
    EXPECT_EQ(lastRequest["hid"].asInt(), 3);
    receive("Office/getHeroListWithLargessTime", R"({"heroList": [{"hid": 3, "name": "Ada", "state": 0},
                                                                  {"hid": 9, "name": "Bo", "state": 0}]})");
    receive("Office/getHeroDetail", R"({"hero": {"hid": 3, "name": "Ada", "level": 7}})");
    ASSERT_TRUE(dialog->hero());
    EXPECT_EQ(dialog->hero()->hid, 3);
    // Hero 9 is at home too, so there would be someone to change to. The button is off because the
    // hero was fixed when the dialog opened.
    EXPECT_FALSE(usable(dialog, "pnl_hero_back/btn_change_hero"));
    EXPECT_EQ(text(dialog, "pnl_hero_back/pnl_hero_attri/lbl_hero_name"), "Ada");
}

}  // namespace
