/*
 * Runs the mail window, in which four tabs (inbox, reports, outbox, collection) share one list
 * that is emptied and refilled on a switch. The two boxes and the reports come in pages,
 * requestPage to showPage, while the collection comes whole in one reply. lastIndex_ and
 * totalCount_ tell loadMoreList whether a further page exists, so code that adds or removes paged
 * rows must keep both in step. Replies may arrive after the player has moved on, so page and
 * deletion handlers compare the tab they were asked for with tab_ before touching rows. An open
 * detail dialog pages and deletes through this window by id, because row numbers shift.
 */
#include "features/mail/MainMailDialog.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/events/Chat.h"
#include "data/stores/ChatStore.h"
#include "engine/widgets/Label.h"
#include "features/mail/MailDetailDialog.h"
#include "features/mail/MailFilters.h"
#include "features/mail/MailRows.h"
#include "features/mail/ReportDetailDialog.h"
#include "features/mail/WriteMailDialog.h"
#include "protocol/Mail.h"
#include "protocol/Report.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace mail;
using namespace VTProtocol;

namespace {

/// The dialog leaves the bottom bar in view.
constexpr float kAboveBottomBar = 220;
constexpr int kPageSize = 10;
/// Fewer rows than this after a delete ask for the next page.
constexpr int kFewRowsLeft = 5;
constexpr auto kItems = "panel_items";
/// The list, under a strip and without one, and where the strip lies.
constexpr float kListHeightUnderStrip = 699;
constexpr float kListHeight = 772;
constexpr engine::Vec2 kStripPosition{0, 697};
constexpr auto kInboxBadge = "imageview_inbox_unread_count_bg";
constexpr auto kReportBadge = "imageview_report_unread_count_bg";

template <class Row>
std::vector<int> idsOf(const std::vector<Row>& rows, auto id) {
    std::vector<int> ids;
    for (const Row& row : rows) ids.push_back(id(row));
    return ids;
}

// The badge's name is also the path to its label, so both widgets must keep that nesting in the
// layout. An empty text from badgeText hides the badge as a whole.
void showBadge(GameWidget& dialog, const char* badge, int count) {
    const std::string text = badgeText(count);
    dialog.setShown(badge, !text.empty());
    dialog.setText(std::string(badge) + "/text_unread_count", text);
}

}  // namespace

MainMailDialog::MainMailDialog()
    : BaseDialog(DialogType::MainMailDialog, "KarthaneUI/game_main_ui_mail_dlg.json", DialogMotion::slide(),
                 {.needsMask = false}) {}

// Must run before prepareShow, which uses tabs_ and the list made here. The delete button, the
// list and the footer widget are kept as members because later replies switch them on, off or out.
void MainMailDialog::bind() {
    setPositionY(kAboveBottomBar);
    titleBar_ = child<GeneralTitleBar>("pnl_title");
    titleBar_->setText(tr("mail_txt_title"));
    titleBar_->getButtonBack()->setTapListener([this] {
        guideSignal("touch_close_mail_dialog_button");
        guideSignal("close_mail_dialog");
        hideDialog();
    });
    tabs_ = require<General4TabGroup>();
    addChild(tabs_);
    tabs_->setText({tr("mail_tab_btn_inbox"), tr("mail_tab_btn_report"), tr("mail_tab_btn_outbox"),
                    tr("mail_tab_btn_collection")});
    tabs_->addSwitchTabEventLisntener([this](int, int index) { switchTo(static_cast<MailTabIndex>(index)); });

    Widget* items = child(kItems);
    list_ = require<MailListView>();
    list_->setContentSize(items->size());
    items->addChild(list_);
    list_->setEmptyPanelEnabled(false);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Light);
        empty->setContentOnly(tr("game_txt_listview_empty"));
    }
    // While a guide runs the list takes no touches. An empty page of reports opens it again, in
    // requestPage.
    list_->setTouchEnabled(!GuideManager::getInstance().isGuideState());
    list_->setOnFavourite([this](const MailItemDataHolder& row, bool favourite) { onFavourite(row, favourite); });
    list_->setOnOpen([this](int row) { openRow(row); });
    loadMore_ = require<HasMoreItemWidget>();
    // A tap while a page is on its way is dropped, or the same range would be asked for twice and
    // its rows added twice.
    loadMore_->setOnLoadMore([this] {
        if (loadState_ != LoadState::Loading) loadMoreList();
    });
    child(kInboxBadge + std::string("/text_unread_count"));
    child(kReportBadge + std::string("/text_unread_count"));
    bindButtons();
    listenToAll<UnreadMailsChanged, UnreadReportsChanged>([this] { refreshUnreadCount(); });
}

