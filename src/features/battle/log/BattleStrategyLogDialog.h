#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"

class BattleReplayInfo;
class BattleStrategyReplayDialog;

class DynamicAnimateVListView;

namespace engine {
class Label;
}  // namespace engine

/// One row of the battle log: a round's header (step -1) or one step's lines.
struct LogItemDataHolder {
    static constexpr engine::Color3 kHeaderColour{255, 255, 255};
    static constexpr int kHeaderStep = -1;

    int round = 0;
    int step = kHeaderStep;
    std::string text;
    engine::Color3 colour = kHeaderColour;

    bool isAt(int atRound, int atStep) const { return round == atRound && step == atStep; }
};

/// Builds the rows of the log from the rounds known so far: a header for each round, then a row for each step.
std::vector<LogItemDataHolder> battleLogRows(const BattleReplayInfo& info);

/// A row of the battle log, marked while the field plays its step.
class BattleStrategyLogItem : public GameWidget {
public:
    BattleStrategyLogItem()
        : GameWidget("KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_battlelog_dialog_log_item.json") {}

    /// Fills the row and returns its height.
    float prepareShow(bool current, const LogItemDataHolder& row);
    bool isCurrent() const;

protected:
    void bind() override;

private:
    engine::Label* label_ = nullptr;
    engine::Widget* mark_ = nullptr;
    engine::Widget* arrow_ = nullptr;
};

/// The whole battle log, sliding in from the side of the battle screen; it follows the step that the field plays,
/// and holds a running replay while it is open.
class BattleStrategyLogDialog : public BaseDialog {
public:
    BattleStrategyLogDialog();

    /// The log of `info`, marked at the step playing; a `replay` that plays it waits while the log is open.
    void prepareShow(int round, int step, const BattleReplayInfo& info,
                     const Owner<BattleStrategyReplayDialog>& replay);
    void setCurrentRoundStep(int round, int step);

    const std::vector<LogItemDataHolder>& rows() const { return rows_; }
    /// The index of the marked row, or -1.
    int currentRow() const;
    DynamicAnimateVListView* list() const { return list_; }

    void onEnter() override;
    void onExit() override;

protected:
    void bind() override;

private:
    void redraw();

    std::vector<LogItemDataHolder> rows_;
    Owner<BattleStrategyReplayDialog> replay_;
    DynamicAnimateVListView* list_ = nullptr;
    int round_ = -1, step_ = -1;
};
