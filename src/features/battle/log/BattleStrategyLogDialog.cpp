/*
 * Turns the rounds of a battle into a scrolling list of text rows and keeps the row of the step
 * being played marked. `battleLogRows` flattens rounds and steps into `rows_`, and the list's row
 * callback reads them by index. Each row measures its own text and reports its height back to the
 * list. The mark depends on `round_` and `step_`, so a change to them shows once the list
 * refreshes its items. A replay handed to the dialog is paused when the dialog enters and resumed
 * when it exits.
 */
#include "features/battle/log/BattleStrategyLogDialog.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/battle/Sideways.h"
#include "features/battle/replay/BattleReplayInfo.h"
#include "ui/dialog/types/Battle.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr float kRowPadding = 10, kLabelBottom = 5;
constexpr float kScrollSeconds = 1.0f;

}  // namespace

std::vector<LogItemDataHolder> battleLogRows(const BattleReplayInfo& info) {
    std::vector<LogItemDataHolder> rows;
    for (int r = 0; r < info.getRoundCount(); ++r) {
        const BattleReplayRoundInfo& round = info.getRoundAtIndex(r);
        // `step` keeps its default of -1 here, so `isAt(3, -1)` finds the header of round 3 and no
        // step of it.
        rows.push_back({.round = round.getRound(), .text = tr("ui_battlereplay_main_round_count", round.getRound())});
        for (int s = 0; s < round.getStepCount(); ++s) {
            BattleLogLine line = stepLogLine(round.getStep(s), true);
            rows.push_back({.round = round.getRound(), .step = s, .text = std::move(line.text), .colour = line.colour});
        }
    }
    return rows;
}

void BattleStrategyLogItem::bind() {
    label_ = child<Label>("text_log");
    mark_ = child<Widget>("iamgeview_current");
    arrow_ = child<Widget>("imageview_arrow");
}

float BattleStrategyLogItem::prepareShow(bool current, const LogItemDataHolder& row) {
    Label* label = label_;
    label->setText(row.text);
    label->setColor(row.colour);
    label->setAlignment(
        row.step == LogItemDataHolder::kHeaderStep ? HorizontalAlignment::Center : HorizontalAlignment::Left,
        VerticalAlignment::Center);
    const float width = label->size().width;
    // The width stays fixed while the height is cleared, so that the text is measured at the
    // label's own width; the measured height then becomes the label's. A text 40 high gives a row
    // of 50, with the mark and arrow at 25.
    label->setSize({width, 0});
    const float textHeight = label->textSize().height;
    label->setSize({width, textHeight});
    const float height = textHeight + kRowPadding;
    setSize({size().width, height});
    label->setPositionY(kLabelBottom);
    mark_->setSize({mark_->size().width, height});
    mark_->setPositionY(height / 2);
    arrow_->setPositionY(height / 2);
    mark_->setVisible(current);
    arrow_->setVisible(current);
    return height;
}

bool BattleStrategyLogItem::isCurrent() const {
    return arrow_->isVisible();
}

BattleStrategyLogDialog::BattleStrategyLogDialog()
    : BaseDialog(DialogType::BattleStrategyLogDialog,
                 "KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_battlelog_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void BattleStrategyLogDialog::bind() {
    closeOn("btn_close");
    list_ = child<DynamicAnimateVListView>("panel_logs/list_logs");
    turnBattleScreenSideways(*this);
}

void BattleStrategyLogDialog::prepareShow(int round, int step, const BattleReplayInfo& info,
                                          const Owner<BattleStrategyReplayDialog>& replay) {
    replay_ = replay;
    rows_ = battleLogRows(info);
    round_ = round;
    step_ = step;
    auto* list = list_;
    // The callback reads `round_` and `step_` when it runs, not when it is set, which lets
    // `setCurrentRoundStep` move the mark without setting the rows again.
    list->setRows<BattleStrategyLogItem>(rows_.size(), [this, list](BattleStrategyLogItem& row, int index) {
        const LogItemDataHolder& data = rows_[static_cast<std::size_t>(index)];
        list->notifyItemHeightChange(index, row.prepareShow(data.isAt(round_, step_), data));
    });
    const int current = currentRow();
    if (current < 0) return;
    const float inner = list->innerSize().height;
    // Rows that all fit in the view need no scrolling, and leaving here also keeps an empty list
    // out of the division below.
    if (inner <= list->size().height) return;
    // Puts the marked row in the middle of the view.
    const float y = list->getItemPosYAt(current);
    // With 1000 of content, a view of 400 and the row at y 300, this is (1000 - 300 - 200) * 100 /
    // 1000 = 50 percent. Rows near either end fall outside 0 to 100 and are clamped.
    const float percent = (inner - y - list->size().height * 0.5f) * 100 / inner;
    list->scrollToPercentVertical(std::clamp(percent, 0.0f, 100.0f), kScrollSeconds);
}

int BattleStrategyLogDialog::currentRow() const {
    // Searched from the end, so when two rounds share a number the later row is the one scrolled
    // to.
    for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i)
        if (rows_[static_cast<std::size_t>(i)].isAt(round_, step_)) return i;
    return -1;
}

void BattleStrategyLogDialog::setCurrentRoundStep(int round, int step) {
    round_ = round;
    step_ = step;
    list_->refreshItems();
}

void BattleStrategyLogDialog::onEnter() {
    BaseDialog::onEnter();
    if (BattleStrategyReplayDialog* replay = replay_.get()) replay->pauseReplay();
}

void BattleStrategyLogDialog::onExit() {
    if (BattleStrategyReplayDialog* replay = replay_.get()) replay->resumeReplay();
    BaseDialog::onExit();
}