void MainMailDialog::bindButtons() {
    deleteButton_ = child("btn_delete");
    onTap("btn_delete", [this] { deleteSelected(); });
    onTap("btn_setread", [this] { markSelectedRead(); });
    onTap("btn_select_all", [this] { toggleSelectAll(); });
    onTap("btn_write_mail", [] { openDialog<WriteMailDialog>(std::string(), std::string(), std::string()); });
    listen<LogicTriggerEvent::PersonMailSent>([this](const MemMail& mail) { showSent(mail); });
}

void MainMailDialog::onShowDidEnd() {
    guideSignal("open_mail_dialog");
}

// The footer is taken off the list on the way out, since loadMore_ is held by the dialog and not
// by the list alone. The check covers an exit before bind has made the list.
void MainMailDialog::onExit() {
    BaseDialog::onExit();
    if (list_) list_->removeFooterView();
}

// Whether or not selectButton reports the selection to the tab listener, the page is asked for
// once: the second switchTo finds the same tab already loading and returns. The counters are reset
// first, as -1 and 0 mean that nothing is loaded.
void MainMailDialog::prepareShow(MailTabIndex tab) {
    lastIndex_ = -1;
    totalCount_ = 0;
    tabs_->selectButton(static_cast<int>(tab));
    switchTo(tab);
    refreshUnreadCount();
}

void MainMailDialog::refreshUnreadCount() {
    showBadge(*this, kInboxBadge, chatStore().unreadMailCount);
    showBadge(*this, kReportBadge, chatStore().unreadReportCount);
}

// ---- Pages

void MainMailDialog::switchTo(MailTabIndex tab) {
    // A tab on its way in, or shown, is not asked for twice.
    if (tab == tab_ && loadState_ != LoadState::None) return;
    // The strip goes first because it sets the list's height for the new tab. tab_ changes before
    // a request is made, since requestPage and the reply handlers read it.
    showStrip(tab);
    clearList();
    tab_ = tab;
    list_->setEmptyPanelEnabled(false);
    // The collection has no pages, so its reply goes to showCollection and not through
    // requestPage. A reply that arrives after the player has left the tab is dropped. A failure
    // still ends the loading state, which would otherwise stay at Loading.
    if (tab == MailTabIndex::Collection) {
        loadState_ = LoadState::Loading;
        request(Mail::GetFavouritesListRequest{},
                [this](const Mail::GetFavouritesListResponse& reply) {
                    if (tab_ == MailTabIndex::Collection) showCollection(reply.mailList, reply.reportList);
                },
                {.onFailure = [this] { loadState_ = LoadState::Shown; }});
        return;
    }
    requestPage(0, kPageSize);
}

// At most one strip lies above the list. The old one is removed and both pointers are cleared
// before a new one is made, so a null pointer reliably means that the strip is not on screen;
// showCollection relies on this for its header.
void MainMailDialog::showStrip(MailTabIndex tab) {
    for (GameWidget* strip : {static_cast<GameWidget*>(reportFilter_), static_cast<GameWidget*>(collectionHeader_)}) {
        if (strip) strip->removeFromParent();
    }
    reportFilter_ = nullptr;
    collectionHeader_ = nullptr;
    GameWidget* strip = nullptr;
    if (tab == MailTabIndex::Report && (reportFilter_ = engine::create<SelectReportTypeBar>())) {
        // The last chosen filter outlives the strip, so a new bar is set to it. This happens
        // before the listener is added, so restoring the box is not heard as a new choice that
        // would ask for another page.
        reportFilter_->setCheckBoxesState(reportCatalog_);
        reportFilter_->addReportCatalogChangeEventListener(
            [this](ReportCatalog catalog, int subType) { onReportCatalogSelectEvent(catalog, subType); });
        strip = reportFilter_;
    } else if (tab == MailTabIndex::Collection && (collectionHeader_ = engine::create<MailIntroductionPanel>())) {
        strip = collectionHeader_;
    }
    // With a strip the list is 699 high, without one 772. The height is set in both cases because
    // the previous tab may have left the other one behind.
    list_->setContentSize({list_->size().width, strip ? kListHeightUnderStrip : kListHeight});
    if (!strip) return;
    strip->setPosition(kStripPosition);
    child(kItems)->addChild(strip);
}

