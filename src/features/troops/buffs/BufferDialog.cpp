/*
 * Shows the player's buffs by kind and lets goods be used or bought from a detail page.
 * BufferPanel owns the data: the buffs, the goods and the groups of indices into them; rows and
 * the detail page keep only a panel pointer and an index, and read through these. A use or
 * purchase goes from a BufferGoodItem to the server, and its answer comes back through onUsed to
 * the panel's dealUseGoods. Time bars look their buff up anew in each update, so they need no
 * message. The dialog itself only holds the title, the tabs and the two pages.
 */
#include "features/troops/buffs/BufferDialog.h"

#include "app/events/City.h"
#include "app/events/Shop.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "features/troops/buffs/BufferTrickPanel.h"
#include "protocol/Buffer.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Goods.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"
#include "util/PicturePath.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace buffRules;
namespace Buffer = VTProtocol::Buffer;
namespace Goods = VTProtocol::Goods;
namespace Shop = VTProtocol::Shop;

namespace {

constexpr float kBackHeight = 1060;
constexpr float kDetailBackHeight = 870;
/// Below the city's top bars.
constexpr float kTitleY = 962;
constexpr float kSlideSeconds = 0.5f;
constexpr float kPageWidth = 720;
constexpr int kDetailZ = 100;
constexpr float kScrollToTopSeconds = 0.3f;
constexpr auto kBlackBack = "KarthaneUI/common_ui/common_ui_back_black.jpg";
constexpr auto kDetailBack = "KarthaneUI/common_ui/common_ui_back.jpg";

/// Goods that ask first whether they may be bought now: the peace, which has a cool-down, and the higher rank, which
/// waits for the lower one to end.
constexpr int kPeaceGoods = 12;
constexpr int kHigherRankGoods = 124;
constexpr int kLowerRankGoods = 117;
constexpr int kBuyWithMoney = 1;

// The goods row shares its layout with the march's buff rows.
constexpr auto kName = "text_name";
constexpr auto kIntro = "text_description";
constexpr auto kOwn = "imageview_own_count/text_count";
constexpr auto kGoodsIcon = "imageview_icon";
constexpr auto kPrice = "btn_buy/imageview_cost/text_cost";

void showIcon(GameWidget& owner, std::string_view path, const MemGood& good) {
    auto* icon = owner.find<ImageView>(path);
    if (!icon) return;
    const Icon chosen = iconOf(good.subType, good.gid);
    // A goods id goes before a picture. When there is neither, or the picture file does not exist,
    // the icon keeps what it showed.
    if (chosen.goodsId > 0) {
        GoodsUtil::loadGoodsIcon(icon, chosen.goodsId, true);
    } else if (!chosen.picture.empty() && pictureExists(chosen.picture)) {
        icon->loadTexture(chosen.picture);
    }
}

std::string introOf(const MemGood& good) {
    // Goods without a description of their kind are introduced by their own name.
    return good.subTypeDes.empty() ? good.name : good.subTypeDes;
}

/// A page, filled before it stands at the corner of its place.
template <class Page>
engine::Widget* filledAtCorner() {
    auto* page = engine::create<Page>();
    if (!page) return nullptr;
    page->prepareShow();
    page->setAnchorPoint({0, 0});
    page->setPosition({0, 0});
    return page;
}

}  // namespace

void BuffTimeBar::show(GameWidget& owner, const MemBuffer* buff) {
    // No buff counts as 0 seconds left, so a null and an expired buff both hide the bar. The text
    // is written only while at least 1 second remains.
    const std::int64_t remaining = buff ? buff->endtime - serverSeconds() : 0;
    if (remaining >= 1) owner.setText("img_bar_back/lbl_bar_time", TimeUtil::getDurationFullStringSeconds(remaining));
    owner.setShown("img_bar_back", remaining >= 1);
}

// A row of kinds.

void BufferItem::bind() {
    child("lbl_intro");
    child("img_bar_back/lbl_bar_time");
    child<ImageView>("img_icon");
    // The button and the row as a whole open the same detail page.
    const auto open = [this] {
        if (panel_) panel_->showDetail(group_);
    };
    onTap("btn_check", open);
    setTouchEnabled(true);
    setTapListener(open);
    scheduleUpdate();
}

void BufferItem::prepareShow(BufferPanel* panel, std::size_t group) {
    panel_ = panel;
    group_ = group;
    const Group& goods = panel->groups()[group];
    if (goods.empty()) return;
    const MemGood& first = panel->goods()[goods.front()];
    setText("lbl_intro", introOf(first));
    showIcon(*this, "img_icon", first);
    // Sets the time bar at once instead of leaving the layout's state until the next frame.
    update(0);
}

