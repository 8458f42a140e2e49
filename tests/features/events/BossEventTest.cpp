/*
 * Tests the boss event from its data up to its dialogs: the state and progress that the data
 * manager derives, the loader and pushes that feed it, and the entry, wave and ranking dialogs.
 * The manager lives in the writable world store and is reached through event(), while the event's
 * window lies in the player store. Writing the window does not by itself move the state, so tests
 * follow it with a new list or refreshCurState. ServerClock moves the server's time, and advance
 * lets the dialogs run.
 */
#include <functional>
#include <limits>

#include <fmt/format.h>

#include "app/Subscriber.h"
#include "app/events/World.h"
#include "data/BossEventDataManager.h"
#include "data/TilePosition.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/boss/BossEventDialogs.h"
#include "features/events/boss/BossRankDialogs.h"
#include "handlers/BossEventLoader.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/SpineButton.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

constexpr std::int64_t kBossHour = 3600;

class BossEventTest : public HandlerTest {
protected:
    BossEventTest() { runEvent(); }

    // From an hour ago to ten hours ahead, wide enough for a test to move the server clock by a
    // six-hour wait and still be inside the event.
    static void runEvent() {
        writablePlayer().bossEventStartTime = static_cast<int>(now() - kBossHour);
        writablePlayer().bossEventEndTime = static_cast<int>(now() + 10 * kBossHour);
    }

    static std::int64_t now() { return serverSeconds(); }
    static BossEventDataManager& event() { return writableWorld().bosses(); }
    // Small bosses stand in row 250, so x alone tells them apart. leaves counts seconds from now,
    // and a negative value makes a boss whose time on the map has run out. Some tests call this
    // just for the wid, which depends on x alone.
    static MemBoss small(int x, std::int64_t hp, std::int64_t leaves) {
        return {.wid = TilePosition{x, 250}.gridId(), .hp = hp, .endTime = static_cast<int>(now() + leaves)};
    }
    // type 1 marks the big boss. oriHp is fixed at 1000, so hp turns easily into progress: 400
    // left means 60 percent done. The tile is the same in each call, which lets big(0) report the
    // death of a boss listed earlier with more hp.
    static MemBoss big(std::int64_t hp, std::string name = "Grimfang") {
        return {.wid = TilePosition{240, 260}.gridId(), .hp = hp, .type = 1, .oriHp = 1000, .name = std::move(name)};
    }
    static std::string textOf(engine::Widget* widget, std::string_view path) {
        return widget->find<engine::Label>(path)->text();
    }
    static std::string status(BossEventDialog* dialog) {
        return textOf(dialog, "btn_battle_detail/pnl_click/lbl_progress");
    }
    static std::string rowText(BossEventRankItem* row, std::string_view path) { return textOf(row, path); }