// The choice is stored before the page is asked for: requestPage puts both values into the request
// and into its reply handler, which drops a page whose filter no longer matches. The list is
// emptied at once so that rows of the old filter do not mix with the new ones.
void MainMailDialog::onReportCatalogSelectEvent(ReportCatalog catalog, int subType) {
    reportCatalog_ = catalog;
    reportSubType_ = subType;
    if (tab_ != MailTabIndex::Report) return;
    clearList();
    list_->setEmptyPanelEnabled(false);
    requestPage(0, kPageSize);
}

void MainMailDialog::clearList() {
    list_->removeAllRows();
    setFooterShown(false);
}

// Asks for the rows after the last one loaded: with lastIndex_ 9 and totalCount_ 23 it requests 10
// to 19. With lastIndex_ 22 everything is loaded, and only the empty panel is allowed again, which
// matters after a deletion that took the last rows.
void MainMailDialog::loadMoreList() {
    if (lastIndex_ >= totalCount_ - 1) {
        list_->setEmptyPanelEnabled(true);
        return;
    }
    if (tab_ == MailTabIndex::Collection) return;
    requestPage(lastIndex_ + 1, lastIndex_ + kPageSize);
}

// Remembers the tab at the time of asking, so that showPage can tell a late reply from a current
// one. The single options object is moved into whichever request is sent, which is sound because
// just one case runs.
void MainMailDialog::requestPage(int first, int last) {
    loadState_ = LoadState::Loading;
    const MailTabIndex asked = tab_;
    // A page that does not come leaves the footer to ask again.
    ReplyOptions options{.onFailure = [this] { loadState_ = LoadState::Shown; }};
    switch (asked) {
        case MailTabIndex::Inbox:
            request(
                Mail::GetInboxMailRequest{.startIndex = first, .endIndex = last},
                [this, asked](const Mail::GetInboxMailResponse& reply) {
                    showPage(asked, reply.totalCount, reply.lastItemIndex, reply.mailList);
                },
                std::move(options));
            break;
        case MailTabIndex::Outbox:
            request(
                Mail::GetOutboxMailRequest{.startIndex = first, .endIndex = last},
                [this, asked](const Mail::GetOutboxMailResponse& reply) {
                    showPage(asked, reply.totalCount, reply.lastItemIndex, reply.mailList);
                },
                std::move(options));
            break;
        case MailTabIndex::Report:
            request(
                Report::GetReportRequest{.startIndex = first,
                                         .endIndex = last,
                                         .reportType = static_cast<int>(reportCatalog_),
                                         .subType = reportSubType_},
                [this, asked, catalog = reportCatalog_,
                 subType = reportSubType_](const Report::GetReportResponse& reply) {
                    // A page of a filter that has changed since is not this list's.
                    if (catalog != reportCatalog_ || subType != reportSubType_) return;
                    showPage(asked, reply.totalCount, reply.lastItemIndex, reply.reports);
                    // With no reports there is nothing for a guide to have the player open, so the
                    // guide is told that the dialog is done with and the list takes touches again.
                    // The tab is compared again because showPage may have dropped the page.
                    if (asked == tab_ && reply.reports.empty()) {
                        guideSignal("close_mail_dialog");
                        list_->setTouchEnabled(true);
                    }
                },
                std::move(options));
            break;
        // Not reached from the callers here: switchTo and loadMoreList both return early for the
        // collection, and a filter change asks only on the report tab. A new caller must keep to
        // this, as Loading is already set and no reply would end it.
        case MailTabIndex::Collection: break;
    }
}

// Adds a page's rows below those already there, so whoever wants a fresh list must clear it before
// asking.
void MainMailDialog::showPage(MailTabIndex asked, int totalCount, int lastItemIndex, const auto& items) {
    if (asked != tab_) return;
    list_->setEmptyPanelEnabled(true);
    for (const auto& item : items) list_->pushBack(false, item);
    // With a total of 23 and a last index of 9, more rows wait and the footer shows. With a last
    // index of 22 none do, and lastIndex_ becomes 22. A total of 0, or a negative one raised to 0,
    // gives a lastIndex_ of -1, which loadMoreList reads as finished.
    totalCount_ = std::max(totalCount, 0);
    const bool more = lastItemIndex < totalCount_ - 1;
    lastIndex_ = more ? lastItemIndex : totalCount_ - 1;
    setFooterShown(more);
    loadState_ = LoadState::Shown;
}

