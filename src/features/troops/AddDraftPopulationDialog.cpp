#include "features/troops/AddDraftPopulationDialog.h"

#include <algorithm>

#include "app/GameController.h"
#include "app/ResourceIncreaseController.h"
#include "app/events/City.h"
#include "app/events/LogicMessageController.h"
#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "ui/GoodsUtil.h"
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

void AddDraftPopulationGoodItem::bind() {
    onTap("btn_use", [this] {
        auto* dialog = ViewController::getInstance().getDialog<AddDraftPopulationDialog>();
        const Goods::UseGoodsRequest use{.gid = good_.gid, .cityId = DataManager::getInstance().getCurrentCityId()};
        if (!dialog) return sendRequest(use);
        dialog->request(use, [dialog](const Goods::UseGoodsResponse&) { dialog->onPeopleAdded(); });
    });
    onTap("btn_buy", [this] {
        // Without an offer there is nothing that the shop could sell.
        if (!offer_) return;
        auto* dialog = ViewController::getInstance().getDialog<AddDraftPopulationDialog>();
        const Shop::BuyGoodsAndUseRequest buy{.id = offer_->id,
                                              .count = 1,
                                              .buyType = kBuyWithMoney,
                                              .cityId = DataManager::getInstance().getCurrentCityId()};
        if (!dialog) return sendRequest(buy);
        dialog->request(buy, [dialog](const Shop::BuyGoodsAndUseResponse&) { dialog->onPeopleAdded(); });
    });
}

void AddDraftPopulationGoodItem::prepareShow(const MemGood& good, const MemShopInfo* offer) {
    good_ = good;
    offer_ = offer ? std::optional(*offer) : std::nullopt;
    GoodsUtil::loadGoodsIcon(find<ImageView>("imageview_icon"), good.gid);
    setText("text_name", good.name);
    setText("text_description", good.description);
    setText("imageview_own_count/text_count", std::to_string(good.count));
    setText("btn_buy/imageview_cost/text_cost", offer ? std::to_string(offer->oriPrice) : "-");
    setUsable("btn_use", good.count >= 1);
    setUsable("btn_buy", good.count < 1 && offer_.has_value());
}

AddDraftPopulationDialog::AddDraftPopulationDialog()
    : SlideDialog(DialogType::AddDraftPopulationDialog, "KarthaneUI/barrack_dlg_draft_dlg_add_people_dlg.json") {}

void AddDraftPopulationDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom);
    list_ = child<DynamicVListView>("img_back/list_back");
    closeOn("img_back/btn_close");
}

void AddDraftPopulationDialog::prepareShow() {
    setText("img_back/lbl_title", tr("barrack_draft_idle_peaple_shortage_title"));
    setText("img_back/lbl_conditon1", tr("barrack_draft_idle_peaple_shortage_content"));
    request(Goods::GetGoodsByGidsRequest{.gids = kPeopleGoods}, [this](const Goods::GetGoodsByGidsRespons& reply) {
        goods_ = reply.goodsList;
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

void AddDraftPopulationDialog::fill() {
    list_->setRows<AddDraftPopulationGoodItem>(goods_.size(), [this](AddDraftPopulationGoodItem& row, int index) {
        const MemGood& good = goods_[index];
        const auto offer = std::find_if(offers_.begin(), offers_.end(),
                                        [&](const MemShopInfo& one) { return one.gid == good.gid && one.id != 0; });
        row.prepareShow(good, offer == offers_.end() ? nullptr : &*offer);
    });
}

void AddDraftPopulationDialog::onPeopleAdded() {
    trigger<LogicTriggerEvent::NeedsChanged>();
    GameController::getInstance().resourceGrowth().syncResource();
    hideDialog();
}
