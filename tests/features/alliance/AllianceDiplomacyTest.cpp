/*
 * Tests alliance diplomacy and the alliance's log with the server played by hand: a tap or a route
 * sends a request, the test checks it, and receive() feeds in a reply built by small JSON helpers.
 * Relations are numbers in both directions, 0 friendly, 1 neutral and 2 hostile. The first fixture
 * serves the relations tab and the editor where requests are answered; the second serves the
 * events and reports. Lists load page by page from 0, and much of the checking is that a page is
 * asked for once and at the right moment. Because forget() clears what was sent before, its place
 * decides which requests a check covers.
 */
#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/CheckBox.h"
#include "features/alliance/AllianceRules.h"
#include "features/alliance/AllianceTest.h"
#include "features/alliance/ChangeUnionRelationDialog.h"
#include "features/alliance/UnionEventDialog.h"
#include "features/alliance/UnionRelationPanel.h"
#include "features/mail/ReportDetailDialog.h"
#include "routes/Alliance.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "util/LocalizationManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The searches below include this id on purpose, and its row must be left out.
constexpr int kOwnUnion = 1;

class AllianceDiplomacyTest : public AllianceTest {
protected:
    AllianceDiplomacyTest() { writablePlayer().user.unionId = kOwnUnion; }

    /// Alliances `first` to `last`, as a search or a relation list sends them.
    static std::string alliances(int first, int last, std::string_view extra = "") {
        // Both ids are included, and a comma goes in front of a row unless it is the first.
        // `extra` is pasted before the closing brace, so it has to start with a comma of its own,
        // as in `, "relationType": 1`. With `first` above `last` the result is empty, which still
        // makes a valid list.
        std::string rows;
        for (int id = first; id <= last; ++id) {
            rows += fmt::format(R"({}{{"id": {}, "unionid": {}, "name": "Band {}", "tag": "B{}", "leaderName": "Ulf",
                                   "member": 9, "max_member": 50, "rank": 1200 {}}})",
                                rows.empty() ? "" : ",", id, id, id, id, extra);
        }
        return rows;
    }
    // `page` counts from 0 and `pageCount` is the total, so page 0 of 3 leaves pages 1 and 2 to
    // load.
    static std::string searchPage(const std::string& rows, int page, int pageCount) {
        return fmt::format(R"({{"unionList": [{}], "page": {}, "pageCount": {}}})", rows, page, pageCount);
    }
    /// A request between the player's alliance and `other`.
    static std::string request(int id, int other, int relation, int toRelation) {
        // `other` fills the alliance's two ids, its name and its tag. The request's own id goes
        // last, as relationId, and that is the number sent back to answer it.
        return fmt::format(R"({{"id": {}, "unionid": {}, "name": "Band {}", "tag": "B{}", "relation": {},
                              "toRelation": {}, "relationId": {}}})",
                           other, other, other, other, relation, toRelation, id);
    }
    template <class Row>
    static Row* rowAt(RecyclingListView& list, int index) {
        // The list makes widgets for rows as they are needed, and a widget of another class gives
        // null. Row widgets are looked up again after the list changes, since the indices move.
        return dynamic_cast<Row*>(list.getCreatedWidgetAt(index));
    }
};

