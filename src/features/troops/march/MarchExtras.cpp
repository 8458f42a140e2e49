/*
 * Runs the side panels around a march: the city's buffs and the goods that prolong them, food
 * packs, the tips, and the estimate of a gathering. The panels that spend goods work on their own
 * copies of the lists they were given; each use or purchase goes to the server, and only its reply
 * changes the counts, end times or food shown. The result is then passed on to the march dialog,
 * which is looked up anew each time and skipped when it is gone. Rows are filled through callbacks
 * that check their index against the current list.
 */
#include "features/troops/march/MarchExtras.h"

#include <algorithm>

#include "app/events/Shop.h"
#include "app/settings/Settings.h"
#include "data/VipUtil.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "features/troops/march/MarchRules.h"
#include "features/troops/march/StartTroopDialog.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Troops.h"
#include "ui/rewards/GetGoodsItem.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/goods/GoodsOffer.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using marchUi::nowSeconds;
using marchUi::placeRightOf;

namespace {

constexpr int kFoodPack = 2002;
// A food pack's value counts in thousands, so a reply with the value 5 adds 5000 food.
constexpr int kThousand = 1000;
constexpr float kDetailSeconds = 0.5f;
constexpr float kScreenWidth = 720;
// The height that the bonus summary and the buff list share; fill() gives the list what the
// summary leaves.
constexpr float kListHeight = 1180;
constexpr int kDetailZ = 100;
constexpr int kTitleZ = 2;
constexpr int kLineZ = 2;

// The first good speaks for the whole group, with its own name standing in when it has no
// description of its kind. Without goods the text is empty.
std::string intro(const std::vector<MemGood>& goods) {
    if (goods.empty()) return {};
    return goods.front().subTypeDes.empty() ? goods.front().name : goods.front().subTypeDes;
}

/// The bar of a buff's time left, shown while a second or more remains.
void showTimeLeft(GameWidget& owner, std::int64_t endtime) {
    // Negative once the buff has run out, which hides the bar and leaves its old text untouched.
    const std::int64_t left = endtime - nowSeconds();
    owner.setShown("img_bar_back", left >= 1);
    if (left >= 1) owner.setText("img_bar_back/lbl_bar_time", TimeUtil::getDurationFullStringSeconds(left));
}

/// The goods lines of the bonus summary, by buff kind.
struct BuffLine {
    marchRules::BuffKind kind;
    const char* title;
    const char* value;
};
// The percentages are fixed texts, not read from the goods. A buff whose kind has no entry here
// gets no line in the summary.
constexpr BuffLine kBuffLines[] = {
    {marchRules::BuffKind::Attack, "school_ui_start_troop_buf_detail_good_attack", "+10%"},
    {marchRules::BuffKind::Defence, "school_ui_start_troop_buf_detail_good_defence", "+10%"},
    {marchRules::BuffKind::Wounded, "school_ui_start_troop_buf_detail_good_wound", "+20%"},
    {marchRules::BuffKind::TroopSize, "school_ui_start_troop_buf_detail_good_troop_count", "+20%"},
};

}  // namespace

// Either match is enough, so goods of another gid but the same kind are included. The order of
// `goods` is kept, which matters because intro() and loadBuffIcon() go by the first one found.
std::vector<MemGood> goodsOfBuff(const MemBuffer& buff, const std::vector<MemGood>& goods) {
    std::vector<MemGood> found;
    for (const MemGood& good : goods) {
        if (good.subType == buff.buftype || good.gid == buff.gid) found.push_back(good);
    }
    return found;
}

