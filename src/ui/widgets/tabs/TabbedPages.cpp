/*
 * Swaps one page for another as tabs are chosen. Taps come in through the group's switch listener
 * and calls from code through showPage; both lead to change, which selects the tab, drops the old
 * page, makes the new one and reports it.
 */
#include "ui/widgets/tabs/TabbedPages.h"

#include "ui/widgets/tabs/TabGroup.h"

TabbedPages* TabbedPages::placeIn(engine::Widget& place, std::optional<int> z) {
    auto* pages = engine::create<TabbedPages>();
    if (!pages) return nullptr;
    pages->setSize(place.size());
    place.addChild(pages, z);
    return pages;
}

void TabbedPages::setPages(TabGroup* tabs, std::vector<PageMaker> makers) {
    makers_ = std::move(makers);
    selectTab_ = tabs->lifetime().guard([tabs](int index) { tabs->selectButton(index); });
    tabs->addSwitchTabEventLisntener(lifetime().guard([this](int, int index) {
        // The tap listener runs while the old page still stands. Selecting the tab again in change
        // calls no switch listener, so this does not loop.
        if (const auto listener = onTap_) listener(index);
        showPage(index);
    }));
}

void TabbedPages::showPage(int index) {
    // A null page_, after removePage or a maker that gave nothing, makes the page again even for
    // the same index.
    if (index != index_ || !page_) return showPageAfresh(index);
    if (const auto refresh = onShownAgain_) refresh(*page_);
}

void TabbedPages::showMadePage(int index, engine::Widget* page) {
    change(index, [page] { return page; });
}

void TabbedPages::removePage() {
    removeChild(std::exchange(page_, nullptr));
}

void TabbedPages::showPageAfresh(int index) {
    if (index >= 0 && index < std::ssize(makers_)) change(index, makers_[index]);
}

void TabbedPages::change(int index, const PageMaker& make) {
    index_ = index;
    if (selectTab_) selectTab_(index);
    removeChild(std::exchange(page_, nullptr));
    page_ = make();
    // A page from filledInPlace has already added itself, so it must not be added twice.
    if (page_ && page_->parent() != this) addChild(page_);
    if (const auto listener = onPage_) listener(index);
}
