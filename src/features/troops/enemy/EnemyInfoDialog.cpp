/*
 * Shows what the player knows of enemies: a window with a tab of hostile marches and a tab of
 * wars, a detail view of one march, and a dialog for the alert thresholds. Each tab asks the
 * server for its list, copies the reply into its own vector and then sets the item count, and the
 * rows are filled by index from that vector. Rows count down on a one-second schedule, and a war
 * that runs out triggers EnemyWarExpired, which the wars tab answers with a new request.
 * Sentences, war order and threshold parsing come from enemyRules. Widgets are looked up in bind,
 * so prepareShow relies on bind having run.
 */
#include "features/troops/enemy/EnemyInfoDialog.h"

#include <algorithm>

#include "app/events/Troops.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/troops/enemy/EnemyRules.h"
#include "features/troops/tricks/TrickDialog.h"
#include "handlers/asks/Player.h"
#include "protocol/City.h"
#include "protocol/Report.h"
#include "routes/CityAdmin.h"
#include "routes/Toast.h"
#include "ui/CityPlaces.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Troops.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/CheckedFormat.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Report = VTProtocol::Report;

namespace {

constexpr auto kDarkBack = "KarthaneUI/world_ui/world_ui_item_bg_dark.png";
constexpr auto kLightBack = "KarthaneUI/world_ui/world_ui_item_bg_light.png";
constexpr auto kScoutButton = "KarthaneUI/common_ui/common_ui_button_scale9_orange.png";
constexpr StartTroopOrder kScout = StartTroopOrder::Scout;
constexpr int kSoldiersPerLine = 3;
constexpr float kSoldierCellWidth = 182;
constexpr float kSoldierCellHeight = 42;
constexpr Vec2 kFirstSoldier{80, 142};
constexpr float kSoldierFont = 20;
constexpr int kSoldierZ = 10;
constexpr Color3 kCountColor{62, 44, 30};
constexpr int kThresholdCharacters = 6;
constexpr float kThresholdFont = 20;

/// A tab that loads its list keeps its reply listeners to itself; its rows are filled from what it keeps.
template <class Row, class Item>
void bindRows(DynamicAnimateVListView& list, const std::vector<Item>& items, std::string_view title,
              std::string_view content) {
    // The callback holds a reference to the caller's vector, not a copy, so the vector must live
    // as long as the list and must be refilled before the item count changes. Both callers pass a
    // member of the widget that holds the list.
    list.setRows<Row>(0, [&items](Row& row, int index) {
        // An index outside the vector leaves the row as it is instead of reading past the end.
        if (index >= 0 && index < static_cast<int>(items.size()))
            row.prepareShow(items[static_cast<std::size_t>(index)]);
    });
    EmptyListViewPanel* empty = list.getEmptyPanel();
    empty->setStyle(EmptyListViewPanelStyle::Dark);
    empty->setTitleContent(tr(title), tr(content));
}

// Hides the march detail first and then the main window. Either may be absent, because the detail
// can be open without the window, so each is checked before it is hidden.
void closeIntelligence() {
    ViewController& view = ViewController::getInstance();
    for (const DialogKind kind : {DialogType::EnemyInfoTroopsPanelDetailPage, DialogType::MainEnemyInfoDialog}) {
        if (BaseDialog* dialog = view.getDialog(kind)) dialog->hideDialog();
    }
}

// Withheld text arrives as an empty string, and this turns it into the same unknown mark that the
// sentences use.
std::string orKnown(const std::string& value) {
    return value.empty() ? std::string(enemyRules::kUnknown) : value;
}

}  // namespace

// ---- A hostile march

EnemyInfoTroopItem::EnemyInfoTroopItem()
    : GameWidget("KarthaneUI/game_main_ui_city_top_enemy_infos_dlg_troop_item.json") {}

