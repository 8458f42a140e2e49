/*
 * Shows and edits the tactics of the cross-server battle: two switches and a grid with a cell for
 * each kind of soldier. Two requests fill the records, and the page is built when the second reply
 * is in. Changes show at once and are then sent; a refusal puts back the copy taken before the
 * change. The cells work on the same shared records as the dialog and report a change through the
 * records' store callback, which the dialog sets in bind and clears when it is destroyed.
 */
#include "features/crossbattle/tactics/CrossServerTacticDialog.h"

#include "data/Kinds.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/CrossBattle.h"
#include "ui/dialog/types/CrossBattle.h"
#include "ui/tactic/TacticSoldierItem.h"
#include "ui/widgets/CommonDialogBack.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace tacticRules;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

constexpr float kBackHeight = 1060;
constexpr auto kBackImage = "KarthaneUI/common_ui/common_ui_back.jpg";
constexpr auto kSwitchHeading = "KarthaneUI/city_ground_dlg_tactic_pnl_tactic_dlg_set_battleoperation_item_title.json";
constexpr auto kScroll = "pnl_back/scr_back";
// The cells stand three to a row, each at the place of its kind, below the section's heading.
constexpr float kInnerHeight = 706;
// One row step above the first row of cells: 496 + 160.
constexpr float kHeadingY = 656;
constexpr float kCellLeft = 18;
constexpr float kCellStepX = 235;
// Rows go down from here at 496, 336, 176 and 16, so four rows of three fit; a fifth would start
// below the inner area, at -144.
constexpr float kFirstRowY = 496;
constexpr float kCellStepY = 160;
constexpr int kCellsPerRow = 3;

}  // namespace

// A switch.

void BattleSetBattleOperationItem::bind() {
    // Looks turned_ up at each toggle, so the box can be bound before prepareShow has supplied the
    // callback; until then a toggle does nothing.
    child<CheckBox>("chk_operation")->setToggleListener([this](bool ticked) {
        if (turned_) turned_(ticked);
    });
}

void BattleSetBattleOperationItem::prepareShow(bool isNpc, bool ticked, std::function<void(bool)> turned) {
    turned_ = std::move(turned);
    setText("lbl_intro", tr(isNpc ? "crossserver_ui_tactics_npc" : "crossserver_ui_tactics_player"));
    setTicked(ticked);
}

void BattleSetBattleOperationItem::setTicked(bool ticked) {
    if (auto* box = find<CheckBox>("chk_operation")) box->setSelected(ticked);
}

// The dialog.

CrossServerTacticDialog::CrossServerTacticDialog()
    : BaseDialog(DialogType::CrossServerTacticDialog, "KarthaneUI/crossserver_ui_battle_tactic_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Top), {.needsMask = false}) {}

CrossServerTacticDialog::~CrossServerTacticDialog() {
    // An editor left open keeps the records: it must not reach a dialog that has gone.
    records_->store = nullptr;
}

void CrossServerTacticDialog::bind() {
    setTouchEnabled(true);
    // Order -1 puts the backdrop behind the widgets of the layout.
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kBackImage, kBackHeight)) addChild(back, -1);
    closeOn("img_title_back/btn_back");
    child("pnl_back/pnl_set");
    child<ScrollView>(kScroll)->setScrollListener([this](ScrollEvent) { cull(); });
    // The callback gets the records as they were before the edit. By then records_ holds the new
    // tactics, so one is what to send and the other what to go back to.
    records_->store = [this](const Records& before) { storeTactics(before); };
}

void CrossServerTacticDialog::prepareShow() {
    // The page is built once, when both have come, in either order.
    request(CrossBattle::GetAttackTacticsRequest{}, [this](const CrossBattle::GetAttackTacticsRespons& reply) {
        records_->attack.field = reply.field;
        records_->hasAttack = true;
        refreshTactics();
    });
    request(CrossBattle::GetBattleOperationRequest{}, [this](const CrossBattle::GetBattleOperationRespons& reply) {
        operation_ = {.npc = reply.npc, .player = reply.player};
        records_->hasOperation = true;
        refreshTactics();
    });
}

