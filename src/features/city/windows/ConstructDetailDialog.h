#pragma once

#include <optional>

#include "data/MemBuildingPos.h"
#include "engine/widgets/ListView.h"
#include "features/city/windows/BuildingInfoPanel.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/GeneralTitleBar.h"

/// The information tab turned to building a kind on an empty place: its needs, its conditions in words when some are
/// not met, and the buttons that build it or build it at once.
class ConstructDetailPanel : public BuildingInfoPanel {
public:
    ConstructDetailPanel() = default;

    using BuildingInfoPanel::prepareShow;

    void prepareShow(const BuildingInfo& info, const MemBuildingPos& place);
    void refresh(const BuildingInfo& current, const BuildingInfo& next) override;
    const BuildingInfo* info() const { return info_ ? &*info_ : nullptr; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    void listConditions(const std::vector<UpgradeCondition>& conditions);
    /// Orders the building, or offers to speed up a queue when none is free.
    void build();
    void buildAtOnce();

    std::optional<BuildingInfo> info_;
    MemBuildingPos place_;
    GeneralTitleBar* title_ = nullptr;
    engine::Button* build_ = nullptr;
    engine::Button* buildNow_ = nullptr;
    engine::Label* buildTime_ = nullptr;
    engine::Label* buildNowPrice_ = nullptr;
    engine::ListView* conditionList_ = nullptr;
    std::optional<int> shownPrice_;
};

/// The page on which a kind is built; the wall's place opens it at once, for the wall.
class ConstructDetailDialog : public BaseDialog {
public:
    ConstructDetailDialog();

    void prepareShow(const BuildingInfo& info, const MemBuildingPos& place);
    /// Asks the server for the wall of a place of that kind.
    void prepareShowWall(const MemBuildingPos& place);
    ConstructDetailPanel* panel() const { return panel_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    ConstructDetailPanel* panel_ = nullptr;
};
