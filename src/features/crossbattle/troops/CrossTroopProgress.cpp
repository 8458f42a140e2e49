/*
 * Shows the player's cross-server troops as rows of a list and keeps their countdowns running. The
 * panel rebuilds its rows from the troop store at each refresh event, reusing the rows it has.
 * Between events each row works on its own copy of the troop: a timer redraws its texts and asks
 * for a server check when the countdown has run out. The row's buttons lead to the speed-up, the
 * battle control or the troop's details.
 */
#include "features/crossbattle/troops/CrossTroopProgress.h"

#include <algorithm>

#include "app/events/CrossBattle.h"
#include "data/CrossBattleMyTroopManager.h"
#include "data/stores/WorldStore.h"
#include "engine/widgets/ListView.h"
#include "features/crossbattle/troops/CrossTroopDetailDialog.h"
#include "features/crossbattle/troops/CrossTroopRules.h"
#include "handlers/asks/World.h"
#include "protocol/CrossBattle.h"
#include "routes/Hud.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

constexpr float kTickSeconds = 0.2f;
constexpr float kButtonGap = 4;
constexpr float kMostListHeight = 350;
constexpr const char* kStationedBar = "KarthaneUI/main_ui/main_ui_bottom_progress_bar.png";
constexpr const char* kMovingBar = "KarthaneUI/main_ui/main_ui_bottom_progress_bar2.png";
constexpr int kStationed = static_cast<int>(TroopState::Guard);

}  // namespace

// ---- A row

void CrossBattleTroopProgressItem::bind() {
    // The base binds first, since the lines below change its buttons and its size.
    MainProgressItem::bind();
    // The queue row keeps one place for its button; this row shows the view beside the speed-up.
    const float step = view_->size().width + kButtonGap;
    // A view button 60 wide makes the row 64 wider and moves 64 to the right, which leaves a gap
    // of 4.
    setSize({size().width + step, size().height});
    view_->setPositionX(view_->position().x + step);
    view_->setEnabled(true);
    speedup_->setTapListener([this] { speedUp(); });
    view_->setTapListener([this] { view(); });
    schedule("check", kTickSeconds, [this](float) { tick(); });
}

void CrossBattleTroopProgressItem::prepareShow(const MemCrossBattleTroopInfo& troop) {
    troop_ = troop;
    refreshView(troop);
    // Stored after the redraw, because refreshView compares the new state with the one shown
    // before.
    lastShown_ = troop;
}

bool CrossBattleTroopProgressItem::isCommandable() const {
    return crossTroops::isCommandable(troop_);
}

void CrossBattleTroopProgressItem::tick() {
    // An end time of 0 means no countdown. The condition stays true on every tick until a new end
    // time arrives, so checkCrossTroop decides whether a request goes out.
    if (troop_.endtime > 0 && troop_.endtime <= nowSeconds()) {
        if (asks::checkCrossTroop(troop_.id)) {
            sendRequest(CrossBattle::CheckTroopQueueRequest{.queueId = troop_.id});
        }
    }
    refreshView(troop_);
}

void CrossBattleTroopProgressItem::refreshView(const MemCrossBattleTroopInfo& troop) {
    const int state = static_cast<int>(troop.state);
    const bool changed = !lastShown_ || lastShown_->state != troop.state;
    // The redraw runs five times a second, so the texture is loaded only when the state differs
    // from the loaded one.
    if (changed && state != loadedBarState_) {
        bar_->loadTexture(state == kStationed ? kStationedBar : kMovingBar);
        loadedBarState_ = state;
    }
    const crossTroops::RowTexts texts = crossTroops::rowTexts(troop, nowSeconds());
    setProgressBarPercent(texts.percent);
    // view() chooses by the same rule, so the title matches what the button opens.
    view_->setTitleText(tr(crossTroops::isCommandable(troop) ? "progress_btn_command" : "progress_btn_view"));
    name_->setText(texts.state);
    extra_->setText(texts.extra);
    time_->setText(texts.time);
    speedup_->setEnabled(texts.speedUp);
}

void CrossBattleTroopProgressItem::speedUp() {
    routes::showMarchSpeedUp(troop_.starttime, troop_.endtime, troop_.originalEndtime, troop_.id);
}

void CrossBattleTroopProgressItem::view() {
    if (isCommandable()) return routes::showCrossBattleControl(troop_.battleid);
    openDialog<CrossBattleTroopDetailDialog>(troop_.id);
}

// ---- The panel

CrossBattleTroopProgressPanel::CrossBattleTroopProgressPanel()
    : GameWidget("KarthaneUI/game_cross_battle_troop_progress_panel.json") {}

void CrossBattleTroopProgressPanel::bind() {
    list_ = child<ListView>("list_back");
    listen<LogicTriggerEvent::CrossTroopsRefreshed>([this] { refresh(); });
}

void CrossBattleTroopProgressPanel::refresh() {
    const auto& troops = worldStore().crossTroops().getAllMyTroops();
    int index = 0;
    float rowHeight = 0;
    for (const MemCrossBattleTroopInfo& troop : troops) {
        // A cast from null gives null, so a place without a row leads to a new one.
        auto* row = dynamic_cast<CrossBattleTroopProgressItem*>(list_->itemAt(index));
        if (!row) {
            row = engine::create<CrossBattleTroopProgressItem>();
            if (!row) return;
            list_->pushBackItem(row);
        }
        row->prepareShow(troop);
        rowHeight = row->size().height;
        ++index;
    }
    while (list_->itemCount() > index) list_->removeLastItem();
    // Three rows 100 high make 300, while four stop at 350 and scroll. Without troops the height
    // is 0.
    list_->setSize({list_->size().width, std::min(static_cast<float>(index) * rowHeight, kMostListHeight)});
    list_->refreshView();
}
