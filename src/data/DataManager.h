#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Kinds.h"
#include "data/PlayerStatus.h"
#include "data/RecordTable.h"
#include "data/records/Building.h"
#include "data/records/Chat.h"
#include "data/records/City.h"
#include "data/records/Event.h"
#include "data/records/Goods.h"
#include "data/records/Nobility.h"
#include "data/records/Queue.h"
#include "data/records/Sign.h"
#include "data/records/Soldier.h"
#include "data/records/Task.h"
#include "data/records/Technic.h"
#include "data/records/Troop.h"
#include "data/records/Union.h"
#include "data/records/User.h"
#include "util/Singleton.h"

/// The messages of one channel or talk, oldest first.
using ChatList = std::list<MemChatMessageItem>;

/// A public chat channel.
struct ChatChannel {
    ChatList messages;
    int unreadCount = 0;
};

/// The client's copy of the logged-in player's state, filled at login and kept current by the handlers. It is data
/// only: it sends nothing and fires no event. Look-ups give null for an unknown id; keep ids, not pointers, past the
/// current call. Main thread only.
class DataManager : public Singleton<DataManager>, public LoginStatus, public LastingStatus {
public:
    // Out of line, or every file that asks for the instance would compile both.
    DataManager();
    ~DataManager();

    // Filling from a reply. One that cannot be read changes nothing and gives false. Handlers call the first two
    // through app/StateRefresh.h, which also keeps the device's settings in step.
    bool refreshLogin(const Json::Value& reply);
    bool refreshChangeCity(const Json::Value& reply);
    bool refreshQueues(const Json::Value& reply);
    void clearLogin();
    void clearChangeCity();

    // ---- The player

    MemUser user;
    MemAccountBinding accountBinding;
    /// Its `id` is 0 without an alliance.
    MemUnionIntro unionInfo;
    std::optional<MemNobilityInfo> nobilityInfo;
    std::optional<MemNobilityInfo> realNobilityInfo;
    std::optional<MemTaskInfos> taskInfos;
    /// Until the login information tells, there is nothing to sign today.
    static constexpr NewComerSignInfo kNewComerSignStart{.todayIsSign = true};
    NewComerSignInfo newComerSignInfo = kNewComerSignStart;
    RecordTable<CityListInfo, &CityListInfo::cid> cityList;
    /// Enemy marches that raise an alert, earliest arrival first.
    std::vector<MemTroopSimpleInfo> attackTroopList;
    std::vector<MemInvadeCity> invadeCityList;
    /// Heroes with points to assign.
    std::vector<std::int64_t> pointHeroIdList;
    std::vector<int> discountGidList;
    /// The contents of the premium pack that is being bought.
    std::vector<MemGood> purchaseGoods;
    std::vector<MemMainEventStartEndInfo> eventTimeList;

    int attackTroopCount() const { return static_cast<int>(attackTroopList.size()); }
    int invadeCityCount() const { return static_cast<int>(invadeCityList.size()); }
    /// Whether a march is large enough for the player's threshold of its task.
    bool raisesAlert(const MemTroopSimpleInfo& troop) const;
    void addCityListInfo(const CityListInfo& info) { cityList.put(info); }
    void removeCityListInfo(int cid) { cityList.remove(cid); }
    /// The value of a privilege at the player's VIP level; 0 once VIP has run out.
    int getVipValueByType(int type) const;
    /// The task to offer on the main screen. Its `tid` is 0 when there is none.
    MemTaskItemInfo getRecommendTaskItem() const;

    // ---- The current city

    MemCity city;
    MemCityResource cityResource;
    MemBuildingState buildingStateInfo;
    RecordTable<MemBuilding, &MemBuilding::id> buildings;
    RecordTable<MemSoldierOwned, &MemSoldierOwned::sid> soldierOwneds;
    RecordTable<MemDefenceOwned, &MemDefenceOwned::did> defenceOwneds;
    RecordTable<MemSysTechnic, &MemSysTechnic::tid> sysTechnics;

    int getCurrentCityId() const { return city.cid; }
    MemBuilding* getBuilding(int id) { return buildings.find(id); }
    MemBuilding* getFirstBuildingInCity(BuildingKind kind) { return buildings.findBy(&MemBuilding::bid, kind); }
    MemBuilding* getMemWall() { return getFirstBuildingInCity(BuildingKind::Wall); }
    MemBuilding* getHighLevelBarrack();
    /// A building with that id stays as it is.
    void addBuilding(const MemBuilding& building) { buildings.add(building); }
    void removeBuilding(int id) { buildings.remove(id); }

    MemSoldierOwned* getSoldierOwned(int sid) { return soldierOwneds.find(sid); }
    MemDefenceOwned* getDefenceOwned(int did) { return defenceOwneds.find(did); }
    // `count` may be negative. A kind that the city does not list is ignored.
    void addSoldiers(int sid, int count);
    void addDefences(int did, int count);
    /// Kinds that `owned` lacks stay listed, at 0.
    void refreshSoldierOwneds(const std::vector<MemSoldierOwned>& owned);

    MemSysTechnic* getSysTechnisById(int tid) { return sysTechnics.find(tid); }
    /// A known technology takes only the city and the level.
    void refreshSysTech(const std::vector<MemSysTechnic>& technics);
    void refreshSysTech(int cid, int id, int level, int tid);

    // ---- The server's tables of kinds, which only ever grow

    RecordTable<MemSoldierInfo, &MemSoldierInfo::sid> cfgSoldiers;
    RecordTable<MemDefenceInfo, &MemDefenceInfo::did> cfgDefences;
    RecordTable<MemTechnicInfo, &MemTechnicInfo::tid> cfgTechnics;

