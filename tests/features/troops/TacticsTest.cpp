/*
 * Checks the tactics part of the school window at two levels. The first tests call the plain rules
 * in tacticRules on hand-built records and JSON, without a window. The others build on
 * TacticsTest::open(), which opens the school, taps the tactics tab and feeds it canned server
 * replies. They then tap a button to get an overview dialog, tap a tile to get an editor, and look
 * at positions, visibility and the recorded requests. Time moves through advance(), so a slide,
 * fold or tile refresh has to be given its time before its result is checked, and an overview must
 * slide out before the next is opened.
 */
#include <fmt/format.h>

#include "engine/base/Missing.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/troops/SchoolWindowTest.h"
#include "features/troops/school/TacticDialog.h"
#include "features/troops/school/TacticPanel.h"
#include "routes/City.h"
#include "ui/GameWidget.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/tactic/SoldierTacticDialog.h"
#include "util/LocalizationManager.h"
#include "util/json/Parse.h"

using namespace engine;
using tacticRules::attackOrDefault;
using tacticRules::BattleType;
using tacticRules::choices;
using tacticRules::ChooseType;
using tacticRules::Records;
using tacticRules::resistOrDefault;
using tacticRules::settingOf;
using testing::ElementsAre;

namespace {

// Index of the tactics button in the school window's tab group. Both open() and the test of the
// three loads tap it and then expect a TacticPanel, so moving the tab breaks them together.
constexpr int kTacticTab = 3;

// Runs one table of cases over a single set of records: read, write, read back, then write the
// same again. The records carry over from case to case, so the order of the table matters where
// two kinds share an entry.
TEST(TacticRulesTest, EachKindOfBattleReadsAndWritesItsOwnFields) {
    Records records;
    records.resist.deplunders = {{.stype = 1, .action = 1, .target = 2, .join = 0}};
    records.resist.deinvades = {{.stype = 4, .action = 1, .target = 2, .action2 = 3, .target2 = 5, .join = 1}};
    records.resist.defences = {{.stype = 3, .action = 2, .target = 7}};
    // Designated initializers have to follow the order in which the members are declared, which is
    // why an attack entry lists its fields in another order than a resist entry.
    records.attack.invades = {{.action = 1, .action2 = 2, .target = 18, .target2 = 6, .stype = 11}};
    records.attack.patrolAction = 2;

    // A setting is action, target and join in that order; the join is nullopt for the kinds of
    // battle that have none.
    struct Case {
        BattleType type;
        int sid;
        tacticRules::Setting before;
        tacticRules::Setting after;
    };
    // The wall and street rows for kind 4 work on the same deinvades entry: the wall uses action
    // and target, the street action2 and target2, and both share join. The wall's write must
    // therefore leave join at 1, or the street's "before" of {3, 5, 1} would fail. The Depatrol
    // row starts from values this test never set: action 0, target 3 and join 0 come with the
    // default records.
    const Case cases[] = {
        {BattleType::Deplunder, 1, {1, 2, 0}, {3, 4, 1}},
        {BattleType::DeinvadeWall, 4, {1, 2, 1}, {2, 2, 1}},
        {BattleType::DeinvadeStreet, 4, {3, 5, 1}, {3, 6, 0}},
        {BattleType::Defence, 3, {2, 7, std::nullopt}, {2, 9, std::nullopt}},
        {BattleType::InvadeWall, 11, {1, 18, std::nullopt}, {3, 18, std::nullopt}},
        {BattleType::InvadeStreet, 11, {2, 6, std::nullopt}, {2, 8, std::nullopt}},
        {BattleType::Depatrol, 3, {0, 3, 0}, {2, 3, 1}},
        {BattleType::Patrol, 3, {2, 3, std::nullopt}, {1, 3, std::nullopt}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(static_cast<int>(one.type));
        // Reading first proves that the earlier cases did not touch this kind's fields.
        EXPECT_EQ(settingOf(records, one.type, one.sid), one.before);
        EXPECT_TRUE(tacticRules::write(records, one.type, one.sid, one.after));
        EXPECT_EQ(settingOf(records, one.type, one.sid), one.after);
        // The return value tells whether anything changed. The editor's habit of sending nothing
        // for an untouched setting, tested further down, needs this distinction.
        EXPECT_FALSE(tacticRules::write(records, one.type, one.sid, one.after)) << "the same values change nothing";
    }
    // The two phases of one entry stay apart, and the scouts' setting follows its two numbers.
    EXPECT_EQ(records.resist.deinvades[0].action, 2);
    // These look at the raw fields rather than through settingOf(), so a read and a write that
    // were wrong in the same way could not hide each other.
    EXPECT_EQ(records.resist.deinvades[0].target2, 6);
    EXPECT_EQ(records.resist.deinvades[0].join, 0);
    EXPECT_EQ(records.resist.depatrol.action, 2);
    EXPECT_EQ(records.resist.depatrol.join, 1);
    EXPECT_EQ(records.resist.depatrol.target, 3);
    EXPECT_EQ(settingOf(records, BattleType::Field, 5), std::nullopt) << "a kind without an entry has none";
    // Writing to a kind whose list is empty reports no change instead of adding an entry.
    EXPECT_FALSE(tacticRules::write(records, BattleType::Plunder, 5, {1, 1, std::nullopt}));
}

// Twelve targets are common to the battles checked here. The wall phase of an invasion adds 18 for
// soldier kinds 4 and 6, and kind 6 gets 15 as well, giving 13 and 14 entries. The same kind 6 is
// back to 12 in the street phase.
TEST(TacticRulesTest, OnlyTheWallPhaseOfAnOccupationAimsAtTheWallAndArchersAlsoAtTheTower) {
    EXPECT_EQ(choices(ChooseType::Action, BattleType::Deplunder, 1), (std::vector{1, 2, 3}));
    EXPECT_EQ(choices(ChooseType::Join, BattleType::Deplunder, 1), (std::vector{0, 1}));
    EXPECT_EQ(choices(ChooseType::Target, BattleType::Plunder, 6).size(), 12u);
    const std::vector<int> archers = choices(ChooseType::Target, BattleType::InvadeWall, 6);
    // Has to be an assertion that stops the test, since the next lines index up to 13.
    ASSERT_EQ(archers.size(), 14u);
    // The order counts too: the wall's 18 comes before the tower's 15, although it is the larger
    // number.
    EXPECT_EQ(archers[12], 18);
    EXPECT_EQ(archers[13], 15);
    EXPECT_EQ(choices(ChooseType::Target, BattleType::InvadeWall, 4).size(), 13u);
    EXPECT_EQ(choices(ChooseType::Target, BattleType::InvadeStreet, 6).size(), 12u);
}

// The reply has one deplunders entry but an empty defences list, and that is enough to drop all of
// it. Nothing is merged: cityId becomes 0 and deplunders becomes empty, both as in the defaults.
TEST(TacticRulesTest, AReplyWithoutItsFirstListGivesWayWhollyToTheDefaultFile) {
    const Json::Value reply = *json::parse(R"({"cityId": 5, "deplunders": [{"stype": 2, "join": 1, "action": 1,
                                             "target": 2}], "defences": []})");
    const Json::Value defaults = *json::parse(R"({"cityId": 0, "deplunders": [], "depatrolAction": 3,
                                                "defences": [{"stype": 15, "action": 2, "target": 7}]})");
    const MemResistTactic resist = resistOrDefault(reply, defaults);
    EXPECT_EQ(resist.cityId, 0);
    EXPECT_TRUE(resist.deplunders.empty());
    ASSERT_EQ(resist.defences.size(), 1u);
    // Soldiers take up the first 12 numbers in the server's stype, so 15 is read as defence 15 -
    // 12 = 3. Requests carry the 15 again, as the editor's test shows.
    EXPECT_EQ(resist.defences[0].stype, 3) << "defences are numbered on from the last soldier";
    EXPECT_EQ(resist.depatrol.action, 3);

    // Without readable defaults the outcome is a record with empty lists; the reply's own
    // deplunders entry is not brought back as a stopgap.
    const MemResistTactic unreadable = resistOrDefault(reply, std::nullopt);
    EXPECT_TRUE(unreadable.deplunders.empty() && unreadable.defences.empty());

    const Json::Value full = *json::parse(R"({"cityId": 5, "plunders": [{"stype": 2, "action": 1, "target": 2}]})");
    // For attacks a filled plunders list is what keeps the reply. The defaults passed here have no
    // such list, so the one entry can only come from the reply.
    EXPECT_EQ(attackOrDefault(full, defaults).plunders.size(), 1u) << "a reply with its list is kept";
}

