#pragma once

#include <optional>
#include <vector>

#include "data/records/Troop.h"
#include "ui/dialog/BaseDialog.h"

/// The food balance of the player's cities in an hour, and for a chosen city what its army, its marches and its allies
/// eat, one row for each march.
class FoodUseDetailDialog : public BaseDialog {
public:
    /// The rows that are no city: a place for one more, and one that the nobility has yet to open.
    static constexpr int kEmptyCity = -1;
    static constexpr int kLockedCity = -2;

    FoodUseDetailDialog();

    void prepareShow();
    const std::vector<MemFoodInfo>& entries() const { return entries_; }
    /// Null until a city is chosen.
    engine::Widget* detailPanel() const { return detail_; }
    void addDetailPanel(int cid);
    void removeDetailPanel();

protected:
    void bind() override;

private:
    void refresh();

    std::vector<MemFoodInfo> entries_;
    engine::Widget* detail_ = nullptr;
    engine::Widget* holder_ = nullptr;
};

/// Whether the task button of the top bar shows the food use instead.
class FoodUseChangeTaskIconDialog : public BaseDialog {
public:
    FoodUseChangeTaskIconDialog();

protected:
    void bind() override;

private:
    void show(int value);

    int value_ = 0;
    std::optional<float> labelX_;
};
