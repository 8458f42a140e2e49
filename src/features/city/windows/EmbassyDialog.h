#pragma once

#include <string>
#include <vector>

#include "data/records/Troop.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "features/city/windows/BuildingFunctionDialog.h"
#include "ui/Owner.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"

class EmbassyDialog;

/// One allied march stationed in the city, which can be sent home.
class UnionTroopItem : public GameWidget {
public:
    UnionTroopItem() : GameWidget("KarthaneUI/city_embassy_dlg_uniontroop_pnl_troop_item.json") {}

    /// A march of `embassy`'s list, which waits for its sending home.
    void prepareShow(const MemReportTroop& troop, const Owner<EmbassyDialog>& embassy);
    const MemReportTroop& troop() const { return troop_; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    MemReportTroop troop_;
    Owner<EmbassyDialog> embassy_;
};

/// What the embassy window knows of the player's alliance and the marches it has stationed here.
struct StationedTroops {
    int capacity = 0;
    bool allowed = false;
    bool inAlliance = false;
    std::string allianceName;
    int flagId = 0;
    std::vector<MemReportTroop> troops;
};

/// The embassy's tab of stationed allied troops: the alliance, how many of how many, whether more are welcome.
class UnionTroopPanel : public BuildingTabPanel {
public:
    UnionTroopPanel() : BuildingTabPanel("KarthaneUI/city_embassy_dlg_uniontroop_pnl.json") {}

    using BuildingTabPanel::prepareShow;
    void prepareShow(bool inAlliance);
    /// The window whose requests its rows and its check box send.
    void setEmbassy(EmbassyDialog* embassy) { embassy_ = embassy; }
    void refresh(const StationedTroops& stationed);

protected:
    void bind() override;

private:
    Owner<EmbassyDialog> embassy_;
    engine::ListView* list_ = nullptr;
    engine::CheckBox* allow_ = nullptr;
    engine::Widget* flagPlace_ = nullptr;
    bool inAlliance_ = false;
};

/// The embassy's window: its information, and the allied troops stationed in the city.
class EmbassyDialog : public BuildingFunctionDialog {
public:
    enum class Tab { Information = 0, Troops = 1 };

    EmbassyDialog();

    void switchToTab(Tab tab) { pages().showPage(static_cast<int>(tab)); }
    const StationedTroops& stationed() const { return stationed_; }
    void setAllowed(bool allowed) { stationed_.allowed = allowed; }
    void clearTroops() { stationed_.troops.clear(); }

protected:
    void bind() override;
    void extraBuildingInfo(const Json::Value& reply) override;
    void openNextTab() override { switchToTab(Tab::Troops); }

private:
    void refreshTroopPanel();
    void fillTroopPanel(UnionTroopPanel& panel);

    StationedTroops stationed_;
};
