/*
 * Shows a city's people, heroes and army as three pages that slide sideways, changed by a tap on a
 * page dot or by a swipe. Once the dialog has opened it sends two requests; each reply is stored
 * in the dialog and refresh hands it to the page on show. Pages are created anew at every change
 * and keep no data between visits, so the dialog's copies are what fills them again. The people
 * figures are the exception: their page reads them from the city store every second.
 */
#include "features/cityadmin/CitySummaryInfoDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/RecruitUtil.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/text/Markup.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/cityadmin/CityInfoDialog.h"
#include "features/cityadmin/IncreaseMoraleDialog.h"
#include "protocol/City.h"
#include "protocol/Office.h"
#include "routes/CityAdmin.h"
#include "routes/Heroes.h"
#include "routes/Toast.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/troops/CitySummaryInfoSoldierItem.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace summaryRules;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kTitleFade = 0.3f;
constexpr int kOfficialState = 1;
constexpr int kDismissedState = 5;
// Titles and dot names are looked up by the number of the page, so both arrays must keep the order
// of CitySummaryInfoPanelIndex.
constexpr const char* kPageTitles[] = {"city_summary_ui_panel_title_city", "city_summary_ui_panel_title_hero",
                                       "city_summary_ui_panel_title_soldier"};
constexpr const char* kPageDots[] = {"city", "hero", "army"};
constexpr Color3 kRising{54, 255, 0};
constexpr Color3 kFalling{216, 0, 0};
constexpr Color3 kSteady{0, 0, 0};
constexpr Color3 kInk{46, 36, 21};
constexpr Color3 kOnDark{239, 227, 196};
// Indexed by the number of a Trend, so the order of the pictures has to follow that enum.
constexpr const char* kTrendPictures[] = {"KarthaneUI/resource_ui/resource_ui_trend_up.png",
                                          "KarthaneUI/resource_ui/resource_ui_trend_down.png",
                                          "KarthaneUI/resource_ui/resource_ui_trend_steady.png"};

Color3 colourOf(Trend trend) {
    switch (trend) {
        case Trend::Rising: return kRising;
        case Trend::Falling: return kFalling;
        case Trend::Steady: break;
    }
    return kSteady;
}

// The result holds font tags, so the label that receives it must have markup enabled, as the
// official panel's bind does. A percent of 12 ends the line with "+12%".
std::string bonusLine(const char* key, int percent) {
    return fmt::format("<font color='#e8d3b5'>{} </font><font color='#36ff00'>+{}%</font>", tr(key), percent);
}

/// A brazier's embers and its flame, on each side of the official.
struct Fire {
    const char* file;
    int z;
    Vec2 at;
    float rate;
};
// The second fire has the higher z, so it is drawn over the first.
constexpr Fire kFires[] = {{"Images/Particles/huopeng1.plist", 0, {0, 32}, 2},
                           {"Images/Particles/huopen.plist", 1, {0, 11}, 12}};
constexpr float kFireScale = 2;

void lightBrazier(Widget& anchor) {
    for (const Fire& fire : kFires) {
        auto* emitter = create<ParticleEmitter>(fire.file);
        if (!emitter) continue;
        // Overrides the rate that the particle file brought with it.
        emitter->settings().rate = fire.rate;
        emitter->setScale(kFireScale);
        emitter->setPosition(fire.at);
        anchor.addChild(emitter, fire.z);
    }
}

// Callers treat null as a city without such a building.
const MemBuilding* firstOf(BuildingKind kind) {
    return cityStore().getFirstBuildingInCity(kind);
}

/// One place for a hero: filled, open for recruiting, or locked until the recruit hall grows.
class CitySummaryInfoHeroItem : public GameWidget {
public:
    CitySummaryInfoHeroItem() : GameWidget("KarthaneUI/game_city_summary_info_hero_item.json") {}

