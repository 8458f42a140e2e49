/*
 * Runs two dialogs over the player's cross-server troops: one sends a troop to the target it was
 * opened for, the other calls a troop home. Each asks the server for its troops once it has been
 * shown, builds two troop panels from the reply and stacks them from the top. The button of a hero
 * panel hands the troop id back to the dialog, which turns it into a request. The picker needs its
 * order and target before a button is pressed, and a hero panel keeps its button off until a troop
 * is put into it.
 */
#include "features/crossbattle/troops/CrossTroopPicker.h"

#include <fmt/format.h>

#include "data/stores/CityStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "features/crossbattle/troops/CrossTroopRules.h"
#include "protocol/CrossBattle.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CrossBattle.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/heroes/StartTroopChoosedHeroPanel.h"
#include "ui/widgets/troops/CitySummaryInfoSoldierItem.h"
#include "ui/widgets/troops/SchoolFliedArmyItem.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace crossTroops;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

constexpr const char* kBlackBack = "KarthaneUI/common_ui/common_ui_back_black.jpg";
constexpr float kPickerBackHeight = 1280;
constexpr float kRecallBackHeight = 1060;
constexpr float kPanelGap = 6;
constexpr float kContentWidth = 720;
// Two one-row panels need only 400 + 6 + 400 = 806, so the content keeps this height; two four-row
// panels need 928 + 6 + 928 = 1862, and the content grows to that.
constexpr float kLeastContentHeight = 1168;
/// A troop takes this many soldiers at most.
constexpr int kMostSoldiers = 100000;

// The picker's panel grows by a row of three soldier cells.
constexpr float kRowHeight = 176;
// The height with one row of cells. Each further row adds kRowHeight, so three rows make 752.
constexpr float kPanelHeight = 400;
constexpr float kBackWidth = 696;
constexpr float kSoldierBackWidth = 654;
constexpr float kSoldierItemsWidth = 634;
constexpr float kSoldierItemsHeight = 156;
constexpr float kSoldiersBottom = 12;
constexpr int kCellsInRow = 3;
// The three columns stand at x 40, 250 and 460.
constexpr float kCellLeft = 40;
constexpr float kCellStep = 210;
// The picker counts its rows up from the bottom: the last row stands at 11 and each row above it
// 169 higher.
constexpr float kCellBottom = 11;
constexpr float kCellRise = 169;
// The recall's cells, four a row.
constexpr int kRecallCellsInRow = 4;
constexpr float kRecallCellLeft = 30;
constexpr float kRecallCellStep = 150;
// The recall counts down from its first row: 106, 53 and 0 for the three rows that twelve kinds
// fill.
constexpr float kRecallCellTop = 106;
constexpr float kRecallCellDrop = 53;

constexpr std::array<std::string_view, 4> kAttributes = {
    "pnl_hero_state/pnl_hero_detail/img_affairs/lbl_affairs", "pnl_hero_state/pnl_hero_detail/img_bravery/lbl_bravery",
    "pnl_hero_state/pnl_hero_detail/img_wisdom/lbl_wisdom", "pnl_hero_state/pnl_hero_detail/img_command/lbl_command"};

/// Stacks the shown panels from the top of `height`, with a gap between.
void stack(const std::vector<Widget*>& panels, float height) {
    // A panel's y is its lower edge: in a height of 1168, two panels 400 high get 768 and 362.
    // Sizes are read here, so panels must be filled before they are stacked.
    float top = height;
    for (Widget* panel : panels) {
        top -= panel->size().height;
        panel->setPosition({0, top});
        top -= kPanelGap;
    }
}

}  // namespace

// ---- A troop's hero

CrossServerTroopHeroPanel::CrossServerTroopHeroPanel(std::string layout, std::string button)
    : GameWidget(std::move(layout)), button_("pnl_hero_state/" + std::move(button)) {}