// The same footer widget is put on and taken off again, which works because loadMore_ keeps hold
// of it in between.
void MainMailDialog::setFooterShown(bool shown) {
    loadMoreShown_ = shown;
    if (shown) {
        list_->setFooterView(loadMore_.get());
    } else {
        list_->removeFooterView();
    }
}

// An entry's index counts within its own vector, so isReport must pick the vector before the index
// is used. The header gets the sum of both: 12 mails and 3 reports make 15.
void MainMailDialog::showCollection(const std::vector<MemMail>& mails, const std::vector<MemReport>& reports) {
    list_->removeAllRows();
    for (const CollectionEntry& entry : mergeCollection(mails, reports)) {
        if (entry.isReport) {
            list_->pushBack(true, reports[entry.index]);
        } else {
            list_->pushBack(true, mails[entry.index]);
        }
    }
    setFooterShown(false);
    list_->setEmptyPanelEnabled(true);
    loadState_ = LoadState::Shown;
    if (collectionHeader_) collectionHeader_->prepareShow(static_cast<int>(mails.size() + reports.size()));
}

// ---- Rows

std::vector<const MailItemDataHolder*> MainMailDialog::selectedRows() const {
    // The pointers lead into the list's own rows, so they hold only until a row is added or
    // removed. The delete methods copy the ids they need before sending and keep no pointer for
    // the reply.
    std::vector<const MailItemDataHolder*> selected;
    for (const MailItemDataHolder& row : list_->rows()) {
        if (row.selected) selected.push_back(&row);
    }
    return selected;
}

void MainMailDialog::setItemRead(int row) {
    list_->setReadState(row, true);
}

// Sets the selection rather than adding to it: read rows become selected, and unread rows that
// were selected are let go.
void MainMailDialog::selectAllRead() {
    if (tab_ == MailTabIndex::Collection) return;
    for (int row = 0; row < list_->getDataCount(); ++row) list_->setSelectState(row, list_->getDataAt(row)->isRead());
}

// Rows turn read at once, without waiting for a reply. Mails and reports go out in separate
// requests, and a kind with no ids sends none: with unread mail 7, read mail 8 and unread report 4
// selected, the requests carry mail 7 and report 4.
void MainMailDialog::markSelectedRead() {
    std::vector<int> mails;
    std::vector<int> reports;
    for (int row = 0; row < list_->getDataCount(); ++row) {
        const MailItemDataHolder& holder = *list_->getDataAt(row);
        if (!holder.selected || holder.isRead()) continue;
        (holder.isReport() ? reports : mails).push_back(holder.isReport() ? holder.report.id : holder.mail.mid);
        list_->setReadState(row, true);
    }
    if (!mails.empty()) sendRequest(Mail::ReadInboxMailInBatchRequest{.mids = mails});
    if (!reports.empty()) sendRequest(Report::ReadReportInBatchRequest{.reportIds = reports});
}

void MainMailDialog::toggleSelectAll() {
    const auto& rows = list_->rows();
    // Decided once before the loop, which changes the very flags it reads. With 3 of 10 rows
    // selected the first tap clears them all, and the next selects all ten.
    const bool anySelected = std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.selected; });
    for (int row = 0; row < list_->getDataCount(); ++row) list_->setSelectState(row, !anySelected);
}

void MainMailDialog::onFavourite(const MailItemDataHolder& row, bool favourite) {
    // Kind and id are copied out because the row may have moved or gone by the time a refusal
    // comes back; restoreFavourite then looks it up again by these two.
    const bool report = row.isReport();
    const int id = report ? row.report.id : row.mail.mid;
    // A refusal puts the box back as it was.
    ReplyOptions options{.busy = false, .onError = [this, report, id, favourite](const ErrorResponse&) {
                             restoreFavourite(report, id, !favourite);
                         }};
    if (favourite && report) {
        request(
            Report::AddFavouriteReportRequest{.reportId = id}, [] {}, std::move(options));
    } else if (favourite) {
        request(
            Mail::AddFavouriteMailRequest{.mid = id, .inOrOut = row.mail.inOrOut}, [] {}, std::move(options));
    } else {
        // One request removes both kinds, so favourType must tell them apart: 2 for a report, the
        // mail's own inOrOut otherwise.
        request(
            Mail::DelFavouriteMailRequest{.favourType = report ? kReportFavourite : row.mail.inOrOut, .favourId = id},
            [] {}, std::move(options));
    }
}