    // The slot matters for the look only when there is no hero. The hero is copied because the tap
    // comes later, and the dialog clears the list behind this pointer at the next reply.
    void prepareShow(const MemHero* hero, Slot slot) {
        hero_ = hero ? std::optional(*hero) : std::nullopt;
        slot_ = slot;
        setShown("pnl_hero", hero != nullptr);
        setShown("pnl_blank", hero == nullptr);
        if (hero) {
            face_->refresh(hero->face, hero->star);
            setText("pnl_hero/lbl_name", hero->name);
            setText("pnl_hero/lbl_level", tr("rank_hero_txt_level") + std::to_string(hero->level));
            setText("pnl_hero/lbl_state", StringUtil::getHeroStateString(hero->state));
            setTextColor("pnl_hero/lbl_state", RecruitUtil::getHeroStateColor(hero->state));
            // Leaves here so that the styling of an empty place below is not applied over a hero.
            return setImage("img_back", "KarthaneUI/citysummary_ui/city_summary_ui_hero_back.jpg");
        }
        const bool open = slot == Slot::Open;
        setImage("img_back", open ? "KarthaneUI/citysummary_ui/city_summary_ui_hero_back_blank.png"
                                  : "KarthaneUI/citysummary_ui/city_summary_ui_hero_back_lock.png");
        setImage("pnl_blank/img_add", open ? "KarthaneUI/citysummary_ui/city_summary_ui_hero_add_icon.png"
                                           : "KarthaneUI/switchcity_ui/switchcity_ui_lock_city.png");
        setText("pnl_blank/lbl_des",
                tr(open ? "city_summary_info_hero_recruit" : "city_summary_info_hero_upgrade_office"));
        setTextColor("pnl_blank/lbl_des", open ? kInk : kOnDark);
    }

protected:
    void bind() override {
        face_ = require<HeroFace>();
        child("pnl_hero/pnl_face")->addChild(face_);
        face_->setFaceSize(child("pnl_hero/pnl_face")->size());
        setTouchEnabled(true);
        setTapListener([this] { tapped(); });
    }

private:
    void tapped() {
        if (hero_) {
            // It rises from where the cell keeps its plus.
            const Widget* add = find<Widget>("pnl_blank/img_add");
            // The position of the plus is relative to its parent, so the parent does the
            // conversion to world space.
            return routes::showHeroDetail(*hero_, add->parent()->convertToWorldSpace(add->position()));
        }
        // An open place leads to the hotel, where heroes are recruited; a locked one leads to the
        // hall, whose level unlocks more places.
        const BuildingKind kind = slot_ == Slot::Open ? BuildingKind::Hotel : BuildingKind::Office;
        const MemBuilding* building = firstOf(kind);
        if (!building) {
            return showToast(ToastType::Fail, tr(kind == BuildingKind::Hotel ? "bottom_toast_no_publichouse"
                                                                             : "bottom_toast_no_recruithall"));
        }
        ViewController& view = ViewController::getInstance();
        // A hotel or hall already open stays as it is, under whatever was opened over it.
        if (view.getDialog(kind == BuildingKind::Hotel ? DialogType::HotelDialog : DialogType::RecruitHallDialog))
            return;
        // The summary dialog that holds this cell is removed as well, so the code after this uses
        // only the locals and no member.
        view.removeAllDialogs();
        constexpr int kOpensLaterTabs = 4;
        // Up to level 4 the second argument is true; from level 5 on it is false.
        if (kind == BuildingKind::Hotel)
            return routes::showHotelRecruiting(building->id, building->level <= kOpensLaterTabs);
        routes::showRecruitHall(building->id, false);
    }

    std::optional<MemHero> hero_;
    Slot slot_ = Slot::Locked;
    HeroFace* face_ = nullptr;
};

}  // namespace

// ---- Pages

void CitySummaryInfoPanelBase::onShow(CitySummaryInfoPanelDirection direction) {
    // A slide still running would compete with the new one for the position.
    stopAllActions();
    const float width = size().width;
    // Forward starts one width to the right, Back one width to the left. None starts at 0, so the
    // first page appears in place.
    setPosition({direction == CitySummaryInfoPanelDirection::Forward ? width
                 : direction == CitySummaryInfoPanelDirection::Back  ? -width
                                                                     : 0,
                 0});
    runAction(easeExponentialOut(moveTo(kSlideSeconds, {0, 0})));
}

// The counterpart of onShow: on Forward the old page leaves to the left while the new one comes in
// from the right, and on Back both go the other way. The page removes itself at the end of its
// slide, so the caller can drop its pointer at once.
void CitySummaryInfoPanelBase::onHide(CitySummaryInfoPanelDirection direction) {
    stopAllActions();
    const float width = size().width;
    runAction(sequence(easeExponentialOut(moveTo(
                           kSlideSeconds, {direction == CitySummaryInfoPanelDirection::Back ? width : -width, 0})),
                       removeSelf()));
}