void EnemyInfoTroopItem::bind() {
    // The march is read when the tap comes, not when the listener is made, so a row that was
    // refilled opens the march it shows now. The row and its button share this action.
    const auto open = [this] { openDialog<EnemyInfoTroopsPanelDetailPage>(march_); };
    setTouchEnabled(true);
    setTapListener(open);
    onTap("btn_check", open);
    child<Label>("text_content");
    schedule("second", 1, [this](float) { refreshMessage(); });
    // A stratagem can change when a march arrives. Every row hears the event and drops it unless
    // the id is its own, then takes over the new end time alone. The arrival flag is cleared
    // because the new time may lie ahead again, and its arrival then has to be announced too.
    listen<EnemyTroopTricked>([this](const MemReportTroop& troop) {
        if (troop.id != march_.enemyTroop.id) return;
        march_.enemyTroop.endtime = troop.endtime;
        arrived_ = false;
        refreshMessage();
    });
}

void EnemyInfoTroopItem::prepareShow(const MemEnemyReportTroop& march) {
    // The ids must be compared before march_ is overwritten. A reload of the same march keeps the
    // arrival flag, since clearing it would trigger EnemyTroopRefreshed again on every reload of a
    // march that has already arrived.
    const bool same = march.enemyTroop.id == march_.enemyTroop.id;
    march_ = march;
    if (!same) arrived_ = false;
    setText("text_time", TimeUtil::formatTimeSecondsToDataTime(march.enemyTroop.starttime));
    refreshMessage();
}

void EnemyInfoTroopItem::refreshMessage() {
    const std::int64_t now = serverSeconds();
    // Arrival counts from the second the end time is reached: with an end time of 100 nothing is
    // announced at 99, and the event goes out at 100. The flag is set before the trigger, so a
    // listener that leads back here does not announce it twice.
    if (!arrived_ && march_.enemyTroop.endtime - now <= 0) {
        arrived_ = true;
        trigger<EnemyTroopRefreshed>();
    }
    // The rules choose both the text key and its arguments, so the arguments must stay in the
    // order that the localized sentence of that key expects.
    const enemyRules::Message message = enemyRules::troopMessage(march_, now, tr("enemyinfo_troop_target_city"));
    setText("text_content", LocalizationManager::getInstance().formatString(message.key, message.arguments));
}

EnemyInfoTroopsPanelListPage::EnemyInfoTroopsPanelListPage()
    : GameWidget("KarthaneUI/game_main_ui_city_top_enemy_infos_dlg_troops_pnl_list_page.json") {}

void EnemyInfoTroopsPanelListPage::bind() {
    list_ = child<DynamicAnimateVListView>("panel_troops/list_troops");
    bindRows<EnemyInfoTroopItem>(*list_, marches_, "enemyinfo_troop_empty_title", "enemyinfo_troop_empty_content");
}

void EnemyInfoTroopsPanelListPage::prepareShow(const std::vector<MemEnemyReportTroop>& marches) {
    list_->setEmptyPanelEnabled(true);
    // The rows read marches_ through the reference given in bind, so it has to hold the new
    // marches before the count makes the list ask for them.
    marches_ = marches;
    list_->setItemCount(marches_.size());
}

EnemyInfoTroopsPanel::EnemyInfoTroopsPanel()
    : GameWidget("KarthaneUI/game_main_ui_city_top_enemy_infos_dlg_troops_pnl.json") {}

void EnemyInfoTroopsPanel::bind() {
    page_ = require<EnemyInfoTroopsPanelListPage>();
    child("pageview_border/panel_content")->addChild(page_);
    onTap("btn_detail", [this] {
        // The button's place in world space is handed over with the request; without the button
        // the origin is the zero point.
        const Widget* button = find<Widget>("btn_detail");
        routes::showTowerLevelDetail(button ? button->convertToWorldSpace({}) : Vec2{});
    });
    onTap("btn_pass", [] { openDialog<EnemyInfoWarsPassInfoDialog>(); });
    // The event carries no list that is used here; it just makes the tab ask the server again.
    // MainEnemyInfoDialog::onEnter triggers it too.
    listen<EnemyTroopsChanged>([this] { prepareShow(); });
}

