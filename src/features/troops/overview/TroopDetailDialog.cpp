#include "features/troops/overview/TroopDetailDialog.h"

#include <algorithm>

#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "data/ConfigManager.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/troops/march/MarchExtras.h"
#include "features/troops/overview/TroopCarryItem.h"
#include "features/troops/overview/TroopDetailRules.h"
#include "features/troops/tricks/TrickDialog.h"
#include "protocol/City.h"
#include "protocol/World.h"
#include "routes/Heroes.h"
#include "routes/Player.h"
#include "routes/Toast.h"
#include "ui/CityPlaces.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/Troops.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/faces/TrickFace.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace City = VTProtocol::City;

namespace {

constexpr int kEmptyLand = 1;
constexpr int kLeastTrickCells = 4;
constexpr Color3 kEnoughColor{0, 129, 6};
constexpr Color3 kShortColor{255, 0, 0};
constexpr Color3 kHostileColor{255, 0, 0};
constexpr Color3 kFriendlyColor{54, 255, 0};
constexpr const char* kGatherTime = "panel_gather/imageview_progress_bg/text_gather_time";
constexpr const char* kGatherBar = "panel_gather/imageview_progress_bg/progress_collect";
constexpr const char* kCallBack = "panel_bottom/btn_callback";
constexpr const char* kKickBack = "panel_bottom/btn_kickback";
constexpr const char* kGather = "panel_bottom/btn_gather";
/// The carried resources as the detail lists them: food, wood and stone in a row, then iron and the city's coin.
constexpr ResourceType kCarriedOrder[] = {ResourceType::Food, ResourceType::Wood, ResourceType::Stone,
                                          ResourceType::Iron, ResourceType::Gold};

bool isHostile(int useType) {
    return useType == 1 || useType == 3;
}

Vec2 centreOf(const Widget& widget) {
    return widget.convertToWorldSpace({widget.size().width / 2, widget.size().height / 2});
}

std::string trickCooldownText(const MemTroopTrick& trick) {
    switch (static_cast<troopDetail::TroopTrickId>(trick.trickId)) {
        case troopDetail::TroopTrickId::QuickReturn:
            return tr("troop_trick_txt_callback_immediately") + " " +
                   TimeUtil::getDurationFullStringSeconds(trick.bufparam);
        case troopDetail::TroopTrickId::LongMarch:
            return tr("troop_trick_txt_march_time_long") + " " + TimeUtil::getDurationFullStringSeconds(trick.bufparam);
        case troopDetail::TroopTrickId::ReturnAfterAttack: return tr("troop_trick_txt_callback_after_attack");
        case troopDetail::TroopTrickId::SpeedUp: return tr("troop_trick_txt_troop_speedup", trick.bufparam);
    }
    return {};
}

}  // namespace

// ---- Stratagem cells

TroopTrickItem::TroopTrickItem()
    : GameWidget("KarthaneUI/game_main_ui_troopinfo_dlg_troopdetail_panel_trick_item.json") {}

void TroopTrickItem::bind() {
    face_ = child<TrickFace>("panel_icon");
    setTouchEnabled(true);
    setTapListener([this] {
        auto* detail = engine::create<TroopTrickDetailDialog>();
        if (!detail || !detail->prepareShow(trick_)) return;
        detail->setEnterAnimateOriginPosition(centreOf(*face_));
        ViewController::getInstance().showDialog(detail);
    });
}

void TroopTrickItem::prepareShow(const MemTroopTrick& trick) {
    trick_ = trick;
    face_->refresh(trick.trickId);
    if (auto* border = find<Widget>("imageview_border"))
        border->setColor(isHostile(trick.trickType) ? kHostileColor : kFriendlyColor);
}

EmptyTroopTrickItem::EmptyTroopTrickItem()
    : GameWidget("KarthaneUI/game_main_ui_troopinfo_dlg_troopdetail_panel_empty_trick_item.json") {}

// ---- A stratagem's detail

TroopTrickDetailDialog::TroopTrickDetailDialog()
    : BaseDialog(DialogType::TroopTrickDetailDialog,
                 "KarthaneUI/game_main_ui_troopinfo_dlg_troopdetail_panel_trick_detail_dlg.json",
                 DialogMotion::popUp()) {}

void TroopTrickDetailDialog::bind() {
    closeOn("img_back/btn_close");
    face_ = child<TrickFace>("img_back/panel_trick_icon");
}

