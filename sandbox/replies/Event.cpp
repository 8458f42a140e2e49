// The badges and offers of the main screen.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sandbox/game/Artifacts.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/HeroSales.h"
#include "sandbox/game/Invitations.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/NationalWar.h"
#include "sandbox/game/NewcomerSign.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Signs.h"
#include "sandbox/game/Wheel.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/replies/Call.h"
#include "sandbox/replies/EventDetails.h"
#include "sandbox/replies/HeroSales.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

// In seconds. It is both the period after which an event comes round again and the length of the
// gold shop's term.
constexpr Time kWeek = 7 * 24 * 3600;
/// The general look of the promoted pack on the city's top bar.
constexpr int kPromotionLook = 24;

// One row of kEvents. Its times are offsets from a stored hour and not dates, so the table needs
// no upkeep as time passes.
struct Announced {
    // Looked up by eventRules, which takes the first match, so a kind should stand in the table
    // once. Kinds from 1100 up also appear in the festival's list.
    int type;
    const char* name;
    /// Hours from the current hour to its start, and its length in hours.
    int startsIn;
    // At most 168, the hours of a week: a longer event would be moved on to its next round before
    // it had ended. At exactly 168, as with "Nobility", the next round begins as the last one
    // ends, so the event is running all the time.
    int lasts;
    const char* description;
    /// What the event's page says of how it scores and rewards.
    const char* rules;
};
// A row's position gives the event its id, so a new row belongs at the end; one put in the middle
// would change the id of every event after it.
constexpr Announced kEvents[] = {
    {1, "Boss of the Marches", -2, 26, "Strike the boss that camps on the marches.",
     "Every blow that your troops strike at the boss scores its damage. The lords and alliances that strike hardest "
     "share the rewards when the event ends."},
    {3, "Soldiers' Glory", -30, 72, "Every enemy soldier your troops defeat scores for you.",
     "Every enemy soldier that your troops defeat scores a point, in attack and in defence. The lords with the most "
     "points win the rewards below when the event ends."},
    {4, "The New King", 5, 48, "The kingdom crowns a new king. Fight for the throne.",
     "The lord whose alliance holds the capital when the event ends is crowned, and his officers share the rewards."},
    {5, "The Kingdom's Road", -1, 24, "Grow your city along the kingdom's road.",
     "Build, train and gather: each deed in the list scores for you. Reach a step to collect its rewards."},
    {6, "Gifts of the Season", -12, 36, "Spend gems and collect a gift at every step.",
     "Every gem that you spend during the season counts. Reach a step of gems spent to collect its gift; each gift is "
     "yours once."},
    {7, "Alliance Slaughter", 30, 48, "Your alliance scores for every soldier it defeats.",
     "Every enemy soldier that the members of your alliance defeat scores for the alliance. The alliances with the "
     "most points win the rewards below."},
    {31, "Nobility", -48, 168, "Rise in the ranks of the nobility.",
     "Rise in rank while the event runs: each rank that you reach brings its reward."},
    {32, "Might of the Realm", -5, 72, "The mightiest lords of the realm.",
     "The lords whose troops are strongest when the event ends win the rewards below."},
    {33, "War Prestige", 12, 72, "Prestige won in battle.",
     "Prestige won in battle scores for you. The lords with the most prestige win the rewards below."},
    {100, "Capture a Hero", -3, 12, "Capture the heroes of the realm.",
     "Defeat a hero in battle to capture him. Each hero captured during the event brings its reward."},
    {101, "Capture a Legend", 48, 24, "Legendary heroes roam the land.",
     "Legendary heroes roam the land for a day. Capture one to keep it and win its reward."},
    {12, "Harvest Road", -2, 30, "Every sack of grain brings you closer to the harvest's prizes.",
     "Gather grain from the fields: each sack scores. Reach a step to collect its rewards."},
    {1001, "Alliance Battles", -72, 24, "The alliances that fought best.",
     "Alliances score for every battle that they win against another. The best alliances win the rewards below."},
    {1101, "Top-up Rewards", -6, 96, "Rewards for every gem you buy.",
     "Every gem that you buy during the festival counts. Reach a step to collect its rewards."},
    {1102, "Collect the Letters", -20, 48, "Gather letters and exchange them for goods.",
     "Letters drop from monsters and chests. Exchange a whole word for its goods."},
    {1103, "The Treasure", -4, 30, "Open the treasure for rare goods.",
     "Buy festival keys and open the treasure: each opening gives one of its goods."},
    {1104, "The Beer Festival", -8, 40, "Brew and trade the festival's beer.",
     "Brew beer in the city and trade it at the festival's stall for goods."},
    {1105, "The Black Market", -3, 20, "Trade goods for rarer goods, a few times each.",
     "Trade goods for rarer ones. Each trade can be made only a few times."},
    {1106, "Mid-autumn Exchange", 6, 48, "Exchange mooncakes for the festival's rewards.",
     "Gather mooncakes and exchange them for the festival's rewards."},
    {1107, "Daily Achievements", -9, 24, "Reach the day's goals.",
     "Reach the day's goals and collect a reward for each. New goals come every day."},
    {1108, "Festival Achievements", -30, 120, "Reach the festival's goals with the whole realm.",
     "The whole realm works towards the festival's goals. When one is reached, every lord may collect its reward."},
    {1110, "Share and Receive", -100, 48, "Share with friends and both receive.",
     "Share a red packet in chat: you and those who open it both receive."},
};

