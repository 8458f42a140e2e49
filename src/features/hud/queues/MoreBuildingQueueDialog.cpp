#include "features/hud/queues/MoreBuildingQueueDialog.h"

#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Hud.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

using namespace VTProtocol;

namespace {

constexpr int kBuyFromShop = 1;

}  // namespace

MoreBuildingQueueDialog::MoreBuildingQueueDialog()
    : SlideDialog(DialogType::MoreBuildingQueueDialog,
                  "KarthaneUI/game_main_ui_bottom_progress_pnl_build_queue_stat_pnl_add_dlg.json") {}

void MoreBuildingQueueDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom);
    closeOn("panel_header/btn_close");
    setShown("btn_buy", false);
    setShown("btn_confirm", false);
    child("imageview_content_bg/imageview_own_bg/text_own_count");
    child("imageview_content_bg/text_requirement");
    child("lbl_introduction");
    child("btn_buy/imageview_cost/lbl_cost");
    GoodsUtil::loadGoodsIcon(child<engine::ImageView>("imageview_content_bg/imageview_goods_icon"), kExtraQueueGoods);
    onTap("btn_confirm", [this] {
        request(
            Goods::UseGoodsRequest{.gid = kExtraQueueGoods, .cityId = DataManager::getInstance().getCurrentCityId()},
            [this] { hideDialog(); });
    });
    onTap("btn_buy", [this] { buy(); });
}

void MoreBuildingQueueDialog::prepareShow() {
    requestGoods();
    request(Shop::GetShopInfoByGidsRequest{.gids = {kExtraQueueGoods}},
            [this](const Shop::GetShopInfoByGidsResponse& reply) { showOffer(reply.goodsList); });
}

void MoreBuildingQueueDialog::requestGoods() {
    request(Goods::GetSingleGoodsRequest{.gid = kExtraQueueGoods},
            [this](const Goods::GetSingleGoodsResponse& reply) { showGoods(reply.goods); });
}

void MoreBuildingQueueDialog::showGoods(const MemGood& good) {
    good_ = good;
    setText("lbl_introduction", good.description);
    setText("imageview_content_bg/imageview_own_bg/text_own_count", std::to_string(good.count));
    setText("imageview_content_bg/text_requirement", tr("goods_special_txt_use") + " " + good.name + " x 1");
    setShown("btn_confirm", good.count > 0);
    setShown("btn_buy", good.count <= 0);
}

void MoreBuildingQueueDialog::showOffer(const std::vector<MemShopInfo>& offers) {
    if (offers.empty() || offers.front().gid != kExtraQueueGoods) return;
    offer_ = offers.front();
    setText("btn_buy/imageview_cost/lbl_cost", std::to_string(offer_->oriPrice));
}

void MoreBuildingQueueDialog::buy() {
    // Without an offer there is nothing that the shop could sell.
    if (!offer_) return;
    request(Shop::BuyGoodsRequest{.id = offer_->id, .count = 1, .buyType = kBuyFromShop}, [this] { requestGoods(); });
}

void routes::showMoreBuildingQueue() {
    openDialog<MoreBuildingQueueDialog>();
}
