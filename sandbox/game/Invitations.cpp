/*
 * Gives out invitation codes, links a player to the friend whose code he enters, and pays gold for
 * such friends. A code is not stored but computed from the uid, so finding its holder means
 * computing the code of one player after another. The only link is `invitedBy` on the invited
 * player; friends are counted and paid by searching the realm for it. Payment happens when a
 * player opens his invitations, for the days since he was last paid.
 */
#include "sandbox/game/Invitations.h"

#include <algorithm>
#include <array>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Pushes.h"

namespace sandbox {
namespace {

/// Mixes the uid into a code that does not give away the order of the accounts.
constexpr int kCodeFactor = 7919;
constexpr int kCodeOffset = 104'729;
constexpr int kCodeBase = 36;
constexpr Time kMostDaysPaid = 365;

/// 1: the friend's Town Hall at a level, 2: the friend at a rank of nobility.
struct Tier {
    int type;
    int level;
    int gold;
};
constexpr std::array<Tier, 3> kTiers{{{1, 5, 20}, {1, 10, 50}, {2, 3, 120}}};

Time serverDay(const Player& player) {
    // A whole day number, so pay goes by the change of day and not by 24 hours since the last
    // visit.
    return player.now / kDay;
}

int townHallLevel(const Player& player) {
    // The highest among all the player's cities, so a second city can earn a tier or the right to
    // a code.
    int level = levelOf(player.city, Bid::TownHall);
    for (const City& city : player.otherCities) level = std::max(level, levelOf(city, Bid::TownHall));
    return level;
}

/// The gold a day that a friend brings: that of the best tier he has reached.
int goldOf(const Player& friendPlayer) {
    int gold = 0;
    for (const Tier& tier : kTiers) {
        // Tiers do not add up: a friend with a Town Hall at 10 and nobility 3 reaches all three,
        // and brings 120 a day, not 190.
        const int reached = tier.type == 1 ? townHallLevel(friendPlayer) : friendPlayer.user.nobility;
        if (reached >= tier.level) gold = std::max(gold, tier.gold);
    }
    return gold;
}

int mostGold() {
    return std::ranges::max(kTiers, {}, &Tier::gold).gold;
}

Player* holderOf(Realm& realm, const std::string& code) {
    for (Player& player : realm.players)
        if (!code.empty() && inviteCodeOf(player) == code) return &player;
    return nullptr;
}

void payDays(Realm& realm, Player& player) {
    auto& own = player.parts.events;
    const Time today = serverDay(player);
    // A negative day means that he was never paid; the first call then only sets the day. A second
    // call on the same day pays nothing.
    if (own.inviteGoldDay >= 0 && own.inviteGoldDay < today) {
        // Last paid on day 100 and now at day 103 makes three days, so a friend worth 50 brings
        // 150. The friend's present tier counts for all of those days.
        const auto days = static_cast<int>(std::min<Time>(today - own.inviteGoldDay, kMostDaysPaid));
        int gold = 0;
        for (const Player& other : realm.players)
            if (other.parts.events.invitedBy == player.user.uid) gold += goldOf(other) * days;
        if (gold > 0) {
            player.user.money += gold;
            push(player, Push::Money, object({{"money", player.user.money}}));
        }
    }
    // Set even when no gold was due, so days that passed without friends are not paid once one
    // joins.
    own.inviteGoldDay = today;
}

Json::Value describeInfo(Realm& realm, const Player& player) {
    int friends = 0;
    for (const Player& other : realm.players) friends += other.parts.events.invitedBy == player.user.uid ? 1 : 0;
    const Player* inviter = player.parts.events.invitedBy > 0 ? realm.find(player.parts.events.invitedBy) : nullptr;
    const bool own = townHallLevel(player) >= kOwnInviteCodeLevel;
    return object({{"myCode", own ? inviteCodeOf(player) : ""},
                   {"friendCode", inviter ? inviteCodeOf(*inviter) : ""},
                   {"friendName", inviter ? inviter->user.name : ""},
                   {"friendServer", inviter ? "Valtorre" : ""},
                   {"friendCount", friends}});
}

}  // namespace

std::string inviteCodeOf(const Player& player) {
    // Widened before the multiplication so that a large uid does not overflow an int. Uid 1 gives
    // 7919 + 104729 = 112648, which in base 36 is 2EX4, so the code is "VT2EX4".
    auto number = static_cast<long long>(player.user.uid) * kCodeFactor + kCodeOffset;
    std::string code;
    // The lowest digit comes out first, so each one is put in front of those before it.
    for (; number > 0; number /= kCodeBase)
        code.insert(code.begin(), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[number % kCodeBase]);
    return "VT" + code;
}

Json::Value describeInvitations(Realm& realm, Player& player) {
    // Paid before anything is described, and thus on every opening of the page; the day kept in
    // `payDays` stops a second payment.
    payDays(realm, player);
    const auto tier = [](const Tier& row) {
        return object({{"type", row.type}, {"level", row.level}, {"gold", row.gold}});
    };
    return object({{"rewardList", arrayOf(kTiers, tier)},
                   {"userInvitation", describeInfo(realm, player)},
                   {"maxFriendPayGold", mostGold()},
                   {"maxGovernmentLevel", townHallLevel(player)}});
}

Json::Value useInviteCode(Realm& realm, Player& player, const std::string& code) {
    auto& own = player.parts.events;
    // `invitedBy` is 0 until a code is taken and is never cleared here, which makes the choice
    // final.
    require(own.invitedBy == 0, Code::NotAllowed, "You have entered a friend's code already.");
    const Player* holder = holderOf(realm, code);
    // A code whose holder has not reached the level gets the same answer as one that nobody has.
    // The null check must stay first, as the level is read through the pointer.
    require(holder && townHallLevel(*holder) >= kOwnInviteCodeLevel, Code::NotFound, "No lord has that code.");
    require(holder->user.uid != player.user.uid, Code::NotAllowed, "That is your own code.");
    own.invitedBy = holder->user.uid;
    return object({{"userInvitation", describeInfo(realm, player)}});
}

}  // namespace sandbox
