/*
 * Builds a battle field with its groups of soldiers, its wall and its defences in a test scene and
 * checks its layout, the replay of rounds over time and the way it is drawn. makeField() sets up a
 * field from header() and records round starts and ends in `events`; its end listener also starts
 * the next round, so a replay runs on by itself. Replay steps are comma lists made by stepText(),
 * joined by semicolons. Time passes through advance(), and actions are driven by hand with step()
 * and update(). The drawing tests begin with needGraphics() and compare pixels, triangles or draw
 * calls.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "features/battle/field/BattleStrategyField.h"
#include "features/battle/field/BulkActions.h"
#include "features/battle/field/ReplayUnits.h"
#include "support/EngineTest.h"
#include "support/game/UiTest.h"

using testing::ElementsAre;

namespace {

using engine::Director;

// Writes one replay step: {1, 1, 4} becomes "1,1,4". The comma depends on the text so far, so the
// first number gets none.
std::string stepText(std::initializer_list<int> values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

class BattleFieldTest : public UiTest {
protected:
    // The sheets are loaded before any unit is made, so that units and frameNamed() find their
    // frames by name.
    BattleFieldTest() {
        for (const char* sheet : {"Images/battlereplay_ground.plist", "Images/battlereplay_soldier_animation.plist"})
            Director::get().spriteFrames().loadSheet(sheet);
    }

    BattleStrategyField* makeField(const MemBattleMainInfo& header) {
        // After the size come the left, right, top and bottom edges. The play area is thus 1080
        // wide and 396 high, and the numbers in the layout tests rest on that.
        auto* field = BattleStrategyField::createWithConfig({1280, 536}, 100, 1180, 416, 20);
        view().getCurrentSubScene()->getUILayer()->addChild(field);
        field->addRoundStartListener([this](int round) { events.push_back("start " + std::to_string(round)); });
        // The end is recorded before the next round starts, which keeps "end 1" ahead of "start 2"
        // in `events`.
        field->addRoundEndListener([this, field](int round) {
            events.push_back("end " + std::to_string(round));
            field->startNextRound();
        });
        field->prepareShow(header);
        return field;
    }

    // Positions count from the defenders' edge on the right. On a range of 1000 and a width of
    // 1080, position 900 lies at 1180 - 972 = 208 and position 300 at 1180 - 324 = 856.
    static MemBattleMainInfo header() {
        MemBattleMainInfo info;
        info.fieldrange = 1000;
        info.attacksoldiers = {{4, 300}, {7, 100}};
        info.attackpos = {{4, 900}, {7, 950}};
        info.resistsoldiers = {{6, 200}};
        info.resistpos = {{6, 300}};
        info.walllevel = 3;
        info.wallhp = 500;
        info.resistdefence = {{1, 20}, {3, 5}};
        return info;
    }

    // Tests compare frames by pointer, so a unit's frame matches only if it is the very object
    // held by the cache.
    static const engine::SpriteFrame* frameNamed(const char* name) {
        return Director::get().spriteFrames().frame(name);
    }

    std::vector<std::string> events;
};

TEST_F(BattleFieldTest, GroupsStandInRowsByKindAtTheirPositionsAndCrowdedSidesShrink) {
    MemBattleMainInfo info = header();
    info.resistsoldiers[12] = 5;  // no position: at the defenders' edge
    info.attacksoldiers[9] = 7;   // none either: at the attackers' edge
    BattleStrategyField* field = makeField(info);
    const auto& attack = field->attackUnits();
    ASSERT_EQ(attack.size(), 3u);
    EXPECT_EQ(attack.at(4)->getViewLayoutIndex(), 0) << "the lower kind stands on the higher row";
    EXPECT_GT(attack.at(4)->position().y, attack.at(7)->position().y);
    // A row is narrower or wider than the field, so the x on screen is turned back into a flat one
    // before it is compared. The arguments are the row's index and the number of rows on that
    // side.
    EXPECT_FLOAT_EQ(field->toFlatX(attack.at(4)->position().x, 0, 3), field->flatXOfPosition(900));
    EXPECT_FLOAT_EQ(field->toFlatX(attack.at(9)->position().x, 2, 3), field->getViewFieldLeft());
    EXPECT_FLOAT_EQ(field->toFlatX(field->resistUnits().at(12)->position().x, 1, 2), field->getViewFieldRight());
    EXPECT_FLOAT_EQ(attack.at(4)->scale(), 1.0f);
    EXPECT_EQ(field->defenceUnits().size(), 2u);
    ASSERT_NE(field->wall(), nullptr);

    // With the 9 added above, the attackers now have nine groups. The check looks at the two
    // resisting groups, so a crowd on one side shrinks the other as well.
    for (int sid = 1; sid <= 8; ++sid) info.attacksoldiers[sid] = 10;
    field->prepareShow(info);
    for (const auto& [sid, unit] : field->resistUnits()) EXPECT_FLOAT_EQ(unit->scale(), 0.8f) << "eight on one side";

    // The header still names wall points and defences, but the level alone decides whether a wall
    // stands and whether its defences are placed.
    info.walllevel = 0;
    field->prepareShow(info);
    EXPECT_EQ(field->wall(), nullptr);
    EXPECT_TRUE(field->defenceUnits().empty()) << "no defences without a wall";
}

TEST_F(BattleFieldTest, RowsNarrowTowardsTheTopAndPositionsMapAcrossAndBack) {
    // Left 100, right 1180, top 416, bottom 20, a field of 1000: the numbers of the drawing, worked by hand.
    BattleStrategyField* field = makeField(header());
    // The sides of the field lean by 5.4 degrees, so `t` is the width lost or gained at one side
    // per unit of height.
    const float width = 1080, height = 396, t = std::tan(5.4f * 3.14159265f / 180);
    struct Case {
        int index, count;
    };
    for (const Case& c : {Case{0, 1}, Case{0, 3}, Case{1, 3}, Case{2, 3}, Case{4, 8}}) {
        const float n = static_cast<float>(c.count), i = static_cast<float>(c.index);
        const std::string what = std::to_string(c.index) + " of " + std::to_string(c.count);
        // Rows share the height evenly with a gap at both ends, and row 0 is the highest. Row 1 of
        // 3 lies at (3 - 1) × 396 / 4 + 20 = 218.
        EXPECT_NEAR(field->rowY(c.index, c.count), (n - i) * height / (n + 1) + 20, 0.01f) << what;
        // The middle row has the full width: for row 1 of 3 the two terms cancel and leave 1080.
        // Row 0 of 3 comes to about 1061.3 and row 2 to about 1098.7.
        const float rowWidth = width - height * t + (i + 1) * 2 * height * t / (n + 1);
        EXPECT_NEAR(field->rowWidth(c.index, c.count), rowWidth, 0.01f) << what;
        for (const float flat : {100.0f, 640.0f, 1000.0f}) {
            // Rows are scaled about the middle of the field, so flat 640 stays at 640 in whatever
            // row, while points near the edges shift.
            const float inRow = rowWidth / width * (flat - 100) + (width - rowWidth) * 0.5f + 100;
            EXPECT_NEAR(field->toRowX(flat, c.index, c.count), inRow, 0.01f) << what << " at " << flat;
            EXPECT_NEAR(field->toFlatX(inRow, c.index, c.count), flat, 0.01f) << what << " at " << flat;
        }
    }
    EXPECT_FLOAT_EQ(field->flatXOfPosition(0), 1180);
    EXPECT_FLOAT_EQ(field->flatXOfPosition(1000), 100);
    // Position 250 gives 1180 - 270 = 910.
    EXPECT_FLOAT_EQ(field->flatXOfPosition(250), 1180 - 250 * width / 1000);
}

TEST_F(BattleFieldTest, ATouchNamesTheGroupOfEachSideWhoseAreaHoldsIt) {
    BattleStrategyField* field = makeField(header());
    std::vector<std::pair<int, int>> touched;  // soldier ids, 0 for none
    field->addSoldierTouchedListener([&](BaseReplaySoldier* attack, BaseReplaySoldier* resist) {
        touched.emplace_back(attack ? attack->getSoldierId() : 0, resist ? resist->getSoldierId() : 0);
    });
    // The touch area is in the unit's own coordinates, so its middle is converted to world
    // coordinates before the tap.
    const auto middleOf = [](const BaseReplaySoldier* unit) {
        const engine::Rect area = unit->getTouchRect();
        return unit->convertToWorldSpace({area.x + area.width / 2, area.y + area.height / 2});
    };
    advance(0.6f);
    tap(middleOf(field->attackUnits().at(4)));
    tap(middleOf(field->resistUnits().at(6)));
    // At y 500 the tap is above the field's top of 416, where no group stands. The listener is
    // still told, with null for both sides.
    tap(field->convertToWorldSpace({640, 500}));
    EXPECT_THAT(touched, ElementsAre(std::pair(4, 0), std::pair(0, 6), std::pair(0, 0)));
}

TEST_F(BattleFieldTest, RoundsPlayInTurnAndAGapStopsThePlayQuietly) {
    BattleStrategyField* field = makeField(header());
    EXPECT_FALSE(field->roundTip()->isVisible()) << "no banner before the first round";
    BattleReplayInfo replay;
    // Round 1 ends in a semicolon and round 2 does not, and both have to play.
    replay.addRound(1, stepText({1, 1, 4, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + ";");
    replay.addRound(2, stepText({1, 1, 7, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    field->playFullReplay(replay);
    EXPECT_TRUE(field->isPlayingRound());
    EXPECT_TRUE(field->roundTip()->isVisible());
    // The banner fades while the round is already running, so it is checked once during the fade
    // and again after both rounds.
    advance(0.6f);
    EXPECT_TRUE(field->roundTip()->isVisible()) << "still fading";
    advance(5.4f);
    EXPECT_THAT(events, ElementsAre("start 1", "end 1", "start 2", "end 2"));
    EXPECT_FALSE(field->isPlayingRound());
    EXPECT_EQ(field->roundTip()->digits(), "2");
    EXPECT_FALSE(field->roundTip()->isVisible()) << "faded out, the banner is not drawn unseen";

    events.clear();
    BattleReplayInfo gap;
    gap.addRound(1, "");
    gap.addRound(3, "");
    // The field has just played to its end, so it is put back before another replay is started on
    // it.
    field->resetReplay();
    field->playFullReplay(gap);
    advance(6);
    // The end of round 1 makes the listener start round 2. The start is told, but the replay holds
    // no such round, so play stops there and round 3 is not reached.
    EXPECT_THAT(events, ElementsAre("start 1", "end 1", "start 2")) << "round 2 is missing: no end for it";
    EXPECT_FALSE(field->isPlayingRound());
}

TEST_F(BattleFieldTest, AStepEndsAfterTheLastHitAndStepsWithoutTheirUnitsAreSkipped) {
    BattleStrategyField* field = makeField(header());
    std::vector<std::string> hits;
    // An entry reads side/kind/id/lost for the unit that was struck. The two unnamed numbers are
    // left out of it.
    field->addUnitHitListener(
        [&](BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int, int, int lost) {
            hits.push_back(std::to_string(static_cast<int>(side)) + "/" + std::to_string(static_cast<int>(kind)) + "/" +
                           std::to_string(id) + "/" + std::to_string(lost));
        });
    BattleReplayInfo replay;
    // An unknown actor, a target that is not there, then a fight with a fight-back, and the wall falls.
    replay.addRound(1, stepText({1, 1, 40, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + ";" +
                           stepText({1, 1, 4, 2, 0, 1, 10, 1, 11, 5, 5, 0, 0, 0, 0, 0, 0}) + ";" +
                           stepText({1, 1, 4, 2, 0, 1, 900, 1, 6, 200, 50, 150, 1, 300, 300, 30, 270}) + ";" +
                           stepText({1, 1, 7, 2, 0, 1, 500, 3, 0, 500, 500, 0, 0, 0, 0, 0, 0}) + ";" +
                           // A count below none still ends the step, as a death.
                           stepText({2, 1, 6, 2, 0, 1, 10, 1, 7, 100, 105, -5, 0, 0, 0, 0, 0}));
    field->playFullReplay(replay);
    advance(8);
    // The first two steps leave no entry, and a step with a fight-back leaves two, the target's
    // first. The wall is reported with id 0.
    EXPECT_THAT(hits, ElementsAre("2/1/6/50", "1/1/4/30", "2/2/0/500", "1/1/7/105"));
    // The last step takes 105 from a group of 100 and gives -5 as the rest. The group is held at
    // 0.
    EXPECT_EQ(field->attackUnits().at(7)->getCount(), 0);
    EXPECT_EQ(field->attackUnits().at(4)->getCount(), 270);
    EXPECT_EQ(field->resistUnits().at(6)->getCount(), 150);
    EXPECT_TRUE(field->wall()->isDestroyed());
    // No hit on a defence was heard above, so these counts fell to 0 with the wall.
    for (const auto& [type, defence] : field->defenceUnits()) EXPECT_EQ(defence->getCount(), 0) << type;
    EXPECT_THAT(events, ElementsAre("start 1", "end 1"));

    // Resetting brings back the counts of the header, 300 and 5, and the wall with them.
    field->resetReplay();
    EXPECT_FALSE(field->wall()->isDestroyed());
    EXPECT_EQ(field->attackUnits().at(4)->getCount(), 300);
    EXPECT_EQ(field->defenceUnits().at(3)->getCount(), 5);
}

TEST_F(BattleFieldTest, AFrontLineFollowsDeathsAndAHoldingGroupDrawsItBackToTheFront) {
    BattleStrategyField* field = makeField(header());
    // Attackers advance to the right, so the front is the largest x on their side: 208 for group
    // 4, with group 7 behind it at 1180 - 1026 = 154.
    const float front = field->flatXOfPosition(900), behind = field->flatXOfPosition(950);
    EXPECT_NEAR(field->frontAttackX(), front, 0.01f);
    BattleReplayInfo replay;
    // The defenders kill the foremost group; then the one behind it holds its place.
    replay.addRound(1, stepText({2, 1, 6, 2, 0, 1, 10, 1, 4, 300, 300, 0, 0, 0, 0, 0, 0}));
    replay.addRound(2, stepText({1, 1, 7, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    field->playFullReplay(replay);
    // This listener takes the place of the one from makeField(): a single "end 1" is heard, and
    // round 2 waits for startNextRound(). That pause lets the line be measured between the rounds.
    field->addRoundEndListener([this](int round) { events.push_back("end " + std::to_string(round)); });
    advance(3);
    ASSERT_THAT(events, ElementsAre("start 1", "end 1"));
    // With group 4 dead the line rests at 154 - 4 = 150. Group 7 holding its place in round 2
    // moves it up to 154 exactly.
    EXPECT_NEAR(field->frontAttackX(), behind - 4, 0.01f) << "a death leaves the line just short of the next";
    field->startNextRound();
    advance(3);
    EXPECT_NEAR(field->frontAttackX(), behind, 0.01f);
}

TEST_F(BattleFieldTest, PausingHoldsTheStepWhereItIs) {
    BattleStrategyField* field = makeField(header());
    BattleReplayInfo replay;
    replay.addRound(1, stepText({1, 1, 4, 1, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    field->playFullReplay(replay);
    advance(0.9f);  // the banner has gone and the walk has begun
    // Pausing must stop the walk but not end the round, so isPlayingRound() stays true through the
    // wait. After resuming, the same step goes on and the round ends once.
    field->pauseReplay();
    const float x = field->attackUnits().at(4)->position().x;
    advance(2);
    EXPECT_FLOAT_EQ(field->attackUnits().at(4)->position().x, x);
    EXPECT_TRUE(field->isPlayingRound());
    field->resumeReplay();
    advance(2);
    EXPECT_GT(field->attackUnits().at(4)->position().x, x);
    EXPECT_THAT(events, ElementsAre("start 1", "end 1"));
}

TEST_F(BattleFieldTest, AFieldWithoutLengthOrWidthStillLaysOutAndPlays) {
    MemBattleMainInfo info = header();
    // A range of 0, together with a field of no width below, would turn a plain division into
    // infinity or NaN. isfinite() at the end catches both in the units' positions.
    info.fieldrange = 0;
    auto* field = BattleStrategyField::createWithConfig({0, 0}, 0, 0, 0, 0);
    view().getCurrentSubScene()->getUILayer()->addChild(field);
    field->prepareShow(info);
    BattleReplayInfo replay;
    // The group walks 300 and then strikes defence 3, which falls from 5 to 4, so a move and a hit
    // are both played on the flat field.
    replay.addRound(1, stepText({1, 1, 4, 1, 300, 1, 10, 2, 3, 5, 1, 4, 0, 0, 0, 0, 0}));
    field->playFullReplay(replay);
    advance(5);
    EXPECT_FALSE(field->isPlayingRound());
    for (const auto& [sid, unit] : field->attackUnits()) EXPECT_TRUE(std::isfinite(unit->position().x)) << sid;
}

TEST_F(BattleFieldTest, AGroupTakesItsKindsFormationLookAndCount) {
    struct Case {
        int sid, kind;
    };
    // Ids 63 to 74 run in step with the kinds: 63 gives 1, 64 gives 2 and 74 gives 12. Ids 99, 25
    // and 0 come out as 5. This differs from convertSoldierIdToSoldierType(), which gives 1 for
    // 25.
    for (const Case& c : {Case{99, 5}, Case{25, 5}, Case{63, 1}, Case{64, 2}, Case{16, 6}, Case{74, 12}, Case{0, 5}}) {
        EXPECT_EQ(engine::create<BaseReplaySoldier>(c.sid)->getSoldierType(), c.kind) << c.sid;
    }

    auto* archers = addWidget<BaseReplaySoldier>(6);
    archers->prepareShow(0, BattleReplaySide::Resist);
    ASSERT_EQ(archers->figures().size(), 9u);
    // The resisting side is the mirrored one. A flipped figure needs its anchor mirrored as well,
    // 1 - 0.276 or about 0.724, or it would stand beside its place; the height is untouched.
    EXPECT_TRUE(archers->figures()[0]->isFlippedX());
    EXPECT_FLOAT_EQ(archers->figures()[0]->anchorPoint().x, 1 - 0.27617021f);
    EXPECT_FLOAT_EQ(archers->figures()[0]->anchorPoint().y, 0.35684211f);
    EXPECT_EQ(archers->figures()[0]->opacity(), 0) << "a group of none is not seen";
    EXPECT_EQ(archers->figures()[0]->frame(), frameNamed("archer_idle_1.png"));

    auto* spears = addWidget<BaseReplaySoldier>(4);
    spears->prepareShow(1234567, BattleReplaySide::Attack);
    // Large counts are shortened to one decimal, cut down from 1,234,567 to "1.2m". The short form
    // starts at 1000, so 999 stays as it is.
    EXPECT_EQ(spears->countTip()->text(), "1.2m");
    for (auto [count, text] : {std::pair{999, "999"}, std::pair{1000, "1.0k"}}) {
        spears->setCount(count);
        EXPECT_EQ(spears->countTip()->text(), text);
    }
    // The place of the count is worked out when the idle starts, so startIdle() is called again
    // after each move. For attackers the switch lies just above x 270.
    spears->setPositionX(270);
    spears->startIdle();
    EXPECT_FLOAT_EQ(spears->countTip()->position().x, 0) << "in front of the formation";
    spears->setPositionX(270.5f);
    spears->startIdle();
    EXPECT_FLOAT_EQ(spears->countTip()->position().x, -60) << "behind it";

    bool went = false;
    // No time passes between this call and the check, so the callback has to run inside forward()
    // itself, and the group stays where it was.
    spears->forward(0.2f, 0.6f, [&] { went = true; });
    EXPECT_TRUE(went) << "a move below a pixel goes on at once";
    EXPECT_FLOAT_EQ(spears->position().x, 270.5f);
}

TEST_F(BattleFieldTest, AFormationsRanksMarkTouchAndTipFollowItsKindAndSide) {
    // columns × column spacing, rows × row spacing, and the nudge of the mark for 2 × 2, 3 × 3 and 1 × 2
    struct Case {
        int sid;
        BattleReplaySide side;
        int columns, rows;
        float columnSpacing, rowSpacing, rowShift, nudgeX, nudgeY;
    };
    const auto attack = BattleReplaySide::Attack, resist = BattleReplaySide::Resist;
    for (const Case& c : {Case{2, attack, 3, 3, 18, 10, 1, 5, 0}, Case{6, resist, 3, 3, 22, 12, 2, 5, 0},
                          Case{7, attack, 2, 2, 45, 24, 2, 5, -5}, Case{12, resist, 2, 2, 70, 30, 3, 5, -5},
                          Case{9, attack, 1, 2, 100, 27, 3, 0, -5}, Case{9, resist, 1, 2, 100, 27, 3, 0, -5}}) {
        auto* unit = addWidget<BaseReplaySoldier>(c.sid);
        unit->prepareShow(10, c.side);
        const bool left = c.side == attack;
        const std::string what = std::to_string(c.sid) + (left ? " attacking" : " resisting");
        const float width = static_cast<float>(c.columns) * c.columnSpacing;
        const float height = static_cast<float>(c.rows) * c.rowSpacing;
        // The mark lies at half the formation's width plus a nudge, towards the side's own rear.
        // Attacking kind 2 is 3 × 18 = 54 wide and 3 × 10 = 30 high, so its mark is at (-32, 15).
        const engine::Vec2 mark = unit->getSpillBloodPos();
        EXPECT_FLOAT_EQ(mark.x, (left ? -1 : 1) * (width * 0.5f + c.nudgeX)) << what;
        EXPECT_FLOAT_EQ(mark.y, height * 0.5f + c.nudgeY) << what;
        const engine::Rect touch = unit->getTouchRect();
        // The touch area is the formation with a margin of 10 all round. For the same kind it is
        // 74 by 50, starting at (-64, -10), because attackers extend to the left of their position
        // and defenders to the right.
        EXPECT_FLOAT_EQ(touch.width, 20 + width) << what;
        EXPECT_FLOAT_EQ(touch.height, 20 + height) << what;
        EXPECT_FLOAT_EQ(touch.y, -10) << what;
        EXPECT_FLOAT_EQ(touch.x, left ? -width - 10 : -10) << what;
        ASSERT_EQ(unit->figures().size(), static_cast<std::size_t>(c.columns * c.rows)) << what;
        // Figure (column 0, row 1) stands a row up and a row shift along; (column 1, row 0) a column back.
        EXPECT_FLOAT_EQ(unit->figures()[1]->position().x, left ? c.rowShift : -c.rowShift) << what;
        EXPECT_FLOAT_EQ(unit->figures()[1]->position().y, c.rowSpacing) << what;
        // Figures are stored a column at a time, so the index `rows` is the first figure of the
        // second column. The 1 × 2 formations have no such figure.
        if (c.columns > 1)
            EXPECT_FLOAT_EQ(unit->figures()[c.rows]->position().x, left ? -c.columnSpacing : c.columnSpacing) << what;
    }

    auto* archers = addWidget<BaseReplaySoldier>(6);
    archers->prepareShow(10, BattleReplaySide::Resist);
    archers->setPositionX(1020);
    archers->startIdle();
    // The 66 is the full width of this formation, 3 × 22.
    EXPECT_FLOAT_EQ(archers->countTip()->position().x, 66) << "a resisting group at 1020 or less: tip in front";
    archers->setPositionX(1020.5f);
    archers->startIdle();
    EXPECT_FLOAT_EQ(archers->countTip()->position().x, 0) << "from 1020.5 on: behind it";
}

TEST_F(BattleFieldTest, AFallenWallEmptiesItsDefencesAndADefencesHitIsAPause) {
    auto* wall = addWidget<ReplayWall>();
    wall->prepareShow(100, BattleReplaySide::Resist);
    auto* trap = BaseReplayDefence::create(1, wall);
    auto* tower = BaseReplayDefence::create(3, wall);
    for (auto* defence : {trap, tower}) {
        // A defence is made with its wall and also added to it. The wall's list is how a falling
        // wall reaches its defences.
        wall->addDefence(defence);
        defence->prepareShow(5, BattleReplaySide::Resist);
    }
    // Types 1, 2 and 3 give a defence in these tests, while the unknown type 6 gives null rather
    // than a unit.
    EXPECT_EQ(BaseReplayDefence::create(6, wall), nullptr);
    wall->setCount(0);
    EXPECT_EQ(trap->getCount(), 0);
    EXPECT_EQ(tower->getCount(), 0);

    struct Case {
        const char* what;
        bool death;
        float pause;
    };
    for (const Case& c : {Case{"survives", false, 1.5f}, Case{"falls", true, 0.2f}}) {
        auto* defence = BaseReplayDefence::create(2, wall);
        wall->addDefence(defence);
        defence->prepareShow(5, BattleReplaySide::Resist);
        bool done = false;
        if (c.death)
            defence->hitToDeath(1, 4, 10, 5, 5, 0, [&] { done = true; });
        else
            defence->hit(1, 4, 10, 5, 1, 4, [&] { done = true; });
        // The checks stand 0.05 seconds on either side of the expected pause. A survivor is still
        // waiting at 1.45 and done by 1.55, a falling defence at 0.15 and 0.25.
        advance(c.pause - 0.05f);
        EXPECT_FALSE(done) << c.what;
        advance(0.1f);
        EXPECT_TRUE(done) << c.what;
    }

    auto* spears = addWidget<BaseReplaySoldier>(4);
    spears->prepareShow(100, BattleReplaySide::Attack);
    bool done = false;
    // Kind 2 with id 1 names the trap as the striker, and 100, 20, 80 are the counts before, lost
    // and left. The new count is held back until between 0.6 and 0.7 seconds.
    spears->hit(2, 1, 50, 100, 20, 80, [&] { done = true; });  // a trap springs, forward and back
    advance(0.6f);
    EXPECT_EQ(spears->getCount(), 100) << "the count falls when the trap has closed";
    advance(0.1f);
    EXPECT_EQ(spears->getCount(), 80);
}

TEST_F(BattleFieldTest, TheWallBreaksAndADefencesStrikeWaitsForItsEffect) {
    auto* wall = addWidget<ReplayWall>();
    // A wall shown with a count of 0 stands broken from the start, with no hit to break it.
    wall->prepareShow(0, BattleReplaySide::Resist);
    EXPECT_EQ(wall->body()->frame(), frameNamed("battlereplay_wall_body_destroy.png"));
    EXPECT_FLOAT_EQ(wall->body()->position().x, -89);

    auto* spears = addWidget<BaseReplaySoldier>(4);
    spears->prepareShow(100, BattleReplaySide::Attack);
    bool done = false;
    // The same hit as the trap's but from defence 3, whose effect takes longer: the count is still
    // 100 after 1.1 seconds, and the callback has come by 2.1.
    spears->hit(2, 3, 50, 100, 20, 80, [&] { done = true; });  // a tower's arrows
    advance(1.1f);
    EXPECT_FALSE(done);
    EXPECT_EQ(spears->getCount(), 100) << "the count falls when the arrows land";
    advance(1.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(spears->getCount(), 80);
}

TEST_F(BattleFieldTest, AFormationDrawsAsItsFiguresWouldOneByOne) {
    needGraphics();
    auto* archers = addWidget<BaseReplaySoldier>(6);
    archers->prepareShow(100, BattleReplaySide::Resist);
    archers->countTip()->setVisible(false);
    archers->setPosition({60, 30});
    // In a step of the walk: an idle frame is drawn from the formation's ranks (below).
    archers->setBulkDisplayFrame(Director::get().spriteFrames().frame("archer_walk_2.png"));
    const auto& figures = archers->figures();
    const engine::Node& batch = *figures.front()->parent();
    // Figures drawn one by one skip the visits of the unit and of the batch, so both transforms
    // are put together here to place them as the whole formation would.
    const engine::Transform toBatch = archers->toParent() * batch.toParent();
    engine::Renderer& renderer = Director::get().renderer();
    const engine::Color4 empty(engine::kBlack, 0);
    const auto picture = [&](const std::function<void()>& paint) {
        return renderer.renderOffscreen(160, 100, empty, paint);
    };
    // The changes pile up, since nothing is undone between looks. The last picture is also
    // brightened, with one figure fading and one hidden.
    const std::vector<std::pair<const char*, std::function<void()>>> looks{
        {"alike", [] {}},
        {"flashing", [&] { archers->setBulkBrightness(1.6f); }},
        {"one fading, one hidden",
         [&] {
             figures[4]->setOpacity(90);
             figures[7]->setVisible(false);
         }},
        {"one of another frame", [&] { figures[2]->setFrameName("archer_attack_3.png"); }},
    };
    for (const auto& [name, change] : looks) {
        change();
        const engine::Image whole = picture([&] { archers->visit(renderer, {}); });
        const engine::Image oneByOne = picture([&] {
            for (const auto& figure : batch.children()) figure->visit(renderer, toBatch);
        });
        // The pixels must be equal without tolerance. The second check makes sure that the two
        // pictures do not agree merely by being blank.
        EXPECT_TRUE(std::ranges::equal(whole.pixels(), oneByOne.pixels())) << name;
        EXPECT_TRUE(std::ranges::any_of(whole.pixels(), [&](engine::Color4 c) { return c != empty; })) << name;
    }
}

TEST_F(BattleFieldTest, AnIdleFormationIsOneQuadOfItsRanksThatShowsWhatItsFiguresWouldOnEitherSide) {
    needGraphics();
    engine::Renderer& renderer = Director::get().renderer();
    const engine::Color4 grass(72, 128, 56, 255);
    // Drawn on an opaque ground, as on the field, and with the triangles that each way hands to GL.
    const auto picture = [&](const std::function<void()>& paint) {
        // The triangle counter keeps running, so the count before the drawing is taken off to get
        // the cost of this picture alone.
        const int before = renderer.stats().triangles;
        engine::Image image = renderer.renderOffscreen(400, 160, grass, paint);
        return std::pair(std::move(image), renderer.stats().triangles - before);
    };
    // Covers each kind on both sides and in each of its idle frames, because mirrored figures and
    // changed frames need ranks of their own.
    for (int kind = 1; kind <= kReplaySoldierKindCount; ++kind) {
        for (const BattleReplaySide side : {BattleReplaySide::Attack, BattleReplaySide::Resist}) {
            auto* unit = addWidget<BaseReplaySoldier>(kind);
            unit->prepareShow(100, side);
            unit->countTip()->setVisible(false);
            unit->setPosition({200, 30});
            const auto& figures = unit->figures();
            const engine::Node& batch = *figures.front()->parent();
            const engine::Transform toBatch = unit->toParent() * batch.toParent();
            const ReplaySoldierKind& row = unit->kind();
            for (int frame = 1; frame <= row.frames.idle; ++frame) {
                const std::string name = std::string(row.prefix) + "_idle_" + std::to_string(frame) + ".png";
                unit->setBulkDisplayFrame(Director::get().spriteFrames().frame(name));
                // Once through the unit, which may use its prepared ranks, and once figure by
                // figure as the measure. Two triangles, one quad, show that the ranks were used;
                // nine figures would need at least 18.
                const auto [whole, wholeTriangles] = picture([&] { unit->visit(renderer, {}); });
                const auto [oneByOne, figureTriangles] = picture([&] {
                    for (const auto& figure : batch.children()) figure->visit(renderer, toBatch);
                });
                const std::string what = name + (side == BattleReplaySide::Resist ? ", facing left" : "");
                // A figure drawn on its own is a quad, or its bands where they leave out its clear margins.
                EXPECT_EQ(wholeTriangles, 2) << what;
                EXPECT_GE(figureTriangles, 2 * static_cast<int>(figures.size())) << what;
                // Keeps the largest difference in red, green or blue at any pixel. One bad pixel
                // is enough to fail, which an average would hide.
                int worst = 0;
                for (std::size_t i = 0; i < whole.pixels().size(); ++i) {
                    const engine::Color4 a = whole.pixels()[i], b = oneByOne.pixels()[i];
                    worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                }
                // Blended once where the figures are blended one over another, a translucent edge may round apart.
                EXPECT_LE(worst, 3) << what << ": the ranks differ from the figures by that much";
                EXPECT_TRUE(std::ranges::any_of(whole.pixels(), [&](engine::Color4 c) { return c != grass; })) << what;
            }
            // Figures turned upside down after the ranks were drawn stand otherwise, so they draw one by one.
            unit->setBulkFlipY(true);
            EXPECT_GE(picture([&] { unit->visit(renderer, {}); }).second, 2 * static_cast<int>(figures.size()));
            unit->setBulkFlipY(false);
            // A fading formation shows its figures through each other, so it draws them one by one.
            unit->setBulkOpacity(128);
            EXPECT_GE(picture([&] { unit->visit(renderer, {}); }).second, 2 * static_cast<int>(figures.size()));
            // Takes the unit off the screen before the next kind and side are added.
            unit->removeFromParent();
        }
    }
}

TEST_F(BattleFieldTest, ACrowdedSidesCountIsLaidOutAtTheSizeItShowsAndSettlesIntoOnePicture) {
    needGraphics();
    engine::Renderer& renderer = Director::get().renderer();
    const engine::Color4 grass(72, 128, 56, 255);
    for (const float scale : {1.0f, 0.8f}) {
        auto* unit = addWidget<BaseReplaySoldier>(4);
        unit->prepareShow(1000, BattleReplaySide::Attack);
        unit->setScale(scale);
        UnitCountTip* tip = unit->countTip();
        // The tip is told its final scale apart from the unit's own, since a crowded side is drawn
        // at 0.8 and the text is laid out for that size.
        tip->setShownScale(scale);
        const engine::Transform toWorld = engine::Transform::translation({20, 40}) * unit->toParent();
        // Each frame draws the tip alone; the text holds still, so after a few frames it is one picture.
        int triangles = 0;
        // Only the last of the twelve frames counts. The earlier ones give the text time to settle
        // into a picture.
        for (int frame = 0; frame < 12; ++frame) {
            const int before = renderer.stats().triangles;
            renderer.renderOffscreen(120, 80, grass, [&] { tip->visit(renderer, toWorld); });
            triangles = renderer.stats().triangles - before;
        }
        EXPECT_EQ(tip->text(), "1.0k");
        // Two quads of two triangles, where digits drawn singly would add more.
        EXPECT_EQ(triangles, 4) << "the plate and the count's picture, at scale " << scale;
        // Where the count stands and how large its box is on screen stay those of the tip's text area.
        const auto* label = dynamic_cast<const engine::TextNode*>(tip->children().back().get());
        ASSERT_NE(label, nullptr);
        // The label's box is carried through the label, the tip and the unit to the screen. At
        // scale 0.8 the area of 45 by 17 becomes 36 by 13.6.
        const engine::Rect box = (toWorld * tip->toParent() * label->toParent()).bounds(label->localBounds());
        EXPECT_NEAR(box.width, 45 * scale, 0.01f) << scale;
        EXPECT_NEAR(box.height, 17 * scale, 0.01f) << scale;
        unit->removeFromParent();
    }
}

TEST_F(BattleFieldTest, AHitsSplashAndLossDrawInTheSoldiersCallUnderTheGroupsDrawnAfterIt) {
    needGraphics();
    // Two groups of a crowded side, the second drawn after the first and over its splash and its loss.
    auto* struck = addWidget<BaseReplaySoldier>(4);
    auto* next = addWidget<BaseReplaySoldier>(4);
    for (BaseReplaySoldier* unit : {struck, next}) {
        unit->prepareShow(300, BattleReplaySide::Attack);
        unit->countTip()->setVisible(false);
    }
    // The groups stand 10 and 5 units apart, so the second one covers part of the first, along
    // with its splash and digits.
    struck->setPosition({300, 400});
    next->setPosition({310, 395});
    const engine::RenderStats& stats = Director::get().renderer().stats();
    // The counts are taken before the hit. `stats` is a reference to live numbers that the next
    // draw changes, so the triangles are copied.
    const int calls = draw();
    const int triangles = stats.triangles;
    struck->hit(1, 4, 60, 300, 20, 280, {});
    // Long enough for the splash and the loss to be showing. If either needed a call of its own,
    // the number of draw calls would rise.
    advance(0.15f);
    EXPECT_EQ(draw(), calls) << "the splash and the digits join the soldiers' call";
    // The splash is one quad of 2 triangles, and three characters at 2 each make 6.
    EXPECT_GE(stats.triangles, triangles + 2 + 6) << "the splash and the three digits of \"/20\" are drawn";
}

TEST_F(BattleFieldTest, AFormationBetweenPixelsLooksTheSameInACallThatFiltersAsInOneThatDoesNot) {
    needGraphics();
    engine::Renderer& renderer = Director::get().renderer();
    const engine::Color4 grass(72, 128, 56, 255);
    engine::SpriteFrame* splash = Director::get().spriteFrames().picture("Animation/underattack.png");
    ASSERT_NE(splash, nullptr);
    for (const char* frame : {"spearmen_idle_1.png", "spearmen_walk_2.png"}) {
        auto* unit = addWidget<BaseReplaySoldier>(4);
        unit->prepareShow(100, BattleReplaySide::Attack);
        unit->countTip()->setVisible(false);
        // The fractions put the figures between pixels on purpose, since on whole pixels filtering
        // could leave the picture unchanged.
        unit->setPosition({200.37f, 30.61f});
        unit->setBulkDisplayFrame(Director::get().spriteFrames().frame(frame));
        const engine::Image alone = renderer.renderOffscreen(300, 160, grass, [&] { unit->visit(renderer, {}); });
        // A scaled picture of the soldiers' sheet in the corner joins their call, which then filters.
        const engine::Image joined = renderer.renderOffscreen(300, 160, grass, [&] {
            unit->visit(renderer, {});
            engine::Sprite scaled;
            scaled.setFrame(splash);
            scaled.setAnchorPoint({0, 0});
            scaled.setScale(0.55f);
            scaled.visit(renderer, {});
        });
        int worst = 0;
        for (int y = 0; y < alone.height(); ++y) {
            // Starts at column 40 to leave out the corner where the extra picture was drawn, as it
            // differs there by design.
            for (int x = 40; x < alone.width(); ++x) {
                const engine::Color4 a = alone.row(y)[x], b = joined.row(y)[x];
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        // Allows one step of rounding in a colour channel and nothing more.
        EXPECT_LE(worst, 1) << frame;
        unit->removeFromParent();
    }
}

TEST_F(BattleFieldTest, BulkActionsChangeEveryFigure) {
    auto* militia = addWidget<BaseReplaySoldier>(2);
    militia->prepareShow(10, BattleReplaySide::Attack);
    engine::Animation animation;
    for (const char* name : {"militia_walk_1.png", "militia_walk_2.png", "militia_walk_3.png"})
        animation.frames.emplace_back(Director::get().spriteFrames().frame(name));
    animation.frameDelay = 0.1f;
    // The weights 1, 1 and 2 add up to 4, so the frames begin at 0, 1/4 and 2/4 of the run.
    auto* animate = engine::create<ReplayBulkAnimate>(animation, std::vector<float>{1, 1, 2});
    EXPECT_THAT(animate->splitTimes(), ElementsAre(0.0f, 0.25f, 0.5f));
    militia->runAction(animate);
    // Lets the action start on its target before update() is called by hand with a share of the
    // run.
    step();
    animate->update(0.3f);
    for (const auto* figure : militia->figures()) EXPECT_EQ(figure->frame(), frameNamed("militia_walk_2.png"));
    // At 0.5 the third frame's share has just begun, and the boundary belongs to the new frame.
    animate->update(0.5f);
    EXPECT_EQ(militia->getUnitDisplayFrame(), frameNamed("militia_walk_3.png"));

    auto* fade = engine::create<ReplayBulkFadeOut>(1.0f);
    militia->runAction(fade);
    step();
    fade->update(0.5f);
    // Half of 255 is 127.5, which is cut down to 127 and not rounded up.
    for (const auto* figure : militia->figures()) EXPECT_EQ(figure->opacity(), 127);

    militia->showTargetSelectFlashEffect();
    EXPECT_TRUE(militia->isFlashing());
    militia->stopTargetSelectFlashEffect();
    EXPECT_FALSE(militia->isFlashing());
}

TEST_F(BattleFieldTest, BulkActionsLoopReverseAndBrightenTheWholeFormation) {
    auto* militia = addWidget<BaseReplaySoldier>(2);
    militia->prepareShow(10, BattleReplaySide::Attack);
    const char* names[] = {"militia_walk_1.png", "militia_walk_2.png", "militia_walk_3.png"};
    engine::Animation animation;
    for (const char* name : names) animation.frames.emplace_back(Director::get().spriteFrames().frame(name));
    animation.frameDelay = 0.1f;
    animation.loops = 2;
    animation.restoresFrame = true;
    // Plays an animation in 41 even samples from 0 to 1 and notes a frame only when it changes, so
    // the result is the order of frames without their lengths.
    const auto framesShown = [&](ReplayBulkAnimate* animate) {
        militia->runAction(animate);
        step();
        std::vector<const engine::SpriteFrame*> shown;
        for (int i = 0; i <= 40; ++i) {
            animate->update(static_cast<float>(i) / 40);
            const engine::SpriteFrame* now = militia->getUnitDisplayFrame();
            if (shown.empty() || shown.back() != now) shown.push_back(now);
        }
        // The last frame noted is still one of the walk, so it is stopping the action that brings
        // the earlier frame back, not reaching 1.
        militia->stopAllActions();
        return shown;
    };
    const engine::SpriteFrame* const rest = militia->getUnitDisplayFrame();
    auto* forward = engine::create<ReplayBulkAnimate>(animation);
    // Three frames of 0.1 seconds, played twice, make 0.6.
    EXPECT_NEAR(forward->duration(), 0.6, 1e-6) << "both loops";
    EXPECT_THAT(framesShown(forward), ElementsAre(frameNamed(names[0]), frameNamed(names[1]), frameNamed(names[2]),
                                                  frameNamed(names[0]), frameNamed(names[1]), frameNamed(names[2])));
    EXPECT_EQ(militia->getUnitDisplayFrame(), rest) << "the frame of before comes back";
    // The reversed action has to carry the loop count and the restore flag along, or it would run
    // once and leave the walk frame standing.
    ReplayBulkAnimate* backward = engine::create<ReplayBulkAnimate>(animation)->reverse();
    EXPECT_EQ(backward->getAnimation().loops, 2);
    EXPECT_TRUE(backward->getAnimation().restoresFrame);
    EXPECT_THAT(framesShown(backward), ElementsAre(frameNamed(names[2]), frameNamed(names[1]), frameNamed(names[0]),
                                                   frameNamed(names[2]), frameNamed(names[1]), frameNamed(names[0])));

    // Brightness is kept on the batch node that holds the figures, so it is read there and not
    // from a single figure.
    const engine::Node& batch = *militia->figures().front()->parent();
    auto* brighten = engine::create<ReplayBulkChangeBrightness>(0.25f, 1.0f, 2.0f);
    militia->runAction(brighten);
    step();
    brighten->update(0.5f);
    EXPECT_FLOAT_EQ(batch.brightness(), 1.5f);
    ReplayBulkChangeBrightness* dim = brighten->reverse();
    // The first action is stopped before its reverse runs, so that the two do not set the
    // brightness against each other.
    militia->stopAllActions();
    militia->runAction(dim);
    step();
    dim->update(0.25f);
    // The reverse swaps the ends and keeps the length: a quarter of the way from 2 to 1 is 1.75.
    EXPECT_FLOAT_EQ(batch.brightness(), 1.75f) << "back from 2 towards 1";
    EXPECT_NEAR(dim->duration(), 0.25, 1e-6);
}

}  // namespace