/// The events of the realm: one of each kind that has a detail, some running, some to come and some over, placed
/// around the hour at which they were first told. Each comes round again a week after it began, so that the times
/// that the player counts down stay as they were told, also after the server has stopped and started again.
Json::Value announcedEvents(Realm& realm, Time now) {
    // A reference into the realm, so the hour chosen on the first call is kept for later ones.
    // Zero means that none has been chosen yet. The hour is cut down to its start: a first call at
    // 10:25 stores 10:00.
    Time& from = realm.parts.events.eventsFrom;
    if (from == 0) from = now - now % kHour;
    Json::Value events = array();
    for (std::size_t i = 0; i < std::size(kEvents); ++i) {
        const Announced& event = kEvents[i];
        Time start = from + static_cast<Time>(event.startsIn) * kHour;
        // Moves a past start on by whole weeks, as the division drops the remainder. For an event
        // that starts at -30 and lasts 72 hours, seen 200 hours after the stored hour, 230 hours
        // have passed since its start, which is one whole week; it now starts at 138 and ends at
        // 210, so it is running. An event that has not begun is left alone, and one that is over
        // keeps its past times until its week is full.
        if (now > start) start += (now - start) / kWeek * kWeek;
        // Ids count from 1 in table order. They do not depend on the time, so an event keeps its
        // id from one round to the next.
        events.append(object({{"id", static_cast<int>(i) + 1},
                              {"type", event.type},
                              {"eventName", event.name},
                              {"description", event.description},
                              {"rules", event.rules},
                              {"starttime", start},
                              {"endtime", start + static_cast<Time>(event.lasts) * kHour},
                              {"valid", 1},
                              {"everyDay", 0},
                              {"dayOfWeek", 0}}));
    }
    return events;
}

/// The festival's own events are those of the kinds from 1100 up.
constexpr int kFirstFestivalKind = 1100;
/// The festival that the top bar shows: the anniversary.
constexpr int kAnniversary = 2;
constexpr int kFestivalTicket = 506;

Json::Value festivalEvents(Realm& realm, Time now) {
    // Filtered from the full list and not built anew, so an event has the same id and times in
    // both: "Top-up Rewards" is 14 here as well, though it is the first of this list. "Alliance
    // Battles", of kind 1001, stays out.
    Json::Value festival = array();
    for (const Json::Value& event : announcedEvents(realm, now)) {
        if (event["type"].asInt() >= kFirstFestivalKind) festival.append(event);
    }
    return festival;
}

/// Whether any of the festival's events runs now.
bool festivalRuns(Realm& realm, Time now) {
    for (const Json::Value& event : festivalEvents(realm, now)) {
        // Both ends count as running, so the festival still shows in the very second in which its
        // last event ends. An event to come or one that is over does not make it show.
        if (event["starttime"].asInt64() <= now && now <= event["endtime"].asInt64()) return true;
    }
    return false;
}