void loadBuffIcon(ImageView* icon, const std::vector<MemGood>& goods) {
    if (!icon || goods.empty()) return;
    const MemGood& good = goods.front();
    constexpr int kCoolDownGood = 117;
    constexpr int kPeaceGood = 12;
    constexpr int kTroopSizeKind = 24;
    const int kind = good.subType;
    // Kinds 0 and 11 show the good's own icon, and 10 and 12 that of one fixed good. Kinds 1 to 9
    // and 24 have a picture of their own, so kind 3 loads buffer_icon_subtype_3.jpg. For other
    // kinds the icon stays as it was.
    if (kind == 0 || kind == 11) return GoodsUtil::loadGoodsIcon(icon, good.gid);
    if (kind == 10) return GoodsUtil::loadGoodsIcon(icon, kCoolDownGood);
    if (kind == 12) return GoodsUtil::loadGoodsIcon(icon, kPeaceGood);
    if ((kind >= 1 && kind <= 9) || kind == kTroopSizeKind)
        icon->loadTexture(fmt::format("KarthaneUI/buffer_ui/buffer_icon_subtype_{}.jpg", kind));
}

// ---- A buff

void TroopBufferItem::bind() {
    // The row and its check button do the same. Both read `opened_` when tapped, so a row that
    // prepareShow() has filled again for another buff calls the newer callback.
    setTouchEnabled(true);
    setTapListener([this] {
        if (opened_) opened_();
    });
    onTap("btn_check", [this] {
        if (opened_) opened_();
    });
    schedule("time", 1, [this] { showTime(); });
}

void TroopBufferItem::prepareShow(const MemBuffer& buff, const std::vector<MemGood>& goods,
                                  std::function<void()> opened) {
    // Stored before anything is drawn, since showTime() reads the end time from here, now and on
    // every tick of the timer.
    buff_ = buff;
    opened_ = std::move(opened);
    const std::vector<MemGood> own = goodsOfBuff(buff, goods);
    setText("lbl_intro", intro(own));
    loadBuffIcon(find<ImageView>("img_icon"), own);
    showTime();
}

void TroopBufferItem::showTime() {
    showTimeLeft(*this, buff_.endtime);
}

// ---- The bonus summary

void TroopBufferInfoItem::prepareShow(const std::string& title, const std::string& value) {
    setText("lbl_title", title);
    setText("lbl_value", value);
}

// Brings the widgets in line with the texts while reusing those already there: with 4 lines and 2
// texts the last two are removed and the others rewritten. New widgets are only ever appended, so
// `lines` keeps the order of `texts`.
void TroopBufferInfoPanel::setLines(std::vector<TroopBufferInfoItem*>& lines,
                                    const std::vector<std::pair<std::string, std::string>>& texts) {
    while (lines.size() > texts.size()) {
        lines.back()->removeFromParent();
        lines.pop_back();
    }
    Widget* back = find<Widget>("img_info_back");
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (index == lines.size()) {
            auto* line = engine::create<TroopBufferInfoItem>();
            // Stopping here leaves fewer lines than texts, which is why prepareShow() measures its
            // height by the lines that exist.
            if (!line || !back) break;
            back->addChild(line, kLineZ);
            lines.push_back(line);
        }
        lines[index]->prepareShow(texts[index].first, texts[index].second);
    }
}

