/*
 * Opens the enemy window on marches if enemies are coming, otherwise on wars.
 */
#include "features/troops/enemy/EnemyInfoDialog.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"

void routes::showEnemyInfo(bool enemiesComing) {
    openDialog<MainEnemyInfoDialog>(enemiesComing ? EnemyInfoTabIndex::Troops : EnemyInfoTabIndex::Wars);
}
