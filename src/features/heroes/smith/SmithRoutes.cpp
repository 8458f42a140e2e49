// The ways into the blacksmith's tabs, and the news of materials gained for its combining.

#include "data/EquipmentUtil.h"
#include "features/heroes/smith/Equipment.h"
#include "features/heroes/smith/Materials.h"
#include "routes/Heroes.h"
#include "ui/ViewController.h"

// Only creates the panel: prepareShow, which takes the building's id, is left to the caller.
BuildingTabPanel* routes::createBlacksmithStuffTab() {
    return engine::create<BlackSmithStuffPanel>();
}

BuildingTabPanel* routes::createBlacksmithEquipTab() {
    return engine::create<BlackSmithEquipPanel>();
}

void routes::showEquipmentDetail(const MemUserArmorInfo& piece) {
    openDialog<EquipmentDetailDialog>(piece, EquipmentUtil::gatherSuitEquipmentInfoInChatShare(piece), false, false,
                                      false);
}

// Nothing happens when no combining window is open: the materials are not kept here for one opened
// later. An open window takes them through buyStuffRefresh and stays open.
void routes::addMaterialsToOpenSynthesis(const std::vector<MemStuff>& materials) {
    if (auto* combining = ViewController::getInstance().getDialog<BlackSmithSynthStuffDialog>())
        combining->buyStuffRefresh(materials);
}