void MainMailDialog::restoreFavourite(bool report, int id, bool favourite) {
    for (int row = 0; row < list_->getDataCount(); ++row) {
        const MailItemDataHolder& holder = *list_->getDataAt(row);
        // The kind is compared along with the id, as a mail and a report may carry the same
        // number. A row that has gone in the meantime is simply not found.
        if (holder.isReport() == report && (report ? holder.report.id : holder.mail.mid) == id) {
            list_->setFavouriteState(row, favourite);
        }
    }
}

// ---- Deleting

void MainMailDialog::deleteSelected() {
    const auto selected = selectedRows();
    if (selected.empty()) {
        showToast(ToastType::Fail, tr("toast_message_mail_delete_notselect"));
        return;
    }
    list_->setEmptyPanelEnabled(false);
    // Stays off until the reply or the failure, so that a second tap cannot send the same deletion
    // again. Each path out of the four delete methods must therefore switch it on.
    deleteButton_->setEnabled(false);
    // Cleared for each new deletion, because a failed one leaves the flag as it was. The reply
    // handlers read it to choose their toast.
    favouriteKept_ = false;
    switch (tab_) {
        case MailTabIndex::Inbox: deleteInbox(selected); break;
        case MailTabIndex::Outbox: deleteOutbox(selected); break;
        case MailTabIndex::Report: deleteReports(selected); break;
        case MailTabIndex::Collection: deleteFavourites(selected); break;
    }
}

void MainMailDialog::deleteInbox(const std::vector<const MailItemDataHolder*>& selected) {
    std::vector<MemMail> mails;
    for (const auto* row : selected) {
        if (!row->isReport()) mails.push_back(row->mail);
    }
    // inboxDeletion sorts the mails into the two id lists the request needs and leaves favourites
    // out of both.
    const InboxDeletion deletion = inboxDeletion(mails);
    favouriteKept_ = deletion.favouriteKept;
    request(Mail::DeleteInboxMailRequest{.sysboxMids = deletion.sysboxMids, .inboxMids = deletion.inboxMids},
            [this](const Mail::DeleteInboxMailResponse& reply) {
                std::vector<int> sent = reply.sysboxMids;
                sent.insert(sent.end(), reply.inboxMids.begin(), reply.inboxMids.end());
                // The reply repeats the ids sent and names those it kept. System ids 3 and 5 and
                // inbox id 8, with 5 kept, leave 3 and 8 as removed.
                const std::vector<int> removed = removedIds(sent, reply.unDeleteIds);
                // Must come before afterDeletion, as the detail finds its next mail from the row
                // that is about to go. If it removes that row it also lowers lastIndex_;
                // afterDeletion then finds no row to remove and does not lower it again.
                if (removed.size() == 1 && tab_ == MailTabIndex::Inbox) handleOnDeleteMail(removed.front());
                afterDeletion(MailTabIndex::Inbox, removed, reply.totalCount);
                // Mails the server kept outweigh favourites left out here, and success is reported
                // only when neither happened.
                if (!reply.unDeleteIds.empty()) {
                    showToast(ToastType::Fail, tr("toast_message_mail_delete_withattach_nosuccess"));
                } else if (favouriteKept_) {
                    showToast(ToastType::Fail, tr("toast_mail_favourtie_cannot_delete"));
                } else {
                    showToast(ToastType::Success, tr("toast_message_mail_delete_success"));
                }
                favouriteKept_ = false;
            },
            {.onFailure = [this] { deleteButton_->setEnabled(true); }});
}

