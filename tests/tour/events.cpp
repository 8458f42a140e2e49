/*
 * Opens the tour's scenes of events, tasks, sign-ins, the lottery and their rewards. Many go
 * straight through a route; the event details instead pass through showDetail, which builds an
 * event record from a type number and an English title and gives it to EventDialog. Dialogs that
 * need lists or goods get sample records made by the helpers. A few scenes wait for the client to
 * reach a state, such as a loaded block, a stopped wheel or a changed look, before they go on.
 */
#include "routes/Events.h"

#include <algorithm>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/components/EventComponentRankReward.h"
#include "features/events/components/EventUnionMemberRank.h"
#include "features/events/detail/EventBaseDetailDialog.h"
#include "features/events/festival/MidAutumnAccumulate.h"
#include "features/events/festival/TreasureExchangeDialog.h"
#include "features/events/list/EventDialog.h"
#include "features/events/lottery/LotterySpinDialog.h"
#include "features/events/tasks/TaskDetailDialog.h"
#include "sandbox/base/Language.h"
#include "sandbox/game/Wheel.h"
#include "sandbox/replies/EventDetails.h"
#include "support/game/GameDriver.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

namespace {

/// The first task of the player's list.
int firstTaskId() {
    // The task infos may not be there yet, and then the answer is 0, just as when no group has a
    // task.
    if (!writablePlayer().taskInfos) return 0;
    // Groups with an empty list are passed over, so the result comes from the first group that has
    // a task, which need not be the first group.
    for (const MemTaskGroupInfo& group : writablePlayer().taskInfos->taskInfos) {
        if (!group.taskDetailList.empty()) return group.taskDetailList.front().tid;
    }
    return 0;
}

MemTaskDetail handInTask() {
    MemTaskDetail detail;
    detail.cfgTask = {.content = "Supply the garrison", .id = 1, .name = "Feed the watch"};
    // The amounts stand twice, in the text and in count, and must be changed together: "20,000
    // food" goes with 20'000 and "5,000 wood" with 5'000.
    detail.goalList = {
        {.content = "Hand in 20,000 food", .count = 20'000, .reduce = 1, .sort = 1, .state = 1, .type = 1},
        {.content = "Hand in 5,000 wood", .count = 5'000, .reduce = 1, .sort = 1, .state = 1, .type = 2}};
    return detail;
}

/// The warning over a task that hands goods in, with no detail beneath it to close.
void openTaskWarning() {
    openDialog<TaskRewardWorningDialog>(handInTask(), Owner<TaskDetailDialog>{});
}

/// The trade of treasure maps for moon points, or their purchase.
void showTreasureTrade() {
    MemGood points;
    points.gid = 519;
    MemGood map;
    map.gid = 517;
    map.count = 3;
    map.name = "Treasure Map";
    // The offer repeats the map's number 517, so that what is for sale is the same good that is
    // traded.
    MemShopInfo offer;
    offer.id = 517;
    offer.price = 120;
    openDialog<EventComponentTreasureExchangeDialog>(points, map, 1'450, 20, offer);
}

/// An event of the kind, running for a day more, as the list would give it.
/// A text that the sandbox makes, as it sends it to a game that speaks the game's language.
std::string asSent(std::string_view text) {
    // The language is read from the current locale at each call, so a scene opened after a change
    // of language gets its texts in the new one.
    const auto language = sandbox::languageOf(LocalizationManager::getInstance().getCurrentLocaleString());
    return sandbox::translated(text, language);
}

// The type number serves three times: as the event's id, as its EventType and as the key to its
// rules. The event began an hour ago and ends in 26 hours, so it is under way whenever the scene
// is opened. The title also fills the description, and both it and the rules are translated first.
void showDetail(int type, const char* english) {
    const auto now = static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds());
    const std::string name = asSent(english);
    EventDialog::showDetail({.description = name,
                             .endtime = now + 26 * 3600,
                             .eventName = name,
                             .id = type,
                             .starttime = now - 3600,
                             .type = static_cast<EventType>(type),
                             .rules = asSent(sandbox::eventRules(type))},
                            EventEntranceType::EventList);
}

// Makes eight bands of five places each, without gaps: band 1 covers places 1 to 5, band 2 covers
// 6 to 10, band 8 covers 36 to 40. Rewards shrink with the band: the first good goes from 8 pieces
// down to 1 and the money from 8000 down to 1000. Band 3 has money 0, so the list also holds a
// band that pays goods only.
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

// Makes fourteen members in falling order of score, from 3,790,000,000 at place 1 to 1,060,000,000
// at place 14. The LL suffix is needed: from place 11 on, the product passes 2,147,483,647 and
// would overflow a 32-bit int. Place 3 bears the player's own name, so the list contains him, and
// place 1 is the only leader.
std::vector<MemSoldierKillUnionMemberItem> members() {
    std::vector<MemSoldierKillUnionMemberItem> members;
    for (int place = 1; place <= 14; ++place)
        members.push_back({.battleScore = 4'000'000'000 - place * 210'000'000LL,
                           .name = place == 3 ? writablePlayer().user.name : "Lord " + std::to_string(place),
                           .unionPos = place == 1 ? UnionPosition::Leader : UnionPosition::Officer});
    return members;
}

/// The mid-autumn page scrolled down to its accumulated rewards.
void showMidAutumnRewards(GameDriver& game) {
    showDetail(1106, "Mid-autumn Exchange");
    // Its blocks come with the reply, and only those in view are shown.
    game.waitUntil("the accumulated rewards", [] {
        // The dialog is fetched anew at each check, and a null one counts as not ready, so the
        // wait also covers the time before the dialog exists.
        const EventBaseDetailDialog* detail = ViewController::getInstance().getDialog<EventBaseDetailDialog>();
        // The block is recognised by its class, since the page's components are held as plain
        // widgets.
        return detail && std::ranges::any_of(detail->components(), [](const engine::Widget* block) {
                   return dynamic_cast<const EventComponentMidAutumnAccumulate*>(block) != nullptr;
               });
    });
    // Jumping earlier would reach the bottom of a page that still lacks the rewards, and blocks
    // added afterwards would lie out of view.
    game.find<engine::ScrollView>("EventDetailMidAutumnExchange/scr_back").jumpToBottom();
}

/// The wheel after a spin, with the prize it stopped on. The pointer moves once a frame at most, so the wait takes
/// short frames.
void spinLottery(GameDriver& game) {
    routes::showLottery();
    // The button is awaited before it is tapped, because the dialog may not be up as soon as the
    // route returns.
    game.tap(game.wait("LotterySpinDialog/btn_try"));
    game.waitUntil("the prize", [] {
        const auto* wheel = ViewController::getInstance().getDialog<LotterySpinDialog>();
        // A wheel that is gone ends the wait as well, so a closed dialog does not keep the scene
        // waiting for a prize.
        return !wheel || wheel->mode() != LotterySpinDialog::Mode::Spinning;
    });
}

/// The wheel in the festival's look, which the server's push sets.
void showFestiveLottery(GameDriver& game) {
    // The look is set only when the client still has the plain one, type 0. With a festive look
    // already there, no push is needed and the wheel opens at once.
    if (writablePlayer().turnTableType == 0) {
        game.sandbox().withRealm([](sandbox::Realm& realm) { sandbox::setWheelLook(realm, 1); });
        // The change is made on the sandbox's side and reaches the client's store later. The
        // lottery is opened after the store shows it, so the dialog starts with the new look.
        game.waitUntil("the festive wheel", [] { return writablePlayer().turnTableType != 0; });
    }
    routes::showLottery();
}

}  // namespace

// Although it stands outside the unnamed namespace, the constant keeps internal linkage as a
// namespace-scope const, so its name does not clash with the same name in other files. The
// "btn_rank" path leads from a detail to its second view, which for "detail-share-receive" is not
// a ranking by the scene's name. Type 1106 and its title are written both here and in
// showMidAutumnRewards, so they have to change together.
const tour::Feature feature(
    "events", {
                  {"list", [] { routes::showEvents(); }, {}, tour::From::City, 2},
                  {"anniversary", [] { routes::showAnniversary(); }, {}, tour::From::City, 2},
                  {"schedule", [] { routes::showEventSchedule(); }, {}, tour::From::City, 2},
                  {"tasks", [] { routes::showTasks(); }, {}, tour::From::City, 2},
                  {"sign", [] { routes::showSign(); }, {}, tour::From::City, 2},
                  {"online-reward", [] { routes::showOnlineReward(); }, {}, tour::From::City, 2},
                  {"newcomer-sign", [] { routes::showNewcomerSign(); }, {}, tour::From::City, 2},
                  {"task-detail", [] { routes::showTaskDetail(firstTaskId()); }, {}, tour::From::City, 2},
                  {"task-warning", openTaskWarning},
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
                  {"detail-mid-autumn-rewards", showMidAutumnRewards},
                  {"treasure-trade", showTreasureTrade},
                  {"gift-code", routes::showGiftCode},
                  {"lottery", routes::showLottery, {}, tour::From::City, 2},
                  {"lottery-spun", spinLottery, {}, tour::From::City, 0.5},
                  {"lottery-festive", showFestiveLottery, {}, tour::From::City, 2},
                  {"invite", routes::showInviteFriends, {}, tour::From::City, 2},
                  {"invite-intro", routes::showInviteFriends, {"img_metal_border/btn_intro"}, tour::From::City, 2},
                  {"exchange-collect", routes::showExchange},
                  {"exchange-offers", routes::showExchange, {"btn_goexchange"}},
                  {"targets", routes::showTargets},
                  {"detail-achieve-daily", [] { showDetail(1107, "Daily Achievements"); }},
                  {"detail-achieve-world", [] { showDetail(1108, "Festival Achievements"); }},
                  {"detail-share", [] { showDetail(1110, "Share and Receive"); }},
                  {"detail-share-receive", [] { showDetail(1110, "Share and Receive"); }, {"btn_rank"}},
                  {"rank-rewards", [] { openDialog<EventComponentRankRewardDetailDialog>(rewardBands()); }},
                  {"union-members", [] { openDialog<EventComponentKillUnionRankDetailDialog>(members()); }},
              });