void CrossServerTroopHeroPanel::bind() {
    face_ = require<HeroFace>();
    Widget* place = child("pnl_hero_icon");
    face_->setFaceSize(place->contentSize());
    place->addChild(face_);
    for (const std::string_view label : kAttributes) child(label);
    child("pnl_hero_state/pnl_hero_detail/lbl_hero_name");
    child("pnl_hero_state/pnl_hero_detail/lbl_soldier_count");
    child("pnl_hero_state/lbl_nohero");
    child("img_no_hero");
    // The action and the troop id are read at the press, so setAction and prepareShow can follow
    // bind in either order. Without an action a press does nothing.
    onTap(button_, [this] {
        if (action_) action_(troopId_);
    });
    // The panel starts out empty and stays so if no troop is put into it, which is how a missing
    // troop is shown.
    setShown("pnl_hero_state/pnl_hero_detail", false);
    setShown("img_no_hero", true);
    setButtonUsable(false);
}

// Touch and brightness change together, so that a button that takes no press also looks dimmed.
void CrossServerTroopHeroPanel::setButtonUsable(bool usable) {
    if (auto* button = find<Button>(button_)) {
        button->setTouchEnabled(usable);
        button->setBright(usable);
    }
}

// Swaps the empty look for the hero's details but leaves the button as it is; the derived panels
// decide on that. It isn't virtual, so a call through this base type would skip their part.
void CrossServerTroopHeroPanel::prepareShow(const MemHero& hero, int soldierCount, int troopId) {
    troopId_ = troopId;
    setShown("pnl_hero_state/lbl_nohero", false);
    setShown("img_no_hero", false);
    setShown("pnl_hero_state/pnl_hero_detail", true);
    face_->refresh(hero.face, hero.star);
    setText("pnl_hero_state/pnl_hero_detail/lbl_hero_name", fmt::format("{}(Lv.{})", hero.name, hero.level));
    showHeroAttributes(*this, hero, kAttributes);
    // The limit is only displayed here, as in "2,500/100,000"; a greater count isn't cut down to
    // it.
    setText("pnl_hero_state/pnl_hero_detail/lbl_soldier_count",
            StringUtil::formatIntWithComma(soldierCount) + "/" + StringUtil::formatIntWithComma(kMostSoldiers));
}

CrossServerStartTroopHeroPanel::CrossServerStartTroopHeroPanel()
    : CrossServerTroopHeroPanel("KarthaneUI/cross_battle_start_troop_hero_pnl.json", "btn_start_troop") {}

void CrossServerStartTroopHeroPanel::prepareShow(const MemHero& hero, int soldierCount, int seconds, int troopId) {
    CrossServerTroopHeroPanel::prepareShow(hero, soldierCount, troopId);
    // The button is only ever switched on here. A troop without soldiers can't be sent because
    // bind left the button off.
    if (soldierCount > 0) setButtonUsable(true);
    setText("pnl_hero_state/btn_start_troop/img_time_back/lbl_time", TimeUtil::formatTimeSecondsToHMS(seconds));
}

CallBackCrossServerTroopHeroPanel::CallBackCrossServerTroopHeroPanel()
    : CrossServerTroopHeroPanel("KarthaneUI/cross_battle_call_back_troop_hero_pnl.json", "btn_callback") {}

void CallBackCrossServerTroopHeroPanel::prepareShow(const MemHero& hero, int soldierCount, int troopId) {
    CrossServerTroopHeroPanel::prepareShow(hero, soldierCount, troopId);
    // Unlike the start button, this one doesn't depend on the soldiers, so a troop that has lost
    // them all can still be called home.
    setButtonUsable(true);
}

// ---- The picker's troop

CrossServerStartTroopItemPanel::CrossServerStartTroopItemPanel()
    : GameWidget("KarthaneUI/cross_battle_start_troop_troop_item_pnl.json") {}

