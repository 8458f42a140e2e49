// The ways into the goods' screens that other features take.

#include "routes/Goods.h"
#include "ui/ViewController.h"
#include "ui/goods/GoodsCountDialog.h"

void routes::showUseMultiGoods(const MemGood& good, int count, bool fromResourcePanel) {
    UseMultiGoodsDialog* dialog = openDialog<UseMultiGoodsDialog>(good);
    if (!dialog) return;
    dialog->setDefaultNumber(count);
    if (fromResourcePanel) dialog->setResourcePnlTrue();
}