void TroopBufferInfoPanel::prepareShow(const std::vector<MemBuffer>& buffs, CityType cityType) {
    const std::int64_t now = nowSeconds();
    std::vector<std::pair<std::string, std::string>> goods;
    for (const MemBuffer& buff : buffs) {
        // Buffs that have run out may still be in the list, but they add nothing to the march.
        if (!marchRules::isRunning(buff, now)) continue;
        const auto line =
            std::ranges::find(kBuffLines, static_cast<marchRules::BuffKind>(buff.buftype), &BuffLine::kind);
        if (line != std::end(kBuffLines)) goods.emplace_back(tr(line->title), line->value);
    }
    std::vector<std::pair<std::string, std::string>> vip;
    if (VipUtil::isVipActivated()) {
        std::vector<int> kinds{VipPrivilege::Attack, VipPrivilege::Defence, VipPrivilege::Wounded,
                               VipPrivilege::TroopSize};
        // The two privileges for attacking a county or a province count only when the target is a
        // city of that type.
        if (cityType == CityType::County) kinds.push_back(VipPrivilege::CountyAttack);
        if (cityType == CityType::Shire) kinds.push_back(VipPrivilege::ProvinceAttack);
        for (const int kind : kinds) {
            const int value = VipUtil::getVipValueByType(kind);
            // A privilege that the player's VIP level doesn't grant has the value 0 and gets no
            // line.
            if (value > 0) vip.emplace_back(trAtOrUnknown("vip_item_detail_content", kind), fmt::format("+{}%", value));
        }
    }
    setLines(goodsLines_, goods);
    setLines(vipLines_, vip);
    const float g = static_cast<float>(goodsLines_.size());
    const float v = static_cast<float>(vipLines_.size());
    // With no bonus at all the panel shrinks to height 0, so that fill(), which reads this height,
    // leaves the space to the buff list.
    if (g == 0 && v == 0) {
        setContentSize({contentSize().width, 0});
        setVisible(false);
        return;
    }
    // Two goods lines and three VIP lines need 120 + 60 = 180 for the goods and 30 + 90 more, 300
    // in total. Without goods lines, 90 is still kept for the head of the panel.
    const float goodsHeight = g == 0 ? 90 : 120 + 30 * g;
    const float total = v == 0 ? goodsHeight : goodsHeight + 30 + 30 * v;
    Widget* back = find<Widget>("img_info_back");
    if (!back) return;
    back->setContentSize({back->contentSize().width, total});
    back->setAnchorPoint({0, 0});
    back->setPosition({12, 0});
    setContentSize({back->contentSize().width + 24, total});
    setVisible(true);
    if (Widget* panel = find<Widget>("img_info_back/lbl_buf_pnl")) panel->setPositionY(total - 27);
    // Positions run downwards from the top edge. At a total of 300 the goods title is at 235 and
    // its lines at 195 and 165; the VIP title follows at 135, with its lines at 95, 65 and 35. The
    // first line under a title is set 40 below it, the others 30 apart. These steps and the
    // heights above must be changed together.
    float y = total - 65;
    setShown("img_info_back/lbl_good_buf_title", g > 0);
    if (Widget* title = find<Widget>("img_info_back/lbl_good_buf_title")) title->setPositionY(y);
    for (TroopBufferInfoItem* line : goodsLines_) {
        y -= line == goodsLines_.front() ? 40 : 30;
        line->setPosition({30, y});
    }
    if (g > 0) y -= 30;
    setShown("img_info_back/lbl_vip_buf_title", v > 0);
    if (Widget* title = find<Widget>("img_info_back/lbl_vip_buf_title")) title->setPositionY(y);
    for (TroopBufferInfoItem* line : vipLines_) {
        y -= line == vipLines_.front() ? 40 : 30;
        line->setPosition({30, y});
    }
}

// ---- The goods of a buff

void TroopBufferDetailPanel::bind() {
    list_ = child<DynamicVListView>("pnl_back/img_list_back/list_goods");
    schedule("time", 1, [this] { showTime(); });
}

void TroopBufferDetailPanel::prepareShow(const MemBuffer& buff, std::vector<MemGood> goods,
                                         GoodsOfferRow::Actions actions) {
    buff_ = buff;
    goods_ = std::move(goods);
    actions_ = std::move(actions);
    setText("pnl_back/lbl_intro", intro(goods_));
    loadBuffIcon(find<ImageView>("pnl_back/img_icon"), goods_);
    showTime();
    // The rows appear at once with the offers known so far, and are filled again when the shop's
    // reply arrives. Owned goods can thus be shown without waiting for the shop.
    fillRows();
    // A set, so a good that is listed twice is asked for once; with no goods there is nothing to
    // ask.
    std::set<int> gids;
    for (const MemGood& good : goods_) gids.insert(good.gid);
    if (gids.empty()) return;
    request(VTProtocol::Shop::GetShopInfoByGidsRequest{.gids = gids},
            [this](const VTProtocol::Shop::GetShopInfoByGidsResponse& reply) {
                offers_ = reply.goodsList;
                fillRows();
            });
}

