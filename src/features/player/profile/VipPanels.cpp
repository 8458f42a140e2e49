/*
 * Draws the VIP tab with its points bar and its strip of level pages, and the dialog that uses or
 * buys VIP goods. VipInfoPanel fetches level, points and level table together, builds its pages
 * one per update, and keeps page_ (the page looked at) apart from level_ (the level reached).
 * Swipes on a page come back to it through the turn callback, and a VipPointsGained event
 * recomputes level and bar. BuyVipItemListDialog filters the goods by kind, then asks for their
 * offers, and builds its rows from both; later events change single rows.
 */
#include "features/player/profile/VipPanels.h"

#include <algorithm>

#include "app/events/Player.h"
#include "app/events/Shop.h"
#include "data/ConfigManager.h"
#include "data/GoodsIds.h"
#include "data/VipUtil.h"
#include "data/stores/PlayerStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "handlers/asks/Player.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "protocol/User.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Shop.h"
#include "ui/goods/GoodsCountDialog.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

constexpr float kPageWidth = 600;
/// Ten pages wide; as tall as our pages and the panel that clips them, not taller.
constexpr Size kStripSize{6000, 380};
constexpr float kStripStart = 640;
constexpr float kTurnSeconds = 0.3f;
// Distance per percent: 100 * 4.5 is 450, twice kBarHalf, so the arrow runs from -225 to 225.
constexpr float kBarStep = 4.5f;
constexpr float kBarHalf = 225;
// Has to equal the row height that vip::pageContentHeight counts with, or the rows would not fit
// the height it returns.
constexpr float kRowHeight = 28;
constexpr float kContentWidth = 498;
constexpr float kPanelHeight = 560;
constexpr int kHiddenContentTag = 100;
constexpr Color3 kLit{255, 255, 255};
constexpr Color3 kUnlit{165, 155, 146};
constexpr auto kButtonOn = "KarthaneUI/userinfo_ui/vip_ui_scroll_item.png";
constexpr auto kButtonOff = "KarthaneUI/userinfo_ui/vip_ui_scroll_item_empty.png";
constexpr auto kContent = "img_back/pnl_vip_content";

const char* pageBackground(int page, int level) {
    if (page == level) return "KarthaneUI/userinfo_ui/vip_ui_item_back_now.png";
    return page < level ? "KarthaneUI/userinfo_ui/vip_ui_item_back_active.png"
                        : "KarthaneUI/userinfo_ui/vip_ui_item_back_unactive.png";
}

// Pages lie at (level - 1) * 600 on the strip, so moving it to 640 - 600 * page puts the chosen
// page at 40 in the parent: page 1 gives 40, page 3 gives -1160 with that page at 1200.
float stripX(int page) {
    return kStripStart - static_cast<float>(page) * kPageWidth;
}

}  // namespace

void VipDetailItemPanel::prepareShow(const MemVipDetailItem& item) {
    setText("lbl_detail", VipUtil::getVipDeatailItem(item.type, item.effectValue));
}

void VipDetailItemPanel::setFontColor(bool lit) {
    setTextColor("lbl_detail", lit ? kLit : kUnlit);
}

void VipDetailBuffPanel::bind() {
    content_ = child<ScrollView>(kContent);
    auto* content = content_;
    if (Node* hidden = content->childByTag(kHiddenContentTag)) hidden->setVisible(false);
    content->setScrollListener([this](ScrollEvent event) {
        if (!turn_) return;
        if (event == ScrollEvent::SwipeRight) turn_(-1);
        if (event == ScrollEvent::SwipeLeft) turn_(+1);
    });
}

