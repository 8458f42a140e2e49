#include <fmt/format.h>

#include "engine/base/Missing.h"
#include "engine/widgets/CheckBox.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/troops/SchoolWindowTest.h"
#include "features/troops/school/TacticDialog.h"
#include "features/troops/school/TacticPanel.h"
#include "routes/City.h"
#include "ui/GameWidget.h"
#include "ui/tactic/SoldierTacticDialog.h"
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

constexpr int kTacticTab = 3;

TEST(TacticRulesTest, EachKindOfBattleReadsAndWritesItsOwnFields) {
    Records records;
    records.resist.deplunders = {{.stype = 1, .action = 1, .target = 2, .join = 0}};
    records.resist.deinvades = {{.stype = 4, .action = 1, .target = 2, .action2 = 3, .target2 = 5, .join = 1}};
    records.resist.defences = {{.stype = 3, .action = 2, .target = 7}};
    records.attack.invades = {{.action = 1, .action2 = 2, .target = 18, .target2 = 6, .stype = 11}};
    records.attack.patrolAction = 2;

    struct Case {
        BattleType type;
        int sid;
        tacticRules::Setting before;
        tacticRules::Setting after;
    };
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
        EXPECT_EQ(settingOf(records, one.type, one.sid), one.before);
        EXPECT_TRUE(tacticRules::write(records, one.type, one.sid, one.after));
        EXPECT_EQ(settingOf(records, one.type, one.sid), one.after);
        EXPECT_FALSE(tacticRules::write(records, one.type, one.sid, one.after)) << "the same values change nothing";
    }
    // The two phases of one entry stay apart, and the scouts' setting follows its two numbers.
    EXPECT_EQ(records.resist.deinvades[0].action, 2);
    EXPECT_EQ(records.resist.deinvades[0].target2, 6);
    EXPECT_EQ(records.resist.deinvades[0].join, 0);
    EXPECT_EQ(records.resist.depatrol.action, 2);
    EXPECT_EQ(records.resist.depatrol.join, 1);
    EXPECT_EQ(records.resist.depatrol.target, 3);
    EXPECT_EQ(settingOf(records, BattleType::Field, 5), std::nullopt) << "a kind without an entry has none";
    EXPECT_FALSE(tacticRules::write(records, BattleType::Plunder, 5, {1, 1, std::nullopt}));
}

TEST(TacticRulesTest, OnlyTheWallPhaseOfAnOccupationAimsAtTheWallAndArchersAlsoAtTheTower) {
    EXPECT_EQ(choices(ChooseType::Action, BattleType::Deplunder, 1), (std::vector{1, 2, 3}));
    EXPECT_EQ(choices(ChooseType::Join, BattleType::Deplunder, 1), (std::vector{0, 1}));
    EXPECT_EQ(choices(ChooseType::Target, BattleType::Plunder, 6).size(), 12u);
    const std::vector<int> archers = choices(ChooseType::Target, BattleType::InvadeWall, 6);
    ASSERT_EQ(archers.size(), 14u);
    EXPECT_EQ(archers[12], 18);
    EXPECT_EQ(archers[13], 15);
    EXPECT_EQ(choices(ChooseType::Target, BattleType::InvadeWall, 4).size(), 13u);
    EXPECT_EQ(choices(ChooseType::Target, BattleType::InvadeStreet, 6).size(), 12u);
}

TEST(TacticRulesTest, AReplyWithoutItsFirstListGivesWayWhollyToTheDefaultFile) {
    const Json::Value reply = *json::parse(R"({"cityId": 5, "deplunders": [{"stype": 2, "join": 1, "action": 1,
                                             "target": 2}], "defences": []})");
    const Json::Value defaults = *json::parse(R"({"cityId": 0, "deplunders": [], "depatrolAction": 3,
                                                "defences": [{"stype": 15, "action": 2, "target": 7}]})");
    const MemResistTactic resist = resistOrDefault(reply, defaults);
    EXPECT_EQ(resist.cityId, 0);
    EXPECT_TRUE(resist.deplunders.empty());
    ASSERT_EQ(resist.defences.size(), 1u);
    EXPECT_EQ(resist.defences[0].stype, 3) << "defences are numbered on from the last soldier";
    EXPECT_EQ(resist.depatrol.action, 3);

    const MemResistTactic unreadable = resistOrDefault(reply, std::nullopt);
    EXPECT_TRUE(unreadable.deplunders.empty() && unreadable.defences.empty());

    const Json::Value full = *json::parse(R"({"cityId": 5, "plunders": [{"stype": 2, "action": 1, "target": 2}]})");
    EXPECT_EQ(attackOrDefault(full, defaults).plunders.size(), 1u) << "a reply with its list is kept";
}