/// The festival's list: its events, the player's tickets, and what the letters cost and bring.
Json::Value getOneYearEventList(Call& call) {
    return object({{"eventList", festivalEvents(call.realm, call.now)},
                   {"ticketCount", countOf(call.player().goods, kFestivalTicket)},
                   {"beerExchangeCount", kBeerPerLetter},
                   {"beerExchangeTicketCount", kBeerPerTicket},
                   {"oneValue", "43,2,70,1"},
                   {"yearValue", "43,5,84,1"}});
}

/// When each event starts and ends, for the top bar.
Json::Value eventTimes(Realm& realm, Time now) {
    // One entry for each event in the order of announcedEvents, including those that are over or
    // still to come; the client has to compare the times itself.
    Json::Value times = array();
    for (const Json::Value& event : announcedEvents(realm, now))
        times.append(object({{"starttime", event["starttime"]}, {"endtime", event["endtime"]}}));
    return times;
}

/// The recurring events of the week, from two days back to four ahead, each day at its noon so that its date reads
/// the same in any time zone a player is likely to be in.
Json::Value getLoopEvents(Call& call) {
    constexpr int kDaysBefore = 2;
    constexpr int kDaysOfWeek = 7;
    // Rows are places in the window and not weekdays: the first is two days ago, the third is
    // today and the last is four days ahead. The loop below reads one row for each of kDaysOfWeek
    // days, so the two must change together.
    const std::vector<std::vector<const char*>> schedule = {
        {"Soldiers' Glory"},
        {"Harvest Road", "Gifts of the Season"},
        {"World Boss", "Alliance Slaughter", "Might of the Realm"},
        {"Nobility"},
        {"Alliance Battles", "War Prestige", "Top-up Rewards", "Capture a Hero", "Boss of the Marches"},
        {"The New King", "Harvest Road"},
        {"Artifact War"},
    };
    // The division cuts the time down to the start of its day and half a day is added, so that all
    // calls within one day give the same dates: at 05:00 and at 23:00 the result is 12:00 of that
    // day.
    const Time noon = call.now / kDay * kDay + kDay / 2;
    Json::Value days = array();
    for (int day = 0; day < kDaysOfWeek; ++day) {
        Json::Value names = array();
        for (const char* name : schedule[day]) names.append(name);
        // The window's first day is noon less two days, the third is noon itself. The date is
        // multiplied by 1000 because this list is in milliseconds, while the other times in this
        // file are in seconds.
        days.append(object(
            {{"date", static_cast<Json::Int64>((noon + (day - kDaysBefore) * kDay) * 1000)}, {"eventList", names}}));
    }
    return object({{"eventsLoopList", days}});
}

Json::Value getArtifactEventInfo(Call& call) {
    return artifactEventInfo(call.realm, call.player(), call.now);
}

Json::Value getTurntable(Call& call) {
    return describeWheel(call.realm, call.player());
}

Json::Value playTurntable(Call& call) {
    return spinWheel(call.realm, call.player());
}

/// The request names the player; only his own invitations are his to see and to change.
Player& invitingPlayer(Call& call) {
    Player& player = call.player();
    // The uid is compared and never used to find a player, so a request with another lord's number
    // is refused before his invitations are read.
    require(call.number("uid") == player.user.uid, Code::NotAllowed, "That is another lord's invitation.");
    return player;
}

Json::Value getFriendInviteInfo(Call& call) {
    return describeInvitations(call.realm, invitingPlayer(call));
}

// Named apart from its action, since useInviteCode is the game's function that it calls.
Json::Value useInviteCodeOf(Call& call) {
    return useInviteCode(call.realm, invitingPlayer(call), call.text("code"));
}

Json::Value getEventList(Call& call) {
    return object({{"eventList", announcedEvents(call.realm, call.now)}});
}