void MainMailDialog::deleteOutbox(const std::vector<const MailItemDataHolder*>& selected) {
    std::vector<int> mids;
    for (const auto* row : selected) {
        if (row->isReport()) continue;
        if (row->mail.favourite) {
            favouriteKept_ = true;
        } else {
            mids.push_back(row->mail.mid);
        }
    }
    // A selection of favourites alone still sends the request, with no ids, so that the reply
    // enables the button and shows the toast about favourites.
    request(Mail::DeleteOutboxMailRequest{.mids = mids},
            [this](const Mail::DeleteOutboxMailResponse& reply) {
                if (reply.mids.size() == 1 && tab_ == MailTabIndex::Outbox) handleOnDeleteMail(reply.mids.front());
                afterDeletion(MailTabIndex::Outbox, reply.mids, reply.totalCount);
                if (favouriteKept_) {
                    showToast(ToastType::Fail, tr("toast_mail_favourtie_cannot_delete"));
                } else {
                    showToast(ToastType::Success, tr("toast_message_mail_delete_success"));
                }
                favouriteKept_ = false;
            },
            {.onFailure = [this] { deleteButton_->setEnabled(true); }});
}

void MainMailDialog::deleteReports(const std::vector<const MailItemDataHolder*>& selected) {
    std::vector<int> ids;
    for (const auto* row : selected) {
        if (!row->isReport()) continue;
        if (row->report.favourite) {
            favouriteKept_ = true;
        } else {
            ids.push_back(row->report.id);
        }
    }
    request(Report::DelReportRequest{.delIds = ids},
            [this](const Report::DelReportResponse& reply) {
                // As for the inbox, only ids that the server did not keep lose their rows. A
                // single one is offered to the open detail first, while its row still exists.
                const std::vector<int> removed = removedIds(reply.delIds, reply.unDeleteIds);
                if (removed.size() == 1) handleOnDeleteReport(removed.front());
                afterDeletion(MailTabIndex::Report, removed, reply.totalCount);
                if (favouriteKept_) {
                    showToast(ToastType::Fail, tr("toast_mail_favourtie_cannot_delete"));
                } else {
                    showToast(ToastType::Success, tr("toast_message_report_delete_success"));
                }
                favouriteKept_ = false;
            },
            {.onFailure = [this] { deleteButton_->setEnabled(true); }});
}

void MainMailDialog::deleteFavourites(const std::vector<const MailItemDataHolder*>& selected) {
    Mail::FavouriteKeys keys;
    std::set<std::pair<int, int>> seen;
    for (const auto* row : selected) {
        // The id alone is not enough: report 7 and inbox mail 7 are two entries, (7, 2) and (7,
        // 0). The set drops repeats, while keys keeps the order of the selection.
        const std::pair<int, int> key =
            row->isReport() ? std::pair{row->report.id, kReportFavourite} : std::pair{row->mail.mid, row->mail.inOrOut};
        if (seen.insert(key).second) keys.push_back(key);
    }
    request(Mail::DelFavouriteMailInBatchRequest{.favourites = keys},
            [this](const Mail::DelFavouriteMailInBatchResponse& reply) {
                // Enabled before the tab is compared, since the button serves all tabs and would
                // otherwise stay off for a player who has switched.
                deleteButton_->setEnabled(true);
                if (tab_ != MailTabIndex::Collection) return;
                for (const auto& [id, type] : reply.favourites) removeFavouriteRow(id, type);
                trigger<MailsRead>(static_cast<int>(reply.favourites.size()));
            },
            {.onFailure = [this] { deleteButton_->setEnabled(true); }});
}

void MainMailDialog::afterDeletion(MailTabIndex asked, const std::vector<int>& removed, int totalCount) {
    deleteButton_->setEnabled(true);
    if (asked != tab_) return;
    const int before = list_->getDataCount();
    for (int id : removed) removeRow(asked == MailTabIndex::Report, id);
    totalCount_ = std::max(totalCount, 0);
    // Lowered by the rows that really went, not by the number of ids, since some may not be loaded
    // or may already be gone. With lastIndex_ 19 and three rows removed it becomes 16, and the
    // next page starts at 17.
    lastIndex_ -= before - list_->getDataCount();
    // Needs both counters up to date, as loadMoreList compares them. When nothing is left to load,
    // this call is also what allows the empty panel that deleteSelected turned off.
    if (list_->getDataCount() <= kFewRowsLeft) loadMoreList();
}

