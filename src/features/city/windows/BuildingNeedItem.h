#pragma once

#include <string_view>

#include "ui/GameWidget.h"

/// A small row of one need: its icon, its name and the amount, written short ("12.5K").
class BuildingNeedItem : public GameWidget {
public:
    BuildingNeedItem() : GameWidget("KarthaneUI/city_building_need_item.json") {}

    void setIconImage(std::string_view path) { setImage("need_icon", path); }
    void setName(std::string_view name) { setText("need_name", name); }
    void setValue(int value);
};
