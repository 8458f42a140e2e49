/*
 * Loads cross-server reports page by page into a list and lets the player filter, select, mark
 * read, delete and open them. The list view keeps one holder per row and fills rows from the
 * holders, so a state must reach its holder to outlast the row. The filter bar passes on a
 * catalogue and a sub-type, upon which the dialog clears the list and requests the first page
 * again. lastIndex_ and total_ tell where the next page begins, and both replies and deletes
 * adjust them. The open detail comes back here to step, mark read and delete.
 */
#include "features/crossbattle/reports/BattleReportMainDialog.h"

#include <algorithm>

#include "data/TilePosition.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/crossbattle/reports/BattleReportDetailDialog.h"
#include "protocol/CrossBattle.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Chat.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/ReportTitles.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace crossReports;
namespace CrossBattle = VTProtocol::CrossBattle;

namespace {

constexpr auto kBackImage = "KarthaneUI/common_ui/common_ui_back.jpg";
constexpr float kBackHeight = 1060;
constexpr auto kReportRead = "KarthaneUI/mail_ui/mail_ui_icon_report_tread.png";
constexpr auto kReportUnread = "KarthaneUI/mail_ui/mail_ui_icon_report_notread.png";
constexpr Color3 kGrey{75, 75, 75};
// Used twice by slide: for the movement, and again for the rest before the listener is called.
constexpr float kSlideSeconds = 0.2f;
// How far aside the hidden panel of the filter is parked: to the left for the catalogues, to the
// right for the tabs.
constexpr float kBarWidth = 720;

struct Spot {
    float x, y;
};
constexpr Spot kTitleAt{128, 104}, kFromAt{135, 67}, kDestAt{135, 29};

// Localisation keys for the second level of the filter: its heading and the labels of tabs 1 and
// 2.
struct Tabs {
    const char* title;
    const char* first;
    const char* second;
};
constexpr Tabs kBattleTabs{"goods_btn_war", "mail_select_report_type_battle", "mail_select_report_battle_scout"};
constexpr Tabs kAlarmTabs{"mail_select_report_type_alarm", "crossserver_select_alarm_attack",
                          "mail_select_report_battle_scout"};

}  // namespace

// ---- A row

void BattleReportInfoLogic::prepareShow() {
    BaseInfoItem& row = row_;
    row.pressed_->setEnabled(false);
    row.title_->setEnabled(true);
    row.description_->setEnabled(false);
    row.place(row.title_, kTitleAt.x, kTitleAt.y);
    row.place(row.from_, kFromAt.x, kFromAt.y);
    row.place(row.dest_, kDestAt.x, kDestAt.y);
    const std::string city = tr("common_text_city");
    row.dest_->setText(placeText(report_.happencity, report_.happencid, city));
    row.from_->setText(placeText(report_.origincity, report_.origincid, city));
    row.dest_->setColor(kGrey);
    row.from_->setColor(kGrey);
    row.time_->setText(TimeUtil::formatTimeSecondsToDataTime(report_.time));
    row.title_->setText(getCrossBattleReportTitle(report_.title));
    row.attachment_->setVisible(false);
    row.showWatermarks(false, false, false);
    // Any flag other than 0 becomes 1 on this path, which matters because isRead tests for exactly
    // 1.
    setRead(report_.read != 0);
    row.setFavouriteBox(report_.favourite);
    row.favourite_->setEnabled(false);
}

// Changes this row's own copy of the report and its icon. The holder in the list is a separate
// copy, which BattleReportListView::setReadState writes.
void BattleReportInfoLogic::setRead(bool read) {
    report_.read = read ? 1 : 0;
    row_.showRead(read ? kReportRead : kReportUnread, read);
}

// ---- The list

void BattleReportListView::onEnter() {
    DynamicAnimateVListView::onEnter();
    // The rows are bound to the holders on the first entry only; entering again keeps them as they
    // are.
    if (bound_) return;
    bound_ = true;
    setRows<BaseInfoItem>(holders_.size(), [this](BaseInfoItem& row, int index) { onItemShow(row, index); });
}

void BattleReportListView::pushBack(const MemReport& report) {
    holders_.push_back({.report = report});
    // Before the first onEnter the holder is enough, because setRows then takes the whole count.
    // Adding a row at that stage as well would count the report twice.
    if (bound_) pushBackItem();
}