// Takes the level's own privileges out of the full list and stacks them as rows. Rows are appended
// to rows_ and not cleared, so a page is to be prepared once.
void VipDetailBuffPanel::prepareShow(const std::vector<MemVipDetailItem>& privileges, int level,
                                     std::function<void(int)> turn) {
    level_ = level;
    turn_ = std::move(turn);
    setText("img_back/lbl_title", "VIP " + std::to_string(level));
    setImage("img_back/vip_ui_back/img_vip_level", VipUtil::getBigVipLevelImage(level));
    std::vector<MemVipDetailItem> own;
    std::ranges::copy_if(privileges, std::back_inserter(own),
                         [level](const auto& item) { return item.level == level; });
    std::ranges::stable_sort(own, {}, &MemVipDetailItem::type);

    auto* content = content_;
    const float height = vip::pageContentHeight(static_cast<int>(own.size()));
    content->setInnerSize({kContentWidth, height});
    for (std::size_t k = 0; k < own.size(); ++k) {
        auto* row = create<VipDetailItemPanel>();
        if (!row) return;
        row->prepareShow(own[k]);
        // Counted down from the top: with 3 rows the height is 329 and they sit at 301, 273 and
        // 245; with 12 it is 336 and the last sits at 0.
        row->setPosition({0, height - kRowHeight * static_cast<float>(k + 1)});
        content->addChild(row);
        rows_.push_back(row);
    }
    refreshUI();
}

void VipDetailBuffPanel::refreshUI() {
    const int level = playerStore().vipLevel;
    setImage("img_back", pageBackground(level_, level));
    setTextColor("img_back/lbl_title", level_ > level ? kUnlit : kLit);
    for (VipDetailItemPanel* row : rows_) row->setFontColor(level >= level_);
}

// Hides the list alone; background and title stay, so a neighbouring page still shows as a card.
void VipDetailBuffPanel::setDetailItemVisible(bool visible) {
    content_->setVisible(visible);
}

float VipDetailBuffPanel::contentHeight() const {
    return content_->innerSize().height;
}

void VipInfoPanel::bind() {
    auto* back =
        CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back_black.jpg", kPanelHeight);
    back->setTouchEnabled(false);
    addChild(back, -1);
    child("loading_bar_back/loading_bar");
    strip_ = create<Layout>();
    strip_->setContentSize(kStripSize);
    child("pnl_level_item")->addChild(strip_);
    onTap("loading_bar_back/btn_vipadd", [] { openDialog<BuyVipItemListDialog>(BuyVipItemListDialog::Kind::Points); });
    for (int page = vip::kFirstPage; page <= vip::kMaxLevel; ++page) {
        const std::string path = "pnl_little_button/btn_" + std::to_string(page);
        // Pushed in page order, because setSelectButton takes index i for page i + 1.
        buttons_.push_back(child(path));
        onTap(path, [this, page] {
            setSelectButton(page);
            jumpToPage(page);
        });
    }
    listen<LogicTriggerEvent::VipPointsGained>([this](int points) { onPointsGained(points); });
    scheduleUpdate();
    prepareShow();
}

// Sets the page at once from the stored level, while level, points and bar wait for the reply. A
// level of 0 opens page 1.
void VipInfoPanel::prepareShow() {
    request(User::getUserVipInfoRequest{}, [this](const User::getUserVipInfoRespons& reply) {
        levels_ = reply.levelPointList;
        level_ = std::clamp(reply.vipLevel, 0, vip::kMaxLevel);
        // levels_ and level_ are set first, since the cap and the bar are worked out from them.
        points_ = vip::capPoints(reply.vipPoint, levels_);
        bar_ = vip::barFor(level_, levels_);
        refresh();
    });
    page_ = vip::clampPage(playerStore().vipLevel);
    strip_->setPositionX(stripX(page_));
    setSelectButton(page_);
}

// Builds one page per call, which spreads the cost of ten layouts over several frames. The number
// of pages built gives the next level, so a failed create is tried again on the next call.
void VipInfoPanel::update(float dt) {
    GameWidget::update(dt);
    if (pages_.size() >= static_cast<std::size_t>(vip::kMaxLevel)) return;
    const int level = static_cast<int>(pages_.size()) + 1;
    auto* page = create<VipDetailBuffPanel>();
    if (!page) return;
    page->prepareShow(ConfigManager::getInstance().getVipPrivilegeList(), level,
                      [this](int step) { goToPage(page_ + step); });
    page->setPosition({static_cast<float>(level - 1) * kPageWidth, 0});
    strip_->addChild(page);
    pages_.push_back(page);
    if (pages_.size() == static_cast<std::size_t>(vip::kMaxLevel)) setLevelVisible(page_);
}