/// The client asks for this once its city is on screen, which is the moment to greet the player.
Json::Value getLoginShowInfo(Call& call) {
    Player& player = call.player();
    const Json::Value greeting =
        object({{"content", "Welcome to Valtorre! The harvest is rich and the roads are open."},
                {"round", 1},
                {"priority", 1}});
    // Sent as a push beside the reply, so each request for the login information brings the
    // greeting again. The wheel's look follows only when the realm has one set; 0 stands for none.
    push(player, Push::Announcement, object({{"announceList", array({greeting})}}));
    if (call.realm.parts.events.wheelLook != 0) push(player, Push::WheelLook, describeWheelLook(call.realm));
    // The gold shop's term ends at the next whole week of the clock: on day 20 that is 14 + 7 =
    // day 21, and exactly on a boundary a full week later. Of the two month card switches one is
    // true at any time; a card that ends this very second already counts as run out and is on sale
    // again. The hero sales are described elsewhere and merged in, so their members stand beside
    // these and not under a name of their own.
    return merged(object({{"isSignToday", isSignedToday(player)},
                          {"onlineStep", onlineStep(player)},
                          {"turnPlayFree", isWheelFree(player)},
                          {"newComerSignInfo", describeNewcomerState(player)},
                          {"nextOnlineRewardTime", nextOnlineReward(player)},
                          {"hasPay", player.user.paymoney > 0},
                          {"totalUnionTroopCount", player.city.guests.size()},
                          {"eventTimeList", eventTimes(call.realm, call.now)},
                          {"goldShopExpireTime", call.now - call.now % kWeek + kWeek},
                          {"goldShopIcon", kPromotionLook},
                          {"discountGidList", array()},
                          {"giftCodeSwitch", 1},
                          {"oneYearEventIsShow", festivalRuns(call.realm, call.now)},
                          {"oneYearEventType", kAnniversary},
                          {"bossEventTime", bossEventPeriod(call.now)},
                          {"artifactEventTime", artifactEventPeriod(call.now)},
                          {"isBuyMonthCard", player.parts.shop.monthCardEnd > player.now},
                          {"monthCardOnSale", player.parts.shop.monthCardEnd <= player.now},
                          {"nationalWarShowInfo", war::describeShowInfo(call.realm, player)}}),
                  describeHeroSales(player, call.now));
}

/// The news of the kingdom and of the player's own cities: fixtures, newest first, ten to a page.
Json::Value getGameNews(Call& call) {
    // 0 asks for the kingdom's news and 1 for the player's own. The same number goes back as
    // "newsType" and as each story's "type".
    const int kind = call.number("newsType", 0, 1);
    const int first = call.number("startIndex", 0);
    const int last = call.number("endIndex", first);
    // The age is kept in hours and taken from the current time for each reply, so a story stays as
    // old as it was: the fair is two hours old whenever it is read.
    struct Story {
        const char* title;
        const char* content;
        int hoursAgo;
    };
    static const std::vector<Story> kKingdom = {
        {"The harvest fair", "Markets everywhere pay <font color='#1d7027'>double</font> for grain until Sunday.", 2},
        {"Roads repaired", "The king's engineers have mended the roads of the eastern provinces.", 20},
        {"A new season", "The season of the iron peaks begins. Gather what you can.", 50},
    };
    static const std::vector<Story> kOwn = {
        {"", "Your scouts returned from the hills with news of a bandit camp.", 1},
        {"", "The government of your city has reached level 7.", 30},
    };
    const std::vector<Story>& stories = kind == 0 ? kKingdom : kOwn;
    Json::Value news = array();
    // "endIndex" is included, and a page that reaches past the last story is cut short: 0 to 9
    // gives the three kingdom stories with ids 1 to 3. A start of 3 gives an empty list, while
    // "totalCount" still says 3.
    for (int i = first; i <= last && i < static_cast<int>(stories.size()); ++i) {
        const Story& story = stories[static_cast<std::size_t>(i)];
        news.append(object({{"id", i + 1},
                            {"time", call.now - static_cast<Time>(story.hoursAgo) * 3600},
                            {"type", kind},
                            {"title", story.title},
                            {"content", story.content}}));
    }
    return object({{"newsList", news},
                   {"totalCount", static_cast<int>(stories.size())},
                   {"newsType", kind},
                   {"serverTime", call.now}});
}

Json::Value getQuestEvent(Call&) {
    return object({{"questInfo", array()}});
}