// Brings a test from the closed school window to a loaded tactics tab and finds the overview
// inside it. Tests that need another mix of soldiers pass their own resist reply to open().
class TacticsTest : public SchoolWindowTest {
protected:
    // Chosen to reach several cases at once: soldier kind 1 stays out with join 0 while kinds 2
    // and 7 join, and kind 7 leaves a gap in the numbering. Defences 15 and 16 become 3 and 4 once
    // read. Since defences is filled, the reply is kept although deinvades is empty.
    static constexpr std::string_view kResist = R"({"cityId": 1, "depatrolJoin": 1, "depatrolAction": 2,
        "deplunders": [{"stype": 1, "join": 0, "action": 1, "target": 2}, {"stype": 2, "join": 1, "action": 2,
                        "target": 3}, {"stype": 7, "join": 1, "action": 3, "target": 4}],
        "deinvades": [], "defences": [{"stype": 15, "action": 2, "target": 7}, {"stype": 16, "action": 2,
                                      "target": 4}]})";

    /// The school window on its tactics, with the replies that it asked for.
    TacticPanel* open(bool allReplies = true, std::string_view resist = kResist) {
        FeatureTabsDialog* window = openSchool();
        if (!window) return nullptr;
        // The window opens on its wounded, whose wait holds the screen until they come.
        receive("Ground/getWoundedSoldier", R"({"soldiers": [], "woundedQueue": [{"qid": 0}]})");
        // Drops the requests made by opening the window, so that the list checked below holds just
        // the three that the tab sends.
        forget();
        tapOn(window->tabGroup()->getButtonAt(kTacticTab));
        auto* tab = dynamic_cast<TacticPanel*>(window->featureTab());
        // A null result stands for a window or tab that did not come up; callers check for it
        // before going on.
        if (!tab) return nullptr;
        EXPECT_THAT(requests,
                    ElementsAre("Ground/getAttackTactics", "Ground/getResistTactics", "Ground/getBattleOperation"));
        // The replies arrive in another order than they were asked for, resist before attack, so
        // the tab cannot rely on the order of its requests.
        receive("Ground/getResistTactics", resist);
        // With plunders empty, this reply is replaced by the default attack tactics, so attack
        // overviews opened after it show the default file's soldiers.
        receive("Ground/getAttackTactics", R"({"cityId": 1, "patrolAction": 1, "plunders": [],
            "invades": [], "field": []})");
        // Passing false leaves the third load unanswered, which lets a test look at the tab while
        // it is still waiting.
        if (allReplies)
            receive("Ground/getBattleOperation", R"({"battleOpration": {"plunderNpcCity": 0,
            "plunderPlayerCity": 1, "antiPlunder": 1, "invadeNpcCity": 0, "invadePlayerCity": 1, "antiInvade": 0,
            "field": 1}})");
        // Tests start with an empty request list and can compare it exactly with what their own
        // taps send.
        forget();
        return tab;
    }

    // An overview is a direct child of the tab. The result is null when none is open, and the
    // first one found otherwise, so two open at once would make it ambiguous; that is why tests
    // slide one out and advance before opening another.
    static TacticDialog* overview(TacticPanel* tab) {
        for (Node* child : tab->children()) {
            if (auto* found = dynamic_cast<TacticDialog*>(child)) return found;
        }
        return nullptr;
    }

    // Positions in the order of the dialog's tiles, so ElementsAre checks order and place
    // together.
    static std::vector<Vec2> places(const TacticDialog* dialog) {
        std::vector<Vec2> found;
        for (const TacticSoldierItem* tile : dialog->tiles()) found.push_back(tile->position());
        return found;
    }
};

