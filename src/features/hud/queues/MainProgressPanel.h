#pragma once

#include <vector>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "ui/GameWidget.h"
#include "ui/widgets/progress/MainProgressItem.h"

struct MemBuilding;
struct MemTechnicQueue;
struct MemReportTroop;
struct MemBarrackQueue;
struct MemDefenceQueue;
struct MemEscapeQueue;
struct MemWoundedQueue;
class BuildingQueueInfoPanel;

/// The running queues of the current city: marches, training, research and building, one category at a time, over a
/// strip of four category buttons with their counts. The list folds away; a new queue unfolds it on its category.
class MainProgressPanel : public GameWidget {
public:
    MainProgressPanel();

    /// Null when the layout cannot be loaded. Give it a width; it grows upward from its position as rows come.
    static MainProgressPanel* create();

    /// Counts every queue and shows the current category afresh.
    void prepareShow();
    bool isShown() const { return shown_; }
    ProgressCatType currentCategory() const { return category_; }

    /// The category shown already folds or unfolds; another is shown unfolded.
    void buttonClickSwitchTo(ProgressCatType category);
    void showQueues();
    void hideQueues();
    void queueAddSwitchTo(ProgressCatType category);

    bool isEmpty(ProgressCatType category) const;
    static bool isTroopIncluded(const MemReportTroop& troop);

    /// The rows in the order shown, the lowest first.
    const std::vector<MainProgressItem*>& rows() const { return rows_; }
    int count(ProgressType kind) const { return counts_[static_cast<std::size_t>(kind)]; }
    /// Null while the list has rows, or is folded.
    MainProgressEmptyItem* emptyItem() const { return emptyItem_; }

    void onEnter() override;

protected:
    void bind() override;

private:
    static constexpr std::size_t kKinds = 7;

    void refreshCount(ProgressType kind);
    void refreshCounts();
    void refreshView();
    void showCategory(ProgressCatType category);
    void addRows(ProgressType kind);

    void addQueue(MainProgressItem* row);
    bool removeQueue(ProgressType kind, int id);
    void clearQueue();
    void layoutItems();
    void addEmptyProgressItem(ProgressCatType category);
    void removeEmptyItem();
    void stackOnList();
    void showInfoPanel(bool shown);

    void focusButton(ProgressCatType category);
    void turnArrow(bool down);

    template <class Row, class Queue>
    void addProgress(ProgressType kind, const Queue& queue);
    template <class Event>
    void onQueueRemoved(ProgressType kind);

    ProgressCatType category_ = ProgressCatType::Auto;
    bool shown_ = false;
    std::vector<MainProgressItem*> rows_;
    std::array<int, kKinds> counts_{};
    MainProgressEmptyItem* emptyItem_ = nullptr;
    BuildingQueueInfoPanel* infoPanel_ = nullptr;

    engine::Widget* bar_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    engine::ImageView* arrow_ = nullptr;
    std::array<engine::Button*, 4> categoryButtons_{};
};