    // The 0.6 seconds cover the opening and the first request of a dialog that sends one. Tests
    // about an earlier moment call openDialog instead.
    template <class Dialog, class... Args>
    Dialog* open(Args&&... args) {
        auto* dialog = openDialog<Dialog>(std::forward<Args>(args)...);
        advance(0.6f);
        return dialog;
    }
    // Looks at direct children only, so the caller has to pass the node that holds the rows
    // itself; for a scroll view that is its inner container. The child order is kept, and tests
    // read it as the order of the ranking.
    static std::vector<BossEventRankItem*> rowsOf(engine::Widget* holder) {
        std::vector<BossEventRankItem*> rows;
        for (engine::Node* child : holder->children()) {
            if (auto* row = dynamic_cast<BossEventRankItem*>(child)) rows.push_back(row);
        }
        return rows;
    }
    // Makes a reply with the ranks from first to last, both included. Damages fall as the rank
    // number grows and need more than 32 bits: rank 1 gets 9999999999. lastEnd goes out as
    // lastEndRank, and the defaults describe a player with no damage and no rank.
    static std::string rankPage(int first, int last, int lastEnd, std::int64_t myDamage = 0, int myRank = 0) {
        std::string rows;
        for (int rank = first; rank <= last; ++rank) {
            // rows is tested before the new text is appended, so a comma stands before every row
            // but the first.
            rows += fmt::format(R"({}{{"uid": {}, "userName": "Lord {}", "rank": {}, "damage": {}}})",
                                rows.empty() ? "" : ",", rank, rank, rank, 10'000'000'000 - rank);
        }
        return fmt::format(R"({{"rankList": [{}], "myRank": {}, "myDamage": {}, "lastEndRank": {}}})", rows, myRank,
                           myDamage, lastEnd);
    }
};

TEST_F(BossEventTest, TheEventsStateFollowsItsWindowItsListsAndItsKillsButNotTheBlood) {
    const int at = static_cast<int>(now());
    writablePlayer().bossEventEndTime = at;
    writablePlayer().bossEventStartTime = at;
    event().refreshBoss({big(400), small(230, 10, kBossHour)});
    EXPECT_EQ(event().curState, BossEventState::SmallBosses) << "the window's first and last second count";
    EXPECT_EQ(event().getCurBossBig()->wid, big(0).wid) << "a big boss that stands first";

    // Back to the wide window, since the one above is over as soon as the clock passes its single
    // second.
    runEvent();
    MemBoss later = big(1000, "Later");
    // With the same tile, the second big boss would count as a repeat of the first, and the test
    // would not show which of two big bosses is taken.
    later.wid = TilePosition{250, 250}.gridId();
    event().refreshBoss({big(400), later, small(230, 10, kBossHour), small(230, 0, kBossHour)});
    EXPECT_EQ(event().getCurBossBig()->name, "Later") << "of two big bosses the later counts";
    EXPECT_EQ(event().getBossDataByWid(small(230, 0, 0).wid)->hp, 0) << "of a tile listed twice the later counts";

    event().refreshBoss({small(230, 10, kBossHour), big(1000)});
    event().onBossHpChanged(small(230, 0, 0).wid, 0);
    EXPECT_EQ(event().curState, BossEventState::SmallBosses) << "blood alone does not move the state";
    event().onBossKilled(small(230, 0, kBossHour), now() + 99 * kBossHour);
    EXPECT_EQ(event().curState, BossEventState::BigBoss);
    EXPECT_EQ(event().nextBossFreshTime, 0) << "a small boss's next wave is not the event's";
    // The next wave is put a full six hours away, so none of the wait has passed and the bar
    // starts at 0.
    event().onBossKilled(big(0), now() + 6 * kBossHour);
    EXPECT_EQ(event().curState, BossEventState::AwaitingNextWave);
    EXPECT_EQ(event().getCurrentPercent(), 0);
    // ServerClock counts in milliseconds: 6 * 3600 * 1000 is the whole wait. The window has ten
    // hours left at the start, so the event itself is not over yet.
    ServerClock::getInstance().advance(6 * kBossHour * 1000);
    EXPECT_EQ(event().getCurrentPercent(), 100) << "the state waits for a list, but the bar has filled";
    event().onBossKilled(big(0), now() - 1);
    EXPECT_EQ(event().curState, BossEventState::Over) << "a next wave already past";
}

TEST_F(BossEventTest, TheBarCountsDeadAndDepartedSmallBossesThenTheBigBossesWoundsThenTheWait) {
    // A small boss is done with when its hp is 0 or its endTime has passed. That makes two of
    // three here, and 66.7 percent is cut down to 66. The living big boss does not enter into this
    // count.
    const MemBoss alive = small(230, 10, kBossHour), slain = small(231, 0, kBossHour), gone = small(232, 5, -1);
    event().refreshBoss({alive, slain, gone, big(400)});
    EXPECT_EQ(event().curState, BossEventState::SmallBosses);
    EXPECT_EQ(event().getSmallBossCount(), 3);
    EXPECT_EQ(event().getDiedSmallBossCount(), 2) << "one slain, one that left the map";
    EXPECT_EQ(event().getCurrentPercent(), 66);
    struct Case {
        int wid;
        bool shown;
    };
    // A small boss exists while it has both hp and time left. The big boss does not count as
    // existing as long as a small one remains, and a tile that is not listed gives false.
    for (const Case& c : {Case{alive.wid, true}, Case{slain.wid, false}, Case{gone.wid, false}, Case{big(0).wid, false},
                          Case{TilePosition{1, 1}.gridId(), false}})
        EXPECT_EQ(event().isBossExist(c.wid), c.shown) << c.wid;

    // With the small bosses done, the bar shows the big boss's wounds: (1000 - 400) / 1000 is 60
    // percent, and (1000 - 333) / 1000 is 66.7, cut down to 66.
    for (const auto& [hp, percent] : {std::pair{400, 60}, std::pair{333, 66}, std::pair{1000, 0}}) {
        event().refreshBoss({slain, gone, big(hp)});
        EXPECT_EQ(event().curState, BossEventState::BigBoss);
        EXPECT_EQ(event().getCurrentPercent(), percent) << hp;
        EXPECT_TRUE(event().isBossExist(big(0).wid));
    }
    // kBossHour * 3 / 2 is 5400 seconds, so 1.5 of the six hours remain; 4.5 / 6 gives 75.
    event().onBossKilled(big(0), now() + kBossHour * 3 / 2);
    EXPECT_EQ(event().getCurrentPercent(), 75) << "a quarter of the six hours' wait is over";

    writablePlayer().bossEventStartTime = static_cast<int>(now() + 1);
    event().refreshCurState();
    EXPECT_EQ(std::pair(event().curState, event().getCurrentPercent()), std::pair(BossEventState::NotBegun, 0));
    // The start still lies a second ahead, so the window is now both not begun and past. The end
    // is the stronger of the two.
    writablePlayer().bossEventEndTime = static_cast<int>(now() - 1);
    event().refreshCurState();
    EXPECT_EQ(std::pair(event().curState, event().getCurrentPercent()), std::pair(BossEventState::Over, 100));
}

TEST_F(BossEventTest, TheBossListIsAwaitedBehindTheOverlayAndEveryListBringsItsRewards) {
    // A running state is set up first, so that the change to Over below is seen to come from the
    // request and not from a starting value.
    event().refreshBoss({small(230, 10, kBossHour), big(400)});
    ASSERT_EQ(event().curState, BossEventState::SmallBosses);
    forget();
    BossEventLoader::getInstance().initBossData();
    EXPECT_EQ(event().curState, BossEventState::Over) << "while the list is on its way";
    EXPECT_THAT(requests, ElementsAre("Boss/getBossList"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());

    // The reply lists a living small boss and a big one with no hp. The small one decides the
    // state, although the big one is already dead.
    receive("Boss/getBossList", fmt::format(R"({{"nextBossFreshTime": {}, "bossList": [{{"wid": {}, "hp": 5,
                                              "endTime": {}}}, {{"wid": {}, "hp": 0, "type": 1, "oriHp": 10}}]}})",
                                            now() + 100, small(230, 0, 0).wid, now() + kBossHour, big(0).wid));
    EXPECT_EQ(event().nextBossFreshTime, now() + 100);
    EXPECT_EQ(event().curState, BossEventState::SmallBosses);
    // requests was not cleared after the first call, so the list shows the order: the rewards are
    // asked for once the boss list has come.
    EXPECT_THAT(requests, ElementsAre("Boss/getBossList", "Boss/getBossRewards"));
    receive("Boss/getBossRewards", R"({"eventRewardList": [{"id": 1, "minRank": 1}], "bossRewardList": []})");
    EXPECT_EQ(event().eventRewardList.size(), 1u);
    EXPECT_TRUE(event().bossRewardList.empty());

    forget();
    BossEventLoader::getInstance().initBossData();
    // A ret of 1 is a refusal. The two bosses of the earlier list stay, and no request for rewards
    // follows.
    receive("Boss/getBossList", R"({"ret": 1})");
    EXPECT_EQ(event().bossList().size(), 2u) << "a refusal changes nothing";
    EXPECT_THAT(requests, ElementsAre("Boss/getBossList"));
}