TEST_F(TacticsTest, TheButtonsWaitForAllThreeRepliesAndTilesStandAtTheirKindsPlaces) {
    TacticPanel* tab = open(false);
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_resist_rob");
    EXPECT_EQ(overview(tab), nullptr) << "two of three replies open nothing";

    // A reply naming a single switch is enough to end the wait; the other six may be absent.
    receive("Ground/getBattleOperation", R"({"battleOpration": {"antiPlunder": 1}})");
    tapOn(tab, "pnl_back/btn_resist_rob");
    TacticDialog* plunder = overview(tab);
    ASSERT_NE(plunder, nullptr);
    // The place follows the soldier's kind, not its position in the list. Kind 7 is third in
    // kResist, yet it stands in the first column, 320 below kind 1, leaving room for the kinds
    // between.
    EXPECT_THAT(places(plunder), ElementsAre(Vec2{18, 510}, Vec2{253, 510}, Vec2{18, 190}));
    // Tile 0 is kind 1, whose join is 0 in kResist; tile 1 is kind 2 with join 1.
    EXPECT_TRUE(plunder->tiles()[0]->isGrey()) << "a kind that stays out is grey";
    EXPECT_FALSE(plunder->tiles()[1]->isGrey());
    // The slide takes half a second and the tab's own panel is hidden at its end, so the check has
    // to wait a little longer than that.
    advance(0.6f);
    EXPECT_FALSE(tab->find<Widget>("pnl_back")->isVisible()) << "the tab's buttons are covered";
    plunder->slideOut();
    // The dialog leaves the tab when its slide is over, not at the call of slideOut().
    advance(0.6f);
    EXPECT_EQ(overview(tab), nullptr);

    // The empty attack reply gave way to the default file: every soldier kind has its tile.
    tapOn(tab, "pnl_back/btn_troop_city");
    ASSERT_NE(overview(tab), nullptr);
    // Twelve soldier kinds, each with one tile for the wall and one for the streets, make 24.
    EXPECT_EQ(overview(tab)->tiles().size(), 24u);
    overview(tab)->slideOut();
    advance(0.6f);

    tapOn(tab, "pnl_back/btn_resist_city");
    ASSERT_NE(overview(tab), nullptr);
    std::vector<Vec2> defences;
    for (const TacticSoldierItem* tile : overview(tab)->tiles()) {
        // This overview mixes several kinds of battle, so the defences are picked out by type
        // before their places are compared.
        if (tile->battleType() == BattleType::Defence) defences.push_back(tile->position());
    }
    EXPECT_THAT(defences, ElementsAre(Vec2{18, 770}, Vec2{253, 770}));
}

// Measures where the switch rows hang, relative to the placeholder pnl_set. A defence overview
// drops its row by the height of the heading at that place, an attack overview by the row's own
// height.
TEST_F(TacticsTest, TheSwitchesHangUnderTheHeadingOfADefenceAndUnderThemselvesOfAnAttack) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    struct Case {
        const char* button;
        std::size_t rows;
        bool underHeading;
    };
    for (const Case& one : {Case{"pnl_back/btn_resist_rob", 1, true}, Case{"pnl_back/btn_resist_city", 1, true},
                            Case{"pnl_back/btn_troop_rob", 2, false}, Case{"pnl_back/btn_troop_wild", 1, false}}) {
        tapOn(tab, one.button);
        TacticDialog* dialog = overview(tab);
        ASSERT_NE(dialog, nullptr) << one.button;
        const Widget* place = dialog->find<Widget>("pnl_back/pnl_set");
        std::vector<const Widget*> rows;
        const Widget* heading = nullptr;
        for (const Node* child : dialog->find<Widget>("pnl_back")->children()) {
            // Rows are tested for first, so a switch row standing at the placeholder's position is
            // not mistaken for the heading.
            if (const auto* row = dynamic_cast<const SetBattleOperationItem*>(child)) {
                rows.push_back(row);
            } else if (const auto* widget = dynamic_cast<const GameWidget*>(child);
                       widget && widget->position() == place->position()) {
                heading = widget;
            }
        }
        ASSERT_EQ(rows.size(), one.rows) << one.button;
        ASSERT_NE(heading, nullptr) << one.button;
        // With the placeholder at y 600, a heading 50 high puts a defence's row at 550, while a
        // row 40 high in an attack overview stands at 560.
        const float drop = one.underHeading ? heading->size().height : rows[0]->size().height;
        EXPECT_FLOAT_EQ(rows[0]->position().y, place->position().y - drop) << one.button;
        // The second row sits directly under the first, lower by its own height.
        if (one.rows == 2) EXPECT_FLOAT_EQ(rows[1]->position().y, rows[0]->position().y - rows[1]->size().height);
        dialog->slideOut();
        advance(0.6f);
    }
}

