#include "features/troops/overview/TroopInfoDialog.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"

void routes::showTroopInfo() {
    openDialog<TroopInfoDialog>(TroopInfoTabIndex::Attacks);
}
