/*
 * Shows the player's cities and lets him enter, view or give up one of them. SwitchCityDialog
 * holds the tabs; its cities page, a SwitchPanel, asks the server for the list once the dialog has
 * finished showing, turns the reply into entries and hands each one to a SwitchCityItem row. Rows
 * are reused, so each prepareShow has to set again whatever an earlier entry may have left behind.
 * Giving up a city only sends a request; the list changes when the CityDiscarded event arrives.
 * The tutorial flag travels from the dialog through the panel to the rows.
 */
#include "features/cityadmin/cities/SwitchCityDialog.h"

#include "app/events/City.h"
#include "app/events/CityAdmin.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/text/Markup.h"
#include "engine/widgets/ImageView.h"
#include "features/cityadmin/cities/AssignPanel.h"
#include "features/cityadmin/cities/CityWarnings.h"
#include "protocol/City.h"
#include "ui/CityPlaces.h"
#include "ui/ViewController.h"
#include "ui/dialog/DiscardCityWarningDialog.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/Tweens.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace cityListRules;
using namespace LogicTriggerEvent;
namespace City = VTProtocol::City;

namespace {

constexpr float kPulseSeconds = 0.6f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseBrightness = 1.2f;
constexpr float kGuideArrowDelay = 1.7f;
constexpr Vec2 kGuideArrowPlace{602, 87};
constexpr Size kGuideArrowSize{165, 95};
constexpr int kGuideArrowTag = 9;
constexpr float kGuideArrowSlice = 24;
constexpr float kDialogY = 220;

// Gives 0 while the rank's data is not there; the list then has no empty slots, just the cities
// and the locked slot.
int cityLimit() {
    return playerStore().realNobilityInfo ? playerStore().realNobilityInfo->cityCount : 0;
}

// The header's icon takes its level from the building in the city store, while a row takes it from
// its own entry. A city without this building counts as level 0.
int governmentLevel() {
    const MemBuilding* government = cityStore().getFirstBuildingInCity(BuildingKind::Government);
    return government ? government->level : 0;
}

// Both sequences last 0.6 + 0.6 = 1.2 seconds, so size and brightness rise and fall together. If
// only one of them is given another duration, the two halves of the pulse drift apart within a
// round.
Action* pulse() {
    return repeatForever(spawn(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1.0f)),
                               sequence(create<ChangeBrightnessAction>(kPulseSeconds, 1.0f, kPulseBrightness),
                                        create<ChangeBrightnessAction>(kPulseSeconds, kPulseBrightness, 1.0f))));
}

constexpr auto kNoMoveTime = "--:--:--";

}  // namespace

// ---- An entry

void SwitchCityItem::bind() {
    for (const char* path :
         {"imageview_city_icon", "img_back", "img_lock", "img_emptycity", "img_morale", "img_population", "text_morale",
          "text_population", "lbl_emptycity", "label_current_city", "lbl_movetime"})
        child(path);
    setText("lbl_movetime", kNoMoveTime);
    // The handlers are set once per row and read entry_ at the moment of the tap, so they follow
    // the row when it is given another city.
    onTap("text_city_name", [this] { cityPlaces::jumpToTile(entry_.cid); });
    onTap("btn_discard_city", [this] { discard(); });
    onTap("btn_enter", [this] { enter(CitySceneType::InCity); });
    onTap("btn_world", [this] { enter(CitySceneType::World); });
    onTap("btn_emptycity", [] { openDialog<EmptyCityIntroductionDialog>(); });
    onTap("btn_aftermove", [] { openDialog<SwitchCityWarningDialog>(SwitchCityWarningDialog::Kind::MoveCity); });
}

void SwitchCityItem::prepareShow(const MemCityShortInfo& entry, SwitchCityType type, bool guided) {
    entry_ = entry;
    // A reused row may still run the timer of the city it showed before. It stops here, and
    // showOwn starts it again only for a city with a move end time.
    unschedule("move");
    if (type == SwitchCityType::Own) {
        showOwn();
    } else {
        showSlot(type == SwitchCityType::Locked);
    }
    showGuide(guided);
}

// Hides all that belongs to a city, including the buttons that would act on entry_.cid, which is
// only a marker here. A locked slot also hides btn_emptycity, so the introduction to founding a
// city opens from a free slot only.
void SwitchCityItem::showSlot(bool locked) {
    for (const char* path :
         {"imageview_city_icon", "img_morale", "img_population", "text_morale", "text_population", "text_city_name",
          "lbl_movetime", "btn_discard_city", "btn_enter", "btn_world", "label_current_city", "btn_aftermove"})
        setShown(path, false);
    setShown("img_back", true);
    setShown("img_lock", locked);
    setShown("img_emptycity", !locked);
    setShown("btn_emptycity", !locked);
    setShown("lbl_emptycity", true);
    setImage("img_back", locked ? "KarthaneUI/switchcity_ui/switchcity_ui_lock_back.png"
                                : "KarthaneUI/world_ui/world_ui_light_bg.png");
    setText("lbl_emptycity", tr(locked ? "switchcity_txt_lock_city" : "switchcity_txt_empty_city"));
}

