/*
 * Keeps a list of need rows in step with the needs a caller passes in. fillFrom reuses rows by
 * index, adds those it lacks, drops the surplus and shades the rest in turn. The met check and the
 * scrolling read the rows back from the list, which is their one store.
 */
#include "ui/widgets/KTNeedPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/ListView.h"

using namespace engine;

namespace {

constexpr std::string_view kTitleBar = "img_upgrade_need_back/img_upgrade_title_back";

}  // namespace

void KTNeedPanel::bind() {
    back_ = child("img_upgrade_need_back");
    titleBar_ = child(kTitleBar);
    list_ = child<ListView>("img_upgrade_need_back/list_need");
}

void KTNeedPanel::onSizeChanged() {
    if (!list_) return;
    back_->setSize(size());
    list_->setHeight(size().height - kTitleHeight);
    titleBar_->setPositionY(size().height - kTitleHeight / 2);
}

void KTNeedPanel::setTitle(std::string_view label, std::string_view text) {
    setText(fmt::format("{}/{}", kTitleBar, label), text);
}

void KTNeedPanel::addItem(KTNeedItem* row) {
    if (!row) return;
    row->setAlwaysOk(alwaysOk_);
    list_->pushBackItem(row);
    shadeRows();
}

std::vector<KTNeedItem*> KTNeedPanel::rows() const {
    std::vector<KTNeedItem*> rows;
    for (Widget* item : list_->items()) {
        if (auto* row = dynamic_cast<KTNeedItem*>(item)) rows.push_back(row);
    }
    return rows;
}

bool KTNeedPanel::isMeet() const {
    // True for an empty list.
    return std::ranges::all_of(rows(), &KTNeedItem::isMet);
}

void KTNeedPanel::showFirstUnmet() {
    const std::vector<KTNeedItem*> all = rows();
    const auto unmet = std::ranges::find_if(all, [](const KTNeedItem* row) { return !row->isMet(); });
    if (unmet == all.end()) return;
    list_->refreshView();
    float whole = 0;
    float throughUnmet = 0;
    for (auto row = all.begin(); row != all.end(); ++row) {
        whole += (*row)->size().height;
        if (row <= unmet) throughUnmet = whole;
    }
    const float shown = list_->size().height;
    if (whole <= shown) return;
    // Ten rows of 64 in a view of 320, the eighth unmet: 100 * (512 - 320) / (640 - 320) = 60,
    // which brings that row to the lower edge. A row within the first screen gives a negative
    // value, clamped to 0.
    list_->jumpToPercentVertical(std::clamp(100 * (throughUnmet - shown) / (whole - shown), 0.0f, 100.0f));
}

template <class Need>
void KTNeedPanel::fillRow(int index, const Need& need) {
    if (index == list_->itemCount()) addItem(create<KTNeedItem>());
    if (auto* row = dynamic_cast<KTNeedItem*>(list_->itemAt(index))) {
        // Reused rows may hold an older flag, as the panel's setter doesn't touch them.
        row->setAlwaysOk(alwaysOk_);
        row->refresh(need);
    }
}

void KTNeedPanel::fillFrom(int firstRow, const Amounts& amounts, const Conditions& conditions) {
    // While the caller's first row is absent, filling starts at 0, so that no index is skipped.
    int next = std::min(firstRow, list_->itemCount());
    for (const MemKTNeedItem& need : amounts) fillRow(next++, need);
    for (const MemKTNeedItem2& need : conditions) fillRow(next++, need);
    while (list_->itemCount() > next) list_->removeLastItem();
    shadeRows();
}

void KTNeedPanel::shadeRows() {
    // Counted from the end, so that the last row is always shaded.
    const std::vector<KTNeedItem*> all = rows();
    // Three rows shade the first and third, four the second and fourth.
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->showBackImage((all.size() + i) % 2 == 1);
}
