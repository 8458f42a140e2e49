#pragma once

#include <vector>

#include "data/records/Goods.h"
#include "data/records/Task.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/SlideDialog.h"

class DynamicAnimateVListView;
class TargetDialog;

/// One goal: its text and mark, and once unfolded its progress bar.
class TargetItem : public GameWidget {
public:
    static constexpr float kFoldedHeight = 90;
    static constexpr float kUnfoldedHeight = 116;

    TargetItem();

    void prepareShow(const MemTargetGoal& goal, bool unfolded, TargetDialog& owner);
    void setOrder(int order) { order_ = order; }
    int order() const { return order_; }
    bool isUnfolded() const { return unfolded_; }

protected:
    void bind() override;

private:
    void fold(bool unfolded);

    MemTargetGoal goal_;
    Owner<TargetDialog> owner_;
    int order_ = 0;
    bool unfolded_ = false;
};

/// The growth goals of the current group and their common box, which opens once every goal is reached.
class TargetDialog : public SlideDialog {
public:
    TargetDialog();

    /// Asks for the current group.
    void prepareShow();
    /// Unfolds the goal at `index` unless it was, folding every other one.
    void refreshPanel(int index, bool unfolded);

    const std::vector<MemTargetGoal>& goals() const { return received_; }
    bool isAllReached() const { return allReached_; }
    DynamicAnimateVListView* list() const { return list_; }

protected:
    void bind() override;

private:
    struct Shown {
        MemTargetGoal goal;
        bool unfolded = false;
    };

    template <class Reply>
    void take(const Reply& reply);
    void refresh();
    void openBox();

    DynamicAnimateVListView* list_ = nullptr;
    std::vector<MemTargetGoal> received_;
    std::vector<MemGood> goods_;
    std::vector<MemResourceGood> resources_;
    std::vector<Shown> shown_;
    bool allReached_ = false;
};