TEST_F(BossEventTest, BloodAndKillPushesAreAnnouncedWithTheirTileAlsoForABossThatIsNotListed) {
    event().refreshBoss({small(230, 10, kBossHour), big(400)});
    std::vector<std::string> heard;
    listener.listen<LogicTriggerEvent::BossHitPointsChanged>(
        [&](int wid) { heard.push_back(fmt::format("hp {}", wid)); });
    listener.listen<LogicTriggerEvent::BossKilled>([&](int wid) { heard.push_back(fmt::format("killed {}", wid)); });
    const int listed = small(230, 0, 0).wid, stranger = small(239, 0, 0).wid;
    // Push 1017 brings a boss's new hp, 1018 a killed boss with the time of the next wave. A tile
    // that is not listed is still announced, but no entry is made for it.
    receivePush(1017, fmt::format(R"({{"wid": {}, "hp": 3}})", listed));
    receivePush(1017, fmt::format(R"({{"wid": {}, "hp": 3}})", stranger));
    EXPECT_EQ(event().getBossDataByWid(listed)->hp, 3);
    EXPECT_FALSE(event().containsBossData(stranger));
    receivePush(1018, fmt::format(R"({{"boss": {{"wid": {}, "hp": 0}}, "nextBossFreshTime": 5}})", stranger));
    // This kill takes the last living small boss off the wave, and the big one with 400 hp moves
    // the state on.
    receivePush(1018, fmt::format(R"({{"boss": {{"wid": {}, "hp": 0, "endTime": {}}}, "nextBossFreshTime": 5}})",
                                  listed, now() + kBossHour));
    EXPECT_EQ(event().curState, BossEventState::BigBoss);
    EXPECT_EQ(event().nextBossFreshTime, 0) << "a small boss's next wave is not the event's";
    EXPECT_THAT(heard, ElementsAre(fmt::format("hp {}", listed), fmt::format("hp {}", stranger),
                                   fmt::format("killed {}", stranger), fmt::format("killed {}", listed)));
}