void TroopBufferDetailPanel::fillRows() {
    list_->setRows<TroopBufferGoodItem>(goods_.size(), [this](TroopBufferGoodItem& row, int index) {
        // Keeps the access within bounds should the list ask for a row after `goods_` has become
        // shorter.
        if (index < static_cast<int>(goods_.size()))
            row.show(goods_[index], offerFor(offers_, goods_[index].gid), actions_);
    });
}

// Takes over the end time only. The kind stays that of the buff the panel was opened for, because
// its owner finds the matching entry through buftype().
void TroopBufferDetailPanel::refresh(const MemBuffer& buff) {
    buff_.endtime = buff.endtime;
    showTime();
}

void TroopBufferDetailPanel::showTime() {
    showTimeLeft(*this, buff_.endtime);
}

// ---- The buff panel

StartTroopAddBufferPanel::StartTroopAddBufferPanel()
    : BaseDialog(DialogType::StartTroopAddBufferPanel, "KarthaneUI/city_ground_dlg_army_pnl_add_buffer_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Top), {.needsMask = false}) {}

void StartTroopAddBufferPanel::bind() {
    list_ = child<DynamicVListView>("pnl_buffer");
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("buffer_dialog_title"));
    title->toggleInAppPurchaseBtn(false);
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    title->setZOrder(kTitleZ);
    // Created here so that it exists before prepareShow() calls fill(), which uses it without a
    // check.
    info_ = require<TroopBufferInfoPanel>();
    addChild(info_);
    // Goods bought elsewhere meanwhile count here too.
    listen<LogicTriggerEvent::GoodsBought>([this](const MemGood& bought, int) { takeCount(bought); });
}

// `bought.count` replaces the owned count and isn't added to it. Goods that this panel doesn't
// list are ignored. An open detail panel holds its own copy of the goods, so it has to be handed a
// new one.
void StartTroopAddBufferPanel::takeCount(const MemGood& bought) {
    const auto owned = std::ranges::find(goods_, bought.gid, &MemGood::gid);
    if (owned == goods_.end()) return;
    owned->count = std::max(0, bought.count);
    if (!detail_) return;
    for (const MemBuffer& buff : buffs_) {
        if (buff.buftype == detail_->buftype()) detail_->prepareShow(buff, goodsOfBuff(buff, goods_), goodsActions());
    }
}

void StartTroopAddBufferPanel::prepareShow(StartTroopDialog& march, std::vector<MemBuffer> buffs,
                                           std::vector<MemGood> goods, CityType cityType) {
    march_ = &march;
    buffs_ = std::move(buffs);
    goods_ = std::move(goods);
    cityType_ = cityType;
    fill();
}

void StartTroopAddBufferPanel::fill() {
    list_->setRows<TroopBufferItem>(buffs_.size(), [this](TroopBufferItem& row, int index) {
        if (index >= static_cast<int>(buffs_.size())) return;
        // The callback holds the index and not the buff, as `buffs_` can change while the row is
        // on screen; the index is checked again at the tap.
        row.prepareShow(buffs_[index], goods_, [this, index] {
            if (index < static_cast<int>(buffs_.size())) showDetail(buffs_[index]);
        });
    });
    // The summary has to be laid out first, because the list's height depends on it. A summary 300
    // high sits at 880 and leaves the list 870, with a gap of 10 between them.
    info_->prepareShow(buffs_, cityType_);
    const float infoHeight = info_->contentSize().height;
    info_->setPosition({0, kListHeight - infoHeight});
    list_->setContentSize({list_->contentSize().width, std::max(0.0f, kListHeight - infoHeight - 10)});
}

