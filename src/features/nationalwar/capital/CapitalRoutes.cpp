/*
 * Opens the capital's dialog from a given point and builds the war troop's tab panels into an area
 * that the caller supplies. Each panel is created, filled through its own `prepareShow`, and then
 * placed and added.
 */
#include "features/nationalwar/capital/RomaInfoDialog.h"
#include "features/nationalwar/capital/WarTroopLogPanel.h"
#include "features/nationalwar/capital/WarTroopPanels.h"
#include "routes/NationalWar.h"
#include "ui/ViewController.h"

void routes::showNationalWarRomaInfo(engine::Vec2 origin) {
    auto* dialog = prepareDialog<NationalWarRomaInfoDialog>();
    if (!dialog) return;
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}

// Tab 0 is the one that uses `status`; the other two are filled without it. An unknown tab or a
// failed creation returns null and leaves `area` unchanged, so the caller must check the result.
engine::Widget* routes::showNationalWarTab(engine::Widget& area, int tab, const MemNationalWarTotalInfo& status) {
    GameWidget* panel = nullptr;
    switch (tab) {
        case 0:
            if (auto* army = engine::create<WarTroopDetailPanel>()) {
                army->prepareShow(status);
                panel = army;
            }
            break;
        case 1:
            if (auto* pool = engine::create<WarTroopReinforcePanel>()) {
                pool->prepareShow();
                panel = pool;
            }
            break;
        case 2:
            if (auto* log = engine::create<WarTroopLogPanel>()) {
                log->prepareShow();
                panel = log;
            }
            break;
        default: return nullptr;
    }
    if (!panel) return nullptr;
    // At the top of the area, across its middle.
    panel->setPosition({(area.size().width - panel->size().width) / 2, area.size().height - panel->size().height});
    area.addChild(panel);
    return panel;
}
