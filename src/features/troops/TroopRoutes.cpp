// The ways into the drafting tabs of the barracks' and the wall's windows, and into the school's tabs.

#include "features/troops/AddDraftPopulationDialog.h"
#include "features/troops/DraftPanel.h"
#include "features/troops/QueuePanel.h"
#include "features/troops/buffs/BufferDialog.h"
#include "features/troops/school/ArmyPanel.h"
#include "features/troops/school/TacticPanel.h"
#include "features/troops/school/WoundedPanel.h"
#include "features/troops/tricks/TrickDialog.h"
#include "routes/CityAdmin.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"

// Hands barrackId to the panel with false as second argument; createWallDraftPanel makes the same
// class with true.
GameWidget* routes::createBarrackDraftPanel(int barrackId) {
    return engine::create<DraftPanel>(barrackId, false);
}

// The false is QueuePanel's wall flag. Barracks and wall share this one panel class, so a change
// in it reaches both windows.
GameWidget* routes::createBarrackQueuePanel(int barrackId) {
    return engine::create<QueuePanel>(barrackId, false);
}

GameWidget* routes::createWallDraftPanel(int wallId) {
    return engine::create<DraftPanel>(wallId, true);
}

GameWidget* routes::createWallQueuePanel(int wallId) {
    return engine::create<QueuePanel>(wallId, true);
}

BuildingTabPanel* routes::createSchoolArmyTab() {
    return engine::create<ArmyPanel>();
}

BuildingTabPanel* routes::createSchoolWoundedTab() {
    return engine::create<WoundedPanel>();
}

BuildingTabPanel* routes::createSchoolTacticTab() {
    return engine::create<TacticPanel>();
}

// The last two arguments are fixed at 0 here, so a caller of this route picks only the city and
// whether it is the player's own.
void routes::showStratagems(bool ownCity, int cityId) {
    openDialog<TrickDialog>(ownCity, cityId, 0, 0);
}

void routes::showAddPopulation() {
    openDialog<AddPopulationDialog>();
}

// When alarmed is true the dialog opens on the stratagems acting on the city, tab 1, otherwise on
// the buff goods, tab 0.
void routes::showBuffs(bool alarmed) {
    openDialog<BufferDialog>(alarmed ? BufferDialogTabIndex::Tricks : BufferDialogTabIndex::Buffers);
}
