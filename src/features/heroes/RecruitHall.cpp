/*
 * Runs the recruit hall window: the chief's bonuses, the rows of heroes, and the way from a row to
 * a hero's page or a captive's summoning. The heroes tab asks the server for the current city's
 * heroes and keeps the answer as one list, from which the rows, the chief and the title line are
 * drawn. Later events about appointments, equipment, books or departures change that list in place
 * and draw the rows again, without a new request. `bind` has to run before `prepareShow`, which
 * uses the widgets it finds.
 */
#include "features/heroes/RecruitHall.h"

#include <algorithm>

#include "app/events/Heroes.h"
#include "data/RecruitUtil.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/Label.h"
#include "features/heroes/Appoint.h"
#include "features/heroes/HeroAttributeText.h"
#include "features/heroes/HeroPage.h"
#include "features/heroes/HeroRow.h"
#include "features/heroes/HeroRules.h"
#include "features/heroes/Recall.h"
#include "features/heroes/TakeIn.h"
#include "protocol/Office.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Office = VTProtocol::Office;

namespace {

// Parts are numbered from 1 to this count, both in the armor records and in the names of the
// images.
constexpr int kArmorParts = 6;

bool wears(const MemHero& hero, int part) {
    return std::ranges::any_of(hero.armorList, [part](const MemUserArmorInfo& piece) { return piece.part == part; });
}

}  // namespace

// ---- The chief's bonuses

void ChiefBuffPanel::prepareShow(const MemHero* chief) {
    // The notice and the bonuses exclude each other. Without a chief the bonus texts keep their
    // old values, which stay hidden with their panel.
    setShown("text_nochief", !chief);
    setShown("panel_buff", chief != nullptr);
    if (!chief) return;
    const heroRules::ChiefBonuses bonuses = heroRules::chiefBonuses(*chief);
    const auto percent = [](int value) { return "+" + std::to_string(value) + "%"; };
    setText("panel_buff/text_resourceadd", percent(bonuses.resources));
    setText("panel_buff/text_trainadd", percent(bonuses.training));
    setText("panel_buff/text_buildadd", percent(bonuses.building));
    setText("panel_buff/text_technicadd", percent(bonuses.research));
}

// ---- A hero's row

void ManageHeroItem::bind() {
    face_ = placeFace(*this, "pnl_hero_icon");
    setTouchEnabled(true);
    // The row and its button share one handler, so a tap on either does the same for the hero's
    // state.
    setTapListener([this] { touched(); });
    onTap("btn_recruit", [this] { touched(); });
}

// The row keeps its own copy of the hero, so a later tap does not depend on the panel's list,
// which events change.
void ManageHeroItem::prepareShow(const MemHero& hero, std::function<void(const MemHero&)> onView) {
    hero_ = hero;
    onView_ = std::move(onView);
    showHeroRow(*this, *face_, hero);
    const bool captive = hero.state == heroRules::Captive;
    setShown("imageview_capture_bg", captive);
    setShown("btn_recruit", captive);
    setShown("imageview_arrow", !captive);
    setShown("pnl_armor", !captive);
    for (int part = 1; part <= kArmorParts; ++part) {
        // A hero who wears part 3 but not part 4 gets small_armor_bright_3.png and
        // small_armor_dark_4.png.
        setImage("pnl_armor/img_part_" + std::to_string(part),
                 "KarthaneUI/recruit_ui/small_armor_" + std::string(wears(hero, part) ? "bright_" : "dark_") +
                     std::to_string(part) + ".png");
    }
}

void ManageHeroItem::touched() {
    // The state is read from the copy at the time of the tap. A captive never reaches `onView_`,
    // since summoning comes first.
    if (hero_.state == heroRules::Captive) {
        openDialog<TrySummonHeroDialog>(hero_);
        return;
    }
    // Calling an empty std::function would throw, so a row without a callback ignores the tap.
    if (onView_) onView_(hero_);
}

// ---- The list of heroes

