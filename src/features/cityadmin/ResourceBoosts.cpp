/*
 * Shows where a resource's bonus comes from, the buff that runs for it, and the goods that can
 * boost it. The breakdown dialog lists the bonus rows and hosts a ResourceBufferItem, which asks
 * the server for the buff and counts its time down. A tap on that item's boost button opens
 * ResourceBoostDialog for the same resource. That dialog loads the goods first and then the shop
 * offers for those the player lacks. Rows are filled through callbacks that read the dialogs'
 * member lists by index, so a list is set before its rows.
 */
#include "features/cityadmin/ResourceBoosts.h"

#include <algorithm>
#include <set>

#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "data/stores/PlayerStore.h"
#include "protocol/Buffer.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Shop.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/widgets/goods/GoodsOffer.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace resourceRules;
namespace Goods = VTProtocol::Goods;
namespace Shop = VTProtocol::Shop;

// ---- A source of the bonus

void NewResourceBuffDetailItemPanel::prepareShow(const std::string& key, const std::string& value) {
    setText("text_key", key);
    setText("text_value", value);
}

// ---- The running buff

void ResourceBufferItem::bind() {
    timeBack_ = child("imageview_time_bg");
    child("imageview_time_bg/text_left_time");
    icon_ = child<ImageView>("imageview_buff_icon");
    icon_->setEnabled(false);
    onTap("btn_boost", [this] { openDialog<ResourceBoostDialog>(type_); });
    // The end time is fixed, so the countdown needs no further request: each second the text is
    // worked out again from the server clock.
    schedule("time left", 1, [this](float) { refreshLeftTime(); });
}

void ResourceBufferItem::prepareShow(ResourceType type) {
    // Kept before the range check and the request, because the boost button reads it when tapped.
    type_ = type;
    const int value = static_cast<int>(type);
    if (value < 0 || value >= kTabCount) return;
    // Icon and name stay blank until the answer, so that the last resource's buff is not shown
    // under the new one.
    icon_->setEnabled(false);
    setText("text_buff_name", " ");
    request(VTProtocol::Buffer::GetUserBufferByTypeRequest{.bufType = buffTypeOf(type)},
            [this](const VTProtocol::Buffer::GetUserBufferByTypeResponse& reply) {
                buffer_ = reply.buffer;
                icon_->setEnabled(true);
                // A numbered picture comes first, then the icon of a good. A buff type known to
                // neither lookup leaves the icon's texture as it is.
                if (const std::string picture = buffIcon(buffer_.buftype); !picture.empty()) {
                    icon_->loadTexture(picture);
                } else if (const int gid = buffGoodsIcon(buffer_.buftype)) {
                    GoodsUtil::loadGoodsIcon(icon_, gid, true);
                }
                refreshLeftTime();
                setText("text_buff_name", buffer_.name);
            });
}

void ResourceBufferItem::refreshLeftTime() {
    // An end time of 0 means that there is no time to show. Otherwise it is in seconds on the
    // server's clock: an end at 1000 with the clock at 940 shows 60 seconds.
    timeBack_->setEnabled(buffer_.endtime != 0);
    if (buffer_.endtime != 0)
        setText("imageview_time_bg/text_left_time",
                TimeUtil::formatTimeSecondsToHMS(buffer_.endtime - serverSeconds()));
}

// ---- The breakdown

NewResourceBuffDetailDialog::NewResourceBuffDetailDialog()
    : BaseDialog(DialogType::NewResourceBuffDetailDialog,
                 "KarthaneUI/game_cityinfo_ui_resource_pnl_buff_detail_dlg.json", DialogMotion::popUp()) {}

void NewResourceBuffDetailDialog::bind() {
    closeOn("btn_close");
    list_ = child<DynamicVListView>("listview_items");
    buffer_ = require<ResourceBufferItem>();
    child("panel_boost")->addChild(buffer_);
}

void NewResourceBuffDetailDialog::prepareShow(NewResourceTabIndex tab, const ProductInfo& product) {
    // The dialog works on its own copy, and rows_ is built from it before setRows, whose callback
    // reads rows_ by index.
    product_ = product;
    rows_ = bonusesOf(tab, product_);
    list_->setRows<NewResourceBuffDetailItemPanel>(
        rows_.size(), [this](NewResourceBuffDetailItemPanel& row, int index) {
            const BonusRow& bonus = rows_[static_cast<std::size_t>(index)];
            row.prepareShow(tr(bonus.key), StringUtil::intToString(bonus.percent) + "%");
        });
    // Asks for the running buff again on every call, so a refill of the open dialog renews the
    // buff along with the rows.
    buffer_->prepareShow(resourceOf(tab));
}

// ---- The boosts

ResourceBoostDialog::ResourceBoostDialog()
    : BaseDialog(DialogType::ResourceBoostDialog, "KarthaneUI/game_cityinfo_ui_resource_boost_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void ResourceBoostDialog::bind() {
    closeOn("btn_close");
    onTap("imageview_detail/btn_shop", routes::showMoneyShop);
    gold_ = child<Label>("imageview_detail/imageview_money_count_bg/text_gold_count");
    list_ = child<DynamicVListView>("panel_listview_goods/list_goods");
    listen<LogicTriggerEvent::GoodsBought>([this] { requestGoods(); });
    const auto showGold = [this] { gold_->setText(StringUtil::intToString(playerStore().user.money)); };
    // The event comes with a change, so the first amount has to be written by hand.
    showGold();
    listen<LogicTriggerEvent::MoneyChanged>(showGold);
}

void ResourceBoostDialog::prepareShow(ResourceType type) {
    // Kept in a member, since later reloads, after a use or a purchase, call requestGoods without
    // a type.
    speedType_ = speedTypeOf(type);
    requestGoods();
}

// Loads in two steps: the goods, then the shop offers for those with none in stock. It also serves
// as the refresh after a good is used or bought.
void ResourceBoostDialog::requestGoods() {
    request(Goods::GetProductSpeedGoodsRequest{.speedType = speedType_},
            [this](const Goods::GetProductSpeedGoodsResponse& reply) {
                goods_ = reply.goodsList;
                // Shows the goods without waiting for the shop; until the second answer the rows
                // use the offers of the previous load.
                fillList();
                std::set<int> unowned;
                for (const MemGood& good : goods_) {
                    if (good.count < 1) unowned.insert(good.gid);
                }
                // With every good in stock there is nothing to ask the shop for, and offers_ keeps
                // its earlier content.
                if (unowned.empty()) return;
                request(Shop::GetShopInfoByGidsRequest{.gids = unowned},
                        [this](const Shop::GetShopInfoByGidsResponse& offers) {
                            offers_ = offers.goodsList;
                            fillList();
                        });
            });
}

void ResourceBoostDialog::fillList() {
    list_->setRows<ResourceBoostItem>(goods_.size(), [this](ResourceBoostItem& row, int index) {
        const MemGood& good = goods_[static_cast<std::size_t>(index)];
        row.show(good, offerFor(offers_, good.gid),
                 {.use =
                      [this](const MemGood& used) {
                          // Uses one piece and reloads, so that the count in the row comes from
                          // the server and is not worked out here.
                          request(useOne(used.gid), [this](const Goods::UseGoodsResponse&) { requestGoods(); });
                      },
                  .buy =
                      [this](const MemShopInfo& offer) {
                          // The answer itself changes nothing in the list; the dialog reloads its
                          // goods on GoodsBought.
                          request(buyOneAndUse(offer), [](const Shop::BuyGoodsAndUseResponse&) {}, {.hold = &buying_});
                      }});
    });
}