// ---- The city's people

void CitySummaryInfoOfficialPanel::bind() {
    face_ = require<HeroFace>();
    child("pnl_face")->addChild(face_);
    face_->setFaceSize(child("pnl_face")->size());
    face_->refresh(0, -1);
    // Both blocks stay hidden until the hero list has arrived. Showing either sooner would state
    // that there is, or is not, an official before that is known.
    setShown("pnl_no_official", false);
    setShown("pnl_official_info", false);
    for (const char* label : {"lbl_name", "lbl_resource", "lbl_building", "lbl_train", "lbl_research"})
        child<Label>(std::string("pnl_official_info/") + label)->setMarkupEnabled(true);
    child<Label>("lbl_warning")->setMarkupEnabled(true);
    for (const char* brazier : {"ing_left/img_fire_bottom", "img_right/img_fire_bottom"}) lightBrazier(*child(brazier));
    // Shared by the button and the face. The hero passed is null while no official is known.
    const auto appoint = [this] {
        ViewController::getInstance().hideDialog(DialogType::CitySummaryInfoDialog);
        routes::showAppointHero(cityStore().getCurrentCityId(), official_ ? &*official_ : nullptr, true);
    };
    onTap("btn_change_official", appoint);
    onTap("pnl_face", appoint);
    onTap("panel_info/btn_change_tax", routes::showGovernmentCity);
    onTap("panel_info/btn_pacify_people", [] { openDialog<IncreaseMoraleDialog>(); });
    onTap("panel_info/btn_add_population", routes::showAddPopulation);
    onTap("panel_info/btn_detail", [] { openDialog<IntroductionDialog>(); });
    refreshResource();
    // Reads the store again each second, so that changed figures show without a new request.
    schedule("people", 1, [this](float) { refreshResource(); });
}

// Switches between the two blocks; without an official the face goes back to the blank one set in
// bind. Affairs feeds both the resource and the building bonus, bravery the training and wisdom
// the research.
void CitySummaryInfoOfficialPanel::prepareShow(const std::optional<MemHero>& official) {
    official_ = official;
    setShown("pnl_no_official", !official);
    setShown("pnl_official_info", official.has_value());
    if (!official) return face_->refresh(0, -1);
    face_->refresh(official->face, official->star);
    // This label reads markup, so the name is escaped; otherwise a "<" in it would be taken for
    // the start of a tag.
    setText("pnl_official_info/lbl_name",
            escapeMarkup(official->name) + "(" + tr("rank_hero_txt_level") + std::to_string(official->level) + ")");
    setText("pnl_official_info/lbl_resource",
            bonusLine("starhero_rumor_txt_resourceadd", RecruitUtil::getActualAffairs(*official)));
    setText("pnl_official_info/lbl_train",
            bonusLine("starhero_rumor_txt_trainadd", RecruitUtil::getActualBravery(*official)));
    setText("pnl_official_info/lbl_building",
            bonusLine("starhero_rumor_txt_buildadd", RecruitUtil::getActualAffairs(*official)));
    setText("pnl_official_info/lbl_research",
            bonusLine("starhero_rumor_txt_scienceadd", RecruitUtil::getActualWisdom(*official)));
    refreshResource();
}

void CitySummaryInfoOfficialPanel::refreshResource() {
    const MemCityResource& city = cityStore().cityResource;
    // Writes one figure and gives its text colour and its arrow the same trend, found by comparing
    // the value with the one it settles at.
    const auto figure = [this](const char* label, const char* trend, int value, int stable) {
        const Trend tendency = trendOf(value, stable);
        setText(std::string("panel_info/") + label, StringUtil::formatIntWithComma(value));
        setTextColor(std::string("panel_info/") + label, colourOf(tendency));
        setImage(std::string("panel_info/") + trend, kTrendPictures[static_cast<int>(tendency)]);
    };
    figure("text_population", "imageview_population_trend", city.people, city.peopleStable);
    figure("text_happiness", "imageview_happiness_trend", city.morale, city.moraleStable);
    setText("panel_info/text_population_max", StringUtil::formatIntWithComma(city.peopleMax));
    const int free = freePeople(city);
    setText("panel_info/text_population_free", StringUtil::formatIntWithComma(free));
    // Free people can fall below zero: -20 is shown in red, while 0 and more stay black.
    setTextColor("panel_info/text_population_free", free < 0 ? kFalling : kSteady);
    setText("panel_info/text_complaint", StringUtil::formatIntWithComma(city.complaint));
    setText("panel_info/text_tax_rate", std::to_string(city.tax) + "%");
    const std::string warning = warningKey(city);
    // An empty key means that there is nothing to warn of. The label is cleared then, or the
    // warning of an earlier second would remain.
    setText("lbl_warning", warning.empty() ? std::string() : tr(warning));
}

