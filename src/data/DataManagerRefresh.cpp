// How DataManager is emptied, and filled from the replies that describe the whole state.

#include <algorithm>
#include <utility>

#include "data/DataManager.h"
#include "data/GroupChatManager.h"
#include "data/NationalWarDataManager.h"
#include "data/PacketGoodsManager.h"
#include "util/json/TryRead.h"

/// All of a login or city reply whose reading can fail. It is read before the store is touched.
struct DataManager::StateReply {
    // The optional members replace stored data only when they hold a value. The plain lists below
    // are mostly moved over the stored ones without a test, so an empty one leaves the stored list
    // empty. The exceptions are redPacketCache, which counts only together with chatCache, and the
    // three cfg lists, whose entries are put into their tables one at a time.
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
    VT_FIELDS(user, mailBinding, json::key("union", unionInfo), nobilityInfo, realNobilityInfo, userTaskList, city,
              memCityResource, invadeCityList, chatCache, gameUUID, translatorUrl, helpUrl, buildingQueueEndtime,
              redPacketCache, pointHeroIdList, attackTroopList, cityList, sysBuildings, sysCitySoldiers,
              sysCityDefences, sysTechnics, cfgSoldier, cfgDefence, cfgTechnic);
};

namespace {

// Plain vectors, not optionals: every list here replaces its table, so an empty list empties that
// queue.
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

// Moves the value out but leaves `sent` engaged, so a later test of it still succeeds while its
// content is gone. Whatever else needs the value must read it first.
template <class Sent, class Member>
void takeIfSent(std::optional<Sent>& sent, Member& member) {
    if (sent) member = std::move(*sent);
}

}  // namespace

// Clears what belongs to the account as well as what belongs to the city, since clearLogin calls
// clearChangeCity.
bool DataManager::refreshLogin(const Json::Value& reply) {
    return refresh(reply, &DataManager::clearLogin);
}

// Clears only the city's share. Account data such as the global and union chat, the task records
// and the war's open state stays, unless the reply brings a new value for it.
bool DataManager::refreshChangeCity(const Json::Value& reply) {
    return refresh(reply, &DataManager::clearChangeCity);
}

// Reads the whole reply before assigning anything, so a false result leaves all seven queues as
// they were. No clearing step is needed, because assign replaces each table.
bool DataManager::refreshQueues(const Json::Value& reply) {
    auto queues = json::tryRead<QueuesReply>(reply, "the list of queues");
    if (!queues) return false;
    buildingQueues.assign(std::move(queues->buildingQueue));
    defenceQueues.assign(std::move(queues->defenceQueue));
    barrackQueues.assign(std::move(queues->soldierQueue));
    escapeQueues.assign(std::move(queues->escapeQueue));
    woundedQueues.assign(std::move(queues->woundedQueue));
    technicQueues.assign(std::move(queues->technichQueue));
    troopQueues.assign(std::move(queues->troopQueue));
    return true;
}

// Runs only after the reply has been read, so a reply that cannot be read does not log the old
// state out. What it resets must come before takeRecords and takeStatus, which fill the same
// members again.
void DataManager::clearLogin() {
    // Assigning through the base resets just the fields that LoginStatus holds and leaves
    // DataManager's own members alone.
    LoginStatus::operator=({});
    // The new record is built from the old password before the assignment happens, so the password
    // survives while the other fields return to their defaults.
    accountBinding = {.password = accountBinding.password};
    nobilityInfo.reset();
    realNobilityInfo.reset();
    taskInfos.reset();
    unionInfo.id = 0;
    unionInfo.name.clear();
    unionInfo.tag.clear();
    newComerSignInfo = kNewComerSignStart;
    invadeCityList.clear();
    attackTroopList.clear();
    globalChat = {};
    unionChat = {};
    // Unlike the other two channels, this one keeps its unread count across a login.
    crossServerChat.messages.clear();
    privateUnreadMap.clear();
    // Whether the server holds the war is told at each login, and only when it does.
    NationalWarDataManager::getInstance().openState = 0;
    // Shares the city's clearing with refreshChangeCity, so a table added to clearChangeCity is
    // emptied on both paths.
    clearChangeCity();
    PacketGoodsManager::getInstance().clear();
    // Rooms are the account's: the next one must not see their counts or lines.
    GroupChatManager::getInstance().clear();
}