void SwitchCityItem::showOwn() {
    for (const char* path : {"imageview_city_icon", "img_morale", "img_population", "text_morale", "text_population",
                             "text_city_name", "img_back"})
        setShown(path, true);
    for (const char* path : {"img_lock", "img_emptycity", "btn_emptycity", "lbl_emptycity", "btn_aftermove"})
        setShown(path, false);
    setImage("img_back", "KarthaneUI/world_ui/world_ui_light_bg.png");
    setImage("imageview_city_icon",
             cityPlaces::cityIcon(static_cast<int>(entry_.type), entry_.govermentLevel, playerStore().user.uid));
    // The text is read as markup because of the font tag that follows, so a name typed with such
    // signs has to be escaped first or it could change how the line is drawn.
    const std::string name = entry_.name.empty() ? tr("common_text_city") : escapeMarkup(entry_.name);
    setText("text_city_name", name + " <font color='#4762a7'>" + positionText(entry_.cid) + "</font>");
    setText("text_morale", std::to_string(entry_.morale) + "/" + std::to_string(entry_.complaint));
    setText("text_population", StringUtil::formatIntWithComma(entry_.people));
    setShown("lbl_movetime", false);
    if (entry_.moveCityEndTime >= 1) {
        // The time comes with the first second; a reused row must not show the time of the city it showed before.
        setText("lbl_movetime", kNoMoveTime);
        setShown("lbl_movetime", true);
        setShown("btn_aftermove", entry_.moveCityType == 2);
        schedule("move", 1, [this](float) { updateMoveTime(); });
    }
    // The current city gets the label in place of the buttons: it can be neither entered again nor
    // given up from here.
    const bool current = entry_.cid == cityStore().getCurrentCityId();
    setShown("label_current_city", current);
    for (const char* path : {"btn_enter", "btn_discard_city", "btn_world"}) setShown(path, !current);
}

void SwitchCityItem::updateMoveTime() {
    const bool moving = entry_.moveCityEndTime >= 1;
    setShown("lbl_movetime", moving);
    setShown("btn_aftermove", moving && entry_.moveCityType == 2);
    if (!moving) return;
    // entry_ is a copy that keeps its end time after that time has passed. With 90 seconds left
    // the label shows the duration; from 0 on it stays visible, with nothing after the colon.
    const std::int64_t left = entry_.moveCityEndTime - serverSeconds();
    setText("lbl_movetime",
            tr("world_wild_txt_movecity") + ": " + (left > 0 ? TimeUtil::getDurationFullStringSeconds(left) : ""));
}

void SwitchCityItem::showGuide(bool guided) {
    for (const char* path : {"btn_world", "btn_enter"}) {
        Widget* button = find<Widget>(path);
        if (!button) continue;
        // Stopping an action leaves the button wherever the pulse had brought it, say at scale
        // 1.1, so scale and brightness are put back by hand. The brightness action with no
        // duration sets the normal value at once. This runs for unguided rows too, as a reused row
        // may have been pulsing.
        button->stopAllActions();
        button->setScale(1);
        button->runAction(create<ChangeBrightnessAction>(0, 1.0f, 1.0f));
        if (!guided) continue;
        button->runAction(pulse());
    }
    removeChildByTag(kGuideArrowTag);
    if (!guided) return;
    scheduleOnce("guideArrow", kGuideArrowDelay, [this](float) {
        const Widget* enter = find<Widget>("btn_enter");
        // By now 1.7 seconds have passed and the row may show something else, so the button is
        // looked up anew. On slots and on the current city it is hidden, which keeps the arrow off
        // those rows; the tag check prevents a second arrow.
        if (!enter || !enter->isVisible() || !enter->isEnabled() || childByTag(kGuideArrowTag)) return;
        auto* arrow = create<ImageView>("KarthaneUI/guide_ui/guide_ui_arrow_rect.png");
        arrow->setSlice({kGuideArrowSlice, kGuideArrowSlice, kGuideArrowSlice, kGuideArrowSlice});
        arrow->setSize(kGuideArrowSize);
        arrow->setPosition(kGuideArrowPlace);
        addChild(arrow, kGuideArrowTag, kGuideArrowTag);
    });
}

void SwitchCityItem::enter(CitySceneType ground) const {
    // Switching to the city the player is already in would be pointless, so nothing is triggered.
    if (entry_.cid == cityStore().getCurrentCityId()) return;
    trigger<CitySwitched>(CitySwitch{.cityId = entry_.cid, .ground = ground});
}

void SwitchCityItem::discard() {
    // The id is copied before the warning opens: the row may be given another city while the
    // question stands, and entry_.cid would then name the wrong one.
    const int cid = entry_.cid;
    showTypedWarning(*this, {.content = tr("worning_discrad_city_content"),
                             // The city leaves the list with the news that it is gone; the row only waits.
                             .onConfirm = [this, cid] { request(City::DiscardCityRequest{.cityId = cid}, [] {}); }});
}

// ---- The tab of cities