void CrossServerStartTroopItemPanel::bind() {
    hero_ = require<CrossServerStartTroopHeroPanel>();
    child("img_back/pnl_hero")->addChild(hero_);
    // The layout's places are kept once, as the base for every later resize. Reading them again in
    // setWidgetSize would add each shift to the last one.
    heroY_ = child("img_back/pnl_hero")->position().y;
    cellsY_ = child("img_soldier_back/pnl_soldier_item")->position().y;
    child("img_soldier_back/lbl_none");
}

// Fits the panel to its rows of cells. With no rows it shows the "none" label and keeps its
// present size.
void CrossServerStartTroopItemPanel::setWidgetSize(int rows) {
    const bool none = rows <= 0;
    setShown("img_soldier_back/lbl_none", none);
    setShown("img_soldier_back/pnl_soldier_item", !none);
    if (none) return;
    // The layout already holds one row, so only the further ones count as growth. Two rows give a
    // growth of 176, a height of 576 and a soldier back of 352 centred at y 188.
    const float grown = static_cast<float>(rows - 1) * kRowHeight;
    const float height = grown + kPanelHeight;
    const float soldiersHeight = static_cast<float>(rows) * kRowHeight;
    setSize({kContentWidth, height});
    // The backs stand on their centres, so that they are placed again as they grow.
    Widget* back = child("img_back");
    back->setSize({kBackWidth, height});
    back->setPosition({kContentWidth / 2, height / 2});
    Widget* soldiers = child("img_soldier_back");
    soldiers->setSize({kSoldierBackWidth, soldiersHeight});
    soldiers->setPosition({kContentWidth / 2, kSoldiersBottom + soldiersHeight / 2});
    // Children stand on their parent's centre: the hero rises with the top, and the cells keep to the bottom.
    Widget* cells = child("img_soldier_back/pnl_soldier_item");
    cells->setSize({kSoldierItemsWidth, grown + kSoldierItemsHeight});
    // A back that grows by 176 has its edges 88 further from its centre, so the cells go down by
    // 88 and the hero goes up by 88 to keep their distance from the edges.
    cells->setPositionY(cellsY_ - grown / 2);
    child("img_back/pnl_hero")->setPositionY(heroY_ + grown / 2);
}

void CrossServerStartTroopItemPanel::prepareShow(const MemCrossBattleMyTroopInfo& troop) {
    const int rows = soldierRows(static_cast<int>(troop.soldiers.size()));
    // The size comes first because the cells are placed from the bottom, which needs the final
    // number of rows.
    setWidgetSize(rows);
    Widget* cells = child("img_soldier_back/pnl_soldier_item");
    cells->removeAllChildren();
    int index = 0;
    for (const auto& [kind, count] : troop.soldiers) {
        if (auto* cell = engine::create<SchoolFliedArmyItem>()) {
            cell->prepareShow(kind, count);
            // With five kinds in two rows, index 0 lands at (40, 180) and index 4 in the second
            // column of the lower row, at (250, 11).
            cell->setPosition({kCellLeft + static_cast<float>(index % kCellsInRow) * kCellStep,
                               kCellBottom + static_cast<float>(rows - 1 - index / kCellsInRow) * kCellRise});
            cells->addChild(cell);
        }
        // Counted even if a cell couldn't be created, so that the others keep their places.
        ++index;
    }
    hero_->prepareShow(troop.hero, soldierTotal(troop.soldiers), 0, troop.id);
}

// ---- The picker

CrossServerStartTroopDialog::CrossServerStartTroopDialog()
    : BaseDialog(DialogType::CrossServerStartTroopDialog, "KarthaneUI/cross_battle_start_troop_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void CrossServerStartTroopDialog::bind() {
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kBlackBack, kPickerBackHeight)) addChild(back, -1);
    closeOn("img_title_back/btn_back");
    content_ = child<ScrollView>("pnl_content");
}

// Every prepareShow overload ends here. The order must match the kind of target: startTroop sends
// nothing if the two disagree.
void CrossServerStartTroopDialog::prepaerShow(CrossBattleTroopOrderType order, Target target) {
    order_ = order;
    target_ = std::move(target);
}

