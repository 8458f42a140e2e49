#include "ui/widgets/lists/GoodsOfferRow.h"

#include "ui/GoodsUtil.h"
#include "util/StringUtil.h"

void GoodsOfferRow::bind() {
    icon_ = child<engine::ImageView>("imageview_icon");
    child("btn_buy/imageview_cost/text_cost");
    onTap("btn_use", [this] { use(); });
    onTap("btn_buy", [this] { buy(); });
}

void GoodsOfferRow::show(const MemGood& good, const MemShopInfo* offer, Actions actions) {
    goods_.assign(good, offer);
    actions_ = std::move(actions);
    setText("text_name", good.name);
    setText("text_description", good.description);
    setText("imageview_own_count/text_count", number(good.count));
    GoodsUtil::loadGoodsIcon(icon_, good.gid, true);
    const bool owned = goods_.isOwned();
    const bool buyable = !owned && goods_.offer();
    setShown("btn_use", owned);
    setShown("btn_buy", buyable);
    if (buyable) setText("btn_buy/imageview_cost/text_cost", number(goods_.offer()->oriPrice));
}

std::string GoodsOfferRow::number(int value) const {
    return bareNumbers_ ? StringUtil::intToString(value) : StringUtil::formatIntWithComma(value);
}

void GoodsOfferRow::use() const {
    if (goods_.isOwned() && actions_.use) actions_.use(goods_.good());
}

void GoodsOfferRow::buy() const {
    if (!goods_.isOwned() && goods_.offer() && actions_.buy) actions_.buy(*goods_.offer());
}