void EnemyInfoTroopsPanel::prepareShow() {
    request(Report::GetEnemyTroopsRequest{},
            [this](const Report::GetEnemyTroopResponse& reply) {
                page_->prepareShow(reply.troops);
                // An empty reply leaves nothing to look at, so the intelligence is reported as
                // read without waiting for the player.
                if (reply.troops.empty()) trigger<EnemyInfoRead>();
            },
            {.busy = false});
}

// ---- The detail of a hostile march

EnemyInfoTroopsPanelDetailPageInfoItem::EnemyInfoTroopsPanelDetailPageInfoItem()
    : GameWidget("KarthaneUI/game_main_ui_city_top_enemy_infos_dlg_troops_pnl_detail_page_info_item.json") {}

void EnemyInfoTroopsPanelDetailPageInfoItem::prepareShowTech(int index, int techId, int level) {
    if (const MemTechnicInfo* technic = kindStore().getTechnicInfo(techId)) {
        setText("text_name", technic->name);
    }
    setText("text_count", trPrintf("enemyinfo_txt_strategy_level", level));
    // The index serves the striping alone: row 0 is light, row 1 dark, row 2 light.
    setImage("imageview_bg", index % 2 == 1 ? kDarkBack : kLightBack);
}

EnemyInfoTroopsPanelDetailPage::EnemyInfoTroopsPanelDetailPage()
    : BaseDialog(DialogType::EnemyInfoTroopsPanelDetailPage,
                 "KarthaneUI/game_main_ui_city_top_enemy_infos_dlg_troops_detail_dlg.json", DialogMotion::slide()) {}

void EnemyInfoTroopsPanelDetailPage::bind() {
    closeOn("img_back/btn_close");
    onTap("img_back/btn_strategy", [this] { useStratagem(); });
    // The marks for missing soldiers and technologies start hidden. prepareShow and showSoldiers
    // bring them back when their lists are empty.
    for (const char* hidden : {"img_back/pnl_detail/pnl_army/lbl_army_noknow", "img_back/pnl_detail/lbl_tenic_noknow",
                               "img_back/pnl_detail/pnl_tenic/img_center_bar"}) {
        setShown(hidden, false);
    }
    for (const char* place : {"img_back/pnl_detail/lbl_start_name", "img_back/pnl_detail/lbl_start_point"}) {
        child<Label>(place)->setTouchEnabled(true);
        // Reads march_ at the tap, since bind runs before prepareShow has filled it.
        onTap(place, [this] { jumpTo(march_.fromCid); });
    }
    for (const char* place :
         {"img_back/pnl_detail/lbl_destination_name", "img_back/pnl_detail/lbl_destination_point"}) {
        child<Label>(place)->setTouchEnabled(true);
        onTap(place, [this] { jumpTo(march_.targetCid); });
    }
    techs_ = child<DynamicAnimateVListView>("img_back/pnl_detail/pnl_tenic/list_tenic");
    // The list knows rows by position while the levels are keyed by technology id, so techIds_
    // translates one into the other. An id without an entry in the map shows level 0.
    techs_->setRows<EnemyInfoTroopsPanelDetailPageInfoItem>(
        0, [this](EnemyInfoTroopsPanelDetailPageInfoItem& row, int index) {
            if (index < 0 || index >= static_cast<int>(techIds_.size())) return;
            const int id = techIds_[static_cast<std::size_t>(index)];
            const auto level = march_.technis.find(id);
            row.prepareShowTech(index, id, level == march_.technis.end() ? 0 : level->second);
        });
}

