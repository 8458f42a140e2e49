#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/records/Battle.h"
#include "engine/base/Ref.h"
#include "features/crossbattle/reports/ReportListRules.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"
#include "ui/mail/InfoRows.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"

class BattleReportDetailDialog;
namespace engine {
class CheckBox;
}

/// One loaded report and whether it is selected. The flags live here rather than in the rows, which the list uses
/// again as it scrolls.
struct BattleReportDataHolder {
    bool selected = false;
    MemReport report;
};

/// What a row of the cross-server list shows: the title, the two places, the time and whether it was read.
class BattleReportInfoLogic : public BaseInfoLogic {
public:
    BattleReportInfoLogic(BaseInfoItem& row, const MemReport& report) : BaseInfoLogic(row), report_(report) {}

    void prepareShow() override;
    bool isRead() const override { return report_.read == 1; }
    void setRead(bool read) override;

private:
    MemReport report_;
};

/// The loaded reports, one holder for each row, in row order.
class BattleReportListView : public DynamicAnimateVListView {
public:
    using OpenListener = std::function<void(int row)>;

    BattleReportListView() : DynamicAnimateVListView(kImmediate) {}

    void pushBack(const MemReport& report);
    void removeRowAt(int row);
    void removeAllRows();
    void setReadState(int row, bool read);
    void setSelectState(int row, bool selected);
    int getDataCount() const { return static_cast<int>(holders_.size()); }
    const BattleReportDataHolder* getDataAt(int row) const;
    std::vector<int> ids() const;
    /// The row of the report, or -1.
    int rowOf(int reportId) const;
    void setOnOpen(OpenListener listener) { onOpen_ = std::move(listener); }

    void onEnter() override;

private:
    void onItemShow(BaseInfoItem& row, int index);
    bool hasHolder(int row) const { return row >= 0 && row < getDataCount(); }

    std::vector<BattleReportDataHolder> holders_;
    OpenListener onOpen_;
    bool bound_ = false;
};

/// The two-level filter: first the catalogues (battles, alarms), then within one its two kinds.
class BattleReportSelectBar : public GameWidget {
public:
    using Listener = std::function<void(crossReports::BattleReportCatalog catalog, int subType)>;

    BattleReportSelectBar() : GameWidget("KarthaneUI/crossserver_ui_battle_report_select_bar.json") {}

    void addReportCatalogChangeEventListener(Listener listener) { listener_ = std::move(listener); }
    void setCheckBoxesState(crossReports::BattleReportCatalog catalog);
    engine::CheckBox* getCheckBoxBattle() const { return battle_; }
    engine::CheckBox* getCheckBoxAlarm() const { return alarm_; }

protected:
    void bind() override;

private:
    void chooseCatalog(crossReports::BattleReportCatalog catalog, bool selected);
    void backToCatalogs();
    void chooseTab(int tab, bool selected);
    void slide(engine::Widget* away, float awayX, engine::Widget* in, int subType);
    void fire(crossReports::BattleReportCatalog catalog, int subType);

    engine::CheckBox* battle_ = nullptr;
    engine::CheckBox* alarm_ = nullptr;
    engine::CheckBox* title_ = nullptr;
    engine::CheckBox* tabs_[2] = {};
    engine::Widget* first_ = nullptr;
    engine::Widget* second_ = nullptr;
    crossReports::BattleReportCatalog current_ = crossReports::BattleReportCatalog::All;
    Listener listener_;
};

/// The cross-server battle's own reports, ten to a page: filtered, selected, marked read, deleted, and opened one at a
/// time in the report's detail, which steps through what is loaded here.
class BattleReportMainDialog : public SlideDialog {
public:
    BattleReportMainDialog();

    void prepareShow();
    /// Marks the report read in its row, wherever the row now stands.
    void setItemRead(int reportId);
    /// The report that is `forward` of the one with that id, or behind it, and where it stands.
    std::optional<crossReports::Step> pagedReport(int reportId, bool forward) const;
    /// Deletes one report, as the detail's delete button does.
    void deleteReports(const std::vector<int>& ids);

    /// The footer's button: asks for the next page unless one is on its way.
    void onLoadMoreTapped();

    BattleReportListView& list() const { return *list_; }
    BattleReportSelectBar* selectBar() const { return selectBar_; }
    bool isLoading() const { return loading_; }
    bool isFooterShown() const { return footerShown_; }
    int lastIndex() const { return lastIndex_; }

protected:
    void bind() override;
    void onShowDidEnd() override;
    void onExit() override;

private:
    void clearList();
    void setFooterShown(bool shown);
    void requestPage(crossReports::Page page);
    void refreshReportList(int lastIndex, int total, const std::vector<MemReport>& reports);
    void loadMoreList();
    void onCatalogChosen(crossReports::BattleReportCatalog catalog, int subType);
    void toggleSelectAll();
    void markSelectedRead();
    void deleteSelected();
    void onDeleted(const std::vector<int>& ids, int total);
    /// The detail that shows a deleted report shows the next one, or closes when none is left.
    void moveDetailOn(int deletedId);
    void openRow(int row);

    BattleReportListView* list_ = nullptr;
    engine::Ref<HasMoreItemWidget> loadMore_;
    BattleReportSelectBar* selectBar_ = nullptr;
    Owner<BattleReportDetailDialog> detail_;
    crossReports::BattleReportCatalog catalog_ = crossReports::BattleReportCatalog::All;
    int subType_ = 0;
    int lastIndex_ = -1;
    int total_ = 0;
    bool loading_ = false;
    bool footerShown_ = false;
};
