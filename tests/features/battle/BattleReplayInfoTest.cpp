/*
 * Tests how the text of a battle report becomes rounds and steps, and how a step is written out as
 * log lines. A report is cut at semicolons into steps and a step at commas into integers;
 * BattleReplayInfo keeps the rounds in order of their number, and BattleReplayParser fills it and
 * writes the log. The first tests use the data types alone. The log tests run on UiTest and build
 * the expected lines from the same localized words as the log, so they hold for any wording.
 */
#include <sstream>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/Battle.h"
#include "features/battle/replay/BattleReplayInfo.h"
#include "support/game/UiTest.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using testing::ElementsAre;

namespace {

// Read in order: side 1, a soldier (kind 1) of type 4, move 1 over 300, attacking for 2500 a
// soldier of type 6 that goes from 1000 by 200 to 800; then a fight-back for 900 that takes the
// actor from 500 by 50 to 450.
constexpr const char* kSpearmanStrikesArchers = "1,1,4,1,300,1,2500,1,6,1000,200,800,1,900,500,50,450";

// Lists the round numbers by index, which shows the order in which the rounds are kept.
std::vector<int> roundsOf(const BattleReplayInfo& info) {
    std::vector<int> rounds;
    for (int i = 0; i < info.getRoundCount(); ++i) rounds.push_back(info.getRoundAtIndex(i).getRound());
    return rounds;
}

class BattleReplayLogTest : public UiTest {
protected:
    static std::string logOf(std::string_view text) {
        // Starts from a fresh step and a fresh parser, so nothing carries over from one logged
        // line to the next.
        BattleReplayStepInfo step;
        EXPECT_TRUE(step.init(text)) << text;
        std::ostringstream out;
        BattleReplayParser().generateStepLog(step, out);
        return out.str();
    }
    static std::string word(std::string_view key) { return LocalizationManager::getInstance().getString(key); }
};

TEST(BattleReplayInfoTest, AStepReadsItsSeventeenIntegersLenientlyAndOnlyOneSetsAFlag) {
    BattleReplayStepInfo step;
    ASSERT_TRUE(step.init(kSpearmanStrikesArchers));
    EXPECT_EQ(step.side, 1);
    EXPECT_EQ(step.actorId, 4);
    EXPECT_EQ(step.distance, 300);
    EXPECT_TRUE(step.attacks);
    EXPECT_EQ(step.targetId, 6);
    EXPECT_EQ(step.targetLeft, 800);
    EXPECT_TRUE(step.fightBack);
    EXPECT_EQ(step.actorLeft, 450);

    // Reads into the step used above, so each value has to be replaced. Blanks before a number, a
    // plus sign and letters after the digits are accepted.
    ASSERT_TRUE(step.init(" 2, -3x,abc,1,+40,2,0,0,0,0,0,0,1,0,0,0,99999999999"));
    EXPECT_EQ(step.side, 2);
    EXPECT_EQ(step.actorKind, -3);
    EXPECT_EQ(step.actorId, 0) << "a piece without digits";
    EXPECT_EQ(step.distance, 40);
    EXPECT_FALSE(step.attacks) << "a flag of 2 is not set";
    EXPECT_TRUE(step.fightBack);
    EXPECT_EQ(step.actorLeft, 2147483647) << "a number beyond an int stops at its end";
}

TEST(BattleReplayInfoTest, AStepFieldReadsAsTheGameReadsAnyNumber) {
    for (const std::string field :
         {"0", "-0", "17", "+17", "+-17", "++17", "-", "+", " \t\r\n\v\f9", " 9 ", "3x4", "x3", "-2147483648",
          "-2147483649", "2147483647", "2147483648", "-99999999999999999999", "000000000000000000000012", "1.5"}) {
        BattleReplayStepInfo step;
        // The field stands first and last because the first piece ends at a comma and the last at
        // the end of the text. None of the samples holds a comma, which would shift the pieces
        // behind it.
        ASSERT_TRUE(step.init(field + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0," + field)) << field;
        // The expected value comes from StringUtil::toInt and not from a fixed number, so the two
        // readers must change together.
        EXPECT_EQ(step.side, StringUtil::toInt(field)) << "'" << field << "'";
        EXPECT_EQ(step.actorLeft, StringUtil::toInt(field)) << "'" << field << "' at the end";
    }
}

TEST(BattleReplayInfoTest, ARoundKeepsItsReadableStepsAndSkipsShortOnes) {
    const std::string step = kSpearmanStrikesArchers;
    struct Case {
        std::string text;
        int steps;
    };
    // A closing semicolon adds no step, an empty piece between two is dropped, and pieces of two
    // or three numbers are too short. With no step at all the round itself still exists.
    for (const Case& c : {Case{step + ";" + step + ";", 2}, Case{"", 0}, Case{step + ";;" + step, 2},
                          Case{"1,1,4;" + step, 1}, Case{step + ";1,2", 1}}) {
        BattleReplayInfo info;
        info.addRound(7, c.text);
        EXPECT_EQ(info.getRoundAtIndex(0).getStepCount(), c.steps) << c.text;
        EXPECT_EQ(info.getRoundAtIndex(0).getRound(), 7);
    }
    // The split keeps an empty piece in the middle but makes none after a closing separator.
    EXPECT_THAT(splitReplayText("a;;b;", ';'), ElementsAre("a", "", "b"));
}

TEST(BattleReplayInfoTest, RoundsStandByNumberAndALaterTwinBehindTheEarlier) {
    BattleReplayInfo empty;
    EXPECT_EQ(empty.getStartRound(), 0);
    EXPECT_EQ(empty.getEndRound(), 0);

    BattleReplayInfo info;
    // The twins of round 2 can be told apart by their steps: "x" gives none and the full text
    // gives one.
    std::vector<MemBattleReport> reports = {{.round = 3},
                                            {.round = 1},
                                            {.round = 2, .report = "x"},
                                            {.round = 2, .report = std::string(kSpearmanStrikesArchers)}};
    BattleReplayParser().parse(reports, info);
    EXPECT_THAT(roundsOf(info), ElementsAre(1, 2, 2, 3));
    EXPECT_EQ(info.getRoundAtIndex(1).getStepCount(), 0);
    EXPECT_EQ(info.getRoundAtIndex(2).getStepCount(), 1) << "the later twin stands behind";
    EXPECT_EQ(info.getStartRound(), 1);
    EXPECT_EQ(info.getEndRound(), 3);
    // Of two rounds with the same number the index of the first is returned, and -1 stands for a
    // number that is not there.
    EXPECT_EQ(info.getRoundCorrespondingIndex(2), 1);
    EXPECT_EQ(info.getRoundCorrespondingIndex(4), -1);
}

TEST(BattleReplayInfoTest, EachRoundReadsItsOwnStepsWhereverItStandsAfterLaterReadsAndInACopy) {
    // The actor of a step names its round and place: round 3's second step is soldier 32.
    const auto steps = [](int round, int count) {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += "1,1," + std::to_string(round * 10 + i) + ",1,0,0,0,0,0,0,0,0,0,0,0,0,0;";
        return text;
    };
    // Reads back every step through the public getters as one list of actors per round.
    const auto actorsOf = [](const BattleReplayInfo& info) {
        std::vector<std::vector<int>> actors;
        for (int r = 0; r < info.getRoundCount(); ++r) {
            const BattleReplayRoundInfo& round = info.getRoundAtIndex(r);
            actors.emplace_back();
            for (int s = 0; s < round.getStepCount(); ++s) actors.back().push_back(round.getStep(s).actorId);
        }
        return actors;
    };
    BattleReplayInfo info;
    BattleReplayParser().parse({{.round = 3, .report = steps(3, 2)}, {.round = 1, .report = steps(1, 1)}}, info);
    // A second parse into the same info adds to it, and round 2 has to move in between 1 and 3.
    // The addRound calls then put one round at the end and one in front.
    BattleReplayParser().parse({{.round = 2, .report = steps(2, 3)}}, info);
    info.addRound(4, steps(4, 40));
    info.addRound(0, steps(0, 2));
    // The original is emptied after the copy, so the copy must own its steps and not refer to
    // those of the original.
    const BattleReplayInfo copy = info;
    info = {};
    // Forty steps give the actors 41 to 80, numbers that no other round here uses.
    const std::vector<int> round4 = [] {
        std::vector<int> actors;
        for (int i = 1; i <= 40; ++i) actors.push_back(40 + i);
        return actors;
    }();
    EXPECT_THAT(actorsOf(copy),
                ElementsAre(ElementsAre(1, 2), ElementsAre(11), ElementsAre(21, 22, 23), ElementsAre(31, 32), round4));
    // Index 1 is round 1 with a single step, and the five rounds end at index 4, so both reads go
    // one past the end.
    EXPECT_THROW(copy.getRoundAtIndex(1).getStep(1), std::out_of_range);
    EXPECT_THROW(copy.getRoundAtIndex(5), std::out_of_range);
}

TEST_F(BattleReplayLogTest, ASoldierStepLogsItsMoveAttackAndTheFightBack) {
    const std::string attacker = "[" + word("battlereplay_log_keyword_attackside") + "]";
    const std::string defender = "[" + word("battlereplay_log_keyword_defenceside") + "]";
    const std::string spearman = StringUtil::getSoldierTypeString(4), archer = StringUtil::getSoldierTypeString(6);
    // An attack with a fight-back makes two lines. In the second the sides change places: the
    // archers act, and the numbers are the spearmen's own loss, 500-50=450.
    EXPECT_EQ(logOf(kSpearmanStrikesArchers), attacker + spearman + " " + word("battlereplay_log_keyword_forward") +
                                                  " 300, " + word("battlereplay_log_keyword_attack") + "2500," +
                                                  defender + archer + "1000-200=800\n" + defender + archer + " " +
                                                  word("battlereplay_log_keyword_fightback") + " 900," + attacker +
                                                  spearman + "500-50=450\n");

    // The step carries a distance of 300, but move 2 leaves it out and keeps the blank before the
    // line's end.
    EXPECT_EQ(logOf("1,1,4,2,300,0,0,0,0,0,0,0,0,0,0,0,0"),
              attacker + spearman + " " + word("battlereplay_log_keyword_defence") + " \n")
        << "holding writes no distance";
    EXPECT_EQ(logOf("1,1,4,5,120,0,0,0,0,0,0,0,0,0,0,0,0"),
              attacker + spearman + " " + word("battlereplay_log_keyword_backward") + " 120\n");
    // Target kind 3 is written with the word for the wall and no type name. A distance of 0 is
    // still written when the move is forward.
    EXPECT_EQ(logOf("1,1,4,1,0,1,30,3,0,500,30,470,0,0,0,0,0"),
              attacker + spearman + " " + word("battlereplay_log_keyword_forward") + " 0, " +
                  word("battlereplay_log_keyword_attack") + "30," + defender + word("battlereplay_log_keyword_wall") +
                  "500-30=470\n");
}

TEST_F(BattleReplayLogTest, ADefenceStepLogsItsUseAndTheTowerItsAttack) {
    const std::string defender = "[" + word("battlereplay_log_keyword_defenceside") + "]";
    const std::string attacker = "[" + word("battlereplay_log_keyword_attackside") + "]";
    const std::string tower = StringUtil::getDefenceTypeString(3), trap = StringUtil::getDefenceTypeString(1);
    const std::string hussar = StringUtil::getSoldierTypeString(7);
    EXPECT_EQ(logOf("2,2,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
              defender + tower + word("battlereplay_log_keyword_noattack") + "\n");
    // Unlike the tower, an idle trap is logged as having lost nothing, not as having made no
    // attack.
    EXPECT_EQ(logOf("2,2,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
              defender + trap + word("battlereplay_log_keyword_nolose") + "\n");
    EXPECT_EQ(logOf("2,2,6,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
              defender + StringUtil::getDefenceTypeString(6) + word("battlereplay_log_keyword_noattack") + "\n")
        << "a defence type beyond the five shoots like the tower";
    // For the trap the log gives its own loss, the 5 from 20 to 15, and leaves out the 40 of the
    // blow; the tower below logs the 40.
    EXPECT_EQ(logOf("2,2,1,0,0,1,40,1,7,100,40,60,0,0,20,5,15"),
              defender + trap + word("battlereplay_log_keyword_lost") + "5," + attacker + hussar + "100-40=60\n");
    EXPECT_EQ(logOf("2,2,3,0,0,1,40,1,7,100,40,60,1,8,20,2,18"),
              defender + tower + " " + word("battlereplay_log_keyword_attack") + " 40," + attacker + hussar +
                  "100-40=60\n" + attacker + hussar + " " + word("battlereplay_log_keyword_fightback") + " 8," +
                  defender + tower + "20-2=18\n");
    // The same numbers as above with actor kind 3: even with both flags set, the kind decides
    // whether anything is written.
    EXPECT_EQ(logOf("2,3,3,0,0,1,40,1,7,100,40,60,1,8,20,2,18"), "") << "an actor that is neither writes nothing";
}

}  // namespace