void StartTroopAddBufferPanel::showDetail(const MemBuffer& buff) {
    // Only one detail panel is open at a time, so a second tap while it slides in does nothing.
    if (detail_) return;
    detail_ = engine::create<TroopBufferDetailPanel>();
    if (!detail_) return;
    const float y = detail_->position().y;
    // The panel starts just past the right edge and moves to 0 while the list leaves by the same
    // width to the left; hideDetail() runs both moves backwards.
    detail_->setPosition({kScreenWidth, y});
    addChild(detail_, kDetailZ);
    detail_->prepareShow(buff, goodsOfBuff(buff, goods_), goodsActions());
    detail_->onTap("pnl_back/btn_back", [this] { hideDetail(); });
    detail_->runAction(easeExponentialOut(moveTo(kDetailSeconds, {0, y})));
    list_->runAction(easeExponentialOut(moveTo(kDetailSeconds, {-kScreenWidth, list_->position().y})));
}

void StartTroopAddBufferPanel::hideDetail() {
    if (!detail_) return;
    TroopBufferDetailPanel* leaving = detail_;
    // Cleared before the animation starts: the leaving panel gets no more updates and removes
    // itself at the end, and another one can be opened in the meantime.
    detail_ = nullptr;
    leaving->runAction(
        sequence(easeExponentialOut(moveTo(kDetailSeconds, {kScreenWidth, leaving->position().y})), removeSelf()));
    list_->runAction(easeExponentialOut(moveTo(kDetailSeconds, {0, list_->position().y})));
}

GoodsOfferRow::Actions StartTroopAddBufferPanel::goodsActions() {
    return {.use = [this](const MemGood& good) { use(good); }, .buy = [this](const MemShopInfo& offer) { buy(offer); }};
}

void StartTroopAddBufferPanel::use(const MemGood& good) {
    // `good` is captured by value, since the row's reference may no longer hold when the reply
    // comes. A reply about a different good changes nothing.
    request(useOne(good.gid), [this, good](const VTProtocol::Goods::UseGoodsResponse& reply) {
        if (reply.goods.gid == good.gid) applied(good, reply.goods);
    });
}

void StartTroopAddBufferPanel::buy(const MemShopInfo& offer) {
    if (offer.id <= 0) return;
    request(buyOneAndUse(offer),
            [this, offer](const VTProtocol::Shop::BuyGoodsAndUseResponse& reply) {
                MemGood bought = reply.goods;
                // A reply that names no good is taken to be about the one in the offer.
                if (bought.gid == 0) bought.gid = offer.gid;
                // The good that was bought was used at once, so the count owned stays.
                const auto owned = std::ranges::find(goods_, bought.gid, &MemGood::gid);
                // refreshBuffer() takes one off for the good that was used, so one is added first:
                // 3 owned become 4 and then 3 again.
                if (owned != goods_.end()) ++owned->count;
                applied(owned != goods_.end() ? *owned : bought, bought);
            },
            {.hold = &buying_});
}

// The kind and the gid come from the good as it is known here, and only the end time from the
// server's reply.
void StartTroopAddBufferPanel::applied(const MemGood& used, const MemGood& reply) {
    MemBuffer buff{.buftype = used.subType, .endtime = reply.endtime, .gid = used.gid};
    // A good without a kind must not match each buff whose kind is also 0. With -1 it can match by
    // gid alone, and refreshBuffer() won't add it as a new buff.
    if (buff.buftype == 0) buff.buftype = -1;
    refreshBuffer(buff);
}

