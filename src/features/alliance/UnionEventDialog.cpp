/*
 * Shows an alliance's log and its members' battle reports in one window, with a panel for the
 * chosen tab alone. The window makes that panel, adds it and calls its prepareShow, which asks the
 * server for page 0. Replies are appended to the panel's lines and the list is given the new
 * count; filling a row can then ask for the next page. The log panel draws its rows from a second,
 * filtered copy of its lines, which refresh rebuilds whenever the lines or the filter change. A
 * PageCursor decides whether a page may be asked for, and hears of both replies and failures.
 */
#include "features/alliance/UnionEventDialog.h"

#include "data/UnionUtil.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "features/alliance/AllianceRows.h"
#include "protocol/Union.h"
#include "routes/Chat.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace alliance;
using namespace engine;
using namespace VTProtocol::Union;

namespace {

constexpr auto kTabOn = "KarthaneUI/common_ui/common_ui_tab_secondary_two_on.png";
constexpr auto kTabOff = "KarthaneUI/common_ui/common_ui_tab_secondary_two.png";
constexpr int kPanelZ = 2;
constexpr float kValueGap = 5;

/// The filter's boxes and what each lets through.
struct FilterBox {
    const char* path;
    UnionEventFilter filter;
};
// Both bind and select walk this table, so the boxes they set stay the same ones.
constexpr FilterBox kBoxes[] = {{"img_top/chk_member", UnionEventFilter::Members},
                                {"img_top/chk_relation", UnionEventFilter::Relations},
                                {"img_top/chk_all", UnionEventFilter::All}};

/// Lines up values after the wider of their two titles.
void alignPair(GameWidget& row, const char* firstTitle, const char* first, const char* secondTitle,
               const char* second) {
    auto* a = row.child<Label>(firstTitle);
    auto* b = row.child<Label>(secondTitle);
    // Both values get the same offset: with titles 60 and 84 wide, each value starts 89 from its
    // title.
    const float widest = widestText({a, b}) + kValueGap;
    placeBeside(*a, *row.child(first), widest);
    placeBeside(*b, *row.child(second), widest);
}

}  // namespace

// ---- The log

void UnionEventItem::prepareShow(const MemUnionEventListItem& line) {
    setText("lbl_event", line.content);
    setText("lbl_time", TimeUtil::formatTimeSecondsToDataTime(line.evttime));
}

void UnionEventEventPanel::bind() {
    for (const FilterBox& box : kBoxes) {
        auto* check = child<CheckBox>(box.path);
        // The box ticked at the start has to match the default of filter_, which is All.
        check->setSelected(box.filter == UnionEventFilter::All);
        const UnionEventFilter filter = box.filter;
        // The new tick state is ignored, because select sets the boxes itself. Tapping the box
        // already chosen therefore leaves it chosen.
        check->setToggleListener([this, filter](bool) { select(filter); });
    }
    list_ = child<DynamicAnimateVListView>("pnl_list_back/list_event");
    list_->setRows<UnionEventItem>(0, [this](UnionEventItem& row, int index) { fillRow(row, index); });
}

void UnionEventEventPanel::prepareShow() {
    getPage(0);
}

void UnionEventEventPanel::getPage(int page) {
    // The cursor can turn a page down, for instance when rows ask again while being redrawn, and
    // then nothing is sent.
    if (!pages_.ask(page)) return;
    request(GetUnionEventRequest{.page = page},
            [this](const GetUnionEventRespons& reply) {
                pages_.received(reply.page, reply.pageCount);
                if (reply.page == 0) {
                    // Page 0 starts the log afresh. Clearing filtered_ as well makes refresh count
                    // its new lines from zero.
                    lines_.clear();
                    filtered_.clear();
                    list_->removeAllItems();
                }
                lines_.insert(lines_.end(), reply.eventList.begin(), reply.eventList.end());
                refresh(true);
            },
            {.busy = false, .onFailure = [this] { pages_.failed(); }});
}

void UnionEventEventPanel::select(UnionEventFilter filter) {
    for (const FilterBox& box : kBoxes) child<CheckBox>(box.path)->setSelected(box.filter == filter);
    filter_ = filter;
    refresh(false);
}

void UnionEventEventPanel::refresh(bool keepRows) {
    // The count before the rebuild tells whether anything was gained. With the Members filter on 6
    // lines, a page that adds none leaves 6 <= 6 and the next page is asked for; one that adds 2
    // gives 8 and the loading stops. After a change of filter this is the old filter's count, so
    // going from 20 lines to 6 also asks for a page.
    const std::size_t before = filtered_.size();
    filtered_.clear();
    if (!keepRows) list_->removeAllItems();
    for (const MemUnionEventListItem& line : lines_) {
        if (passes(line, filter_)) filtered_.push_back(line);
    }
    list_->setItemCount(filtered_.size());
    list_->refreshItems();
    // A filter keeps loading until a page brings lines that pass it, or the pages run out.
    if (filter_ != UnionEventFilter::All && filtered_.size() <= before && pages_.more()) getPage(pages_.next());
}

