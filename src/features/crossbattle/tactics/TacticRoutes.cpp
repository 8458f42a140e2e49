/*
 * Opens the tactics dialog for callers that know only the routes.
 */
#include "features/crossbattle/tactics/CrossServerTacticDialog.h"
#include "routes/CrossBattle.h"
#include "ui/ViewController.h"

void routes::showCrossServerTactics() {
    openDialog<CrossServerTacticDialog>();
}
