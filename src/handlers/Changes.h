#pragma once

/// Changes of state that messages of several types bring about.

#include <functional>
#include <string>

#include "data/Kinds.h"
#include "data/kinds/Alliance.h"

class NationalWarDataManager;
struct MemChatMessageItem;
struct MemReportTroop;
struct MemUser;
struct NewComerSignInfo;

namespace handlers {

/// The player has sent a march on its way.
void startMarch(const MemReportTroop& troop);
/// An enemy march now arrives at another time.
void retimeAttackAlert(const MemReportTroop& troop);
void sortAttackAlerts();

/// Takes the player's record from a message, unless the message came without one.
void refreshUser(const MemUser& user);
/// Takes the player's record, and announces `MoneyChanged` when it brings other gems.
void takeUserRecord(const MemUser& user);

/// Stores the player's gems, and announces `MoneyChanged` when they move. Every change of the gems comes here.
void setMoney(int money);
/// Stores the VIP level and the end of its time, and announces `VipChanged` when either moves.
void setVip(int level, int endTime);
/// Stores whether a war is declared on the player, and announces `WarStateChanged` when that moves.
void setAtWar(bool atWar);

/// Stores whether the player has signed in today and the newcomer's week, and announces `SignInsChanged` when either
/// moves.
void setSignIns(bool signedToday, const NewComerSignInfo& newcomer);
/// Stores the hero sale, and announces `HeroSalesChanged` when it moves.
void setHeroSale(int heroId, int endTime, bool bought);
/// Stores whether the old hero sale runs and its end, and announces `HeroSalesChanged` when either moves.
void setOldHeroSale(int shown, int endTime);
/// Stores whether the anniversary's entry shows, and which one (kept while it does not), and announces
/// `EventTimesChanged` when that moves.
void setAnniversary(bool shown, int type);
/// Stores the times of the boss and the artifact events, and announces `EventTimesChanged` when one moves.
void setEventTimes(int bossStart, int bossEnd, int artifactStart, int artifactEnd);
/// Stores the month card's state, and announces `MonthCardChanged` when it moves.
void setMonthCard(bool bought, bool rewardTaken, bool onSale);
/// Stores whether the wheel turns free today and which wheel it is, and announces `LotteryChanged` when either moves.
void setLottery(bool free, int type);
/// Stores whether the player has ever been in an alliance, and announces `HasUnionOnceChanged` when that moves.
void setHasUnionOnce(bool once);
/// Stores the player's part in the alliance, and announces `UnionPositionChanged` when it moves.
void setUnionPosition(UnionPosition position);
/// Stores whether the first top-up is offered, and announces `FirstTopupChanged` when that moves.
void setShowFirstTopup(bool show);
/// Makes a change to the national war's schedule or summary, and announces `NationalWarChanged` when it moved them.
/// Every change of the war comes here.
void changeNationalWar(const std::function<void(NationalWarDataManager&)>& change);

/// After a refresh of the whole state, which sets counters back without a word, tells the screens that listen to
/// them to read them again.
void announceRefreshedState();
/// Prices of purchases with real money come in cents.
inline constexpr int kCentsPerDollar = 100;

/// A purchase with real money has gone through, whichever store took it.
void confirmPurchase(const MemUser& user, int cents);
/// Tells the analytics of a purchase that the server took without the platform's store.
void reportPurchase(const std::string& productId, int cents);

/// Heroes have joined the current city or, with a negative count, left it.
void addCityHeroes(int count);

/// Stores how many of the alliance's requests for help the player can answer, and announces a change.
void setUnionHelpCount(int count);

/// The player has left the alliance or was thrown out.
void forgetUnion();

/// Makes a change to chat, and announces `ChatUnreadChanged` when it moved an unread count that the chat window shows.
void changeChat(const std::function<void()>& change);

/// Files a chat message as received now and unread, and announces it. One for a group is ignored.
void receiveChat(MemChatMessageItem message, ChatChannelType channel);

/// Stores a value and says whether it is new.
[[nodiscard]] inline bool changeTo(int& stored, int value) {
    const bool differs = stored != value;
    stored = value;
    return differs;
}

/// The national war's messages send 0 for a time that has not changed.
inline void takeIfGiven(int& stored, int time) {
    if (time > 0) stored = time;
}

}  // namespace handlers