// Takes one off the count, moves the end time, and then redraws this panel, the march dialog and
// the open detail panel in turn. The lists are updated before any of the three, so all of them
// show the same state.
void StartTroopAddBufferPanel::refreshBuffer(const MemBuffer& buff) {
    for (MemGood& good : goods_) {
        if (good.gid == buff.gid) good.count = std::max(0, good.count - 1);
    }
    bool known = false;
    for (MemBuffer& entry : buffs_) {
        if (entry.buftype == buff.buftype || entry.gid == buff.gid) {
            entry.endtime = buff.endtime;
            known = true;
        }
    }
    // The first use of a good can start a buff that the city didn't have; it joins the list only
    // with a real kind.
    if (!known && buff.buftype > 0) buffs_.push_back(buff);
    fill();
    if (StartTroopDialog* march = march_.get()) march->refreshDoubleList(buffs_, goods_);
    if (detail_) {
        detail_->refresh(buff);
        // Points into `buffs_`, so no entry may be added between the search and its use. The full
        // prepareShow() is needed because the goods' counts have changed as well as the time.
        const MemBuffer* shown = nullptr;
        for (const MemBuffer& entry : buffs_) {
            if (entry.buftype == detail_->buftype()) shown = &entry;
        }
        if (shown) {
            detail_->prepareShow(*shown, goodsOfBuff(*shown, goods_), goodsActions());
        }
    }
}

// ---- Food

StartTroopAddFoodDialog::StartTroopAddFoodDialog()
    : BaseDialog(DialogType::StartTroopAddFoodDialog, "KarthaneUI/game_starttroop_ui_add_food_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void StartTroopAddFoodDialog::bind() {
    closeOn("btn_close");
    list_ = child<DynamicVListView>("panel_listview_goods/list_goods");
    child("panel_listview_goods")->setZOrder(1);
}

void StartTroopAddFoodDialog::prepareShow(StartTroopDialog& march, int cityId, float food) {
    march_ = &march;
    cityId_ = cityId;
    food_ = food;
    // Adding 0 only writes the starting amount on screen; the march dialog isn't told, as nothing
    // has changed yet.
    refreshFoodCount(0);
    request(VTProtocol::Goods::GetResourcePackListRequest{},
            [this](const VTProtocol::Goods::GetResourcePackListResponse& reply) {
                goods_ = reply.goodsList;
                offers_ = reply.shopList;
                refreshResourcePackItems();
            });
}

void StartTroopAddFoodDialog::refreshResourcePackItems() {
    // Rebuilt from `goods_` each time, so a change made to `packs_` alone would be lost at the
    // next call.
    packs_.clear();
    std::ranges::copy_if(goods_, std::back_inserter(packs_),
                         [](const MemGood& good) { return good.subType == kFoodPack; });
    list_->setRows<StartTroopAddFoodItem>(packs_.size(), [this](StartTroopAddFoodItem& row, int index) {
        if (index >= static_cast<int>(packs_.size())) return;
        const MemGood& pack = packs_[index];
        row.show(pack, offerFor(offers_, pack.gid),
                 {.use = [this](const MemGood& good) { use(good); },
                  .buy =
                      [this](const MemShopInfo& offer) {
                          VTProtocol::Shop::BuyGoodsAndUseRequest order = buyOneAndUse(offer);
                          // The shared helper's order is completed with the city, as use() does
                          // for an owned pack. The bought pack is used at once, so the owned
                          // counts are left alone and only the food is raised.
                          order.cityId = cityId_;
                          request(order,
                                  [this](const VTProtocol::Shop::BuyGoodsAndUseResponse& reply) {
                                      refreshFoodCount(reply.goods.value);
                                  },
                                  {.hold = &buying_});
                      }});
    });
}

void StartTroopAddFoodDialog::use(const MemGood& pack) {
    request(VTProtocol::Goods::UseGoodsRequest{.gid = pack.gid, .cityId = cityId_},
            [this](const VTProtocol::Goods::UseGoodsResponse& reply) {
                // The count goes down only after the server has replied, and never below 0. The
                // rows are then filled from the new counts before the food is raised.
                for (auto* list : {&goods_, &packs_}) {
                    for (MemGood& good : *list) {
                        if (good.gid == reply.goods.gid) good.count = std::max(0, good.count - 1);
                    }
                }
                refreshResourcePackItems();
                refreshFoodCount(reply.goods.value);
            });
}

