/*
 * Fetches what the player owns and what the shop offers, and builds the exchange and achievement
 * pages from it. Every page asks once its show has ended; some ask again when certain goods are
 * used or bought, or after a row has acted. refreshAll sends the requests, the callbacks fill the
 * member fields, and refresh() then makes buildPanel read them. Where offers are needed, the shop
 * request goes out from the first reply's callback, because its goods come from that reply. Counts
 * that outlive a page go to OneYearEventDataManager.
 */
#include "features/events/detail/EventFestivalDetails.h"

#include <algorithm>
#include <optional>

#include "app/events/Shop.h"
#include "data/OneYearEventDataManager.h"
#include "features/events/detail/FestivalBlocks.h"
#include "protocol/Event.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Toast.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace festivalDetail {
namespace {

// The smallest count decides how many full sets there are, and a gid missing from the map counts
// as 0. With 501 at 3, 525 at 1 and no 526, least goes from -1 to 3, 1 and 0. The -1 marks that
// nothing has been compared yet; an empty list therefore ends as 0 through the final max.
int leastOf(const std::map<int, int>& counts, std::initializer_list<int> gids) {
    int least = -1;
    for (int gid : gids) {
        const auto found = counts.find(gid);
        const int count = found == counts.end() ? 0 : found->second;
        least = least < 0 ? count : std::min(least, count);
    }
    return std::max(least, 0);
}

}  // namespace

OwnedGoods ownedGoods(const std::vector<MemGood>& reply, const std::set<int>& wanted, bool newestFirst) {
    OwnedGoods owned;
    std::vector<MemGood> rest = reply;
    const auto ticket = std::ranges::find(rest, kTicket, &MemGood::gid);
    // Without a ticket in the reply, tickets stays empty rather than 0, so the caller can tell
    // "not told" from "none left" and keeps the score it has.
    if (ticket != rest.end()) {
        owned.tickets = ticket->count;
        rest.erase(ticket);
    }
    for (const MemGood& goods : rest) {
        if (!wanted.contains(goods.gid)) continue;
        if (newestFirst) {
            // Inserting at the front reverses the order: a reply of 507, 508 is listed as 508,
            // 507.
            owned.goods.insert(owned.goods.begin(), goods);
        } else {
            owned.goods.push_back(goods);
        }
    }
    return owned;
}

// Exchanges 2 and 3 both take the full set of seven letters. With two of each letter but no 504,
// exchange 0 can be made twice and the other three not at all.
std::map<int, int> letterExchanges(const std::map<int, int>& counts) {
    const int all = leastOf(counts, {525, 501, 526, 503, 502, 504, 505});
    return {{0, leastOf(counts, {501, 525, 526})}, {1, leastOf(counts, {502, 503, 504, 505})}, {2, all}, {3, all}};
}

bool treasureOpens(const std::vector<MemGood>& owned) {
    return std::ranges::all_of(owned, [](const MemGood& goods) { return goods.count >= 1; });
}

std::set<int> keepExchangeCounts(const std::vector<MemMidAutumnExchange>& exchanges) {
    auto& festival = OneYearEventDataManager::getInstance();
    std::set<int> targets;
    std::optional<int> tickets;
    for (const MemMidAutumnExchange& exchange : exchanges) {
        targets.insert(exchange.targetGoods.gid);
        // If several exchanges take these goods, the last one's count is used; if none does,
        // showOnList below gets 0.
        if (exchange.srcGoods.gid == kMidAutumnGoods) tickets = exchange.ownerSrcCount;
        festival.setGoodsOwnCountByNeedGid(exchange.srcGoods.gid, exchange.ownerSrcCount);
        festival.setGoodsNeedCountByTargetGid(exchange.targetGoods.gid, exchange.srcCount);
    }
    festival.showOnList(tickets.value_or(0));
    return targets;
}

std::map<int, MemShopInfo> offersFor(const std::vector<MemShopInfo>& offers, const std::set<int>& gids) {
    std::map<int, MemShopInfo> found;
    for (const MemShopInfo& offer : offers) {
        // try_emplace leaves an entry that is already there untouched, which is how the first
        // offer wins. Goods without an offer get no entry, so readers of the map must expect gaps.
        if (gids.contains(offer.gid)) found.try_emplace(offer.gid, offer);
    }
    return found;
}

}  // namespace festivalDetail

namespace {

constexpr const char* kExchanged = "event_oneyear_exchenge_map_success_toast";

template <class... Gids>
bool isOneOf(int gid, Gids... gids) {
    return ((gid == gids) || ...);
}

}  // namespace

// ---- Goods of the festival