void VipInfoPanel::refresh() {
    // The bar needs a level on either side: level 0 shows 0 and 1, level 9 shows 9 and 10, and
    // level 10 still shows 9 and 10.
    const int left = level_ == vip::kMaxLevel ? vip::kMaxLevel - 1 : level_;
    setImage("loading_bar_back/img_low_level", VipUtil::getSmallVipLevelImage(left));
    setImage("loading_bar_back/img_high_level", VipUtil::getSmallVipLevelImage(left + 1));
    setText("loading_bar_back/lbl_now_score", StringUtil::formatIntWithComma(points_));
    setText("loading_bar_back/lbl_low_score", "(" + StringUtil::formatIntWithComma(bar_.low) + ")");
    setText("loading_bar_back/lbl_high_score", "(" + StringUtil::formatIntWithComma(bar_.high) + ")");
    const int percent = vip::percentOf(points_, bar_);
    child<LoadingBar>("loading_bar_back/loading_bar")->setPercent(static_cast<float>(percent));
    const float x = static_cast<float>(percent) * kBarStep - kBarHalf;
    child("loading_bar_back/img_now_arrow")->setPositionX(x);
    child("loading_bar_back/lbl_now_score")->setPositionX(x);
}

// Neighbours within one level stay visible as cards, but only the given page shows its list.
void VipInfoPanel::setLevelVisible(int page) {
    for (VipDetailBuffPanel* each : pages_) {
        each->setVisible(std::abs(each->level() - page) <= 1);
        each->setDetailItemVisible(each->level() == page);
    }
}

void VipInfoPanel::setSelectButton(int page) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        static_cast<Button*>(buttons_[i])->loadTextures(static_cast<int>(i) + 1 == page ? kButtonOn : kButtonOff, "");
    }
}

// Turns without motion. Stopping the actions first matters: a turn still running would go on
// moving the strip and, at its end, select its own older target.
void VipInfoPanel::jumpToPage(int page) {
    page_ = vip::clampPage(page);
    setLevelVisible(page_);
    strip_->stopAllActions();
    strip_->setPositionX(stripX(page_));
}

void VipInfoPanel::goToPage(int page) {
    // Changed before the motion ends, so quick swipes add up: two to the left from page 3 lead to
    // 5.
    page_ = vip::clampPage(page);
    // The target is revealed before the slide, while the others are left as they are until it
    // ends; setLevelVisible then hides what is out of reach.
    for (VipDetailBuffPanel* each : pages_) {
        if (each->level() != page_) continue;
        each->setVisible(true);
        each->setDetailItemVisible(true);
    }
    strip_->stopAllActions();
    const int target = page_;
    strip_->runAction(sequence(easeIn(moveTo(kTurnSeconds, {stripX(target), 0}), 1), call([this, target] {
                                   setLevelVisible(target);
                                   setSelectButton(target);
                               })));
}

void VipInfoPanel::onPointsGained(int points) {
    int highest = 0;
    for (const MemLevelPoint& level : levels_) highest = std::max(highest, level.totalPoint);
    // Gains stop at the highest total in the table: with a top of 10000, 9900 plus 300 becomes
    // 10000.
    points_ = std::min(saturatedSum(points_, points), highest);
    const int level = vip::levelFor(points_, levels_);
    if (level != level_) {
        level_ = level;
        // refreshUI reads the player store, not level_, so this comes before the pages are
        // redrawn.
        asks::takeVipLevel(level);
        for (VipDetailBuffPanel* each : pages_) each->refreshUI();
        goToPage(level);
    }
    bar_ = vip::barFor(level_, levels_);
    refresh();
}

BuyVipItemListDialog::BuyVipItemListDialog()
    : BaseDialog(DialogType::BuyVipItemListDialog, "KarthaneUI/blacksmith_buy_armor_stuff_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void BuyVipItemListDialog::bind() {
    auto* host = child("panel_listview_goods");
    list_ = create<DynamicAnimateVListView>(DynamicAnimateVListView::kImmediate);
    if (!list_) return;
    list_->setContentSize(host->contentSize());
    host->addChild(list_);
    closeOn("btn_close");
    using namespace LogicTriggerEvent;
    // The event's count is added to the row's, so 2 shown and 3 bought make 5. For GoodsUsed
    // below, the event's good replaces the row's entry whole.
    listen<GoodsBought>([this](const MemGood& good, int) {
        if (!GoodsIds::kVipTime.contains(good.gid)) return;
        const auto shown = std::ranges::find(shown_, good.gid, &MemGood::gid);
        if (shown == shown_.end()) return;
        MemGood added = good;
        added.count = saturatedSum(shown->count, good.count);
        replaceShown(added);
    });
    listen<GoodsUsed>([this](const MemGood* good) {
        if (good) replaceShown(*good);
    });
    const auto showGold = [this] {
        setText("imageview_detail/imageview_money_count_bg/text_gold_count",
                StringUtil::formatIntWithComma(playerStore().user.money));
    };
    showGold();
    listen<MoneyChanged>(showGold);
}

