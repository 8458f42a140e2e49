#pragma once

#include "ui/GameWidget.h"

/// A small cell of a kind of soldier (1 to 12) or defence (13 to 17) with its count.
class CitySummaryInfoSoldierItem : public GameWidget {
public:
    CitySummaryInfoSoldierItem() : GameWidget("KarthaneUI/game_city_summary_info_soldier_defence_item.json") {}

    void prepareShow(int kind, int count);
};
