/*
 * Checks the city list and its rules, the typed confirmation for giving up a city, the panel for
 * assigning between two cities and the state warnings. The first two tests call plain functions;
 * the others open dialogs through the fixture and play the server, feeding JSON replies with
 * receive and reading what was sent from requests and lastRequest. The order of steps matters:
 * advance lets the dialog slide in, the list request goes out, the reply is delivered, and a
 * further advance lets the rows be built before they are read.
 */
#include <fmt/format.h>

#include "app/events/City.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/cities/AssignPanel.h"
#include "features/cityadmin/cities/CityListRules.h"
#include "features/cityadmin/cities/CityWarnings.h"
#include "features/cityadmin/cities/SwitchCityDialog.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/DiscardCityWarningDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace cityListRules;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// A cid packs the position as y * 1000 + x, so 130041 stands at (41, 130), the place this city's
// row must show.
constexpr int kOther = 130'041;

std::vector<int> cidsOf(const std::vector<MemCityShortInfo>& entries) {
    std::vector<int> cids;
    for (const MemCityShortInfo& entry : entries) cids.push_back(entry.cid);
    return cids;
}

// The entries hold the cities, then empty slots up to the limit, then one locked slot. With one
// city, a limit of 3 gives two empty slots, while limits of 1 and 0 both give none.
TEST(CityListRulesTest, SlotsFollowTheCitiesUpToABoundedLimitAndAGivenUpCityLeavesAnEmptySlot) {
    const std::vector<MemCityShortInfo> one{{.cid = 200'204, .name = "Highgarth"}};
    EXPECT_THAT(cidsOf(cityEntries(one, 1)), ElementsAre(200'204, kLockedSlot));
    EXPECT_EQ(countText(cityEntries(one, 1), 1), "1/1");
    EXPECT_THAT(cidsOf(cityEntries(one, 3)), ElementsAre(200'204, kEmptySlot, kEmptySlot, kLockedSlot));
    EXPECT_THAT(cidsOf(cityEntries(one, 0)), ElementsAre(200'204, kLockedSlot)) << "no nobility, no empty slot";
    // A huge limit must not become a huge list: the slots stop at kMostCities, and the one added
    // is the locked slot.
    EXPECT_EQ(cityEntries(one, 2'000'000'000).size(), static_cast<std::size_t>(kMostCities) + 1) << "bounded";

    auto entries = cityEntries({{.cid = 200'204}, {.cid = kOther}}, 3);
    // An unknown cid leaves the entries as they are. A known one is taken out and an empty slot is
    // put in before the locked one, so the length stays 4.
    removeCity(entries, 999);
    EXPECT_THAT(cidsOf(entries), ElementsAre(200'204, kOther, kEmptySlot, kLockedSlot)) << "an unknown city";
    removeCity(entries, kOther);
    EXPECT_THAT(cidsOf(entries), ElementsAre(200'204, kEmptySlot, kEmptySlot, kLockedSlot));
    EXPECT_EQ(countText(entries, 3), "1/3") << "the count follows";

    // 235107 splits into 235 for y and the remainder 107 for x, and x is written first. Zero and
    // negative cids have no position and give a fixed placeholder, which the rows of the list show
    // as well.
    EXPECT_EQ(positionText(235'107), "(107, 235)");
    EXPECT_EQ(positionText(0), "(???, ?]");
    EXPECT_EQ(positionText(-1), "(???, ?]");
    EXPECT_EQ(nameWithPosition("Thorn", 200'204), "Thorn (204, 200)");
}

TEST(DiscardWordTest, OnlyTheWordInAnyCaseConfirms) {
    // Case is ignored but length is not: a missing letter or a trailing space is refused, so the
    // input is not trimmed before the comparison.
    const std::pair<const char*, bool> words[] = {{"DELETE", true}, {"delete", true},   {"Delete", true},
                                                  {"DELET", false}, {"DELETE ", false}, {"", false}};
    for (const auto& [word, confirms] : words)
        EXPECT_EQ(DiscardCityWarningDialog::isConfirmWord(word), confirms) << word;
}

// Walks the tree depth first, testing the given node before its children, and returns the first
// match or null. The tree keeps ownership, so the pointer is good only while the dialog holds that
// item.
AssignChooseCityItem* firstChooseItem(engine::Node& node) {
    if (auto* item = dynamic_cast<AssignChooseCityItem*>(&node)) return item;
    for (const auto& child : node.children()) {
        if (AssignChooseCityItem* found = firstChooseItem(*child)) return found;
    }
    return nullptr;
}

class CitiesTest : public HandlerTest {
protected:
    // The current city and the limit must be in the stores before a panel opens. The counts such
    // as 2/3 and the number of empty slots in the tests below follow from this 3.
    CitiesTest() {
        writableCity().city = {.cid = kCityId, .name = "Highgarth"};
        writablePlayer().realNobilityInfo = MemNobilityInfo{.cityCount = 3};
    }

    static bool busy() { return view().getRunningScene()->globalMask()->isRequestingShown(); }

    // Waits 0.6 after the route because the list request leaves only when the slide has ended.
    // Returns null when the dialog is absent or shows another panel, so tests that use the result
    // assert on it first.
    SwitchPanel* open() {
        routes::showSwitchCity();
        advance(0.6f);
        auto* dialog = view().getDialog<SwitchCityDialog>();
        return dialog ? dynamic_cast<SwitchPanel*>(dialog->panel()) : nullptr;
    }

    // The common reply: the current city at rest, and kOther with a move of kind 2 under way. The
    // end time 4000000000 lies in the year 2096 and exceeds a signed 32-bit integer, so it needs a
    // wider type to stay in the future. The markup in the second name feeds the escaping check.
    // Doubled braces are how fmt writes a single one.
    static void receiveCities() {
        receive("City/getCityList",
                fmt::format(R"({{"citys": [{{"cid": {}, "name": "Highgarth", "morale": 80, "complaint": 4}},
                                           {{"cid": {}, "name": "<b>Thorn</b>", "people": 1200,
                                             "moveCityEndTime": 4000000000, "moveCityType": 2}}]}})",
                            kCityId, kOther));
    }

    // Gives null while the row has not been built yet, which the polling loop further down depends
    // on, and also when the widget is of another type.
    SwitchCityItem* row(SwitchPanel& panel, int index) {
        auto* list = panel.find<RecyclingListView>("panel_content/list");
        return dynamic_cast<SwitchCityItem*>(list->getCreatedWidgetAt(index));
    }

    // The cast is to a reference, so a cell of another type throws std::bad_cast instead of
    // yielding null.
    static engine::Label* countOf(engine::Node& cell) {
        return dynamic_cast<CityCarryItem&>(cell).find<engine::Label>("text_count");
    }
};

// The current city's row offers neither entering nor giving up, so the actions below go to kOther.
// The steps share one panel and depend on their order, since the discard reply at the end changes
// the entries that the earlier checks read.
TEST_F(CitiesTest, TheListAsksOnceInPlaceAndOnlyAnotherCityIsEnteredSeenOrGivenUp) {
    SwitchPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(requests, ElementsAre("City/getCityList")) << "once the dialog has come in";
    receiveCities();
    EXPECT_THAT(cidsOf(panel->entries()), ElementsAre(kCityId, kOther, kEmptySlot, kLockedSlot));
    EXPECT_EQ(panel->find<engine::Label>("imageview_sep/text_city_count_percent")->text(), "2/3");
    advance(1.5f);  // the rows come in one after another

    SwitchCityItem* current = row(*panel, 0);
    SwitchCityItem* other = row(*panel, 1);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(shown(*current, "label_current_city"));
    EXPECT_FALSE(shown(*current, "btn_enter"));
    EXPECT_FALSE(shown(*current, "btn_discard_city"));
    EXPECT_TRUE(shown(*other, "btn_enter"));
    EXPECT_TRUE(shown(*other, "btn_aftermove")) << "a city on the move";
    // The name from the server is escaped, while the font tag around the position is added
    // afterwards and stays live markup.
    EXPECT_EQ(other->find<engine::Label>("text_city_name")->text(),
              "&lt;b&gt;Thorn&lt;/b&gt; <font color='#4762a7'>(41, 130)</font>")
        << "a player's name never becomes markup";
    EXPECT_FALSE(shown(*row(*panel, 3), "btn_emptycity")) << "the locked slot";
    EXPECT_TRUE(shown(*row(*panel, 2), "btn_emptycity"));

    std::vector<CitySwitch> switches;
    listener.listen<LogicTriggerEvent::CitySwitched>([&](const CitySwitch& city) { switches.push_back(city); });
    // Both buttons raise the same event for the same city and differ only in ground: World for
    // btn_world, InCity for btn_enter.
    tapOn(other, "btn_world");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].cityId, kOther);
    EXPECT_EQ(switches[0].ground, CitySceneType::World);
    tapOn(other, "btn_enter");
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[1].ground, CitySceneType::InCity);

    // Drops the list request recorded since open, so that the empty check after cancelling speaks
    // only of the discard dialog.
    forget();
    tapOn(other, "btn_discard_city");
    auto* warning = view().getDialog<DiscardCityWarningDialog>();
    ASSERT_NE(warning, nullptr);
    advance(0.6f);
    tapOn(warning, "img_back/btn_cancel");
    EXPECT_THAT(requests, IsEmpty()) << "cancelled";
    // Gives the cancelled dialog time to leave before the next one is opened and looked up by
    // type.
    advance(1);
    tapOn(other, "btn_discard_city");
    warning = view().getDialog<DiscardCityWarningDialog>();
    advance(0.6f);
    // The field is reached as the last child of pnl_edit. Another widget added after it would make
    // the cast null and stop the test at the assertion.
    auto* word = dynamic_cast<EditText*>(
        warning->find<engine::Widget>("img_back/img_edit_back/pnl_edit")->children().back().get());
    ASSERT_NE(word, nullptr);
    // Six characters on one centred line, and a keyboard that types letters: the word could not be typed otherwise.
    const EditStyle style = word->editStyle();
    EXPECT_EQ(style.maxLength, 6);
    EXPECT_EQ(style.filter, 0);
    EXPECT_EQ(style.option, 1);
    EXPECT_EQ(style.fontSize, 30);
    EXPECT_EQ(style.alignment, EditGravity::kCenterHorizontal + EditGravity::kCenterVertical);
    EXPECT_FALSE(style.multiLine);
    // One letter short sends nothing and leaves the dialog open, so the same field can take the
    // full word next.
    word->setText("delet");
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, IsEmpty()) << "a wrong word";
    word->setText("delete");
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("City/discardCity"));
    // The request must carry the cid of the row whose button was tapped, not that of the current
    // city.
    EXPECT_EQ(lastRequest["cityId"].asInt(), kOther);
    EXPECT_TRUE(busy()) << "the city is discarded behind the busy overlay";

    // The reply takes the city out: two cities and one empty slot become one city and two empty
    // slots, the count goes from 2/3 to 1/3, and the overlay is lifted.
    receive("City/discardCity", fmt::format(R"({{"discardCity": {{"cid": {}, "name": "Thorn"}}}})", kOther));
    EXPECT_THAT(cidsOf(panel->entries()), ElementsAre(kCityId, kEmptySlot, kEmptySlot, kLockedSlot));
    EXPECT_EQ(panel->find<engine::Label>("imageview_sep/text_city_count_percent")->text(), "1/3");
    EXPECT_FALSE(busy());
}

// A plain list keeps btn_enter at scale 1. The guide route asks for the list again and the pulse
// is checked on the rows after that second reply, so the row is fetched anew instead of being kept
// from the first list.
TEST_F(CitiesTest, TheTutorialMakesTheOtherCitysButtonsPulseOnceTheListIsAskedAgain) {
    SwitchPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    receiveCities();
    advance(1.5f);
    ASSERT_NE(row(*panel, 1), nullptr);
    advance(0.3f);
    EXPECT_FLOAT_EQ(row(*panel, 1)->find<engine::Widget>("btn_enter")->scale(), 1) << "no tutorial, no pulse";

    routes::showSwitchCityGuideEffect();
    // Two entries, because the request made by open is still recorded; forget is not called in
    // this test.
    EXPECT_THAT(requests, ElementsAre("City/getCityList", "City/getCityList"));
    receiveCities();
    advance(1.5f);
    SwitchCityItem* other = row(*panel, 1);
    ASSERT_NE(other, nullptr);
    advance(0.3f);
    EXPECT_GT(other->find<engine::Widget>("btn_enter")->scale(), 1.05f);
    EXPECT_GT(other->find<engine::Widget>("btn_world")->scale(), 1.05f);
}

TEST_F(CitiesTest, TheAssignTabOffersNeitherChosenCityAndMarchesOnlyBetweenTwo) {
    open();
    receiveCities();
    auto* dialog = view().getDialog<SwitchCityDialog>();
    forget();
    // The assign panel sends its own list request, hence the forget just before. Once that reply
    // arrives it asks for the soldiers and resources of the first city listed, without waiting for
    // a choice.
    dialog->switchTo(SwitchCityDialog::Tab::Assign);
    auto* assign = dynamic_cast<AssignPanel*>(dialog->panel());
    ASSERT_NE(assign, nullptr);
    EXPECT_THAT(requests, ElementsAre("City/getCityList"));
    forget();
    receiveCities();
    EXPECT_THAT(requests, ElementsAre("City/getCitySoldierAndResInfo")) << "the first city at once";
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    receive("City/getCitySoldierAndResInfo",
            R"({"soldierList": [{"sid": 3, "count": 1200}], "cityRes": {"food": 1234.9, "gold": 20}})");
    // Cells follow the kind, not the order of the reply: the single entry with sid 3 fills
    // cells[2], and kinds left out show 0. 1200 is written as 1.2k, and so is 1234.9 food in the
    // first resource cell.
    const auto cells = assign->find<engine::Widget>("panel_city_detail/panel_soldier_detail")->children();
    ASSERT_EQ(cells.size(), 12u) << "every kind, held or not";
    EXPECT_EQ(countOf(*cells[2])->text(), "1.2k");
    EXPECT_EQ(countOf(*cells[0])->text(), "0");
    const auto resources = assign->find<engine::Widget>("panel_city_detail/panel_resource_detail")->children();
    ASSERT_EQ(resources.size(), 5u);
    EXPECT_EQ(countOf(*resources[0])->text(), "1.2k");

    EXPECT_FALSE(assign->find<engine::Widget>("panel_target_select/btn_confirm")->isTouchEnabled());
    // The first argument names the side: 1 sets the source, 0 the target. Chosen cities leave the
    // selectable ones, so two cities shrink to one and then to none, and btn_confirm can be
    // touched once both sides are set.
    trigger<LogicTriggerEvent::AssignCityChosen>(1, MemCityShortInfo{.cid = kCityId, .name = "Highgarth"});
    ASSERT_EQ(assign->selectableCities().size(), 1u);
    EXPECT_EQ(assign->selectableCities()[0].cid, kOther) << "the source is not offered again";
    trigger<LogicTriggerEvent::AssignCityChosen>(0, MemCityShortInfo{.cid = kOther, .name = "Thorn"});
    EXPECT_TRUE(assign->selectableCities().empty());
    EXPECT_TRUE(assign->find<engine::Widget>("panel_target_select/btn_confirm")->isTouchEnabled());

    // With the target cleared, reversing moves kCityId from source to target and leaves the source
    // empty. One side is still missing, so btn_dispatch cannot be touched.
    assign->setTarget(std::nullopt);
    assign->reverseCities();
    EXPECT_FALSE(assign->source());
    ASSERT_TRUE(assign->target());
    EXPECT_EQ(assign->target()->cid, kCityId);
    EXPECT_FALSE(assign->find<engine::Widget>("panel_target_select/btn_dispatch")->isTouchEnabled());
}

TEST_F(CitiesTest, AStateNoteIsGreenOnlyWhenNothingHoldsOverTheCity) {
    // The loop runs over the numeric values of Kind, so the order of that enum matters: only 3 has
    // a green channel of 255. Moving or adding a kind means adjusting the range and the 3 here.
    for (int kind = 0; kind <= 4; ++kind) {
        auto* warning = openDialog<SwitchCityWarningDialog>(static_cast<SwitchCityWarningDialog::Kind>(kind));
        ASSERT_NE(warning, nullptr);
        const engine::Color3 note = warning->find<engine::Label>("img_back/warning_city_note")->color();
        EXPECT_EQ(note.g == 255, kind == 3) << kind;
        warning->hideDialog();
        advance(1);
    }
}

TEST_F(CitiesTest, TheListIsAskedWhenTheSlideEndsAndTheHeaderAndMoveTimeKeepTheirForms) {
    // Must be set before the route is called, since the header is checked against this stored
    // city.
    writableCity().city.cid = 235'107;
    routes::showSwitchCity();
    EXPECT_THAT(requests, IsEmpty()) << "nothing before the dialog has slid in";
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("City/getCityList"));
    EXPECT_TRUE(busy());
    auto* panel = dynamic_cast<SwitchPanel*>(view().getDialog<SwitchCityDialog>()->panel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(*panel, "panel_curr_city/imageview_name_bg/text_city_name"), "Highgarth (107, 235)");
    const auto* title = panel->find<engine::Widget>("imageview_sep/lbl_citynum_title");
    const auto* count = panel->find<engine::Widget>("imageview_sep/text_city_count_percent");
    // The count is placed from the measured width of the title plus a gap of 5, so a longer
    // translated title pushes it to the right.
    EXPECT_FLOAT_EQ(count->position().x, title->position().x + title->contentSize().width + 5);

    const std::int64_t now = ServerClock::getInstance().getCurrentTimeSeconds();
    // Three cases in one reply: a city at rest; a city with cid 0 whose move of kind 1 ends in
    // 3725 seconds, or 1 hour, 2 minutes and 5 seconds; and kOther with kind 2 but an end time of
    // 0, which counts as not moving. Three cities use up the limit of 3, so only the locked slot
    // follows.
    receive("City/getCityList", fmt::format(R"({{"citys": [{{"cid": 235107, "name": "Highgarth"}},
                                       {{"cid": 0, "name": "", "moveCityEndTime": {}, "moveCityType": 1}},
                                       {{"cid": {}, "name": "Thorn", "moveCityEndTime": 0, "moveCityType": 2}}]}})",
                                            now + 3725, kOther));
    EXPECT_FALSE(busy());
    EXPECT_EQ(text(*panel, "imageview_sep/text_city_count_percent"), "3/3");
    EXPECT_THAT(cidsOf(panel->entries()), ElementsAre(235'107, 0, kOther, kLockedSlot)) << "no empty slot";
    // Small steps, at most 20 of 0.05, stop as soon as the row exists. One long advance could run
    // past the row's first second, and the placeholder checked next would already have given way
    // to a time.
    for (int tick = 0; tick < 20 && !row(*panel, 1); ++tick) advance(0.05f);
    ASSERT_TRUE(row(*panel, 1));
    EXPECT_TRUE(shown(*row(*panel, 1), "lbl_movetime"));
    EXPECT_EQ(text(*row(*panel, 1), "lbl_movetime"), "--:--:--") << "the time comes with the first second";
    advance(1.3f);
    SwitchCityItem* moving = row(*panel, 1);
    SwitchCityItem* still = row(*panel, 2);
    ASSERT_TRUE(moving && still);
    EXPECT_EQ(text(*moving, "text_city_name"), tr("common_text_city") + " <font color='#4762a7'>(???, ?]</font>");
    EXPECT_TRUE(shown(*moving, "lbl_movetime"));
    EXPECT_FALSE(shown(*moving, "btn_aftermove")) << "only a move of kind 2 offers it";
    // The expected time is taken from the clock at this point, not from 3725 alone: if one second
    // has passed since the reply was built, 3724 are left.
    const std::int64_t left =
        3725 - static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds() - now);
    EXPECT_EQ(text(*moving, "lbl_movetime"),
              tr("world_wild_txt_movecity") + ": " + TimeUtil::getDurationFullStringSeconds(left));
    EXPECT_FALSE(shown(*still, "lbl_movetime"));
    EXPECT_FALSE(shown(*still, "btn_aftermove"));

    // A row that now shows another moving city waits its first second without the time of the one before.
    panel->prepareShow(false);
    receive("City/getCityList", fmt::format(R"({{"citys": [{{"cid": 235107, "name": "Highgarth"}},
                                       {{"cid": {}, "name": "Thorn", "moveCityEndTime": {}, "moveCityType": 2}}]}})",
                                            kOther, now + 100));
    advance(0.2f);
    // The same widget now serves another city, so a time left in its label would show through.
    // This equality is what gives the placeholder check below its meaning.
    ASSERT_EQ(row(*panel, 1), moving);
    EXPECT_EQ(text(*moving, "lbl_movetime"), "--:--:--");
    EXPECT_TRUE(shown(*moving, "btn_aftermove")) << "a move of kind 2 offers it at once";
    advance(1);
    EXPECT_THAT(text(*moving, "lbl_movetime"), StartsWith(tr("world_wild_txt_movecity") + ": "));
    // StartsWith would also accept the prefix with nothing behind it; this line makes sure a time
    // follows.
    EXPECT_NE(text(*moving, "lbl_movetime"), tr("world_wild_txt_movecity") + ": ");
}

TEST_F(CitiesTest, AGuidedListFramesTheEnterButtonWhereTheTutorialPoints) {
    open();
    // The guide is asked for before any list reply has come, so the first list to arrive is
    // already a guided one.
    routes::showSwitchCityGuideEffect();
    receiveCities();
    auto* panel = dynamic_cast<SwitchPanel*>(view().getDialog<SwitchCityDialog>()->panel());
    advance(1.5f);
    SwitchCityItem* other = row(*panel, 1);
    ASSERT_NE(other, nullptr);
    advance(2);
    const engine::Widget* frame = nullptr;
    // The frame is recognised only by its z-order of 9 among the row's direct children, so
    // changing that number breaks the lookup. With several matches the last one counts.
    for (const auto& child : other->children()) {
        if (auto* widget = dynamic_cast<const engine::Widget*>(child.get()); widget && child->zOrder() == 9)
            frame = widget;
    }
    ASSERT_NE(frame, nullptr) << "the frame after the delay";
    EXPECT_FLOAT_EQ(frame->position().x, 602);
    EXPECT_FLOAT_EQ(frame->position().y, 87);
    EXPECT_FLOAT_EQ(frame->contentSize().width, 165);
    EXPECT_FLOAT_EQ(frame->contentSize().height, 95);
}

TEST_F(CitiesTest, TheAssignCellsRunFourARowFromTheTopAndTheChoiceNamesEachCitysPlace) {
    open();
    auto* dialog = view().getDialog<SwitchCityDialog>();
    dialog->switchTo(SwitchCityDialog::Tab::Assign);
    auto* assign = dynamic_cast<AssignPanel*>(dialog->panel());
    ASSERT_NE(assign, nullptr);
    receiveCities();
    receive("City/getCitySoldierAndResInfo",
            R"({"soldierList": [], "cityRes": {"food": 1.9, "wood": 2, "rock": 3, "iron": 4, "gold": 5}})");
    auto* soldiers = assign->find<engine::Widget>("panel_city_detail/panel_soldier_detail");
    const auto cells = soldiers->children();
    ASSERT_EQ(cells.size(), 12u);
    // Cell n stands in column n % 4, 130 apart, and in row n / 4 in whole numbers, 80 apart. For n
    // = 9 that is column 1 and row 2, so x = 130 and y = panel height - 160 - cell height. Since y
    // grows upward, rows are counted down from the panel's height.
    for (int n : {0, 1, 3, 4, 9, 11}) {
        const auto& cell = *cells[static_cast<std::size_t>(n)];
        EXPECT_FLOAT_EQ(cell.position().x, static_cast<float>(n % 4 * 130)) << n;
        EXPECT_FLOAT_EQ(cell.position().y,
                        soldiers->contentSize().height - static_cast<float>(n / 4 * 80) - cell.contentSize().height)
            << n;
    }
    const auto resources = assign->find<engine::Widget>("panel_city_detail/panel_resource_detail")->children();
    ASSERT_EQ(resources.size(), 5u);
    // Small amounts are cut, not rounded: 1.9 food gives 1. The distinct values 1 to 5 show which
    // key fills which cell.
    std::vector<std::string> amounts;
    for (const auto& cell : resources) amounts.push_back(countOf(*cell)->text());
    EXPECT_THAT(amounts, ElementsAre("1", "2", "3", "4", "5")) << "food, wood, stone, iron, then gold, cut";

    tapOn(assign, "panel_target_select/panel_source_city");
    auto* choose = view().getDialog<AssignChooseCityDialog>();
    ASSERT_NE(choose, nullptr);
    advance(1.5f);
    // No side has been chosen yet, so both cities are offered. Name and place sit in separate
    // labels here, unlike in the list rows, and (34, 120) is the place of cid 120034.
    ASSERT_EQ(choose->cities().size(), 2u);
    auto* item = firstChooseItem(*choose);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(text(*item, "text_name"), "Highgarth");
    EXPECT_EQ(text(*item, "text_location"), "(34, 120)");
}

TEST_F(CitiesTest, EachStateWarningHasItsTextsAndANoteRedButForTheNormalState) {
    // The index is the value of Kind and the key selects the translations, as in
    // city_warning_nowar_title for 1. The entries must stay in the order of the enum, or one kind
    // is compared with the texts of another.
    const struct {
        const char* key;
        engine::Color3 note;
    } kinds[] = {{"movecity", {255, 0, 0}},
                 {"nowar", {255, 0, 0}},
                 {"protect", {255, 0, 0}},
                 {"normal", {54, 255, 0}},
                 {"nationalwar", {255, 0, 0}}};
    for (int kind = 0; kind < 5; ++kind) {
        auto* warning = openDialog<SwitchCityWarningDialog>(static_cast<SwitchCityWarningDialog::Kind>(kind));
        ASSERT_NE(warning, nullptr);
        const std::string key = kinds[kind].key;
        EXPECT_EQ(text(*warning, "img_back/warning_city_title"), tr("city_warning_" + key + "_title"));
        EXPECT_EQ(text(*warning, "img_back/warning_city_content"), tr("city_warning_" + key + "_content"));
        EXPECT_EQ(text(*warning, "img_back/warning_city_note"), tr("city_warning_" + key + "_note"));
        EXPECT_EQ(warning->find<engine::Label>("img_back/warning_city_note")->color(), kinds[kind].note) << key;
        warning->hideDialog();
        advance(1);
    }
}

TEST_F(CitiesTest, AWrongDiscardWordIsToldAndKeptWhileCloseAndCancelBothDecline) {
    auto* owner = addWidget<engine::Widget>();
    std::vector<std::string> results;
    // Each pass opens a new dialog whose callbacks write to results, so the final sequence tells
    // the outcome of each way in turn.
    for (const char* way : {"img_back/btn_close", "img_back/btn_cancel", "img_back/btn_ok"}) {
        auto* warning = showTypedWarning(*owner, {.title = tr("worning_discard_city_title"),
                                                  .content = tr("worning_discrad_city_content"),
                                                  .onConfirm = [&] { results.push_back("confirmed"); },
                                                  .onCancel = [&] { results.push_back("cancelled"); }});
        ASSERT_NE(warning, nullptr);
        advance(0.6f);
        auto* word = dynamic_cast<EditText*>(
            warning->find<engine::Widget>("img_back/img_edit_back/pnl_edit")->children().back().get());
        ASSERT_NE(word, nullptr);
        // The trailing space makes seven characters, yet the field keeps them all, as
        // getEnteredText shows below.
        word->setText("DELETE ");
        // The string_view compares characters, where two plain char pointers would compare
        // addresses. Only this pass taps with the wrong word first: a toast appears, no callback
        // runs, and the corrected word lets the shared tap below confirm.
        if (std::string_view(way) == "img_back/btn_ok") {
            tapOn(warning, way);
            EXPECT_THAT(toasts(), ElementsAre(tr("common_ui_delete_something_enter_des")));
            EXPECT_EQ(view().getDialog<DiscardCityWarningDialog>(), warning) << "it stays";
            EXPECT_EQ(warning->getEnteredText(), "DELETE ") << "with its text";
            word->setText("Delete");
        }
        tapOn(warning, way);
        advance(1);
    }
    EXPECT_THAT(results, ElementsAre("cancelled", "cancelled", "confirmed"));
    EXPECT_THAT(requests, IsEmpty()) << "the dialog reports; its owner sends";
}

// No button is tapped here: the reply alone updates the entries and raises the toast. The name
// told is the one in this reply, plain Thorn, not the one in the list, which carries markup.
TEST_F(CitiesTest, AGivenUpCityIsToldByName) {
    SwitchPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    receiveCities();
    forget();
    receive("City/discardCity", fmt::format(R"({{"discardCity": {{"cid": {}, "name": "Thorn"}}}})", kOther));
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_city_discard_success", "Thorn")));
    EXPECT_THAT(cidsOf(panel->entries()), ElementsAre(kCityId, kEmptySlot, kEmptySlot, kLockedSlot));
}

}  // namespace