/// Thanks a player who went to rate the game on the store page.
Json::Value addGoldByGooglePlayScore(Call& call) {
    constexpr int kThanks = 50;
    Player& player = call.player();
    // Both the push and the reply carry the new total and not the 50 added: a player with 200 is
    // told 250.
    player.user.money += kThanks;
    // The client reads no reply to this request.
    push(player, Push::Money, object({{"money", player.user.money}}));
    return object({{"money", player.user.money}});
}

/// The first top-up's reward is the kingdom road's group 27; the other groups are the events' own.
Json::Value getKingdomRoadInfo(Call& call) {
    constexpr int kFirstTopup = 27;
    // Groups other than the first top-up's are handed on whole, so what follows deals with one
    // fixed reward only.
    if (call.number("group") != kFirstTopup) return eventRoad(call);
    // Takes the name and description from the goods table, so the reward reads the same as the
    // goods do elsewhere; a gid used below needs an entry there.
    const auto goods = [&](int gid, int count) {
        const GoodsKind& kind = goodsKind(gid);
        return object({{"gid", gid}, {"count", count}, {"name", kind.name}, {"description", kind.description}});
    };
    // Written out in full, as armour stuff does not go through the goods lookup above.
    const Json::Value steel = object({{"cfgId", 3101},
                                      {"count", 5},
                                      {"name", "Tempered Steel"},
                                      {"group", 31},
                                      {"type", 3},
                                      {"description", "Smiths ask for it by name."}});
    // The one step asks for a score of 0 and "myScore" is 0 as well, so there is nothing to gather
    // before it is reached.
    const Json::Value reward = object({{"score", 0},
                                       {"armorStuffList", array({steel})},
                                       {"goodsList", array({goods(43, 2), goods(84, 1), goods(70, 5), goods(56, 1)})}});
    return object({{"myScore", 0}, {"eventList", array()}, {"rewardList", array({reward})}});
}

/// Whether the top bar's task button shows the food use.
/// Six switches of 0 to 2, joined by commas.
bool isNotificationSetting(const std::string& text) {
    // Six digits and the five commas between them make 2 * 6 - 1 = 11 characters. With the length
    // settled first, the even places must hold digits and the odd ones commas: "0,1,2,0,1,2"
    // passes, "0,1,2" fails by its length and "0,1,3,0,1,2" by its 3.
    constexpr std::size_t kGroups = 6;
    if (text.size() != 2 * kGroups - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ok = i % 2 == 0 ? text[i] >= '0' && text[i] <= '2' : text[i] == ',';
        if (!ok) return false;
    }
    return true;
}

Json::Value getGcmRegSetting(Call& call) {
    // Gives back the text just as settingGcmReg stored it; nothing is parsed or put together here.
    return object({{"setting", call.player().parts.player.notifications}});
}

Json::Value settingGcmReg(Call& call) {
    const std::string value = call.text("gcmValue");
    // Checked before it is stored, so a setting that is refused leaves the earlier one in place.
    require(isNotificationSetting(value), Code::BadRequest, "Six switches of 0 to 2 are expected.");
    call.player().parts.player.notifications = value;
    return object({{"gcmValue", value}});
}

Json::Value setTaskIcon(Call& call) {
    // A reference into the player's state, so the assignment below is what saves the choice and
    // the reply reads the saved value back.
    int& icon = call.player().parts.cityAdmin.taskIcon;
    icon = call.number("taskIcon", 0, 1);
    return object({{"taskIcon", icon}});
}

}  // namespace

