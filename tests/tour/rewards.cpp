/*
 * Shows reward displays for the tour: toasts, the chest dialog, the long pack dialog and the bare
 * parts from which dialogs are assembled. The sample goods and resources are shared constants, so
 * the entries stay comparable with one another. The entries start from the logon stage and feed
 * their data straight to the display code. Two of them also set a time in seconds.
 */
#include "features/shop/gems/LongGetGoodsDialog.h"
#include "tour/Tour.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/rewards/GetGoodsDialog.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/SpineButton.h"

using namespace engine;

namespace {

// Shared by the toasts, the chest and the pack, so a change here alters several entries at once.
const std::vector<MemGood> kGoods = {{.name = "Architect's Tome", .gid = 70, .count = 3}};
const std::vector<MemResourceGood> kResources = {{ResourceType::Wood, 12'000}, {ResourceType::People, 150}};

void showHarvest() {
    GoodsUtil::toastGotGoods(kResources, kGoods, {}, 480);
}

void showChest() {
    openDialog<GetGoodsDialog>(Rewards{.goods = kGoods}, GetGoodsDialog::Chest::Play);
}

// Fills the equipment, materials, goods and resources lists together, so that one dialog has to
// lay out all four kinds.
void showPack() {
    openDialog<LongGetGoodsDialog>(Rewards{
        .equipment = {{.cfgId = 205, .name = "Lion's Broadsword", .type = 4}},
        .materials = {{.count = 6, .name = "Fine Steel", .type = 3, .group = 1},
                      {.count = 12, .name = "Tanned Hide", .type = 2, .group = 2}},
        .goods = kGoods,
        .resources = kResources,
        .giftLevel = 4,
    });
}

void showDialogParts() {
    auto* page = CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back_deep.jpg", 1280);
    auto* bar = create<GeneralTitleBar>();
    bar->setText("Treasury");
    bar->toggleInAppPurchaseBtn(true);
    // Places the bar one bar height below the page's full height: on a page 1280 high, a bar of
    // 100 would sit at y 1180.
    bar->setPositionY(page->size().height - bar->size().height);
    page->addChild(bar, 1);
    float x = 0;
    // The std::string type matters: with auto, name would be a const char* and adding ".json" to
    // it would not compile.
    for (const std::string name : {"Animation/tongyong", "Animation/hero6"}) {
        auto* button = create<SpineButton>(name + ".json", name + ".atlas");
        // x grows before it is used, so the two buttons stand at x 240 and 480.
        button->setPosition({x += 240, 1000});
        page->addChild(button, 1);
    }
    // The page is a plain background and not a dialog, so it is added to the running scene's top
    // layer by hand, after its children are in place.
    ViewController::getInstance().getRunningScene()->topLayer()->addChild(page);
}

// clang-format off
const tour::Feature feature("rewards", {
    {.name = "list", .open = showHarvest, .from = tour::From::Logon},
    {.name = "chest", .open = showChest, .from = tour::From::Logon, .seconds = 1.8},
    {.name = "empty", .open = [] { openDialog<GetGoodsDialog>(Rewards{}); }, .from = tour::From::Logon},
    {.name = "pack", .open = showPack, .from = tour::From::Logon},
    {.name = "rising", .open = [] { GoodsUtil::toastResourcesGoods(kResources, kGoods); }, .from = tour::From::Logon, .seconds = 0.55},
    {.name = "dialog-parts", .open = showDialogParts, .from = tour::From::Logon},
});
// clang-format on

}  // namespace