void CrossServerStartTroopDialog::onShowDidEnd() {
    request(CrossBattle::GetCrossBattleMyInfoRequest{},
            [this](const CrossBattle::GetCrossBattleMyInfoRespons& reply) { show(reply.troopList); });
}

// Rebuilds both panels from the reply. The old pointers are dropped together with the children
// they point to.
void CrossServerStartTroopDialog::show(const std::vector<MemCrossBattleMyTroopInfo>& troops) {
    content_->removeAllChildren();
    panels_.clear();
    constexpr std::size_t kShownTroops = 2;
    for (std::size_t index = 0; index < kShownTroops; ++index) {
        auto* panel = engine::create<CrossServerStartTroopItemPanel>();
        if (!panel) return;
        panel->hero().setAction([this](int troopId) { startTroop(troopId); });
        // A player with fewer than two troops still gets two panels, the spare one in its empty
        // look; troops past the second aren't shown.
        if (index < troops.size()) panel->prepareShow(troops[index]);
        content_->addChild(panel);
        panels_.push_back(panel);
    }
    // The loop returns early if a panel can't be created, so both indexes exist here.
    const float height =
        std::max(kLeastContentHeight, panels_[0]->size().height + panels_[1]->size().height + kPanelGap);
    content_->setInnerSize({kContentWidth, height});
    stack({panels_[0], panels_[1]}, height);
}

void CrossServerStartTroopDialog::startTroop(int troopId) {
    // Ids start at 1; 0 is what a hero panel holds before a troop is put into it.
    if (troopId < 1) return;
    // A started troop closes every open dialog, including the tile dialog the picker came from.
    const auto accepted = [] { ViewController::getInstance().removeAllDialogs(); };
    switch (order_) {
        case CrossBattleTroopOrderType::Move:
            // A grid carries a wid, which tileOfGrid turns into the tile the request needs; the
            // other two targets bring their cid along.
            if (const auto* grid = std::get_if<MemCrossGridInfo>(&target_)) {
                request(CrossBattle::MoveTroopRequest{.troopId = troopId, .targetCid = tileOfGrid(grid->wid)},
                        accepted);
            }
            return;
        case CrossBattleTroopOrderType::Plunder:
            if (const auto* camp = std::get_if<MemPvpCampInfo>(&target_)) {
                request(CrossBattle::PlunderCampRequest{.troopId = troopId, .targetCid = camp->cid}, accepted);
            }
            return;
        case CrossBattleTroopOrderType::StrongPoint:
            if (const auto* slot = std::get_if<MemCrossBattleStrongPointTroopInfo>(&target_)) {
                // A strong point is attacked at one slot, so the request names the slot's troop
                // and position besides the tile.
                request(CrossBattle::InvadeStroingPointRequest{.troopId = troopId,
                                                               .targetCid = slot->cid,
                                                               .targetTroopId = slot->id,
                                                               .targetPosition = slot->positon},
                        accepted);
            }
            return;
    }
}

// ---- The recall's troop

CallBackCrossServerTroopItemPanel::CallBackCrossServerTroopItemPanel()
    : GameWidget("KarthaneUI/cross_battle_start_troop_troop_item_pnl.json") {}

void CallBackCrossServerTroopItemPanel::bind() {
    hero_ = require<CallBackCrossServerTroopHeroPanel>();
    child("img_back/pnl_hero")->addChild(hero_);
    child("img_soldier_back/pnl_soldier_item");
    child("img_soldier_back/lbl_none");
}