bool TroopTrickDetailDialog::prepareShow(const MemTroopTrick& trick) {
    trick_ = trick;
    const MemTrickInfo* info = ConfigManager::getInstance().getCfgTrick(trick.trickId);
    if (!info) return false;
    showInfo(*info);
    setText("img_back/text_cooldown", trickCooldownText(trick));
    setTextColor("img_back/text_cooldown", isHostile(info->usetype) ? kHostileColor : kFriendlyColor);
    const bool timed = troopDetail::trickShowsTimeLeft(trick.trickId);
    setShown("img_back/text_left_time", timed);
    if (!timed) return true;
    schedule("left", 1, [this](float) { refreshLeftTime(); });
    refreshLeftTime();
    return true;
}

void TroopTrickDetailDialog::prepareShow(const MemTrickInfo& info) {
    showInfo(info);
    setShown("img_back/text_cooldown", false);
    setShown("img_back/text_left_time", false);
}

void TroopTrickDetailDialog::showInfo(const MemTrickInfo& info) {
    setText("img_back/text_trick_name", info.name);
    setText("img_back/text_description", info.description);
    setText("img_back/text_paper_need", tr("trick_detail_txt_parchment") + " X " + std::to_string(info.cost));
    face_->refresh(info.id);
}

void TroopTrickDetailDialog::refreshLeftTime() {
    const std::int64_t left = std::max<std::int64_t>(trick_.endTime - serverSeconds(), 0);
    setText("img_back/text_left_time", tr("troop_trick_txt_cd_time", TimeUtil::getDurationFullStringSeconds(left)));
}

// ---- The panel

TroopDetailPanel::TroopDetailPanel() : GameWidget("KarthaneUI/game_main_ui_troopinfo_dlg_troopdetail_panel.json") {}

void TroopDetailPanel::bind() {
    face_ = child<HeroFace>("panel_top/panel_heroface");
    face_->setShowStar(true);
    face_->setTouchEnabled(true);
    face_->setTapListener([this] { showHero(); });
    carried_ = child<ListView>("panel_top/listview_troop_detail");
    tricks_ = child<ListView>("panel_tricks/listview_tricks");
    for (const char* place : {"panel_top/text_origin", "panel_top/text_destination"}) {
        auto* label = child<Label>(place);
        label->setMarkupEnabled(true);
        label->setTouchEnabled(true);
    }
    for (const char* button :
         {kCallBack, kKickBack, kGather, "panel_gather/btn_gather_goods", "panel_gather/btn_gather_have_goods"}) {
        setShown(button, false);
    }
    onTap("panel_top/text_origin", [this] { cityPlaces::jumpToTile(troop_.cid); });
    onTap("panel_top/text_destination", [this] { cityPlaces::jumpToTile(troop_.targetcid); });
    onTap(kCallBack, [this] {
        showWarning(*this,
                    {.title = tr("ui_common_txt_callback_title"),
                     .content = tr("ui_common_txt_callback_content"),
                     .plainQuestion = true,
                     .onConfirm = [this] { request(City::CallBackFieldTroopRequest{.troopId = troop_.id}, [] {}); }});
    });
    onTap(kKickBack, [this] {
        showWarning(*this,
                    {.title = tr("ui_common_txt_kickback_title"),
                     .content = tr("ui_common_txt_kickback_content"),
                     .plainQuestion = true,
                     .onConfirm = [this] { request(City::KickBackFieldTroopRequest{.troopId = troop_.id}, [] {}); }});
    });
    onTap(kGather, [this] { gather(); });
    onTap("panel_gather/btn_collect",
          [this] { request(City::GatherFieldEndRequest{.wid = tileIdToWid(troop_.targetcid)}, [] {}); });
    onTap("panel_tricks/btn_strategy", [this] { useStratagem(); });
    onTap("panel_gather/btn_gather_goods", [this] { showGatherEstimate(); });
    onTap("panel_gather/btn_gather_have_goods", [this] { showGatherEstimate(); });
    scheduleUpdate();
}