void ManageHeroPanel::bind() {
    list_ = child<DynamicVListView>("panel_heros/list_heros");
    chief_ = require<ChiefBuffPanel>();
    chief_->setName("chief_buff");
    child("panel_hero_manage/panel_chief_info")->addChild(chief_);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Dark);
        empty->setTitleContent(tr("recruithall_hero_empty_title"), tr("recruithall_hero_empty_content"));
    }
    onTap("panel_hero_manage/btn_assign_chief", [this] {
        guideSignal("touch_out_assign_button");
        openDialog<AppointHeroDialog>(cityStore().getCurrentCityId(), getChief());
    });

    // At most the hero with the new chief's id ends as chief. If 7 was chief and 9 is appointed, 9
    // becomes Chief and 7 becomes Free; a null chief frees 7 and names nobody. The list is not
    // sorted again, so the rows keep their places.
    listen<CityChiefAppointed>([this](const MemHero* chief) {
        for (MemHero& hero : heroes_) {
            if (chief && hero.hid == chief->hid) {
                hero.state = heroRules::Chief;
            } else if (hero.state == heroRules::Chief) {
                hero.state = heroRules::Free;
            }
        }
        refreshRows();
    });
    listenToAll<HeroExpAdded, HeroRenamed, HeroPointsChanged, HeroEquipmentChanged, HeroSummoned>(
        [this](const MemHero& hero) { refreshHero(hero); });
    listen<HeroBuffed>([this](const MemHero& hero, int64_t) { refreshHero(hero); });
    // These events carry just the id, which is enough to drop the hero from the list.
    listenToAll<HeroReleased, HeroDismissed>([this](int64_t hid) { removeHero(hid); });
    // A page opened again shows the slots as the workshop left them.
    listen<HeroSkillPutOn>([this](int, std::int64_t hid, const MemHeroTalent& talent) { putOnBook(hid, talent); });
    listen<SkillBookTakenOff>([this](int bookId) { takeOffBook(bookId); });
}

void ManageHeroPanel::prepareShow(int) {
    // The empty notice is held back until the answer arrives; otherwise a list still waiting for
    // its heroes would claim that there are none.
    list_->setEmptyPanelEnabled(false);
    request(Office::GetHeroListWithLargessResquest{.cityId = cityStore().getCurrentCityId()},
            [this](const Office::GetHeroListWithLargessRespons& reply) { onHeroList(reply.heroList); });
}

void ManageHeroPanel::onHeroList(std::vector<MemHero> heroes) {
    heroes_ = std::move(heroes);
    // Sorting comes before the rows are made, because a row finds its hero by index in `heroes_`.
    // This is the one place that sorts; later changes keep the order.
    heroRules::sortForHall(heroes_);
    list_->setEmptyPanelEnabled(true);
    refreshRows();
    guideSignal("switch_to_office_manage_tab_page");
}

// Replaces the whole record of the hero with the same id and leaves him at his index. An id that
// is not in the list changes no hero, though the rows are still drawn again.
void ManageHeroPanel::refreshHero(const MemHero& changed) {
    for (MemHero& hero : heroes_) {
        if (hero.hid == changed.hid) hero = changed;
    }
    refreshRows();
}

void ManageHeroPanel::removeHero(int64_t hid) {
    const auto gone = std::ranges::find(heroes_, hid, &MemHero::hid);
    // Erasing at end() is undefined, so a hero who is already gone is passed over.
    if (gone != heroes_.end()) heroes_.erase(gone);
    refreshRows();
}

void ManageHeroPanel::refreshRows() {
    // The callback reads `heroes_` by index when a row is filled, so each change in the number of
    // heroes must be followed by a new `setRows`, or an index could run past the end.
    list_->setRows<ManageHeroItem>(heroes_.size(), [this](ManageHeroItem& row, int index) {
        row.prepareShow(heroes_[static_cast<std::size_t>(index)],
                        [this](const MemHero& hero) { jumpToHeroDetail(hero); });
    });
    // The chief and the title line come from the same list, so they are renewed along with the
    // rows.
    refreshSummary();
}

