#pragma once

#include <optional>
#include <vector>

#include "data/records/Troop.h"
#include "data/records/World.h"
#include "features/world/tiles/TileInfoDialog.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

class DynamicAnimateVListView;
class FieldTileInfoDialog;

/// One troop stationed on the field.
class FieldTroopItem : public GameWidget {
public:
    FieldTroopItem();
    /// A troop of `dialog`'s field, which sends it home or shows it.
    void prepareShow(int index, int gatheringTroopId, bool playerHoldsField, const MemReportTroop& troop,
                     const Owner<FieldTileInfoDialog>& dialog);

protected:
    void bind() override;

private:
    MemReportTroop troop_;
    Owner<FieldTileInfoDialog> dialog_;
    int gatheringTroopId_ = -1;
};

/// The field's kind, place and level, its troops and its gathering, and what the player may do with it.
class FieldOverallInfoPanel : public GameWidget {
public:
    FieldOverallInfoPanel();

    void prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* holder);
    /// The dialog whose troops the rows stand for.
    void setDialog(FieldTileInfoDialog* dialog) { dialog_ = dialog; }
    /// Whether a troop of that id was listed; its record is replaced.
    bool refreshTroopView(const MemReportTroop& troop);
    bool removeTroopFromView(int troopId);
    void gatherStart(const MemGatherInfo& info);
    void gatherEnd();
    void updatePerSecond();
    bool playerHoldsField() const;
    const std::optional<MemGatherInfo>& gathering() const { return gathering_; }
    const std::vector<MemReportTroop>& troops() const { return troops_; }

protected:
    void bind() override;

private:
    void refreshRows();
    void onFunction();
    bool isGround() const;

    MemWorldGridInfo grid_;
    MemWorldCityInfo holder_;
    std::vector<MemReportTroop> troops_;
    std::optional<MemGatherInfo> gathering_;
    Owner<FieldTileInfoDialog> dialog_;
    DynamicAnimateVListView* list_ = nullptr;
};

/// One stationed troop in full: its hero, soldiers and resources.
class FieldTroopDetailPanel : public GameWidget {
public:
    FieldTroopDetailPanel();
    void prepareShow(bool playerHoldsField, const MemReportTroop& troop);
    const MemReportTroop& getReportTroop() const { return troop_; }

private:
    MemReportTroop troop_;
};

/// A field of the player or of an alliance member, on two pages: the field and one troop.
class FieldTileInfoDialog : public TileInfoDialog {
public:
    static constexpr float kToOverallSeconds = 0.25f;
    static constexpr float kToDetailSeconds = 0.5f;

    FieldTileInfoDialog();

    void prepareShow(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) override;
    void viewTroop(bool isGathering, const MemReportTroop& troop);
    void kickBackTroop(const MemReportTroop& troop);
    void scrollToOverallInfo(float seconds);
    void scrollToDetailInfo(float seconds);
    FieldOverallInfoPanel& overall() { return *overall_; }
    FieldTroopDetailPanel& detail() { return *detail_; }

protected:
    void bind() override;

private:
    void scrollTo(float overallX, float seconds);
    void giveUp();
    void troopLeft(int troopId);

    FieldOverallInfoPanel* overall_ = nullptr;
    FieldTroopDetailPanel* detail_ = nullptr;
};