void TroopDetailPanel::prepareShow(const MemReportTroop& troop, bool kickBackAllowed) {
    troop_ = troop;
    kickBackAllowed_ = kickBackAllowed;
    face_->refresh(troop.heroface, troop.heroStar);
    setText("panel_top/text_username", tr("main_troop_detail_txt_leader", troop.username));
    setText("panel_top/text_heroname",
            tr("main_troop_detail_txt_hero", troop.heroname.empty() ? "--" : troop.heroname));
    setText("panel_top/text_origin",
            tr("main_troop_detail_txt_origin", troopDetail::placeText(troop.fromcity, troop.cid, -1)));
    std::string target = troop.targetcity;
    int level = troop.targetLevel;
    if (troop.task == StartTroopOrder::Boss) {
        target = tr("world_queue_info_name_attack_boss");
        level = -1;
    } else if (troop.task == StartTroopOrder::Monster) {
        target = tr("world_queue_info_name_attack_monster");
    }
    setText("panel_top/text_destination",
            tr("main_troop_detail_txt_destination", troopDetail::placeText(target, troop.targetcid, level)));
    setText("panel_top/text_complete_time",
            tr("main_troop_detail_txt_finishtime", troop.state == TroopState::Guard
                                                       ? std::string("--")
                                                       : TimeUtil::formatTimeSecondsToDataTime(troop.endtime)));
    updateGatherInfos();
    updateFuncButtons();
    initSoldierItems();
    initResourceItems();
    initTrickItems();
}

bool TroopDetailPanel::mine() const {
    return troop_.uid == playerStore().user.uid;
}

void TroopDetailPanel::update(float) {
    updateGatherInfos();
    updateFuncButtons();
    checkExpiredTricks();
}

void TroopDetailPanel::updateGatherInfos() {
    const bool gathering = troop_.isGather != 0;
    setShown("panel_gather", gathering);
    setShown(kGather, troopDetail::gatherButtonShown(mine(), gathering, troop_.state, kickBackAllowed_));
    if (!gathering) {
        setText(kGather, tr(troop_.cityType == kEmptyLand ? "world_field_btn_create" : "main_troop_detail_btn_gather"));
        return;
    }
    const std::int64_t elapsed = std::max<std::int64_t>(serverSeconds() - troop_.gatherStartTime, 0);
    const troopDetail::GatherView view = troopDetail::gatherView(elapsed);
    setText(kGatherTime, TimeUtil::getDurationStringSeconds(elapsed));
    if (auto* bar = find<LoadingBar>(kGatherBar)) bar->setPercent(static_cast<float>(view.percent));
    setShown("panel_gather/btn_gather_goods", !view.enough);
    setShown("panel_gather/btn_gather_have_goods", view.enough);
    setText("panel_gather/text_gather_message", tr(view.enough ? "main_troop_detail_txt_gather_enough_time"
                                                               : "main_troop_detail_txt_gather_notenough_time"));
    setTextColor("panel_gather/text_gather_message", view.enough ? kEnoughColor : kShortColor);
}

void TroopDetailPanel::updateFuncButtons() {
    const troopDetail::Buttons shown =
        troopDetail::buttons(mine(), troop_.isGather != 0, troop_.state, kickBackAllowed_);
    const auto apply = [this](const char* path, const troopDetail::ButtonView& view, const char* title) {
        setShown(path, view.shown);
        if (!view.shown) return;
        setUsable(path, view.usable);
        setText(path, tr(view.returning ? "main_troop_detail_btn_in_back" : title));
    };
    apply(kCallBack, shown.callBack, "main_troop_detail_btn_callback");
    apply(kKickBack, shown.kickBack, "main_troop_detail_btn_kickback");
}

void TroopDetailPanel::checkExpiredTricks() {
    const std::int64_t now = serverSeconds();
    bool dropped = false;
    for (std::size_t index = troop_.trickList.size(); index-- > 0;) {
        if (!troopDetail::trickExpired(troop_.trickList[index], troop_.state, now)) continue;
        troop_.trickList.erase(troop_.trickList.begin() + static_cast<std::ptrdiff_t>(index));
        if (static_cast<int>(index) < tricks_->itemCount()) tricks_->removeItem(static_cast<int>(index));
        dropped = true;
    }
    if (dropped) fillEmptyTricks();
}

void TroopDetailPanel::addCarryRow() {
    auto* row = engine::create<FieldTroopCarryItem>();
    if (!row) return;
    row->prepareShow(carried_->itemCount());
    carried_->pushBackItem(row);
}