// Follows two ways of storing: a switch, which sends at once, and the editor, which sends on its
// confirm button and only if a value differs.
TEST_F(TacticsTest, ASwitchSendsAllSevenAndTheEditorStoresOnlyAChange) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_troop_rob");
    TacticDialog* plunder = overview(tab);
    ASSERT_NE(plunder, nullptr);
    std::vector<SetBattleOperationItem*> rows;
    for (Node* child : plunder->find<Widget>("pnl_back")->children()) {
        if (auto* row = dynamic_cast<SetBattleOperationItem*>(child)) rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 2u) << "towns of nobody's and players' cities";
    // The second row is the one for cities without a player. The tap turns plunderNpcCity from 0
    // to 1, and the other six values go along as open() delivered them, so the server gets the
    // whole set each time.
    tapOn(rows[1], "chk_operation");
    EXPECT_THAT(requests, ElementsAre("Ground/setBattleOperation"));
    EXPECT_EQ(lastRequest["plunderNpcCity"], 1);
    EXPECT_EQ(lastRequest["plunderPlayerCity"], 1);
    EXPECT_EQ(lastRequest["antiPlunder"], 1);
    EXPECT_EQ(lastRequest["invadeNpcCity"], 0);
    EXPECT_EQ(lastRequest["invadePlayerCity"], 1);
    EXPECT_EQ(lastRequest["antiInvade"], 0);
    EXPECT_EQ(lastRequest["field"], 1);
    plunder->slideOut();
    advance(0.6f);

    // An anti-plunder tile: joining 0 dims the other two choices; joining again and a new target is stored once.
    tapOn(tab, "pnl_back/btn_resist_rob");
    // The pointer is used until the end of the test, which works because this overview stays open
    // beneath both editors.
    TacticSoldierItem* workers = overview(tab)->tiles()[0];
    forget();
    tapOn(workers, "");
    advance(0.6f);
    auto* editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->combo(ChooseType::Action)->canOpen());
    EXPECT_FALSE(editor->combo(ChooseType::Target)->canOpen());
    // Join 1 unlocks the lists that join 0 had closed. The step is needed before showList() below
    // can open the target's list.
    editor->combo(ChooseType::Join)->choose(1);
    EXPECT_TRUE(editor->combo(ChooseType::Target)->canOpen());
    editor->combo(ChooseType::Target)->showList();
    EXPECT_TRUE(editor->combo(ChooseType::Target)->isOpen());
    editor->combo(ChooseType::Action)->showList();
    EXPECT_FALSE(editor->combo(ChooseType::Target)->isOpen()) << "one list at a time";
    // Choosing works on a list that is folded: the target's was just closed by opening the
    // action's.
    editor->combo(ChooseType::Target)->choose(9);
    tapOn(editor, "img_dlg_container/btn_sure");
    // Two values changed, join and target, yet one request leaves, and it carries the full resist
    // tactics rather than the edited entry alone.
    EXPECT_THAT(requests, ElementsAre("Ground/setResistTactics"));
    EXPECT_EQ(lastRequest["cityId"], kCityId);
    EXPECT_EQ(lastRequest["deplunders"][0]["target"], 9);
    EXPECT_EQ(lastRequest["deplunders"][0]["join"], 1);
    // The defence was not edited. It is sent along with the server's number, 3 having been turned
    // back into 15.
    EXPECT_EQ(lastRequest["defences"][0]["stype"], 15);
    // The tile is not told of the change but picks it up on its own timer, so the wait has to be
    // longer than one second.
    advance(1.2f);
    EXPECT_FALSE(workers->isGrey()) << "the tile reads the change within a second";

    forget();
    tapOn(workers, "");
    advance(0.6f);
    // Fetched again, because the earlier pointer belongs to the editor that was confirmed.
    editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    tapOn(editor, "img_dlg_container/btn_sure");
    EXPECT_TRUE(requests.empty()) << "nothing changed, nothing is sent";
}

// Feeds numbers at the ends of the int range and an unlisted kind. An unknown kind costs its entry
// the tile; a known kind with unknown values keeps the tile and its numbers. For a defence the
// lowest int is a special case, since taking 12 off it would overflow.
TEST_F(TacticsTest, KindsAndValuesThatNoListKnowsAreLeftOut) {
    TacticPanel* tab = open(true, R"({"deplunders": [{"stype": -2147483648, "join": 1, "action": 1, "target": 2},
        {"stype": 99, "join": 1, "action": 1, "target": 2}, {"stype": 2, "join": 7, "action": -2147483648,
         "target": 2147483647}], "defences": [{"stype": -2147483648, "action": 1, "target": 1}]})");
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_resist_rob");
    ASSERT_NE(overview(tab), nullptr);
    // Only kind 2 gets a tile; the lowest int and 99 are passed over.
    ASSERT_EQ(overview(tab)->tiles().size(), 1u);
    EXPECT_FALSE(overview(tab)->tiles()[0]->isGrey()) << "a join that is neither 0 nor 1 leaves the picture";
    tapOn(overview(tab)->tiles()[0], "");
    advance(0.6f);
    auto* editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    // The editor holds the server's number as it came instead of moving it to the nearest choice.
    EXPECT_EQ(editor->combo(ChooseType::Action)->value(), -2147483648);
    EXPECT_THAT(engine::missingThings(), testing::IsEmpty()) << "no picture is asked for a value that is none";
}

