#pragma once

#include <optional>
#include <vector>

#include "features/mail/MailRules.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"

class GeneralTitleBar;
class HasMoreItemWidget;
class MailDetailDialog;
class MailIntroductionPanel;
class MailListView;
class ReportDetailDialog;
class SelectReportTypeBar;
class TabGroup;
struct MailItemDataHolder;

/// The player's mail: one paged list under four tabs (received, reports, sent, collection), a box on every row, and
/// buttons to delete, mark read, select all and write.
class MainMailDialog : public SlideDialog {
public:
    /// Whether a list request is out.
    enum class LoadState { None, Loading, Shown };

    MainMailDialog();

    void prepareShow(mail::MailTabIndex tab = mail::MailTabIndex::Report);
    void switchTo(mail::MailTabIndex tab);
    void loadMoreList();
    void refreshUnreadCount();
    void setItemRead(int row);
    /// Which rows are selected becomes which are read, on the tabs of mails or reports.
    void selectAllRead();

    /// The mail row that paging from the mail `mid` lands on.
    std::optional<int> pagedMail(int mid, bool forward) const;
    /// The mail's detail deletes through the window, which keeps its rows and the detail in step.
    void deleteFromDetail(const MemMail& mail, bool inCollection);
    void collectFromDetail(int mid);
    std::optional<int> pagedReport(int id, bool forward) const;
    void deleteReportFromDetail(const MemReport& report, bool inCollection);
    /// A mail that the server has taken: the outbox, when it is on show, lists it.
    void showSent(const MemMail& mail);

    mail::MailTabIndex tab() const { return tab_; }
    LoadState loadState() const { return loadState_; }
    MailListView& list() const { return *list_; }
    bool showsLoadMore() const { return loadMoreShown_; }
    /// The strips above the list, while their tabs are shown.
    SelectReportTypeBar* reportFilter() const { return reportFilter_; }
    MailIntroductionPanel* collectionHeader() const { return collectionHeader_; }
    void onReportCatalogSelectEvent(mail::ReportCatalog catalog, int subType);

protected:
    void bind() override;
    void onShowDidEnd() override;
    void onExit() override;

private:
    void bindButtons();
    void clearList();
    /// Asks for the rows from `first` to `last` of the tab shown.
    void requestPage(int first, int last);
    void showPage(mail::MailTabIndex asked, int totalCount, int lastItemIndex, const auto& items);
    void showCollection(const std::vector<MemMail>& mails, const std::vector<MemReport>& reports);
    void setFooterShown(bool shown);
    /// Puts the tab's strip above the list, or none.
    void showStrip(mail::MailTabIndex tab);

    std::vector<const MailItemDataHolder*> selectedRows() const;
    void deleteSelected();
    void deleteInbox(const std::vector<const MailItemDataHolder*>& selected);
    void deleteOutbox(const std::vector<const MailItemDataHolder*>& selected);
    void deleteReports(const std::vector<const MailItemDataHolder*>& selected);
    void deleteFavourites(const std::vector<const MailItemDataHolder*>& selected);
    /// Takes away the rows of `removed`, and asks for more when few are left.
    void afterDeletion(mail::MailTabIndex asked, const std::vector<int>& removed, int totalCount);
    void removeFavouriteRow(int id, int type);
    void removeRow(bool report, int id, int inOrOut = -1);
    std::optional<int> mailRowOf(int mid) const;
    std::vector<bool> mailRows() const;
    void openRow(int row);
    /// Moves an open mail detail on from the mail `mid`, which is about to go, or closes it.
    void handleOnDeleteMail(int mid);
    void handleOnDeleteReport(int id);
    std::optional<int> reportRowOf(int id) const;
    /// The one favourite a detail deletes; the detail goes with it.
    void deleteFavourite(bool report, int id, int favourType);
    void onAttachmentsCollected(const MemMail& mail);
    void markSelectedRead();
    void toggleSelectAll();
    void onFavourite(const MailItemDataHolder& row, bool favourite);
    void restoreFavourite(bool report, int id, bool favourite);

    mail::MailTabIndex tab_ = mail::MailTabIndex::Inbox;
    LoadState loadState_ = LoadState::None;
    int lastIndex_ = -1;
    int totalCount_ = 0;
    mail::ReportCatalog reportCatalog_ = mail::ReportCatalog::All;
    int reportSubType_ = 0;
    /// A favourite row was among those to delete.
    bool favouriteKept_ = false;
    bool loadMoreShown_ = false;

    GeneralTitleBar* titleBar_ = nullptr;
    TabGroup* tabs_ = nullptr;
    MailListView* list_ = nullptr;
    engine::Ref<HasMoreItemWidget> loadMore_;
    engine::Widget* deleteButton_ = nullptr;
    SelectReportTypeBar* reportFilter_ = nullptr;
    Owner<MailDetailDialog> mailDetail_;
    Owner<ReportDetailDialog> reportDetail_;
    MailIntroductionPanel* collectionHeader_ = nullptr;
};