// Follows one panel through its whole use: two requests on opening, a search that grows by pages,
// a new keyword, a fixed relation list and the clear button. The pending request for alliance 3
// arrives before the search result, so its row is already marked when it is first made.
TEST_F(AllianceDiplomacyTest, TheRelationsTabSearchesEveryAlliancePageByPageAndShowsWhatWasAsked) {
    auto* panel = addWidget<UnionRelationPanel>();
    panel->prepareShow();
    EXPECT_THAT(requests, ElementsAre("Union/searchUnion", "Union/getUnionRelationQueueList"));
    EXPECT_EQ(panel->tab(), UnionRelationType::Neutral);
    receive("Union/getUnionRelationQueueList",
            fmt::format(R"({{"relationApplyList": [{}], "relationQueueList": []}})", request(40, 3, 1, 0)));
    forget();
    // The player's own alliance is never listed.
    receive("Union/searchUnion", searchPage(alliances(1, 5, R"(, "relationType": -1)"), 0, 3));
    ASSERT_EQ(panel->rows().size(), 4u);
    // A relation sent as -1 is kept as 3, and the label below still names it as relation 1.
    EXPECT_EQ(panel->rows()[0].relationType, 3);
    auto* list = panel->find<RecyclingListView>("pnl_list_pos/list_relation");
    // Showing the second-to-last row asks for the next page once, with the same keyword.
    EXPECT_THAT(requests, ElementsAre("Union/searchUnion"));
    EXPECT_EQ(lastRequest["page"], 1);
    EXPECT_EQ(lastRequest["keyword"], "");

    // Index 1 is alliance 3, for which request 40 asks to go from relation 1 to 0. Its extra line
    // names the relation wanted, 0, and moves the icon from 89 up to 116 to make room.
    auto* asked = rowAt<UnionRelationItem>(*list, 1);
    auto* plain = rowAt<UnionRelationItem>(*list, 0);
    ASSERT_TRUE(asked && plain);
    EXPECT_EQ(text(*plain, "lbl_name"), "[B2] Band 2");
    EXPECT_EQ(text(*plain, "lbl_rank"), "1,200");
    EXPECT_EQ(text(*plain, "lbl_relation"), UnionUtil::getUnionRelationName(1));
    EXPECT_FALSE(shown(*plain, "lbl_apply_relation"));
    EXPECT_FLOAT_EQ(plain->find<engine::Widget>("img_relation_icon")->position().y, 89);
    EXPECT_TRUE(shown(*asked, "lbl_apply_relation"));
    EXPECT_EQ(text(*asked, "lbl_apply_relation"),
              tr("union_ui_relation_apply_des", UnionUtil::getUnionRelationName(0)));
    EXPECT_EQ(asked->find<engine::Label>("lbl_apply_relation")->color(), UnionUtil::getUnionRelationColor(0));
    EXPECT_FLOAT_EQ(asked->find<engine::Widget>("img_relation_icon")->position().y, 116);

    // A later page is added to the rows already there, 4 + 2 = 6.
    receive("Union/searchUnion", searchPage(alliances(6, 7, R"(, "relationType": 1)"), 1, 3));
    EXPECT_EQ(panel->rows().size(), 6u);

    // A typed keyword starts again from page 0; the friendly and hostile tabs page no further.
    forget();
    panel->find<EditText>("img_input_back/pnl_input_size")->setText("Ox");
    tapOn(panel, "btn_search");
    EXPECT_THAT(requests, ElementsAre("Union/searchUnion"));
    EXPECT_EQ(lastRequest["keyword"], "Ox");
    EXPECT_EQ(lastRequest["page"], 0);
    receive("Union/searchUnion", searchPage(alliances(8, 8, R"(, "relationType": 1)"), 0, 1));
    // The result of a new search replaces the six rows instead of joining them.
    EXPECT_EQ(panel->rows().size(), 1u);
    forget();
    tapOn(panel, "btn_hostile");
    // Id 1 is left out of this list as well, so four rows sent make three.
    receive("Union/getUnionRelation", fmt::format(R"({{"relationType": 2, "relationList": [{}]}})", alliances(1, 4)));
    EXPECT_EQ(panel->tab(), UnionRelationType::Hostile);
    EXPECT_EQ(panel->rows().size(), 3u);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionRelation"));
    forget();
    // On this tab the clear button empties the input and loads the hostile list again; it does not
    // go back to a search.
    tapOn(panel, "img_input_back/btn_clear");
    EXPECT_THAT(requests, ElementsAre("Union/getUnionRelation"));
    EXPECT_EQ(lastRequest["relationType"], 2);
    EXPECT_EQ(panel->find<EditText>("img_input_back/pnl_input_size")->getStringValue(), "");
}