// Opens all seven overviews in turn and compares title, scroll sizes and the headings of the
// sections. Heights count upwards from the bottom of the scroll view's inner container, so the
// topmost section has the largest y.
TEST_F(TacticsTest, EachKindOfBattleLaysItsSectionsOutAtItsOwnHeights) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    struct Heading {
        const char* key;
        float y;  // below the top of a scroll view that keeps its height when negative
    };
    // A 0 in inner means that the content is exactly as high as the view and nothing scrolls; a 0
    // in scrollHeight leaves the view's height unchecked.
    struct Case {
        const char* button;
        const char* title;
        float inner;         // 0: the scroll view's own height
        float scrollHeight;  // 0: as laid out
        std::vector<Heading> headings;
    };
    // Headings are listed from top to bottom, and the test expects them in that order among the
    // container's children. Most stand 50 below the top, such as 720 - 670 or 1430 - 1380; the
    // city's defence is the exception with 1740 - 1660 = 80.
    const Case cases[] = {
        {"pnl_back/btn_resist_rob",
         "army_tactic_txt_antispoilbattle",
         720,
         0,
         {{"army_tactic_txt_inner_deplunder", 670}}},
        {"pnl_back/btn_resist_city",
         "army_tactic_txt_defencebattle",
         1740,
         640,
         {{"army_tactic_txt_inner_wall", 1660},
          {"army_tactic_txt_inner_defence", 930},
          {"army_tactic_txt_inner_street", 680}}},
        {"pnl_back/btn_resist_detect",
         "army_tactic_txt_antidetectbattle",
         0,
         0,
         {{"army_tactic_txt_inner_depatrol", -50}}},
        {"pnl_back/btn_troop_rob", "army_tactic_txt_spoilbattle", 720, 0, {{"army_tactic_txt_inner_spoilbattle", 670}}},
        {"pnl_back/btn_troop_city",
         "army_tactic_txt_siegebattle",
         1430,
         0,
         {{"army_tactic_txt_inner_wall", 1380}, {"army_tactic_txt_inner_street", 680}}},
        {"pnl_back/btn_troop_wild", "army_tactic_txt_wildbattle", 720, 0, {{"army_tactic_txt_inner_field", 670}}},
        {"pnl_back/btn_troop_detect", "army_tactic_txt_detectbattle", 0, 0, {{"army_tactic_txt_inner_patrol", -50}}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.button);
        tapOn(tab, one.button);
        TacticDialog* dialog = overview(tab);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(dialog, "pnl_back/lbl_title"), tr(one.title));
        auto* scroll = dialog->find<ScrollView>("pnl_back/scr_back");
        ASSERT_NE(scroll, nullptr);
        const float h = scroll->size().height;
        if (one.scrollHeight > 0) EXPECT_FLOAT_EQ(h, one.scrollHeight);
        EXPECT_FLOAT_EQ(scroll->innerContainer()->size().height, one.inner > 0 ? one.inner : h);
        std::vector<std::pair<std::string, Vec2>> headings;
        for (const Node* child : scroll->innerContainer()->children()) {
            if (const auto* heading = dynamic_cast<const TacticDialogTitleItem*>(child))
                headings.emplace_back(text(*const_cast<TacticDialogTitleItem*>(heading), "img_back/lbl_title"),
                                      heading->position());
        }
        // Stops here on a mismatch, as the loop below uses one index for both lists.
        ASSERT_EQ(headings.size(), one.headings.size());
        for (std::size_t i = 0; i < headings.size(); ++i) {
            EXPECT_EQ(headings[i].first, tr(one.headings[i].key));
            // The scouts' overviews have no height of their own to count from, so -50 becomes h -
            // 50, again 50 below the top.
            const float y = one.headings[i].y < 0 ? h + one.headings[i].y : one.headings[i].y;
            EXPECT_EQ(headings[i].second, (Vec2{0, y})) << one.headings[i].key;
        }
        if (one.inner == 0) {
            ASSERT_EQ(dialog->tiles().size(), 1u) << "the single setting of the scouts";
            // The tile lies 160 under its heading at h - 50, the same distance as between the
            // heading at 670 and the first plunder tile at 510.
            EXPECT_EQ(dialog->tiles()[0]->position(), (Vec2{18, h - 210}));
        }
        dialog->slideOut();
        advance(0.6f);
    }
}

TEST_F(TacticsTest, TheAntiScoutOverviewExplainsUnderItsHeadingAndTilesFrameTheirValues) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_resist_detect");
    TacticDialog* dialog = overview(tab);
    ASSERT_NE(dialog, nullptr);
    const Widget* place = dialog->find<Widget>("pnl_back/pnl_set");
    ASSERT_NE(place, nullptr);
    const Label* description = nullptr;
    for (const Node* child : dialog->find<Widget>("pnl_back")->children()) {
        // The label is picked out by its font size of 20, so another label of that size in the
        // panel would confuse this search.
        if (const auto* label = dynamic_cast<const Label*>(child); label && label->fontSize() == 20)
            description = label;
    }
    ASSERT_NE(description, nullptr) << "the description";
    EXPECT_EQ(description->size(), (Size{660, 100}));
    EXPECT_EQ(description->anchorPoint(), (Vec2{0, 0.5f}));
    EXPECT_EQ(description->position(), place->position());

    // at() throws on an empty list, where operator[] would be undefined behaviour.
    TacticSoldierItem* tile = dialog->tiles().at(0);
    const auto* target = tile->find<Widget>("img_prop_back/img_target_back");
    const auto* action = tile->find<Widget>("img_prop_back/img_action_back");
    ASSERT_NE(target, nullptr);
    ASSERT_NE(action, nullptr);
    // The two frames, one above the other (where our tile's layout puts them, clear of each other).
    EXPECT_FLOAT_EQ(target->position().x, action->position().x);
    // 54 is the height of one frame, so a distance of at least that keeps the two from
    // overlapping.
    EXPECT_GE(target->position().y - action->position().y, 54);
    EXPECT_EQ(target->size(), (Size{82, 54}));
    EXPECT_EQ(action->size(), (Size{82, 54}));
    // The join frame stays hidden although the reply sets depatrolJoin to 1.
    EXPECT_FALSE(shown(tile, "img_prop_back/img_jion_back"));
}