void ManageHeroPanel::refreshSummary() {
    chief_->prepareShow(getChief());
    const MemBuilding* hall = cityStore().getFirstBuildingInCity(BuildingKind::Office);
    // A city without an office building shows level 0 instead of reading through a null pointer.
    setText("imageview_sep/text_manage_title",
            tr("recruithall_manage_title", heroRules::servingHeroes(heroes_), hall ? hall->level : 0));
}

void ManageHeroPanel::putOnBook(std::int64_t hid, const MemHeroTalent& talent) {
    const auto held = std::ranges::find(heroes_, hid, &MemHero::hid);
    if (held == heroes_.end()) return;
    // The book goes onto a copy, and `refreshHero` then writes the copy back and redraws, the same
    // path that the hero events take.
    MemHero changed = *held;
    heroRules::putOnBook(changed, talent);
    refreshHero(changed);
}

void ManageHeroPanel::takeOffBook(int bookSysId) {
    // The event names the book alone, so its holder is found by searching the talents of the
    // heroes. The first hero with a talent holding that book is taken; if none holds it, nothing
    // changes.
    const auto held = std::ranges::find_if(heroes_, [bookSysId](const MemHero& hero) {
        return std::ranges::any_of(hero.icTalentList,
                                   [bookSysId](const MemHeroTalent& talent) { return talent.sysBookId == bookSysId; });
    });
    if (held == heroes_.end()) return;
    MemHero changed = *held;
    heroRules::takeOffBook(changed, bookSysId);
    refreshHero(changed);
}

std::string ManageHeroPanel::getHeroNameByHid(std::int64_t hid) const {
    const auto held = std::ranges::find(heroes_, hid, &MemHero::hid);
    return held == heroes_.end() ? std::string() : held->name;
}

const MemHero* ManageHeroPanel::getChief() const {
    // The chief is looked up in the list at each call and not stored apart, so he cannot disagree
    // with the states that the rows show. The result is null when there is no chief.
    return heroRules::chiefOf(heroes_);
}

void ManageHeroPanel::jumpToHeroDetail(const MemHero& hero) {
    auto* page = prepareDialog<ManageHeroDetailPanel>(hero);
    // The page gets this panel as its hero list before it is shown, and its book list is requested
    // last, after `showDialog`.
    if (!page) return;
    page->setHeroList(this);
    ViewController::getInstance().showDialog(page);
    page->getUserBookList();
}

// ---- The window

RecruitHallDialog::RecruitHallDialog()
    : HeroBuildingWindow(DialogType::RecruitHallDialog,
                         {"common_building_tab_info", "recruithall_tab_manage", "recruithall_tab_recall"},
                         [](int tab) -> HeroTabPanel* {
                             // The tab numbers follow the order of the titles above: 0 is the
                             // information, 1 the heroes, 2 the heroes who left. A new tab needs
                             // its title at the matching place.
                             if (tab == Heroes) return engine::create<ManageHeroPanel>();
                             if (tab == Recall) return engine::create<RecallHeroPanel>();
                             return nullptr;
                         }) {}

void RecruitHallDialog::setManagePanel(const MemHero& hero) {
    // The tab must change first, because `currentPanel` gives the heroes' panel only while that
    // tab is current. The page opens from the hero passed in, so it does not wait for the list to
    // be filled.
    switchToTab(Heroes);
    if (auto* heroes = dynamic_cast<ManageHeroPanel*>(currentPanel())) heroes->jumpToHeroDetail(hero);
}

void RecruitHallDialog::onTabShown(int tab) {
    if (tab == Information) guideSignal("touch_office_recruit_tab");
}

void RecruitHallDialog::onHideWillBegin() {
    guideSignal("touch_close_office_button");
}

void RecruitHallDialog::onHideDidEnd() {
    HeroBuildingWindow::onHideDidEnd();
    guideSignal("close_office");
}
