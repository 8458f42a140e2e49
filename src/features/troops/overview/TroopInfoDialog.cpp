#include "features/troops/overview/TroopInfoDialog.h"

#include <algorithm>
#include <utility>

#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "features/troops/overview/TroopInfoUtil.h"
#include "handlers/asks/Player.h"
#include "protocol/City.h"
#include "protocol/Report.h"
#include "protocol/User.h"
#include "routes/Troops.h"
#include "ui/CityPlaces.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Troops.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace City = VTProtocol::City;
namespace Report = VTProtocol::Report;

namespace {

constexpr auto kDarkBack = "KarthaneUI/world_ui/world_ui_item_bg_dark.png";
constexpr auto kLightBack = "KarthaneUI/world_ui/world_ui_item_bg_light.png";
constexpr int kGlowZ = 1000;
constexpr Vec2 kGlowAt{0, 1};

std::string targetName(const MemReportTroop& troop) {
    switch (troop.task) {
        case StartTroopOrder::Boss: return tr("world_queue_info_name_attack_boss");
        case StartTroopOrder::Monster: return tr("world_queue_info_name_attack_monster");
        default: return troop.targetcity;
    }
}

std::int64_t atLeastZero(std::int64_t seconds) {
    return std::max<std::int64_t>(seconds, 0);
}

}  // namespace

// ---- Rows

void TroopInfoItem::bind() {
    for (const char* place : {"text_origin", "text_target"}) child<Label>(place)->setMarkupEnabled(true);
    onTap("text_origin", [this] { cityPlaces::jumpToTile(troop_.cid); });
    onTap("text_target", [this] { cityPlaces::jumpToTile(troop_.targetcid); });
    onTap("btn_view", [this] { view(); });
    schedule("second", 1, [this](float) { updateDuration(); });
}

void TroopInfoItem::prepareShow(int index, const MemReportTroop& troop) {
    troop_ = troop;
    setImage("imageview_bg", index % 2 == 1 ? kDarkBack : kLightBack);
    setImage("imageview_state", TroopInfoUtil::getTroopStateImage(troop.state, troop.isGather != 0));
    setText("text_origin", TroopInfoUtil::getTroopLocationJumpStr(troop.fromcity, troop.cid));
    fill();
    updateDuration();
}

void TroopInfoItem::updateDuration() {
    const std::optional<std::int64_t> seconds = shownSeconds(serverSeconds());
    setShown("text_duration", seconds.has_value());
    if (seconds) setText("text_duration", TimeUtil::getDurationFullStringSeconds(*seconds));
}

void TroopInfoItem::view() {
    routes::showTroopDetail(troop_);
}

TroopInfoAttacksItem::TroopInfoAttacksItem()
    : TroopInfoItem("KarthaneUI/game_main_ui_troopinfo_dlg_attacks_pnl_content_item.json") {}

void TroopInfoAttacksItem::bind() {
    TroopInfoItem::bind();
    glow_ = require<SkeletonNode>("Animation/bs_shanguang.json", "Animation/bs_shanguang.atlas");
    glow_->setPosition(kGlowAt);
    child("btn_view")->addNode(glow_, kGlowZ);
}

void TroopInfoAttacksItem::fill() {
    const bool commanding = troop_.state == TroopState::InBattle;
    setText("btn_view", tr(commanding ? "troopinfo_btn_command" : "troopinfo_btn_view"));
    lightButton(commanding);
    setImage("imageview_type", TroopInfoUtil::getTroopTypeImage(troop_.task));
    setText("text_target", TroopInfoUtil::getTroopLocationJumpStr(targetName(troop_), troop_.targetcid));
}

std::optional<std::int64_t> TroopInfoAttacksItem::shownSeconds(std::int64_t now) const {
    if (troop_.state == TroopState::WaitBattle || troop_.state == TroopState::InBattle) return std::nullopt;
    return atLeastZero(troop_.endtime - now);
}

void TroopInfoAttacksItem::lightButton(bool lit) {
    glow_->setVisible(lit);
    if (lit) {
        if (!glow_->isPlaying()) glow_->setAnimation(0, "animation", true);
        return;
    }
    glow_->setToSetupPose();
    glow_->clearTracks();
}

void TroopInfoAttacksItem::view() {
    if (troop_.state == TroopState::InBattle) return routes::showBattleControl(troop_.battleid);
    TroopInfoItem::view();
}

