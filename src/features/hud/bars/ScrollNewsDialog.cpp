#include "features/hud/bars/ScrollNewsDialog.h"

#include "engine/widgets/Label.h"
#include "protocol/Event.h"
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

constexpr float kRowWidth = 600;
constexpr float kContentWidth = 528;
/// Room above and below the text of a row of the server's news.
constexpr float kSystemRowExtra = 144;
constexpr float kSystemIconAbove = 111;
constexpr float kSystemTitleAbove = 112;
constexpr float kSystemRowGap = 5;
constexpr float kOwnRowGap = 20;
constexpr float kOwnTimeGap = 5;
constexpr Size kSystemContentSize{600, 625};
constexpr Size kOwnContentSize{600, 655};
constexpr auto kSystemEmptyStyle = EmptyListViewPanelStyle::Dark;
constexpr auto kOwnEmptyStyle = EmptyListViewPanelStyle::Light;

}  // namespace

ScrollNewsItem::ScrollNewsItem() : GameWidget("KarthaneUI/scrollnews_history_dialog_history_item.json") {}

void ScrollNewsItem::prepareShow(const MemGameNews& news) {
    setText("lbl_title", news.title);
    auto* content = find<Label>("lbl_content");
    content->setMarkupEnabled(true);
    content->setText(news.content);
    content->setSize({kContentWidth, 0});
    setText("text_add_time", TimeUtil::formatTimeSecondsToDataTime(news.time));
    const float height = content->textSize().height - 1;
    if (height <= 0) return;
    setSize({kRowWidth, height + kSystemRowExtra});
    content->setSize({kContentWidth, height + 1});
    if (auto* icon = childByPath("img_task")) icon->setPositionY(height + kSystemIconAbove);
    if (auto* title = childByPath("lbl_title")) title->setPositionY(height + kSystemTitleAbove);
}

ScrollNewsMyItem::ScrollNewsMyItem() : GameWidget("KarthaneUI/scrollnews_my_message.json") {}

float ScrollNewsMyItem::prepareShow(const MemGameNews& news) {
    auto* time = find<Label>("lbl_time");
    auto* content = find<Label>("lbl_content");
    if (!time || !content) return size().height;
    time->setText(TimeUtil::formatTimeSecondsToDataTime(news.time));
    content->setMarkupEnabled(true);
    content->setText(news.content);
    content->setSize({kRowWidth, 0});
    const float contentHeight = content->textSize().height;
    content->setSize({kRowWidth, contentHeight});
    setSize({kRowWidth, contentHeight + time->size().height + kOwnTimeGap});
    content->setPositionY(contentHeight / 2);
    time->setPositionY(contentHeight + kOwnTimeGap + time->size().height / 2);
    return size().height;
}

ScrollNewsDialog::ScrollNewsDialog()
    : SlideDialog(DialogType::ScrollNewsDialog, "KarthaneUI/scrollnews_history_dialog.json") {}

void ScrollNewsDialog::bind() {
    setSlideDirection(DialogSlideDirection::Top);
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
    page.fresh = true;
    page.nextStart = 0;
    current_ = tab;
    requestPage(tab, true);
    page.list->setEmptyPanelEnabled(false);
    page.list->getEmptyPanel()->setStyle(tab == System ? kSystemEmptyStyle : kOwnEmptyStyle);
    tabs_->selectButton(tab);
}

void ScrollNewsDialog::requestPage(int tab, bool busy) {
    Page& page = pages_[tab];
    request(GameNewsRequest{.newsType = tab, .startIndex = page.nextStart, .endIndex = page.nextStart + kPageSize - 1},
            [this](const GameNewsResponse& reply) { onNews(reply); }, {.busy = busy});
    page.nextStart += kPageSize;
}

void ScrollNewsDialog::onNews(const GameNewsResponse& reply) {
    for (Page& page : pages_) {
        page.list->setEmptyPanelEnabled(true);
        page.list->getEmptyPanel()->setContentOnly(tr("system_news_empty_txt_content"));
    }
    if (reply.newsType != current_) return;
    Page& page = pages_[current_];
    if (page.fresh) page.news.clear();
    const bool own = current_ == Own;
    content_->setSize(own ? kOwnContentSize : kSystemContentSize);
    setShown("window_back/img_time_back", !own);
    setShown("my_message", own);
    setShown("panel_content", !own);
    setShown("panel_content_my", own);
    page.news.insert(page.news.end(), reply.newsList.begin(), reply.newsList.end());
    page.list->setItemCount(page.news.size());
}

void ScrollNewsDialog::fillRow(int tab, Widget& row, int index) {
    Page& page = pages_[tab];
    if (index >= static_cast<int>(page.news.size())) return;
    float height = 0;
    if (tab == System) {
        auto& item = static_cast<ScrollNewsItem&>(row);
        item.prepareShow(page.news[static_cast<std::size_t>(index)]);
        height = item.size().height + (index > 0 ? kSystemRowGap : 0);
    } else {
        height = static_cast<ScrollNewsMyItem&>(row).prepareShow(page.news[static_cast<std::size_t>(index)]) +
                 (index > 0 ? kOwnRowGap : 0);
    }
    page.list->notifyItemHeightChange(index, height);
    if (index + 1 == page.nextStart) {
        page.fresh = false;
        requestPage(tab, false);
    }
}
