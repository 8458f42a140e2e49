#include "ui/widgets/tabs/TabbedPages.h"

#include "ui/widgets/tabs/TabGroup.h"

void TabbedPages::setPages(TabGroup* tabs, std::vector<PageMaker> makers) {
    makers_ = std::move(makers);
    selectTab_ = tabs->lifetime().guard([tabs](int index) { tabs->selectButton(index); });
    tabs->addSwitchTabEventLisntener(lifetime().guard([this](int, int index) { showPage(index); }));
}

void TabbedPages::showPage(int index) {
    if (index == index_ || index < 0 || index >= std::ssize(makers_)) return;
    index_ = index;
    selectTab_(index);
    removeChild(std::exchange(page_, nullptr));
    page_ = makers_[index]();
    addChild(page_);
    if (const auto listener = onPage_) listener(index);
}
