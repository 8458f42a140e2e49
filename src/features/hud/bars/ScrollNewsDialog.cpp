/*
 * Shows the news history in two tabs, each with its own Page of news, list and next index.
 * switchToTab() asks for the first ten, onNews() stores the reply and sets the item count, and the
 * list has its rows filled by fillRow(), which reports their heights and asks for the next ten at
 * the last index requested. Page.fresh tells onNews() whether a reply replaces the news or adds to
 * it. bind() has to run before a tab is chosen, since it finds the lists.
 */
#include "features/hud/bars/ScrollNewsDialog.h"

#include "engine/text/TextNode.h"
#include "engine/widgets/Label.h"
#include "platform/SupportPlatform.h"
#include "protocol/Event.h"
#include "ui/dialog/types/Hud.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using VTProtocol::Event::GameNewsRequest;
using VTProtocol::Event::GameNewsResponse;

namespace {

/// The tabs stand in the order of the news types.
NewsType newsOf(int tab) {
    // Tab takes its values from NewsType, so the cast holds. The same values index pages_ and the
    // tables below, so they have to stay 0 and 1.
    return static_cast<NewsType>(tab);
}

constexpr float kRowWidth = 600;
constexpr float kContentWidth = 528;
/// Room above and below the text of a row of the server's news.
constexpr float kSystemRowExtra = 144;
constexpr float kSystemIconAbove = 111;
constexpr float kSystemTitleAbove = 112;
/// Between the rows of each tab.
constexpr float kRowGaps[] = {5, 20};
constexpr float kOwnTimeGap = 5;
/// By tab.
constexpr Size kContentSizes[] = {{600, 625}, {600, 655}};
constexpr EmptyListViewPanelStyle kEmptyStyles[] = {EmptyListViewPanelStyle::Dark, EmptyListViewPanelStyle::Light};

}  // namespace

float ScrollNewsRow::showContent(const MemGameNews& news, float width) {
    auto* content = find<Label>("lbl_content");
    content->setMarkupEnabled(true);
    content->setText(news.content);
    content->setSize({width, 0});
    return content->textSize().height;
}

void ScrollNewsRow::showTime(std::string_view path, const MemGameNews& news) {
    setText(path, TimeUtil::formatTimeSecondsToDataTime(news.time));
}

ScrollNewsItem::ScrollNewsItem() : ScrollNewsRow("KarthaneUI/scrollnews_history_dialog_history_item.json") {}

void ScrollNewsItem::bind() {
    auto* content = child<Label>("lbl_content");
    content->setTouchEnabled(true);
    content->setTapListener([content] {
        if (const std::string* link = content->textNode()->linkAt(content->lastTouch().location)) {
            SupportPlatform::openLinkInBrowser(*link);
        }
    });
}

float ScrollNewsItem::prepareShow(const MemGameNews& news) {
    setText("lbl_title", news.title);
    showTime("text_add_time", news);
    // The layout's height holds a text of one point; a taller text grows the row and lifts the title with it.
    const float height = showContent(news, kContentWidth) - 1;
    // A text of one point or less leaves the row as it is. One of 61 gives a height of 60: the row
    // becomes 204 tall and the label 61, with the icon at 171 and the title at 172.
    if (height <= 0) return size().height;
    setSize({kRowWidth, height + kSystemRowExtra});
    find<Label>("lbl_content")->setSize({kContentWidth, height + 1});
    if (auto* icon = childByPath("img_task")) icon->setPositionY(height + kSystemIconAbove);
    if (auto* title = childByPath("lbl_title")) title->setPositionY(height + kSystemTitleAbove);
    return size().height;
}

ScrollNewsMyItem::ScrollNewsMyItem() : ScrollNewsRow("KarthaneUI/scrollnews_my_message.json") {}

float ScrollNewsMyItem::prepareShow(const MemGameNews& news) {
    auto* time = find<Label>("lbl_time");
    auto* content = find<Label>("lbl_content");
    if (!time || !content) return size().height;
    showTime("lbl_time", news);
    const float contentHeight = showContent(news, kRowWidth);
    content->setSize({kRowWidth, contentHeight});
    // The text lies below and the time above, 5 apart. A text of 40 and a time label of 20 make a
    // row of 65, with the text placed at 20 and the time at 55, the middle of each.
    setSize({kRowWidth, contentHeight + time->size().height + kOwnTimeGap});
    content->setPositionY(contentHeight / 2);
    time->setPositionY(contentHeight + kOwnTimeGap + time->size().height / 2);
    return size().height;
}

