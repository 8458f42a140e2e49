/*
 * Checks battles in two ways: fought directly from arrays of armies, and read back as the report
 * that a running server gives. A round is one string, which stepsOf splits into rows of numbers;
 * the first test replays these rows on counts of its own and compares them with every step and
 * with the outcome. The replay depends on the order of the steps, since each one starts from what
 * the last left. The fixture launches a server for the report test, and the two plain tests need
 * none.
 */
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sandbox/SandboxTest.h"
#include "sandbox/game/BattleSim.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/Player.h"

namespace sandbox {
namespace {

// Steps are split at semicolons and fields at commas, so "1,1,2;2,1,4" gives {{1,1,2},{2,1,4}}. A
// trailing semicolon adds no step. An empty field makes std::stoi throw, which fails the test.
std::vector<std::vector<int>> stepsOf(const std::string& round) {
    std::vector<std::vector<int>> steps;
    std::stringstream text(round);
    for (std::string step; std::getline(text, step, ';');) {
        std::vector<int> numbers;
        std::stringstream fields(step);
        for (std::string field; std::getline(fields, field, ',');) numbers.push_back(std::stoi(field));
        steps.push_back(numbers);
    }
    return steps;
}

TEST(SandboxBattle, EveryStepTalliesAndEveryGroupCarriesItsCountIntoTheNextStep) {
    const BattleSetup setup =
        arrayArmies({{2, 900}, {4, 1200}, {7, 400}, {12, 10}}, {{4, 700}, {6, 500}}, {{1, 60}, {3, 12}}, 6, 4000);
    const BattleOutcome outcome = fightBattle(setup);
    ASSERT_GE(outcome.rounds.size(), 2u);
    std::map<std::pair<int, int>, int> counts;  // (side, soldier id) -> count
    for (const auto& [sid, count] : setup.attack) counts[{1, sid}] = count;
    for (const auto& [sid, count] : setup.resist) counts[{2, sid}] = count;
    int wall = setup.wallHp, defenceSteps = 0;
    for (const std::string& round : outcome.rounds) {
        for (const std::vector<int>& s : stepsOf(round)) {
            // The replay reads the fields so: 0 the side, 1 the actor's kind (2 for a defence), 2
            // its id, 5 whether it strikes, 7 and 8 the target's kind and id, 9 to 11 the target's
            // count, loss and rest, 14 to 16 the same for the actor. The size is asserted first
            // because the checks index up to 16.
            ASSERT_EQ(s.size(), 17u) << round;
            // The attackers are soldier groups only; the defenders' soldiers and defences strike attacking groups.
            EXPECT_TRUE(s[0] == 1 || s[0] == 2) << round;
            if (s[0] == 1) EXPECT_EQ(s[1], 1) << round;
            if (s[0] == 2 && s[5] == 1) EXPECT_EQ(s[7], 1) << round;
            if (s[1] == 2) {
                EXPECT_TRUE(s[2] >= 1 && s[2] <= 5) << round;
                EXPECT_EQ(s[4], 0) << "a defence does not move: " << round;
            }
            for (const int flag : {s[5], s[12]}) EXPECT_TRUE(flag == 0 || flag == 1) << round;
            for (const int count : {s[4], s[9], s[10], s[11], s[14], s[15], s[16]}) EXPECT_GE(count, 0) << round;
            EXPECT_EQ(s[9] - s[10], s[11]) << round;
            EXPECT_EQ(s[14] - s[15], s[16]) << round;
            // Defences have ids of their own that would collide with soldier ids under side 2, so
            // their counts stay out of the map. Only the loss that they cause is taken off the
            // attacking group, and that group's next step proves it right.
            if (s[1] == 2) {
                ++defenceSteps;
                if (s[5] == 1) counts[{1, s[8]}] -= s[10];
                continue;
            }
            // The extra parentheses keep the macro from splitting its argument at the comma inside
            // the braces. 3 - side, used below, names the opponent: 1 gives 2 and 2 gives 1.
            EXPECT_EQ((counts[{s[0], s[2]}]), s[14]) << "the actor's count carries over: " << round;
            counts[{s[0], s[2]}] = s[16];
            if (s[5] != 1) continue;
            if (s[7] == 1) {
                EXPECT_EQ((counts[{3 - s[0], s[8]}]), s[9]) << "the target's count carries over: " << round;
                counts[{3 - s[0], s[8]}] = s[11];
            } else if (s[7] == 3) {
                EXPECT_EQ(wall, s[9]);
                wall = s[11];
            }
        }
    }
    EXPECT_GT(defenceSteps, 0) << "the defences take part";
    EXPECT_EQ(wall, outcome.wallHpLeft);
    for (const auto& [sid, left] : outcome.attackLeft) EXPECT_EQ((counts[{1, sid}]), left) << sid;
    EXPECT_NE(outcome.result, 1) << "this army is strong enough not to lose";
}

TEST(SandboxBattle, FiveHundredOfAnyKindThatFightsBeatTheFirstBandsBeforeTheRoundsRunOut) {
    // Militia are the slowest of them, and must cross the field to the band's archers.
    for (const int sid : {2, 4, 5, 6, 7, 8}) {
        for (const int level : {1, 2}) {
            SCOPED_TRACE(fmt::format("500 of {} against the band of level {}", sid, level));
            const Counts band = monsterBand({.tile = 1, .level = level});
            const BattleOutcome outcome = fightBattle(arrayArmies({{sid, 500}}, band, {}, 0, 0, kCampField));
            EXPECT_EQ(outcome.result, 0);
            EXPECT_LT(outcome.rounds.size(), 8u);
        }
    }
}

class SandboxBattleReport : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
};

TEST_F(SandboxBattleReport, TheDevelopedCityHasAReportWhoseDetailCarriesRoundsOneToNAndAWall) {
    int reportId = 0;
    // The id comes from the server's own state, as the request needs one that exists; at(0) throws
    // if the city has no report.
    server->withPlayer([&](Player& player) { reportId = player.parts.battle.battles.at(0).reportId; });
    const Json::Value detail = get("Report.getReportDetail", {{"reportId", reportId}, {"battleId", 0}});
    const Json::Value& header = detail["battleMainInfo"];
    EXPECT_GT(header["fieldrange"].asInt(), 0);
    EXPECT_GT(header["walllevel"].asInt(), 0);
    EXPECT_EQ(header["resistdefence"].asString().substr(0, 2), "5,");
    ASSERT_GE(detail["reports"].size(), 2u);
    for (Json::ArrayIndex i = 0; i < detail["reports"].size(); ++i)
        EXPECT_EQ(detail["reports"][i]["round"].asInt(), static_cast<int>(i) + 1);
    EXPECT_EQ(detail["attackSoldierResult"].size(), 7u);

    EXPECT_EQ(refusal("Report.getReportDetail", {{"reportId", reportId + 999}}), Code::NotFound)
        << "a report he has not";
}

}  // namespace
}  // namespace sandbox
