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
        if (const auto listener = onTap_) listener(index);
        showPage(index);
    }));
}

void TabbedPages::showPage(int index) {
    if (index != index_) showPageAfresh(index);
}

void TabbedPages::showPageAfresh(int index) {
    if (index < 0 || index >= std::ssize(makers_)) return;
    index_ = index;
    selectTab_(index);
    removeChild(std::exchange(page_, nullptr));
    page_ = makers_[index]();
    if (page_ && page_->parent() != this) addChild(page_);
    if (const auto listener = onPage_) listener(index);
}