/// A collection's pair names a mail of the inbox (0), the outbox (1) or the system's box (3), or a report (2); any
/// other type names no row.
void MainMailDialog::removeFavouriteRow(int id, int type) {
    constexpr int kSystemFavourite = 3;
    if (type < 0 || type > kSystemFavourite) return;
    // For types 0 and 1 the mail's inOrOut must match as well. The pair (12, 3) takes mail 12 by
    // its id alone, because -1 switches that comparison off.
    const bool ofABox = type == 0 || type == 1;
    removeRow(type == kReportFavourite, id, ofABox ? type : -1);
}

/// The row of a report, or of a mail; `inOrOut` of -1 takes a mail of either box.
void MainMailDialog::removeRow(bool report, int id, int inOrOut) {
    for (int row = 0; row < list_->getDataCount(); ++row) {
        const MailItemDataHolder& holder = *list_->getDataAt(row);
        if (holder.isReport() != report) continue;
        const bool matches =
            report ? holder.report.id == id : holder.mail.mid == id && (inOrOut < 0 || holder.mail.inOrOut == inOrOut);
        if (matches) {
            // Returns straight after the removal, because the rows behind it move up and the
            // holder no longer stands for this row.
            list_->removeRowAt(row);
            return;
        }
    }
}

// ---- The mail's detail

std::vector<bool> MainMailDialog::mailRows() const {
    // One flag for each row, in list order, so a position in the result is a row number. As a row
    // is either a mail or a report, flipping the flags marks the reports.
    std::vector<bool> mails;
    for (const MailItemDataHolder& row : list_->rows()) mails.push_back(!row.isReport());
    return mails;
}

// Looks the row up afresh by id, because deletions and new pages shift rows between a request and
// its reply. Empty when the mail is not in the list.
std::optional<int> MainMailDialog::mailRowOf(int mid) const {
    for (int row = 0; row < list_->getDataCount(); ++row) {
        const MailItemDataHolder& holder = *list_->getDataAt(row);
        if (!holder.isReport() && holder.mail.mid == mid) return row;
    }
    return std::nullopt;
}

void MainMailDialog::openRow(int row) {
    // Changes only the row in the list; no read request is sent from here.
    setItemRead(row);
    const MailItemDataHolder* holder = list_->getDataAt(row);
    if (!holder) return;
    if (holder->isReport()) {
        reportDetail_ = openDialog<ReportDetailDialog>(*this, row, list_->getDataCount(), holder->report,
                                                       ReportView{.inCollection = holder->inCollection});
        return;
    }
    mailDetail_ = openDialog<MailDetailDialog>(*this, row, list_->getDataCount(), holder->mail, holder->inCollection);
}

// In the collection mails and reports are mixed, so the flags let paging step over reports: with
// mail, report, mail, going forward from row 0 gives row 2. A mail whose row has gone has no
// neighbours.
std::optional<int> MainMailDialog::pagedMail(int mid, bool forward) const {
    const std::optional<int> row = mailRowOf(mid);
    return row ? pagedRow(mailRows(), *row, forward) : std::nullopt;
}

// Acts only if the detail is open and shows this very mail; otherwise the row is left for
// afterDeletion. The detail then moves to the neighbouring mail, or closes when there is none.
void MainMailDialog::handleOnDeleteMail(int mid) {
    MailDetailDialog* detail = mailDetail_.get();
    const std::optional<int> row = mailRowOf(mid);
    if (!detail || !row || detail->mail().mid != mid) return;
    // Worked out before the removal, from flags that still include the deleted row, but the result
    // already counts as if it were gone. It may therefore be used directly on the shortened list.
    const std::optional<int> next = rowAfterDeletion(mailRows(), *row);
    list_->removeRowAt(*row);
    --lastIndex_;
    const MailItemDataHolder* holder = next ? list_->getDataAt(*next) : nullptr;
    if (!holder || holder->isReport()) return detail->hideDialog();
    detail->prepareShow(*this, *next, list_->getDataCount(), holder->mail, false);
}

void MainMailDialog::deleteFromDetail(const MemMail& mail, bool inCollection) {
    // Lets the detail use the same delete methods as a selection. The holder is a local, which is
    // enough because they copy out what they need before returning.
    const MailItemDataHolder holder{.kind = MailItemDataHolder::Kind::Mail, .inCollection = inCollection, .mail = mail};
    favouriteKept_ = false;
    // In the collection, deleting only takes the mail out of the favourites. Elsewhere inOrOut
    // picks the box, 1 for the outbox and 0 for the inbox, and any other value does nothing.
    if (inCollection) {
        deleteFavourite(false, mail.mid, mail.inOrOut);
    } else if (mail.inOrOut == 1) {
        deleteOutbox({&holder});
    } else if (mail.inOrOut == 0) {
        deleteInbox({&holder});
    }
}