void BufferItem::update(float) {
    // The panel may have regrouped into fewer kinds since this row was filled, so the index is
    // checked before use.
    BuffTimeBar::show(*this, panel_ && group_ < panel_->groups().size() ? panel_->buffOf(group_) : nullptr);
}

// The goods of a kind.

void BufferGoodItem::bind() {
    for (const char* label : {kName, kIntro, kOwn, kPrice}) child(label);
    child<ImageView>(kGoodsIcon);
    onTap("btn_use", [this] { use(); });
    onTap("btn_buy", [this] { buy(); });
    setTouchEnabled(true);
    setTapListener([this] { showIntroduction(); });
    // The event is heard by every goods row, whatever was bought, so each one compares the gid.
    // The new count is written into the panel's list, not into a copy held by the row.
    listen<LogicTriggerEvent::GoodsBought>([this](const MemGood& bought, int) {
        if (!panel_ || bought.gid != good().gid) return;
        good().count = bought.count;
        fill();
    });
}

// Gives a reference into the panel's goods list, so a change made through it is a change of the
// shared data. It can be called only after prepareShow has set the panel and the index.
MemGood& BufferGoodItem::good() const {
    return panel_->goods()[goods_];
}

void BufferGoodItem::prepareShow(BufferPanel* panel, std::size_t goods) {
    panel_ = panel;
    goods_ = goods;
    // Until its offer is known the row stays out of sight.
    if (firstFill_) setEnabled(false);
    firstFill_ = false;
    // A row can be filled again for other goods. Dropping the old offer keeps buy from sending the
    // id of the goods that stood here before.
    offer_ = MemShopInfo{.gid = good().gid};
    fill();
    request(Shop::GetShopInfoByGidsRequest{.gids = {good().gid}},
            [this](const Shop::GetShopInfoByGidsResponse& reply) { onOffer(reply.goodsList); });
}

// Reads everything from the shared goods record, so it has to be called after each change of the
// count for the text and the buttons to follow.
void BufferGoodItem::fill() {
    const MemGood& shown = good();
    setText(kName, shown.name);
    setText(kIntro, shown.description);
    setText(kOwn, StringUtil::formatIntWithComma(shown.count));
    if (auto* icon = find<ImageView>(kGoodsIcon)) GoodsUtil::loadGoodsIcon(icon, shown.gid, true);
    // The two buttons share a place: one uses what is owned, the other buys when nothing is.
    setShown("btn_use", shown.count >= 1);
    setShown("btn_buy", shown.count < 1);
}

void BufferGoodItem::onOffer(const std::vector<MemShopInfo>& offers) {
    // Goods that are neither sold nor owned leave the page. Removing them fills the rows again,
    // this one perhaps with other goods, so nothing more may be done here. Goods that are owned
    // but not sold stay and can be used.
    if (offers.empty() && good().count == 0) {
        if (BufferDetailPanel* page = panel_->detail()) page->removeGoods(goods_);
        return;
    }
    if (!offers.empty()) {
        offer_ = offers.front();
        setText(kPrice, StringUtil::formatIntWithComma(offer_.oriPrice));
    }
    setEnabled(true);
    fill();
}

void BufferGoodItem::use() {
    const int gid = good().gid;
    request(Goods::UseGoodsRequest{.gid = gid, .cityId = 0}, [this, gid](const Goods::UseGoodsResponse& reply) {
        if (reply.goods.gid == gid) onUsed(reply.goods, false);
    });
}

void BufferGoodItem::buy() {
    // Nothing is sold before the offer has come.
    if (offer_.id <= 0) return;
    if (good().gid == kPeaceGoods) {
        request(Goods::GetGoodsCdTimeRequest{.cityId = cityStore().getCurrentCityId(), .gid = offer_.gid},
                [this](const Goods::GetGoodsCdTimeResponse& reply) {
                    // A cool-down of 0 buys at once; from 1 second on, only the time left is
                    // shown.
                    if (reply.cdTime < 1) {
                        buyAndUse();
                    } else {
                        showToast(ToastType::Fail,
                                  tr("toast_item_cd_time") + TimeUtil::getDurationStringSeconds(reply.cdTime));
                    }
                });
    } else if (good().gid == kHigherRankGoods) {
        request(Goods::GetSingleGoodsRequest{.gid = kLowerRankGoods},
                [this](const Goods::GetSingleGoodsResponse& reply) {
                    // An answer about other goods decides nothing. For the right ones, the
                    // purchase goes on only if the lower rank has no end time.
                    if (reply.goods.gid != kLowerRankGoods) return;
                    if (reply.goods.endtime < 1) {
                        buyAndUse();
                    } else {
                        showToast(ToastType::Fail, tr("toast_cannot_use_medal_one"));
                    }
                });
    } else {
        buyAndUse();
    }
}

