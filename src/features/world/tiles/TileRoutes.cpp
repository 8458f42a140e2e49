// The ways into the dialogs of the world map's tiles, monsters and boss, and of the bar's stamina, search and commands.

#include "features/world/tiles/CityCommandDialog.h"
#include "features/world/tiles/FindMonsterDialog.h"
#include "features/world/tiles/ManageUserPhDialog.h"
#include "features/world/tiles/MonsterDialogs.h"
#include "features/world/tiles/TileInfoDialog.h"
#include "routes/World.h"
#include "ui/ViewController.h"

// The dialog's class depends on the tile, so the dialog comes from create rather than openDialog.
// It is filled from the tile and city, and given the point its entry animation starts from, before
// the view controller shows it.
void routes::showTileInfo(const MemWorldGridInfo& grid, const MemWorldCityInfo* city, engine::Vec2 origin) {
    TileInfoDialog* dialog = TileInfoDialog::create(grid, city);
    // Without a dialog for the tile, the tap has no effect and whatever is on screen stays.
    if (!dialog) return;
    dialog->prepareShow(grid, city);
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}

void routes::showMonsterInfo(int monsterId, int level, int gridId) {
    openDialog<MonsterInfoDialog>(monsterId, level, gridId);
}

void routes::showBossInfo(int gridId) {
    openDialog<BossInfoDialog>(gridId);
}

void routes::showBossKillDetail(const MemBoss& boss) {
    openDialog<BossKillDetailDialog>(boss);
}

void routes::showStamina() {
    openDialog<ManageUserPhDialog>();
}

void routes::showFindMonster() {
    openDialog<FindMonsterDialog>();
}

void routes::showCityCommand() {
    openDialog<CityCommandDialog>();
}
