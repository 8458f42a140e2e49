#pragma once

#include <vector>

#include "data/records/NationalWar.h"
#include "ui/GameWidget.h"

class DynamicVListView;
class UserFace;

/// A king of an earlier war: the reign's number, his face, name and alliance, and its date.
class FameHallPersonPanel : public GameWidget {
public:
    FameHallPersonPanel() : GameWidget("KarthaneUI/nationalwar_ui_roma_fame_hall_item.json") {}

    void prepareShow(const MemHallOfFame& entry, bool notLast);

private:
    /// One face for the row, whatever it is filled with.
    UserFace* face_ = nullptr;
};

/// The kings of the earlier wars, the latest first.
class NationalWarRomaFameHallPanel : public GameWidget {
public:
    NationalWarRomaFameHallPanel() : GameWidget("KarthaneUI/nationalwar_ui_roma_fame_hall_panel.json") {}

    void prepareShow();
    const std::vector<MemHallOfFame>& entries() const { return entries_; }

protected:
    void bind() override;

private:
    DynamicVListView* list_ = nullptr;
    std::vector<MemHallOfFame> entries_;
};
