#pragma once

#include "data/MemBuildingPos.h"
#include "engine/widgets/ListView.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/GeneralTitleBar.h"

/// One kind in the list of what can be built on a place.
class BuildItem : public GameWidget {
public:
    BuildItem() : GameWidget("KarthaneUI/city_construct_dlg_building_item.json") {}

    /// `place` is where it would be built.
    void prepareShow(const BuildingInfo& info, const MemBuildingPos& place);
    const BuildingInfo& info() const { return info_; }

protected:
    void bind() override;

private:
    void open() const;

    BuildingInfo info_;
    MemBuildingPos place_;
};

/// What can be built on an empty place of the city, as the server lists it: what can be built first.
class ConstructDialog : public BaseDialog {
public:
    ConstructDialog();

    void prepareShow(const MemBuildingPos& place);

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void fill(const std::vector<BuildingInfo>& kinds);
    void pointTheGuideAtItsRow();

    MemBuildingPos place_;
    engine::ListView* list_ = nullptr;
};