void MainMailDialog::collectFromDetail(int mid) {
    request(Mail::GetMailAttachRequest{.mid = mid},
            [this](const Mail::GetMailAttachResponse& reply) { onAttachmentsCollected(reply.mail); });
}

// The row and the detail are updated independently: the mail may have left the list, and the
// detail may show another one by now. Without a row the detail is shown as the first of one, with
// the mail from the reply.
void MainMailDialog::onAttachmentsCollected(const MemMail& mail) {
    const std::optional<int> row = mailRowOf(mail.mid);
    if (row) list_->setMail(*row, mail);
    MailDetailDialog* detail = mailDetail_.get();
    if (!detail || detail->mail().mid != mail.mid) return;
    const MailItemDataHolder* holder = row ? list_->getDataAt(*row) : nullptr;
    detail->prepareShow(*this, row.value_or(0), row ? list_->getDataCount() : 1, holder ? holder->mail : mail, false);
}

void MainMailDialog::showSent(const MemMail& mail) {
    // On other tabs nothing needs adding, because switching to the outbox clears the list and asks
    // for it again.
    if (tab_ != MailTabIndex::Outbox) return;
    list_->pushBack(false, mail);
    // Both counters rise together, so the question of whether more rows wait keeps its answer: 9
    // of 23 becomes 10 of 24.
    ++totalCount_;
    ++lastIndex_;
}

// ---- The report's detail

std::optional<int> MainMailDialog::reportRowOf(int id) const {
    for (int row = 0; row < list_->getDataCount(); ++row) {
        const MailItemDataHolder& holder = *list_->getDataAt(row);
        if (holder.isReport() && holder.report.id == id) return row;
    }
    return std::nullopt;
}

std::optional<int> MainMailDialog::pagedReport(int id, bool forward) const {
    const std::optional<int> row = reportRowOf(id);
    if (!row) return std::nullopt;
    std::vector<bool> reports = mailRows();
    reports.flip();
    return pagedRow(reports, *row, forward);
}

// Follows handleOnDeleteMail with the flags flipped, so that the next row is a report. The web
// view is refreshed last, once the detail has been given its new report.
void MainMailDialog::handleOnDeleteReport(int id) {
    ReportDetailDialog* detail = reportDetail_.get();
    const std::optional<int> row = reportRowOf(id);
    if (!detail || !row || detail->report().id != id) return;
    std::vector<bool> reports = mailRows();
    reports.flip();
    const std::optional<int> next = rowAfterDeletion(reports, *row);
    list_->removeRowAt(*row);
    --lastIndex_;
    const MailItemDataHolder* holder = next ? list_->getDataAt(*next) : nullptr;
    if (!holder || !holder->isReport()) return detail->hideDialog();
    detail->prepareShow(*this, *next, list_->getDataCount(), holder->report);
    detail->refreshWebView();
}

void MainMailDialog::deleteReportFromDetail(const MemReport& report, bool inCollection) {
    // As with mails, the collection only drops the favourite and leaves the report itself alone.
    // The flag below is cleared here because this path does not pass through deleteSelected.
    if (inCollection) return deleteFavourite(true, report.id, kReportFavourite);
    favouriteKept_ = false;
    const MailItemDataHolder holder{.kind = MailItemDataHolder::Kind::Report, .report = report};
    deleteReports({&holder});
}

// The row goes only if the collection is still shown, since the same id could name a row of
// another tab. The detail is closed in either case, by its type, so no pointer to it has to
// outlive the request.
void MainMailDialog::deleteFavourite(bool report, int id, int favourType) {
    request(Mail::DelFavouriteMailRequest{.favourType = favourType, .favourId = id},
            [this, report](const Mail::DelFavouriteMailResponse& reply) {
                if (tab_ == MailTabIndex::Collection) removeFavouriteRow(reply.favourId, reply.favourType);
                ViewController::getInstance().removeDialog(report ? DialogType::ReportDetailDialog
                                                                  : DialogType::MailDetailDialog);
                trigger<MailsRead>(1);
            });
}