void EnemyInfoTroopsPanelDetailPage::prepareShow(const MemEnemyReportTroop& march) {
    // Our layout gives every title a box of one width and every value its column after it, each wide enough for its
    // text, so nothing is moved or shrunk here to make room.
    march_ = march;
    // Against a scouting march the button offers the counter to scouting, with its own picture and
    // title; useStratagem makes the same distinction when it is tapped.
    const bool scouting = march.enemyTroop.task == kScout;
    if (scouting) {
        if (auto* button = find<Button>("img_back/btn_strategy")) {
            button->loadTextureNormal(kScoutButton);
            button->setTitleText(tr("troopinfo_txt_anti_scout"));
        }
    }
    showPlace("img_back/pnl_detail/lbl_start_name", "img_back/pnl_detail/lbl_start_point", march.fromCid,
              march.fromCityName);
    showPlace("img_back/pnl_detail/lbl_destination_name", "img_back/pnl_detail/lbl_destination_point", march.targetCid,
              march.targetCityName);
    setText("img_back/pnl_detail/lbl_user", orKnown(march.enemyUser));
    // The tag is shown just with a known alliance name, as "[tag] name"; without a name the
    // brackets would stand around nothing.
    setText("img_back/pnl_detail/lbl_union", march.enemyUnionName.empty()
                                                 ? std::string(enemyRules::kUnknown)
                                                 : "[" + march.enemyUnionTag + "] " + march.enemyUnionName);
    setText("img_back/pnl_detail/lbl_hero", orKnown(march.enemyHeroName));
    // Level 0 stands for a level that was not told, so it shows the unknown mark and not a zero.
    setText("img_back/pnl_detail/lbl_level",
            march.enemyHeroLevel == 0 ? std::string(enemyRules::kUnknown) : std::to_string(march.enemyHeroLevel));
    // The same watch level from which enemyRules::troopMessage tells the time. The two constants
    // are separate and must change together, or the list and the detail would disagree on what is
    // known. Here the arrival is given as a date and time, not as a countdown.
    constexpr int kTimeFrom = 3;
    setText("img_back/pnl_detail/lbl_time", march.targetViewLevel >= kTimeFrom
                                                ? TimeUtil::formatTimeSecondsToDataTime(march.enemyTroop.endtime)
                                                : std::string(enemyRules::kUnknown));
    std::string method;
    // A transport shows the unknown mark, and an order not named here leaves the label empty.
    switch (march.enemyTroop.task) {
        case StartTroopOrder::Transport: method = enemyRules::kUnknown; break;
        case StartTroopOrder::Scout: method = tr("world_city_txt_detect"); break;
        case StartTroopOrder::Plunder: method = tr("world_city_txt_rob"); break;
        case StartTroopOrder::Occupy: method = tr("world_city_txt_occupy"); break;
        default: break;
    }
    setText("img_back/pnl_detail/lbl_method", method);

    // Rebuilt from the map on each call and filled before the item count is set, because the row
    // callback looks its ids up here.
    techIds_.clear();
    for (const auto& [id, level] : march.technis) techIds_.push_back(id);
    techs_->setItemCount(techIds_.size());
    setShown("img_back/pnl_detail/lbl_tenic_noknow", techIds_.empty());
    setShown("img_back/pnl_detail/pnl_tenic/img_center_bar", techIds_.empty());
    showSoldiers();
}

void EnemyInfoTroopsPanelDetailPage::showPlace(const char* name, const char* point, int tileId,
                                               const std::string& cityName) {
    // Tile id 0 means the place is withheld. The name then shows the unknown mark, the point is
    // hidden, and the method returns before 0 could be turned into coordinates that look real.
    const bool known = tileId != 0;
    setText(name, known ? cityName : std::string(enemyRules::kUnknown));
    setShown(point, known);
    if (!known) return;
    const TilePosition place = TilePosition::fromTileId(tileId);
    setText(point, "(" + std::to_string(place.x) + "," + std::to_string(place.y) + ")");
}

