#include "features/shop/gems/NoEnoughGoldDialog.h"
#include "routes/Shop.h"
#include "ui/ViewController.h"

void routes::showNotEnoughGold() {
    openDialog<NoEnoughGoldDialog>();
}
