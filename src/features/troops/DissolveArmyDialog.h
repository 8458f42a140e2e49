#pragma once

#include <map>

#include "data/Kinds.h"
#include "data/records/Soldier.h"
#include "engine/widgets/Slider.h"
#include "features/troops/DraftArmyDialog.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/widgets/input/EditText.h"

/// Dismisses soldiers of one kind, or destroys defences, and shows what they give back. The window that it was opened
/// from applies the reply.
class DissolveArmyDialog : public BaseDialog {
public:
    DissolveArmyDialog();

    void prepareShow(int buildingId, const MemBarrackArmy& army, bool wall);
    int count() const { return count_; }

protected:
    void bind() override;

private:
    void setCount(int count, bool moveSlider);
    void updateNeedItems();
    void confirm();
    void dissolve();

    EditText* input_ = nullptr;
    engine::Slider* slider_ = nullptr;
    std::vector<std::pair<ArmyDraftNeedItem*, float>> lines_;
    MemBarrackArmy army_;
    int buildingId_ = 0;
    bool wall_ = false;
    int maximum_ = 0;
    int count_ = 0;
};
