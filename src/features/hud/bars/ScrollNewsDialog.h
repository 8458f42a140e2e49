#pragma once

#include <array>
#include <vector>

#include "data/kinds/Hud.h"
#include "data/records/User.h"
#include "ui/dialog/BaseDialog.h"

class DynamicAnimateVListView;
class TabGroup;

namespace VTProtocol::Event {
struct GameNewsResponse;
}

/// A row of the news history: one piece of news, as tall as its text.
class ScrollNewsRow : public GameWidget {
public:
    using GameWidget::GameWidget;
    /// Fills the row and answers its height.
    virtual float prepareShow(const MemGameNews& news) = 0;

protected:
    /// Puts the news's text into its markup label, as wide as `width`, and answers the text's height.
    float showContent(const MemGameNews& news, float width);
    /// When the news was written.
    void showTime(std::string_view path, const MemGameNews& news);
};

/// A row of the server's news: a title, the text, and when it was written.
class ScrollNewsItem : public ScrollNewsRow {
public:
    ScrollNewsItem();
    float prepareShow(const MemGameNews& news) override;

protected:
    /// Links in the text open in the browser.
    void bind() override;
};

/// A row of the player's own news: when, and what.
class ScrollNewsMyItem : public ScrollNewsRow {
public:
    ScrollNewsMyItem();
    float prepareShow(const MemGameNews& news) override;
};

/// The history of the news line: the server's news and the player's own, loaded ten at a time as the player scrolls
/// down.
class ScrollNewsDialog : public BaseDialog {
public:
    enum Tab { System = static_cast<int>(NewsType::General), Own = static_cast<int>(NewsType::Own) };

    ScrollNewsDialog();

    void prepareShow() { switchToTab(System); }
    void switchToTab(int tab);
    int currentTab() const { return current_; }
    int rowCount(Tab tab) const { return static_cast<int>(pages_[tab].news.size()); }

protected:
    void bind() override;

private:
    static constexpr int kPageSize = 10;

    struct Page {
        std::vector<MemGameNews> news;
        DynamicAnimateVListView* list = nullptr;
        int nextStart = 0;
        bool fresh = false;
    };

    void requestPage(int tab, bool busy);
    void onNews(const VTProtocol::Event::GameNewsResponse& reply);
    void fillRow(int tab, ScrollNewsRow& row, int index);

    std::array<Page, 2> pages_;
    TabGroup* tabs_ = nullptr;
    engine::Widget* content_ = nullptr;
    int current_ = -1;
};
