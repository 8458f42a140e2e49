#pragma once

#include <vector>

#include "data/records/World.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

/// One wild field of the city: its kind, level and place, and its state or its running gathering. The row opens the
/// field's tile dialog, and its place jumps to it on the world map.
class WildInfoItem : public GameWidget {
public:
    WildInfoItem() : GameWidget("KarthaneUI/city_goverment_dlg_wildinfo_pnl_wild_item.json") {}

    void prepareShow(const MemCityField& field);
    const MemCityField& field() const { return field_; }

protected:
    void bind() override;

private:
    void tick();
    void openTile() const;
    void jumpToField() const;

    MemCityField field_;
    engine::LoadingBar* bar_ = nullptr;
};

/// The government window's tab of the city's wild fields: how many it holds against its government's level, and a row
/// for each.
class WildInfoPanel : public BuildingTabPanel {
public:
    WildInfoPanel() : BuildingTabPanel("KarthaneUI/city_goverment_dlg_wildinfo_pnl.json") {}

    void prepareShow(int buildingId) override;
    const std::vector<MemCityField>& fields() const { return fields_; }

protected:
    void bind() override;

private:
    void refresh();
    void onGathering(int gridId, std::int64_t start);

    int buildingId_ = 0;
    std::vector<MemCityField> fields_;
    DynamicVListView* list_ = nullptr;
};
