/*
 * Stages the player's menu, rankings, cards and profile dialogs as stops of the `player` feature.
 * Most go through the same routes as the game's own buttons, and the ranking stops then press
 * their way to a tab. Cards are asked for by the ids and names fixed here, which must match people
 * in the sandbox's realm, while the hero on offer and the vacation passes are records built on the
 * spot.
 */
#include "routes/Player.h"

#include "data/GoodsIds.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/player/cards/CityRankInfoDialog.h"
#include "features/player/cards/HeroRankInfoDialog.h"
#include "features/player/menu/WebPageDialogs.h"
#include "routes/Alliance.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

/// The first lord of the far provinces, who holds the capital, and his hero.
constexpr int kFarLordUid = 5001;
// The name of the lord whose uid stands above. One stop finds him by uid and another shows him by
// name as a city's owner, so the two must stay a pair.
constexpr auto kFarLord = "Aelwyn";
// An id, not a record: the hero's card is opened with nothing else, so a hero with this id has to
// exist.
constexpr int kFarHero = 900'001;
/// Godric, a bot of the first alliance.
constexpr auto kBotLord = "Godric";
constexpr int kFirstAlliance = 1;

/// The player's stack of vacation passes, as the profile hands it over.
MemGood vacationPasses(int count) {
    // A count of 0 still gives a stack with its goods id, which is how the `vacation-short` stop
    // shows a player without enough passes.
    MemGood passes;
    passes.gid = GoodsIds::kVacation;
    passes.count = count;
    return passes;
}

/// A hero that an event offers.
MemOneYearHero offeredHero() {
    // No id is set, and the whole record is handed to the route, unlike the hero card's bare id.
    // The four base values all differ, so two swapped ones would show in the picture.
    MemOneYearHero hero;
    hero.name = "Ysolde";
    hero.level = 30;
    hero.face = 7;
    hero.star = 4;
    hero.braveryBase = 1500;
    hero.affairsBase = 420;
    hero.wisdomBase = 880;
    hero.commandBase = 2600;
    return hero;
}

// The number of people comes first and the type last. The capital's stop passes type 4, the town's
// 0.
void openCity(int people, const char* owner, const char* name, int type) {
    openDialog<CityRankInfoDialog>(people, owner, name, type);
}

// This table is built before `main` runs, when there is no game yet. Routes without arguments are
// named directly; the others sit in lambdas, so that calls such as `writablePlayer()` run only
// when the stop opens and read the player of that game.
const tour::Feature feature(
    "player", {
                  {"menu", routes::showMoreButtons},
                  {"help", routes::showHelp},
                  {"chat-rules", [] { openDialog<ChatRuleDialog>(); }},
                  {"terms", [] { openDialog<ServiceTermDialog>(); }},
                  {"ranks", routes::showRank},
                  {"ranks-soldiers", routes::showRank, {"btn_soldier"}},
                  {"ranks-kills", routes::showRank, {"btn_kill"}},
                  {"ranks-alliances", routes::showRank, {"btn_tab_2"}},
                  {"ranks-alliance-power", routes::showRank, {"btn_tab_2", "btn_power"}},
                  {"ranks-heroes", routes::showRank, {"btn_tab_3"}},
                  {"ranks-hero-bravery", routes::showRank, {"btn_tab_3", "check_brave"}},
                  {"ranks-cities", routes::showRank, {"btn_tab_4"}},
                  {"player-card", [] { routes::showUserCard(kFarLordUid); }},
                  {"own-card", [] { routes::showPlayerCard(writablePlayer().user.name); }},
                  {"report", [] { routes::showPlayerCard(kBotLord); }, {"btn_report"}},
                  {"alliance-card", [] { routes::showUnionCard(kFirstAlliance); }},
                  {"hero-card", [] { openDialog<HeroRankInfoDialog>(kFarHero); }},
                  {"hero-card-horse", [] { openDialog<HeroRankInfoDialog>(kFarHero); }, {"pnl_armor_6"}},
                  {"offered-hero", [] { routes::showOfferedHero(offeredHero(), {}); }},
                  {"profile", routes::showMainInfo},
                  {"peace-shield", [] { routes::showPeaceShield(GoodsIds::kTruce); }},
                  {"avatars", [] { routes::showChangeAvatar(writablePlayer().user.face); }},
                  {"avatar-still", [] { routes::showChangeAvatar(writablePlayer().user.face); }, {"avatar_5"}},
                  {"avatar-unlock", [] { routes::showChangeAvatar(writablePlayer().user.face); }, {"avatar_102"}},
                  {"long-peace-shield", [] { routes::showPeaceShield(GoodsIds::kLongTruce); }},
                  {"peace-shields", routes::showChooseNoWarItem},
                  {"nobility", routes::showNobility},
                  {"nobility-help", routes::showNobility, {"btn_help"}},
                  {"vacation", [] { routes::showVacation(vacationPasses(3)); }},
                  {"vacation-short", [] { routes::showVacation(vacationPasses(0)); }},
                  {"rename", [] { routes::showChangeUserName(false); }},
                  {"rename-again", [] { routes::showChangeUserName(true); }},
                  {"capital-card", [] { openCity(88'000, kFarLord, "Ashford", 4); }},
                  {"town-card", [] { openCity(12'345, kBotLord, "Thornfield", 0); }},
              });

}  // namespace
