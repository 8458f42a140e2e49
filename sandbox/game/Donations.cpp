/*
 * Deals each player a short list of donations, takes what a chosen one asks for and pays prestige
 * and gold in return. The list, the day's count and the next deal's time are kept in the player's
 * dailies. Nothing runs on a timer: the entry points that show, deal or hand in donations first
 * call bringUpToDate, which starts a new day or deals a new list when it is due. A donation is
 * then found by its id, paid from the bag or the city, and marked as done.
 */
#include "sandbox/game/Donations.h"

#include <algorithm>
#include <array>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Economy.h"
#include "sandbox/tables/Amounts.h"
#include "sandbox/tables/Army.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

using parts::dailies::Donation;

constexpr Time kDealEvery = 4 * 60 * 60;
constexpr int kPerDay = 10;
constexpr int kDealt = 5;
constexpr int kAdvancedPrice = 50;
constexpr int kGoodsKind = 1;
constexpr int kSoldierKind = 3;
constexpr int kResourceKind = 4;
constexpr int kPrestigeType = 8;
constexpr int kGoldType = 5;
constexpr int kLevels = 5;
// A code's position here picks the stock at the same position in kStocks, so the two arrays must
// keep the same order and length.
constexpr std::array kResourceCodes{1, 2, 3, 4, 5};
/// The stock that each code names, in the city's amounts.
constexpr std::array kStocks{&Amounts::food, &Amounts::wood, &Amounts::rock, &Amounts::iron, &Amounts::gold};
constexpr std::array kSoldiers{2, 4, 6, 7};
// Goods are drawn from 30 to 38, and each of these ids must be known to goodsKind, which describe
// and take look them up with.
constexpr int kFirstJewel = 30;
constexpr int kJewels = 9;

auto& donationsOf(Player& player) {
    return player.parts.dailies;
}

/// A small generator, so that a deal is the same for the same player and round.
int draw(unsigned& seed, int below) {
    // The result comes from the upper half of the seed, since the low bits of such a generator
    // repeat after a few steps. The seed is changed in place, so each draw depends on the ones
    // before it.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(below));
}

// The group, from 0 to 4, scales both the demand and the reward. Group 2 gives scale 3: 60
// prestige and 1500 gold for 3 goods, 150 soldiers or 15,000 of a resource. The order of the draws
// is part of the result, so an added or moved draw changes every deal that follows from a seed.
Donation dealOne(unsigned& seed, int id) {
    const int group = draw(seed, kLevels);
    const int scale = group + 1;
    Donation task{.id = id, .group = group, .prestige = 20 * scale, .gold = 500 * scale};
    switch (draw(seed, 3)) {
        case 0: task.kind = kGoodsKind, task.subject = kFirstJewel + draw(seed, kJewels), task.count = scale; break;
        case 1:
            task.kind = kSoldierKind;
            task.subject = kSoldiers[static_cast<std::size_t>(draw(seed, kSoldiers.size()))];
            task.count = 50 * scale;
            break;
        default:
            task.kind = kResourceKind;
            task.subject = kResourceCodes[static_cast<std::size_t>(draw(seed, kResourceCodes.size()))];
            task.count = 5000 * scale;
    }
    return task;
}

void deal(Player& player) {
    auto& own = donationsOf(player);
    // The round is counted up here, before the ids are made from it. Round 3 deals ids 301 to 305,
    // so an id from an older list does not match a task of the new one.
    unsigned seed = static_cast<unsigned>(player.user.uid) * 7919u + static_cast<unsigned>(++own.donationDeals);
    own.donations.clear();
    for (int n = 0; n < kDealt; ++n) own.donations.push_back(dealOne(seed, own.donationDeals * 100 + n + 1));
    // The next deal falls on a whole multiple of four hours, not four hours from now: at 15,000
    // seconds it is set to 28,800. Exactly on a multiple, it is the following one.
    own.donationRefresh = (player.now / kDealEvery + 1) * kDealEvery;
}

/// A new server day gives the day's count back; a list whose time has come is dealt anew.
void bringUpToDate(Player& player) {
    auto& own = donationsOf(player);
    // Only the count starts again with the day; tasks already done stay done until the next deal.
    if (const Time day = player.now / kDay; day != own.donationDay) {
        own.donationDay = day;
        own.donationsMade = 0;
    }
    if (player.now >= own.donationRefresh) deal(player);
}