TEST_F(BossEventTest, TheEntryShowsOneLineForEachStateAndOnlyARunningEventLeadsToItsBosses) {
    // set arranges the window and the boss list, line is the text expected on the entry's button,
    // and detail says whether that button can be tapped.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::string line;
        bool detail;
    };
    const std::string nextWave = tr("boss_event_ui_lbl_boss_state_wait_next_wave");
    const std::vector<Case> cases = {
        {"not begun",
         [] {
             writablePlayer().bossEventStartTime = static_cast<int>(now() + kBossHour);
             event().refreshBoss({});
         },
         tr("boss_event_progress_wait_for_start"), false},
        {"small bosses out",
         [] {
             event().refreshBoss({small(230, 10, kBossHour), big(1000)});
         },
         tr("boss_event_progress_attack_small"), true},
        {"the great boss, nameless",
         [] {
             event().refreshBoss({small(230, 0, kBossHour), big(600, "")});
         },
         tr("boss_event_progress_attack_boss", ""), true},
        {"the next wave",
         [] {
             // The time goes in before the list, since a dead big boss means waiting only while
             // the next wave lies ahead. 3661 seconds are one hour, one minute and one second.
             event().nextBossFreshTime = now() + 3661;
             event().refreshBoss({big(0)});
         },
         nextWave + ":  01:01:01", true},
        {"over",
         [] {
             // The big boss still has 500 hp, but a window that has passed outranks the list.
             writablePlayer().bossEventEndTime = static_cast<int>(now() - 1);
             event().refreshBoss({big(500)});
         },
         tr("boss_event_ui_lbl_boss_state_end"), true},
    };
    for (const Case& each : cases) {
        // Two of the cases move the window, so it is put back before each one.
        runEvent();
        each.set();
        // Opened without the usual wait, so that the line is read as it is first drawn; once the
        // countdown runs, the colon is gone.
        auto* dialog = openDialog<BossEventDialog>();
        EXPECT_EQ(status(dialog), each.line) << each.name;
        // Only the case whose start lies ahead closes the button and shows the waiting notice. An
        // event that is over still leads to its details.
        EXPECT_EQ(dialog->find<engine::Widget>("btn_battle_detail")->isTouchEnabled(), each.detail) << each.name;
        EXPECT_EQ(dialog->find<engine::Widget>("btn_battle_detail/lbl_wait_for_start")->isEnabled(), !each.detail)
            << each.name;
        view().removeAllDialogs();
        advance(0.6f);
    }
}

TEST_F(BossEventTest, TheCountdownToTheNextWaveRunsOnAndStaysAtZeroWhenTheWaveIsLate) {
    event().nextBossFreshTime = now() + 5;
    event().refreshBoss({big(0)});
    auto* dialog = open<BossEventDialog>();
    const std::string nextWave = tr("boss_event_ui_lbl_boss_state_wait_next_wave");
    // This moves the server's time by two seconds, given in milliseconds. The advance after it, in
    // seconds, lets the open dialog refresh its line from the new time.
    ServerClock::getInstance().advance(2000);
    advance(0.6f);
    EXPECT_EQ(status(dialog), nextWave + "  00:00:02") << "the running countdown has no colon";
    // One more hour puts the wave far into the past. The time is held at zero instead of going
    // negative, and the line returns to the form with the colon.
    ServerClock::getInstance().advance(3'600'000);
    advance(0.6f);
    EXPECT_EQ(status(dialog), nextWave + ":  00:00:00");
    EXPECT_GE(dialog->find<engine::LoadingBar>("btn_battle_detail/progress_bar")->percent(), 100);
}

