/*
 * Registers the shop's screens with the tour: the goods tabs, the dialogs for buying and using
 * goods, moving the city, medals, resource fields and top-up offers. Simple entries open a dialog
 * or route directly, while showGoods and boxes supply the arguments that several entries share.
 * The two field entries read the city store at the moment they open, because their arguments
 * depend on the player's buildings.
 */
#include "routes/Shop.h"

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/shop/GoodsIntroductionDialog.h"
#include "features/shop/cards/FirstTopupDialog.h"
#include "features/shop/cards/MonthCardDialog.h"
#include "features/shop/goods/MainGoodsDialog.h"
#include "features/shop/special/ChangeResourceBuildingDialog.h"
#include "features/shop/special/ChooseHonorMedalDialog.h"
#include "features/shop/special/MoveCityNormalDialog.h"
#include "features/shop/special/MoveCityPointDialogs.h"
#include "features/shop/special/NobilityAddDialog.h"
#include "routes/Goods.h"
#include "tour/Tour.h"
#include "ui/goods/GoodsCountDialog.h"

using shop::GoodsCatalogTabIndex;
using shop::GoodsTabIndex;

namespace {

// The tab picks between the shop and the player's own goods, and the catalogue picks the section
// within it; the entries named "goods-" pass Shop and those named "mine-" pass Mine.
void showGoods(GoodsTabIndex tab, GoodsCatalogTabIndex catalog) {
    openDialog<MainGoodsDialog>(tab, catalog);
}

// Returns a fresh record on each call, so a dialog's changes to its record cannot leak into the
// next entry. The price of 60 against an original 80 gives the dialogs a reduction of a quarter to
// show.
MemShopInfo boxes() {
    return {.id = 42, .name = "Bronze Gem Box", .gid = 42, .price = 60, .oriPrice = 80};
}

}  // namespace

// This object stands outside the unnamed namespace, but a const at namespace scope has internal
// linkage, so it does not clash with the objects of the same name in other files.
const tour::Feature feature(
    "shop",
    {
        {"goods-offers", [] { showGoods(GoodsTabIndex::Shop, GoodsCatalogTabIndex::Offers); }},
        {"goods-boost", [] { showGoods(GoodsTabIndex::Shop, GoodsCatalogTabIndex::Boost); }},
        {"goods-resource", [] { showGoods(GoodsTabIndex::Shop, GoodsCatalogTabIndex::Resource); }},
        {"goods-war", [] { showGoods(GoodsTabIndex::Shop, GoodsCatalogTabIndex::War); }},
        {"goods-hero", [] { showGoods(GoodsTabIndex::Shop, GoodsCatalogTabIndex::Hero); }},
        {"goods-treasure", [] { showGoods(GoodsTabIndex::Shop, GoodsCatalogTabIndex::Treasure); }},
        {"mine-boost", [] { showGoods(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Boost); }},
        {"mine-resource", [] { showGoods(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Resource); }},
        {"mine-treasure", [] { showGoods(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Treasure); }},
        {"mine-quest", [] { showGoods(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Quest); }},
        {"goods-introduction",
         [] {
             // The name and the number 42 match the record from boxes(); keep them in step if that
             // record changes.
             routes::showGoodsIntroduction(
                 {"Bronze Gem Box", "Holds an Emerald, a Topaz and an Amethyst.", "Opens at once", 3, 42}, {360, 640});
         }},
        {"buy-and-use", [] { openDialog<BuySpinDialog>(boxes()); }},
        {"buy-in-numbers", [] { openDialog<BuyMultiGoodsDialog>(boxes())->setDefaultNumber(12); }},
        {"use-in-numbers",
         [] {
             // The default number equals the count of 7, so the dialog opens with the whole stock
             // chosen.
             openDialog<UseMultiGoodsDialog>(MemGood{.name = "Provision Crate", .gid = 20001, .count = 7})
                 ->setDefaultNumber(7);
         }},
        {"move-province", [] { openDialog<MoveCityNormalDialog>(); }},
        {"move-province-list", [] { openDialog<MoveCityNormalDialog>(); }, {"img_back/spinner_btn"}},
        {"move-point", [] { openDialog<MoveCityAdvancedDialog>()->enterFrom(1, 1); }},
        {"move-anywhere", [] { openDialog<MoveCityAdvancedNoLimitDialog>(); }},
        {"move-to-tile", [] { routes::showMoveCityToTile(123, 45); }},
        {"honour-medals", [] { routes::showHonorMedals(); }},
        {"honour-medal", [] { openDialog<NobilityAddDialog>(); }},
        {"change-field",
         [] {
             // Looked up inside the lambda, since the city's buildings are not known when the
             // feature is registered. The result is null if the city has no farmland.
             const MemBuilding* farm = writableCity().getFirstBuildingInCity(BuildingKind::Farmland);
             // Without a farm the route gets id 0 and level 1; a farm with id 9 at level 5 would
             // give 9 and 5.
             routes::showChangeResourceBuilding(farm ? farm->id : 0, BuildingKind::Farmland, farm ? farm->level : 1);
         }},
        {"change-field-list",
         [] {
             // The same lookup as in "change-field"; this entry differs only by its path to the
             // spinner button. Change both lambdas together.
             const MemBuilding* farm = writableCity().getFirstBuildingInCity(BuildingKind::Farmland);
             routes::showChangeResourceBuilding(farm ? farm->id : 0, BuildingKind::Farmland, farm ? farm->level : 1);
         },
         {"btn_spinner"}},
        {"month-card", [] { routes::showMonthCard(); }},
        {"first-topup", [] { routes::showFirstTopup(); }},
    });
