#pragma once

#include <functional>
#include <optional>

#include "data/records/City.h"
#include "features/cityadmin/StoreRules.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

/// One resource's share of the safe room: the room it gives, what of the resource it keeps, and the share to type or
/// step up and down.
class ModifyStoreRateItem : public GameWidget {
public:
    using Changed = std::function<void(int resource, int share)>;

    ModifyStoreRateItem() : GameWidget("KarthaneUI/city_warehouse_dlg_resource_modify_item_pnl.json") {}

    /// `resource` counts from 0 for food.
    void prepareShow(int resource, int share, float factor, std::int64_t capacity, Changed changed);
    int getRate() const { return share_; }

protected:
    void bind() override;

private:
    void refreshView();
    void updateStoredCount();
    void change(int share);

    int resource_ = 0;
    int share_ = 0;
    float factor_ = 1;
    std::int64_t capacity_ = 0;
    Changed changed_;
    EditText* input_ = nullptr;
};

/// The warehouse window's tab of storage shares: how many warehouses and how much room, and the four shares, which go
/// to the server when the tab is left.
class StoreManagePanel : public BuildingTabPanel {
public:
    StoreManagePanel() : BuildingTabPanel("KarthaneUI/city_warehouse_dlg_storage_pnl.json") {}

    void prepareShow(int buildingId) override { buildingId_ = buildingId; }
    void onBuildingInfo(Json::Value& reply) override;
    const std::optional<MemStoreInfo>& figures() const { return figures_; }

    void onExit() override;

protected:
    void bind() override;

private:
    void refreshView();
    void updateResourceCount();
    void setShare(int resource, int share);
    storeRules::Shares shares() const;

    int buildingId_ = 0;
    std::optional<MemStoreInfo> figures_;
    Json::Value* reply_ = nullptr;
    DynamicVListView* list_ = nullptr;
};