// The editor opens on the requests. Those in relationQueueList come from others and wait for the
// player's decision, and those in relationApplyList are the player's own and can be cancelled. The
// badge counts both kinds.
TEST_F(AllianceDiplomacyTest, TheEditorListsBothSidesRequestsAndAnswersThem) {
    routes::showUnionDiplomacy();
    auto* editor = view().getDialog<ChangeUnionRelationDialog>();
    ASSERT_NE(editor, nullptr);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionRelationQueueList"));
    receive("Union/getUnionRelationQueueList",
            fmt::format(R"({{"relationQueueList": [{}, {}], "relationApplyList": [{}]}})", request(50, 4, 1, 0),
                        request(51, 5, 2, 1), request(52, 6, 2, 0)));
    advance(0.6f);
    EXPECT_EQ(text(*editor, "img_deal_number_back/lbl_deal_number"), "3");
    ASSERT_EQ(editor->rows().size(), 3u);
    auto* list = editor->find<RecyclingListView>("pnl_list_pos/list_relation");
    // The others' requests, 50 and 51, come first and the player's own, 52, after them, so index 2
    // is the one to cancel.
    auto* theirs = rowAt<ChangeUnionRelationItem>(*list, 0);
    auto* mine = rowAt<ChangeUnionRelationItem>(*list, 2);
    ASSERT_TRUE(theirs && mine);
    EXPECT_EQ(theirs->state(), ChangRelationItemState::ToDecide);
    EXPECT_EQ(text(*theirs, "pnl_deal_apply/lbl_apply_des"),
              tr("union_ui_relation_apply_des", UnionUtil::getUnionRelationName(0)));
    EXPECT_EQ(mine->state(), ChangRelationItemState::Asked);
    EXPECT_EQ(text(*mine, "pnl_apply/img_relation_back/lbl_now"), UnionUtil::getUnionRelationName(2));
    EXPECT_EQ(text(*mine, "pnl_apply/img_relation_back/lbl_to"), UnionUtil::getUnionRelationName(0));

    // Allowing takes the request and its row away, and the badge counts again.
    forget();
    tapOn(theirs, "pnl_deal_apply/btn_allow");
    EXPECT_THAT(requests, ElementsAre("Union/allowUnionRelation"));
    EXPECT_EQ(lastRequest["relationId"], 50);
    // The row goes when the server confirms, and the relationId in the reply says which one.
    receive("Union/allowUnionRelation", R"({"relationId": 50})");
    EXPECT_EQ(editor->rows().size(), 2u);
    EXPECT_EQ(text(*editor, "img_deal_number_back/lbl_deal_number"), "2");

    forget();
    // With 50 gone the rows are 51 and 52, so the player's own request has moved from index 2 to
    // 1.
    tapOn(rowAt<ChangeUnionRelationItem>(*list, 1), "pnl_apply/img_relation_back/lbl_cancel");
    EXPECT_THAT(requests, ElementsAre("Union/cancelUnionRelationQueue"));
    receive("Union/cancelUnionRelationQueue", R"({"relationId": 52})");
    EXPECT_EQ(editor->rows().size(), 1u);
    forget();
    // Request 51 is the last one left. Once it is rejected the badge disappears rather than
    // showing 0, and the list shows its panel for an empty list.
    tapOn(rowAt<ChangeUnionRelationItem>(*list, 0), "pnl_deal_apply/btn_reject");
    receive("Union/rejectUnionRelation", R"({"relationId": 51})");
    EXPECT_THAT(editor->rows(), IsEmpty());
    EXPECT_FALSE(shown(*editor, "img_deal_number_back"));
    EXPECT_TRUE(list->isEmptyPanelEnabled());
}