TEST_F(TacticsTest, TheOverviewSlidesInFromTheRightEdgeInHalfASecond) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_resist_rob");
    TacticDialog* dialog = overview(tab);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->zOrder(), 10);
    const Widget* container = dialog->find<Widget>("pnl_back");
    // Read before any time has passed, so this is the starting point of the slide.
    EXPECT_FLOAT_EQ(container->position().x, 720) << "from the right edge";
    advance(0.25f);
    EXPECT_GT(container->position().x, 0);
    EXPECT_TRUE(tab->find<Widget>("pnl_back")->isVisible()) << "the tab stays until the slide ends";
    // Together with the quarter second before, 0.55 seconds have passed, just beyond the end of
    // the slide.
    advance(0.3f);
    EXPECT_EQ(container->position(), (Vec2{0, 0}));
    EXPECT_FALSE(tab->find<Widget>("pnl_back")->isVisible());
}

TEST_F(TacticsTest, TheTipsShareTheWidthOfARowWithTheirHeadings) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    // Each string holds a heading's path and its tip's path, parted by a bar and split below.
    for (const char* side : {"img_attack_title_back/lbl_troop_tactic_title|img_attack_title_back/lbl_attack_tip",
                             "img_resist_title_back/lbl_resist_tactic_title|img_resist_title_back/lbl_resist_tip"}) {
        const std::string paths = side;
        const std::string heading = paths.substr(0, paths.find('|'));
        const std::string tip = paths.substr(paths.find('|') + 1);
        const auto* title = tab->find<Widget>("pnl_back/" + heading);
        const auto* label = tab->find<Widget>("pnl_back/" + tip);
        ASSERT_NE(title, nullptr) << heading;
        ASSERT_NE(label, nullptr) << tip;
        // The tip takes what the heading leaves of 640: beside a heading 200 wide it would be 440
        // wide.
        EXPECT_FLOAT_EQ(label->size().width, 640 - title->size().width) << tip;
    }
}

// Checks the folded list, the open one and the list folded again, for each of the three combos.
// Entry height is read from the first item, so the test holds for whatever height the layout
// gives.
TEST_F(TacticsTest, AListOpensToItsOwnHeightAndHangsBelowItsFace) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_resist_rob");
    ASSERT_NE(overview(tab), nullptr);
    // Tile 1 is soldier kind 2 with join 1. Tile 0 has join 0, which keeps the action and target
    // lists from opening.
    tapOn(overview(tab)->tiles()[1], "");
    advance(0.6f);
    auto* editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    struct Case {
        ChooseType choose;
        std::size_t entries;
        int shownRows;  // 0: the targets' cap of 250
    };
    for (const Case& one :
         {Case{ChooseType::Action, 3, 3}, Case{ChooseType::Target, 12, 0}, Case{ChooseType::Join, 2, 2}}) {
        SCOPED_TRACE(static_cast<int>(one.choose));
        TacticCombo* combo = editor->combo(one.choose);
        ASSERT_EQ(combo->items().size(), one.entries);
        const float h = combo->items()[0]->size().height;
        auto* list = combo->find<Widget>("pnl_combo");
        ASSERT_NE(list, nullptr);
        const float inner = static_cast<float>(one.entries) * h;
        ASSERT_NE(combo->items()[0]->parent(), nullptr);
        EXPECT_FLOAT_EQ(static_cast<const Widget*>(combo->items()[0]->parent())->size().height, inner);
        // Entries are placed from the bottom up while the first must be on top: three entries of
        // height h stand at 2h, h and 0.
        for (std::size_t i = 0; i < one.entries; ++i)
            EXPECT_EQ(combo->items()[i]->position(), (Vec2{0, inner - static_cast<float>(i + 1) * h})) << i;
        combo->showList();
        advance(1);
        // Three actions open to 3h and two joins to 2h. The twelve targets stop at 250 if 12h is
        // more, and the rest is reached by scrolling.
        const float open = one.shownRows ? static_cast<float>(one.shownRows) * h : std::min(inner, 250.0f);
        EXPECT_FLOAT_EQ(list->size().height, open);
        // A y of minus its height puts the list's top edge at the combo's own zero line, so it
        // grows downwards.
        EXPECT_FLOAT_EQ(list->position().y, -open);
        combo->hideList();
        advance(1);
        EXPECT_FLOAT_EQ(list->size().height, 0);
        // A folded list has no height and is disabled as well.
        EXPECT_FALSE(list->isEnabled());
    }
}

// Compares two editors: one for a kind with a join, whose rows give the reference heights, and one
// for a defence, where the join row is gone and the rows below move up.
TEST_F(TacticsTest, AnEditorWithoutAJoinRaisesItsOtherRows) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    // Opens an overview and then the editor of its first tile of the given type that stands at y
    // 300 or higher. It returns null when the overview or such a tile is lacking, and leaves both
    // dialogs open for the caller to close.
    const auto edit = [&](const char* button, BattleType type) -> SoldierTacticDialog* {
        tapOn(tab, button);
        TacticDialog* dialog = overview(tab);
        if (!dialog) return nullptr;
        for (TacticSoldierItem* tile : dialog->tiles()) {
            if (tile->battleType() != type) continue;
            if (tile->position().y < 300) continue;  // in sight of a scroll view at its top
            // Brings the tile into view before the tap. In the city's defence the content is 1740
            // high and the view 640, so half way shows about 550 to 1190, and the defences at 770
            // are in it.
            dialog->find<ScrollView>("pnl_back/scr_back")->jumpToPercentVertical(50);
            advance(0.1f);
            tapOn(tile, "");
            advance(0.6f);
            return view().getDialog<SoldierTacticDialog>();
        }
        return nullptr;
    };
    // World coordinates make labels and combos of two separate dialogs comparable, whatever their
    // parents are.
    const auto y = [](SoldierTacticDialog* editor, const char* path) {
        return editor->find<Widget>(std::string("img_dlg_container/") + path)->convertToWorldSpace({}).y;
    };
    SoldierTacticDialog* joined = edit("pnl_back/btn_resist_rob", BattleType::Deplunder);
    ASSERT_NE(joined, nullptr);
    // The heights are copied into floats now, because this editor is closed before the second one
    // opens.
    const float action = y(joined, "lbl_action");
    const float target = y(joined, "lbl_target");
    const float actionCombo = joined->combo(ChooseType::Action)->convertToWorldSpace({}).y;
    const float targetCombo = joined->combo(ChooseType::Target)->convertToWorldSpace({}).y;
    joined->hideDialog();
    advance(0.6f);
    overview(tab)->slideOut();
    advance(0.6f);

    SoldierTacticDialog* defence = edit("pnl_back/btn_resist_city", BattleType::Defence);
    ASSERT_NE(defence, nullptr);
    // The rows do not rise equally: the action goes up by 40 and the target by 60, label and combo
    // alike.
    EXPECT_FLOAT_EQ(y(defence, "lbl_action"), action + 40);
    EXPECT_FLOAT_EQ(y(defence, "lbl_target"), target + 60);
    EXPECT_FLOAT_EQ(defence->combo(ChooseType::Action)->convertToWorldSpace({}).y, actionCombo + 40);
    EXPECT_FLOAT_EQ(defence->combo(ChooseType::Target)->convertToWorldSpace({}).y, targetCombo + 60);
    EXPECT_FALSE(shown(defence, "img_dlg_container/lbl_jion"));
    EXPECT_FALSE(defence->combo(ChooseType::Join)->isShown());
    EXPECT_FALSE(defence->combo(ChooseType::Action)->canOpen()) << "a defence work's action is fixed";
    EXPECT_TRUE(defence->combo(ChooseType::Target)->canOpen());
}