void CallBackCrossServerTroopItemPanel::prepareShow(const MemCrossBattleCallBackTroopInfo& troop) {
    setShown("img_soldier_back/lbl_none", false);
    setShown("img_soldier_back/pnl_soldier_item", true);
    Widget* cells = child("img_soldier_back/pnl_soldier_item");
    cells->removeAllChildren();
    int index = 0;
    for (const auto& [kind, count] : troop.soldiers) {
        if (auto* cell = engine::create<CitySummaryInfoSoldierItem>()) {
            cell->prepareShow(kind, count);
            // Index 5 is the second cell of the second row, at (180, 53).
            cell->setPosition({kRecallCellLeft + static_cast<float>(index % kRecallCellsInRow) * kRecallCellStep,
                               kRecallCellTop - static_cast<float>(index / kRecallCellsInRow) * kRecallCellDrop});
            cells->addChild(cell);
        }
        ++index;
    }
    hero_->prepareShow(troop.hero, soldierTotal(troop.soldiers), troop.troopId);
}

// ---- The recall

CallBackCrossServerTroopDialog::CallBackCrossServerTroopDialog()
    : BaseDialog(DialogType::CallBackCrossServerTroopDialog, "KarthaneUI/cross_battle_call_back_troop_main_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Top), {.needsMask = false}) {}

void CallBackCrossServerTroopDialog::bind() {
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kBlackBack, kRecallBackHeight)) {
        // Shifts the back by the difference between the two heights, to y 220 in a dialog 1280
        // high.
        back->setPositionY(size().height - kRecallBackHeight);
        addChild(back, -1);
    }
    closeOn("img_title_back/btn_back");
    content_ = child("pnl_content");
}

void CallBackCrossServerTroopDialog::onShowDidEnd() {
    request(CrossBattle::GetCrossBattleBackTroopInfoRequest{},
            [this](const CrossBattle::GetCrossBattleBackTroopInfoRespons& reply) { show(reply.crossBackTroopList); });
}

void CallBackCrossServerTroopDialog::show(const std::vector<MemCrossBattleCallBackTroopInfo>& troops) {
    // Kept so that calledBack can tell whose panel the reply belongs to.
    troops_ = troops;
    content_->removeAllChildren();
    first_ = engine::create<CallBackCrossServerTroopItemPanel>();
    second_ = engine::create<CallBackCrossServerTroopItemPanel>();
    if (!first_ || !second_) return;
    for (auto* panel : {first_, second_}) {
        panel->hero().setAction([this](int troopId) { callBack(troopId); });
        content_->addChild(panel);
    }
    if (!troops_.empty()) first_->prepareShow(troops_[0]);
    if (troops_.size() > 1) {
        second_->prepareShow(troops_[1]);
    } else {
        // The second panel is hidden instead of shown empty, as the picker would do. It still
        // exists, so calledBack has to check its visibility.
        second_->setVisible(false);
    }
    stack({first_, second_}, content_->size().height);
}

void CallBackCrossServerTroopDialog::callBack(int troopId) {
    // The troop goes to the city that is current at the press, not the one that was current when
    // the dialog opened.
    request(CrossBattle::CallBackCrossBattleTroopRequest{.troopId = troopId, .cityId = cityStore().getCurrentCityId()},
            [this](const CrossBattle::CallBackCrossBattleTroopRespons& reply) { calledBack(reply.troopId); });
}

// Takes the troop's panel away once the server has answered. The pointer is cleared with it, so
// that first() and second() return null for a troop called home.
void CallBackCrossServerTroopDialog::calledBack(int troopId) {
    // The list isn't shortened after a recall, so its front stays the first panel's troop even
    // when that panel is gone. With two panels at most, any other id means the second.
    const bool wasFirst = !troops_.empty() && troops_.front().troopId == troopId;
    if (wasFirst && first_) {
        first_->removeFromParent();
        first_ = nullptr;
        if (second_ && second_->isVisible()) {
            // The remaining panel moves up to the place where stack would put a first panel.
            second_->setPositionY(content_->size().height - second_->size().height);
        }
    } else if (!wasFirst && second_) {
        second_->removeFromParent();
        second_ = nullptr;
    }
    showToast(ToastType::Success, tr("toast_call_back_crossserver_troop_success"));
}