ScrollNewsDialog::ScrollNewsDialog()
    : BaseDialog(DialogType::ScrollNewsDialog, "KarthaneUI/scrollnews_history_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void ScrollNewsDialog::bind() {
    tabs_ = child<TabGroup>("title_back/tabs");
    tabs_->addSwitchTabEventLisntener([this](int, int tab) { switchToTab(tab); });
    content_ = child("panel_content");
    pages_[System].list = child<DynamicAnimateVListView>("panel_content/list");
    pages_[Own].list = child<DynamicAnimateVListView>("panel_content_my/list");
    child("my_message");
    child("window_back/img_time_back/lbl_time");
    pages_[System].list->setRows<ScrollNewsItem>(
        0, [this](ScrollNewsItem& row, int index) { fillRow(System, row, index); });
    pages_[Own].list->setRows<ScrollNewsMyItem>(0,
                                                [this](ScrollNewsMyItem& row, int index) { fillRow(Own, row, index); });
    onTap("btn_close", [this] {
        for (Page& page : pages_) page.list->setEnabled(false);
        hideDialog();
    });
    schedule("second", 1, [this](float) {
        setText("window_back/img_time_back/lbl_time",
                TimeUtil::formatTimeSecondsToUTCDateTime(
                    static_cast<std::int64_t>(ServerClock::getInstance().getShowTimeSeconds())));
    });
}

void ScrollNewsDialog::switchToTab(int tab) {
    if (tab != System && tab != Own) return;
    Page& page = pages_[tab];
    // The old news stays in place until the reply comes, since onNews() clears it while `fresh` is
    // set. That also keeps two replies for the first page from doubling the rows.
    page.fresh = true;
    page.nextStart = 0;
    current_ = tab;
    requestPage(tab, true);
    // The empty panel is off until a reply, or it could show while the news is still on its way.
    page.list->setEmptyPanelEnabled(false);
    page.list->getEmptyPanel()->setStyle(kEmptyStyles[tab]);
    tabs_->selectButton(tab);
}

void ScrollNewsDialog::requestPage(int tab, bool busy) {
    Page& page = pages_[tab];
    // The end index is included: the first request asks for 0 to 9, the second for 10 to 19.
    request(
        GameNewsRequest{
            .newsType = newsOf(tab), .startIndex = page.nextStart, .endIndex = page.nextStart + kPageSize - 1},
        [this](const GameNewsResponse& reply) { onNews(reply); }, {.busy = busy});
    // Moved on at sending, not at the reply, so a row filled again in the meantime does not ask
    // for the same page twice.
    page.nextStart += kPageSize;
}

void ScrollNewsDialog::onNews(const GameNewsResponse& reply) {
    for (Page& page : pages_) {
        page.list->setEmptyPanelEnabled(true);
        page.list->getEmptyPanel()->setContentOnly(tr("system_news_empty_txt_content"));
    }
    // A reply for the tab the player has left is dropped; coming back to that tab starts it again
    // from 0.
    if (reply.newsType != newsOf(current_)) return;
    Page& page = pages_[current_];
    if (page.fresh) page.news.clear();
    const bool own = current_ == Own;
    content_->setSize(kContentSizes[current_]);
    setShown("window_back/img_time_back", !own);
    setShown("my_message", own);
    setShown("panel_content", !own);
    setShown("panel_content_my", own);
    page.news.insert(page.news.end(), reply.newsList.begin(), reply.newsList.end());
    page.list->setItemCount(page.news.size());
}

void ScrollNewsDialog::fillRow(int tab, ScrollNewsRow& row, int index) {
    Page& page = pages_[tab];
    if (index >= static_cast<int>(page.news.size())) return;
    const float height = row.prepareShow(page.news[static_cast<std::size_t>(index)]);
    // The gap is counted into the row's height, and the first row has none: with a gap of 5, a row
    // of 204 is reported as 204 at index 0 and as 209 further down.
    page.list->notifyItemHeightChange(index, height + (index > 0 ? kRowGaps[tab] : 0));
    // nextStart is one past the last index asked for: after the first page it is 10, so the row at
    // 9 asks for more. If that page brought only seven rows, index 9 is not reached and loading
    // ends. `fresh` is cleared first so that the reply adds to the rows.
    if (index + 1 == page.nextStart) {
        page.fresh = false;
        requestPage(tab, false);
    }
}
