/*
 * Shows the time left of one running queue and lets the player spend goods on it. A prepareShow
 * call stores which queue is meant and its times, then asks for the goods of that kind unless it
 * is told that one was just used. The ids of those goods go to the shop, whose answer fills the
 * rows. Using a good brings new times and a lower count; buying raises the count through an event.
 * Replies and queue events both write times_, which update() reads every frame to draw the
 * progress and to close the dialog.
 */
#include "features/hud/queues/ProgressBoostDialog.h"

#include <algorithm>
#include <functional>
#include <set>

#include "app/events/Player.h"
#include "app/events/Queues.h"
#include "app/events/Shop.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "features/hud/queues/QueueRules.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Shop.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Hud.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"
#include "util/json/TryRead.h"

using namespace VTProtocol;
using namespace LogicTriggerEvent;

namespace {

constexpr int kBuyFromShop = 1;
// Two kinds of queue share each use request, and this value tells them apart: building and barrack
// send 0, technology and defence send 1.
enum UseType { kFirstKindOfQueue = 0, kSecondKindOfQueue = 1 };

/// One good that can speed the queue up, with its count and a use or a buy button.
class ProgressBoostItem : public GameWidget {
public:
    ProgressBoostItem() : GameWidget("KarthaneUI/game_main_ui_progress_boost_dialog_goods_item.json") {}

    // A row is in one of three states. With a count of 1 or more it shows the count and the use
    // button; with a count of 0 and an offer it shows the buy button and the price; with neither
    // it shows no button at all.
    void prepareShow(const MemGood& good, const MemShopInfo* offer, std::function<void()> use,
                     std::function<void()> buy) {
        setText("text_name", good.name);
        setText("text_description", good.description);
        setText("imageview_own_count/text_count", StringUtil::formatIntWithComma(good.count));
        GoodsUtil::loadGoodsIcon(icon_, good.gid, true);
        const bool owned = good.count >= 1;
        setShown("imageview_own_count", owned);
        setShown("btn_use", owned);
        setShown("btn_buy", !owned && offer);
        if (!owned && offer)
            setText("btn_buy/imageview_cost/text_cost", StringUtil::formatIntWithComma(offer->oriPrice));
        // The tap handlers are bound once and call through these two members, so filling the row
        // again for another good also changes what its buttons do.
        use_ = std::move(use);
        buy_ = std::move(buy);
    }

protected:
    void bind() override {
        icon_ = child<engine::ImageView>("imageview_icon");
        child("btn_buy/imageview_cost/text_cost");
        onTap("btn_use", [this] {
            guideSignal("touch_use_good_button");
            if (use_) use_();
        });
        onTap("btn_buy", [this] {
            if (buy_) buy_();
        });
    }

private:
    engine::ImageView* icon_ = nullptr;
    std::function<void()> use_;
    std::function<void()> buy_;
};

}  // namespace

ProgressBoostDialog::ProgressBoostDialog()
    : BaseDialog(DialogType::ProgressBoostDialog, "KarthaneUI/game_main_ui_progress_boost_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void ProgressBoostDialog::bind() {
    list_ = child<DynamicVListView>("panel_listview_goods/list_goods");
    mask_ = child("pnl_mask");
    mask_->setEnabled(false);
    bar_ = child<engine::LoadingBar>("imageview_detail/imageview_loading_bg/loadingbar_progress");
    timeLeft_ = child<engine::Label>("imageview_detail/text_time_left");
    gold_ = child<engine::Label>("imageview_detail/imageview_money_count_bg/text_gold_count");
    closeOn("btn_close");
    onTap("imageview_detail/btn_shop", routes::showMoneyShop);
    if (GuideManager::getInstance().isGuideState()) list_->setTouchEnabled(false);
    listen<GoodsBought>([this](const MemGood& bought, int) { onBought(bought); });
    // The listeners are set up before any prepareShow call has named a queue. That works because
    // each one compares with kind_ and the stored ids when an event arrives, not when it is
    // registered.
    listenToQueues();
    const auto showGold = [this] { gold_->setText(StringUtil::formatIntWithComma(playerStore().user.money)); };
    // The event reports only later changes, so the present amount is written once by hand.
    showGold();
    listen<MoneyChanged>(showGold);
    scheduleUpdate();
}