// Buys one piece and uses it in a single request. The request names the offer by its shop id,
// while the answer is matched by the goods' gid.
void BufferGoodItem::buyAndUse() {
    const int gid = good().gid;
    request(Shop::BuyGoodsAndUseRequest{.id = offer_.id, .count = 1, .buyType = kBuyWithMoney, .cityId = 0, .hid = 0},
            [this, gid](const Shop::BuyGoodsAndUseResponse& reply) {
                if (reply.goods.gid == gid) onUsed(reply.goods, true);
            },
            {.hold = &buying_});
}

// After a purchase the server's record replaces the row's whole, count included. After a use only
// the count goes down by one: from 1 to 0 makes fill swap the use button for the buy button. The
// panel is told last, so that the buff takes its new end time.
void BufferGoodItem::onUsed(const MemGood& used, bool bought) {
    MemGood& mine = good();
    if (bought) {
        mine = used;
    } else {
        mine.count = std::max(0, mine.count - 1);
    }
    fill();
    panel_->dealUseGoods(used);
}

void BufferGoodItem::showIntroduction() {
    const MemGood& shown = good();
    const Widget* icon = find<Widget>(kGoodsIcon);
    // The introduction gets the middle of the icon in world coordinates as its origin, or the zero
    // point if the layout has no icon.
    const Vec2 origin = icon ? icon->convertToWorldSpace({icon->size().width / 2, icon->size().height / 2}) : Vec2{};
    routes::showGoodsIntroduction({.name = shown.name,
                                   .description = shown.description,
                                   .extra = shown.special,
                                   .ownedCount = shown.count,
                                   .iconId = shown.gid,
                                   .kind = GoodsIntroduction::kGoods},
                                  origin);
}

// The detail page.

void BufferDetailPanel::bind() {
    addChild(CommonDialogBack::createWithImgAndHeight(kDetailBack, kDetailBackHeight), -1);
    child("pnl_back/lbl_intro");
    child<ImageView>("pnl_back/img_icon");
    child("img_bar_back/lbl_bar_time");
    list_ = child<DynamicVListView>("pnl_back/img_list_back/list_goods");
    onTap("pnl_back/btn_back", [this] {
        if (panel_) panel_->hideDetail();
    });
    scheduleUpdate();
}

void BufferDetailPanel::prepareShow(BufferPanel* panel, std::size_t group) {
    panel_ = panel;
    group_ = group;
    // This is a copy, so removeGoods shortens the page alone. The panel's group stays whole, and
    // buffOf(group_) still finds a running buff of goods that were taken off the page.
    shown_ = panel->groups()[group];
    if (shown_.empty()) return;
    const MemGood& first = panel->goods()[shown_.front()];
    setText("pnl_back/lbl_intro", introOf(first));
    showIcon(*this, "pnl_back/img_icon", first);
    update(0);
    refresh();
}

void BufferDetailPanel::refresh() {
    // The list passes a place on the page, which shown_ turns into an index of the panel's goods.
    list_->setRows<BufferGoodItem>(shown_.size(),
                                   [this](BufferGoodItem& row, int index) { row.prepareShow(panel_, shown_[index]); });
}

void BufferDetailPanel::removeGoods(std::size_t goods) {
    // The argument is an index into the panel's goods, not a row number: removing 7 from {4, 7, 9}
    // leaves {4, 9}. If it is already gone, nothing is filled again. Each refill asks for the
    // offers of the remaining goods once more.
    const auto found = std::find(shown_.begin(), shown_.end(), goods);
    if (found == shown_.end()) return;
    shown_.erase(found);
    // The rows that stay are filled again in their new places.
    refresh();
}

void BufferDetailPanel::update(float) {
    BuffTimeBar::show(*this, panel_ ? panel_->buffOf(group_) : nullptr);
}

// The list of kinds.

void BufferPanel::bind() {
    list_ = child<DynamicVListView>("list_buffer");
    listen<LogicTriggerEvent::PanelsRefreshed>([this] { list_->scrollToTop(kScrollToTopSeconds); });
}