// Used alone for a change of city and as a part of clearLogin. Anything put here is lost on both,
// so data that must outlive a change of city belongs in clearLogin.
void DataManager::clearChangeCity() {
    loginShowInfoPending = true;
    cityList.clear();
    buildings.clear();
    soldierOwneds.clear();
    defenceOwneds.clear();
    sysTechnics.clear();
    pointHeroIdList.clear();
    clearPrivateChatItems();
}

// The common path of both refreshes: read, clear, fill, then filter. `clear` is the only
// difference between them. On false nothing has been cleared, and the store still holds the
// earlier state in full.
bool DataManager::refresh(const Json::Value& reply, void (DataManager::*clear)()) {
    auto state = json::tryRead<StateReply>(reply, "the player's state");
    if (!state) return false;
    (this->*clear)();
    // In this order: "myRank" overwrites the rank in "user", and the thresholds choose among the alerts.
    takeRecords(*state);
    // Gets the raw reply too, because most of the single values are looked up by key and are not
    // part of StateReply.
    takeStatus(reply, *state);
    keepAlertingTroops();
    // These come with replies of their own.
    unreadMailCount = unreadReportCount = unreadCrossBattleCount = 0;
    // Keeps the uid and puts every other field back to its default; the old uid is read before the
    // record is overwritten.
    forbidInfo = {.uid = forbidInfo.uid};
    return true;
}

// Drops the troops that raise no alert and sorts the rest. The sort is stable, so troops that
// `comp` ranks equal keep the order in which the reply listed them.
void DataManager::keepAlertingTroops() {
    std::erase_if(attackTroopList, [this](const MemTroopSimpleInfo& troop) { return !raisesAlert(troop); });
    std::stable_sort(attackTroopList.begin(), attackTroopList.end(), comp);
}

// Empties `state` as it goes, since nearly everything is moved out. takeStatus may afterwards use
// only the members that are not touched here: buildingQueueEndtime, gameUUID, helpUrl and
// translatorUrl.
void DataManager::takeRecords(StateReply& state) {
    takeIfSent(state.user, user);
    takeIfSent(state.mailBinding, accountBinding);
    takeIfSent(state.unionInfo, unionInfo);
    takeIfSent(state.nobilityInfo, nobilityInfo);
    takeIfSent(state.realNobilityInfo, realNobilityInfo);
    takeIfSent(state.city, city);
    takeIfSent(state.memCityResource, cityResource);
    takeIfSent(state.invadeCityList, invadeCityList);
    // The count has to be taken before the next line moves the task list away.
    if (state.userTaskList) taskCompleteCount = state.userTaskList->getTaskCompleteCount();
    takeIfSent(state.userTaskList, taskInfos);
    // Red packets are merged into the chat only when a chat cache was sent; without one they are
    // dropped.
    if (state.chatCache) takeChatCache(std::move(*state.chatCache), std::move(state.redPacketCache));

    // From here on there is no test for presence: each list replaces the stored one even when it
    // is empty.
    pointHeroIdList = std::move(state.pointHeroIdList);
    attackTroopList = std::move(state.attackTroopList);
    cityList.assign(std::move(state.cityList));
    buildings.assign(std::move(state.sysBuildings));
    soldierOwneds.assign(std::move(state.sysCitySoldiers));
    defenceOwneds.assign(std::move(state.sysCityDefences));
    sysTechnics.assign(std::move(state.sysTechnics));
    // The configuration tables are neither cleared nor assigned whole. Kinds that arrived earlier
    // and are not in this reply stay known.
    for (const MemSoldierInfo& kind : state.cfgSoldier) cfgSoldiers.put(kind);
    for (const MemDefenceInfo& kind : state.cfgDefence) cfgDefences.put(kind);
    for (const MemTechnicInfo& kind : state.cfgTechnic) cfgTechnics.put(kind);
}