void EnemyInfoTroopsPanelDetailPage::showSoldiers() {
    Widget* army = find<Widget>("img_back/pnl_detail/pnl_army");
    if (!army) return;
    setShown("img_back/pnl_detail/pnl_army/lbl_army_noknow", march_.soldierList.empty());
    for (std::size_t index = 0; index < march_.soldierList.size(); ++index) {
        const MemEnemySoldier& soldier = march_.soldierList[index];
        const int column = static_cast<int>(index) % kSoldiersPerLine;
        const int line = static_cast<int>(index) / kSoldiersPerLine;
        const Vec2 at{kFirstSoldier.x + column * kSoldierCellWidth, kFirstSoldier.y - line * kSoldierCellHeight};
        auto* icon = engine::create<ImageView>(ResourceUtil::getSoldierIconSmall(soldier.sid));
        auto* count = engine::create<Label>(soldier.countDesc, kSoldierFont);
        if (!icon || !count) return;
        icon->setPosition(at);
        icon->setName("img_soldier");
        army->addChild(icon, kSoldierZ);
        // The icon's width is capped at the cell's, which keeps the width left for the label from
        // going negative.
        const float iconWidth = std::min(icon->size().width, kSoldierCellWidth);
        count->setContentSize({kSoldierCellWidth - iconWidth, kSoldierCellHeight});
        count->setAlignment(HorizontalAlignment::Center, VerticalAlignment::Center);
        count->setAnchorPoint({0.5f, 0.5f});
        count->setColor(kCountColor);
        // The label is centred half a cell to the right of the icon's position. With an icon 50
        // wide it is 132 wide and spans from 25 to 157 past that position, which is the gap
        // between two such icons centred 182 apart.
        count->setPosition({at.x + kSoldierCellWidth / 2, at.y});
        count->setName("lbl_soldier");
        army->addChild(count, kSoldierZ);
    }
}

// Against any march but a scout, the stratagem dialog gets the current city and the march's id. A
// scout is countered through the city instead, so no march id is passed, and the target must be
// the city the player is in now.
void EnemyInfoTroopsPanelDetailPage::useStratagem() {
    const int city = cityStore().getCurrentCityId();
    if (march_.enemyTroop.task != kScout) return void(openDialog<TrickDialog>(false, city, march_.enemyTroop.id, 0));
    // Target type 0 is a city, so any other type is refused before the city ids are compared.
    if (march_.targetType != 0) return showToast(ToastType::Fail, tr("toast_scout_wild"));
    if (march_.targetCid != city) return showToast(ToastType::Fail, tr("toast_scout_not_thiscity"));
    openDialog<TrickDialog>(true, march_.targetCid, 0, 0);
}

void EnemyInfoTroopsPanelDetailPage::jumpTo(int tileId) {
    // The window and this detail are hidden first so that they do not cover the place jumped to.
    // The tile id is passed by value and does not depend on march_ after that.
    closeIntelligence();
    cityPlaces::jumpToTile(tileId);
}

// ---- Wars

EnemyInfoWarItem::EnemyInfoWarItem() : GameWidget("KarthaneUI/game_main_ui_city_top_enemy_infos_dlg_war_item.json") {}

void EnemyInfoWarItem::bind() {
    setShown("img_red_back", false);
    child<Label>("lbl_time");
}

void EnemyInfoWarItem::prepareShow(const MemDeclareWar& war) {
    war_ = war;
    // The player may have declared the war or been its target, so the names to show depend on the
    // player's uid.
    const enemyRules::WarSide side = enemyRules::otherSide(war, playerStore().user.uid);
    setText("lbl_user", side.user);
    setText("lbl_union", side.alliance);
    setShown("img_red_back", war.state != 0);
    setText("lbl_state", tr(war.state != 0 ? "enemyinfo_war_state_inwar" : "enemyinfo_war_state_declaringwar"));
    // A war past its end time shows zero until the next tick, never a negative duration.
    setText("lbl_time", TimeUtil::getDurationStringSeconds(std::max<std::int64_t>(war.endtime - serverSeconds(), 0)));
    // A row used again for another war counts down again, even after its last war ran out.
    schedule("second", 1, [this](float) { updatePerSecond(); });
}

