/*
 * Stages the national war's dialogs as stops of the `nationalwar` feature. Stops that need a war
 * first change the sandbox realm, through `warUnderWay` for a war with scores or `alliesIn` for a
 * camp and a phase on top of it, then let the game run for a second and open their dialog. The
 * others open on no data or on records made up here, such as those of `manyAlliances`. Both
 * staging functions look up the player who logged in last, so they need a game that is already
 * logged in.
 */
#include "sandbox/game/NationalWar.h"

#include "features/nationalwar/ConveneDialogs.h"
#include "features/nationalwar/DispatchDialog.h"
#include "features/nationalwar/EntryDialogs.h"
#include "features/nationalwar/MainDetailDialog.h"
#include "features/nationalwar/RankDialogs.h"
#include "features/nationalwar/TestDialog.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Starts.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

/// The war began a minute ago: the rivals are in it with scores, and the player's alliance has joined from his
/// second city.
void warUnderWay(GameDriver& game, bool over = false) {
    // With `over` the war has ended instead, and its dialogs show the final state.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& player = *realm.find(realm.lastLoginUid);
        // The tour can keep one game for several stops and rounds, so the outpost is founded only
        // when there is none yet. `alliesIn` relies on it for the place of the camp.
        if (player.otherCities.empty()) sandbox::foundOutpost(realm, player);
        const sandbox::Time now = player.now;
        namespace war = sandbox::war;
        // Both cases are set against the player's own clock. A finished war ran from five hours
        // ago to a minute ago, and every alliance of the realm is entered by hand. A running one
        // began a minute ago and has four hours left, and `runWar` plays it up to now.
        if (over) {
            war::scheduleWar(realm, now - 5 * 3600, now - 60);
            for (const auto& alliance : realm.parts.alliance.alliances) war::enter(realm, alliance.id, now);
        } else {
            war::scheduleWar(realm, now - 60, now + 4 * 3600);
            war::runWar(realm, now);
        }
        // The player's alliance is entered before the scores are dealt out, so that it gets one
        // too.
        war::enter(realm, player.user.unionId, now);
        player.parts.nationalWar = {.joined = true, .supportCid = player.city.cid};
        std::int64_t score = 180'000;
        // The score drops before it is stored, so the first alliance gets 168,500, the second
        // 157,000 and so on in list order. It stays above zero for fifteen alliances.
        for (war::Status& status : realm.parts.nationalWar.alliances) status.score = score -= 11'500;
    });
    // Gives the running game a second to take in the change before a dialog opens on it.
    game.sleep(1);
}

/// The player's alliance is at `phase`, with him as its commander, a camp in his second city and two allies' troops in
/// it, one of them still on its way.
void alliesIn(GameDriver& game, int phase) {
    // Must come first: it enters the alliance into the war and founds the second city, and the
    // code below needs both.
    warUnderWay(game);
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& player = *realm.find(realm.lastLoginUid);
        namespace war = sandbox::war;
        war::Status* found = war::statusOf(realm, player.user.unionId);
        // The tour catches a `DriverError` and reports it as this screen's fault, then goes on to
        // the next screen.
        if (!found || player.otherCities.empty()) throw DriverError("The player's alliance has no part in the war");
        war::Status& status = *found;
        status.commanderUid = player.user.uid;
        status.conveneCid = player.otherCities.front().cid;
        // Assigned, not appended, so a repeated round starts again with the player's own troops
        // alone. Each pair is a kind of soldier and its number.
        status.camp = {{.uid = player.user.uid, .soldiers = {{1, 1200}, {4, 300}}}};
        for (const sandbox::Player& other : realm.players) {
            // The player's entry counts towards the three, so at most two bots of his alliance
            // join him. With fewer such bots the camp is just smaller.
            if (other.bot.isBot && other.user.unionId == player.user.unionId && status.camp.size() < 3) {
                // The size is read before the entry is added. The first ally sees 1 and gets an
                // end 340 seconds from now; the second sees 2 and gets 0.
                status.camp.push_back({.uid = other.user.uid,
                                       .soldiers = {{2, 800}, {6, 150}},
                                       .marching = {{2, 200}},
                                       .lastTroopEnd = status.camp.size() == 1 ? player.now + 340 : 0});
            }
        }
        // The player is the pool's only reinforcer, so his force below repeats its 9000. Change
        // the two together.
        status.pool = {{1, 9000}};
        status.reinforcers = {{.uid = player.user.uid, .name = player.user.name, .force = 9000}};
        // Comes last, when the commander, camp and pool are already in place.
        war::setPhase(realm, status, phase, player.now, 600);
    });
    game.sleep(1);
}