// Handles values that may each be missing. A key that is not in the reply leaves its member as the
// clearing step left it, so a change of city keeps more of the old values than a login does.
void DataManager::takeStatus(const Json::Value& reply, StateReply& state) {
    // Each pair holds a reference, so writing to `flag` in the loop below changes the member
    // itself, although the table is const.
    const std::pair<std::string_view, bool&> flags[] = {
        {"userRenamed", userRenamed}, {"faceChanged", faceChanged},     {"hasUnionOnce", hasUnionOnce},
        {"cityRenamed", cityRenamed}, {"markScoreMode", markScoreMode},
    };
    // Two targets lie outside DataManager's own fields: "myRank" goes into the user record, and
    // "nationalWar" into another singleton, whose value a login has just set to 0.
    const std::pair<std::string_view, int&> numbers[] = {
        {"myRank", user.rank},
        {"totalHeroCount", totalHeroCount},
        {"turnTableType", turnTableType},
        {"vipLevel", vipLevel},
        {"vipEndTime", vipEndTime},
        {"invadeAlertThreshold", invadeAlertThreshold},
        {"plunderAlertThreshold", plunderAlertThreshold},
        {"patrolAlertThreshold", patrolAlertThreshold},
        {"taskIcon", taskIcon},
        {"vipUI", vipUI},
        {"horseUI", horseUI},
        {"targetStep", targetStep},
        {"enemyAlarm", enemyAlarm},
        {"defaultBuildingQueue", defaultBuildingQueue},
        {"maxBuildingQueue", maxBuildingQueue},
        {"nationalWar", NationalWarDataManager::getInstance().openState},
    };
    for (const auto& [key, flag] : flags) {
        if (const Json::Value* sent = json::find(reply, key)) flag = json::toBool(*sent);
    }
    for (const auto& [key, number] : numbers) {
        if (const Json::Value* sent = json::find(reply, key)) number = json::toInt(*sent);
    }
    // The two drafts go together: once the object is present both are written, whichever of them
    // it names.
    if (const Json::Value* drafts = json::find(reply, "userDraftInfo")) {
        draftDefence = json::get<int>(*drafts, "draftDefence");
        draftSoldier = json::get<int>(*drafts, "draftSoldier");
    }
    takeIfSent(state.buildingQueueEndtime, buildingQueueEndtime);
    takeIfSent(state.gameUUID, gameUUID);
    takeIfSent(state.helpUrl, helpUrl);
    takeIfSent(state.translatorUrl, translatorUrl);
    // Called even when no address was sent; it then splits the stored one again.
    dealTranslateUrl();
}

// Puts each red packet before the first message that is not older, which relies on `chat` running
// from oldest to newest. With messages at 10, 20 and 30, a packet at 20 lands between 10 and 20.
// Of two packets with the same time, the one read later ends up first.
void DataManager::takeChatCache(std::vector<MemChatMessageItem> chat, std::vector<MemChatMessageItem> redPackets) {
    ChatList merged(std::move_iterator(chat.begin()), std::move_iterator(chat.end()));
    for (MemChatMessageItem& packet : redPackets) {
        const auto place = std::find_if(merged.begin(), merged.end(), [&](const MemChatMessageItem& item) {
            return item.chatTime >= packet.chatTime;
        });
        merged.insert(place, std::move(packet));
    }
    // Walks from newest to oldest because each item is pushed to the front: pushing 30, 20 and
    // then 10 leaves 10, 20, 30.
    for (auto item = merged.rbegin(); item != merged.rend(); ++item) pushFrontChatItem(std::move(*item));
}

// Splits at the last slash, which stays with the path: "host/a/b" gives "host/a" and "/b". Without
// a slash, as in an empty address, both parts keep their previous values.
void DataManager::dealTranslateUrl() {
    const auto slash = translatorUrl.rfind('/');
    if (slash == std::string::npos) return;
    translateTargetUrl = translatorUrl.substr(0, slash);
    translateRequestPath = translatorUrl.substr(slash);
}