// ---- Opening

void ProgressBoostDialog::prepareShowBuilding(std::int64_t start, std::int64_t end, std::int64_t plannedEnd,
                                              BoostPlace place, int gid) {
    place_ = place;
    prepare(BoostKind::Building, {start, end, plannedEnd}, gid);
}

// Two identities are kept for research: the college's place goes into the use request, while tid_
// picks this queue out of the change events.
void ProgressBoostDialog::prepareShowTechnology(std::int64_t start, std::int64_t end, std::int64_t plannedEnd,
                                                BoostPlace college, int tid, int gid) {
    place_ = college;
    tid_ = tid;
    prepare(BoostKind::Technology, {start, end, plannedEnd}, gid);
}

// Barrack and defence queues both keep their id in qid_, so kind_ must always be set along with it
// to say which of the two is meant.
void ProgressBoostDialog::prepareShowBarrack(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, int qid,
                                             int gid) {
    qid_ = qid;
    prepare(BoostKind::Barrack, {start, end, plannedEnd}, gid);
}

void ProgressBoostDialog::prepareShowDefence(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, int qid,
                                             int gid) {
    qid_ = qid;
    prepare(BoostKind::Defence, {start, end, plannedEnd}, gid);
}

void ProgressBoostDialog::prepareShowTroop(std::int64_t start, std::int64_t end, std::int64_t plannedEnd, int troopId,
                                           int gid) {
    troopId_ = troopId;
    prepare(BoostKind::Troop, {start, end, plannedEnd}, gid);
}

// kind_ has to be stored before the goods are asked for, since requestGoods() chooses its request
// by it. A gid above 0 skips that request and only takes one off the count of a good already
// listed.
void ProgressBoostDialog::prepare(BoostKind kind, const QueueTimes& times, int gid) {
    kind_ = kind;
    setProgressTime(times);
    prepared_ = true;
    gid > 0 ? onUsed(gid) : requestGoods();
}

// The kind is checked as well as the id because ids of different kinds may be equal: with barrack
// queue 3 being sped up, a change of defence queue 3 also matches qid_ and is turned away only by
// kind_.
template <class Changed, class Queue>
void ProgressBoostDialog::followQueue(BoostKind kind, bool (ProgressBoostDialog::*isSpedUp)(const Queue&) const) {
    listen<Changed>([this, kind, isSpedUp](const Queue& queue) {
        if (kind_ == kind && (this->*isSpedUp)(queue)) setProgressTime(timesOf(queue));
    });
}

void ProgressBoostDialog::listenToQueues() {
    followQueue<BuildingQueueChanged, MemBuilding>(BoostKind::Building, &ProgressBoostDialog::isSpedUp);
    followQueue<TechnicQueueChanged, MemTechnicQueue>(BoostKind::Technology, &ProgressBoostDialog::isSpedUp);
    followQueue<BarrackQueueChanged, MemBarrackQueue>(BoostKind::Barrack, &ProgressBoostDialog::isSpedUp);
    followQueue<DefenceQueueChanged, MemDefenceQueue>(BoostKind::Defence, &ProgressBoostDialog::isSpedUp);
    followQueue<TroopQueueChanged, MemReportTroop>(BoostKind::Troop, &ProgressBoostDialog::isSpedUp);
}

// ---- The goods

