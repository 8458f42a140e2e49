/*
 * Registers the pages of the hall, workshop, blacksmith, hotel and stable, and of the heroes,
 * horses and equipment in them. Most entries open a building's window and then go on through a
 * list of widgets. The others take the game driver, log in, ask the server for heroes, armor or
 * horses, and open a dialog on what the reply holds. In those the login has to come first, because
 * both the requests and the current city's id depend on it. A hero with state 1 is taken as the
 * city's chief throughout.
 */
#include "routes/Heroes.h"

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ListView.h"
#include "features/heroes/Help.h"
#include "features/heroes/HeroGifts.h"
#include "features/heroes/HeroPage.h"
#include "features/heroes/skills/HeroSkills.h"
#include "features/heroes/smith/Forge.h"
#include "features/heroes/stable/HorseChoice.h"
#include "features/heroes/stable/HorseDetail.h"
#include "protocol/Armor.h"
#include "protocol/Office.h"
#include "routes/City.h"
#include "support/game/Ask.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

constexpr int kAffairsBuffGoods = 27;

void showWindowOf(BuildingKind kind) {
    // The window is opened by the building's id, so the city must have a building of that kind.
    // With none, nothing opens and the entry's further widgets have no window to be found in.
    if (const MemBuilding* building = writableCity().getFirstBuildingInCity(kind))
        routes::showBuildingWindow(building->id);
}

void showHall() {
    showWindowOf(BuildingKind::Office);
}

void showWorkshop() {
    // The workshop's window is the one of the kind called WarHouse.
    showWindowOf(BuildingKind::WarHouse);
}

void showBlacksmith() {
    showWindowOf(BuildingKind::BlackSmith);
}

/// The forge at its end, with a piece of the silver suit.
void showForged(GameDriver& game) {
    game.launchAndLogIn();
    const auto reply = ask(game, VTProtocol::Armor::GetArmorListByPartRequest{.part = 1});
    // The piece is taken by its place in the list, the ninth. The size check guards that index:
    // with eight pieces or fewer no dialog opens.
    if (reply.armorList.size() > 8) openDialog<EquipmentCraftLoadingDialog>(reply.armorList[8]);
}

/// The chief in three pieces of the silver suit, whose slots light up.
void showSuitWorn(GameDriver& game) {
    // The chief is looked for first, then the pieces are put on, and the hall is opened last, so
    // that its window comes up after the change.
    game.launchAndLogIn();
    const auto heroes =
        ask(game, VTProtocol::Office::GetHeroListWithLargessResquest{.cityId = writableCity().getCurrentCityId()});
    // Searches by the hero's state through a projection. Without a chief there is nobody to wear
    // the pieces, so the function ends before the hall is opened.
    const auto chief = std::ranges::find(heroes.heroList, 1, &MemHero::state);
    if (chief == heroes.heroList.end()) return;
    constexpr int kAccessory = 4;
    constexpr int kSilverPendant = 244;
    // There is no count to stop at: the request goes out for each matching pendant in the list.
    // How many the chief ends up with therefore depends on how many free ones the player holds.
    for (const MemUserArmorInfo& piece : ask(game, VTProtocol::Armor::GetUserArmorListRequest{}).armorList) {
        // A hid of 0 means that no hero wears the piece, so pendants already on someone, the chief
        // included, are left where they are.
        if (piece.part == kAccessory && piece.cfgId == kSilverPendant && piece.hid == 0)
            ask(game, VTProtocol::Armor::putOnArmorRequest{.aid = piece.aid, .hid = chief->hid});
    }
    showHall();
}

void showHotel() {
    showWindowOf(BuildingKind::Hotel);
}

/// The city's chief, at a glance, as the top bar's reminder shows it.
void showChiefDetail(GameDriver& game) {
    game.launchAndLogIn();
    const auto reply =
        ask(game, VTProtocol::Office::GetHeroListWithLargessResquest{.cityId = writableCity().getCurrentCityId()});
    for (const MemHero& hero : reply.heroList) {
        // The detail is opened at a fixed point of the screen, since no touch on a reminder gives
        // one here.
        if (hero.state == 1) routes::showHeroDetail(hero, {360, 640});
    }
}

/// The buff goods of the chief's running buff, as a touch on that buff opens them.
/// The chief's first talent slot: its chooser of books, or its skill's card.
template <class Dialog>
void showChiefSkill(GameDriver& game) {
    game.launchAndLogIn();
    const auto reply =
        ask(game, VTProtocol::Office::GetHeroListWithLargessResquest{.cityId = writableCity().getCurrentCityId()});
    for (const MemHero& hero : reply.heroList) {
        // The check for an empty talent list has to come before the calls to front() below, which
        // is undefined on an empty list. A chief without talents opens nothing.
        if (hero.state != 1 || hero.icTalentList.empty()) continue;
        // The two dialogs take different arguments: the chooser also needs to know the hero, while
        // the card gets only the talent and a flag. The choice is made at compile time because a
        // plain if would also build the two-argument call for the chooser.
        if constexpr (std::is_same_v<Dialog, HeroPutOnSkillDialog>) {
            openDialog<HeroPutOnSkillDialog>(hero.hid, hero.icTalentList.front(), 640.0f, nullptr);
        } else {
            openDialog<Dialog>(hero.icTalentList.front(), false);
        }
    }
}

