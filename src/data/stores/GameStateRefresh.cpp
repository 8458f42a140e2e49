// How the stores are emptied, and filled from the replies that describe the whole state.

#include <algorithm>
#include <utility>

#include "data/GroupChatManager.h"
#include "data/NationalWarDataManager.h"
#include "data/PacketGoodsManager.h"
#include "data/stores/GameState.h"
#include "util/json/TryRead.h"

/// All of a login or city reply whose reading can fail. It is read before the store is touched.
struct GameState::StateReply {
    // An empty optional means that the reply did not bring this part, and the store then keeps
    // what it holds after the clearing.
    std::optional<MemUser> user;
    std::optional<MemAccountBinding> mailBinding;
    std::optional<MemUnionIntro> unionInfo;
    std::optional<MemNobilityInfo> nobilityInfo;
    std::optional<MemNobilityInfo> realNobilityInfo;
    std::optional<MemTaskInfos> userTaskList;
    std::optional<MemCity> city;
    std::optional<MemCityResource> memCityResource;
    std::optional<std::vector<MemInvadeCity>> invadeCityList;
    std::optional<std::vector<MemChatMessageItem>> chatCache;
    std::optional<std::string> gameUUID;
    std::optional<std::string> translatorUrl;
    std::optional<std::string> helpUrl;
    std::optional<std::int64_t> buildingQueueEndtime;
    // The lists from here on have no such mark: an empty one replaces what the store held, except
    // for the red packets and the tables of kinds.
    std::vector<MemChatMessageItem> redPacketCache;
    std::vector<std::int64_t> pointHeroIdList;
    std::vector<MemTroopSimpleInfo> attackTroopList;
    std::vector<CityListInfo> cityList;
    std::vector<MemBuilding> sysBuildings;
    std::vector<MemSoldierOwned> sysCitySoldiers;
    std::vector<MemDefenceOwned> sysCityDefences;
    std::vector<MemSysTechnic> sysTechnics;
    std::vector<MemSoldierInfo> cfgSoldier;
    std::vector<MemDefenceInfo> cfgDefence;
    std::vector<MemTechnicInfo> cfgTechnic;
    // The field names serve as the reply's keys, so renaming a field changes what is read. `union`
    // is a C++ keyword and cannot name a field, hence the explicit key.
    VT_FIELDS(user, mailBinding, json::key("union", unionInfo), nobilityInfo, realNobilityInfo, userTaskList, city,
              memCityResource, invadeCityList, chatCache, gameUUID, translatorUrl, helpUrl, buildingQueueEndtime,
              redPacketCache, pointHeroIdList, attackTroopList, cityList, sysBuildings, sysCitySoldiers,
              sysCityDefences, sysTechnics, cfgSoldier, cfgDefence, cfgTechnic);
};

namespace {

// The queues of one reply, read as a whole before any stored queue changes. The spelling of
// `technichQueue` is part of the reply's format.
struct QueuesReply {
    std::vector<MemBuilding> buildingQueue;
    std::vector<MemDefenceQueue> defenceQueue;
    std::vector<MemBarrackQueue> soldierQueue;
    std::vector<MemEscapeQueue> escapeQueue;
    std::vector<MemWoundedQueue> woundedQueue;
    std::vector<MemTechnicQueue> technichQueue;
    std::vector<MemReportTroop> troopQueue;
    VT_FIELDS(buildingQueue, defenceQueue, soldierQueue, escapeQueue, woundedQueue, technichQueue, troopQueue);
};

// Two type parameters let the target be a plain record, like the user, or an optional, like the
// nobility. The value is moved out, so each part can be taken just once.
template <class Sent, class Member>
void takeIfSent(std::optional<Sent>& sent, Member& member) {
    if (sent) member = std::move(*sent);
}

}  // namespace

bool GameState::refreshLogin(const Json::Value& reply) {
    return refresh(reply, &GameState::clearLogin);
}

bool GameState::refreshChangeCity(const Json::Value& reply) {
    return refresh(reply, &GameState::clearChangeCity);
}

bool GameState::refreshQueues(const Json::Value& reply) {
    auto sent = json::tryRead<QueuesReply>(reply, "the list of queues");
    if (!sent) return false;
    // Each list is replaced as a whole, so a queue that the reply no longer lists disappears.
    queues.buildingQueues.assign(std::move(sent->buildingQueue));
    queues.defenceQueues.assign(std::move(sent->defenceQueue));
    queues.barrackQueues.assign(std::move(sent->soldierQueue));
    queues.escapeQueues.assign(std::move(sent->escapeQueue));
    queues.woundedQueues.assign(std::move(sent->woundedQueue));
    queues.technicQueues.assign(std::move(sent->technichQueue));
    queues.troopQueues.assign(std::move(sent->troopQueue));
    return true;
}

