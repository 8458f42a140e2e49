/*
 * Keeps the mark on one row in step with taps. setChoices builds a widget for each label and gives
 * it a callback that carries its index; a tap runs select, which rewrites the flag of each row,
 * and then reports the index. The choice is held only in the rows' own flags, and selected reads
 * it back from there.
 */
#include "ui/widgets/lists/SingleChoiceList.h"

#include "engine/widgets/ListView.h"

void SingleChoiceItem::bind() {
    child("img_selected");
    setTouchEnabled(true);
    setTapListener([this] {
        if (tapped_) tapped_();
    });
}

void SingleChoiceItem::prepareShow(const std::string& label) {
    label_ = label;
    setText("lbl_name", label);
    setSelected(false);
}

void SingleChoiceItem::setSelected(bool selected) {
    selected_ = selected;
    setShown("img_selected", selected);
}

void SingleChoiceList::setChoices(const std::vector<std::string>& labels) {
    list_->removeAllItems();
    rows_.clear();
    for (const std::string& label : labels) {
        auto* row = engine::create<SingleChoiceItem>(rowLayout_);
        if (!row) return;
        row->prepareShow(label);
        const std::size_t index = rows_.size();
        row->setTapped([this, index] {
            // Marking comes first, so a listener that asks selected() already gets the new index.
            select(index);
            if (onSelect_) onSelect_(index);
        });
        list_->pushBackItem(row);
        rows_.push_back(row);
    }
}

void SingleChoiceList::select(std::optional<std::size_t> index) {
    // An empty optional equals no index, so it clears the marks: with three rows, 1 gives false,
    // true, false and nullopt gives three times false.
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setSelected(index == i);
}

std::optional<std::size_t> SingleChoiceList::selected() const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->isSelected()) return i;
    }
    return std::nullopt;
}
