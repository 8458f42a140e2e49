/*
 * Writes what a screen has learned or done into the player's store, and in one case the
 * alliance's. Plain flags and numbers are set directly; money, VIP, war state and others with a
 * shared setter in `handlers` go through it, so screens and pushes change them by the same path.
 * Several of those setters take a group of values at once, so the unchanged ones are read from the
 * store and passed back.
 */
#include "handlers/asks/Player.h"

#include <algorithm>
#include <utility>

#include "app/Subscriber.h"
#include "app/events/Events.h"
#include "app/events/Shop.h"
#include "app/settings/Settings.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace LogicTriggerEvent;

namespace asks {

void dismissWarAlert() {
    writablePlayer().warAlertDismissed = true;
}

void noteEventListOpened() {
    // `exchange` sets the flag and returns the old value, so the event goes out on the first
    // opening only, as long as the flag stays set.
    if (!std::exchange(writablePlayer().eventListOpened, true)) trigger<EventListOpened>();
}

void noteTroopOverviewSeen() {
    writablePlayer().troopOverviewSeen = true;
}

void noteLoginShown() {
    writablePlayer().showLoginPending = false;
}

void notePayInfoAsked() {
    writablePlayer().payInfoPending = false;
}

void noteShopPromotePending(bool pending) {
    writablePlayer().shopPromotePending = pending;
}

void noteGiftsClosedUntil(int expireTime) {
    int& latest = writableAlliance().maxGiftTime;
    // With 500 stored, 300 changes nothing and 700 replaces it.
    latest = std::max(latest, expireTime);
}

void markShopDiscountsSeen() {
    PlayerStore& player = writablePlayer();
    // Without new discounts the settings aren't rewritten and no event goes out.
    if (!player.hasNewShopDiscount) return;
    player.hasNewShopDiscount = false;
    Settings::kDiscountGoodsIds.set(StringUtil::getConcatString(player.discountGidList));
    trigger<ShopDiscountChanged>(false);
}

void forgetLostCities() {
    writablePlayer().invadeCityList.clear();
}

void dropArrivedAlert() {
    // The front is the first to arrive only while the list is sorted, which is why the push that
    // adds a march calls `sortAttackAlerts`.
    auto& marches = writablePlayer().attackTroopList;
    if (!marches.empty()) marches.erase(marches.begin());
}

void dropFirstPointHero() {
    // The level-up push appends heroes at the back, so the front is the one that has waited
    // longest.
    auto& heroes = writablePlayer().pointHeroIdList;
    if (!heroes.empty()) heroes.erase(heroes.begin());
}

void noteSignedIn() {
    handlers::setSignIns(true, playerStore().newComerSignInfo);
}

void noteNewcomerSignedIn() {
    // This is a copy, so the store itself changes only through `setSignIns`. Each call adds one to
    // the count, 3 becoming 4, so it must run once per sign-in.
    NewComerSignInfo sign = playerStore().newComerSignInfo;
    sign.todayIsSign = true;
    ++sign.signCount;
    handlers::setSignIns(playerStore().isSignToday, sign);
}

void noteNobilityRewardCollected() {
    writablePlayer().couldGetNobilityReward = false;
}

void noteFaceChanged() {
    writablePlayer().faceChanged = true;
}

void expectPurchase(std::vector<MemGood> goods) {
    writablePlayer().purchaseGoods = std::move(goods);
}

void noteMonthCardBought() {
    handlers::setMonthCard(true, playerStore().isGetMonthReward, playerStore().monthCardOnSale);
}

void noteHeroSaleBought() {
    handlers::setHeroSale(playerStore().heroSaleId, playerStore().heroSaleEndTime, true);
}

void hideTopBarHelp() {
    if (!Settings::kShowTopBarHelp.get()) return;
    Settings::kShowTopBarHelp.set(false);
    trigger<TopBarHelpHidden>();
}

void noteGoldShopExpired() {
    writablePlayer().goldShopExpireTime = 0;
}

void takeUser(const MemUser& user) {
    handlers::takeUserRecord(user);
}

void takeMoney(int money) {
    handlers::setMoney(money);
}

void addMoney(int amount) {
    // The saturating sum keeps a large balance from overflowing int.
    handlers::setMoney(saturatedSum(playerStore().user.money, amount));
}

void takeRealNobility(const MemNobilityInfo& nobility) {
    writablePlayer().realNobilityInfo = nobility;
}

void takeVipLevel(int level) {
    // Only the level is given here, so the known end time is kept.
    handlers::setVip(level, playerStore().vipEndTime);
}

void takeWarState(bool atWar) {
    handlers::setAtWar(atWar);
}

void takeAlertThresholds(int invade, int plunder, int patrol) {
    PlayerStore& player = writablePlayer();
    player.invadeAlertThreshold = invade;
    player.plunderAlertThreshold = plunder;
    player.patrolAlertThreshold = patrol;
}

void takeStamina(int current, std::int64_t nextRecovery) {
    PlayerStore& player = writablePlayer();
    player.userPh = current;
    player.userPhRecoverTime = static_cast<int>(nextRecovery);
}

void takeCrossBattleTimes(int start, int end) {
    PlayerStore& player = writablePlayer();
    player.crossBattleStartTime = start;
    player.crossBattleEndTime = end;
}

void takeDonationRefreshTime(int refreshTime) {
    writablePlayer().donationRefreshTime = refreshTime;
}

void takeDonationTaskCount(int count) {
    writablePlayer().donationTaskCount = count;
}

}  // namespace asks