// Sets back what belongs to the account, then what belongs to the city. The user record and the
// tables of kinds are left alone.
void GameState::clearLogin() {
    // The cast limits the assignment to the LoginStatus base; the lasting status and the store's
    // own members keep their values.
    static_cast<LoginStatus&>(player) = {};
    // The new binding is built before the assignment, so it can still copy the password out of the
    // old one.
    player.accountBinding = {.password = player.accountBinding.password};
    player.nobilityInfo.reset();
    player.realNobilityInfo.reset();
    player.taskInfos.reset();
    static_cast<AllianceLoginStatus&>(alliance) = {};
    alliance.unionInfo.id = 0;
    alliance.unionInfo.name.clear();
    alliance.unionInfo.tag.clear();
    player.newComerSignInfo = PlayerStore::kNewComerSignStart;
    player.invadeCityList.clear();
    player.attackTroopList.clear();
    chat.globalChat = {};
    chat.unionChat = {};
    // Unlike the other two channels, this one keeps its unread count across a login.
    chat.crossServerChat.messages.clear();
    // A change of city keeps these counts, although it drops the talks themselves.
    chat.privateUnreadMap.clear();
    // Whether the server holds the war is told at each login, and only when it does.
    world.nationalWar().openState = 0;
    clearChangeCity();
    PacketGoodsManager::getInstance().clear();
    // Rooms are the account's: the next one must not see their counts or lines.
    GroupChatManager::getInstance().clear();
}

// Drops the lists that the next reply brings anew. The city record and its resources stay until
// the reply replaces them, and the public channels keep their messages.
void GameState::clearChangeCity() {
    player.loginShowInfoPending = true;
    player.cityList.clear();
    city.buildings.clear();
    city.soldierOwneds.clear();
    city.defenceOwneds.clear();
    city.sysTechnics.clear();
    player.pointHeroIdList.clear();
    chat.clearPrivateChatItems();
}

// Reads the whole reply, then clears, then fills. A reply that cannot be read returns before
// `clear` runs, so the old state survives it. `clear` decides how much is set back: the account
// and the city, or the city alone.
bool GameState::refresh(const Json::Value& reply, void (GameState::*clear)()) {
    auto state = json::tryRead<StateReply>(reply, "the player's state");
    if (!state) return false;
    (this->*clear)();
    // In this order: "myRank" overwrites the rank in "user", and the thresholds choose among the alerts.
    takeRecords(*state);
    takeStatus(reply, *state);
    player.keepAlertingTroops();
    // These come with replies of their own.
    player.unreadMailCount = player.unreadReportCount = player.unreadCrossBattleCount = 0;
    // All of the ban but its uid goes back to the defaults.
    chat.forbidInfo = {.uid = chat.forbidInfo.uid};
    return true;
}

// Moves the records out of `state`, whose taken parts must not be read afterwards.
void GameState::takeRecords(StateReply& state) {
    takeIfSent(state.user, player.user);
    takeIfSent(state.mailBinding, player.accountBinding);
    takeIfSent(state.unionInfo, alliance.unionInfo);
    takeIfSent(state.nobilityInfo, player.nobilityInfo);
    takeIfSent(state.realNobilityInfo, player.realNobilityInfo);
    takeIfSent(state.city, city.city);
    takeIfSent(state.memCityResource, city.cityResource);
    takeIfSent(state.invadeCityList, player.invadeCityList);
    // The count must be taken before the next line moves the task list away.
    if (state.userTaskList) player.taskCompleteCount = state.userTaskList->getTaskCompleteCount();
    takeIfSent(state.userTaskList, player.taskInfos);
    // Red packets are merged into the cached messages, so without a chat cache they are not taken
    // either.
    if (state.chatCache) takeChatCache(std::move(*state.chatCache), std::move(state.redPacketCache));

    // These lists are replaced without a check. That matters for the marches, which a change of
    // city does not clear beforehand.
    player.pointHeroIdList = std::move(state.pointHeroIdList);
    player.attackTroopList = std::move(state.attackTroopList);
    player.cityList.assign(std::move(state.cityList));
    city.buildings.assign(std::move(state.sysBuildings));
    city.soldierOwneds.assign(std::move(state.sysCitySoldiers));
    city.defenceOwneds.assign(std::move(state.sysCityDefences));
    city.sysTechnics.assign(std::move(state.sysTechnics));
    // Kinds are put one by one instead of assigned, so those from earlier replies stay when this
    // one does not list them.
    for (const MemSoldierInfo& kind : state.cfgSoldier) kinds.cfgSoldiers.put(kind);
    for (const MemDefenceInfo& kind : state.cfgDefence) kinds.cfgDefences.put(kind);
    for (const MemTechnicInfo& kind : state.cfgTechnic) kinds.cfgTechnics.put(kind);
}

