/*
 * Opens the battle command window, answers it with a canned battle and checks that the soldier
 * rows, the edit bar and the groups on the field follow each other. The first test goes from a row
 * to the field, the second from the field to a row. Both need the fixture to set the player's uid
 * first, because the player's side comes from comparing it with the uids in the reply. The window
 * is filled when receive() delivers the battle, so rows and field units are looked up after that.
 */
#include <gtest/gtest.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/ListView.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "routes/Troops.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"

namespace {

// Equal to "attackuid" in both battles below, which puts the player on the attacking side.
constexpr int kCommander = 1;

/// The player's second-tier archers (soldier id 36) and spearmen against a bot's militia, in the command window of the
/// first round.
constexpr const char* kBattle = R"({
    "battleMainInfo": {"battleid": 9, "attackuid": 1, "attackuser": "Edmund", "attackcity": "Highgarth",
        "attackcid": 200204, "attacksoldiers": "2,4,300,36,200", "attackpos": "2,4,1200,36,1300", "resistuid": 905,
        "resistuser": "Grimwald", "resistcity": "Stonemere", "resistcid": 212214, "resistsoldiers": "1,2,400",
        "resistpos": "1,2,130", "wallhp": 0, "walllevel": 0, "fieldrange": 1500, "resistdefence": "0"},
    "attackSoldierList": [{"position": 1200, "action": 1, "target": 2, "sid": 4, "type": 4, "count": 300},
                          {"position": 1300, "action": 1, "target": 2, "sid": 36, "type": 6, "count": 200}],
    "resistSoldierList": [{"position": 130, "action": 2, "target": 4, "sid": 2, "type": 2, "count": 400}],
    "defenceList": [], "round": 0, "wallHp": 0, "attackUid": 1, "resistUid": 905, "nextRoundTime": 4102444800})";

class BattleControlDialogTest : public HandlerTest {
protected:
    BattleControlDialogTest() { writablePlayer().user.uid = kCommander; }
};

TEST_F(BattleControlDialogTest, AHigherTierGroupIsMarkedOnTheFieldWhenItsRowIsChosen) {
    routes::showBattleControl(9);
    auto* dialog = ViewController::getInstance().getDialog<BattleStrategyControlDialog>();
    ASSERT_NE(dialog, nullptr);
    receive("Battle/getBattleData", kBattle);
    ASSERT_EQ(dialog->mySide(), BattleStrategyControlDialog::MySide::Attack);
    ASSERT_EQ(dialog->attackSoldiers().size(), 2u);

    // Row 1 is the second entry of "attackSoldierList", the group with sid 36 and type 6. An id
    // that differs from its type shows up code that mixes the two.
    BattleStrategyBaseSoldierItem* archers = dialog->soldierRow(true, 1);
    ASSERT_NE(archers, nullptr);
    EXPECT_EQ(archers->data().soldier.sid, 36);
    archers->press();
    ASSERT_NE(dialog->editBar(), nullptr);
    EXPECT_EQ(dialog->editBar()->sid(), 36);
    EXPECT_TRUE(dialog->field()->fromCircle()->isVisible()) << "the archers' circle, though their id is not a kind";
    // The field's units are keyed by soldier id, so the archers are found under 36 and not under
    // 6. at() throws if the key is missing.
    EXPECT_TRUE(dialog->field()->attackUnits().at(36)->isFlashing());
    EXPECT_FALSE(dialog->field()->attackUnits().at(4)->isFlashing());
}

TEST_F(BattleControlDialogTest, ASoldierTouchedOnTheFieldOpensItsRowAndScrollsOnlyForARowOutOfSight) {
    routes::showBattleControl(9);
    auto* dialog = ViewController::getInstance().getDialog<BattleStrategyControlDialog>();
    ASSERT_NE(dialog, nullptr);
    // Eight groups of the player's: more than the list shows at once.
    std::string groups, counts, positions;
    // Writes the same eight groups three times: as JSON objects, as id and count pairs
    // ("1,50,2,50") and as id and position pairs ("1,1200,2,1200"). The comma goes before each
    // entry but the first.
    for (int sid = 1; sid <= 8; ++sid) {
        const std::string id = std::to_string(sid), comma = sid == 1 ? "" : ",";
        groups += comma + R"({"position": 1200, "action": 1, "target": 2, "sid": )" + id + R"(, "type": )" + id +
                  R"(, "count": 50})";
        counts += comma + id + ",50";
        positions += comma + id + ",1200";
    }
    const std::string battle = R"({"battleMainInfo": {"battleid": 9, "attackuid": 1, "attacksoldiers": ")" + counts +
                               R"(", "attackpos": ")" + positions +
                               R"(", "resistuid": 905, "resistsoldiers": "1,2,400", "resistpos": "1,2,130",
        "walllevel": 0, "fieldrange": 1500},
        "attackSoldierList": [)" +
                               groups +
                               R"(], "resistSoldierList": [{"position": 130, "action": 2, "target": 4, "sid": 2,
        "type": 2, "count": 400}], "defenceList": [], "round": 0, "attackUid": 1, "resistUid": 905,
        "nextRoundTime": 4102444800})";
    receive("Battle/getBattleData", battle);
    ASSERT_EQ(dialog->attackSoldiers().size(), 8u);
    auto* list = dialog->find<engine::ListView>("panel_attack_soldiers/panel_soldiers");
    ASSERT_NE(list, nullptr);
    // A row counts as in sight when any part of it overlaps the list. Its box is shifted by the
    // scroll offset, then its top must lie above the lower edge and its bottom below the upper
    // one.
    const auto inSight = [list](int index) {
        const engine::Rect place = list->itemAt(index)->boundingBox();
        return place.maxY() + list->innerOffset().y > 0 && place.minY() + list->innerOffset().y < list->size().height;
    };
    ASSERT_TRUE(inSight(0));
    ASSERT_FALSE(inSight(7)) << "the fixture needs a row out of sight";

    const engine::Vec2 before = list->innerOffset();
    // Soldier id 1 is row 0, which the check above found in sight, so the offset has to stay
    // exactly as it was. The second argument is the resisting group, and there is none here.
    dialog->onReplaySoldierTouched(dialog->field()->attackUnits().at(1), nullptr);
    ASSERT_NE(dialog->editBar(), nullptr);
    EXPECT_EQ(dialog->editBar()->sid(), 1);
    EXPECT_EQ(list->innerOffset().y, before.y) << "a row in sight is pressed where it stands";

    // Two nulls are a touch on no group. It closes the edit bar, so the bar found after the next
    // touch must come from that touch.
    dialog->onReplaySoldierTouched(nullptr, nullptr);
    EXPECT_EQ(dialog->editBar(), nullptr);
    // Soldier id 8 is row 7, the one that was out of sight before.
    dialog->onReplaySoldierTouched(dialog->field()->attackUnits().at(8), nullptr);
    ASSERT_NE(dialog->editBar(), nullptr);
    EXPECT_EQ(dialog->editBar()->sid(), 8);
    EXPECT_TRUE(inSight(7)) << "the list is brought to the row";
}

}  // namespace