void BufferPanel::prepareShow() {
    request(Buffer::GetUserBufferRequest{}, [this](const Buffer::GetUserBufferResponse& reply) {
        buffs_.clear();
        // Should the reply name a gid twice, the first entry is kept.
        for (const MemBuffer& buff : reply.bufferList) buffs_.try_emplace(buff.gid, buff);
        goods_ = reply.goodsList;
        // The groups hold indices into goods_, so they are rebuilt right after the list is
        // replaced.
        refresh();
    });
}

void BufferPanel::refresh() {
    groups_ = groupGoods(goods_);
    list_->setRows<BufferItem>(groups_.size(), [this](BufferItem& row, int index) { row.prepareShow(this, index); });
}

// Gives null for an unknown group and when none of its buffs runs, where runningBuffOf answers 0.
// The pointer leads into buffs_, which the next reply clears, so callers should fetch it anew
// rather than keep it.
const MemBuffer* BufferPanel::buffOf(std::size_t group) const {
    if (group >= groups_.size()) return nullptr;
    const int gid = runningBuffOf(buffs_, goods_, groups_[group], serverSeconds());
    const auto found = buffs_.find(gid);
    return found != buffs_.end() ? &found->second : nullptr;
}

void BufferPanel::dealUseGoods(const MemGood& used) {
    applyUse(buffs_, goods_, used, serverSeconds());
    // Rows and the page read their buff each frame, so the new end time shows at once.
}

void BufferPanel::showDetail(std::size_t group) {
    if (group >= groups_.size()) return;
    stopAllActions();
    // At most one page is held in detail_, so an earlier one is taken off before the new one is
    // made.
    if (detail_) detail_->removeFromParent();
    detail_ = engine::create<BufferDetailPanel>();
    if (!detail_) return;
    detail_->setAnchorPoint({0, 0});
    // The page is a child of this panel and stands one page width to its right. Sliding the panel
    // to -720 brings the page to -720 + 720 = 0 and carries the list out on the left in the same
    // movement.
    detail_->setPosition({kPageWidth, 0});
    addChild(detail_, kDetailZ);
    detail_->prepareShow(this, group);
    runAction(easeExponentialOut(moveTo(kSlideSeconds, {-kPageWidth, position().y})));
}

void BufferPanel::hideDetail() {
    if (!detail_) return;
    stopAllActions();
    BufferDetailPanel* page = detail_;
    // Cleared before the slide ends, so a second tap on back does nothing and a late offer finds
    // no page to change. The local pointer keeps the page for the last step: it must stay in place
    // while it slides out.
    detail_ = nullptr;
    runAction(sequence(easeExponentialOut(moveTo(kSlideSeconds, {0, position().y})),
                       call([page] { page->removeFromParent(); })));
}

// The dialog.

BufferDialog::BufferDialog()
    : BaseDialog(DialogType::BufferDialog, "KarthaneUI/game_main_ui_buffer_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Top), {.needsMask = false}) {}

void BufferDialog::bind() {
    addChild(CommonDialogBack::createWithImgAndHeight(kBlackBack, kBackHeight), -1);
    auto* title = require<GeneralTitleBar>();
    title->toggleInAppPurchaseBtn(false);
    title->setText(tr("buffer_dialog_title"));
    title->setPositionY(kTitleY);
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    addChild(title, 2);
    pages_ = TabbedPages::placeIn(*child("pnl_pos"));
    tabs_ = child<General2TabGroup>("pnl_tabs");
    tabs_->setText({tr("buffer_tab_buffers"), tr("buffer_tab_tricks")});
    tabs_->selectButton(0);
    const auto tricks = [this]() -> engine::Widget* {
        // The cast fits because filledAtCorner creates exactly this type. The page gets the dialog
        // so that it can tell whether it is the one on show.
        auto* page = static_cast<BufferTrickPanel*>(filledAtCorner<BufferTrickPanel>());
        if (page) page->setWindow(this);
        return page;
    };
    // The order of the pages must match that of the tab texts and the values of
    // BufferDialogTabIndex: buffs at 0, stratagems at 1.
    if (pages_) pages_->setPages(tabs_, {filledAtCorner<BufferPanel>, tricks});
    trigger<LogicTriggerEvent::BufferDialogOpened>();
}

void BufferDialog::prepareShow(BufferDialogTabIndex tab) {
    switchToPanel(tab);
}

void BufferDialog::switchToPanel(BufferDialogTabIndex index) {
    // The enum's value is used directly as the page index, so its numbers can't be changed without
    // reordering the pages.
    if (pages_) pages_->showPage(static_cast<int>(index));
}

// Gives null if the pages could not be placed.
GameWidget* BufferDialog::getCurrentPanel() const {
    return pages_ ? pages_->current<GameWidget>() : nullptr;
}