/// The chief's page scrolled to its end, where its skills and buffs are.
void showChiefSkillsAndBuffs(GameDriver& game) {
    game.launchAndLogIn();
    const auto reply =
        ask(game, VTProtocol::Office::GetHeroListWithLargessResquest{.cityId = writableCity().getCurrentCityId()});
    for (const MemHero& hero : reply.heroList) {
        if (hero.state != 1) continue;
        // The book list is asked for through the page itself, so this is done only when the dialog
        // did open.
        if (auto* page = openDialog<ManageHeroDetailPanel>(hero)) page->getUserBookList();
    }
    // The wait gives the page time to fill before the jump; a jump made at once would go to the
    // end of a list that may still grow.
    game.sleep(1);
    // The page is looked up again because the pointer from the loop is out of scope here. The
    // result is null when no chief was found, and then nothing is scrolled.
    if (auto* page = ViewController::getInstance().getDialog<ManageHeroDetailPanel>()) {
        if (auto* details = page->find<engine::ListView>("listview_detail")) details->jumpToBottom();
    }
}

void showChiefBuffGoods(GameDriver& game) {
    game.launchAndLogIn();
    // Kept in a variable because the request and the dialog must speak of the same city.
    const int cityId = writableCity().getCurrentCityId();
    const auto reply = ask(game, VTProtocol::Office::GetHeroListWithLargessResquest{.cityId = cityId});
    for (const MemHero& hero : reply.heroList) {
        // The dialog gets ids, not the hero itself: the city, the chief and the goods that stand
        // for the buff.
        if (hero.state == 1) openDialog<RewardHeroDialog>(cityId, hero.hid, true, 0, kAffairsBuffGoods);
    }
}

void showStable() {
    showWindowOf(BuildingKind::Stable);
}

/// The first horse of the stable of that colour, and whether it must be one that a hero rides.
MemUserArmorInfo stableHorse(GameDriver& game, int colour, bool ridden = false) {
    // Logs in on behalf of its callers, which is why the horse pages do not do so themselves.
    game.launchAndLogIn();
    for (const MemUserArmorInfo& horse : ask(game, VTProtocol::Armor::GetUserHorseListRequest{}).armorList) {
        // The test is strict both ways. With colour 4 and `ridden` true, a horse of type 4 with
        // hid 12 is returned and one with hid 0 is passed over; with `ridden` false it is the
        // other way round.
        if (horse.type == colour && (horse.hid > 0) == ridden) return horse;
    }
    // A missing horse is reported as a failure of the tour. The empty horse after it only gives
    // the function a value to return.
    game.fail("The stable has no such horse");
    return {};
}

void showHorseDetail(GameDriver& game, int colour, bool ridden) {
    // The horse is an argument of the call, so the login and the search are over before the dialog
    // is opened.
    openDialog<StableHorseDetailDialog>(stableHorse(game, colour, ridden), true, true);
}

// The blacksmith's lists, by their names in the language that the game speaks.
constexpr auto kMyEquipment = "text={blacksmith_tab_equip_list_item_name[0]}";
// The braces hold the key of a text and a position in it: 0 is the player's equipment, 1 the suits
// and 3 the helmets. A change in the order of those names would lead these entries to another
// list.
constexpr auto kSuits = "text={blacksmith_tab_equip_list_item_name[1]}";
constexpr auto kHelmets = "text={blacksmith_tab_equip_list_item_name[3]}";