void CrossServerTacticDialog::refreshTactics() {
    // Both replies call this, and the first to arrive stops here. built_ keeps a later call from
    // adding the switches and cells a second time.
    if (built_ || !records_->hasAttack || !records_->hasOperation) return;
    built_ = true;
    addSwitches();
    auto* scroll = find<ScrollView>(kScroll);
    if (!scroll) return;
    scroll->setInnerSize({scroll->size().width, kInnerHeight});
    if (auto* heading = engine::create<TacticDialogTitleItem>()) {
        heading->prepareShow(tr("crossserver_ui_tactics_title"));
        addScrollChild(heading, {0, kHeadingY});
    }
    // A cell stands at the place of its kind, not of its place in the list; kinds beyond the grid are left out.
    for (const MemAttackBase& entry : records_->attack.field) {
        if (entry.stype < 1 || entry.stype > kSoldierTypeCount) continue;
        auto* cell = engine::create<TacticSoldierItem>();
        if (!cell) continue;
        // The cell is given the shared records and its kind, not a copy of the entry, so it sees a
        // tactic that is put back later.
        cell->prepareShow(records_, BattleType::Field, entry.stype);
        // Kinds count from 1 and places from 0: kind 5 has place 4, which is column 1 of row 1, at
        // x 18 + 235 = 253 and y 496 - 160 = 336.
        const int place = entry.stype - 1;
        addScrollChild(cell, {kCellLeft + static_cast<float>(place % kCellsPerRow) * kCellStepX,
                              kFirstRowY - static_cast<float>(place / kCellsPerRow) * kCellStepY});
        cells_.push_back(cell);
    }
    scroll->jumpToTop();
    // Called by hand because the new widgets need their first visibility before anyone scrolls,
    // and after the jump because it depends on the offset.
    cull();
}

// The switches go into the panel itself and not into the scroll view, so they neither scroll nor
// get culled.
void CrossServerTacticDialog::addSwitches() {
    Widget* container = find<Widget>("pnl_back");
    const Widget* place = find<Widget>("pnl_back/pnl_set");
    auto* heading = engine::create<GameWidget>(std::string(kSwitchHeading));
    if (!container || !place || !heading) return;
    heading->setPosition(place->position());
    container->addChild(heading);
    const auto addRow = [&](bool npc, int rows) -> BattleSetBattleOperationItem* {
        auto* row = engine::create<BattleSetBattleOperationItem>();
        if (!row) return nullptr;
        const int value = npc ? operation_.npc : operation_.player;
        row->prepareShow(npc, value > 0, [this, npc](bool ticked) { turn(npc, ticked); });
        // The heading stands at the marker and the switches one and two row heights under it: with
        // the marker at y 600 and rows 70 high, at 530 and 460.
        row->setPosition({place->position().x, place->position().y - static_cast<float>(rows) * row->size().height});
        container->addChild(row);
        return row;
    };
    npcRow_ = addRow(true, 1);
    playerRow_ = addRow(false, 2);
}

// Widgets must enter the scroll view through here to be culled, since cull walks scrolled_ and not
// the view's children.
void CrossServerTacticDialog::addScrollChild(Widget* widget, Vec2 position) {
    auto* scroll = find<ScrollView>(kScroll);
    if (!scroll) return;
    widget->setPosition(position);
    scroll->addChild(widget);
    scrolled_.push_back(widget);
}

void CrossServerTacticDialog::cull() {
    const auto* scroll = find<ScrollView>(kScroll);
    if (!scroll) return;
    const float offset = scroll->innerOffset().y;
    for (Widget* widget : scrolled_) {
        // Turns the place in the inner area into one in the view. In a view 500 high at offset
        // -206, a widget 150 high at y 16 spans -190 to -40 and is hidden; one at 176 spans -30 to
        // 120 and stays visible.
        const float y = widget->position().y + offset;
        widget->setVisible(y + widget->size().height > 0 && y < scroll->size().height);
    }
}

void CrossServerTacticDialog::turn(bool npc, bool ticked) {
    // Copied before the change, because this is what a refusal restores.
    const MemCrossServerOperation before = operation_;
    (npc ? operation_.npc : operation_.player) = ticked ? 1 : 0;
    refreshBattleOperation(before);
}

// Sends both switches even though one was turned. The earlier state is captured by value, as the
// reply comes after this call has returned. A row that could not be created is null and is passed
// over.
void CrossServerTacticDialog::refreshBattleOperation(const MemCrossServerOperation& before) {
    request(CrossBattle::SetBattleOperationRequest{.npc = operation_.npc, .player = operation_.player}, [] {},
            {.busy = false, .onError = [this, before](const auto&) {
                 operation_ = before;
                 if (npcRow_) npcRow_->setTicked(before.npc > 0);
                 if (playerRow_) playerRow_->setTicked(before.player > 0);
             }});
}

// Sends the tactics of all kinds, not only the one changed, and keeps just the earlier field list
// for a refusal.
void CrossServerTacticDialog::storeTactics(const Records& before) {
    // The cells read the records every second, so a refusal shows as the tactic that the server still has.
    request(CrossBattle::SetAttackTacticsRequest{.tacTics = records_->attack.field}, [] {},
            {.busy = false,
             .onError = [this, field = before.attack.field](const auto&) { records_->attack.field = field; }});
}