// Takes the holder and its row away together, so that row numbers and holder indices keep
// matching. The rows after it move up by one, so a row number kept from before must be looked up
// again with rowOf.
void BattleReportListView::removeRowAt(int row) {
    if (!hasHolder(row)) return;
    holders_.erase(holders_.begin() + row);
    removeItemAt(row);
}

void BattleReportListView::removeAllRows() {
    holders_.clear();
    removeAllItems();
}

void BattleReportListView::setReadState(int row, bool read) {
    if (!hasHolder(row)) return;
    holders_[static_cast<std::size_t>(row)].report.read = 1;
    if (auto* widget = dynamic_cast<BaseInfoItem*>(getCreatedWidgetAt(row))) widget->setRead(read);
}

void BattleReportListView::setSelectState(int row, bool selected) {
    if (!hasHolder(row)) return;
    holders_[static_cast<std::size_t>(row)].selected = selected;
    // A row that has no widget at the moment gives null here. Its holder already has the flag, and
    // onItemShow applies it when the row is shown.
    if (auto* widget = dynamic_cast<BaseInfoItem*>(getCreatedWidgetAt(row))) widget->setSelectState(selected);
}

// The pointer leads into holders_, so it must not be kept across adding or removing a report.
const BattleReportDataHolder* BattleReportListView::getDataAt(int row) const {
    return hasHolder(row) ? &holders_[static_cast<std::size_t>(row)] : nullptr;
}

int BattleReportListView::rowOf(int reportId) const {
    for (int row = 0; row < getDataCount(); ++row) {
        if (holders_[static_cast<std::size_t>(row)].report.id == reportId) return row;
    }
    return -1;
}

// A copy in row order: a position in it is a row number for as long as the list does not change.
std::vector<int> BattleReportListView::ids() const {
    std::vector<int> ids;
    for (const BattleReportDataHolder& holder : holders_) ids.push_back(holder.report.id);
    return ids;
}

void BattleReportListView::onItemShow(BaseInfoItem& row, int index) {
    if (!hasHolder(index)) return;
    const BattleReportDataHolder& holder = holders_[static_cast<std::size_t>(index)];
    row.prepareShow(std::make_unique<BattleReportInfoLogic>(row, holder.report));
    // A reused row may still carry the listener from its last showing. It is taken off before the
    // box is set, so that restoring a selection is not mistaken for a tap by the player.
    row.addMailCheckBoxEventListener(nullptr);
    row.setSelectState(holder.selected);
    row.addMailCheckBoxEventListener([this](BaseInfoItem& widget, BaseInfoItem::Box box, bool selected) {
        // The row number is asked for at the time of the tap and not captured, because deletes
        // shift rows: once row 2 has gone, the widget shown as row 5 stands at row 4.
        const int at = getCreatedWidgetIndex(&widget);
        if (box == BaseInfoItem::Box::Select && hasHolder(at))
            holders_[static_cast<std::size_t>(at)].selected = selected;
    });
    row.setOnOpen([this](BaseInfoItem& widget) {
        const int at = getCreatedWidgetIndex(&widget);
        if (hasHolder(at) && onOpen_) onOpen_(at);
    });
}

// ---- The filter

void BattleReportSelectBar::bind() {
    first_ = child("pnl_first");
    second_ = child("pnl_second");
    battle_ = child<CheckBox>("pnl_first/checkbox_battle");
    alarm_ = child<CheckBox>("pnl_first/checkbox_alarm");
    title_ = child<CheckBox>("pnl_second/checkbox_title");
    tabs_[0] = child<CheckBox>("pnl_second/checkbox_tab_1");
    tabs_[1] = child<CheckBox>("pnl_second/checkbox_tab_2");
    for (const char* label : {"pnl_second/lbl_select_title", "pnl_second/lbl_tab_1", "pnl_second/lbl_tab_2"}) {
        child(label);
    }
    battle_->setToggleListener([this](bool selected) { chooseCatalog(BattleReportCatalog::Battle, selected); });
    alarm_->setToggleListener([this](bool selected) { chooseCatalog(BattleReportCatalog::Alarm, selected); });
    // Ticking the title needs no action, since chooseCatalog does that itself when it opens the
    // tabs; only unticking it leads back.
    title_->setToggleListener([this](bool selected) {
        if (!selected) backToCatalogs();
    });
    tabs_[0]->setToggleListener([this](bool selected) { chooseTab(1, selected); });
    tabs_[1]->setToggleListener([this](bool selected) { chooseTab(2, selected); });
}

