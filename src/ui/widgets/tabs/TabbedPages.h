#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/Layout.h"

class TabGroup;

/// Shows one page for each tab of a group. A page is made when its tab is chosen, so it always starts from fresh data,
/// and is gone when another is.
///
///     pages_->setPages(tabs, {[this] { return makeInfoPanel(); }, [] { return create<QueuePanel>(); }});
///     pages_->showPage(0);
///     if (auto* queue = pages_->current<QueuePanel>()) queue->refresh();
class TabbedPages : public engine::Layout {
public:
    using PageMaker = std::function<engine::Widget*()>;

    /// Pages that cover `place`, in front of what it holds. Null when it cannot be made.
    static TabbedPages* placeIn(engine::Widget& place, std::optional<int> z = {});

    /// Makes a `Page` and fills it through its `prepareShow` once it is in place, for a page that reads where it
    /// stands while it fills.
    template <class Page>
    PageMaker filledInPlace() {
        return [this]() -> engine::Widget* {
            auto* page = engine::create<Page>();
            if (!page) return nullptr;
            addChild(page);
            page->prepareShow();
            return page;
        };
    }

    /// Takes over the group's switch listener. No page shows yet.
    void setPages(TabGroup* tabs, std::vector<PageMaker> makers);
    /// Selects the tab too. The page that is showing stays as it is, or hears of it when `setShownAgain` asked so. A
    /// maker that gives nothing leaves the place empty, and the next choice of its tab tries again.
    void showPage(int index);
    /// The same, but the page is made afresh even when it is the one showing, for a page that shows what has just
    /// changed.
    void showPageAfresh(int index);
    /// Shows a page that is made already, as the one of its tab, for a page that must stand before any tab is chosen
    /// (a window's first page, made with the window). Needs no tabs yet.
    void showMadePage(int index, engine::Widget* page);
    /// Takes the page that is showing away, so that the next choice of its tab makes it again (a window that shows
    /// another of its kind under the same tabs). The index stays.
    void removePage();
    /// Called when code chooses the tab that is showing, with its page, in place of nothing: a page that refills
    /// itself rather than being made again.
    void setShownAgain(std::function<void(engine::Widget& page)> refresh) { onShownAgain_ = std::move(refresh); }
    /// Called after each change of page, by a tap or from code.
    void setPageListener(std::function<void(int index)> listener) { onPage_ = std::move(listener); }
    /// Called when a tap on a tab is about to change the page, before it does: what the player's tap tells (the
    /// tutorial's signals), apart from what code shows.
    void setTabTapListener(std::function<void(int index)> listener) { onTap_ = std::move(listener); }

    /// -1 until a page shows.
    int currentIndex() const { return index_; }
    /// Null unless the page that shows is a `Page`.
    template <class Page = engine::Widget>
    Page* current() const {
        return dynamic_cast<Page*>(page_.get());
    }

private:
    void change(int index, const PageMaker& make);

    engine::Ref<engine::Widget> page_;
    std::vector<PageMaker> makers_;
    std::function<void(int)> selectTab_;
    std::function<void(int)> onPage_;
    std::function<void(int)> onTap_;
    std::function<void(engine::Widget&)> onShownAgain_;
    int index_ = -1;
};