void TroopDetailPanel::initSoldierItems() {
    carried_->removeAllItems();
    addCarryRow();
    int placed = 0;
    for (const auto& [sid, count] : troop_.soldiers) {
        if (count <= 0) continue;
        if (placed++ % FieldTroopCarryItem::kCells == 0) addCarryRow();
        if (auto* row = dynamic_cast<FieldTroopCarryItem*>(carried_->itemAt(carried_->itemCount() - 1))) {
            row->addSoldierItem(sid, count);
        }
    }
}

void TroopDetailPanel::initResourceItems() {
    addCarryRow();
    int placed = 0;
    for (const ResourceType type : kCarriedOrder) {
        if (placed++ % FieldTroopCarryItem::kCells == 0) addCarryRow();
        const int amount = troop_.resource[static_cast<std::size_t>(type)];
        const ResourceType shownAs = type == ResourceType::Gold ? ResourceType::CityGold : type;
        if (auto* row = dynamic_cast<FieldTroopCarryItem*>(carried_->itemAt(carried_->itemCount() - 1))) {
            row->addResourceItem(static_cast<int>(shownAs), amount);
        }
    }
}

void TroopDetailPanel::initTrickItems() {
    tricks_->removeAllItems();
    for (const MemTroopTrick& trick : troop_.trickList) {
        auto* cell = engine::create<TroopTrickItem>();
        if (!cell) continue;
        cell->prepareShow(trick);
        tricks_->pushBackItem(cell);
    }
    fillEmptyTricks();
}

void TroopDetailPanel::fillEmptyTricks() {
    while (tricks_->itemCount() < kLeastTrickCells) {
        auto* cell = engine::create<EmptyTroopTrickItem>();
        if (!cell) return;
        tricks_->pushBackItem(cell);
    }
}

void TroopDetailPanel::useStratagem() {
    if (troop_.hid <= 0) {
        return showToast(ToastType::Alert, tr("toast_message_self_troop_no_hero_trick_unusable"));
    }
    openDialog<TrickDialog>(true, cityStore().getCurrentCityId(), troop_.id, troop_.hid);
}

void TroopDetailPanel::gather() {
    const int wid = tileIdToWid(troop_.targetcid);
    if (troop_.cityType == kEmptyLand) return request(VTProtocol::World::CreateCityFromLandRequest{.wid = wid}, [] {});
    request(City::GatherFieldStartRequest{.wid = wid, .troopId = troop_.id}, [] {});
}

void TroopDetailPanel::showHero() {
    if (troop_.heroface == 0) return;
    const Vec2 origin = centreOf(*face_);
    if (mine()) return routes::showHeroDetailOf(troop_.hid, origin);
    routes::showHeroRankInfo(troop_.hid, origin);
}

void TroopDetailPanel::showGatherEstimate() {
    auto* estimate = engine::create<TroopDetailGatherGoodsDialog>();
    if (!estimate) return;
    if (auto* button = find<Widget>("panel_gather/btn_gather_goods")) {
        estimate->setEnterAnimateOriginPosition(centreOf(*button));
    }
    estimate->prepareShow(troop_.cityType, troop_.gatherLevel, troop_.heroLevel, troop_.gatherFoodStore,
                          troop_.gatherStartTime, troop_.gatherSecondTime, troop_.fooduse);
    ViewController::getInstance().showDialog(estimate);
}

// ---- The window

TroopDetailDialog::TroopDetailDialog()
    : BaseDialog(DialogType::TroopDetailDialog, "KarthaneUI/game_main_ui_troopinfo_dlg_troopdetail_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void TroopDetailDialog::bind() {
    // In from the left, where the overview it is opened from comes in from the right.
    closeOn("img_back/btn_close");
    panel_ = require<TroopDetailPanel>();
    child("img_back/panel_content")->addChild(panel_);
    listen<TroopQueueChanged>([this](const MemReportTroop& troop) {
        if (troop.id == troop_.id) prepareShow(troop);
    });
    listen<TroopQueueRemoved>([this](int troopId) {
        if (troopId == troop_.id) hideDialog();
    });
    listen<TroopKickedBack>([this](const MemReportTroop& troop) {
        if (troop.id == troop_.id) hideDialog();
    });
}

void TroopDetailDialog::prepareShow(const MemReportTroop& troop) {
    troop_ = troop;
    panel_->prepareShow(troop, true);
}