// The strings after an opener name the widgets to go through, in order, and each must be on the
// screen that the one before it brings up: "workshop-material" goes from the tab to a book, to its
// upgrade, to the button that adds goods. A slash narrows the search to a widget inside another,
// as with the btn_upgrade of HeroBookInfoDialog. The entries for Rowan match a whole label, level
// included, so they hold only as long as that hero is at level 24 in the test data.
const tour::Feature feature(
    "heroes",
    {
        {"hall", showHall},
        {"hall-info", showHall, {"btn_tab_1"}},
        {"hero-page", showHall, {"text=Rowan(Lv.24)"}},
        {"hero-points", showHall, {"text=Rowan(Lv.24)", "btn_affairs_add"}},
        {"hero-reset", showHall, {"text=Rowan(Lv.24)", "btn_reset"}},
        {"hero-rename", showHall, {"text=Rowan(Lv.24)", "btn_change_name"}},
        {"hero-command", showHall, {"text=Rowan(Lv.24)", "btn_introduction"}},
        {"hero-exp", showHall, {"text=Rowan(Lv.24)", "btn_add_exp"}},
        {"hero-largess", showHall, {"text=Rowan(Lv.24)", "btn_add_loyal"}},
        {"hero-buff-goods", showChiefBuffGoods},
        {"hero-skills", showChiefSkillsAndBuffs},
        {"hero-buffs", showChiefSkillsAndBuffs, {"btn_buf"}},
        {"hero-gifts", showHall, {"text=Rowan(Lv.24)", "btn_info"}},
        {"hero-not-captured", [] { openDialog<NotCapturedHeroIntroductionDialog>(); }},
        {"skill-chooser", showChiefSkill<HeroPutOnSkillDialog>},
        {"skill-card", showChiefSkill<HeroSkillInfoDialog>},
        {"skill-levels", showChiefSkill<HeroSkillInfoDialog>, {"HeroSkillInfoDialog/btn_info"}},
        {"workshop", showWorkshop, {"btn_tab_2"}},
        {"workshop-book", showWorkshop, {"btn_tab_2", "WorkShopHeroBookItem"}},
        {"workshop-upgrade", showWorkshop, {"btn_tab_2", "WorkShopHeroBookItem", "HeroBookInfoDialog/btn_upgrade"}},
        {"workshop-material",
         showWorkshop,
         {"btn_tab_2", "WorkShopHeroBookItem", "HeroBookInfoDialog/btn_upgrade", "btn_add_good"}},
        {"recall-help", showHall, {"btn_tab_3", "btn_info"}},
        {"hotel-help", showHotel, {"btn_help"}},
        {"hero-detail", showChiefDetail},
        {"appoint", showHall, {"btn_assign_chief"}},
        {"recall", showHall, {"btn_tab_3"}},
        {"recall-try", showHall, {"btn_tab_3", "btn_callback"}},
        {"summon", showHall, {"btn_recruit"}},
        {"hotel", showHotel},
        {"hotel-info", showHotel, {"btn_tab_1"}},
        {"hotel-detail", showHotel, {"RecruitHeroItem"}},
        {"hotel-refresh", showHotel, {"btn_refresh"}},
        {"hotel-star", showHotel, {"btn_tab_3"}},
        {"hotel-star-refresh", showHotel, {"btn_tab_3", "btn_refresh"}},
        {"hotel-legend", showHotel, {"btn_tab_4"}},
        {"stable", showStable},
        {"stable-info", showStable, {"btn_tab_1"}},
        {"stable-train", showStable, {"btn_tab_3"}},
        {"stable-train-choice", showStable, {"btn_tab_3", "btn_select_remove"}},
        {"stable-horse", [](GameDriver& game) { showHorseDetail(game, 2, false); }},
        {"stable-horse-ridden", [](GameDriver& game) { showHorseDetail(game, 4, true); }},
        {"stable-break-down", [](GameDriver& game) { showHorseDetail(game, 3, false); }, {"btn_broken_down"}},
        {"stable-evolve", [](GameDriver& game) { openDialog<StableEvolveHorseDialog>(stableHorse(game, 2)); }},
        {"stable-evolve-choice",
         [](GameDriver& game) { openDialog<StableEvolveHorseDialog>(stableHorse(game, 2)); },
         {"pnl_item_stuff/StableHorseItem"}},
        {"stable-evolve-info",
         [](GameDriver& game) { openDialog<StableEvolveHorseDialog>(stableHorse(game, 2)); },
         {"btn_select"}},
        {"blacksmith", showBlacksmith},
        {"blacksmith-info", showBlacksmith, {"btn_tab_1"}},
        {"blacksmith-stuff-special", showBlacksmith, {"btn_special"}},
        {"blacksmith-stuff", showBlacksmith, {"BlackSmithStuffItemPanel"}},
        {"blacksmith-combine", showBlacksmith, {"BlackSmithStuffItemPanel", "btn_combine"}},
        {"blacksmith-equipment", showBlacksmith, {"btn_tab_3"}},
        {"blacksmith-bag", showBlacksmith, {"btn_tab_3", kMyEquipment}},
        {"blacksmith-piece", showBlacksmith, {"btn_tab_3", kMyEquipment, "BlackSmithMyEquipItem"}},
        {"blacksmith-forge", showBlacksmith, {"btn_tab_3", kHelmets}},
        {"blacksmith-choose", showBlacksmith, {"btn_tab_3", kHelmets, "EquipmentSynthNeedStuffItem"}},
        {"blacksmith-forged", showForged, {}, tour::From::City, 3.5},
        {"blacksmith-shop", showBlacksmith, {"btn_tab_3", kHelmets, "btn_add_stuff"}},
        {"blacksmith-tips", showBlacksmith, {"btn_tab_3", kHelmets, "btn_info"}},
        {"blacksmith-suits", showBlacksmith, {"btn_tab_3", kSuits}},
        {"blacksmith-suit", showBlacksmith, {"btn_tab_3", kSuits, "EquipmentSuitListItem"}},
        {"blacksmith-suit-info", showBlacksmith, {"btn_tab_3", kSuits, "EquipmentSuitListItem", "pnl_suit_info"}},
        {"hero-armor", showHall, {"text=Rowan(Lv.24)", "pnl_equip_4"}},
        {"hero-piece", showHall, {"text=Rowan(Lv.24)", "pnl_equip_1"}},
        {"hero-horse", showHall, {"text=Rowan(Lv.24)", "pnl_equip_6"}},
        {"hero-suit", showSuitWorn, {"text=Rowan(Lv.24)"}},
    });

}  // namespace