bool BuyVipItemListDialog::isOfKind(int gid) const {
    return (kind_ == Kind::Points ? GoodsIds::kVipPoints : GoodsIds::kVipTime).contains(gid);
}

void BuyVipItemListDialog::prepareShow(Kind kind) {
    kind_ = kind;
    setText("lbl_title", tr(kind == Kind::Points ? "vip_goods_title_points" : "vip_goods_title_time"));
    request(Goods::GetVipGoodsListRequest{},
            [this](const Goods::GetVipGoodsListResponse& reply) { onGoods(reply.goodsList); });
}

void BuyVipItemListDialog::onGoods(const std::vector<MemGood>& goods) {
    goods_.clear();
    std::ranges::copy_if(goods, std::back_inserter(goods_), [this](const MemGood& good) { return isOfKind(good.gid); });
    if (goods_.empty()) return showRows();
    Shop::GetShopInfoByGidsRequest ask;
    for (const MemGood& good : goods_) ask.gids.insert(good.gid);
    request(ask, [this](const Shop::GetShopInfoByGidsResponse& reply) { onOffers(reply.goodsList); });
}

void BuyVipItemListDialog::onOffers(const std::vector<MemShopInfo>& offers) {
    offers_.clear();
    std::ranges::copy_if(offers, std::back_inserter(offers_),
                         [this](const MemShopInfo& offer) { return isOfKind(offer.gid); });
    showRows();
}

// A good earns a row by being owned or by being on offer; one with count 0 and no offer is left
// out.
void BuyVipItemListDialog::showRows() {
    shown_.clear();
    std::ranges::copy_if(goods_, std::back_inserter(shown_),
                         [this](const MemGood& good) { return good.count > 0 || offerFor(offers_, good.gid); });
    // The row callback reads shown_ and offers_ when it runs, which lets replaceShown change an
    // entry and refresh one row.
    list_->setRows<BuyVipItemListItem>(shown_.size(), [this](BuyVipItemListItem& row, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
        const MemGood& good = shown_[index];
        row.show(good, offerFor(offers_, good.gid),
                 {.use = [this](const MemGood& owned) { use(owned); },
                  .buy = [this](const MemShopInfo& offer) { buy(offer); }});
    });
}

// The row keeps its place even if the count drops to 0, since shown_ is not filtered again here.
void BuyVipItemListDialog::replaceShown(const MemGood& good) {
    const auto shown = std::ranges::find(shown_, good.gid, &MemGood::gid);
    if (shown == shown_.end()) return;
    *shown = good;
    list_->forceRefreshItem(static_cast<int>(shown - shown_.begin()));
}

void BuyVipItemListDialog::use(const MemGood& good) {
    if (GoodsIds::kVipPoints.contains(good.gid)) {
        // Points goods go through a count dialog preset to all that are owned; time goods below
        // are used one at a time.
        if (auto* dialog = openDialog<UseMultiGoodsDialog>(good)) dialog->setDefaultNumber(good.count);
        return;
    }
    sendRequest(useOne(good.gid));
}

void BuyVipItemListDialog::buy(const MemShopInfo& offer) {
    if (GoodsIds::kVipPoints.contains(offer.gid)) {
        openDialog<BuySpinDialog>(offer);
        return;
    }
    // The reply has nothing to do here: the GoodsBought listener in bind updates the row.
    request(Shop::BuyGoodsRequest{.id = offer.id, .count = 1, .buyType = goodsCount::buyTypeOf(offer)}, [] {},
            {.busy = false, .hold = &buying_});
}