// Goes through the loading by hand instead of calling open(), since it has to look at the mask
// between the replies.
TEST_F(TacticsTest, TheThreeLoadsAreAwaitedAndASwitchIsStoredWithoutWaiting) {
    FeatureTabsDialog* window = openSchool();
    ASSERT_NE(window, nullptr);
    receive("Ground/getWoundedSoldier", R"({"soldiers": [], "woundedQueue": [{"qid": 0}]})");
    forget();
    tapOn(window->tabGroup()->getButtonAt(kTacticTab));
    // True while the scene's global mask shows that a request is being waited for.
    const auto busy = [] { return view().getRunningScene()->globalMask()->isRequestingShown(); };
    EXPECT_TRUE(busy());
    receive("Ground/getResistTactics", kResist);
    receive("Ground/getAttackTactics", R"({"cityId": 1, "plunders": [{"stype": 1, "action": 1, "target": 2}]})");
    EXPECT_TRUE(busy()) << "the switches are still awaited";
    // The last reply lifts the mask. It also sets field to 0, so the tap below has to send 1.
    receive("Ground/getBattleOperation", R"({"battleOpration": {"field": 0}})");
    EXPECT_FALSE(busy());

    auto* tab = dynamic_cast<TacticPanel*>(window->featureTab());
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_troop_wild");
    TacticDialog* field = overview(tab);
    ASSERT_NE(field, nullptr);
    advance(0.6f);
    SetBattleOperationItem* row = nullptr;
    for (Node* child : field->find<Widget>("pnl_back")->children()) {
        if (auto* found = dynamic_cast<SetBattleOperationItem*>(child)) row = found;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "lbl_intro"), tr("army_tactic_operarion_field"));
    forget();
    tapOn(row, "chk_operation");
    EXPECT_THAT(requests, ElementsAre("Ground/setBattleOperation"));
    EXPECT_EQ(lastRequest["field"], 1);
    // No reply has been given to the switch's request, so a mask here would mean that the tap
    // blocks the screen.
    EXPECT_FALSE(busy()) << "the switch is not awaited";
}

// Ties the numbers of the choices to the translated names and pictures. Actions run from 1 to 3
// but their names from index 0, so action 1 has name 0; the joins 0 and 1 match their indexes
// directly.
TEST_F(TacticsTest, TheEditorsEntriesNameTheirValuesFromTheirLists) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_resist_rob");
    ASSERT_NE(overview(tab), nullptr);
    tapOn(overview(tab)->tiles()[1], "");
    advance(0.6f);
    auto* editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    const auto names = [](TacticCombo* combo) {
        std::vector<std::string> found;
        for (TacticComboItem* item : combo->items()) found.push_back(text(*item, "img_back/lbl_name"));
        return found;
    };
    EXPECT_THAT(
        names(editor->combo(ChooseType::Action)),
        ElementsAre(trAt("army_tactic_action", 0), trAt("army_tactic_action", 1), trAt("army_tactic_action", 2)));
    EXPECT_THAT(names(editor->combo(ChooseType::Join)),
                ElementsAre(trAt("army_tactic_jion", 0), trAt("army_tactic_jion", 1)));
    // The face is the part that shows the current choice while the list is folded. It is a child
    // of the combo itself, apart from the entries.
    const auto face = [](TacticCombo* combo) -> TacticComboItemSelect* {
        for (Node* child : combo->children()) {
            if (auto* found = dynamic_cast<TacticComboItemSelect*>(child)) return found;
        }
        return nullptr;
    };
    ASSERT_NE(face(editor->combo(ChooseType::Action)), nullptr);
    // The action's picture on the face is drawn at 0.8, the target's at full size.
    EXPECT_FLOAT_EQ(face(editor->combo(ChooseType::Action))->find<Widget>("img_icon")->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(face(editor->combo(ChooseType::Target))->find<Widget>("img_icon")->scaleX(), 1);
    EXPECT_FALSE(shown(face(editor->combo(ChooseType::Action)), "img_back_icon"));
    EXPECT_TRUE(shown(face(editor->combo(ChooseType::Join)), "img_back_icon"));
    EXPECT_EQ(text(face(editor->combo(ChooseType::Join)), "lbl_name"), trAt("army_tactic_jion", 1));
    // The entries of an action show small pictures; its face shows the editor's own.
    EXPECT_EQ(editor->combo(ChooseType::Action)->items()[0]->find<ImageView>("img_back/img_icon")->pictureName(),
              "KarthaneUI/school_ui/school_ui_tantic_action_forward_small.png");
    // Kind 2 has action 2 in kResist, and the face takes its picture from another set than the
    // entries do.
    EXPECT_EQ(face(editor->combo(ChooseType::Action))->find<ImageView>("img_icon")->pictureName(),
              "KarthaneUI/battlecontrol_ui/battlecontrol_ui_edit_item_action_icon_defense.png")
        << "the second kind holds";
    EXPECT_EQ(editor->combo(ChooseType::Join)->items()[0]->find<ImageView>("img_back/img_icon")->pictureName(),
              "KarthaneUI/school_ui/school_ui_tantic_order_stay_small.png");
}

