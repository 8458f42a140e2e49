#pragma once

/// Changes to the player's store that a screen asks for: what the player has seen, dismissed or started, and what a
/// reply that only the screen reads has told. Screens read the store and call these; nothing else writes it from a
/// screen.

#include <cstdint>
#include <vector>

struct MemGood;
struct MemNobilityInfo;
struct MemUser;

namespace asks {

// What the player has seen or dismissed.
void dismissWarAlert();
void noteEventListOpened();
void noteTroopOverviewSeen();
void noteLoginShown();
void notePayInfoAsked();
void noteShopPromotePending(bool pending);
/// The newest expiry of the alliance gifts that the player has seen closed; an older one is kept.
void noteGiftsClosedUntil(int expireTime);
/// Marks the new discounts of the shop as seen, and says so with `ShopDiscountChanged`.
void markShopDiscountsSeen();
/// Forgets the cities that were lost while the player was away, once the guide has told of them.
void forgetLostCities();
/// Drops the enemy march that arrives first, once it has arrived.
void dropArrivedAlert();
/// The hero at the front of those with points to assign has had them.
void dropFirstPointHero();

// Sign-in and rewards.
void noteSignedIn();
void noteNewcomerSignedIn();
void noteNobilityRewardCollected();
void noteFaceChanged();
/// The player chose never to see the city top bar's help entry again; says so with `TopBarHelpHidden`.
void hideTopBarHelp();

// Purchases.
/// What the purchase about to start brings; none for a purchase whose contents the server tells.
void expectPurchase(std::vector<MemGood> goods);
/// Says so with `MonthCardChanged` (`handlers::setMonthCard`).
void noteMonthCardBought();
void noteHeroSaleBought();
void noteGoldShopExpired();

// What a reply told.
void takeUser(const MemUser& user);
void takeMoney(int money);
void addMoney(int amount);
void takeRealNobility(const MemNobilityInfo& nobility);
void takeVipLevel(int level);
void takeWarState(bool atWar);
void takeAlertThresholds(int invade, int plunder, int patrol);
void takeStamina(int current, std::int64_t nextRecovery);
void takeCrossBattleTimes(int start, int end);
void takeDonationRefreshTime(int refreshTime);
void takeDonationTaskCount(int count);

}  // namespace asks