void SwitchPanel::bind() {
    child("panel_curr_city/imageview_name_bg/text_city_name");
    child("panel_curr_city/imageview_city_icon");
    Widget* title = child("imageview_sep/lbl_citynum_title");
    Widget* count = child("imageview_sep/text_city_count_percent");
    // The count is placed by the title's own width, so a longer title pushes it to the right
    // instead of running into it.
    count->setPositionX(title->position().x + title->size().width + 5);
    list_ = child<RecyclingListView>("panel_content/list");
    // The list is edited in place rather than asked for again. The news may come before the list
    // has been loaded or name a city that is not in it; removeCity then changes nothing.
    listen<CityDiscarded>([this](const MemCity& city) {
        removeCity(entries_, city.cid);
        showList();
    });
    showHeader();
}

// Reads the city store and not the list, so the header can be filled in bind, before any reply has
// come.
void SwitchPanel::showHeader() {
    const MemCity& city = cityStore().city;
    setText("panel_curr_city/imageview_name_bg/text_city_name", nameWithPosition(city.name, city.cid));
    setImage("panel_curr_city/imageview_city_icon",
             cityPlaces::cityIcon(static_cast<int>(city.type), governmentLevel(), playerStore().user.uid));
}

void SwitchPanel::prepareShow(bool guided) {
    guided_ = guided;
    showHeader();
    request(City::GetCityListRequest{}, [this](const City::GetCityListResponse& reply) {
        // The limit is read when the reply arrives and kept, so the rows and the count text use
        // the same number. showList comes last because it reads both fields.
        cityLimit_ = cityLimit();
        entries_ = cityEntries(reply.citys, cityLimit_);
        showList();
    });
}

void SwitchPanel::showList() {
    setText("imageview_sep/text_city_count_percent", countText(entries_, cityLimit_));
    // Rows fetch their entry by index, so the number of rows must match entries_: whoever changes
    // entries_ has to call showList afterwards, as both callers do.
    list_->setRows<SwitchCityItem>(entries_.size(), [this](SwitchCityItem& row, int index) {
        const MemCityShortInfo& entry = entries_[static_cast<std::size_t>(index)];
        row.prepareShow(entry, typeOf(entry), guided_);
    });
}

// ---- The dialog

SwitchCityDialog::SwitchCityDialog()
    : BaseDialog(DialogType::SwitchCityDialog, "KarthaneUI/switchcity_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Top), {.needsMask = false}) {}

void SwitchCityDialog::bind() {
    setPositionY(kDialogY);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("switchcity_title"));
    title->getButtonBack()->setTapListener([this] {
        GuideManager::getInstance().triggerSignal("touch_close_switch_city_button");
        hideDialog();
    });
    pages_ = TabbedPages::placeIn(*child("pnl_tab"));
    auto* tabs = require<General2TabGroup>();
    addChild(tabs);
    tabs->setText({tr("switchcity_tab_switch"), tr("switchcity_tab_assign")});
    tabs_ = tabs;
    // Without pages the dialog still opens with its title bar; the methods below check pages_ for
    // this case.
    if (!pages_) return;
    // The cities page loads its list at one of two moments. Made before the dialog has finished
    // showing, it waits for onShowDidEnd; made later, it finds shown_ set and loads right here.
    // Without the check, a page made early would ask the server twice.
    pages_->setPages(tabs, {[this]() -> Widget* {
                                auto* cities = engine::create<SwitchPanel>();
                                if (!cities) return nullptr;
                                pages_->addChild(cities);
                                if (shown_) cities->prepareShow(guided_);
                                return cities;
                            },
                            pages_->filledInPlace<AssignPanel>()});
    pages_->setTabTapListener([](int index) {
        if (static_cast<Tab>(index) == Tab::Assign)
            GuideManager::getInstance().triggerSignal("touch_switch_dispatch_button");
    });
}

void SwitchCityDialog::switchTo(Tab tab) {
    if (pages_) pages_->showPage(static_cast<int>(tab));
}

SwitchCityDialog::Tab SwitchCityDialog::tab() const {
    // Both a missing page holder and a holder with no page yet end as a negative index, which is
    // reported as None.
    const int shown = pages_ ? pages_->currentIndex() : -1;
    return shown < 0 ? Tab::None : static_cast<Tab>(shown);
}

engine::Widget* SwitchCityDialog::panel() const {
    return pages_ ? pages_->current() : nullptr;
}

void SwitchCityDialog::onShowDidEnd() {
    GuideManager::getInstance().triggerSignal("open_switch_city_dialog");
    shown_ = true;
    // The cast gives null when the other tab is open or there is no page, and then no list is
    // asked for.
    if (auto* cities = dynamic_cast<SwitchPanel*>(panel())) cities->prepareShow(guided_);
}

void SwitchCityDialog::onHideDidEnd() {
    GuideManager::getInstance().triggerSignal("close_switch_city_dialog");
}

// The flag is kept as well as passed on, so a cities page that is made or loaded later is guided
// too. A page already there asks for its list again, and the new rows start to pulse.
void SwitchCityDialog::showGuideEffect() {
    guided_ = true;
    if (auto* cities = dynamic_cast<SwitchPanel*>(panel())) cities->prepareShow(guided_);
}