// Covers the three outcomes of choosing a relation: the present one sends nothing, one that needs
// no consent takes effect with the reply, and one that needs it stays pending. The reply's
// needTargetUnionAllow decides between the last two.
TEST_F(AllianceDiplomacyTest, ARelationChosenHoldsAtOnceOrWaitsAndTheSameOneSendsNothing) {
    routes::showUnionDiplomacy();
    auto* editor = view().getDialog<ChangeUnionRelationDialog>();
    ASSERT_NE(editor, nullptr);
    receive("Union/getUnionRelationQueueList", R"({"relationQueueList": [], "relationApplyList": []})");
    advance(0.6f);
    EXPECT_FALSE(shown(*editor, "img_deal_number_back"));
    tapOn(editor, "btn_friendly");
    receive("Union/getUnionRelation", fmt::format(R"({{"relationType": 0, "relationList": [{}]}})", alliances(3, 4)));
    auto* list = editor->find<RecyclingListView>("pnl_list_pos/list_relation");
    auto* row = rowAt<ChangeUnionRelationItem>(*list, 0);
    ASSERT_NE(row, nullptr);
    // The rows sent carry no relation of their own, so the row takes it from the relationType of
    // the whole reply.
    EXPECT_EQ(text(*row, "pnl_normal/img_select_back/lbl_selsect_relation"), UnionUtil::getUnionRelationName(0));

    // The drop-down opens, and closes with a touch anywhere on the list.
    tapOn(row, "pnl_normal/img_select_back/lbl_show");
    advance(0.2f);
    EXPECT_TRUE(row->isDropDownOpen());
    forget();
    tapOn(row, "pnl_normal/pnl_combo/pnl_friend");
    EXPECT_THAT(requests, IsEmpty());

    // The tap on the present relation closed the drop-down, so it has to be opened again for the
    // next choice.
    tapOn(row, "pnl_normal/img_select_back/lbl_show");
    advance(0.2f);
    tapOn(row, "pnl_normal/pnl_combo/pnl_neutrul");
    EXPECT_THAT(requests, ElementsAre("Union/addUnionRelation"));
    EXPECT_EQ(lastRequest["relationType"], 1);
    EXPECT_EQ(lastRequest["targetId"], 3);
    EXPECT_EQ(lastRequest["name"], "Band 3");
    // Cleared before the reply, so that the toast and the request checked below are the ones it
    // causes.
    forget();
    receive("Union/addUnionRelation",
            R"({"relation": 0, "toRelation": 1, "targetUnion": {"id": 3}, "needTargetUnionAllow": false})");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_union_change_relationship_success")));
    // Alliance 3 is no longer friendly and leaves this tab, while alliance 4 stays.
    ASSERT_EQ(editor->rows().size(), 1u);
    EXPECT_EQ(editor->rows()[0].unionid, 4);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionRelationQueueList"));
    receive("Union/getUnionRelationQueueList", R"({"relationQueueList": [], "relationApplyList": []})");

    // Waiting for consent leaves the row as it was; the refreshed requests show it as asked.
    tapOn(editor, "btn_hostile");
    receive("Union/getUnionRelation", fmt::format(R"({{"relationType": 2, "relationList": [{}]}})", alliances(7, 7)));
    forget();
    // Called directly instead of through the drop-down, asking for friendship with the hostile
    // alliance 7.
    editor->addRelation(editor->rows()[0], 0);
    receive("Union/addUnionRelation",
            R"({"relation": 2, "toRelation": 0, "targetUnion": {"id": 7}, "needTargetUnionAllow": true})");
    // The wish alone must not change the relation. The row turns to Asked when the refreshed list
    // arrives with request 60 for the same alliance.
    EXPECT_EQ(editor->rows()[0].relationType, 2);
    receive("Union/getUnionRelationQueueList",
            fmt::format(R"({{"relationQueueList": [], "relationApplyList": [{}]}})", request(60, 7, 2, 0)));
    EXPECT_EQ(rowAt<ChangeUnionRelationItem>(*list, 0)->state(), ChangRelationItemState::Asked);
}

