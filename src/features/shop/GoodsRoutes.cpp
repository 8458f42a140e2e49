// The ways into the goods' screens that other features take.

#include "features/shop/GoodsIntroductionDialog.h"
#include "features/shop/cards/FirstTopupDialog.h"
#include "features/shop/cards/MonthCardDialog.h"
#include "features/shop/goods/MainGoodsDialog.h"
#include "features/shop/special/ChangeResourceBuildingDialog.h"
#include "features/shop/special/ChooseHonorMedalDialog.h"
#include "features/shop/special/MoveCityPointDialogs.h"
#include "routes/Goods.h"
#include "routes/Shop.h"
#include "ui/ViewController.h"
#include "ui/goods/GoodsCountDialog.h"

// The count and the panel flag are set on the dialog once it has been opened; if it could not be
// opened, the call ends without effect.
void routes::showUseMultiGoods(const MemGood& good, int count, bool fromResourcePanel) {
    UseMultiGoodsDialog* dialog = openDialog<UseMultiGoodsDialog>(good);
    if (!dialog) return;
    dialog->setDefaultNumber(count);
    if (fromResourcePanel) dialog->setResourcePnlTrue();
}

namespace {

// Takes a dialog that is prepared but not yet on screen. The origin has to be set before
// `showDialog`, which brings the dialog in, or the entrance would not start from that point. A
// null dialog is ignored, so callers may pass on the result of `prepareDialog` unchecked.
void growFrom(GoodsIntroductionDialog* dialog, engine::Vec2 origin) {
    if (!dialog) return;
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}

}  // namespace

void routes::showGoodsIntroduction(const GoodsIntroduction& goods, engine::Vec2 origin) {
    growFrom(prepareDialog<GoodsIntroductionDialog>(goods), origin);
}

void routes::showGoodsIntroductionOf(int gid, engine::Vec2 origin) {
    // Asked once it is on screen, so that the reply finds it listening.
    auto* dialog = prepareDialog<GoodsIntroductionDialog>();
    growFrom(dialog, origin);
    // `growFrom` checks the pointer only for its own use, so it is checked again before the
    // request is made.
    if (dialog) dialog->prepareShowGoods(gid);
}

void routes::showStuffIntroduction(const MemStuff& stuff, engine::Vec2 origin) {
    auto* dialog = prepareDialog<GoodsIntroductionDialog>();
    // The reverse of the order used for goods by id: the material is already in hand, so the panel
    // is filled before it appears and no reply is awaited.
    if (dialog) dialog->prepareShowArmorStuff(stuff);
    growFrom(dialog, origin);
}

void routes::showFirstTopup() {
    openDialog<FirstTopupDialog>();
}

void routes::showMonthCard() {
    openDialog<MonthCardDialog>();
}

void routes::showGoods() {
    openDialog<MainGoodsDialog>();
}

void routes::showChangeResourceBuilding(int buildingId, BuildingKind kind, int level) {
    openDialog<ChangeResourceBuildingDialog>(buildingId, kind, level);
}

void routes::showHonorMedals() {
    openDialog<ChooseHonorMedalDialog>();
}

void routes::showMoveCityToTile(int x, int y) {
    openDialog<MoveCityChooseItemDialog>()->enterFrom(x, y);
}
