/*
 * Checks the capital of the national war: the pure layout and choice rules first, then the dialogs
 * and panels built on them. The widget tests set the war's times or phase in the shared world
 * store, open a dialog or add a panel, answer its requests with canned JSON and compare texts,
 * positions and the next requests. Time is simulated, so countdowns and the change from king to
 * battle happen only when a test advances the clock. A dialog sends its opening question after its
 * animation, which is why an advance stands between opening and answering.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/NationalWarDataManager.h"
#include "data/NationalWarUtil.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/nationalwar/capital/BattlingPanel.h"
#include "features/nationalwar/capital/CapitalRules.h"
#include "features/nationalwar/capital/ChooseKingDialog.h"
#include "features/nationalwar/capital/FavourDialog.h"
#include "features/nationalwar/capital/KingPanel.h"
#include "features/nationalwar/capital/OfficerDialogs.h"
#include "features/nationalwar/capital/OfficerPanel.h"
#include "features/nationalwar/capital/PrivilegeLogDialog.h"
#include "features/nationalwar/capital/RomaInfoDialog.h"
#include "features/nationalwar/capital/SendInReinforceDialog.h"
#include "features/nationalwar/capital/WarTroopLogPanel.h"
#include "features/nationalwar/capital/WarTroopPanels.h"
#include "routes/NationalWar.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/SpineButton.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using capital::NationalWarRomaDialogPanelType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// The server time, in seconds, at which each test of the fixture starts. War times and deadlines
// are written as offsets from it.
constexpr int kNow = 1'700'000'000;

// Keeps the server clock and the stored war the same at the start of each test; both outlive a
// single test, so one that changes them would otherwise affect the next.
class CapitalTest : public HandlerTest {
protected:
    // Calibrating here also undoes a test that moved the clock, as the last one does when it jumps
    // 90 seconds ahead.
    CapitalTest() {
        ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
        clearWar();
    }
    // Clears again on the way out, so that suites run after this one find no war in the shared
    // store.
    ~CapitalTest() override { clearWar(); }

    static void clearWar() {
        NationalWarDataManager& war = writableWorld().nationalWar();
        war.schedule({});
        war.openState = 0;
    }

    // Writes only the two times, in server seconds, and tells no panel. A panel on show notices
    // the change when the next advance lets its clock run.
    static void warRuns(int start, int end) {
        writableWorld().nationalWar().startTime = start;
        writableWorld().nationalWar().endTime = end;
    }

    /// Opens the capital and answers its question with `romaInfo`.
    NationalWarRomaInfoDialog* openCapital(std::string_view romaInfo) {
        // The recorded requests must be empty before this call, since the check below accepts the
        // one question and nothing else. They are cleared again at the end, so the caller counts
        // from zero. The dialog may be null if it failed to open.
        routes::showNationalWarRomaInfo({360, 640});
        advance(0.6f);
        auto* dialog = view().getDialog<NationalWarRomaInfoDialog>();
        EXPECT_THAT(requests, ElementsAre("NationalWar/getRomaInfo"));
        // Doubled braces are literal ones for fmt; the single pair takes the caller's JSON object
        // unchanged.
        receive("NationalWar/getRomaInfo", fmt::format(R"({{"romaInfo": {}}})", romaInfo));
        forget();
        return dialog;
    }
};

// ---- Rules

TEST(CapitalRulesTest, TilesIconsAndOfficesFillTheirGridsRowByRow) {
    // Nine kinds of soldier in rows of four.
    EXPECT_EQ(capital::soldierTileAt(0, 140), (engine::Vec2{0, 140}));
    // Columns are 145 apart and rows 60: index 3 ends the first row at 3 × 145 = 435, index 7 lies
    // one row lower at 140 − 60 = 80, and index 8 begins the third row at 20.
    EXPECT_EQ(capital::soldierTileAt(3, 140), (engine::Vec2{435, 140}));
    EXPECT_EQ(capital::soldierTileAt(7, 140), (engine::Vec2{435, 80}));
    EXPECT_EQ(capital::soldierTileAt(8, 140), (engine::Vec2{0, 20}));
    // Eleven icons of the privileges in rows of five; none or six stay at the least height.
    const float eleven = capital::rewardGridHeight(11);
    // Rows are 110 apart and the last needs 90. Six icons make two rows, 110 + 90 = 200, which is
    // just the least height; an empty grid is kept at that height too.
    EXPECT_FLOAT_EQ(eleven, 310);
    // Positions count up from the bottom, so the first row's y depends on the grid's height: 310 −
    // 90 = 220, then 110 less for each further row.
    EXPECT_EQ(capital::rewardIconAt(0, eleven), (engine::Vec2{0, 220}));
    EXPECT_EQ(capital::rewardIconAt(5, eleven), (engine::Vec2{0, 110}));
    EXPECT_EQ(capital::rewardIconAt(10, eleven), (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(capital::rewardGridHeight(6), 200);
    EXPECT_FLOAT_EQ(capital::rewardGridHeight(0), 200);
    // Six offices in a grid 500 wide, items of 150 × 120, three to a row.
    const engine::Size item{150, 120};
    const float height = capital::officeGridHeight(6, 200, item.height);
    // Two rows of 120 exceed the view's 200, so the rows decide the height; with a view of 300 in
    // the next line the view decides.
    EXPECT_FLOAT_EQ(height, 240);
    EXPECT_FLOAT_EQ(capital::officeGridHeight(6, 300, item.height), 300);
    // Each item is centred in a third of the width: 500 / 3 is 166.667, less 150 leaves 16.667,
    // and half of that is the 8.333 on the left. The next two items start 166.667 further on each
    // time.
    EXPECT_NEAR(capital::officeItemAt(0, {500, height}, item).x, 8.333f, 0.01f);
    EXPECT_NEAR(capital::officeItemAt(1, {500, height}, item).x, 175, 0.01f);
    EXPECT_NEAR(capital::officeItemAt(2, {500, height}, item).x, 341.667f, 0.01f);
    // Index 3 opens the second and last row, which rests on the bottom: 240 − 2 × 120 = 0.
    EXPECT_FLOAT_EQ(capital::officeItemAt(3, {500, height}, item).y, 0);
    // The lists of the members and of the log keep to their views at least.
    EXPECT_FLOAT_EQ(capital::memberListHeight(3), 215);
    // A member's row takes 43, so eight need 344, while three would need only 129 and are raised
    // to the view's 215.
    EXPECT_FLOAT_EQ(capital::memberListHeight(8), 344);
    EXPECT_FLOAT_EQ(capital::logListHeight(0), 606);
    // Five log rows of 140 make 700, above the 606 that an empty log keeps.
    EXPECT_FLOAT_EQ(capital::logListHeight(5), 700);
}

TEST(CapitalRulesTest, OfficesFallIntoTheirClassesAndTabs) {
    using capital::NationalWarRomaOfficerType;
    struct Case {
        int pos;
        bool favour, penalty;
    };
    // The positions sit on the borders of the classes: 1 and 6 fall under the favours, 7 and 12
    // under the penalties. The king's 13 and the numbers outside, 0, 14 and −3, belong to neither
    // tab.
    for (const Case& c :
         {Case{13, false, false}, Case{1, true, false}, Case{6, true, false}, Case{7, false, true},
          Case{12, false, true}, Case{0, false, false}, Case{14, false, false}, Case{-3, false, false}}) {
        EXPECT_EQ(capital::listsOffice(NationalWarRomaOfficerType::Favour, c.pos), c.favour) << c.pos;
        EXPECT_EQ(capital::listsOffice(NationalWarRomaOfficerType::Penalty, c.pos), c.penalty) << c.pos;
        // None is no tab of its own and must list nothing, whatever the position.
        EXPECT_FALSE(capital::listsOffice(NationalWarRomaOfficerType::None, c.pos));
    }
}

TEST(CapitalRulesTest, TheChosenSoldiersHoldOnlyCountsAboveZero) {
    std::map<int, int> chosen;
    capital::select(chosen, 3, 300);
    capital::select(chosen, 5, 1'200);
    EXPECT_EQ(nationalWar::totalSoldiers(chosen), 1'500);
    // A count of zero takes the kind out of the map instead of leaving an empty entry, so the
    // pairs sent to the server never name a kind without soldiers.
    capital::select(chosen, 3, 0);
    // Kind 7 was never chosen, and a negative count must not create an entry for it.
    capital::select(chosen, 7, -4);
    EXPECT_THAT(chosen, ElementsAre(Pair(5, 1'200)));
}

TEST(CapitalRulesTest, TheFavoursRangeClampsOnlyOnceAHighestIsChosen) {
    // Holds the lowest and the highest rank of the favour. The two can be chosen in either order,
    // so each choice has to leave a valid range behind.
    capital::FavourRange range;
    // Chosen first, the lowest stands, and its list offers every rank.
    range.chooseLowest(5);
    EXPECT_EQ(range.lowest, 5);
    // With no highest chosen there is no upper limit yet, so all eleven ranks are on offer even
    // though the lowest is already 5.
    EXPECT_EQ(range.lowestOffered(), 11);
    EXPECT_FALSE(range.isChosen());
    // A highest below it brings it down, and the list offers up to the highest.
    range.chooseHighest(3);
    EXPECT_EQ(range.lowest, 3);
    EXPECT_EQ(range.lowestOffered(), 3);
    EXPECT_TRUE(range.isChosen());
    // Now that the highest is 3, a lowest of 9 is brought down to 3 instead of being stored or
    // pushing the highest up.
    range.chooseLowest(9);
    EXPECT_EQ(range.lowest, 3);
    // The share is a whole number rounded down: 50,000 / 7 is 7,142.86. With nobody in the range
    // there is nothing to divide by, so no value comes back and the caller has to show something
    // else.
    EXPECT_EQ(capital::favourShare(50'000, 7), 7'142);
    EXPECT_EQ(capital::favourShare(50'000, 0), std::nullopt);
}

TEST(CapitalRulesTest, TheBattleShowsStrictlyWithinTheWar) {
    EXPECT_FALSE(capital::isWarOn(100, 100, 200)) << "at the start second the king is still shown";
    EXPECT_TRUE(capital::isWarOn(101, 100, 200));
    // The end second is already outside, just as the start second is, so with these times the
    // battle shows from 101 to 199.
    EXPECT_FALSE(capital::isWarOn(200, 100, 200));
    // Start and end of 0 stand for no war at all and must not count as a running one.
    EXPECT_FALSE(capital::isWarOn(5, 0, 0));
}

// ---- The capital's dialog

constexpr auto kBetweenWars = R"({"canAppoint": false, "kingName": "Aelwyn", "kingFace": 3, "kingUnionName": "Far",
    "kingUnionTag": "FAR", "myOfficepos": 0, "appointEndtime": 0, "fightList": [], "unionUserList": []})";

// Follows one dialog through its states: the king between wars, another panel of the bar, then a
// fresh opening right at the start of a war and the change to the battle, and last the war's end.
TEST_F(CapitalTest, TheCapitalShowsItsKingBetweenWarsAndItsBattleWhileOneRuns) {
    auto* dialog = openCapital(kBetweenWars);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->currentPanelType(), NationalWarRomaDialogPanelType::King);
    auto* king = dynamic_cast<NationalWarRomaKingPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(text(*king, "lbl_king"), "Aelwyn");
    EXPECT_EQ(text(*king, "lbl_union"), "[FAR] Far");
    EXPECT_FALSE(shown(*king, "btn_appoint"));
    EXPECT_TRUE(shown(*dialog, "pnl_btn"));

    // Pressing the bar's button of the panel on show keeps it.
    tapOn(dialog, "pnl_btn/btn_king");
    // Comparing the pointers shows that the panel was kept, not replaced by an equal one.
    EXPECT_EQ(dialog->getCurrentPanel(), king);
    EXPECT_THAT(requests, IsEmpty());
    // A new king is asked for only while the king is shown.
    tapOn(dialog, "pnl_btn/btn_famehall");
    EXPECT_THAT(requests, ElementsAre("NationalWar/getHallOfFame"));
    forget();
    // The hall of fame is on show at this point, so the refresh must not send a question about the
    // king.
    dialog->forcrRefreshKingPanel();
    EXPECT_THAT(requests, IsEmpty());
    dialog->hideDialog();
    advance(1);

    // At the war's start second the king's panel opens; a second later its clock moves on to the battle.
    routes::showNationalWarRomaInfo({360, 640});
    advance(0.6f);
    dialog = view().getDialog<NationalWarRomaInfoDialog>();
    // The times are read from the clock because the advances have moved it past kNow. They are set
    // before the reply, so that the panel is chosen at the very second the war starts, when
    // isWarOn is still false.
    warRuns(static_cast<int>(serverSeconds()), static_cast<int>(serverSeconds()) + 3'600);
    receive("NationalWar/getRomaInfo", R"({"romaInfo": {"fightList": [{"takeRoma": 1, "unionName": "Far",
        "unionTag": "FAR", "warState": 7, "score": 123456}, {"unionName": "Oak", "unionTag": "OAK", "warState": 5}]}})");
    EXPECT_EQ(dialog->currentPanelType(), NationalWarRomaDialogPanelType::King);
    // More than a second has to pass for the clock to get beyond the start second; no further
    // reply is needed for the change of panel.
    advance(1.2f);
    EXPECT_EQ(dialog->currentPanelType(), NationalWarRomaDialogPanelType::Battling);
    // The battle replaces the king's panel, and the bar that switches between panels goes with it.
    EXPECT_FALSE(shown(*dialog, "pnl_btn"));
    auto* battling = dynamic_cast<NationalWarRomaBattlingPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(battling, nullptr);
    ASSERT_EQ(battling->fights().size(), 2U);
    EXPECT_TRUE(shown(*battling, "lbl_title"));
    // Once the war is over the panel says so, in white, and hides its title.
    warRuns(kNow - 3'600, kNow);
    advance(0.6f);
    EXPECT_EQ(text(*battling, "lbl_time"), tr("national_war_roma_battle_not_active"));
    EXPECT_FALSE(shown(*battling, "lbl_title"));
}

TEST_F(CapitalTest, AFightRowNamesItsAllianceAndMarksTheHolder) {
    auto* row = addWidget<NationalWarRomaBattlingItem>();
    // takeRoma of 1 marks the alliance that holds the capital and brings up its icon. The score is
    // grouped by thousands.
    row->prepareShow({.takeRoma = 1,
                      .unionName = "Far",
                      .unionTag = "FAR",
                      .warState = NationalWarState::Occupy,
                      .score = 1'234'567});
    EXPECT_EQ(text(*row, "lbl_name"), "[FAR] Far");
    EXPECT_EQ(text(*row, "lbl_state"), tr("national_war_part_state_occupy"));
    EXPECT_EQ(text(*row, "lbl_score"), "1,234,567");
    EXPECT_TRUE(shown(*row, "img_icon"));
    // The same widget is filled a second time with almost nothing, so the state text and the icon
    // of the first fight must be cleared, as rows are reused for other fights.
    row->prepareShow({.warState = NationalWarState::BeforeConvene});
    EXPECT_EQ(text(*row, "lbl_state"), "");
    EXPECT_FALSE(shown(*row, "img_icon"));
}

TEST_F(CapitalTest, AKingWithoutFaceShowsTheEmptyThroneAndAMissingAllianceSaysNone) {
    auto* dialog = openCapital(
        R"({"canAppoint": false, "kingName": "Brannoc", "kingFace": 0, "kingUnionName": "", "fightList": []})");
    auto& king = *dialog->getCurrentPanel();
    EXPECT_EQ(text(king, "lbl_king"), "Brannoc");
    EXPECT_EQ(text(king, "lbl_union"), tr("national_war_roma_appoint_king_none"));
    // The face decides about the throne's picture, not the name: with kingFace 0 the empty throne
    // is drawn although the king is named.
    EXPECT_TRUE(king.find<engine::Widget>("pnl_avatar/img_no_king")->isVisible());
}

TEST_F(CapitalTest, TheChosenKingsNameReachesTheWarningEscapedAndOnlyItsConfirmAppoints) {
    // One member's name contains markup, which would colour the warning's text if it were inserted
    // as it is. The deadline lies 90 seconds ahead of kNow so that appointing is still allowed.
    auto* dialog = openCapital(fmt::format(R"({{"canAppoint": true, "appointEndtime": {}, "fightList": [],
        "unionUserList": [{{"uid": 41, "name": "<font color='red'>Mallory</font>"}}, {{"uid": 42, "name": "Ann"}}]}})",
                                           kNow + 90));
    auto& king = *dialog->getCurrentPanel();
    EXPECT_TRUE(shown(king, "btn_appoint"));
    advance(0.6f);
    // While a king may be appointed, the label for his name shows the time left instead. The
    // expected value is worked out from the current server time, because the clock has moved on
    // since the reply.
    EXPECT_EQ(text(king, "lbl_king"), TimeUtil::getDurationFullStringSeconds(kNow + 90 - serverSeconds()));
    tapOn(&king, "btn_appoint");
    advance(0.6f);
    auto* choose = view().getDialog<NationalWarRomaChooseKingDialog>();
    ASSERT_NE(choose, nullptr);
    EXPECT_THAT(choose->members(), testing::SizeIs(2));
    // Without a member the confirmation does nothing.
    tapOn(choose, "btn_sure");
    advance(0.3f);
    EXPECT_EQ(view().getDialog<NationalWarRomaChooseKingAppointWarningDialog>(), nullptr);

    // Sets the choice directly instead of tapping a row; the first member is the one with the
    // markup in his name.
    choose->setChooseKing(choose->members().front());
    tapOn(choose, "btn_sure");
    advance(0.6f);
    auto* warning = view().getDialog<NationalWarRomaChooseKingAppointWarningDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(text(*warning, "img_back/txt_context"), engine::escapeMarkup("<font color='red'>Mallory</font>"))
        << "the name shows as it was written, not as markup";
    // Cancelling closes only the warning. The choice dialog and its chosen member stay, so the
    // same button can open the warning again below.
    tapOn(warning, "img_back/btn_cancel");
    advance(0.6f);
    EXPECT_THAT(requests, IsEmpty());

    tapOn(choose, "btn_sure");
    advance(0.6f);
    tapOn(view().getDialog<NationalWarRomaChooseKingAppointWarningDialog>(), "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("NationalWar/appointKing"));
    // Uid 41 is the member chosen before the cancelled warning, so the choice has survived it.
    EXPECT_EQ(lastRequest["targetUid"].asInt(), 41);
    forget();
    receive("NationalWar/appointKing");
    EXPECT_THAT(requests, ElementsAre("NationalWar/getRomaInfo")) << "the capital reads its new king";
    // The king is taken from this second reading, not from the choice: the test answers with Ann
    // although the other member was appointed, and the panel shows Ann.
    receive("NationalWar/getRomaInfo", R"({"romaInfo": {"canAppoint": false, "kingName": "Ann", "kingFace": 2}})");
    EXPECT_EQ(text(*dialog->getCurrentPanel(), "lbl_king"), "Ann");
    EXPECT_THAT(toasts(), ElementsAre(tr("national_war_appoint_king_success")));
}

// ---- Officers

constexpr auto kOffices = R"({"officeInfoList": [
    {"officepos": 1, "name": "Chancellor", "uid": 0}, {"officepos": 2, "name": "Marshal", "uid": 5001,
     "userName": "Aelwyn", "face": 3}, {"officepos": 7, "name": "Jester", "uid": 0},
    {"officepos": 13, "name": "King", "uid": 7, "userName": "Me", "face": 1}]})";

// Runs the same taps twice, first as a lord without office and then as the king, so that each
// check states what his office changes.
TEST_F(CapitalTest, OfficesShowByTabAndOnlyTheKingAppointsOrRemoves) {
    for (const bool king : {false, true}) {
        SCOPED_TRACE(king ? "the king" : "a lord");
        // Position 13 in myOfficepos is the king's own office; 0 means that the player has none.
        auto* dialog = openCapital(fmt::format(R"({{"myOfficepos": {}, "kingName": "Me"}})", king ? 13 : 0));
        tapOn(dialog, "pnl_btn/btn_officer");
        EXPECT_THAT(requests, ElementsAre("NationalWar/getOfficeList"));
        receive("NationalWar/getOfficeList", kOffices);
        forget();
        auto* panel = dynamic_cast<NationalWarRomaOfficerPanel*>(dialog->getCurrentPanel());
        ASSERT_NE(panel, nullptr);
        // Of the four offices in the reply, 1 and 2 belong to the tab shown first, 7 to the other
        // one, and 13 to neither.
        ASSERT_EQ(panel->items().size(), 2U) << "the king's office is never listed";
        auto* vacant = panel->items()[0];
        auto* held = panel->items()[1];
        // The icon marks a vacant office, which is one whose uid is 0.
        EXPECT_TRUE(shown(*vacant, "img_icon"));
        EXPECT_FALSE(shown(*held, "img_icon"));

        tapOn(vacant);
        advance(0.6f);
        EXPECT_EQ(view().getDialog<NationalWarAppointOfficerDialog>() != nullptr, king);
        // Closes the appointment dialog at once, so that the next tap is made with the panel
        // uncovered.
        if (auto* appoint = view().getDialog<NationalWarAppointOfficerDialog>()) appoint->instantHideDialog();
        tapOn(held);
        advance(0.6f);
        EXPECT_EQ(view().getDialog<NationalWarFireOfficerDialog>() != nullptr, king);
        // A lord cannot remove the holder, so his tap asks for the holder's details instead.
        if (!king) EXPECT_THAT(requests, ElementsAre("User/loadUserDetailByName")) << "the holder's card";

        // The tab on show is not built again; the other one is.
        auto* first = panel->items().front();
        panel->switchToPanel(capital::NationalWarRomaOfficerType::Favour);
        EXPECT_EQ(panel->items().front(), first);
        panel->switchToPanel(capital::NationalWarRomaOfficerType::Penalty);
        ASSERT_EQ(panel->items().size(), 1U);
        EXPECT_EQ(panel->items().front()->getOfficeInfo().name, "Jester");
        // The second pass starts from a clean scene, and the requests are cleared because
        // openCapital accepts only its own.
        view().removeAllDialogs();
        advance(1);
        forget();
    }
}

TEST_F(CapitalTest, ARemovalEmptiesTheOfficeInPlace) {
    auto* dialog = openCapital(R"({"myOfficepos": 13})");
    tapOn(dialog, "pnl_btn/btn_officer");
    receive("NationalWar/getOfficeList", kOffices);
    auto* panel = dynamic_cast<NationalWarRomaOfficerPanel*>(dialog->getCurrentPanel());
    tapOn(panel->items()[1]);
    advance(0.6f);
    auto* fire = view().getDialog<NationalWarFireOfficerDialog>();
    ASSERT_NE(fire, nullptr);
    forget();
    tapOn(fire, "btn_sure");
    EXPECT_THAT(requests, ElementsAre("NationalWar/cancelAppointOffice"));
    // The request names the holder, uid 5001, while the reply names only the office. The panel
    // therefore has to find the item by its position, 2, and clear it without a new list.
    EXPECT_EQ(lastRequest["targetUid"].asInt(), 5001);
    receive("NationalWar/cancelAppointOffice", R"({"officepos": 2})");
    EXPECT_EQ(panel->items()[1]->getOfficeInfo().uid, 0);
    EXPECT_EQ(text(*panel->items()[1], "lbl_name"), "");
    EXPECT_TRUE(shown(*panel->items()[1], "img_icon"));
}

TEST_F(CapitalTest, AnAppointmentFindsTheLordByIdAndShowsHimInPlace) {
    auto* dialog = openCapital(R"({"myOfficepos": 13})");
    tapOn(dialog, "pnl_btn/btn_officer");
    receive("NationalWar/getOfficeList", kOffices);
    auto* panel = dynamic_cast<NationalWarRomaOfficerPanel*>(dialog->getCurrentPanel());
    tapOn(panel->items()[0]);
    advance(0.6f);
    auto* appoint = view().getDialog<NationalWarAppointOfficerDialog>();
    ASSERT_NE(appoint, nullptr);
    forget();
    // Nobody has been searched for yet, so confirming gives a hint and sends nothing.
    tapOn(appoint, "btn_sure");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("national_war_roma_office_toast_choose_user")));

    // The input field is reached by its type among the children of its holder. The lambda gives
    // null when there is none, which the assertion after it catches.
    auto* input = [&]() -> EditText* {
        for (const auto& node : appoint->find<engine::Widget>("img_uuid_input_back/pnl_input_0")->children()) {
            if (auto* field = dynamic_cast<EditText*>(node.get())) return field;
        }
        return nullptr;
    }();
    ASSERT_NE(input, nullptr);
    input->setText("1234");
    tapOn(appoint, "btn_uuid_search");
    EXPECT_THAT(requests, IsEmpty()) << "four digits are not an id";
    // Six digits pass the check that four did not, so the search goes to the server.
    input->setText("100259");
    tapOn(appoint, "btn_uuid_search");
    EXPECT_THAT(requests, ElementsAre("NationalWar/searchUserByUUID"));
    // A user with uid 0 means that nobody has this id. The confirm button turns dull and a toast
    // says so.
    receive("NationalWar/searchUserByUUID", R"({"user": {"uid": 0}})");
    EXPECT_FALSE(appoint->find<engine::Widget>("btn_sure")->isBright());
    EXPECT_THAT(toasts(), testing::Contains(tr("national_war_roma_office_toast_search_not_exist")));
    forget();
    tapOn(appoint, "btn_uuid_search");
    // The same id is searched again and now finds a lord, which must bring the confirm button back
    // to life.
    receive("NationalWar/searchUserByUUID", R"({"user": {"uid": 7, "name": "Ann", "face": 4}})");
    EXPECT_TRUE(appoint->find<engine::Widget>("btn_sure")->isBright());
    forget();
    tapOn(appoint, "btn_sure");
    EXPECT_THAT(requests, ElementsAre("NationalWar/appointOffice"));
    // The office comes from the item that was tapped, the first one with position 1, and the lord
    // from the search.
    EXPECT_EQ(lastRequest["officepos"].asInt(), 1);
    EXPECT_EQ(lastRequest["targetUid"].asInt(), 7);
    // The reply gives the lord's uid but not his name, so the name shown in the item must be the
    // one kept from the search.
    receive("NationalWar/appointOffice", R"({"officepos": 1, "targetUid": 7})");
    EXPECT_EQ(text(*panel->items()[0], "lbl_name"), "Ann");
    EXPECT_FALSE(shown(*panel->items()[0], "img_icon"));
}

// ---- Privileges and favours

TEST_F(CapitalTest, APackageClaimedCountsDownOnlyToNone) {
    auto* dialog = openCapital(kBetweenWars);
    tapOn(dialog, "pnl_btn/btn_right");
    EXPECT_THAT(requests, ElementsAre("NationalWar/getPrivilegeInfo"));
    // curCount is the number already claimed: 2 of 3 leaves one, hence "1/3".
    receive("NationalWar/getPrivilegeInfo", R"({"goodsList": [{"gid": 70, "count": 5}], "heroList": [{"face": 9}],
        "curCount": 2, "maxCount": 3})");
    auto& panel = *dialog->getCurrentPanel();
    const std::string caption = tr("national_war_roma_gift_remain_count");
    EXPECT_EQ(text(panel, "img_package_back/lbl_retain_count"), caption + "1/3");
    // The first claim brings the count from 1 to 0. The second is still sent and answered, but the
    // count stays at 0 instead of falling to −1.
    for (const char* left : {"0/3", "0/3"}) {
        forget();
        tapOn(&panel, "img_package_back/btn_get_reward");
        EXPECT_THAT(requests, ElementsAre("NationalWar/receiveGifts"));
        receive("NationalWar/receiveGifts");
        EXPECT_EQ(text(panel, "img_package_back/lbl_retain_count"), caption + left);
    }
}

TEST_F(CapitalTest, ThePackagesGridStandsFiveARowFromTheTopAndTheLogAsksOnceItHasSlidIn) {
    auto* dialog = openCapital(kBetweenWars);
    tapOn(dialog, "pnl_btn/btn_right");
    std::string goods;
    // Builds ten goods with gids 70 to 79, with a comma before each but the first, so that the
    // list is valid JSON. Together with the one hero that makes eleven icons.
    for (int i = 0; i < 10; ++i) goods += fmt::format(R"({}{{"gid": {}, "count": 1500}})", i ? "," : "", 70 + i);
    receive("NationalWar/getPrivilegeInfo",
            fmt::format(R"({{"goodsList": [{}], "heroList": [{{"face": 9}}], "curCount": 0, "maxCount": 3}})", goods));
    auto& panel = *dialog->getCurrentPanel();
    auto* grid = panel.find<engine::ScrollView>("img_package_back/pnl_reward");
    ASSERT_NE(grid, nullptr);
    // Eleven icons: three rows, 2 × 110 + 90 high.
    EXPECT_FLOAT_EQ(grid->innerSize().height, 310);
    std::vector<engine::Node*> icons;
    for (const engine::Ref<engine::Node>& child : grid->container().children()) icons.push_back(child.get());
    ASSERT_EQ(icons.size(), 11u);
    // Checks the corners of the grid: index 4 ends the first row at 4 × 110 = 440, index 5 begins
    // the second, and index 10 stands alone at the bottom.
    const std::pair<std::size_t, engine::Vec2> places[] = {{0, {0, 220}}, {4, {440, 220}}, {5, {0, 110}}, {10, {0, 0}}};
    for (const auto& [k, at] : places) EXPECT_EQ(icons[k]->position(), at) << k;
    auto* hero = dynamic_cast<engine::Widget*>(icons[0]);
    auto* first = dynamic_cast<engine::Widget*>(icons[1]);
    ASSERT_TRUE(hero && first);
    EXPECT_EQ(text(*hero, "img_number_back/lbl_number"), "1") << "the hero comes first";
    // Index 1 is the first of the goods; its count is grouped by thousands, while the hero counts
    // as one.
    EXPECT_EQ(text(*first, "img_number_back/lbl_number"), "1,500");

    forget();
    tapOn(&panel, "btn_log");
    auto* log = view().getDialog<NationalWarPrivilegeLogDialog>();
    ASSERT_NE(log, nullptr);
    EXPECT_THAT(requests, IsEmpty()) << "nothing is asked while it slides in";
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("NationalWar/getEventLog"));
    receive("NationalWar/getEventLog",
            R"({"eventLogList": [{"id": 1, "type": 1, "time": 1700000000, "userName": "Ann"}]})");
    // The list needs a moment after the reply before its first row exists as a widget.
    advance(0.1f);
    auto* rows = log->find<DynamicAnimateVListView>("img_back/pnl_rank/list_log");
    ASSERT_NE(rows, nullptr);
    auto* row = rows->getCreatedWidgetAt(0);
    ASSERT_NE(row, nullptr);
    auto* content = row->find<engine::Widget>("lbl_content");
    const float height = content->size().height;
    // The row grows with its text: 45 are added to whatever height the content needs, so the
    // checks are written relative to that height.
    EXPECT_FLOAT_EQ(row->size().height, height + 45);
    // Adding the part of the height above the anchor gives the top edge for any anchor. The text
    // thus runs from 1 to height + 1, and 44 are left above it.
    EXPECT_FLOAT_EQ(content->position().y + height * (1 - content->anchorPoint().y), height + 1) << "its top edge";
    // The time stands 29 below the row's top edge, however tall the text is.
    EXPECT_FLOAT_EQ(row->find<engine::Widget>("lbl_time")->position().y, height + 45 - 29);
}

TEST_F(CapitalTest, TheFavourAsksForItsRangeOnlyOnceBothEndsAreChosen) {
    auto* favour = openDialog<NationalWarRomaKingFavorDialog>();
    advance(0.6f);
    // With only one end chosen there is no range to count, so no request may go out.
    favour->setMinNobility(5);
    EXPECT_EQ(favour->range().lowest, 5) << "the lowest chosen first stands";
    EXPECT_THAT(requests, IsEmpty());
    favour->setMaxNobility(3);
    EXPECT_EQ(favour->range().lowest, 3);
    favour->checkAndSendMessage();
    EXPECT_THAT(requests, ElementsAre("NationalWar/getNobilityRangeCount"));
    // The lowest was chosen as 5, but the request carries the 3 to which the highest brought it
    // down; otherwise the server would be asked for a range from 5 to 3.
    EXPECT_EQ(lastRequest["minNobility"].asInt(), 3);
    EXPECT_EQ(lastRequest["maxNobility"].asInt(), 3);
    receive("NationalWar/getNobilityRangeCount", R"({"rangeCount": 7})");
    favour->setChooseGold(50'000);
    // The average needs both the count of people, 7 from the reply, and the gold: 50,000 / 7 gives
    // 7,142.
    favour->updatePeopleAndAverage();
    EXPECT_EQ(text(*favour, "img_back/lbl_average"), tr("national_war_roma_right_favor_average") + "7,142");
    forget();
    tapOn(favour, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("NationalWar/sendGifts"));
    EXPECT_EQ(lastRequest["gold"].asInt(), 50'000);
    receive("NationalWar/sendGifts", R"({"ret": 102, "msg": "Only the king hands out favours."})");

    forget();
    receive("NationalWar/getNobilityRangeCount", R"({"rangeCount": 0})");
    favour->checkAndSendMessage();
    receive("NationalWar/getNobilityRangeCount", R"({"rangeCount": 0})");
    // With nobody in the range there is no share, so dashes stand in place of a number.
    EXPECT_EQ(text(*favour, "img_back/lbl_average"), tr("national_war_roma_right_favor_average") + "--");
    forget();
    tapOn(favour, "img_back/btn_ok");
    // Gold has been chosen, but without people to receive it the button only shows a toast.
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_national_war_roma_nobility_no_people")));
}

TEST_F(CapitalTest, ALogLineTellsABountyOrAGiftAndTheHallMarksItsLastKing) {
    // Only type 1 is worded as the king's bounty; 0 and 2 share the wording of a gift, so a type
    // other than 1 falls back to that.
    for (const int type : {0, 1, 2}) {
        const std::string text = NationalWarPrivilegeLogItem::textOf({.type = type, .userName = "Ann"});
        EXPECT_EQ(text,
                  tr(type == 1 ? "national_war_roma_right_log_king_bounty" : "national_war_roma_right_log_gift", "Ann"))
            << type;
    }
    auto* dialog = openCapital(kBetweenWars);
    tapOn(dialog, "pnl_btn/btn_famehall");
    receive("NationalWar/getHallOfFame", R"({"hallOfFameList": [{"session": 3, "userName": "Cyneric"},
        {"session": 2, "userName": "Brannoc"}, {"session": 1, "userName": "Aelwyn"}]})");
    advance(0.1f);
    auto* list = dialog->getCurrentPanel()->find<DynamicVListView>("img_back/pnl_hall/list_hall");
    ASSERT_NE(list, nullptr);
    for (int index = 0; index < 3; ++index) {
        auto* row = list->getCreatedWidgetAt(index);
        ASSERT_NE(row, nullptr);
        // The mark belongs between two neighbours, so rows 0 and 1 have it and the last, the
        // earliest king, has not.
        EXPECT_EQ(shown(*row, "img_sep/img_left"), index < 2) << index;
        // The reply lists the newest session first, so row 0 is session 3 and row 2 is session 1.
        EXPECT_EQ(text(*row, "lbl_king"), tr("national_war_roma_fame_hall_king_session", 3 - index));
    }
}

TEST_F(CapitalTest, TheFavoursRankListsStandFiftyApartFromTheTopAndTheGoldsWithSeparators) {
    auto* favour = openDialog<NationalWarRomaKingFavorDialog>();
    advance(0.6f);
    // Returns the scroll view's inner height and the y of its visible rows. Hidden rows are
    // skipped, as the list of the lowest rank may keep those it no longer offers. A missing view
    // gives −1, which matches no expected height.
    const auto rows = [&](std::string_view scroll) {
        auto* view = favour->find<engine::ScrollView>(scroll);
        std::vector<float> ys;
        if (!view) return std::pair{-1.0f, ys};
        for (const engine::Ref<engine::Node>& row : view->container().children()) {
            if (row->isVisible()) ys.push_back(row->position().y);
        }
        return std::pair{view->innerSize().height, ys};
    };
    constexpr auto kLow = "img_back/img_low_nobility_back/img_scroll_back/pnl_nobility";
    constexpr auto kHigh = "img_back/img_high_nobility_back/img_scroll_back/pnl_nobility";
    // Eleven ranks of 50 each fill 550; the first stands at 500 and the last rests on 0.
    const std::vector<float> eleven{500, 450, 400, 350, 300, 250, 200, 150, 100, 50, 0};
    EXPECT_EQ(rows(kHigh), (std::pair{550.0f, eleven}));
    favour->setMaxNobility(3);
    // With the highest at 3 the lower list offers three ranks, and it shrinks to 3 × 50 = 150 so
    // that they still begin at its top.
    EXPECT_EQ(rows(kLow), (std::pair{150.0f, std::vector<float>{100, 50, 0}}));
    // The choice limits only the other list; any highest rank can still be picked.
    EXPECT_EQ(rows(kHigh), (std::pair{550.0f, eleven}));

    favour->setChooseGold(100'000);
    EXPECT_EQ(text(*favour, "img_back/img_gold_back/lbl_gold_amount"), "100,000");
}

// ---- The war troop

TEST_F(CapitalTest, TheTroopsTilesFollowItsSoldiersAndItsPhase) {
    auto* panel = addWidget<WarTroopDetailPanel>();
    MemNationalWarTotalInfo status{.commanderUid = 99, .commanderName = "Ann", .limitCount = 5'000};
    status.hero.name = "Brand";
    status.hero.level = 12;
    // Nine kinds of 100 soldiers each give the 900 in the caption and fill two rows of four plus
    // one tile.
    for (int sid = 1; sid <= 9; ++sid) status.campSoldiers[sid] = 100;
    panel->prepareShow(status);
    ASSERT_EQ(panel->tiles().size(), 9U);
    // The ninth tile opens the third row, the same place that soldierTileAt gives for index 8 in a
    // height of 140.
    EXPECT_EQ(panel->tiles()[8]->position(), (engine::Vec2{0, 20}));
    EXPECT_EQ(text(*panel, "pnl_have_troop/lbl_soldier_detail"), tr("national_war_part_troop_detail") + " (900/5.0k)");
    const engine::Node* first = panel->tiles()[0];
    // Two kinds instead of nine: the first two tiles are filled again and the other seven have to
    // leave the panel, not just be hidden, as the count of children shows.
    status.campSoldiers = {{1, 10}, {4, 10}};
    panel->prepareShow(status);
    ASSERT_EQ(panel->tiles().size(), 2U);
    EXPECT_EQ(panel->tiles()[0], first) << "the tiles there are serve again";
    EXPECT_EQ(panel->find<engine::Widget>("pnl_have_troop/pnl_troop")->children().size(), 2U)
        << "the tiles left over go";
    EXPECT_TRUE(shown(*panel, "pnl_state_nothing")) << "no phase before any war";

    writableWorld().nationalWar().showInfo = {.starttime = kNow - 90, .state = NationalWarState::Occupy};
    status.oriUnitScore = 4;
    status.unitScore = 6;
    panel->prepareShow(status);
    EXPECT_TRUE(shown(*panel, "pnl_state_occupy"));
    // The speed is the present score per unit over the original one: 6 / 4 = 1.5.
    EXPECT_EQ(text(*panel, "pnl_state_occupy/lbl_speed"), tr("national_war_part_state_occupy_speed") + "   X1.5");
    // An original score of 0 cannot be divided by, so the label holds a single blank instead of a
    // factor.
    status.oriUnitScore = 0;
    panel->prepareShow(status);
    EXPECT_EQ(text(*panel, "pnl_state_occupy/lbl_speed"), " ");

    // A commander with uid 0 means that there is no troop, whatever else the status still
    // contains.
    status.commanderUid = 0;
    panel->prepareShow(status);
    EXPECT_TRUE(shown(*panel, "lbl_no_troop"));
    EXPECT_FALSE(shown(*panel, "pnl_have_troop"));
}

TEST_F(CapitalTest, TheCommanderEntersHisBattleAndAnyoneElseAsksToWatchIt) {
    writableWorld().nationalWar().showInfo = {.state = NationalWarState::Battling, .battleId = 77};
    auto* panel = addWidget<WarTroopDetailPanel>();
    // One above the player's own id makes the commander somebody else, so the button asks to
    // watch.
    panel->prepareShow({.commanderUid = kUserId + 1, .commanderName = "Ann"});
    tapOn(panel, "pnl_state_fight/btn_fight");
    EXPECT_THAT(requests, ElementsAre("Battle/enterBattleByObserver"));
    // The battle's id comes from the stored phase, not from the status given to the panel.
    EXPECT_EQ(lastRequest["battleId"].asInt(), 77);
    receive("Battle/enterBattleByObserver", R"({"ret": 1, "msg": "No."})");
    EXPECT_THAT(toasts(), testing::Contains(tr("national_war_part_watch_refused")));
    forget();
    panel->prepareShow({.commanderUid = kUserId, .commanderName = "Me"});
    tapOn(panel, "pnl_state_fight/btn_fight");
    // Entering one's own battle may send other requests, so the check only rules out the one for
    // watching.
    EXPECT_THAT(requests, testing::Not(testing::Contains("Battle/enterBattleByObserver")));
}

TEST_F(CapitalTest, ARowScrolledOutAndBackKeepsItsChosenCount) {
    auto* dialog = openDialog<NationalWarSendInReinforceDialog>();
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("NationalWar/getUnionReinforce"));
    // The text starts with the number of pairs, here 12, followed by kind and count for each: kind
    // 1 with 500, kind 2 with 500 and so on. Twelve rows are more than the view holds, which the
    // scrolling below depends on.
    receive("NationalWar/getUnionReinforce",
            R"({"reinforcements": "12,1,500,2,500,3,500,4,500,5,500,6,500,7,500,8,500,9,500,10,500,11,500,12,500"})");
    auto* list = dialog->list();
    auto* first = dynamic_cast<NationalWarSendInSoldierItem*>(list->getCreatedWidgetAt(0));
    ASSERT_NE(first, nullptr);
    first->choice().type("300");
    // What is typed goes straight into the dialog's selection, which outlives the row.
    EXPECT_THAT(dialog->selection(), ElementsAre(Pair(1, 300)));
    list->jumpToBottom();
    advance(0.1f);
    ASSERT_EQ(list->getCreatedWidgetAt(0), nullptr) << "the row must have been dropped for the case to count";
    list->jumpToTop();
    advance(0.1f);
    // The row is looked up again because the widget behind the first pointer is gone. Its count
    // can only have been restored from the dialog's selection.
    auto* again = dynamic_cast<NationalWarSendInSoldierItem*>(list->getCreatedWidgetAt(0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->choice().chosen(), 300);
    EXPECT_THAT(dialog->selection(), ElementsAre(Pair(1, 300)));
    forget();
    tapOn(dialog, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("NationalWar/sendInReinforcements"));
    // The selection is sent in the same form as the pool: one pair, kind 1, 300 soldiers. Rows
    // left untouched are not named.
    EXPECT_EQ(lastRequest["reqSoldiers"].asString(), "1,1,300");
}

TEST_F(CapitalTest, AnEmptyPoolSaysSoAndSendsNoPairs) {
    auto* dialog = openDialog<NationalWarSendInReinforceDialog>();
    advance(0.6f);
    EXPECT_NE(text(*dialog, "img_back/img_reinforce_back/lbl_reinforce"),
              tr("national_war_part_send_in_total") + " 0/0")
        << "the total is written when the pool is known";
    receive("NationalWar/getUnionReinforce", R"({"reinforcements": "0"})");
    EXPECT_EQ(text(*dialog, "img_back/img_reinforce_back/lbl_reinforce"),
              tr("national_war_part_send_in_total") + " 0/0");
    forget();
    tapOn(dialog, "img_back/btn_ok");
    // The leading number of pairs stays even when there are none, so the request carries "0" and
    // not an empty text.
    EXPECT_EQ(lastRequest["reqSoldiers"].asString(), "0");
}

TEST_F(CapitalTest, ALogRowTellsTheBattleAndOpensItsReport) {
    auto* panel = addWidget<WarTroopLogPanel>();
    panel->prepareShow();
    receive("NationalWar/getNationalWarLog", R"({"logList": [
        {"contentId": 31, "res": 0, "srcUserName": "Ann", "targetUnionName": "Oak", "targetUnionTag": "OAK"},
        {"contentId": 32, "res": 2, "srcUserName": "Ann"}]})");
    ASSERT_EQ(panel->logs().size(), 2U);
    // A log row has no report of its own; one is built from it so that the report dialog can open
    // it. The contentId becomes the report's id and res its result, while the place and the kind,
    // 9, are fixed.
    const MemReport report = BattleResultLogPanel::reportOf(panel->logs()[1]);
    EXPECT_EQ(report.id, 32);
    EXPECT_EQ(report.happencity, "Roma");
    EXPECT_EQ(report.title, 9);
    EXPECT_EQ(report.actionResult, 2);
    EXPECT_EQ(capital::battleResultText(2), tr("ui_battlereplay_message_battle_draw"));
    // There are two spaces after "VS" and none between tag and name, unlike the "[FAR] Far" of the
    // king's panel.
    EXPECT_EQ(capital::versusText("OAK", "Oak"), "VS  [OAK]Oak");
}

TEST_F(CapitalTest, TheCapitalAsksOnceItHasGrownAndCountsTheBattleDownInGreen) {
    // The war began a minute ago, so the battle is shown as soon as the reply arrives, without
    // passing through the king's panel.
    warRuns(kNow - 60, kNow + 3'725);
    routes::showNationalWarRomaInfo({360, 640});
    EXPECT_THAT(requests, IsEmpty()) << "the state is asked for once the pop-up has grown";
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("NationalWar/getRomaInfo"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    auto* dialog = view().getDialog<NationalWarRomaInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    receive("NationalWar/getRomaInfo", R"({"romaInfo": {"fightList": []}})");
    auto* battling = dynamic_cast<NationalWarRomaBattlingPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(battling, nullptr);
    const auto* time = battling->find<engine::Label>("lbl_time");
    // Computed anew at each use, since the clock moves with each advance; a value stored once
    // would be stale at the second comparison.
    const auto left = [] { return static_cast<std::int64_t>(kNow) + 3'725 - serverSeconds(); };
    EXPECT_EQ(time->text(), TimeUtil::getDurationStringSeconds(left()));
    EXPECT_EQ(time->color(), (engine::Color3{13, 207, 22}));
    advance(0.6f);
    // The label must follow the clock on its own, as no reply arrived in between.
    EXPECT_EQ(time->text(), TimeUtil::getDurationStringSeconds(left()));

    const SpineButton* ranking = nullptr;
    // The ranking button is looked for by its type among the children of its holder.
    for (const auto& child : battling->find<engine::Widget>("pnl_rank")->children())
        if (auto* found = dynamic_cast<SpineButton*>(child.get())) ranking = found;
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->position(), (engine::Vec2{61, 55}));

    warRuns(kNow - 3'600, kNow - 1);
    advance(0.6f);
    // The war ended at kNow − 1, and the green of the countdown has to give way to white again.
    EXPECT_EQ(time->color(), (engine::Color3{255, 255, 255}));
}

TEST_F(CapitalTest, TheTroopNamesItsHeroWithTheButtonAfterHimAndEachPhaseItsClock) {
    auto* panel = addWidget<WarTroopDetailPanel>();
    MemNationalWarTotalInfo status{.commanderUid = 99, .commanderName = "Ann", .limitCount = 5'000};
    status.hero.name = "Brand";
    status.hero.level = 12;
    panel->prepareShow(status);
    EXPECT_EQ(text(*panel, "pnl_have_troop/lbl_commander"), tr("national_war_part_troop_command") + " Ann");
    EXPECT_EQ(text(*panel, "pnl_have_troop/lbl_hero"), tr("national_war_part_troop_hero") + " Brand(Lv.12)");
    const auto* hero = panel->find<engine::Label>("pnl_have_troop/lbl_hero");
    const auto* button = panel->find<engine::Widget>("pnl_have_troop/btn_hero_detail");
    EXPECT_TRUE(shown(*panel, "pnl_have_troop/btn_hero_detail"));
    // The button follows the name with a gap of 56, but stops at 383. The expected value takes the
    // width that the label really has, as this depends on the font.
    EXPECT_FLOAT_EQ(button->position().x, std::min(hero->position().x + hero->contentSize().width + 56, 383.0f));
    status.hero.name = "Brandwulf Aethelstan the Unyielding of the Northern Marches";
    panel->prepareShow(status);
    EXPECT_FLOAT_EQ(button->position().x, 383) << "no further than the panel allows";
    // Without a hero only the caption is left, and there is nobody for the button to tell about.
    status.hero.name.clear();
    panel->prepareShow(status);
    EXPECT_EQ(text(*panel, "pnl_have_troop/lbl_hero"), tr("national_war_part_troop_hero"));
    EXPECT_FALSE(shown(*panel, "pnl_have_troop/btn_hero_detail"));

    const std::string caption = tr("national_war_part_troop_state") + " ";
    // Each phase names its panel and the reading of its clock. Find and Occupy show the 90 seconds
    // since the start, the others the 125 seconds to the end; the two numbers differ so that a
    // mix-up would show. Convene and March share one panel.
    const struct {
        NationalWarState state;
        const char* panel;
        std::string time;
    } phases[] = {{NationalWarState::Convene, "pnl_state_march", TimeUtil::formatTimeSecondsToHMS(125)},
                  {NationalWarState::Find, "pnl_state_find", TimeUtil::formatTimeSecondsToHMS(90)},
                  {NationalWarState::Adjust, "pnl_state_adjust", TimeUtil::formatTimeSecondsToHMS(125)},
                  {NationalWarState::Occupy, "pnl_state_occupy",
                   tr("national_war_part_state_occupy_time") + " " + TimeUtil::formatTimeSecondsToHMS(90)},
                  {NationalWarState::March, "pnl_state_march", TimeUtil::formatTimeSecondsToHMS(125)}};
    for (const auto& c : phases) {
        const int now = static_cast<int>(serverSeconds());
        writableWorld().nationalWar().showInfo = {.starttime = now - 90, .endtime = now + 125, .state = c.state};
        // Applies the stored phase to the panel without a new status, so the troop's other texts
        // stay as they are.
        panel->setTroopState();
        EXPECT_TRUE(shown(*panel, c.panel)) << static_cast<int>(c.state);
        EXPECT_EQ(text(*panel, "pnl_have_troop/lbl_troop_state"), caption + nationalWar::stateStringWithDot(c.state))
            << static_cast<int>(c.state);
        EXPECT_EQ(text(*panel, std::string(c.panel) + "/lbl_time"), c.time) << static_cast<int>(c.state);
    }
    // Empties the stored phase, which belongs to the shared world and not to the panel.
    writableWorld().nationalWar().showInfo = {};
}

TEST_F(CapitalTest, ThePoolListsItsMembersFromTheTopInAtLeastFiveRowsAndItsSoldiersByFour) {
    // The total in the caption, 3/30, comes from the alliance store; the reply gives only those
    // who sent soldiers.
    writableAlliance().unionInfo.member = 30;
    auto* panel = addWidget<WarTroopReinforcePanel>();
    panel->prepareShow();
    EXPECT_THAT(requests, ElementsAre("NationalWar/getUnionReinforce"));
    receive("NationalWar/getUnionReinforce", R"({"userRankList": [{"name": "Ann", "force": 1500},
        {"name": "Bo", "force": 20}, {"name": "Cy", "force": 3}], "reinforcements": "5,1,10,2,10,3,10,4,10,5,1000"})");
    EXPECT_EQ(text(*panel, "lbl_member"), tr("national_war_part_reinforce_title") + " 3/30");
    auto* list = panel->find<engine::ScrollView>("pnl_member");
    ASSERT_NE(list, nullptr);
    // Three rows do not fill the view, so the inner height stays at the least, 215, which is five
    // rows of 43.
    EXPECT_EQ(list->innerSize(), (engine::Size{582, 215}));
    std::vector<PlayerReinforcePanel*> rows;
    for (const auto& child : list->innerContainer()->children())
        if (auto* row = dynamic_cast<PlayerReinforcePanel*>(child.get())) rows.push_back(row);
    ASSERT_EQ(rows.size(), 3U);
    const float rowHeight = rows[0]->contentSize().height;
    // Rows hang from the top edge: the first lies one row height below 215, the next two heights,
    // so the spare room is at the bottom.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(rows[j]->position(), (engine::Vec2{0, 215 - (j + 1) * rowHeight})) << j;
    EXPECT_EQ(text(*rows[0], "img_back_force/lbl_force"), StringUtil::intToFormatString(1500, 1));
    // The total is summed from the pairs: 4 × 10 + 1,000 = 1,040.
    EXPECT_EQ(text(*panel, "img_troop_back/lbl_soldier_detail"),
              tr("national_war_part_reinforce_detail") + " (" + StringUtil::intToFormatString(1040, 1) + ")");
    // Other children of the holder are passed over, so only the soldiers' tiles are compared. The
    // fifth starts a new row at 130 − 60 = 70.
    std::vector<engine::Vec2> tiles;
    for (const auto& child : panel->find<engine::Widget>("img_troop_back/pnl_troop")->children())
        if (dynamic_cast<WarSoldierTile*>(child.get())) tiles.push_back(child->position());
    EXPECT_THAT(tiles, ElementsAre(engine::Vec2{0, 130}, engine::Vec2{145, 130}, engine::Vec2{290, 130},
                                   engine::Vec2{435, 130}, engine::Vec2{0, 70}));
}

TEST_F(CapitalTest, TheLogIsAtLeastItsViewHighAndItsRowsNameTheCommanderAndTheTime) {
    auto* panel = addWidget<WarTroopLogPanel>();
    // Checked before prepareShow, while there is no log at all.
    EXPECT_EQ(panel->list()->innerSize().height, 606) << "an empty log fills its view";
    panel->prepareShow();
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("NationalWar/getNationalWarLog", R"({"logList": [
        {"contentId": 31, "res": 0, "srcUserName": "Ann", "targetUnionName": "Oak", "targetUnionTag": "OAK",
         "time": 1700000000}, {"contentId": 32}, {"contentId": 33}, {"contentId": 34}, {"contentId": 35}]})");
    // Five rows of 140 reach 700 and outgrow the 606 of the view; four, at 560, would not.
    EXPECT_EQ(panel->list()->innerSize().height, 700);
    auto* row = panel->list()->getCreatedWidgetAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "lbl_commander"), tr("national_war_part_troop_command") + "Ann");
    EXPECT_EQ(text(*row, "lbl_vs_union"), "VS  [OAK]Oak");
    EXPECT_EQ(text(*row, "lbl_time"), TimeUtil::formatTimeSecondsToDataTime(1700000000));
    // A result of 0 reads as a victory, as it does in the report's own result line.
    EXPECT_EQ(text(*row, "lbl_type"), tr("mail_report_txt_result_battle_win"));
}

TEST_F(CapitalTest, TheKingsWindowCountsDownInFullAndTheChoiceInShortToNothing) {
    // The war lies about an hour ahead, so the king's panel counts down to its start below the
    // separate countdown for the appointment.
    warRuns(kNow + 3'725, kNow + 7'325);
    auto* dialog = openCapital(fmt::format(R"({{"canAppoint": true, "appointEndtime": {}, "kingFace": 0,
        "unionUserList": [{{"uid": 5, "name": "Ann"}}, {{"uid": 6, "name": "Bo"}}]}})",
                                           kNow + 90));
    ASSERT_NE(dialog, nullptr);
    auto* king = dynamic_cast<NationalWarRomaKingPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(king, nullptr);
    advance(0.6f);
    EXPECT_EQ(text(*king, "lbl_king"), TimeUtil::getDurationFullStringSeconds(kNow + 90 - serverSeconds()));
    EXPECT_EQ(text(*king, "lbl_title"), tr("national_war_roma_king_will_start"));
    EXPECT_EQ(text(*king, "lbl_time"), TimeUtil::getDurationStringSeconds(kNow + 3'725 - serverSeconds()));

    // Opened directly with the data that the capital has read, so the choice takes its deadline
    // from the same reply.
    auto* choose = openDialog<NationalWarRomaChooseKingDialog>(dialog->romaInfo());
    ASSERT_NE(choose, nullptr);
    advance(0.6f);
    EXPECT_EQ(text(*choose, "lbl_time"), TimeUtil::getDurationStringSeconds(kNow + 90 - serverSeconds()));
    // Moves the clock right onto the deadline; the next tick must leave the label empty instead of
    // showing zero or a negative time.
    ServerClock::getInstance().calibrateTimeOffset(kNow + 90, kNow + 90);
    advance(0.6f);
    EXPECT_EQ(text(*choose, "lbl_time"), "");
    forget();
    tapOn(choose, "btn_sure");
    EXPECT_THAT(requests, IsEmpty()) << "no member chosen";
}

}  // namespace
