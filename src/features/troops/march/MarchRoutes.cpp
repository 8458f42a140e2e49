/*
 * Opens the march dialog on the given city, order and target tile.
 */
#include "features/troops/march/StartTroopDialog.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"

void routes::startTroop(int cityId, StartTroopOrder order, int targetTileId) {
    openDialog<StartTroopDialog>(cityId, order, targetTileId);
}