Json::Value rewardsOf(const Donation& task) {
    const auto res = [](int type, int count) { return object({{"res", object({{"type", type}, {"count", count}})}}); };
    return array({res(kPrestigeType, task.prestige), res(kGoldType, task.gold)});
}

Json::Value describe(const Donation& task) {
    Json::Value need;
    if (task.kind == kGoodsKind) {
        const GoodsKind& kind = goodsKind(task.subject);
        need["goodsList"] = array({object({{"gid", kind.gid}, {"name", kind.name}, {"count", task.count}})});
    } else if (task.kind == kSoldierKind) {
        need["soldierList"] = array({object({{"sid", task.subject}, {"count", task.count}})});
    } else {
        need["resList"] = array({object({{"type", task.subject}, {"count", task.count}})});
    }
    return with(
        need, {{"id", task.id}, {"group", task.group}, {"state", task.done ? 1 : 0}, {"rewardList", rewardsOf(task)}});
}

double Amounts::*stockOf(int code) {
    const auto found = std::ranges::find(kResourceCodes, code);
    require(found != kResourceCodes.end(), Code::BadRequest, "There is no such resource.");
    return kStocks[static_cast<std::size_t>(found - kResourceCodes.begin())];
}

void take(Player& player, City& city, const Donation& task) {
    // Ownership is checked before anything is taken, so a refusal leaves the bag and the city as
    // they were.
    require(donationOwned(player, city, task.kind, task.subject) >= task.count, Code::NotEnoughResources,
            "You do not have enough to donate.");
    if (task.kind == kGoodsKind) return takeGoods(player, goodsKind(task.subject), task.count);
    if (task.kind == kSoldierKind) {
        city.soldiers[task.subject] -= task.count;
        return;
    }
    city.stock.*stockOf(task.subject) -= task.count;
}

}  // namespace

Json::Value describeDonations(Player& player) {
    bringUpToDate(player);
    return arrayOf(donationsOf(player).donations, describe);
}

Json::Value donationList(Player& player) {
    // This comes first because it may start a new day or deal anew, and the count and refresh time
    // below must belong to the list being sent.
    const Json::Value list = describeDonations(player);
    const auto& own = donationsOf(player);
    return object({{"donationList", list},
                   {"donationInfo", object({{"uid", player.user.uid},
                                            {"count", own.donationsMade},
                                            {"todayPrestige", 0},
                                            {"refreshTime", own.donationRefresh}})},
                   {"freshTypeNormalMoney", goodsKind(kDonationRefreshGid).price},
                   {"freshTypeAdvanceMoney", kAdvancedPrice},
                   {"donationTotalCount", kPerDay}});
}

// Takes no payment itself and leaves the day's count alone, so a new list gives no further
// donations beyond the ten of the day.
Json::Value dealDonationsNow(Player& player) {
    bringUpToDate(player);
    deal(player);
    return object({{"refreshTime", donationsOf(player).donationRefresh},
                   {"donationList", arrayOf(donationsOf(player).donations, describe)}});
}

int donationOwned(const Player& player, const City& city, int kind, int subject) {
    if (kind == kGoodsKind) return countOf(player.goods, subject);
    if (kind == kSoldierKind) return countOf(city.soldiers, subject);
    if (kind != kResourceKind) return 0;
    const auto found = std::ranges::find(kResourceCodes, subject);
    if (found == kResourceCodes.end()) return 0;
    // The fraction is cut off, so 4999.9 in stock does not meet a demand for 5000.
    return static_cast<int>(city.stock.*kStocks[static_cast<std::size_t>(found - kResourceCodes.begin())]);
}

Json::Value donate(Player& player, City& city, int donationId) {
    bringUpToDate(player);
    auto& own = donationsOf(player);
    require(own.donationsMade < kPerDay, Code::NotAllowed, "You have made every donation for today.");
    Donation& task = getBy(own.donations, &Donation::id, donationId, "donation");
    require(!task.done, Code::NotAllowed, "That donation is made already.");
    // Payment comes before the task is marked and counted: if take refuses, the donation stays
    // open and no reward is given.
    take(player, city, task);
    task.done = true;
    ++own.donationsMade;
    player.user.prestige += task.prestige;
    city.stock.gold += task.gold;
    return object({{"donationId", donationId},
                   {"leftDonationCount", kPerDay - own.donationsMade},
                   {"rewardList", rewardsOf(task)}});
}

int advancedDonationRefreshPrice() {
    return kAdvancedPrice;
}

}  // namespace sandbox
