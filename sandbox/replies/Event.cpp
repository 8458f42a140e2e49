// The badges and offers of the main screen.

#include <vector>

#include "sandbox/game/HeroSales.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/replies/Call.h"
#include "sandbox/replies/HeroSales.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

constexpr Time kWeek = 7 * 24 * 3600;
/// The general look of the promoted pack on the city's top bar.
constexpr int kPromotionLook = 24;

/// The client asks for this once its city is on screen, which is the moment to greet the player.
Json::Value getLoginShowInfo(Call& call) {
    Player& player = call.player();
    const Json::Value greeting =
        object({{"content", "Welcome to Valtorre! The harvest is rich and the roads are open."},
                {"round", 1},
                {"priority", 1}});
    push(player, Push::Announcement, object({{"announceList", array({greeting})}}));
    return merged(object({{"isSignToday", true},
                          {"nextOnlineRewardTime", -1},
                          {"hasPay", player.user.paymoney > 0},
                          {"totalUnionTroopCount", player.city.guests.size()},
                          {"eventTimeList", array()},
                          {"goldShopExpireTime", call.now + kWeek},
                          {"goldShopIcon", kPromotionLook},
                          {"discountGidList", array()},
                          {"bossEventTime", bossEventPeriod(call.now)},
                          {"isBuyMonthCard", player.parts.shop.monthCardEnd > player.now},
                          {"monthCardOnSale", player.parts.shop.monthCardEnd <= player.now}}),
                  describeHeroSales(player, call.now));
}

/// The news of the kingdom and of the player's own cities: fixtures, newest first, ten to a page.
Json::Value getGameNews(Call& call) {
    const int kind = call.number("newsType", 0, 1);
    const int first = call.number("startIndex", 0);
    const int last = call.number("endIndex", first);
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
    call.player().user.money += kThanks;
    return object({{"money", call.player().user.money}});
}

/// The first top-up's reward is the kingdom road's group 27; the road's other groups are not kept here.
Json::Value getKingdomRoadInfo(Call& call) {
    constexpr int kFirstTopup = 27;
    require(call.number("group") == kFirstTopup, Code::NotFound, "There is no such road.");
    const auto goods = [&](int gid, int count) {
        const GoodsKind& kind = goodsKind(gid);
        return object({{"gid", gid}, {"count", count}, {"name", kind.name}, {"description", kind.description}});
    };
    const Json::Value steel = object({{"cfgId", 3101},
                                      {"count", 5},
                                      {"name", "Tempered Steel"},
                                      {"group", 31},
                                      {"type", 3},
                                      {"description", "Smiths ask for it by name."}});
    const Json::Value reward = object({{"score", 0},
                                       {"armorStuffList", array({steel})},
                                       {"goodsList", array({goods(43, 2), goods(84, 1), goods(70, 5), goods(56, 1)})}});
    return object({{"myScore", 0}, {"eventList", array()}, {"rewardList", array({reward})}});
}

/// Whether the top bar's task button shows the food use.
Json::Value setTaskIcon(Call& call) {
    int& icon = call.player().parts.cityAdmin.taskIcon;
    icon = call.number("taskIcon", 0, 1);
    return object({{"taskIcon", icon}});
}

}  // namespace

Replies repliesOfEvent() {
    return {
        {"setTaskIcon", setTaskIcon},           {"getLoginShowInfo", getLoginShowInfo},
        {"getQuestEvent", getQuestEvent},       {"getKingdomRoadInfo", getKingdomRoadInfo},
        {"getGameNews", getGameNews},           {"saveGcmReg", acknowledge, Access::Account},
        {"getApkUpgradeReward", acknowledge},   {"addGoldByGooglePlayScore", addGoldByGooglePlayScore},
        {"getOldLegendHero", getOldLegendHero}, {"buyOldLegendHero", buyOldLegendHero},
    };
}

}  // namespace sandbox
