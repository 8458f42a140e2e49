#pragma once

#include <string>
#include <vector>

#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"

/// A dialog that slides up from the bottom with every row of a block that shows only its first few: one recycling
/// list over the records, each row filled with its record and its index.
template <class Record, class Row>
class EventFullListDialog : public BaseDialog {
public:
    void prepareShow(const std::vector<Record>& records) {
        records_ = records;
        list_->template setRows<Row>(records_.size(),
                                     [this](Row& row, int index) { row.prepareShow(records_[index], index); });
    }

protected:
    EventFullListDialog(DialogKind kind, std::string layout)
        : BaseDialog(kind, std::move(layout), DialogMotion::slide()) {}

    void bind() override {
        closeOn("img_back/btn_close");
        engine::Widget* area = child("img_back/pnl_list_back");
        // The list of the layout, or one as large as its area.
        list_ = area->find<DynamicAnimateVListView>("list");
        if (list_) return;
        list_ = require<DynamicAnimateVListView>(DynamicAnimateVListView::kImmediate);
        list_->setName("list");
        list_->setDirection(engine::ScrollDirection::Vertical);
        list_->setContentSize(area->contentSize());
        area->addChild(list_);
    }

private:
    std::vector<Record> records_;
    DynamicAnimateVListView* list_ = nullptr;
};
