/*
 * Ties the stable's tabs together: it creates the horse list and training panels by tab index and
 * locks tabs by building level and by what the server has opened.
 */
#include "features/heroes/stable/StableDialog.h"

#include "data/stores/PlayerStore.h"
#include "features/heroes/stable/HorseList.h"
#include "features/heroes/stable/HorseTraining.h"
#include "routes/Toast.h"
#include "ui/dialog/types/City.h"
#include "util/LocalizationManager.h"

StableDialog::StableDialog()
    : HeroBuildingWindow(DialogType::StableDialog, {"common_building_tab_info", "stable_tab_horse", "stable_tab_train"},
                         [](int tab) -> HeroTabPanel* {
                             if (tab == Horses) return engine::create<StableHorseInfoPanel>();
                             if (tab == Training) return engine::create<StableDialogTrainPanel>();
                             // The remaining tab has no panel made here.
                             return nullptr;
                         }) {}

void StableDialog::bind() {
    HeroBuildingWindow::bind();
    if (TabGroup* tabs = tabGroup()) {
        tabs->addSwitchLockTabEventLisntener(
            [](int) { showToast(ToastType::Fail, tr("toast_message_goal_not_functional")); });
    }
}

void StableDialog::switchToTrain() {
    switchToTab(Training);
}

void StableDialog::lockClosedTabs() {
    // Tests the same value as horseRules::isExtended.
    if (playerStore().horseUI < 1 && tabGroup()) tabGroup()->setButtonLockAt(Training);
}

void StableDialog::onLevelChanged(int level) {
    if (!tabGroup()) return;
    if (level > 0) {
        tabGroup()->unlockTab();
    } else {
        tabGroup()->lockTab();
    }
    // Must come last: unlockTab above would otherwise leave training open while horseUI is below
    // 1.
    lockClosedTabs();
}