// ---- The heroes

void CitySummaryInfoHeroPanel::bind() {
    auto* scroll = child<ScrollView>("scr_back");
    const Size view = scroll->size();
    // The cells are added first and placed in a second loop, because the row pitch comes from the
    // height of a finished cell.
    for (int i = 0; i < kHeroSlots; ++i) {
        auto* cell = require<CitySummaryInfoHeroItem>();
        cell->setName(fmt::format("cell_{}", i));
        scroll->addChild(cell);
    }
    const float pitch = scroll->find<Widget>("cell_0")->size().height + 18;
    // Five rows of two cells: more than ten slots would run below the inner area, so this number
    // must grow with kHeroSlots.
    scroll->setInnerSize({view.width, 5 * pitch});
    for (int i = 0; i < kHeroSlots; ++i) {
        // Even indexes go left and odd ones right, with rows counted down from the top. Cell 3 is
        // in column 1 of the second row: x = 8 + width / 2 and y = 5 * pitch - 2 * pitch + 9. The
        // 9 is half of the gap of 18 in the pitch.
        scroll->find<Widget>(fmt::format("cell_{}", i))
            ->setPosition({8 + static_cast<float>(i % 2) * view.width / 2,
                           scroll->innerSize().height - static_cast<float>(i / 2 + 1) * pitch + 9});
    }
    onTap("btn_manage", [] {
        const MemBuilding* hall = firstOf(BuildingKind::Office);
        if (!hall) return showToast(ToastType::Fail, tr("bottom_toast_no_recruithall"));
        ViewController::getInstance().removeAllDialogs();
        routes::showRecruitHall(hall->id, true);
    });
}

// Without a hall its level counts as 0. The list is indexed directly wherever a slot is Hero, so
// heroSlots must return kHeroSlots entries and mark as Hero only indexes below the number of
// heroes.
void CitySummaryInfoHeroPanel::prepareShow(const std::vector<MemHero>& heroes) {
    const MemBuilding* hall = firstOf(BuildingKind::Office);
    const std::vector<Slot> slots = heroSlots(static_cast<int>(heroes.size()), hall ? hall->level : 0);
    for (int i = 0; i < kHeroSlots; ++i) {
        auto* cell = find<CitySummaryInfoHeroItem>(fmt::format("scr_back/cell_{}", i));
        if (cell) cell->prepareShow(slots[i] == Slot::Hero ? &heroes[static_cast<std::size_t>(i)] : nullptr, slots[i]);
    }
}

// ---- The army

