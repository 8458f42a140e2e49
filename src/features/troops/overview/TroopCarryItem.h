#pragma once

#include <string>

#include "ui/GameWidget.h"

/// A row of up to three soldiers or resources that a troop carries, in the lists of a troop's detail.
class FieldTroopCarryItem : public GameWidget {
public:
    static constexpr int kCells = 3;

    FieldTroopCarryItem();

    /// The row's place in its list, which picks its background.
    void prepareShow(int row);
    void addSoldierItem(int soldierType, int count);
    void addResourceItem(int resourceType, int count);
    int getCurrCount() const { return count_; }

protected:
    void bind() override;

private:
    void addItem(const std::string& icon, int count);

    int count_ = 0;
};