void ProgressBoostDialog::requestGoods() {
    // The lambda is generic because the three requests have replies of different types that share
    // the goodsList member.
    const auto onGoodsReply = [this](const auto& reply) { onGoods(reply.goodsList); };
    switch (kind_) {
        case BoostKind::Building:
        case BoostKind::Technology: return request(Goods::GetMojiaGoodsRequest{}, onGoodsReply);
        case BoostKind::Barrack:
        case BoostKind::Defence: return request(Goods::GetTrainersRequest{}, onGoodsReply);
        case BoostKind::Troop: return request(Goods::GetRapidMarchRequest{}, onGoodsReply);
    }
}

void ProgressBoostDialog::onGoods(std::vector<MemGood> goods) {
    goods_ = std::move(goods);
    // The rows wait for the shop's answer: until then it is not known which goods can be bought and which go.
    while (list_->getItemCount() > static_cast<int>(goods_.size())) list_->removeLastItem();
    // A set asks for each id once, and goods with id 0 are left out. When no id remains, the shop
    // is not asked.
    std::set<int> gids;
    for (const MemGood& good : goods_) {
        if (good.gid != 0) gids.insert(good.gid);
    }
    if (!gids.empty()) {
        request(Shop::GetShopInfoByGidsRequest{.gids = gids},
                [this](const Shop::GetShopInfoByGidsResponse& reply) { onShopInfo(reply.goodsList); });
    }
    guideSignal("open_boost_dialog");
}

void ProgressBoostDialog::onShopInfo(const std::vector<MemShopInfo>& offers) {
    offers_ = offers;
    // A good stays if it can be bought or is owned: with a count of 0 and no offer it goes, with a
    // count of 1 and no offer it stays. offers_ must be replaced first, as isOnSale() searches it.
    std::erase_if(goods_, [this](const MemGood& good) { return !isOnSale(good.gid) && good.count < 1; });
    fillList();
}

bool ProgressBoostDialog::isOnSale(int gid) const {
    return offerFor(gid) != nullptr;
}

// The pointer leads into offers_ and is good only until that list is replaced. It is null for a
// good that has no offer.
const MemShopInfo* ProgressBoostDialog::offerFor(int gid) const {
    const auto found = std::ranges::find(offers_, gid, &MemShopInfo::gid);
    return found == offers_.end() ? nullptr : &*found;
}

void ProgressBoostDialog::fillList() {
    // The list has exactly one row for each good: a row whose good was dropped must not stay to be touched.
    list_->setRows<ProgressBoostItem>(goods_.size(), [this](ProgressBoostItem& row, int index) {
        // The good is copied, and the offer below likewise, because the row's callbacks outlive
        // this call while goods_ and offers_ may be replaced or lose elements before a tap.
        const MemGood good = goods_[static_cast<std::size_t>(index)];
        const MemShopInfo* offer = offerFor(good.gid);
        row.prepareShow(
            good, offer, [this, good] { onUseGood(good); },
            [this, offer = offer ? std::optional(*offer) : std::nullopt] {
                if (offer) onBuyGood(*offer);
            });
    });
}

// The hold is a member of the dialog and not of a row, so a purchase under way in one row covers
// the other rows too.
void ProgressBoostDialog::onBuyGood(const MemShopInfo& offer) {
    // The bought good comes back through the goods-bought event.
    request(Shop::BuyGoodsRequest{.id = offer.id, .count = 1, .buyType = kBuyFromShop}, [] {}, {.hold = &buying_});
}

// Purchases of goods that are not listed here are ignored. For a listed one the counts are added:
// 2 held and a bought record with a count of 1 make 3.
void ProgressBoostDialog::onBought(const MemGood& bought) {
    const auto found = std::ranges::find(goods_, bought.gid, &MemGood::gid);
    if (found == goods_.end()) return;
    // The sum is taken before the record is overwritten, since the assignment replaces the old
    // count.
    const int count = found->count + bought.count;
    *found = bought;
    found->count = count;
    list_->forceRefreshItem(static_cast<int>(found - goods_.begin()));
}