class TacticsTest : public SchoolWindowTest {
protected:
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
        forget();
        tapOn(window->tabGroup()->getButtonAt(kTacticTab));
        auto* tab = dynamic_cast<TacticPanel*>(window->featureTab());
        if (!tab) return nullptr;
        EXPECT_THAT(requests,
                    ElementsAre("Ground/getAttackTactics", "Ground/getResistTactics", "Ground/getBattleOperation"));
        receive("Ground/getResistTactics", resist);
        receive("Ground/getAttackTactics", R"({"cityId": 1, "patrolAction": 1, "plunders": [],
            "invades": [], "field": []})");
        if (allReplies)
            receive("Ground/getBattleOperation", R"({"battleOpration": {"plunderNpcCity": 0,
            "plunderPlayerCity": 1, "antiPlunder": 1, "invadeNpcCity": 0, "invadePlayerCity": 1, "antiInvade": 0,
            "field": 1}})");
        forget();
        return tab;
    }

    static TacticDialog* overview(TacticPanel* tab) {
        for (Node* child : tab->children()) {
            if (auto* found = dynamic_cast<TacticDialog*>(child)) return found;
        }
        return nullptr;
    }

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

    receive("Ground/getBattleOperation", R"({"battleOpration": {"antiPlunder": 1}})");
    tapOn(tab, "pnl_back/btn_resist_rob");
    TacticDialog* plunder = overview(tab);
    ASSERT_NE(plunder, nullptr);
    EXPECT_THAT(places(plunder), ElementsAre(Vec2{18, 510}, Vec2{253, 510}, Vec2{18, 190}));
    EXPECT_TRUE(plunder->tiles()[0]->isGrey()) << "a kind that stays out is grey";
    EXPECT_FALSE(plunder->tiles()[1]->isGrey());
    advance(0.6f);
    EXPECT_FALSE(tab->find<Widget>("pnl_back")->isVisible()) << "the tab's buttons are covered";
    plunder->slideOut();
    advance(0.6f);
    EXPECT_EQ(overview(tab), nullptr);

    // The empty attack reply gave way to the default file: every soldier kind has its tile.
    tapOn(tab, "pnl_back/btn_troop_city");
    ASSERT_NE(overview(tab), nullptr);
    EXPECT_EQ(overview(tab)->tiles().size(), 24u);
    overview(tab)->slideOut();
    advance(0.6f);

    tapOn(tab, "pnl_back/btn_resist_city");
    ASSERT_NE(overview(tab), nullptr);
    std::vector<Vec2> defences;
    for (const TacticSoldierItem* tile : overview(tab)->tiles()) {
        if (tile->battleType() == BattleType::Defence) defences.push_back(tile->position());
    }
    EXPECT_THAT(defences, ElementsAre(Vec2{18, 770}, Vec2{253, 770}));
}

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
            if (const auto* row = dynamic_cast<const SetBattleOperationItem*>(child)) {
                rows.push_back(row);
            } else if (const auto* widget = dynamic_cast<const GameWidget*>(child);
                       widget && widget->position() == place->position()) {
                heading = widget;
            }
        }
        ASSERT_EQ(rows.size(), one.rows) << one.button;
        ASSERT_NE(heading, nullptr) << one.button;
        const float drop = one.underHeading ? heading->size().height : rows[0]->size().height;
        EXPECT_FLOAT_EQ(rows[0]->position().y, place->position().y - drop) << one.button;
        if (one.rows == 2) EXPECT_FLOAT_EQ(rows[1]->position().y, rows[0]->position().y - rows[1]->size().height);
        dialog->slideOut();
        advance(0.6f);
    }
}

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
    TacticSoldierItem* workers = overview(tab)->tiles()[0];
    forget();
    tapOn(workers, "");
    advance(0.6f);
    auto* editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->combo(ChooseType::Action)->canOpen());
    EXPECT_FALSE(editor->combo(ChooseType::Target)->canOpen());
    editor->combo(ChooseType::Join)->choose(1);
    EXPECT_TRUE(editor->combo(ChooseType::Target)->canOpen());
    editor->combo(ChooseType::Target)->showList();
    EXPECT_TRUE(editor->combo(ChooseType::Target)->isOpen());
    editor->combo(ChooseType::Action)->showList();
    EXPECT_FALSE(editor->combo(ChooseType::Target)->isOpen()) << "one list at a time";
    editor->combo(ChooseType::Target)->choose(9);
    tapOn(editor, "img_dlg_container/btn_sure");
    EXPECT_THAT(requests, ElementsAre("Ground/setResistTactics"));
    EXPECT_EQ(lastRequest["cityId"], kCityId);
    EXPECT_EQ(lastRequest["deplunders"][0]["target"], 9);
    EXPECT_EQ(lastRequest["deplunders"][0]["join"], 1);
    EXPECT_EQ(lastRequest["defences"][0]["stype"], 15);
    advance(1.2f);
    EXPECT_FALSE(workers->isGrey()) << "the tile reads the change within a second";

    forget();
    tapOn(workers, "");
    advance(0.6f);
    editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    tapOn(editor, "img_dlg_container/btn_sure");
    EXPECT_TRUE(requests.empty()) << "nothing changed, nothing is sent";
}

TEST_F(TacticsTest, KindsAndValuesThatNoListKnowsAreLeftOut) {
    TacticPanel* tab = open(true, R"({"deplunders": [{"stype": -2147483648, "join": 1, "action": 1, "target": 2},
        {"stype": 99, "join": 1, "action": 1, "target": 2}, {"stype": 2, "join": 7, "action": -2147483648,
         "target": 2147483647}], "defences": [{"stype": -2147483648, "action": 1, "target": 1}]})");
    ASSERT_NE(tab, nullptr);
    tapOn(tab, "pnl_back/btn_resist_rob");
    ASSERT_NE(overview(tab), nullptr);
    ASSERT_EQ(overview(tab)->tiles().size(), 1u);
    EXPECT_FALSE(overview(tab)->tiles()[0]->isGrey()) << "a join that is neither 0 nor 1 leaves the picture";
    tapOn(overview(tab)->tiles()[0], "");
    advance(0.6f);
    auto* editor = view().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->combo(ChooseType::Action)->value(), -2147483648);
    EXPECT_THAT(engine::missingThings(), testing::IsEmpty()) << "no picture is asked for a value that is none";
}

}  // namespace