    const MemSoldierInfo* getSoldierInfo(int sid) const { return cfgSoldiers.find(sid); }
    const MemDefenceInfo* getDefenceInfo(int did) const { return cfgDefences.find(did); }
    const MemTechnicInfo* getTechnicInfo(int tid) const { return cfgTechnics.find(tid); }

    // ---- Running queues

    RecordTable<MemBuilding, &MemBuilding::id> buildingQueues;
    RecordTable<MemDefenceQueue, &MemDefenceQueue::qid> defenceQueues;
    RecordTable<MemBarrackQueue, &MemBarrackQueue::qid> barrackQueues;
    RecordTable<MemEscapeQueue, &MemEscapeQueue::qid> escapeQueues;
    RecordTable<MemWoundedQueue, &MemWoundedQueue::qid> woundedQueues;
    RecordTable<MemTechnicQueue, &MemTechnicQueue::id> technicQueues;
    RecordTable<MemReportTroop, &MemReportTroop::id> troopQueues;

    void clearQueues();

    MemBuilding* getBuildingQueue(int id) { return buildingQueues.find(id); }
    MemDefenceQueue* getDefenceQueue(int qid) { return defenceQueues.find(qid); }
    MemBarrackQueue* getBarrackQueue(int qid) { return barrackQueues.find(qid); }
    MemEscapeQueue* getEscapeQueue(int qid) { return escapeQueues.find(qid); }
    MemWoundedQueue* getWoundedQueue(int qid) { return woundedQueues.find(qid); }
    MemTechnicQueue* getTechnicQueue(int id) { return technicQueues.find(id); }
    MemReportTroop* getTroopQueue(int id) { return troopQueues.find(id); }
    MemTechnicQueue* getTechnicQueueByTid(int tid) { return technicQueues.findBy(&MemTechnicQueue::tid, tid); }
    /// 0 when that technology is not being researched.
    int getTechQueueIdByTid(int tid);
    int getTroopQueueCountByState(TroopState state) const;
    /// How many buildings the player can work on at once.
    int getTotalBuildingQueue() const;

    // Each updates a known queue or, with `add`, stores an unknown one. True only when it was added.
    /// A known queue keeps its help id.
    bool refreshBuildingQueue(const MemBuilding& building, bool add);
    bool refreshDefenceQueue(const MemDefenceQueue& queue, bool add);
    bool refreshBarrackQueue(const MemBarrackQueue& queue, bool add);
    bool refreshEscapeQueue(const MemEscapeQueue& queue, bool add);
    bool refreshWoundedQueue(const MemWoundedQueue& queue, bool add);
    bool refreshTechnicQueue(const MemTechnicQueue& queue, bool add);
    /// A known march keeps its names and its hero's details.
    bool refreshTroopQueue(const MemReportTroop& troop, bool add);
    void refreshTroopQueues(const std::vector<MemReportTroop>& troops) { troopQueues.assign(troops); }

    // Each is false for an unknown queue.
    bool removeBuildingQueue(int id) { return buildingQueues.remove(id); }
    bool removeDefenceQueue(int qid) { return defenceQueues.remove(qid); }
    bool removeBarrackQueue(int qid) { return barrackQueues.remove(qid); }
    bool removeTechnicQueue(int id) { return technicQueues.remove(id); }
    bool removeTroopQueue(int id) { return troopQueues.remove(id); }
    // These two also take the queue's soldiers off the total in `buildingStateInfo`.
    bool removeWoundedQueue(int qid);
    bool removeEscapeQueue(int qid);

    // ---- Chat

    ChatChannel globalChat;
    ChatChannel unionChat;
    ChatChannel crossServerChat;
    /// By the partner's name.
    std::map<std::string, ChatList, std::less<>> privateChatMap;
    std::map<std::string, int, std::less<>> privateUnreadMap;
    MemForbidInfo forbidInfo;

    /// Null for a type that is not one of the three public channels.
    ChatChannel* getChatChannel(ChatChannelType type);
    /// The messages of a public channel, or of the talk with `partner`; null when there are none.
    ChatList* getChatList(ChatChannelType type, std::string_view partner);
    /// Puts an older message at the front of its public channel.
    void pushFrontChatItem(MemChatMessageItem item);
    void clearUnionChatItems() { unionChat = {}; }
    /// Marks the player's oldest unconfirmed message in the channel of `echo` as sent.
    void messageSendSuccess(const MemChatMessageItem& echo);

    /// Files a message under the partner, whoever wrote it. Saved messages come back with `noUnread`.
    void addPrivateChatItem(MemChatMessageItem item, bool noUnread = false);
    ChatList* getPrivateChatListByName(std::string_view name);
    /// The unread counts stay.
    void clearPrivateChatItems() { privateChatMap.clear(); }
    void readMessage(std::string_view name);
    void addUnreadMessage(std::string_view name);
    int getUnreadNumberByName(std::string_view name) const;
    int getUnreadPrivateMessageCount() const;

private:
    struct StateReply;

    bool refresh(const Json::Value& reply, void (DataManager::*clear)());
    void takeStatus(const Json::Value& reply, StateReply& state);
    void takeRecords(StateReply& state);
    /// The fewest soldiers of an enemy march with that task that raise an alert.
    int alertThreshold(StartTroopOrder task) const;
    /// Drops the alerts below the player's thresholds, and puts the earliest arrival first.
    void keepAlertingTroops();
    void takeChatCache(std::vector<MemChatMessageItem> chat, std::vector<MemChatMessageItem> redPackets);
    void dealTranslateUrl();
    bool isFirstInItsQueue(const MemTaskItemInfo& task) const;
};

/// The game's state, for the code that reads or changes it.
inline DataManager& data() {
    return DataManager::getInstance();
}