void StartTroopAddFoodDialog::refreshFoodCount(int value) {
    // Added up in double and capped at the largest float, so the sum can't become infinite. Food
    // of 1500 and a value of 5 give 6500.
    food_ = static_cast<float>(std::min<double>(static_cast<double>(food_) + static_cast<double>(value) * kThousand,
                                                std::numeric_limits<float>::max()));
    setText("imageview_detail/imageview_money_count_bg/text_gold_count",
            StringUtil::formatIntWithComma(saturatedInt64(food_)));
    if (value == 0) return;
    if (StartTroopDialog* march = march_.get()) march->setCityFood(food_);
}

// ---- Tips

StartTroopsTipsDialog::StartTroopsTipsDialog()
    : BaseDialog(DialogType::StartTroopsTipsDialog, "KarthaneUI/city_ground_dlg_army_pnl_starttroop_tips_dlg.json",
                 DialogMotion::popUp()) {}

void StartTroopsTipsDialog::bind() {
    notShow_ = child<CheckBox>("img_back/chk_not_show");
    notShow_->setSelected(false);
    onTap("img_back/btn_close", [this] { close(); });
}

void StartTroopsTipsDialog::prepareShow(StartTroopDialog& march) {
    march_ = &march;
}

void StartTroopsTipsDialog::close() {
    // The setting is only ever written as true here; closing with the box empty leaves it as it
    // was. It is stored before dealInfoBtn() is called, so the march dialog finds the new value in
    // place.
    if (notShow_->isSelected()) {
        Settings::kHideStartTroopTips.set(true);
        if (StartTroopDialog* march = march_.get()) march->dealInfoBtn();
    }
    hideDialog();
}

// ---- The gathering's estimate

TroopDetailGatherGoodsDialog::TroopDetailGatherGoodsDialog()
    : BaseDialog(DialogType::TroopDetailGatherGoodsDialog,
                 "KarthaneUI/game_main_ui_troopinfo_detail_gather_goods_dlg.json", DialogMotion::popUp()) {}

void TroopDetailGatherGoodsDialog::bind() {
    closeOn("panel/btn_close");
    closeOn("panel/btn_confirm");
    list_ = child<DynamicVListView>("panel/list_bg/panel_content/list_goods");
}

void TroopDetailGatherGoodsDialog::prepareShow(int kind, int level, int /*heroLevel*/, int stored, std::int64_t start,
                                               std::int64_t checkpoint, int foodUse) {
    gathering_ = {
        .kind = kind, .level = level, .stored = stored, .start = start, .checkpoint = checkpoint, .foodUse = foodUse};
    // Within the first hour the old estimate is dropped, the list emptied and the empty text
    // shown; the timer further down isn't started by such a call.
    const bool early = difference(nowSeconds(), start) < static_cast<double>(gatherRules::kFirstHour);
    setShown("panel/txt_empty", early);
    setShown("panel/txt_not_full", !early);
    if (early) {
        estimate_.reset();
        list_->setRows(0, [](Widget&, int) {});
        return;
    }
    updateResourceCount();
    // One row for the resource and one for the experience, or none when the field's kind or level
    // gives no estimate. Each row reads `estimate_` as it is filled, so the same callback serves
    // the later refreshes.
    list_->setRows<GetGoodsItem>(estimate_ ? 2 : 0, [this](GetGoodsItem& row, int index) {
        if (!estimate_) return;
        if (index == 0) {
            row.prepareShow(MemResourceGood{.type = estimate_->resource, .count = estimate_->amount});
        } else {
            row.prepareShowExperience(estimate_->experience);
        }
    });
    // The estimate is renewed before the rows are refreshed, as they would otherwise show the
    // figures of the previous second.
    schedule("estimate", 1, [this] {
        updateResourceCount();
        list_->refreshItems();
    });
}

// Each call starts again from the checkpoint and adds nothing to the last estimate, so missed
// ticks cause no drift.
void TroopDetailGatherGoodsDialog::updateResourceCount() {
    estimate_ = gatherRules::estimate(gathering_, nowSeconds());
}