TEST_F(BossEventTest, TheWaveReusesItsRowsStripesThemFromTheBottomAndGoesToABossOnlyWhereThereIsOne) {
    // The big boss stands in the middle to show that it gets no row and leaves no gap: six bosses
    // make five rows in list order. Row i of n stands at (n - 1 - i) * 72, so the first of five is
    // at 288.
    event().refreshBoss({small(231, 10, kBossHour), small(232, 0, kBossHour), small(233, 10, -5), big(500),
                         small(234, 9, 60), small(235, 9, 60)});
    auto* dialog = open<BossProgressDetailDialog>();
    auto* holder = dialog->find<engine::Widget>("pnl_boss_detail");
    // Reads the children anew on each call, because the number of rows changes during the test.
    const auto rows = [holder] {
        std::vector<BossSmallDetailItem*> rows;
        for (engine::Node* child : holder->children()) rows.push_back(dynamic_cast<BossSmallDetailItem*>(child));
        return rows;
    };
    ASSERT_EQ(rows().size(), 5u);
    EXPECT_EQ(textOf(rows()[0], "pnl_pos/lbl_pos"), "(231, 250)");
    EXPECT_EQ(rows()[0]->position().y, 4 * 72) << "the first small boss stands highest";
    EXPECT_EQ(rows()[4]->position().y, 0);
    EXPECT_EQ(textOf(rows()[1], "pnl_union/lbl_union"), tr("boss_event_ui_lbl_boss_state_killed"));
    EXPECT_EQ(textOf(rows()[2], "pnl_union/lbl_union"), tr("boss_event_ui_lbl_boss_state_end"));
    EXPECT_TRUE(rows()[2]->find<engine::Widget>("img_boss_dead")->isEnabled());
    EXPECT_EQ(textOf(rows()[3], "pnl_union/lbl_union"), tr("boss_event_ui_lbl_boss_left_time", "00:01:00"));
    // Two of five are done: 232 was slain and 233 has left. The big boss is in neither number.
    EXPECT_EQ(textOf(dialog, "img_boss_detail_back/lbl_boss_state"),
              tr("boss_event_ui_lbl_boss_state_kill_small", 2, 5));
    // One second more than the 60 that the bosses at 234 and 235 were given.
    ServerClock::getInstance().advance(61'000);
    advance(0.6f);
    EXPECT_EQ(textOf(rows()[3], "pnl_union/lbl_union"), tr("boss_event_ui_lbl_boss_state_end")) << "it left the map";

    event().refreshBoss({small(231, 10, kBossHour), small(232, 10, kBossHour)});
    auto* first = rows()[0];
    // Called by hand so that the open dialog lays itself out for the shorter list: two rows stay
    // and three go.
    dialog->prepareShow();
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0], first) << "a row is used again";
    EXPECT_EQ(first->stripe(), "KarthaneUI/boss_event_ui/boss_event_ui_detail_scale9_light.png")
        << "with an even number of rows the first is light";

    // Recording starts here, so the empty list below speaks for the tap on the header alone.
    // Without a big boss there is no tile to go to and the dialog stays open, whereas the tap on a
    // row closes it.
    record<LogicTriggerEvent::WorldMovedToTile>();
    tapOn(dialog, "img_boss_detail_back");
    EXPECT_THAT(events, IsEmpty()) << "there is no great boss in this wave";
    EXPECT_EQ(view().getDialogCount(), 1);
    tapOn(rows()[1], "pnl_pos");
    EXPECT_THAT(events, Are<LogicTriggerEvent::WorldMovedToTile>());
    EXPECT_EQ(view().getDialogCount(), 0);
}

