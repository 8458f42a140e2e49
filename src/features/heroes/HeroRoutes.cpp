// The ways into the heroes' screens.

#include "data/records/Building.h"
#include "features/heroes/Appoint.h"
#include "features/heroes/HeroDetail.h"
#include "features/heroes/HeroRules.h"
#include "features/heroes/Hotel.h"
#include "features/heroes/RecruitHall.h"
#include "features/heroes/Workshop.h"
#include "features/heroes/skills/HeroSkills.h"
#include "features/heroes/stable/HorseDetail.h"
#include "features/heroes/stable/StableDialog.h"
#include "routes/Heroes.h"
#include "ui/ViewController.h"

namespace {

/// A window opens on its second tab once the building is grand enough, and on its information before, with the other
/// tabs locked while the building is still to be raised.
template <class Window>
void openWindow(const MemBuilding& building) {
    auto* window = engine::create<Window>();
    if (!window) return;
    if (building.level >= heroRules::kHotelLevelOfAllTabs) {
        // The flag is false wherever switchToNext follows, here and in the routes below, and true
        // when the window is to stay on its first tab.
        window->prepareShow(building.id, false);
        window->switchToNext();
    } else {
        window->prepareShow(building.id, true);
        // Level 0 is a building not yet raised: its tabs are locked, while level 1 already unlocks
        // them.
        if (building.level > 0) {
            window->tabGroup()->unlockTab();
        } else {
            window->tabGroup()->lockTab();
        }
    }
    // Decided at compile time, so a window type without this method still compiles. It comes after
    // the branches so that unlockTab cannot undo its locks.
    if constexpr (requires { window->lockClosedTabs(); }) window->lockClosedTabs();
    ViewController::getInstance().showDialog(window);
}

}  // namespace

// Picks the window by the kind of building; a kind other than these three opens nothing.
void routes::showHeroBuildingWindow(const MemBuilding& building) {
    if (building.bid == BuildingKind::Office) openWindow<RecruitHallDialog>(building);
    if (building.bid == BuildingKind::Hotel) openWindow<HotelDialog>(building);
    if (building.bid == BuildingKind::Stable) openWindow<StableDialog>(building);
}

// With heroes set, the hall moves on to its second tab before it is shown; otherwise it opens on
// the first.
void routes::showRecruitHall(int buildingId, bool heroes) {
    auto* hall = engine::create<RecruitHallDialog>();
    if (!hall) return;
    hall->prepareShow(buildingId, !heroes);
    if (heroes) hall->switchToNext();
    ViewController::getInstance().showDialog(hall);
}

void routes::showHotelRecruiting(int buildingId, bool lockLaterTabs) {
    ViewController& view = ViewController::getInstance();
    // A hotel window that is already open is left as it is, including its current tab, and the
    // other dialogs stay too.
    if (view.getDialog<HotelDialog>()) return;
    view.removeAllDialogs();
    auto* hotel = engine::create<HotelDialog>();
    if (!hotel) return;
    hotel->prepareShow(buildingId, false);
    hotel->switchToNext();
    // Locking starts one past the recruiting tab, so that tab itself stays usable.
    if (lockLaterTabs) hotel->lockTabsFrom(HotelDialog::Recruit + 1);
    view.showDialog(hotel);
}

void routes::showHeroDetail(const MemHero& hero, engine::Vec2 origin) {
    auto* detail = engine::create<HeroDetailDialog>();
    if (!detail) return;
    // The origin is set before showDialog so that the entering animation can start from it.
    detail->setEnterAnimateOriginPosition(origin);
    detail->prepareShow(hero);
    ViewController::getInstance().showDialog(detail);
}

void routes::showHeroDetailOf(std::int64_t heroId, engine::Vec2 origin) {
    auto* detail = engine::create<HeroDetailDialog>();
    if (!detail) return;
    detail->setEnterAnimateOriginPosition(origin);
    // Takes the id instead of a record, for callers that do not hold the hero's data.
    detail->prepareShow(heroId);
    ViewController::getInstance().showDialog(detail);
}

void routes::showSkillInfo(const MemHeroTalent& talent, bool presentLevel) {
    openDialog<HeroSkillInfoDialog>(talent, presentLevel);
}

// Returned as the base type, so the caller need not know the books panel; like the other created
// widgets here, it should be checked for null.
BuildingTabPanel* routes::createWorkshopBooksTab() {
    return engine::create<WorkShopHeroBookPanel>();
}

void routes::showAppointHero(int cityId, const MemHero* official, bool fromSummary) {
    openDialog<AppointHeroDialog>(cityId, official, fromSummary);
}

void routes::showHorseDetail(const MemUserArmorInfo& horse) {
    auto* dialog = openDialog<StableHorseDetailDialog>(horse, false, false);
    // The dialog may not have been created, hence the check. This route hands over no hero page,
    // unlike the equipment slots, and switches taking off the horse off.
    if (dialog) dialog->setTakeOffEnabled(false);
}