void CitySummaryInfoSoldierPanel::prepareShow(const CityTroops& troops) {
    auto* scroll = find<ScrollView>("scr_back");
    if (!scroll) return;
    scroll->removeAllChildren();
    const float width = scroll->size().width;
    // Brings the four kinds of troop records to one form, so that a single loop can draw them.
    struct Cell {
        int kind, count;
    };
    // In the order of kTitles below: defences, soldiers in the city, troops that are out, allies.
    std::vector<std::vector<Cell>> groups(4);
    // Defences share the cell widget with soldiers but pass their id raised by 12, so did 3
    // becomes kind 15.
    for (const MemDefenceOwned& defence : troops.defences) groups[0].push_back({defence.did + 12, defence.count});
    for (const MemSoldierOwned& soldier : troops.soldiers) {
        // Soldiers with a count of 0 are left out; the other three lists are taken as they come.
        if (soldier.count >= 1) groups[1].push_back({soldier.sid, soldier.count});
    }
    for (const MemOutTroopOwned& out : troops.out) groups[2].push_back({out.sid, out.count});
    for (const MemUnionStayTroop& ally : troops.allies) groups[3].push_back({ally.sid, ally.count});
    constexpr const char* kTitles[] = {
        "city_summary_ui_soldier_title_defence", "city_summary_ui_soldier_title_city_army",
        "city_summary_ui_soldier_title_out_army", "city_summary_ui_soldier_title_union_army"};
    // Collected first and added to the scroll view later, since positions run down from a top that
    // depends on the sum of the heights.
    std::vector<Widget*> stack;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        auto* title = create<GameWidget>("KarthaneUI/game_city_summary_info_soldier_title.json");
        if (title) {
            title->setText("lbl_title", tr(kTitles[g]));
            stack.push_back(title);
        }
        const bool defences = g == 0;
        // Defences stand in a single row of fixed height; the other groups wrap after four cells.
        const float height = defences ? 70 : groupHeight(static_cast<int>(groups[g].size()));
        auto* group = create<Widget>();
        group->setContentSize({width, height});
        for (std::size_t i = 0; i < groups[g].size(); ++i) {
            auto* cell = create<CitySummaryInfoSoldierItem>();
            if (!cell) continue;
            cell->prepareShow(groups[g][i].kind, groups[g][i].count);
            cell->setAnchorPoint({0, 0});
            // Defence 2 stands at x = 18 + 2 * 120 = 258. In the other groups cell 5 is in column
            // 1 of the second row: x = 18 + 148 = 166 and y = height - 2 * 60.
            cell->setPosition(
                defences ? Vec2{18 + static_cast<float>(i) * 120, 10}
                         : Vec2{18 + static_cast<float>(i % 4) * 148, height - static_cast<float>(i / 4 + 1) * 60});
            group->addChild(cell);
        }
        // An empty group keeps its title and block and says that there are no troops.
        if (groups[g].empty()) {
            auto* none = create<Label>(tr("city_summary_ui_soldier_no_troops"), 23.0f);
            none->setColor(kSteady);
            none->setPosition({width / 2, height / 2});
            group->addChild(none);
        }
        stack.push_back(group);
    }
    float total = 0;
    for (Widget* widget : stack) total += widget->size().height;
    // Never lower than the view. With 500 of content in a view of 800 the inner height is 800, so
    // the list starts at the top instead of hanging at the bottom.
    scroll->setInnerSize({width, std::max(total, scroll->size().height)});
    float top = scroll->innerSize().height;
    for (Widget* widget : stack) {
        // y grows upwards, so the height is taken off first and gives the lower edge: from a top
        // of 800, a title 40 high stands at 760.
        top -= widget->size().height;
        widget->setAnchorPoint({0, 0});
        widget->setPosition({0, top});
        scroll->addChild(widget);
    }
}

// ---- The dialog

CitySummaryInfoDialog::CitySummaryInfoDialog()
    : BaseDialog(DialogType::CitySummaryInfoDialog, "KarthaneUI/game_city_summary_info_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void CitySummaryInfoDialog::bind() {
    pages_ = child("img_back/pnl_back");
    onTap("img_back/btn_close", [this] {
        guideSignal("touch_close_city_summary_button");
        hideDialog();
    });
    for (int page = 0; page < 3; ++page)
        onTap(fmt::format("img_back/img_page_{}", page),
              [this, page] { switchToPanel(static_cast<CitySummaryInfoPanelIndex>(page)); });
    // No page is chosen yet, so this one appears without a slide. It is there while the dialog
    // opens, before any reply.
    switchToPanel(CitySummaryInfoPanelIndex::City);
}

// The requests wait for the end of the opening, so their replies do not rebuild a page during the
// slide.
void CitySummaryInfoDialog::onShowDidEnd() {
    guideSignal("open_city_summary_dialog");
    prepareShow();
}

void CitySummaryInfoDialog::onHideDidEnd() {
    guideSignal("close_city_summary_dialog");
}