void BattleReportSelectBar::setCheckBoxesState(BattleReportCatalog catalog) {
    switch (catalog) {
        case BattleReportCatalog::All:
            battle_->setSelected(false);
            alarm_->setSelected(false);
            break;
        case BattleReportCatalog::Battle:
            battle_->setSelected(true);
            alarm_->setSelected(false);
            break;
        case BattleReportCatalog::Alarm:
            battle_->setSelected(false);
            alarm_->setSelected(true);
            break;
    }
}

void BattleReportSelectBar::chooseCatalog(BattleReportCatalog catalog, bool selected) {
    current_ = catalog;
    // Unticking a catalogue asks for all reports at once, without a slide.
    if (!selected) return fire(BattleReportCatalog::All, 0);
    const Tabs& tabs = catalog == BattleReportCatalog::Battle ? kBattleTabs : kAlarmTabs;
    title_->setSelected(true);
    (catalog == BattleReportCatalog::Battle ? alarm_ : battle_)->setSelected(false);
    // A catalogue opens with neither tab chosen, which the slide below reports as sub-type 0.
    for (CheckBox* tab : tabs_) tab->setSelected(false);
    setText("pnl_second/lbl_select_title", tr(tabs.title));
    setText("pnl_second/lbl_tab_1", tr(tabs.first));
    setText("pnl_second/lbl_tab_2", tr(tabs.second));
    slide(first_, -kBarWidth, second_, 0);
}

void BattleReportSelectBar::backToCatalogs() {
    // Set before the slide, because its callback reads current_ once the bar has come to rest and
    // must then report All.
    current_ = BattleReportCatalog::All;
    for (CheckBox* box : {battle_, alarm_, tabs_[0], tabs_[1]}) box->setSelected(false);
    slide(second_, kBarWidth, first_, 0);
}

// The leaving panel jumps to its place at once and only the incoming one is animated. It moves for
// 0.2 seconds and rests for another 0.2, so the listener is called about 0.4 seconds after the
// tap. The sub-type is fixed when the slide starts, while current_ is read at its end.
void BattleReportSelectBar::slide(Widget* away, float awayX, Widget* in, int subType) {
    away->setPositionX(awayX);
    in->stopAllActions();
    // The list follows once the bar has come to rest.
    in->runAction(sequence(moveTo(kSlideSeconds, {0, 0}), delay(kSlideSeconds),
                           call([this, subType] { fire(current_, subType); })));
}

void BattleReportSelectBar::chooseTab(int tab, bool selected) {
    // Unticking a tab widens the list to the whole catalogue again.
    if (!selected) return fire(current_, 0);
    fire(current_, tab);
    // Clears the other tab. Tabs count from 1 and the array from 0, so tab 1 clears tabs_[1] and
    // tab 2 clears tabs_[0].
    tabs_[tab == 1 ? 1 : 0]->setSelected(false);
}

void BattleReportSelectBar::fire(BattleReportCatalog catalog, int subType) {
    if (listener_) listener_(catalog, subType);
}

// ---- The dialog

BattleReportMainDialog::BattleReportMainDialog()
    : SlideDialog(DialogType::BattleReportMainDialog, "KarthaneUI/crossserver_ui_battle_report_dlg.json",
                  {.needsMask = false}) {}

void BattleReportMainDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom);
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kBackImage, kBackHeight)) addChild(back, -1);
    closeOn("img_title_back/btn_back");
    onTap("btn_delete", [this] { deleteSelected(); });
    onTap("btn_setread", [this] { markSelectedRead(); });
    onTap("btn_select_all", [this] { toggleSelectAll(); });
    Widget* items = child("panel_items");
    list_ = require<BattleReportListView>();
    list_->setContentSize(items->size());
    items->addChild(list_);
    // Kept off until a reply comes, so that a list which is still loading does not claim to be
    // empty.
    list_->setEmptyPanelEnabled(false);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyle::Light);
        empty->setContentOnly(tr("game_txt_listview_empty"));
    }
    list_->setOnOpen([this](int row) { openRow(row); });
    // The dialog holds its own reference, because the footer is taken off the list and put back as
    // pages run out and new ones appear.
    loadMore_ = require<HasMoreItemWidget>();
    loadMore_->setOnLoadMore([this] { onLoadMoreTapped(); });
    selectBar_ = require<BattleReportSelectBar>();
    selectBar_->setPosition({0, 0});
    child("pnl_select_bar")->addChild(selectBar_, 1);
    selectBar_->setCheckBoxesState(catalog_);
    // Added after the boxes have been set, so that showing the initial filter cannot request a
    // page.
    selectBar_->addReportCatalogChangeEventListener(
        [this](BattleReportCatalog catalog, int subType) { onCatalogChosen(catalog, subType); });
}