TEST_F(BossEventTest, TheRoundRankingLoadsPagesOfThirtyUntilAShortOneAndShowsWholeDamages) {
    auto* dialog = open<BossDetailRankDialog>(BossDetailRankDialogPage::UserRank);
    EXPECT_THAT(requests, ElementsAre("Boss/getUserRoundRank"));
    EXPECT_EQ(lastRequest["startRank"].asInt(), 1);
    EXPECT_EQ(lastRequest["endRank"].asInt(), 30);
    forget();
    // A full page of thirty means that more may follow. The rank of 0 stands for no rank and is
    // shown as dashes, while 4000000000 is too large for a signed 32-bit number and must still
    // come out whole.
    receive("Boss/getUserRoundRank", rankPage(1, 30, 30, 4'000'000'000, 0));
    EXPECT_EQ(textOf(dialog, "img_my_rank/lbl_my_damage_count"), "4000000000");
    EXPECT_EQ(textOf(dialog, "img_my_rank/lbl_my_rank_count"), "---");
    EXPECT_THAT(requests, IsEmpty()) << "the last row has not been seen yet";

    dialog->loadCurrentRankPage();
    dialog->loadCurrentRankPage();
    EXPECT_THAT(requests, ElementsAre("Boss/getUserRoundRank")) << "one page at a time";
    EXPECT_EQ(lastRequest["startRank"].asInt(), 31);
    EXPECT_EQ(lastRequest["endRank"].asInt(), 60);
    // Twelve rows where thirty were asked for mark the end of the ranking: 30 + 12 = 42 are
    // loaded, and the next call sends nothing.
    receive("Boss/getUserRoundRank", rankPage(31, 42, 42, 4'000'000'000, 37));
    EXPECT_EQ(dialog->loadedRanks().size(), 42u);
    EXPECT_TRUE(dialog->allLoaded());
    EXPECT_EQ(textOf(dialog, "img_my_rank/lbl_my_rank_count"), "37");
    forget();
    dialog->loadCurrentRankPage();
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(BossEventTest, RankRowsShowMedalsForTheFirstThreeAndTheScoreOfTheirKind) {
    auto* row = addWidget<BossEventRankItem>();
    // Both scores are given, so that the item type has to choose between them. The same row is
    // filled again below, and that second call must replace the medal and write the rank that the
    // medal had left empty.
    row->prepareShow({.userName = "Aldric", .damage = 5'000'000'000, .rank = 3, .count = 4}, RankItemType::Damage);
    EXPECT_EQ(row->find<engine::ImageView>("img_rank_back/img_rank")->pictureName(),
              "KarthaneUI/event_ui/event_ui_user_rank_3.png");
    EXPECT_EQ(rowText(row, "img_rank_back/img_rank/lbl_rank"), "");
    EXPECT_EQ(rowText(row, "img_score_back/lbl_score"), "5000000000");
    row->prepareShow({.userName = "Berenice", .rank = 4, .count = 4}, RankItemType::Count);
    EXPECT_EQ(row->find<engine::ImageView>("img_rank_back/img_rank")->pictureName(),
              "KarthaneUI/crossserver_ui/crossserver_ui_rank_number_back.png");
    EXPECT_EQ(rowText(row, "img_rank_back/img_rank/lbl_rank"), "4");
    EXPECT_EQ(rowText(row, "img_score_back/lbl_score"), "4");
}

TEST_F(BossEventTest, TheFinalBlowsAreListedFirstOnTopAndTheListShrinksWithItsReply) {
    auto* dialog = open<BossFinalBlowRankDialog>();
    EXPECT_THAT(requests, ElementsAre("Boss/getUserFinalBlowRank"));
    receive("Boss/getUserFinalBlowRank",
            R"({"rankList": [{"userName": "A", "rank": 1, "count": 5}, {"userName": "B", "rank": 2, "count": 3},
                             {"userName": "C", "rank": 3, "count": 1}], "myCount": 0, "myRank": -1})");
    auto* list = dialog->find<engine::ScrollView>("pnl_rank");
    auto rows = rowsOf(list->innerContainer());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_GT(rows[0]->position().y, rows[2]->position().y);
    // Each row takes 55, with 5 to spare: 3 * 55 + 5 = 170. The inner height is never less than
    // the view's own, so a short list still fills it.
    EXPECT_EQ(list->innerSize().height, std::max(3 * 55.0f + 5, list->contentSize().height));
    // A rank of -1 is shown as dashes, as 0 is in the round ranking.
    EXPECT_EQ(textOf(dialog, "img_my_rank_back/lbl_my_rank_count"), "---");
}

TEST_F(BossEventTest, BothRankingsAskOnceInBehindTheOverlay) {
    struct Case {
        std::function<void()> open;
        const char* request;
    };
    const Case cases[] = {
        {[] { openDialog<BossFinalBlowRankDialog>(); }, "Boss/getUserFinalBlowRank"},
        {[] { openDialog<BossDetailRankDialog>(BossDetailRankDialogPage::UserRank); }, "Boss/getUserRoundRank"},
    };
    for (const Case& each : cases) {
        forget();
        // These use openDialog, because open would already have let the 0.6 seconds pass in which
        // the request goes out.
        each.open();
        advance(0.1f);
        EXPECT_THAT(requests, IsEmpty()) << each.request << " before the dialog is in";
        advance(0.6f);
        EXPECT_THAT(requests, ElementsAre(each.request));
        EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown()) << each.request;
        view().removeAllDialogs();
        advance(0.1f);
    }
}

TEST_F(BossEventTest, FinalBlowRowsStand55ApartFromTheBottomUpAndAlternateTheirBacks) {
    auto* dialog = open<BossFinalBlowRankDialog>();
    receive("Boss/getUserFinalBlowRank",
            R"({"rankList": [{"userName": "A", "rank": 1, "count": 5}, {"userName": "B", "rank": 2, "count": 3},
                             {"userName": "C", "rank": 3, "count": 1}], "myCount": 7, "myRank": 2})");
    EXPECT_EQ(textOf(dialog, "img_my_rank_back/lbl_my_score_count"), "7");
    EXPECT_EQ(textOf(dialog, "img_my_rank_back/lbl_my_rank_count"), "2");
    auto rows = rowsOf(dialog->find<engine::ScrollView>("pnl_rank")->innerContainer());
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Counted from the bottom: three rows stand at 110, 55 and 0. i stays below the size, so
        // the unsigned subtraction cannot wrap.
        EXPECT_FLOAT_EQ(rows[i]->position().y, 55.0f * static_cast<float>(rows.size() - 1 - i)) << i;
        // The backs alternate from the top, beginning with the national war picture, and the three
        // cells of a row share one.
        const char* back = i % 2 == 0 ? "KarthaneUI/nationalwar_ui/nationalwar_scale9_back_brown.png"
                                      : "KarthaneUI/crossserver_ui/crossserver_ui_pure_brown_5.png";
        for (const char* path : {"img_rank_back", "img_union_back", "img_score_back"}) {
            EXPECT_EQ(rows[i]->find<engine::ImageView>(path)->pictureName(), back) << i << " " << path;
        }
    }
}

TEST_F(BossEventTest, TheDetailTabShowsTheRuleAboveTheRewardBandsAndTheTabsTradeTheirPictures) {
    // A band runs from maxRank, the better place, to minRank: first place alone, then places 2 to
    // 5. The bands are put in before the dialog opens, so the detail tab has them without a reply.
    event().bossRewardList = {{.money = 100, .maxRank = 1, .minRank = 1}, {.money = 50, .maxRank = 2, .minRank = 5}};
    auto* dialog = open<BossDetailRankDialog>(BossDetailRankDialogPage::UserRank);
    receive("Boss/getUserRoundRank", rankPage(1, 3, 3));
    // Looks the picture up on each call, so the same helper serves before and after the tap.
    const auto picture = [&](const char* tab) { return dialog->find<engine::ImageView>(tab)->pictureName(); };
    EXPECT_EQ(picture("img_user_rank"), "KarthaneUI/common_ui/common_dialog_tab3_btn_select.png");
    EXPECT_EQ(picture("img_event_detail"), "KarthaneUI/common_ui/common_dialog_tab3_btn_normal.png");
    EXPECT_TRUE(shown(dialog, "pnl_user_rank"));
    EXPECT_FALSE(shown(dialog, "pnl_event_detail"));
    tapOn(dialog, "img_event_detail");
    EXPECT_EQ(picture("img_user_rank"), "KarthaneUI/common_ui/common_dialog_tab3_btn_normal.png");
    EXPECT_EQ(picture("img_event_detail"), "KarthaneUI/common_ui/common_dialog_tab3_btn_select.png");
    EXPECT_FALSE(shown(dialog, "pnl_user_rank"));
    EXPECT_TRUE(shown(dialog, "pnl_event_detail"));

    auto* page = dialog->find<engine::ScrollView>("pnl_event_detail");
    engine::Label* rule = nullptr;
    engine::Widget* bands = nullptr;
    // Finds the two widgets by name at any depth below the page. The search does not stop at a
    // match, so the last one of a name would be kept.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        for (engine::Node* child : node->children()) {
            if (child->name() == "lbl_rule") rule = dynamic_cast<engine::Label*>(child);
            if (child->name() == "pnl_reward") bands = dynamic_cast<engine::Widget*>(child);
            walk(child);
        }
    };
    walk(page);
    ASSERT_NE(rule, nullptr);
    ASSERT_NE(bands, nullptr);
    EXPECT_EQ(rule->text(), tr("boss_event_ui_lbl_event_rule"));
    EXPECT_FLOAT_EQ(rule->contentSize().height, rule->textSize().height + 50);
    std::vector<engine::Widget*> rows = bands->widgetChildren();
    ASSERT_EQ(rows.size(), 2u);
    float sum = 0;
    for (engine::Widget* row : rows) sum += row->contentSize().height;
    EXPECT_FLOAT_EQ(bands->contentSize().height, sum);
    // The page is as high as the rule, a fixed 209 and the bands together, but at least as high as
    // the view.
    EXPECT_FLOAT_EQ(page->innerSize().height,
                    std::max(rule->contentSize().height + 209 + sum, page->contentSize().height));
    // The bands are stacked from the top down. With heights a and b the sum is a + b, so the first
    // stands at b and the second at 0.
    EXPECT_FLOAT_EQ(rows[0]->position().y, sum - rows[0]->contentSize().height);
    EXPECT_FLOAT_EQ(rows[1]->position().y, rows[0]->position().y - rows[1]->contentSize().height);
}

