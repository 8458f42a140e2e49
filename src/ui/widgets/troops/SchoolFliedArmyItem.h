#pragma once

#include <string>

#include "data/records/Soldier.h"
#include "ui/GameWidget.h"

/// The small icon of a soldier kind (1 to 12) or a defence (13 on); empty for a kind that has none, which keeps the
/// icon shown before.
std::string armySmallIcon(int type);

/// One soldier or defence kind with how many there are: its big picture, grey while there are none, its small icon
/// and the count. Kinds 1 to 12 are soldiers, and from 13 on the defences (13 the first).
class SchoolFliedArmyItem : public GameWidget {
public:
    static constexpr int kSoldierKinds = 12;

    SchoolFliedArmyItem() : GameWidget("KarthaneUI/city_ground_dlg_army_pnl_army_item.json") {}

    void prepareShow(int type, int count);
    void prepareShow(const MemSoldierOwned& soldier) { prepareShow(soldier.sid, soldier.count); }
    void prepareShow(const MemDefenceOwned& defence) { prepareShow(defence.did + kSoldierKinds, defence.count); }
};