TroopInfoGuardsItem::TroopInfoGuardsItem()
    : TroopInfoItem("KarthaneUI/game_main_ui_troopinfo_dlg_guards_pnl_content_item.json") {}

void TroopInfoGuardsItem::fill() {
    setText("text_target", TroopInfoUtil::getTroopLocationJumpStr(troop_.targetcity, troop_.targetcid));
}

std::optional<std::int64_t> TroopInfoGuardsItem::shownSeconds(std::int64_t now) const {
    const std::int64_t since = troop_.isGather != 0 ? troop_.gatherStartTime : troop_.endtime;
    return atLeastZero(now - since);
}

TroopInfoUnionItem::TroopInfoUnionItem()
    : TroopInfoItem("KarthaneUI/game_main_ui_troopinfo_dlg_union_pnl_content_item.json") {}

void TroopInfoUnionItem::fill() {
    setText("text_user_name", troop_.username);
    setText("text_target", TroopInfoUtil::getTroopLocationJumpStr(troop_.targetcity, troop_.targetcid));
}

std::optional<std::int64_t> TroopInfoUnionItem::shownSeconds(std::int64_t now) const {
    if (troop_.state == TroopState::Guard) return now - troop_.starttime;
    return atLeastZero(troop_.endtime - now);
}

// ---- Tabs

template <class Row>
void TroopInfoPanel::bindList(std::string_view emptyTitle, std::string_view emptyContent) {
    list_ = child<DynamicAnimateVListView>("list_troops");
    list_->setRows<Row>(0, [this](Row& row, int index) {
        if (index >= 0 && index < static_cast<int>(troops_.size())) {
            row.prepareShow(index, troops_[static_cast<std::size_t>(index)]);
        }
    });
    EmptyListViewPanel* empty = list_->getEmptyPanel();
    empty->setStyle(EmptyListViewPanelStyle::Dark);
    if (emptyTitle.empty()) {
        empty->setContentOnly(tr(emptyContent));
    } else {
        empty->setTitleContent(tr(emptyTitle), tr(emptyContent));
    }
}

void TroopInfoPanel::showTroops(std::vector<MemReportTroop> troops) {
    troops_ = std::move(troops);
    list_->setItemCount(troops_.size());
    list_->refreshItems();
}

void TroopInfoPanel::setEmptyShown(bool shown) {
    list_->setEmptyPanelEnabled(shown);
}

void TroopInfoQueuePanel::bindSettings() {
    check_ = child<CheckBox>("img_setting/checkbox_auto_giveup");
    // Until the server has told both settings, a change would send a guess for the one not shown.
    check_->setTouchEnabled(false);
    check_->setToggleListener([this](bool selected) { onToggle(selected); });
    // A change of a march refreshes the rows only: every ask for the settings blocks the screen a moment, and a due
    // march is checked again and again.
    listenToAll<TroopQueueAdded, TroopQueueChanged, TroopQueueRemoved, QueuesReloaded, TroopQueuesReloaded>(
        [this] { showHeldTroops(); });
}

void TroopInfoQueuePanel::prepareShow() {
    showHeldTroops();
    askSettings();
}

void TroopInfoQueuePanel::showHeldTroops() {
    setEmptyShown(true);
    std::vector<MemReportTroop> held;
    for (const MemReportTroop& troop : queueStore().troopQueues) {
        if (holds(troop)) held.push_back(troop);
    }
    showTroops(std::move(held));
}

void TroopInfoQueuePanel::askSettings() {
    if (std::exchange(askingSettings_, true)) return;
    request(City::GetGlobalSettingRequest{},
            [this](const City::GetGlobalSettingRespons& reply) {
                askingSettings_ = false;
                settings_ =
                    Settings{.autoDiscardField = reply.autoDiscardField != 0, .autoGather = reply.autoGather != 0};
                check_->setSelected(shown(*settings_));
                check_->setTouchEnabled(true);
            },
            {.onFailure = [this] { askingSettings_ = false; }});
}

void TroopInfoQueuePanel::onToggle(bool selected) {
    if (!settings_) return;
    shown(*settings_) = selected;
    sendRequest(City::SetGlobalSettingRequest{.autoDiscardField = settings_->autoDiscardField ? 1 : 0,
                                              .autoGather = settings_->autoGather ? 1 : 0});
}