// Uses a reply with one occupation entry, which gives a tile in the wall section and one in the
// street section, too far apart to be seen together.
TEST_F(TacticsTest, ScrollingHidesTheTilesOutOfTheViewAndShowsThoseInIt) {
    TacticPanel* tab = open(true, R"({"deplunders": [], "deinvades": [{"stype": 1, "join": 1, "action": 1, "target": 2,
        "action2": 1, "target2": 2}], "defences": [{"stype": 15, "action": 2, "target": 7}]})");
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_resist_city");
    TacticDialog* dialog = overview(tab);
    ASSERT_NE(dialog, nullptr);
    auto* scroll = dialog->find<ScrollView>("pnl_back/scr_back");
    ASSERT_NE(scroll, nullptr);
    // Looks at the first tile of the type. A missing tile also counts as unseen, so the
    // EXPECT_FALSE checks mean something only because each type is seen at the other end of the
    // scroll.
    const auto sighted = [&](BattleType type) {
        for (const TacticSoldierItem* tile : dialog->tiles()) {
            if (tile->battleType() == type) return tile->isVisible();
        }
        return false;
    };
    // The content is 1740 high in a view of 640. Near the top about 1100 to 1740 is in sight, with
    // the wall's heading at 1660; at the bottom it is 0 to 640, just under the streets' heading at
    // 680.
    scroll->scrollToPercentVertical(1, 0.1f);
    advance(0.3f);
    EXPECT_TRUE(sighted(BattleType::DeinvadeWall)) << "at the top, the wall's phase";
    EXPECT_FALSE(sighted(BattleType::DeinvadeStreet)) << "the streets' lie far below";
    scroll->scrollToBottom(0.1f);
    advance(0.3f);
    EXPECT_FALSE(sighted(BattleType::DeinvadeWall));
    EXPECT_TRUE(sighted(BattleType::DeinvadeStreet));
}

// Compares an overview with one switch row to one with two. The top part grows by the row's height
// and the scroll view gives up the same amount, so their sum stays equal.
TEST_F(TacticsTest, ASecondSwitchRowGrowsTheTopAndShrinksTheScrollByItsHeight) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    struct Measure {
        float top = 0;
        float scroll = 0;
        float row = 0;
    };
    // Opens an overview, takes its heights and closes it again. If it does not open, all three
    // values stay 0.
    const auto measure = [&](const char* button) {
        Measure found;
        tapOn(tab, button);
        TacticDialog* dialog = overview(tab);
        if (!dialog) return found;
        found.top = dialog->find<Widget>("pnl_back/img_topback")->size().height;
        found.scroll = dialog->find<Widget>("pnl_back/scr_back")->size().height;
        for (Node* child : dialog->find<Widget>("pnl_back")->children()) {
            if (auto* row = dynamic_cast<SetBattleOperationItem*>(child)) found.row = row->size().height;
        }
        dialog->slideOut();
        advance(0.6f);
        return found;
    };
    const Measure one = measure("pnl_back/btn_troop_wild");
    const Measure two = measure("pnl_back/btn_troop_rob");
    // Guards against a measurement that found nothing: with zeros everywhere the two comparisons
    // below would pass.
    ASSERT_GT(two.row, 0);
    EXPECT_FLOAT_EQ(two.top, one.top + two.row);
    EXPECT_FLOAT_EQ(two.scroll, one.scroll - two.row);
}

// The server overrules the player here: the tap asks for field 0, the answer says 1, and the row
// built next has to follow the answer.
TEST_F(TacticsTest, TheServersAnswerToASwitchIsWhatTheRowsShowNext) {
    TacticPanel* tab = open();
    ASSERT_NE(tab, nullptr);
    // Opens the overview of field battles anew and returns its switch row, or null if either is
    // missing.
    const auto fieldRow = [&]() -> SetBattleOperationItem* {
        tapOn(tab, "pnl_back/btn_troop_wild");
        TacticDialog* dialog = overview(tab);
        if (!dialog) return nullptr;
        for (Node* child : dialog->find<Widget>("pnl_back")->children()) {
            if (auto* row = dynamic_cast<SetBattleOperationItem*>(child)) return row;
        }
        return nullptr;
    };
    SetBattleOperationItem* row = fieldRow();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->find<CheckBox>("chk_operation")->isSelected()) << "field is 1";
    tapOn(row, "chk_operation");
    EXPECT_EQ(lastRequest["field"], 0);
    receive("Ground/setBattleOperation", R"({"battleOpration": {"plunderNpcCity": 0, "plunderPlayerCity": 1,
        "antiPlunder": 1, "invadeNpcCity": 0, "invadePlayerCity": 1, "antiInvade": 0, "field": 1}})");
    // The overview is closed and opened again so that its row is built from the stored answer; the
    // old row pointer must not be used after this.
    overview(tab)->slideOut();
    advance(0.6f);
    row = fieldRow();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->find<CheckBox>("chk_operation")->isSelected()) << "the server kept it on";
}

}  // namespace