std::vector<MemNationalRank> manyAlliances() {
    // The realm's alliances by their own tags, and the far ones of the event rankings.
    const std::pair<const char*, const char*> alliances[] = {
        {"TWR", "Order of the Tower"},  {"RVN", "Ravens of the North"},
        {"MRS", "Wolves of the Marsh"}, {"SLV", "Steel Lances"},
        {"KOF", "Keepers of the Ford"}, {"EMB", "The Ember Court"},
        {"OAK", "Sons of the Oak"},     {"HWK", "Hawks of Valtorre"},
        {"GRY", "The Grey Company"},    {"DWN", "Riders of Dawn"},
        {"SLT", "The Salt Road"},       {"STW", "Stonewardens"},
        {"IRN", "Iron Wolves"},         {"SUN", "Sunward"},
        {"OKS", "Oakshield"},           {"RVH", "Ravenhold"},
        {"STM", "Stormcallers"},        {"GLD", "Gilded Hand"}};
    std::vector<MemNationalRank> ranks;
    // Each row lowers this before storing it, so the ranks come out sorted: 230,250 for the first
    // and 64,500 for the eighteenth. The order of the list above is thus the order of the ranking.
    std::int64_t score = 240'000;
    for (const auto& [tag, name] : alliances) {
        // The id is taken from the size before the row is added, so ids run from 1 without gaps.
        ranks.push_back({.unionId = static_cast<int>(ranks.size()) + 1,
                         .unionName = name,
                         .unionTag = tag,
                         .score = score -= 9'750});
    }
    return ranks;
}

// A stop's name must be unique within its feature, since the tour stops the whole run when two ids
// are equal. The path after the function names the button to press once the dialog is open.
const tour::Feature feature(
    "nationalwar",
    {
        {"war-will-start", [] { openDialog<NationalWarWillStartDialog>(); }},
        {"war-choose-city",
         [](GameDriver& game) {
             warUnderWay(game);
             openDialog<NationalWarChooseCityDialog>();
             // The step below presses a button in this dialog, which gets a second to settle
             // first.
             game.sleep(1);
         },
         {"img_choose_back/btn_show"}},
        {"war-support-tip",
         [] {
             openDialog<NationalWarSupportCityTipDialog>(engine::Vec2{360, 640});
         }},
        {"war-score-intro", [] { openDialog<NationalWarScoreIntroDialog>(); }},
        {"war-main-detail",
         [](GameDriver& game) {
             warUnderWay(game);
             openDialog<NationalWarMainDetailDialog>();
         }},
        {"war-main-pool",
         [](GameDriver& game) {
             // The phase decides what the dialog offers, so the stop for the reinforcing button
             // asks for `kAdjust` where the plain one above needs only a running war.
             alliesIn(game, sandbox::war::kAdjust);
             openDialog<NationalWarMainDetailDialog>();
         },
         {"pnl_buttons/btn_reinforce"}},
        {"war-final-rank",
         [](GameDriver& game) {
             warUnderWay(game);
             openDialog<NationalWarFinalRankDialog>();
         }},
        {"war-final-rank-over",
         [](GameDriver& game) {
             warUnderWay(game, true);
             openDialog<NationalWarFinalRankDialog>();
         }},
        {"war-all-alliances", [] { openDialog<NationalWarAllUnionRankDialog>(manyAlliances()); }},
        {"war-test-panel",
         [](GameDriver& game) {
             alliesIn(game, sandbox::war::kBattling);
             openDialog<NationalWarTestDialog>();
         }},
        {"war-start-convene",
         [](GameDriver& game) {
             warUnderWay(game);
             openDialog<NationalWarStartConveneDialog>();
             game.sleep(1);
         },
         {"img_choose_back/btn_show"}},
        {"war-convene-detail",
         [](GameDriver& game) {
             alliesIn(game, sandbox::war::kConvene);
             openDialog<NationalWarConveneDetailDialog>();
         }},
        {"war-convene-wait",
         [](GameDriver& game) {
             alliesIn(game, sandbox::war::kWait);
             openDialog<NationalWarConveneDetailDialog>();
         }},
        {"war-convene-member",
         [] {
             // The dialog gets the member's whole record here, so no war has to be staged for it.
             openDialog<NationalWarConveneDetailItemDetailDialog>(
                 MemUserCampInfo{
                     .uid = 905, .name = "Isolde", .soldierMap = {{1, 1200}, {2, 800}, {4, 300}, {6, 150}, {7, 90}}},
                 true);
         }},
        {"war-dispatch",
         [](GameDriver& game) {
             alliesIn(game, sandbox::war::kConvene);
             openDialog<NationalWarStartConveneDispatchDialog>(NationalWarStartTroopType::Dispatch);
         }},
        {"war-reinforce",
         [](GameDriver& game) {
             alliesIn(game, sandbox::war::kFind);
             openDialog<NationalWarStartConveneDispatchDialog>(NationalWarStartTroopType::Reinforce);
         }},
    });

}  // namespace