// ---- Using

void ProgressBoostDialog::onUseGood(const MemGood& good) {
    // Each branch sends what identifies its queue: a place for building and technology, qid_ for
    // barrack and defence, troopId_ for a march.
    const int cityId = cityStore().getCurrentCityId();
    switch (kind_) {
        case BoostKind::Building:
        case BoostKind::Technology: {
            const int useType = kind_ == BoostKind::Building ? kFirstKindOfQueue : kSecondKindOfQueue;
            return request(Goods::UseMojiaGoodsRequest{.cityId = cityId,
                                                       .inner = place_.inner,
                                                       .x = place_.x,
                                                       .y = place_.y,
                                                       .useType = useType,
                                                       .gid = good.gid},
                           [this](const Goods::UseMojiaGoodsResponse& reply) {
                               // A research queue keeps its times as a building does.
                               const auto queue = json::tryRead<MemTechnicQueue>(reply.queue, "a sped-up queue");
                               // When the queue in the reply cannot be read, the times stay as
                               // they were, but the used good is still counted off below.
                               if (queue) setProgressTime(timesOf(*queue));
                               onUsed(reply.goods.gid);
                               guideSignal("use_good");
                           });
        }
        case BoostKind::Barrack:
        case BoostKind::Defence: {
            const int useType = kind_ == BoostKind::Barrack ? kFirstKindOfQueue : kSecondKindOfQueue;
            return request(Goods::UseTrainerRequest{.gid = good.gid, .qid = qid_, .useType = useType},
                           [this](const Goods::UseTrainerResponse& reply) {
                               // Soldiers and defences keep their times alike.
                               const auto queue = json::tryRead<MemDefenceQueue>(reply.queue, "a sped-up queue");
                               if (queue) setProgressTime(timesOf(*queue));
                               onUsed(reply.goods.gid);
                           });
        }
        case BoostKind::Troop:
            return request(Goods::UseRapidMarchRequest{.tid = troopId_, .gid = good.gid},
                           [this](const Goods::UseRapidMarchResponse& reply) {
                               // The reply carries the troop itself, so its times need no parsing.
                               // The goods are then asked for again instead of lowering one count
                               // locally.
                               setProgressTime(timesOf(reply.troop));
                               requestGoods();
                           });
    }
}

// Takes one off a good's count and does nothing if the good is not listed. With 1 left and an
// offer, the count becomes 0 and the row stays, now to be bought; with 1 left and no offer, the
// row goes.
void ProgressBoostDialog::onUsed(int gid) {
    const auto found = std::ranges::find(goods_, gid, &MemGood::gid);
    if (found == goods_.end()) return;
    --found->count;
    if (!isOnSale(gid) && found->count <= 0) {
        goods_.erase(found);
        // Removing a good shifts the index of those after it, so the whole list is filled again; a
        // changed count needs only its own row refreshed.
        return fillList();
    }
    list_->forceRefreshItem(static_cast<int>(found - goods_.begin()));
}

// ---- Every frame

void ProgressBoostDialog::update(float /*dt*/) {
    // Updates are scheduled in bind(), before a prepareShow call has given the times. Without this
    // check the clock would be compared with times that belong to no queue, and the dialog could
    // close at once.
    if (!prepared_) return;
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    bar_->setPercent(static_cast<float>(boostBarPercent(now, times_.start, times_.end, times_.plannedEnd)));
    timeLeft_->setText(tr("main_boost_dialog_txt_remain") + TimeUtil::getDurationStringSeconds(times_.end - now));
    // The end is read afresh each frame, so a speed-up that moves it to the present or earlier
    // closes the dialog on the next update.
    if (now >= times_.end) return instantHideDialog();
    // Set in both directions every frame: the mask comes on when less than the lock time remains,
    // and goes off again if new times move the end further away.
    mask_->setEnabled(times_.end - now < kBoostLockSeconds);
}