void EnemyInfoWarItem::updatePerSecond() {
    const std::int64_t remaining = war_.endtime - serverSeconds();
    // With an end time of 100 the row still shows zero at 100 and expires at 101. The schedule is
    // removed before the event goes out, so one countdown announces its end once, and
    // EnemyInfoWarsPanel then reloads the list.
    if (remaining < 0) {
        unschedule("second");
        trigger<EnemyWarExpired>();
        return;
    }
    setText("lbl_time", TimeUtil::getDurationStringSeconds(remaining));
}

EnemyInfoWarsPanel::EnemyInfoWarsPanel()
    : GameWidget("KarthaneUI/game_main_ui_city_top_enemy_infos_dlg_wars_pnl.json") {}

void EnemyInfoWarsPanel::bind() {
    list_ = child<DynamicAnimateVListView>("panel_wars/list_wars");
    bindRows<EnemyInfoWarItem>(*list_, wars_, "enemyinfo_war_empty_title", "enemyinfo_war_empty_content");
    onTap("btn_detail", [this] {
        // The dialog is created by hand because its animation's origin has to be set between its
        // creation and showDialog. Without the button it opens from its default origin.
        auto* intro = engine::create<EnemyInfoWarsIntroductionDialog>();
        if (!intro) return;
        if (const Widget* button = find<Widget>("btn_detail")) {
            intro->setEnterAnimateOriginPosition(button->convertToWorldSpace({}));
        }
        ViewController::getInstance().showDialog(intro);
    });
    listenToAll<WarDeclared, EnemyWarExpired>([this] { prepareShow(); });
}

void EnemyInfoWarsPanel::prepareShow() {
    // The text for an empty list stays off until the reply, so the tab does not claim there are no
    // wars while the answer is still awaited.
    list_->setEmptyPanelEnabled(false);
    request(Report::GetUserInWarRequest{}, [this](const Report::GetUserInWarResponse& reply) {
        list_->setEmptyPanelEnabled(true);
        // The war state is taken from the full reply, before listedWars drops entries whose state
        // it does not list. The shown list can therefore be empty while this is still true.
        asks::takeWarState(!reply.warList.empty());
        wars_ = enemyRules::listedWars(reply.warList);
        list_->setItemCount(wars_.size());
    });
}

EnemyInfoWarsIntroductionDialog::EnemyInfoWarsIntroductionDialog()
    : BaseDialog(DialogType::EnemyInfoWarsIntroductionDialog,
                 "KarthaneUI/game_main_ui_city_top_enemy_infos_dlg_war_introduction.json", DialogMotion::popUp()) {}

void EnemyInfoWarsIntroductionDialog::bind() {
    closeOn("img_back/btn_close");
    for (const char* text : {"img_back/lbl_intro_1", "img_back/lbl_intro_2"})
        child<Label>(text)->setMarkupEnabled(true);
}

// ---- The beacon

