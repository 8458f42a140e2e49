/*
 * Every text and button here depends on the answer to one refresh. prepareShow() starts it through
 * extraQueue_, whose callback runs show(), and show() writes the texts and chooses between using
 * and buying. Using sends a request and closes the dialog on its reply, while buying is left to
 * extraQueue_.
 */
#include "features/hud/queues/MoreBuildingQueueDialog.h"

#include "data/stores/CityStore.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Goods.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Hud.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace VTProtocol;

MoreBuildingQueueDialog::MoreBuildingQueueDialog()
    : BaseDialog(DialogType::MoreBuildingQueueDialog,
                 "KarthaneUI/game_main_ui_bottom_progress_pnl_build_queue_stat_pnl_add_dlg.json",
                 DialogMotion::slide()) {}

void MoreBuildingQueueDialog::bind() {
    closeOn("panel_header/btn_close");
    // Both buttons stay hidden until show() runs, because before the answer it is not known
    // whether the good is owned.
    setShown("btn_buy", false);
    setShown("btn_confirm", false);
    child("imageview_content_bg/imageview_own_bg/text_own_count");
    child("imageview_content_bg/text_requirement");
    child("lbl_introduction");
    child("btn_buy/imageview_cost/lbl_cost");
    GoodsUtil::loadGoodsIcon(child<engine::ImageView>("imageview_content_bg/imageview_goods_icon"), kExtraQueueGoods);
    onTap("btn_confirm", [this] {
        // The dialog closes in the reply's handler, not on the tap, so it stays open while the
        // request is under way.
        request(Goods::UseGoodsRequest{.gid = kExtraQueueGoods, .cityId = cityStore().getCurrentCityId()},
                [this] { hideDialog(); });
    });
    // Without an offer there is nothing that the shop could sell, and nothing is asked of it.
    onTap("btn_buy", [this] { extraQueue_.buy(); });
}

void MoreBuildingQueueDialog::prepareShow() {
    extraQueue_.refresh();
}

void MoreBuildingQueueDialog::show(const GoodsOffer& extraQueue) {
    const MemGood& good = extraQueue.good();
    setText("lbl_introduction", good.description);
    setText("imageview_content_bg/imageview_own_bg/text_own_count", StringUtil::formatIntWithComma(good.count));
    setText("imageview_content_bg/text_requirement", tr("goods_special_txt_use") + " " + good.name + " x 1");
    // The two conditions are opposites, so exactly one button is visible after each answer.
    setShown("btn_confirm", extraQueue.isOwned());
    setShown("btn_buy", !extraQueue.isOwned());
    // The offer can be absent, so its price is read only behind this check.
    if (extraQueue.offer())
        setText("btn_buy/imageview_cost/lbl_cost", StringUtil::formatIntWithComma(extraQueue.offer()->oriPrice));
}