void BattleReportMainDialog::onShowDidEnd() {
    guideSignal("open_mail_dialog");
}

void BattleReportMainDialog::onExit() {
    SlideDialog::onExit();
    if (list_) list_->removeFooterView();
}

// Starts the list over but leaves catalog_ and subType_ alone, so a filter chosen earlier still
// applies.
void BattleReportMainDialog::prepareShow() {
    lastIndex_ = -1;
    total_ = 0;
    clearList();
    requestPage({0, kPageSize});
}

void BattleReportMainDialog::clearList() {
    list_->removeAllRows();
    setFooterShown(false);
}

void BattleReportMainDialog::onLoadMoreTapped() {
    // lastIndex_ moves only when a reply arrives, so a second tap before that would fetch the same
    // page twice.
    if (!loading_) loadMoreList();
}

void BattleReportMainDialog::setFooterShown(bool shown) {
    footerShown_ = shown;
    if (shown) {
        list_->setFooterView(loadMore_.get());
    } else {
        list_->removeFooterView();
    }
}

// loading_ goes up here and comes down with a reply for the current filter or with a failure. The
// filter is captured as it was sent, so that the reply can be compared with the one in force when
// it arrives.
void BattleReportMainDialog::requestPage(Page page) {
    loading_ = true;
    request(CrossBattle::GetReportRequest{.startIndex = page.first,
                                          .endIndex = page.last,
                                          .reportType = static_cast<int>(catalog_),
                                          .subType = subType_},
            [this, catalog = catalog_, subType = subType_](const CrossBattle::GetReportResponse& reply) {
                // A page of a filter that has changed since is not this list's.
                if (catalog != catalog_ || subType != subType_) return;
                if (reply.reports.empty()) {
                    guideSignal("close_mail_dialog");
                    list_->setTouchEnabled(true);
                }
                list_->setEmptyPanelEnabled(true);
                refreshReportList(reply.lastItemIndex, reply.totalCount, reply.reports);
                loading_ = false;
            },
            // A page that does not come leaves load-more to ask again.
            {.onFailure = [this] { loading_ = false; }});
}

// Appends a page and works out whether more follow. With 25 reports in total, a page ending at
// index 9 gives 9 < 24, so the footer is shown; one ending at 24 hides it. An empty result has a
// total of 0 and puts lastIndex_ back to -1.
void BattleReportMainDialog::refreshReportList(int lastIndex, int total, const std::vector<MemReport>& reports) {
    for (const MemReport& report : reports) list_->pushBack(report);
    total_ = std::max(total, 0);
    const bool more = lastIndex < total_ - 1;
    lastIndex_ = more ? lastIndex : total_ - 1;
    setFooterShown(more);
}

// Also called after a delete, when there may be nothing left to load. The empty panel is then
// allowed, in case the last row has gone.
void BattleReportMainDialog::loadMoreList() {
    const std::optional<Page> page = nextPage(lastIndex_, total_);
    if (!page) {
        list_->setEmptyPanelEnabled(true);
        return;
    }
    requestPage(*page);
}

// The new filter is stored before requestPage, which both sends and captures it. lastIndex_ and
// total_ keep their old values until the reply replaces them.
void BattleReportMainDialog::onCatalogChosen(BattleReportCatalog catalog, int subType) {
    catalog_ = catalog;
    subType_ = subType;
    list_->setEmptyPanelEnabled(false);
    clearList();
    requestPage({0, kPageSize});
}

// One selected row is enough to make this clear the whole selection. With 1 of 10 rows selected,
// the first tap clears it and the second selects all 10.
void BattleReportMainDialog::toggleSelectAll() {
    bool any = false;
    for (int row = 0; row < list_->getDataCount(); ++row) any = any || list_->getDataAt(row)->selected;
    for (int row = 0; row < list_->getDataCount(); ++row) list_->setSelectState(row, !any);
}

