#pragma once

#include "data/records/Soldier.h"
#include "ui/GameWidget.h"

/// The picture of a soldier or defence kind, dimmed with a lock while it cannot be drafted.
class ArmyAvatar : public GameWidget {
public:
    ArmyAvatar() : GameWidget("KarthaneUI/barrack_dlg_soldier_avatar.json") {}

    void prepareShow(int id, bool locked, bool defence);
    void prepareShow(const MemBarrackArmy& army, bool defence) { prepareShow(army.sid, !army.canDraft, defence); }

protected:
    void bind() override { setCascadeColor(true); }
};