// Takes the single values straight from the reply by key. A missing key leaves its value alone:
// after a login the national war then stays at 0, but after a change of city it keeps its former
// state.
void GameState::takeStatus(const Json::Value& reply, StateReply& state) {
    PlayerStore& p = player;
    // The pairs hold references, so the loops below write straight into the stores.
    const std::pair<std::string_view, bool&> flags[] = {
        {"userRenamed", p.userRenamed}, {"faceChanged", p.faceChanged},     {"hasUnionOnce", p.hasUnionOnce},
        {"cityRenamed", p.cityRenamed}, {"markScoreMode", p.markScoreMode},
    };
    const std::pair<std::string_view, int&> numbers[] = {
        {"myRank", p.user.rank},
        {"totalHeroCount", p.totalHeroCount},
        {"turnTableType", p.turnTableType},
        {"vipLevel", p.vipLevel},
        {"vipEndTime", p.vipEndTime},
        {"invadeAlertThreshold", p.invadeAlertThreshold},
        {"plunderAlertThreshold", p.plunderAlertThreshold},
        {"patrolAlertThreshold", p.patrolAlertThreshold},
        {"taskIcon", p.taskIcon},
        {"vipUI", p.vipUI},
        {"horseUI", p.horseUI},
        {"targetStep", p.targetStep},
        {"enemyAlarm", p.enemyAlarm},
        {"defaultBuildingQueue", p.defaultBuildingQueue},
        {"maxBuildingQueue", p.maxBuildingQueue},
        {"nationalWar", world.nationalWar().openState},
    };
    for (const auto& [key, flag] : flags) {
        if (const Json::Value* sent = json::find(reply, key)) flag = json::toBool(*sent);
    }
    for (const auto& [key, number] : numbers) {
        if (const Json::Value* sent = json::find(reply, key)) number = json::toInt(*sent);
    }
    // Both drafts come in one object; without it neither changes.
    if (const Json::Value* drafts = json::find(reply, "userDraftInfo")) {
        p.draftDefence = json::get<int>(*drafts, "draftDefence");
        p.draftSoldier = json::get<int>(*drafts, "draftSoldier");
    }
    takeIfSent(state.buildingQueueEndtime, p.buildingQueueEndtime);
    takeIfSent(state.gameUUID, p.gameUUID);
    takeIfSent(state.helpUrl, p.helpUrl);
    takeIfSent(state.translatorUrl, p.translatorUrl);
    // It splits `translatorUrl`, so it has to follow the line that takes it.
    p.dealTranslateUrl();
}

// Merges the red packets into the cached messages by time and puts the result in front of what the
// channels already hold. The search for a place relies on `messages` being in ascending order of
// time.
void GameState::takeChatCache(std::vector<MemChatMessageItem> messages, std::vector<MemChatMessageItem> redPackets) {
    ChatList merged(std::move_iterator(messages.begin()), std::move_iterator(messages.end()));
    for (MemChatMessageItem& packet : redPackets) {
        // A packet goes before the first message that is not older: with times 10, 20 and 30, a
        // packet of time 20 lands between 10 and the message of 20. One later than all of them
        // goes to the end.
        const auto place = std::find_if(merged.begin(), merged.end(), [&](const MemChatMessageItem& item) {
            return item.chatTime >= packet.chatTime;
        });
        merged.insert(place, std::move(packet));
    }
    // Each push goes to the front, so the walk starts at the newest: 1, 2, 3 is pushed as 3, 2, 1
    // and reads 1, 2, 3 again. Each message goes to its own channel.
    for (auto item = merged.rbegin(); item != merged.rend(); ++item) chat.pushFrontChatItem(std::move(*item));
}