// The two replies may come in either order. Each stores its part and calls refresh, so neither
// depends on the other.
void CitySummaryInfoDialog::prepareShow() {
    const CityStore& data = cityStore();
    request(VTProtocol::City::GetMilitaryOfCityRequest{.cityId = data.getCurrentCityId()},
            [this](const VTProtocol::City::GetMilitaryOfCityRespons& reply) {
                // Filled by position: the order of these lists must match the order of the members
                // of CityTroops.
                troops_ = {reply.soldierList, reply.defenceList, reply.myOutTroopList, reply.unionStayTroopList};
                refresh();
            });
    request(VTProtocol::Office::GetHeroListWithLargessResquest{.cityId = data.city.cid},
            [this](const VTProtocol::Office::GetHeroListWithLargessRespons& reply) {
                // Tells a city without an official apart from a list that has not arrived; refresh
                // needs the difference.
                heroesArrived_ = true;
                heroes_.clear();
                // Without the reset, an official who has since left the post would still be shown.
                official_.reset();
                for (const MemHero& hero : reply.heroList) {
                    if (hero.state == kDismissedState) continue;
                    heroes_.push_back(hero);
                    // The official is copied and also stays in the list, so he takes a place on
                    // the heroes page too. If several heroes had this state, the last would count.
                    if (hero.state == kOfficialState) official_ = hero;
                }
                refresh();
            });
}

void CitySummaryInfoDialog::switchToPanel(CitySummaryInfoPanelIndex page) {
    // An empty page_ equals no page, so the first call passes; a tap on the dot of the current
    // page ends here.
    if (page_ == page) return;
    using CitySummaryInfoPanelDirection = CitySummaryInfoPanelBase::CitySummaryInfoPanelDirection;
    // Follows the order of the pages: from City to Army is Forward, from Army to Heroes is Back.
    const CitySummaryInfoPanelDirection direction = !page_          ? CitySummaryInfoPanelDirection::None
                                                    : *page_ < page ? CitySummaryInfoPanelDirection::Forward
                                                                    : CitySummaryInfoPanelDirection::Back;
    // The old panel slides out and removes itself, so panel_ can be overwritten below while it is
    // still moving.
    if (panel_) panel_->onHide(direction);
    page_ = page;
    switch (page) {
        case CitySummaryInfoPanelIndex::City: panel_ = create<CitySummaryInfoOfficialPanel>(); break;
        case CitySummaryInfoPanelIndex::Heroes: panel_ = create<CitySummaryInfoHeroPanel>(); break;
        case CitySummaryInfoPanelIndex::Army: panel_ = create<CitySummaryInfoSoldierPanel>(); break;
    }
    if (panel_) {
        pages_->addChild(panel_);
        panel_->onShow(direction);
    }
    // Gives the new page what has been received so far; replies that come later call refresh
    // themselves.
    refresh();
    for (int dot = 0; dot < 3; ++dot) {
        // On the heroes page the second picture is city_summary_ui_page_dot_hero_on.png, and the
        // other two go without "_on".
        setImage(fmt::format("img_back/img_page_{}", dot),
                 fmt::format("KarthaneUI/citysummary_ui/city_summary_ui_page_dot_{}{}.png", kPageDots[dot],
                             dot == static_cast<int>(page) ? "_on" : ""));
    }
    if (auto* title = find<Label>("img_back/img_title_back/lbl_title")) {
        const std::string text = tr(kPageTitles[static_cast<int>(page)]);
        // Stops the fade of a quick earlier change, which would otherwise still set its own, older
        // title.
        title->stopAllActions();
        // The text changes between the two fades, while the label is invisible.
        title->runAction(
            sequence(fadeOut(kTitleFade), call([title, text] { title->setText(text); }), fadeIn(kTitleFade)));
    }
}

// The type of the current panel decides who gets data; with no panel all three casts give null.
// Heroes and army are filled even before a reply, with empty lists, but the city page waits for
// the heroes.
void CitySummaryInfoDialog::refresh() {
    if (auto* heroes = dynamic_cast<CitySummaryInfoHeroPanel*>(panel_)) heroes->prepareShow(heroes_);
    if (auto* army = dynamic_cast<CitySummaryInfoSoldierPanel*>(panel_)) army->prepareShow(troops_);
    if (auto* city = dynamic_cast<CitySummaryInfoOfficialPanel*>(panel_); city && heroesArrived_)
        city->prepareShow(official_);
}

// The base class sees each event first. A swipe is judged when the touch ends or is cancelled, by
// its start and last x; without a page to go to, the current one stays.
void CitySummaryInfoDialog::checkChildInfo(TouchEvent event, Widget* sender, const Touch& touch) {
    BaseDialog::checkChildInfo(event, sender, touch);
    if (event != TouchEvent::Ended && event != TouchEvent::Cancelled) return;
    if (!page_) return;
    if (const auto next = swipedTo(*page_, touch.startLocation.x, touch.location.x)) switchToPanel(*next);
}
