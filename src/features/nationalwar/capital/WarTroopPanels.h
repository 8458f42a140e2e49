#pragma once

#include <map>
#include <vector>

#include "data/records/NationalWar.h"
#include "ui/GameWidget.h"

/// A kind of soldier and its count, in rows of four.
class WarSoldierTile : public GameWidget {
public:
    WarSoldierTile() : GameWidget("KarthaneUI/game_city_summary_info_soldier_defence_item.json") {}

    void prepareShow(int soldierId, int count);
};

/// The alliance's war troop: its commander and hero, its soldiers against its limit, and what it does in the war's
/// current phase, with the way into its battle and the sending in of reinforcements.
class WarTroopDetailPanel : public GameWidget {
public:
    WarTroopDetailPanel() : GameWidget("KarthaneUI/nationalwar_ui_troop_detail_panel.json") {}

    void prepareShow(const MemNationalWarTotalInfo& status);
    void refresh();
    void setTroopState();
    const std::vector<WarSoldierTile*>& tiles() const { return tiles_; }

protected:
    void bind() override;

private:
    void fight();

    MemNationalWarTotalInfo status_;
    std::map<int, int> shown_;
    std::vector<WarSoldierTile*> tiles_;
};

/// A member who reinforced, with his force.
class PlayerReinforcePanel : public GameWidget {
public:
    PlayerReinforcePanel() : GameWidget("KarthaneUI/nationalwar_ui_reinforce_player_panel.json") {}

    void prepareShow(const MemNationalUserReinforce& member, int index);
};

/// The alliance's reinforcement pool: the members who reinforced and the soldiers that wait in it.
class WarTroopReinforcePanel : public GameWidget {
public:
    WarTroopReinforcePanel() : GameWidget("KarthaneUI/nationalwar_ui_troop_reinforce_panel.json") {}

    void prepareShow();
    void refreshAllData();

protected:
    void bind() override;

private:
    std::vector<MemNationalUserReinforce> members_;
    std::map<int, int> pool_;
};