void UnionEventEventPanel::fillRow(UnionEventItem& row, int index) {
    const int count = static_cast<int>(filtered_.size());
    if (index < 0 || index >= count) return;
    // Rows are numbered by the filtered lines, not by lines_, so the count given to the cursor
    // must be the filtered one too.
    row.prepareShow(filtered_[static_cast<std::size_t>(index)]);
    if (pages_.dueAt(index, count, 1)) getPage(pages_.next());
}

// ---- The reports

void UnionReportItem::bind() {
    // The titles are not changed by prepareShow, so lining up once here is enough for whatever the
    // row shows later.
    alignPair(*this, "lbl_my_name_title", "lbl_name", "lbl_my_position_title", "lbl_position");
    alignPair(*this, "lbl_enemy_name_title", "lbl_enemy_name", "lbl_enemy_union_title", "lbl_enemy_union");
    setTouchEnabled(true);
    // The listeners read line_ when tapped, so a row that has been filled again opens the report
    // it shows now.
    setTapListener([this] { routes::showAllianceReport(reportOfLine(line_)); });
    onTap("btn_check", [this] { routes::showAllianceReport(reportOfLine(line_)); });
}

void UnionReportItem::prepareShow(const MemUnionReportListItem& line) {
    line_ = line;
    const auto kind = reportKindOf(line.type);
    // A type without a known kind gets an empty text and no tag picture; the rest of the row is
    // still filled.
    setText("lbl_type", kind ? tr(kind->name) : "");
    setShown("img_tag_back", kind.has_value());
    if (kind) setImage("img_tag_back", kind->tag);
    // Both the tag and the name are needed, or the title and value are hidden together. They are
    // set either way, since a reused row may still show the last enemy's alliance.
    const bool enemyUnion = !line.enemyTag.empty() && !line.enemyUnion.empty();
    setShown("lbl_enemy_union", enemyUnion);
    setShown("lbl_enemy_union_title", enemyUnion);
    if (enemyUnion) setText("lbl_enemy_union", "[" + line.enemyTag + "] " + line.enemyUnion);
    setText("lbl_enemy_name", line.enemy);
    setText("lbl_happen_position", placeText(line.happencity, line.happencid));
    setText("lbl_time", TimeUtil::formatTimeSecondsToDataTime(line.time));
    setText("lbl_name", line.memberName);
    setText("lbl_position", UnionUtil::getUnionPositionName(line.memberPos));
}

void UnionEventReportPanel::bind() {
    list_ = child<DynamicAnimateVListView>("pnl_list_back/list_report");
    list_->setRows<UnionReportItem>(0, [this](UnionReportItem& row, int index) {
        const int count = static_cast<int>(lines_.size());
        if (index < 0 || index >= count) return;
        row.prepareShow(lines_[static_cast<std::size_t>(index)]);
        if (pages_.dueAt(index, count, 1)) getPage(pages_.next());
    });
}

void UnionEventReportPanel::getPage(int page) {
    if (!pages_.ask(page)) return;
    request(GetUnionReportRequest{.page = page},
            [this](const GetUnionReportRespons& reply) {
                pages_.received(reply.page, reply.pageCount);
                lines_.insert(lines_.end(), reply.reportList.begin(), reply.reportList.end());
                list_->setItemCount(lines_.size());
                list_->refreshItems();
                // The notice depends on all the lines held, so an empty later page does not bring
                // it up.
                if (lines_.empty()) emptyText(*list_, tr("union_event_report_empty"));
            },
            {.onFailure = [this] { pages_.failed(); }});
}

// ---- The window

UnionEventDialog::UnionEventDialog()
    : BaseDialog(DialogType::UnionEventDialog, "KarthaneUI/game_main_ui_union_dlg_event_pnl.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void UnionEventDialog::bind() {
    dressPage(*this, Ground::Dark, tr("union_tab_txt_event"));
    onTap("btn_event", [this] { switchToPanel(UnionEventPanelIndex::Events); });
    onTap("btn_report", [this] { switchToPanel(UnionEventPanelIndex::Reports); });
}

void UnionEventDialog::onShowDidEnd() {
    prepareShow();
}

void UnionEventDialog::switchToPanel(UnionEventPanelIndex tab) {
    // The check on panel_ lets the first call through: shown_ already says Events before any panel
    // exists. The same check makes a tab try again if its panel could not be created.
    if (panel_ && tab == shown_) return;
    if (panel_) panel_->removeFromParent();
    shown_ = tab;
    if (tab == UnionEventPanelIndex::Events) {
        auto* events = create<UnionEventEventPanel>();
        panel_ = events;
        if (events) addChild(events, kPanelZ), events->prepareShow();
    } else {
        auto* reports = create<UnionEventReportPanel>();
        panel_ = reports;
        if (reports) addChild(reports, kPanelZ), reports->prepareShow();
    }
    child<Button>("btn_event")->loadTextureNormal(tab == UnionEventPanelIndex::Events ? kTabOn : kTabOff);
    child<Button>("btn_report")->loadTextureNormal(tab == UnionEventPanelIndex::Reports ? kTabOn : kTabOff);
}
