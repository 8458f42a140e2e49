/*
 * Lists the goods that bring people and lets the player use an owned one or buy and use one at
 * once. Loading takes two requests in turn, first the goods and then the shop offers for them, and
 * fill() redraws the rows after each. Both ways of spending meet in onPeopleAdded(), which passes
 * the change on and hides the dialog.
 */
#include "features/troops/AddDraftPopulationDialog.h"

#include <algorithm>

#include "app/GameController.h"
#include "app/ResourceIncreaseController.h"
#include "app/events/City.h"
#include "app/events/LogicMessageController.h"
#include "data/stores/CityStore.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Troops.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace Goods = VTProtocol::Goods;
namespace Shop = VTProtocol::Shop;

namespace {

/// The goods that bring people, in the order offered.
const std::vector<int> kPeopleGoods{59, 57};
constexpr int kBuyWithMoney = 1;

}  // namespace

AddDraftPopulationDialog::AddDraftPopulationDialog()
    : AddDraftPopulationDialog("KarthaneUI/barrack_dlg_draft_dlg_add_people_dlg.json") {}

AddDraftPopulationDialog::AddDraftPopulationDialog(std::string layout)
    : BaseDialog(DialogType::AddDraftPopulationDialog, std::move(layout), DialogMotion::slide()) {}

void AddDraftPopulationDialog::bind() {
    list_ = child<DynamicVListView>("img_back/list_back");
    closeOn("img_back/btn_close");
}

void AddDraftPopulationDialog::prepareShow() {
    setText("img_back/lbl_title", tr("barrack_draft_idle_peaple_shortage_title"));
    setText("img_back/lbl_conditon1", tr("barrack_draft_idle_peaple_shortage_content"));
}

void AddDraftPopulationDialog::onShowDidEnd() {
    BaseDialog::onShowDidEnd();
    request(Goods::GetGoodsByGidsRequest{.gids = kPeopleGoods}, [this](const Goods::GetGoodsByGidsRespons& reply) {
        goods_ = reply.goodsList;
        // Old offers are dropped so that the first fill() does not pair the new goods with them.
        // The rows show what is owned at once, and the offers follow with the second answer.
        offers_.clear();
        fill();
        std::set<int> gids;
        for (const MemGood& good : goods_) gids.insert(good.gid);
        request(Shop::GetShopInfoByGidsRequest{.gids = gids}, [this](const Shop::GetShopInfoByGidsResponse& offers) {
            offers_ = offers.goodsList;
            fill();
        });
    });
}

// Joins goods_ and offers_ by gid. The number of rows is taken here while each row reads its goods
// by index, so a change to either list needs another fill().
void AddDraftPopulationDialog::fill() {
    list_->setRows<AddDraftPopulationGoodItem>(goods_.size(), [this](AddDraftPopulationGoodItem& row, int index) {
        const MemGood& good = goods_[index];
        // An offer without an id could not be bought.
        const auto offer = std::find_if(offers_.begin(), offers_.end(),
                                        [&](const MemShopInfo& one) { return one.gid == good.gid && one.id != 0; });
        // A null offer marks goods that the shop does not sell. Otherwise the pointer leads into
        // offers_, which has to outlast the row's use of it.
        row.show(good, offer == offers_.end() ? nullptr : &*offer,
                 {.use = [this](const MemGood& owned) { use(owned); },
                  .buy = [this](const MemShopInfo& sold) { buy(sold); }});
    });
}

void AddDraftPopulationDialog::use(const MemGood& good) {
    // The reply is matched by its own gid instead of the reference passed in, which may belong to
    // a row or to goods_.
    request(Goods::UseGoodsRequest{.gid = good.gid, .cityId = cityStore().getCurrentCityId()},
            [this](const Goods::UseGoodsResponse& reply) {
                // The rows of the goods used show what is left while the dialog goes.
                for (MemGood& held : goods_)
                    if (held.gid == reply.goods.gid) held.count = reply.goods.count;
                fill();
                onPeopleAdded();
            });
}

void AddDraftPopulationDialog::buy(const MemShopInfo& offer) {
    request(
        Shop::BuyGoodsAndUseRequest{
            .id = offer.id, .count = 1, .buyType = kBuyWithMoney, .cityId = cityStore().getCurrentCityId()},
        [this](const Shop::BuyGoodsAndUseResponse&) { onPeopleAdded(); }, {.hold = &buying_});
}

// Announces the changed needs and syncs the resources before hiding, so that screens behind the
// dialog can catch up with the added people.
void AddDraftPopulationDialog::onPeopleAdded() {
    trigger<LogicTriggerEvent::NeedsChanged>();
    GameController::getInstance().resourceGrowth().syncResource();
    hideDialog();
}