// Pins exact text, positions and motion. The rank is grouped by thousands while the member count
// is not, the values line up after the widest title, and the drop-down is followed update by
// update in both directions.
TEST_F(AllianceDiplomacyTest, ARowWritesItsNumbersAsFixedAndItsDropDownGrowsFiftyAFrame) {
    routes::showUnionDiplomacy();
    auto* editor = view().getDialog<ChangeUnionRelationDialog>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(lastRequest.size(), 2u) << "the requests tab asks with no fields but its type and action";
    receive("Union/getUnionRelationQueueList",
            fmt::format(R"({{"relationQueueList": [{}, {}], "relationApplyList": [{}]}})", request(70, 8, 1, 0),
                        request(71, 9, 1, 2), request(72, 10, 2, 1)));
    advance(0.6f);
    EXPECT_EQ(text(*editor, "img_deal_number_back/lbl_deal_number"), "3");
    tapOn(editor, "btn_friendly");
    EXPECT_EQ(lastRequest["relationType"], 0);
    receive("Union/getUnionRelation",
            R"({"relationType": 0, "relationList": [{"id": 3, "unionid": 3, "name": "Band 3", "tag": "B3",
                "leaderName": "Ulf", "member": 1000, "max_member": 1500, "rank": 1234567}]})");
    advance(0.1f);
    auto* list = editor->find<RecyclingListView>("pnl_list_pos/list_relation");
    auto* row = rowAt<ChangeUnionRelationItem>(*list, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "lbl_name"), "[B3] Band 3");
    EXPECT_EQ(text(*row, "lbl_rank"), "1,234,567");
    EXPECT_EQ(text(*row, "lbl_member"), "1000/1500");

    // The values form a column set by the longest of the three titles, whose width depends on the
    // language. With titles at x = 20 and the widest 80 wide, the values would start at 20 + 80 +
    // 5 = 105.
    float widest = 0;
    for (const char* title : {"lbl_leader_title", "lbl_member_title", "lbl_rank_title"}) {
        widest = std::max(widest, row->find<engine::Widget>(title)->contentSize().width);
    }
    for (const auto& [value, title] :
         {std::pair{"lbl_leader", "lbl_leader_title"}, std::pair{"lbl_member", "lbl_member_title"},
          std::pair{"lbl_rank", "lbl_rank_title"}}) {
        SCOPED_TRACE(value);
        EXPECT_FLOAT_EQ(row->find<engine::Widget>(value)->position().x,
                        row->find<engine::Widget>(title)->position().x + widest + 5);
    }

    // The drop-down's lower edge and its height after one update.
    struct Step {
        float y;
        float height;
    };
    struct Case {
        bool downward;
        std::vector<Step> opening;
        std::vector<Step> closing;
    };
    // The full height is 156, so opening goes 50, 100, 150 and then a last step of 6. Downward the
    // top edge stays at 59 and y is 59 minus the height, 59 - 156 = -97. Upward the lower edge
    // stays at 106 and the height alone changes. The repeated last entry shows that the opening
    // stops there.
    const Case cases[] = {
        {true, {{59, 0}, {9, 50}, {-41, 100}, {-91, 150}, {-97, 156}, {-97, 156}}, {{-47, 106}, {3, 56}, {53, 6}}},
        {false,
         {{106, 0}, {106, 50}, {106, 100}, {106, 150}, {106, 156}, {106, 156}},
         {{106, 106}, {106, 56}, {106, 6}}},
    };
    auto* combo = row->find<engine::Widget>("pnl_normal/pnl_combo");
    ASSERT_NE(combo, nullptr);
    for (const Case& motion : cases) {
        SCOPED_TRACE(motion.downward);
        row->show(motion.downward);
        for (size_t frame = 0; frame < motion.opening.size(); ++frame) {
            SCOPED_TRACE(frame);
            // Entry 0 is the state right after show(), before an update has run; the closing
            // entries below have no such start and follow one update each.
            if (frame > 0) row->update(0.016f);
            EXPECT_TRUE(combo->isEnabled());
            EXPECT_FLOAT_EQ(combo->position().y, motion.opening[frame].y);
            EXPECT_FLOAT_EQ(combo->contentSize().height, motion.opening[frame].height);
        }
        EXPECT_FLOAT_EQ(combo->contentSize().width, 293);
        row->hide();
        for (size_t frame = 0; frame < motion.closing.size(); ++frame) {
            SCOPED_TRACE(frame);
            row->update(0.016f);
            EXPECT_FLOAT_EQ(combo->position().y, motion.closing[frame].y);
            EXPECT_FLOAT_EQ(combo->contentSize().height, motion.closing[frame].height);
        }
        // From 6 points the next step would go below zero, so the height ends at 0 and the
        // drop-down is disabled. The second case starts from this closed state.
        row->update(0.016f);
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_EQ(combo->contentSize(), (engine::Size{293, 0}));
    }
}