namespace {

/// The line that a red packet's "chatId" names.
int packetLine(Call& call) {
    const std::string chatId = call.text("chatId");
    // The checks make the conversion below unable to throw: with digits only and at most nine of
    // them, the largest number is 999999999, which fits an int. An id that is empty, signed or too
    // long is answered as a packet that does not exist and not as a bad request.
    require(!chatId.empty() && chatId.size() < 10 && chatId.find_first_not_of("0123456789") == std::string::npos,
            Code::NotFound, "There is no such red packet.");
    return std::stoi(chatId);
}

Json::Value receivePacket(Call& call) {
    return openPacket(call.realm, call.player(), packetLine(call));
}

Json::Value getPacketInfo(Call& call) {
    // Takes no player, so the description does not depend on who asks; opening a packet, above,
    // does need him.
    return describePacket(call.realm, packetLine(call));
}

// The first and last goods ids that count as flowers, both included. They are the limits of "gid"
// in sendFlower, which keep other goods from being sent this way.
constexpr int kFirstFlowers = 400;
constexpr int kLastFlowers = 499;
// In characters; the check allows four bytes for each, so a note may take up to 800 bytes.
constexpr int kLongestFlowerNote = 200;

/// Flowers reach their lord as a mail with the sender's words; the sender's own copy is the reply.
Json::Value sendFlower(Call& call) {
    const int gid = call.number("gid", kFirstFlowers, kLastFlowers);
    const int count = call.number("count", 1, kMostGoodsAtOnce);
    Player& from = call.player();
    Player* to = call.realm.findByName(call.text("toname"));
    require(to != nullptr, Code::NotFound, "No lord goes by that name.");
    // Compares addresses and not names: both lookups lead to the realm's own players, so the same
    // lord is the same object.
    require(to != &from, Code::NotAllowed, "A lord does not send flowers to himself.");
    const std::string note = call.text("content");
    require(note.size() <= kLongestFlowerNote * 4, Code::BadRequest, "That is too long for a card.");
    const GoodsKind& kind = goodsKind(gid);
    // Stands after every check and before the mail. If taking the goods throws, no mail has gone
    // out yet; the dispatcher puts back only the sender, so a mail already delivered to the other
    // lord would stay with him.
    takeGoods(from, kind, count);
    // The title is put together from the count, the kind and the sender, as in "3 × Rose from
    // Ada", while the sender's own words become the content. The mail returned is what the reply
    // shows.
    const parts::chat::Mail& sent = deliverMail(
        *to, &from, {.title = fmt::format("{} × {} from {}", count, kind.name, from.user.name), .content = note},
        call.now);
    return object({{"mail", toJson(sent)}, {"gid", gid}, {"count", count}});
}

}  // namespace

Replies repliesOfEvent() {
    // Actions bound to acknowledge have no function of their own in this file. "saveGcmReg" asks
    // only for an account, so it is also served to a player on vacation or one who has not named
    // his lord yet.
    Replies replies = {
        {"receivePacket", receivePacket},
        {"getPacketInfo", getPacketInfo},
        {"sendFlower", sendFlower},
        {"setTaskIcon", setTaskIcon},
        {"getLoginShowInfo", getLoginShowInfo},
        {"getQuestEvent", getQuestEvent},
        {"getEventList", getEventList},
        {"getTurntable", getTurntable},
        {"playTurntable", playTurntable},
        {"getFriendInviteInfo", getFriendInviteInfo},
        {"useInviteCode", useInviteCodeOf},
        {"getOneYearEventList", getOneYearEventList},
        {"getLoopEvents", getLoopEvents},
        {"getArtifactEventInfo", getArtifactEventInfo},
        {"getKingdomRoadInfo", getKingdomRoadInfo},
        {"getGameNews", getGameNews},
        {"saveGcmReg", acknowledge, Access::Account},
        {"getGcmRegSetting", getGcmRegSetting},
        {"settingGcmReg", settingGcmReg},
        {"getApkUpgradeReward", acknowledge},
        {"getApkOld2OnlineReward", acknowledge},
        {"addGoldByGooglePlayScore", addGoldByGooglePlayScore},
        {"getOldLegendHero", getOldLegendHero},
        {"buyOldLegendHero", buyOldLegendHero},
    };
    const Replies details = repliesOfEventDetails();
    // The details come after the actions above. The dispatcher keeps the first entry of a name, so
    // an action listed in both places is served by the one above.
    replies.insert(replies.end(), details.begin(), details.end());
    return replies;
}

std::string eventRules(int type) {
    // Searches by kind and not by the id that announcedEvents gives out: 31 finds the rules of
    // "Nobility", though its id is 7. A kind that is not in the table gives an empty text and no
    // refusal, so a caller need not check the kind first.
    const auto* found = std::ranges::find(kEvents, type, &Announced::type);
    return found == std::end(kEvents) ? std::string() : found->rules;
}

}  // namespace sandbox
