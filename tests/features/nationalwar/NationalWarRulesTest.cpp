/*
 * Checks the national war rules as plain functions of a war record, the player's position and an
 * explicit time, so the exact second on which an answer changes can be tested. One group covers
 * joining, the main screen's buttons, march times and offices, another the countdown and phase
 * texts, and the last which window the entry leads to. They share the war built by warIn, which
 * runs from kStart to kEnd. The march time is also compared with the sandbox server's own
 * calculation, since both sides must reach the same second.
 */
#include <map>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/NationalWarUtil.h"
#include "features/nationalwar/WarOpeners.h"
#include "sandbox/game/MarchTime.h"
#include "support/game/UiTest.h"
#include "util/LocalizationManager.h"

using namespace nationalWar;
using testing::ElementsAreArray;

namespace {

constexpr UnionPosition kLeader = UnionPosition::Leader;
constexpr UnionPosition kElder = UnionPosition::Elder;
constexpr std::int64_t kStart = 100'000;
constexpr std::int64_t kEnd = 110'000;

// The fields not named here, such as supportCid and hasJoin, keep their defaults. Tests that need
// them set them on their own copy.
War warIn(NationalWarState state, UnionPosition unionPos = kLeader) {
    return {.startTime = kStart, .endTime = kEnd, .show = {.state = state}, .unionPos = unionPos};
}

// Eight hours are 28,800 seconds, so joining opens at 100,000 - 28,800 = 71,200 with that second
// included. The end is excluded: 109,999 is still Running and 110,000 is Over.
TEST(NationalWarRulesTest, JoiningOpensEightHoursAheadAndClosesAtTheEnd) {
    const War war = warIn(NationalWarState::None);
    EXPECT_EQ(canJoinState(war, kStart - 28'801), CanJoin::Early);
    EXPECT_EQ(canJoinState(war, kStart - 28'800), CanJoin::Soon);
    EXPECT_EQ(canJoinState(war, kStart), CanJoin::Running);
    EXPECT_EQ(canJoinState(war, kEnd - 1), CanJoin::Running);
    EXPECT_EQ(canJoinState(war, kEnd), CanJoin::Over);
}

// The edges differ by button. StartConvene needs a time strictly after the start,
// DispatchOrReinforce disappears at the end itself, and the Battling button outlives the end.
// Eight hours after the end even Entry goes, whatever the phase says. A phase outside the enum
// leaves Entry alone.
TEST(NationalWarRulesTest, TheMainScreenOffersWhatThePhaseAndThePositionAllow) {
    using enum NationalWarMainButton;
    using B = std::set<NationalWarMainButton>;
    const struct {
        NationalWarState state;
        UnionPosition unionPos;
        std::int64_t now;
        B buttons;
    } cases[] = {
        {NationalWarState::BeforeConvene, kLeader, kStart, {Entry}},
        {NationalWarState::BeforeConvene, kLeader, kStart + 1, {Entry, StartConvene}},
        {NationalWarState::BeforeConvene, kElder, kStart + 1, {Entry}},
        {NationalWarState::Convene, kElder, kStart + 1, {Entry, ConveneDetail}},
        {NationalWarState::Wait, kElder, kStart + 1, {Entry, ConveneDetail}},
        {NationalWarState::Battling, kElder, kStart + 1, {Entry, DispatchOrReinforce, Battling}},
        {NationalWarState::March, kElder, kEnd - 1, {Entry, DispatchOrReinforce}},
        {NationalWarState::Battling, kElder, kEnd, {Entry, Battling}},
        {NationalWarState::Adjust, kElder, kEnd + 28'799, {Entry}},
        {NationalWarState::Battling, kElder, kEnd + 28'800, {}},
        {static_cast<NationalWarState>(9), kLeader, kStart + 1, {Entry}},
    };
    // A std::set iterates in enum order and ElementsAreArray compares in order, so the result has
    // to come in that order too.
    for (const auto& c : cases) {
        EXPECT_THAT(mainShowButtons(warIn(c.state, c.unionPos), c.now), ElementsAreArray(c.buttons))
            << "phase " << static_cast<int>(c.state) << " at " << c.now - kStart;
    }
    // A start time of 0 stands for no war at all and overrides the phase.
    War none = warIn(NationalWarState::Battling);
    none.startTime = 0;
    EXPECT_TRUE(mainShowButtons(none, kStart).empty()) << "no war, not even a battle's button";
}

TEST(NationalWarRulesTest, AMarchGoesAtItsSlowestKindsPaceWhateverItsCount) {
    const std::map<int, int> speeds{{1, 500}, {4, 300}, {9, 0}};
    // A missing kind gives nullopt and is skipped, while kind 9 is known with speed 0 and stops
    // the whole march. The two must stay distinct.
    const auto speedOf = [&](int sid) -> std::optional<int> {
        if (!speeds.contains(sid)) return std::nullopt;
        return speeds.at(sid);
    };
    // 50 tiles at (300 + 2500) × 1.2 = 3360: 50 × 12000 / 3360.
    EXPECT_EQ(troopTime({{1, 100}, {4, 1}}, {230, 225}, {230, 275}, 0.2f, speedOf), 178);
    // The offsets 30 and 40 make 50 tiles, and kind 1 sets the pace: 50 × 12000 / (500 + 2500) =
    // 200. Counting kind 77 as speed 0 would stop the march instead.
    EXPECT_EQ(troopTime({{1, 100}, {77, 5}}, {230, 225}, {260, 265}, 0, speedOf), 200)
        << "an unknown kind is passed over";
    // With no known kind left there is no slowest speed, so the time is 0, just as for an empty
    // army.
    EXPECT_EQ(troopTime({{77, 5}}, {0, 0}, {30, 40}, 0, speedOf), 0);
    EXPECT_EQ(troopTime({}, {0, 0}, {30, 40}, 0, speedOf), 0);
    EXPECT_EQ(troopTime({{9, 5}, {1, 5}}, {0, 0}, {30, 40}, 0, speedOf), 0) << "a kind that does not move";
    // A bonus of -1 makes the factor 1 + bonus zero, so the result must be settled before dividing
    // by the speed.
    EXPECT_EQ(troopTime({{1, 5}}, {0, 0}, {30, 40}, -1, speedOf), 0) << "a bonus that stops every march";
}

// Only agreement is checked here, not the numbers themselves; a change made alike on both sides
// would pass this test and show up in the fixed times of the previous one.
TEST(NationalWarRulesTest, TheServersMarchTakesAsLongAsTheDispatchDialogSays) {
    const std::map<int, int> speeds{{1, 500}, {2, 700}, {4, 300}, {7, 1500}, {12, 100}};
    // at() throws for a kind missing from the table, so a new case may only use kinds listed in
    // speeds.
    const auto clientSpeed = [&](int sid) -> std::optional<int> { return speeds.at(sid); };
    const auto serverSpeed = [&](int sid) { return speeds.at(sid); };
    struct Case {
        std::map<int, int> soldiers;
        int from, to, technic;
    };
    // The cases cover a long march, a two-tile hop, a zero-length march and large technology
    // bonuses, where rounding could make the two sides differ. In the second, 2 × 12000 / (1500 +
    // 2500) gives 6 seconds.
    for (const Case& c : {Case{{{1, 100}, {4, 1}}, 225'230, 275'230, 4}, Case{{{7, 30}}, 225'228, 225'230, 0},
                          Case{{{2, 9}, {7, 0}}, 10'010, 260'240, 7}, Case{{{12, 1}, {1, 5}}, 100'100, 101'103, 20},
                          Case{{{7, 2}}, 230'225, 230'225, 3}, Case{{{2, 1}}, 1'001, 599'599, 10}}) {
        // Each technology level is worth 0.05, so level 4 passes the same 0.2 bonus as the worked
        // example in the previous test. The server takes the level itself.
        const int client =
            troopTime(c.soldiers, tileOf(c.from), tileOf(c.to), 0.05f * static_cast<float>(c.technic), clientSpeed);
        const int server = sandbox::marchTime::warMarchSeconds(c.soldiers, serverSpeed, c.technic, c.from, c.to);
        EXPECT_EQ(client, server) << c.from << " to " << c.to << " at technology " << c.technic;
    }
}

// Office 13 alone forms class 1, offices 1 to 6 class 2 and 7 to 12 class 3. Numbers outside 1 to
// 13 give 0.
TEST(NationalWarRulesTest, OfficesFallIntoTheirClassesAndSoldiersAddUpWithoutOverflow) {
    EXPECT_EQ(officerClass(13), 1);
    EXPECT_EQ(officerClass(1), 2);
    EXPECT_EQ(officerClass(6), 2);
    EXPECT_EQ(officerClass(7), 3);
    EXPECT_EQ(officerClass(12), 3);
    EXPECT_EQ(officerClass(0), 0);
    EXPECT_EQ(officerClass(14), 0);
    EXPECT_EQ(officerIcon(4), "KarthaneUI/nationalwar_ui/national_war_position_icon_4.png");
    // The sum of 4,000,000,000 does not fit an int, so it is capped at the largest int instead of
    // wrapping to a wrong total.
    EXPECT_EQ(totalSoldiers({{1, 2'000'000'000}, {2, 2'000'000'000}}), 2'147'483'647);
    // A place is packed as y × 1000 + x: 225,230 splits into y 225 and x 230, and the text puts x
    // first.
    EXPECT_EQ(placeText(225'230), "(230, 225)");
}

using NationalWarTextsTest = UiTest;

TEST_F(NationalWarTextsTest, CountdownsRunToTheStartThenToTheEnd) {
    const War war = warIn(NationalWarState::Convene);
    const Countdown before = countdown(war, kStart - 61);
    EXPECT_FALSE(before.ended);
    EXPECT_EQ(before.color, engine::Color3(54, 255, 0));
    // The start second already belongs to the running war, so title and colour switch exactly
    // there.
    const Countdown atStart = countdown(war, kStart);
    EXPECT_EQ(atStart.title, tr("national_war_part_will_end"));
    EXPECT_EQ(atStart.color, engine::Color3(255, 0, 0));
    EXPECT_TRUE(countdown(war, kEnd).ended);

    // The two times lie on either side of the moment joining opens, 28,800 seconds ahead, yet the
    // title stays the same.
    EXPECT_EQ(scheduleText(war, kStart - 30'000).title, scheduleText(war, kStart - 10).title);
    EXPECT_EQ(scheduleText(war, kEnd).time, "");
    // The support tip runs two hours past the end. One second before that it still shows 00:00:01,
    // and at the limit it becomes a single space, not an empty text.
    EXPECT_EQ(supportTipTime(war, kEnd + 7'200), " ");
    EXPECT_EQ(supportTipTime(war, kEnd + 7'199), tr("national_war_des_choose_city_time") + "00:00:01");

    EXPECT_EQ(stateString(NationalWarState::BeforeConvene), "");
    EXPECT_EQ(stateString(static_cast<NationalWarState>(9)), "");
    // The dots are added only to a phase that has a text, so None stays empty and does not turn
    // into bare dots.
    EXPECT_EQ(stateStringWithDot(NationalWarState::Battling), tr("national_war_part_state_battling") + "...");
    EXPECT_EQ(stateStringWithDot(NationalWarState::None), "");
}

namespace routing {

using nationalWar::FunctionWindow;
using nationalWar::MainWindow;

// The checks have an order of precedence: no war gives None even without an alliance, and having
// no alliance (id 0) gives WillStart even after the end.
TEST(NationalWarRoutingTest, TheEntryLeadsByTheWarsStageAndThePlayersPart) {
    constexpr int kAlliance = 7;
    War war = warIn(NationalWarState::None);
    EXPECT_EQ(mainWindowFor(war, kEnd + 10, 0), MainWindow::WillStart) << "outside an alliance, even after the end";
    EXPECT_EQ(mainWindowFor(war, kEnd + 1, kAlliance), MainWindow::FinalRank);
    EXPECT_EQ(mainWindowFor(war, kEnd, kAlliance), MainWindow::WillStart) << "the end itself is not past";
    war.show.state = NationalWarState::BeforeConvene;
    EXPECT_EQ(mainWindowFor(war, kStart, kAlliance), MainWindow::ChooseCity) << "the alliance joined";
    // Having joined is enough for ChooseCity even while the phase is None; once a supported city
    // is set, MainDetail takes its place.
    war.show = {.state = NationalWarState::None, .supportCid = 0, .hasJoin = 1};
    EXPECT_EQ(mainWindowFor(war, kStart, kAlliance), MainWindow::ChooseCity);
    war.show.supportCid = 225'228;
    EXPECT_EQ(mainWindowFor(war, kStart, kAlliance), MainWindow::MainDetail);
    war.startTime = 0;
    EXPECT_EQ(mainWindowFor(war, kStart, kAlliance), MainWindow::None);
    EXPECT_EQ(mainWindowFor(war, kStart, 0), MainWindow::None) << "no war: not even the notice of one";

    // Only this phase depends on the position, with leader and vice leader allowed to convene. No
    // time is passed in, unlike for the buttons, which also wait for the start.
    EXPECT_EQ(functionWindowFor(NationalWarState::BeforeConvene, kLeader), FunctionWindow::StartConvene);
    EXPECT_EQ(functionWindowFor(NationalWarState::BeforeConvene, kElder), FunctionWindow::None);
    EXPECT_EQ(functionWindowFor(NationalWarState::BeforeConvene, UnionPosition::ViceLeader),
              FunctionWindow::StartConvene);
    EXPECT_EQ(functionWindowFor(NationalWarState::Convene, kElder), FunctionWindow::ConveneDetail);
    EXPECT_EQ(functionWindowFor(NationalWarState::Find, kElder), FunctionWindow::DispatchOrReinforce);
    EXPECT_EQ(functionWindowFor(NationalWarState::March, kElder), FunctionWindow::DispatchOrReinforce);
    EXPECT_EQ(functionWindowFor(NationalWarState::Wait, kElder), FunctionWindow::ConveneDetail);
    EXPECT_EQ(functionWindowFor(NationalWarState::Occupy, kElder), FunctionWindow::DispatchOrReinforce);
    EXPECT_EQ(functionWindowFor(NationalWarState::None, kLeader), FunctionWindow::None);
    EXPECT_EQ(functionWindowFor(static_cast<NationalWarState>(9), kLeader), FunctionWindow::None);
}

}  // namespace routing

}  // namespace