TEST_F(BossEventTest, ASmallBossRowTakesTheMapToItsTileAndColoursItsState) {
    // One boss is alive and one slain, so that the two state colours can be told apart.
    event().refreshBoss({small(231, 10, 3725), small(232, 0, kBossHour)});
    auto* dialog = open<BossProgressDetailDialog>();
    std::vector<BossSmallDetailItem*> rows;
    for (engine::Node* child : dialog->find<engine::Widget>("pnl_boss_detail")->children())
        rows.push_back(dynamic_cast<BossSmallDetailItem*>(child));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->find<engine::Label>("pnl_union/lbl_union")->color(), (engine::Color3{0, 0, 0}));
    EXPECT_EQ(rows[1]->find<engine::Label>("pnl_union/lbl_union")->color(), (engine::Color3{61, 11, 153}));
    EXPECT_EQ(dialog->find<engine::Label>("img_boss_detail_back/lbl_boss_state")->color(),
              (engine::Color3{186, 255, 0}));
    std::vector<int> tiles;
    Subscriber heard;
    heard.listen<LogicTriggerEvent::WorldMovedToTile>([&](int tile) { tiles.push_back(tile); });
    tapOn(rows[1], "pnl_pos");
    // The row of a slain boss still leads to its tile. The id is y * 1000 + x, so (232, 250)
    // becomes 250232.
    EXPECT_THAT(tiles, ElementsAre(250'232));
}

TEST_F(BossEventTest, TheEntryAsksNothingItselfAndLeadsToTheWaveTheTwoRankingPagesAndTheFinalBlows) {
    // A living small boss keeps the event running, so the button to the wave can be tapped in the
    // cases below.
    event().refreshBoss({small(230, 10, kBossHour), big(1000)});
    forget();
    auto* dialog = open<BossEventDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_EQ(textOf(dialog, "img_event_des_back/lbl_description"), tr("boss_event_description"));
    EXPECT_FLOAT_EQ(dialog->find<engine::LoadingBar>("btn_battle_detail/progress_bar")->percent(),
                    static_cast<float>(event().getCurrentPercent()));

    auto* holder = dialog->find<engine::Widget>("pnl_final_blow");
    // Looked for by its type among the holder's children. It fills the holder and has the highest
    // possible z order, so no sibling can stand above it.
    SpineButton* finalBlow = nullptr;
    for (engine::Node* child : holder->children()) {
        if (auto* found = dynamic_cast<SpineButton*>(child)) finalBlow = found;
    }
    ASSERT_NE(finalBlow, nullptr);
    EXPECT_EQ(finalBlow->position(), (engine::Vec2{50, 50}));
    EXPECT_EQ(finalBlow->zOrder(), std::numeric_limits<int>::max());
    EXPECT_EQ(finalBlow->contentSize(), holder->contentSize());
    EXPECT_TRUE(finalBlow->isTouchEnabled());

    struct Case {
        std::function<void()> tap;
        const char* opened;
        const char* shown;  // the ranking's page, if one
    };
    // The lambdas keep pointers into the entry dialog. They stay usable because the loop hides
    // only the dialog on top and leaves the entry open.
    const Case cases[] = {
        {[this, dialog] { tapOn(dialog, "btn_battle_detail"); }, "BossProgressDetailDialog", nullptr},
        {[this, dialog] { tapOn(dialog, "btn_user_rank"); }, "BossDetailRankDialog", "pnl_user_rank"},
        {[this, dialog] { tapOn(dialog, "btn_event_detail"); }, "BossDetailRankDialog", "pnl_event_detail"},
        {[this, finalBlow] { tapOn(finalBlow); }, "BossFinalBlowRankDialog", nullptr},
    };
    for (const Case& each : cases) {
        each.tap();
        advance(0.6f);
        auto* top = view().getTopDialog();
        ASSERT_NE(top, nullptr) << each.opened;
        EXPECT_EQ(top->getDialogType().name, std::string_view(each.opened));
        if (each.shown) {
            // The ranking dialog holds both pages, so the one that was not asked for must be off
            // as well.
            const char* other = std::string_view(each.shown) == "pnl_user_rank" ? "pnl_event_detail" : "pnl_user_rank";
            EXPECT_TRUE(top->find<engine::Widget>(each.shown)->isEnabled()) << each.shown;
            EXPECT_FALSE(top->find<engine::Widget>(other)->isEnabled()) << each.shown;
        }
        // Brings the entry back to the top for the next tap.
        top->instantHideDialog();
        advance(0.1f);
    }
}

}  // namespace
