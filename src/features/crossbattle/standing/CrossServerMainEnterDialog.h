#pragma once

#include <cstdint>

#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class Label;
}

/// The tabs of the event's window.
enum class CrossServerPanelType { Details = 0, Rewards = 1, Ranks = 2 };

/// Where the event stands at a moment: before its start, running, or over.
namespace crossEntry {

enum class Phase { Unknown, Coming, Running, Ended };
Phase phaseAt(std::int64_t now, std::int64_t start, std::int64_t end);

}  // namespace crossEntry

/// The event's details: a countdown to its start or to its end, its rules, and the way onto its map while it runs.
class CrossServerDetailPanel : public GameWidget {
public:
    CrossServerDetailPanel() : GameWidget("KarthaneUI/crossserver_ui_pnl_event_detail.json") {}

    void prepareShow();
    crossEntry::Phase phase() const;

protected:
    void bind() override;

private:
    void updatePerSecond();
    void enter();

    std::int64_t start_ = 0;
    std::int64_t end_ = 0;
};

/// The cross-server battle event's window, in three tabs: its details, its rewards by place and its rankings. Only
/// one tab's panel exists at a time, and each asks the server afresh.
class CrossServerMainEnterDialog : public BaseDialog {
public:
    CrossServerMainEnterDialog();

    void prepareShow();
    void selectButton(CrossServerPanelType type);

    engine::Widget* currentPanel() const { return current_; }

protected:
    void bind() override;

private:
    engine::Widget* current_ = nullptr;
};
