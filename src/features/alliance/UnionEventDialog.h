#pragma once

#include <vector>

#include "data/PageCursor.h"
#include "data/records/Union.h"
#include "features/alliance/AllianceRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicAnimateVListView;

/// The tabs of the events window.
enum class UnionEventPanelIndex { Events = 0, Reports = 1 };

/// One line of the alliance's log, as the server wrote it.
class UnionEventItem : public GameWidget {
public:
    UnionEventItem() : GameWidget("KarthaneUI/game_main_ui_union_dlg_event_pnl_event_item.json") {}
    void prepareShow(const MemUnionEventListItem& line);
};

/// The alliance's log, page by page, with a filter for the members' lines, the relations' lines or all.
class UnionEventEventPanel : public GameWidget {
public:
    UnionEventEventPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_event_pnl_event.json") {}

    void prepareShow();
    void getPage(int page);
    void select(alliance::UnionEventFilter filter);

    const std::vector<MemUnionEventListItem>& shown() const { return filtered_; }

protected:
    void bind() override;

private:
    void refresh(bool keepRows);
    void fillRow(UnionEventItem& row, int index);

    std::vector<MemUnionEventListItem> lines_;
    std::vector<MemUnionEventListItem> filtered_;
    alliance::UnionEventFilter filter_ = alliance::UnionEventFilter::All;
    PageCursor pages_;
    DynamicAnimateVListView* list_ = nullptr;
};

/// One battle of a member: what he did or suffered, where, against whom and when.
class UnionReportItem : public GameWidget {
public:
    UnionReportItem() : GameWidget("KarthaneUI/game_main_ui_union_dlg_event_pnl_report_item.json") {}
    void prepareShow(const MemUnionReportListItem& line);

protected:
    void bind() override;

private:
    MemUnionReportListItem line_;
};

/// The members' battles, page by page.
class UnionEventReportPanel : public GameWidget {
public:
    UnionEventReportPanel() : GameWidget("KarthaneUI/game_main_ui_union_dlg_event_pnl_report.json") {}

    void prepareShow() { getPage(0); }
    void getPage(int page);
    const std::vector<MemUnionReportListItem>& lines() const { return lines_; }

protected:
    void bind() override;

private:
    std::vector<MemUnionReportListItem> lines_;
    PageCursor pages_;
    DynamicAnimateVListView* list_ = nullptr;
};

/// The alliance's log and its battle reports, a tab each.
class UnionEventDialog : public BaseDialog {
public:
    UnionEventDialog();

    void switchToPanel(UnionEventPanelIndex tab);
    engine::Widget* getCurrentPanel() const { return panel_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    /// Once the window is in place: the log.
    void prepareShow() { switchToPanel(UnionEventPanelIndex::Events); }

    engine::Widget* panel_ = nullptr;
    UnionEventPanelIndex shown_ = UnionEventPanelIndex::Events;
};