// ---- Events and reports

class AllianceEventsTest : public AllianceTest {
protected:
    // Makes `count` lines with ids rising from `first`, and the id repeated in the content, so a
    // line can be told by its text. The relation filter passes type 5 and the member filter type
    // 1.
    static std::string events(int first, int count, int type) {
        std::string rows;
        for (int i = 0; i < count; ++i) {
            rows += fmt::format(R"({}{{"id": {}, "type": {}, "content": "Line {}", "evttime": 1700000000}})",
                                rows.empty() ? "" : ",", first + i, type, first + i);
        }
        return rows;
    }
    static std::string eventPage(const std::string& rows, int page, int pageCount) {
        return fmt::format(R"({{"eventList": [{}], "page": {}, "pageCount": {}}})", rows, page, pageCount);
    }

    // Gives null when the window is missing or its open panel is not the event log.
    UnionEventEventPanel* openLog() {
        routes::showUnionEvents();
        advance(0.6f);
        auto* window = view().getDialog<UnionEventDialog>();
        return window ? dynamic_cast<UnionEventEventPanel*>(window->getCurrentPanel()) : nullptr;
    }
};

// The filter works on lines already loaded, so a page may arrive that adds nothing to what is
// shown. The log must then go on to the next page by itself, without asking twice for one still on
// its way.
TEST_F(AllianceEventsTest, TheRelationFilterLoadsPagesUntilOneBringsItsLinesAndAsksForEachOnce) {
    auto* log = openLog();
    ASSERT_NE(log, nullptr);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionEvent"));
    EXPECT_EQ(lastRequest["page"], 0);
    // Three lines of type 1 and one of type 5, with three more pages to come.
    receive("Union/getUnionEvent", eventPage(events(1, 3, 1) + "," + events(4, 1, 5), 0, 4));
    EXPECT_EQ(log->shown().size(), 4u);

    // Only members' lines, in their order; fewer pass than before, so the next page is asked for.
    forget();
    tapOn(log, "img_top/chk_member");
    EXPECT_THAT(requests, ElementsAre("Union/getUnionEvent"));
    EXPECT_EQ(lastRequest["page"], 1);
    ASSERT_EQ(log->shown().size(), 3u);
    EXPECT_EQ(log->shown()[2].content, "Line 3");
    EXPECT_TRUE(log->find<engine::CheckBox>("img_top/chk_member")->isSelected());
    EXPECT_FALSE(log->find<engine::CheckBox>("img_top/chk_all")->isSelected());

    // The relation filter wants page 1 too, and so does the last row: it is asked for once.
    forget();
    tapOn(log, "img_top/chk_relation");
    EXPECT_THAT(requests, IsEmpty());
    ASSERT_EQ(log->shown().size(), 1u);
    // None of these four lines passes the filter, so the reply itself leads to the request for
    // page 2.
    receive("Union/getUnionEvent", eventPage(events(10, 4, 1), 1, 4));
    EXPECT_THAT(requests, ElementsAre("Union/getUnionEvent"));
    EXPECT_EQ(lastRequest["page"], 2);
    receive("Union/getUnionEvent", eventPage(events(20, 2, 5), 2, 4));
    EXPECT_EQ(log->shown().size(), 3u);
    EXPECT_EQ(log->shown()[1].content, "Line 20");
}