EnemyInfoWarsPassInfoDialog::EnemyInfoWarsPassInfoDialog()
    : BaseDialog(DialogType::EnemyInfoWarsPassInfoDialog,
                 "KarthaneUI/game_main_ui_city_top_enemy_infos_dlg_wars_pass_info.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void EnemyInfoWarsPassInfoDialog::bind() {
    closeOn("img_back/btn_close");
    onTap("img_back/btn_confirm", [this] { confirm(); });
    const PlayerStore& data = playerStore();
    // The fields start from the stored thresholds, so a field left untouched is sent back with its
    // stored value.
    invade_.value = data.invadeAlertThreshold;
    plunder_.value = data.plunderAlertThreshold;
    patrol_.value = data.patrolAlertThreshold;
    const std::pair<Threshold*, const char*> inputs[] = {{&invade_, "img_back/panel_occupy_number/input"},
                                                         {&plunder_, "img_back/panel_plunder_number/input"},
                                                         {&patrol_, "img_back/panel_scout_number/input"}};
    for (const auto& [kept, path] : inputs) {
        // The callback below keeps this pointer. It leads to a member of the dialog, not into the
        // local array, so it stays valid after bind returns.
        Threshold* threshold = kept;
        EditText* input = child<EditText>(path);
        threshold->input = input;
        input->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kThresholdCharacters,
                       EditTextFilterType::Digits, EditTextIMEOption::Done);
        input->setFontSize(kThresholdFont);
        input->setFontColor({0, 0, 0});
        // The floor of 0 applies to the text; the kept value stays as stored until an edit ends.
        input->setText(std::to_string(std::max(threshold->value, 0)));
        input->addTextChangedEvent([threshold](EditTextEventType event) {
            if (event != EditTextEventType::Ended) return;
            // Parsed when editing ends, not at each key. The number is written back so that the
            // field shows what will be sent: an emptied field becomes 0, and "007" becomes 7.
            threshold->value = enemyRules::readThreshold(threshold->input->getStringValue());
            threshold->input->setText(std::to_string(threshold->value));
        });
    }
}

void EnemyInfoWarsPassInfoDialog::confirm() {
    const VTProtocol::City::SetBaleFireAlertRequest sent{.invadeAlertThreshold = invade_.value,
                                                         .plunderAlertThreshold = plunder_.value,
                                                         .patrolAlertThreshold = patrol_.value};
    // The request is captured by value, so the thresholds stored on success are those that were
    // sent, even if a field was edited while waiting. The store, the toast and the closing all
    // wait for the reply.
    request(sent, [this, sent] {
        asks::takeAlertThresholds(sent.invadeAlertThreshold, sent.plunderAlertThreshold, sent.patrolAlertThreshold);
        showToast(ToastType::Success, tr("enemy_pass_info_toast_set_success"));
        hideDialog();
    });
}

// ---- The window

MainEnemyInfoDialog::MainEnemyInfoDialog()
    : BaseDialog(DialogType::MainEnemyInfoDialog, "KarthaneUI/game_main_ui_city_top_enemy_infos_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void MainEnemyInfoDialog::bind() {
    closeOn("img_back/btn_close");
    pages_ = TabbedPages::placeIn(*child("img_back/panel_content"));
    tabs_ = child<TabGroup>("img_back/imageview_header/tabs");
    // The order here fixes the page numbers used by switchTo: 0 for the marches, 1 for the wars.
    if (pages_)
        pages_->setPages(tabs_,
                         {pages_->filledInPlace<EnemyInfoTroopsPanel>(), pages_->filledInPlace<EnemyInfoWarsPanel>()});
}

void MainEnemyInfoDialog::switchTo(EnemyInfoTabIndex tab) {
    // The enum numbers the tabs the other way round, Wars 0 and Troops 1, so it must be mapped and
    // not cast to a page number.
    if (pages_) pages_->showPage(tab == EnemyInfoTabIndex::Troops ? 0 : 1);
}

// Null when the pages could not be placed, so callers have to check the result.
EnemyInfoTroopsPanel* MainEnemyInfoDialog::troopsPanel() const {
    return pages_ ? pages_->current<EnemyInfoTroopsPanel>() : nullptr;
}

EnemyInfoWarsPanel* MainEnemyInfoDialog::warsPanel() const {
    return pages_ ? pages_->current<EnemyInfoWarsPanel>() : nullptr;
}

void MainEnemyInfoDialog::onEnter() {
    BaseDialog::onEnter();
    asks::dismissWarAlert();
    // Entering the window announces the current number of attacking troops, and a troops tab that
    // is already bound reloads its list on this event.
    trigger<EnemyTroopsChanged>(playerStore().attackTroopCount());
}
