/*
 * Implements two route functions that open their dialogs, so callers need the routes header but
 * not the dialog classes.
 */
#include "features/crossbattle/standing/CrossServerMainEnterDialog.h"
#include "features/crossbattle/standing/CrossServerMyInfoDialog.h"
#include "routes/CrossBattle.h"
#include "ui/ViewController.h"

void routes::showCrossServerMyInfo() {
    openDialog<CrossServerMyInfoDialog>();
}

void routes::showCrossServerEntry() {
    openDialog<CrossServerMainEnterDialog>();
}
