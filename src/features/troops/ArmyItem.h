#pragma once

#include "data/records/Soldier.h"
#include "ui/GameWidget.h"
#include "ui/widgets/troops/ArmyAvatar.h"

/// One kind of the draft tab: picture, name, how many the city has and what they are for. A tap shows its detail.
class ArmyItem : public GameWidget {
public:
    ArmyItem() : GameWidget("KarthaneUI/barrack_dlg_draft_panel_army_item.json") {}

    void prepareShow(const MemBarrackArmy& army, bool wall);

protected:
    void bind() override;

private:
    ArmyAvatar* avatar_ = nullptr;
    int sid_ = 0;
    bool wall_ = false;
};

/// The name of a kind: a defence's from the tables, a soldier's as the server sent it.
std::string armyName(const MemBarrackArmy& army, bool wall);