EventGoodsExchangeDetail::EventGoodsExchangeDetail(std::vector<int> gids, bool newestFirst, bool withOffers)
    : gids_(std::move(gids)), newestFirst_(newestFirst), withOffers_(withOffers) {}

void EventGoodsExchangeDetail::bind() {
    EventBaseDetailDialog::bind();
    // The use event passes a pointer, which is tested before onGoodsUsed takes it by reference.
    // The hook's answer decides whether the page asks again.
    listen<LogicTriggerEvent::GoodsUsed>([this](const MemGood* goods) {
        if (goods && onGoodsUsed(*goods)) refreshAll();
    });
    listen<LogicTriggerEvent::GoodsBought>([this](const MemGood& goods, int) {
        if (onGoodsBought(goods.gid)) refreshAll();
    });
}

void EventGoodsExchangeDetail::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    refreshAll();
}

void EventGoodsExchangeDetail::refreshAll() {
    std::vector<int> asked = gids_;
    // The ticket is added to a copy, so gids_ keeps only the page's own goods, and the wanted set
    // built from it keeps the ticket off the page.
    asked.push_back(festivalDetail::kTicket);
    request(VTProtocol::Goods::GetGoodsByGidsRequest{.gids = asked},
            [this](const VTProtocol::Goods::GetGoodsByGidsRespons& reply) {
                const std::set<int> wanted(gids_.begin(), gids_.end());
                festivalDetail::OwnedGoods owned = festivalDetail::ownedGoods(reply.goodsList, wanted, newestFirst_);
                if (owned.tickets) OneYearEventDataManager::getInstance().setTotalScore(*owned.tickets);
                owned_ = std::move(owned.goods);
                // A page without offers is complete here. The others build nothing until the shop
                // has answered too, so goods and offers reach the screen together.
                if (!withOffers_) {
                    refresh();
                    return;
                }
                std::set<int> offered;
                for (const MemGood& goods : owned_) offered.insert(goods.gid);
                // Offers are asked only for goods that came back in the reply. The set is captured
                // by copy because the callback runs after this scope has ended.
                request(VTProtocol::Shop::GetShopInfoByGidsRequest{.gids = offered},
                        [this, offered](const VTProtocol::Shop::GetShopInfoByGidsResponse& offers) {
                            offers_ = festivalDetail::offersFor(offers.goodsList, offered);
                            refresh();
                        });
            });
}

void EventGoodsExchangeDetail::buildPanel(int) {
    addIntro();
    addRule();
    addEventBlocks();
}

// The gids are handed to the letters block in this order. With withOffers false, refreshAll stops
// after the goods reply.
EventDetailColletLetterDialog::EventDetailColletLetterDialog()
    : EventGoodsExchangeDetail({525, 501, 526, 503, 502, 504, 505}, false, false) {}

void EventDetailColletLetterDialog::addEventBlocks() {
    std::map<int, int> counts;
    // Gives every letter an entry, 0 for those the reply left out, so the blocks find a count for
    // each gid.
    for (int gid : gids_) {
        const auto found = std::ranges::find(owned_, gid, &MemGood::gid);
        counts[gid] = found == owned_.end() ? 0 : found->count;
    }
    addComponent(festivalBlocks::letters(gids_, counts));
    addComponent(
        festivalBlocks::letterExchange(festivalDetail::letterExchanges(counts), Owner<EventGoodsExchangeDetail>{this}));
}

EventDetailTreasureDialog::EventDetailTreasureDialog() : EventGoodsExchangeDetail({507, 508}, true, true) {}

void EventDetailTreasureDialog::onShowDidEnd() {
    EventGoodsExchangeDetail::onShowDidEnd();
    // Sent once per showing and not by refreshAll. The reply only stores the needed score in the
    // manager; it builds no page.
    request(VTProtocol::Event::GetEventTreasureRequest{}, [](const VTProtocol::Event::GetEventTreasureRespons& reply) {
        OneYearEventDataManager::getInstance().setTreasureNeedScore(reply.needTicket);
    });
}

void EventDetailTreasureDialog::addEventBlocks() {
    addComponent(festivalBlocks::treasureGoods(owned_, offers_, Owner<EventBaseDetailDialog>{this}));
    addComponent(
        festivalBlocks::treasureExchange(festivalDetail::treasureOpens(owned_), Owner<EventBaseDetailDialog>{this}));
}

// Only a use of the ticket concerns this page. The new count is stored at once, and returning true
// makes the listener in bind call refreshAll, which asks the server for it again.
bool EventDetailTreasureDialog::onGoodsUsed(const MemGood& goods) {
    if (goods.gid != festivalDetail::kTicket) return false;
    OneYearEventDataManager::getInstance().setTotalScore(goods.count);
    showToast(ToastType::Success, tr(kExchanged));
    return true;
}

