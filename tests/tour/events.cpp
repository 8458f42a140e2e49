#include "routes/Events.h"

#include "data/DataManager.h"
#include "features/events/components/EventComponentRankReward.h"
#include "features/events/components/EventUnionMemberRank.h"
#include "features/events/list/EventDialog.h"
#include "features/events/tasks/TaskDetailDialog.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

namespace {

/// The first task of the player's list.
int firstTaskId() {
    if (!data().taskInfos) return 0;
    for (const MemTaskGroupInfo& group : data().taskInfos->taskInfos) {
        if (!group.taskDetailList.empty()) return group.taskDetailList.front().tid;
    }
    return 0;
}

MemTaskDetail handInTask() {
    MemTaskDetail detail;
    detail.cfgTask = {.content = "Supply the garrison", .id = 1, .name = "Feed the watch"};
    detail.goalList = {
        {.content = "Hand in 20,000 food", .count = 20'000, .reduce = 1, .sort = 1, .state = 1, .type = 1},
        {.content = "Hand in 5,000 wood", .count = 5'000, .reduce = 1, .sort = 1, .state = 1, .type = 2}};
    return detail;
}

/// An event of the kind, running for a day more, as the list would give it.
void showDetail(int type, const char* name) {
    const auto now = static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds());
    EventDialog::showDetail(
        {.description = name,
         .endtime = now + 26 * 3600,
         .eventName = name,
         .id = type,
         .starttime = now - 3600,
         .type = type,
         .rules = "Fight, gather and build: every deed of the event scores.<br/>The best lords of the "
                  "realm win the rewards below when the event ends."},
        EventEntranceType::EventList);
}

std::vector<MemRankRewardItem> rewardBands() {
    std::vector<MemRankRewardItem> bands;
    for (int band = 1; band <= 8; ++band) {
        bands.push_back({.goodsList = {{.count = 9 - band, .gid = 43}, {.count = 2, .gid = 70}},
                         .money = band == 3 ? 0 : 1000 * (9 - band),
                         .maxRank = band * 5,
                         .minRank = band == 1 ? 1 : band * 5 - 4});
    }
    return bands;
}

std::vector<MemSoldierKillUnionMemberItem> members() {
    std::vector<MemSoldierKillUnionMemberItem> members;
    for (int place = 1; place <= 14; ++place)
        members.push_back({.battleScore = 4'000'000'000 - place * 210'000'000LL,
                           .name = place == 3 ? data().user.name : "Lord " + std::to_string(place),
                           .unionPos = place == 1 ? 1 : 4});
    return members;
}

}  // namespace

const tour::Feature feature(
    "events", {
                  {"list", [] { routes::showEvents(); }, {}, tour::From::City, 2},
                  {"tasks", [] { routes::showTasks(); }, {}, tour::From::City, 2},
                  {"task-detail", [] { routes::showTaskDetail(firstTaskId()); }, {}, tour::From::City, 2},
                  {"task-warning", [] { openDialog<TaskRewardWorningDialog>(handInTask()); }},
                  {"detail-boss", [] { showDetail(1, "Boss of the Marches"); }},
                  {"detail-boss-rank", [] { showDetail(1, "Boss of the Marches"); }, {"btn_rank"}},
                  {"detail-soldier-kill", [] { showDetail(3, "Soldiers' Glory"); }},
                  {"detail-soldier-kill-rank", [] { showDetail(3, "Soldiers' Glory"); }, {"btn_rank"}},
                  {"detail-new-king", [] { showDetail(4, "The New King"); }},
                  {"detail-kingdom-road", [] { showDetail(12, "Harvest Road"); }},
                  {"detail-gift", [] { showDetail(6, "Gifts of the Season"); }},
                  {"detail-kill-union", [] { showDetail(7, "Alliance Slaughter"); }},
                  {"detail-nobility", [] { showDetail(31, "Nobility"); }},
                  {"detail-force-rank", [] { showDetail(32, "Might of the Realm"); }},
                  {"detail-war-prestige", [] { showDetail(33, "War Prestige"); }},
                  {"detail-war-prestige-rank", [] { showDetail(33, "War Prestige"); }, {"btn_rank"}},
                  {"detail-capture", [] { showDetail(100, "Capture a Hero"); }},
                  {"detail-pvp", [] { showDetail(1001, "Alliance Battles"); }},
                  {"detail-pvp-rank", [] { showDetail(1001, "Alliance Battles"); }, {"btn_rank"}},
                  {"detail-pay", [] { showDetail(1101, "Top-up Rewards"); }},
                  {"detail-letters", [] { showDetail(1102, "Collect the Letters"); }},
                  {"detail-treasure", [] { showDetail(1103, "The Treasure"); }},
                  {"detail-beer", [] { showDetail(1104, "The Beer Festival"); }},
                  {"detail-black-market", [] { showDetail(1105, "The Black Market"); }},
                  {"detail-mid-autumn", [] { showDetail(1106, "Mid-autumn Exchange"); }},
                  {"detail-achieve-daily", [] { showDetail(1107, "Daily Achievements"); }},
                  {"detail-achieve-world", [] { showDetail(1108, "Festival Achievements"); }},
                  {"detail-share", [] { showDetail(1110, "Share and Receive"); }},
                  {"detail-share-receive", [] { showDetail(1110, "Share and Receive"); }, {"btn_rank"}},
                  {"rank-rewards", [] { openDialog<EventComponentRankRewardDetailDialog>(rewardBands()); }},
                  {"union-members", [] { openDialog<EventComponentKillUnionRankDetailDialog>(members()); }},
              });