void BattleReportMainDialog::markSelectedRead() {
    std::vector<int> ids;
    for (int row = 0; row < list_->getDataCount(); ++row) {
        const BattleReportDataHolder& holder = *list_->getDataAt(row);
        // Reports that are already read are left out, and if none remain no request is sent. The
        // rows change at once, without waiting for the server.
        if (!holder.selected || holder.report.read == 1) continue;
        ids.push_back(holder.report.id);
        list_->setReadState(row, true);
    }
    if (!ids.empty()) sendRequest(CrossBattle::ReadReportInBatchRequest{.reportIds = ids});
}

void BattleReportMainDialog::deleteSelected() {
    std::vector<int> ids;
    for (int row = 0; row < list_->getDataCount(); ++row) {
        if (list_->getDataAt(row)->selected) ids.push_back(list_->getDataAt(row)->report.id);
    }
    if (ids.empty()) return showToast(ToastType::Fail, tr("toast_message_mail_delete_notselect"));
    // The delete may empty the list while a further page is still to come, so the panel stays off
    // until loadMoreList or a reply turns it on.
    list_->setEmptyPanelEnabled(false);
    deleteReports(ids);
}

// The rows stay until the server confirms, and the button stays unusable meanwhile so that the
// same delete is not sent twice from it.
void BattleReportMainDialog::deleteReports(const std::vector<int>& ids) {
    setUsable("btn_delete", false);
    request(CrossBattle::DelReportRequest{.delIds = ids},
            [this](const CrossBattle::DelReportResponse& reply) { onDeleted(reply.delIds, reply.totalCount); },
            // A refused delete leaves the button to try again.
            {.onFailure = [this] { setUsable("btn_delete", true); }});
}

void BattleReportMainDialog::onDeleted(const std::vector<int>& ids, int total) {
    // This has to come before the rows are removed: the next report is found from the place of the
    // deleted one, which must still be in the list.
    if (ids.size() == 1) moveDetailOn(ids.front());
    int removed = 0;
    for (int id : ids) {
        const int row = list_->rowOf(id);
        // An id may have no row any more, for example when the filter changed while the request
        // was on its way. Only rows really removed count towards the shift of lastIndex_.
        if (row < 0) continue;
        list_->removeRowAt(row);
        ++removed;
    }
    total_ = std::max(total, 0);
    // The later reports move down by as many places on the server. After 10 loaded reports
    // lastIndex_ is 9; deleting 3 makes it 6, so the next page starts at 7 and skips nothing.
    lastIndex_ -= removed;
    setUsable("btn_delete", true);
    if (list_->getDataCount() <= kFewRows) loadMoreList();
}

void BattleReportMainDialog::moveDetailOn(int deletedId) {
    BattleReportDetailDialog* detail = detail_.get();
    if (!detail) return;
    const std::optional<Step> next = stepAfterDelete(list_->ids(), deletedId);
    // The step's row is the place after the removal, but the deleted report is still listed, so
    // the holder is looked up by id. When row 1 of three goes, the step says row 1 of 2, while the
    // holder still stands at row 2.
    const BattleReportDataHolder* holder = next ? list_->getDataAt(list_->rowOf(next->id)) : nullptr;
    if (!holder) return detail->hideDialog();
    detail->prepareShow(*this, next->row, next->total, holder->report);
    detail->refreshWebView();
}

void BattleReportMainDialog::setItemRead(int reportId) {
    const int row = list_->rowOf(reportId);
    // A report that is no longer loaded has no row to mark.
    if (row < 0) return;
    list_->setReadState(row, true);
    list_->forceRefreshItem(row);
}

// Steps among the loaded reports only and wraps around at either end; it does not fetch a further
// page.
std::optional<Step> BattleReportMainDialog::pagedReport(int reportId, bool forward) const {
    return stepFrom(list_->ids(), reportId, forward);
}

void BattleReportMainDialog::openRow(int row) {
    const BattleReportDataHolder* holder = list_->getDataAt(row);
    if (!holder) return;
    // The total handed over is the number of loaded reports, the same count that stepping uses,
    // and not total_. The dialog is kept so that moveDetailOn can reach it after a delete.
    detail_ =
        openDialog<BattleReportDetailDialog>(*this, row, list_->getDataCount(), holder->report, CrossReportView{});
}