bool EventDetailTreasureDialog::onGoodsBought(int gid) {
    return isOneOf(gid, 507, 508);
}

EventDetailBeerDialog::EventDetailBeerDialog() : EventGoodsExchangeDetail({302, 402}, true, true) {}

void EventDetailBeerDialog::addEventBlocks() {
    addPageBack();
    addComponent(festivalBlocks::treasureGoods(owned_, offers_, Owner<EventBaseDetailDialog>{this}));
}

void EventDetailBeerDialog::onBeerExchanged() {
    showToast(ToastType::Success, tr(kExchanged));
    refreshAll();
}

bool EventDetailBeerDialog::onGoodsUsed(const MemGood& goods) {
    // Covers more gids than the two the page lists, so using 303 or 404 also makes it ask again.
    return isOneOf(goods.gid, 302, 303, 304, 402, 403, 404);
}

bool EventDetailBeerDialog::onGoodsBought(int gid) {
    return gid == 302;
}

// ---- The mid-autumn exchanges

void EventDetailMidAutumnExchange::bind() {
    EventBaseDetailDialog::bind();
    listen<LogicTriggerEvent::GoodsUsed>([this](const MemGood* goods) {
        if (goods && isOneOf(goods->gid, 404, 507, 508, 519)) refreshAll();
    });
    listen<LogicTriggerEvent::GoodsBought>([this](const MemGood& goods, int) {
        if (isOneOf(goods.gid, 507, 508, 517, 518)) refreshAll();
    });
}

void EventDetailMidAutumnExchange::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    refreshAll();
}

void EventDetailMidAutumnExchange::refreshAll() {
    request(VTProtocol::Event::GetMidAutumnAucumulateRequest{},
            [this](const VTProtocol::Event::GetMidAutumnAucumulateRespons& reply) {
                exchanges_ = reply.exchangeList;
                rewards_ = reply.accumulateRewardList;
                accumulateCount_ = reply.accumulateCount;
                gotRewards_ = reply.getRewardsStr;
                // Besides storing the counts, this gives the target gids as a set, so goods
                // offered by several exchanges are asked for once. The page is built only after
                // the shop's reply, when exchanges_ and offers_ belong together.
                const std::set<int> targets = festivalDetail::keepExchangeCounts(exchanges_);
                request(VTProtocol::Shop::GetShopInfoByGidsRequest{.gids = targets},
                        [this, targets](const VTProtocol::Shop::GetShopInfoByGidsResponse& offers) {
                            offers_ = festivalDetail::offersFor(offers.goodsList, targets);
                            refresh();
                        });
            });
}

void EventDetailMidAutumnExchange::buildPanel(int) {
    addPageBack();
    addIntro();
    addRule();
    addComponent(festivalBlocks::midAutumnExchanges(exchanges_, offers_, Owner<EventBaseDetailDialog>{this}));
    addComponent(festivalBlocks::midAutumnAccumulate(accumulateCount_, rewards_, gotRewards_));
}

// ---- The black market and the achievements

void EventListDetail::onShowDidEnd() {
    EventBaseDetailDialog::onShowDidEnd();
    refreshAll();
}

// The toast doesn't wait for the new list: the old rows stay until the reply to refreshAll
// rebuilds the page.
void EventListDetail::rowActionDone() {
    showToast(ToastType::Success, tr("event_ui_exchange_success"));
    refreshAll();
}

void EventDetailBlackExchangeDialog::refreshAll() {
    request(VTProtocol::Event::GetEventBlackExchangeRequest{},
            [this](const VTProtocol::Event::GetEventBlackExchangeRespons& reply) {
                offers_ = reply.blackMarketList;
                refresh();
            });
}

void EventDetailBlackExchangeDialog::buildPanel(int) {
    addPageBack();
    addIntro();
    addRule();
    addComponent(festivalBlocks::blackExchangeList(offers_, Owner<EventListDetail>{this}));
}

void EventAchievementDetail::refreshAll() {
    // Sends kind_ and not event().type, so the list asked for is fixed by the derived class.
    request(VTProtocol::Event::GetTargetListRequest{.eventType = static_cast<int>(kind_)},
            [this](const VTProtocol::Event::GetTargetListRespons& reply) {
                targets_ = reply.targetList;
                refresh();
            });
}

void EventAchievementDetail::buildPanel(int) {
    addPageBack();
    addIntro();
    addRule();
    // The block is told whether it shows the daily list and gets the event's rules along with the
    // targets.
    addComponent(festivalBlocks::achievements(kind_ == EventType::AchieveDaily, targets_, event().rules,
                                              Owner<EventListDetail>{this}));
}