// Goes from the report list to the fight's detail. The first line has an enemy alliance and the
// second has none, and the second also carries the contentId that its detail is fetched with.
TEST_F(AllianceEventsTest, AReportRowTellsWhatHappenedWhereAndPagesOnWithTheLastRow) {
    routes::showUnionEvents();
    advance(0.6f);
    auto* window = view().getDialog<UnionEventDialog>();
    ASSERT_NE(window, nullptr);
    forget();
    tapOn(window, "btn_report");
    EXPECT_THAT(requests, ElementsAre("Union/getUnionReport"));
    auto* reports = dynamic_cast<UnionEventReportPanel*>(window->getCurrentPanel());
    ASSERT_NE(reports, nullptr);
    // Forgotten before the reply, so that the next request seen is the one for page 1, sent
    // because the last row is already showing.
    forget();
    receive("Union/getUnionReport", R"({"page": 0, "pageCount": 2, "reportList": [
        {"id": 1, "type": 1001, "memberName": "Aldwin", "memberPos": 2, "enemy": "Wynn", "enemyTag": "RVN",
         "enemyUnion": "Ravens", "happencity": "A", "happencid": 123045, "time": 1700000000},
        {"id": 2, "contentId": 77, "type": 2002, "memberName": "Fulk", "memberPos": 0, "enemy": "Morwen",
         "enemyTag": "", "enemyUnion": "", "happencity": "Briarholt", "happencid": 231200, "origincity": "Fenmoor",
         "origincid": 1002, "actionResult": 1, "time": 1700000000}]})");
    advance(0.1f);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionReport"));
    EXPECT_EQ(lastRequest["page"], 1);
    auto* list = reports->find<RecyclingListView>("pnl_list_back/list_report");
    auto* first = dynamic_cast<UnionReportItem*>(list->getCreatedWidgetAt(0));
    auto* second = dynamic_cast<UnionReportItem*>(list->getCreatedWidgetAt(1));
    ASSERT_TRUE(first && second);
    // The place is packed as y * 1000 + x, so 123045 is shown as x = 45 and y = 123.
    EXPECT_EQ(text(*first, "lbl_happen_position"), "A(45, 123)");
    EXPECT_EQ(text(*first, "lbl_type"), tr("union_event_report_type_plunder"));
    EXPECT_EQ(text(*first, "lbl_enemy_union"), "[RVN] Ravens");
    EXPECT_EQ(text(*first, "lbl_position"), UnionUtil::getUnionPositionName(UnionPosition::ViceLeader));
    // With an empty tag and name both the value and its title are hidden, so no lone heading is
    // left.
    EXPECT_FALSE(shown(*second, "lbl_enemy_union"));
    EXPECT_FALSE(shown(*second, "lbl_enemy_union_title"));
    EXPECT_EQ(text(*second, "lbl_type"), tr("union_event_report_type_occipied"));

    // Its detail is the mail's report window, opened at once with what the line tells of the fight.
    receive("Union/getUnionReport", R"({"page": 1, "pageCount": 2, "reportList": []})");
    forget();
    tapOn(second, "btn_check");
    advance(0.6f);
    auto* detail = view().getDialog<ReportDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EXPECT_THAT(requests, ElementsAre("Report/getReportHtmlContent")) << "no request for the line's detail first";
    // The line's own id is 2; the report is looked up by its contentId, 77.
    EXPECT_EQ(lastRequest["reportId"].asInt(), 77) << "the report is the line's content";
    EXPECT_EQ(lastRequest["reportType"].asInt(), 1);
    // These fields come from the line itself, as the answer with the report's content has not been
    // given at this point.
    const MemReport& report = detail->report();
    EXPECT_EQ(report.title, 9) << "an occupation";
    EXPECT_EQ(report.actionResult, 1);
    EXPECT_EQ(report.origincity, "Fenmoor");
    EXPECT_EQ(report.happencid, 231200);
    EXPECT_EQ(report.read, 1);
    // The title follows the kind of fight and not the thousands: 1001 and 2001 both give 7, and
    // 1002 and 2002 both give 9. The line's other fields keep their defaults.
    for (const auto& [type, title] : {std::pair{1001, 7}, {2001, 7}, {1002, 9}, {2002, 9}})
        EXPECT_EQ(alliance::reportOfLine(MemUnionReportListItem{.type = type}).title, title) << type;
}

}  // namespace