TroopInfoAttacksPanel::TroopInfoAttacksPanel()
    : TroopInfoQueuePanel("KarthaneUI/game_main_ui_troopinfo_dlg_attacks_pnl.json") {}

void TroopInfoAttacksPanel::bind() {
    bindList<TroopInfoAttacksItem>({}, "troopinfo_attack_empty_content");
    bindSettings();
}

TroopInfoGuardsPanel::TroopInfoGuardsPanel()
    : TroopInfoQueuePanel("KarthaneUI/game_main_ui_troopinfo_dlg_guards_pnl.json") {}

void TroopInfoGuardsPanel::bind() {
    bindList<TroopInfoGuardsItem>({}, "troopinfo_guard_empty_content");
    bindSettings();
    onTap("btn_gather_all", [this] { gatherAll(true); });
    onTap("btn_collect_all", [this] { gatherAll(false); });
}

void TroopInfoGuardsPanel::gatherAll(bool start) {
    std::vector<int> fields = TroopInfoUtil::fieldGridIds(troops_, !start);
    if (start) {
        request(City::GatherAllFieldsStartRequest{.wids = std::move(fields)}, [this] { prepareShow(); });
    } else {
        request(City::GatherAllFieldsEndRequest{.wids = std::move(fields)}, [this] { prepareShow(); });
    }
}

TroopInfoUnionPanel::TroopInfoUnionPanel() : TroopInfoPanel("KarthaneUI/game_main_ui_troopinfo_dlg_union_pnl.json") {}

void TroopInfoUnionPanel::bind() {
    bindList<TroopInfoUnionItem>("troopinfo_union_empty_title", "troopinfo_union_empty_content");
    listen<TroopKickedBack>([this] { prepareShow(); });
}

void TroopInfoUnionPanel::prepareShow() {
    setEmptyShown(false);
    request(Report::GetUnionTroopsRequest{}, [this](const Report::GetUnionTroopsResponse& reply) {
        setEmptyShown(true);
        showTroops(reply.troops);
    });
}

// ---- The window

TroopInfoDialog::TroopInfoDialog()
    : BaseDialog(DialogType::TroopInfoDialog, "KarthaneUI/game_main_ui_troopinfo_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void TroopInfoDialog::bind() {
    pages_ = TabbedPages::placeIn(*child("img_back/panel_content"));
    closeOn("img_back/btn_close");
    tabs_ = child<TabGroup>("img_back/panel_header/tabs");
    if (pages_) {
        pages_->setPages(tabs_,
                         {pages_->filledInPlace<TroopInfoAttacksPanel>(), pages_->filledInPlace<TroopInfoGuardsPanel>(),
                          pages_->filledInPlace<TroopInfoUnionPanel>()});
    }
    onTap("img_back/panel_header/btn_intro", [] { openDialog<TroopInfoIntroductionDialog>(); });
}

void TroopInfoDialog::prepareShow(TroopInfoTabIndex tab) {
    asks::noteTroopOverviewSeen();
    switchTo(tab);
}

void TroopInfoDialog::switchTo(TroopInfoTabIndex tab) {
    if (pages_) pages_->showPage(static_cast<int>(tab));
}

TroopInfoTabIndex TroopInfoDialog::shownTab() const {
    const int shown = pages_ ? pages_->currentIndex() : -1;
    return shown < 0 ? TroopInfoTabIndex::None : static_cast<TroopInfoTabIndex>(shown);
}

TroopInfoPanel* TroopInfoDialog::panel() const {
    return pages_ ? pages_->current<TroopInfoPanel>() : nullptr;
}

void TroopInfoDialog::onEnter() {
    BaseDialog::onEnter();
    sendRequest(VTProtocol::User::GetUnionTroopCountWithMeRequest{.uid = playerStore().user.uid});
}

void TroopInfoDialog::onExit() {
    sendRequest(VTProtocol::User::GetUnionTroopCountWithMeRequest{.uid = playerStore().user.uid});
    BaseDialog::onExit();
}

TroopInfoIntroductionDialog::TroopInfoIntroductionDialog()
    : BaseDialog(DialogType::TroopInfoIntroductionDialog, "KarthaneUI/game_main_ui_troopinfo_detail_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void TroopInfoIntroductionDialog::bind() {
    closeOn("img_back/btn_close");
}
