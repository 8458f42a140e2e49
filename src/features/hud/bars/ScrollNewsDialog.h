#pragma once

#include <array>
#include <vector>

#include "data/records/User.h"
#include "ui/dialog/SlideDialog.h"

class DynamicAnimateVListView;
class TabGroup;

namespace VTProtocol::Event {
struct GameNewsResponse;
}

/// A row of the server's news: a title, the text, and when it was written.
class ScrollNewsItem : public GameWidget {
public:
    ScrollNewsItem();
    void prepareShow(const MemGameNews& news);
};

/// A row of the player's own news. It is as tall as its text.
class ScrollNewsMyItem : public GameWidget {
public:
    ScrollNewsMyItem();
    /// The row's height.
    float prepareShow(const MemGameNews& news);
};

/// The history of the news line: the server's news and the player's own, loaded ten at a time as the player scrolls
/// down.
class ScrollNewsDialog : public SlideDialog {
public:
    enum Tab { System = 0, Own = 1 };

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
    void fillRow(int tab, engine::Widget& row, int index);

    std::array<Page, 2> pages_;
    TabGroup* tabs_ = nullptr;
    engine::Widget* content_ = nullptr;
    int current_ = -1;
};
