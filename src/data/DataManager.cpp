/*
 * Answers questions about the player's state and applies single changes to it: queues, soldiers,
 * technologies and chat. The refresh methods of the queues share a few templates that look a
 * record up by its table's key, then update it in place or add it. Removing wounded or escaped
 * soldiers also corrects a total kept outside the queue, so those two must not be removed from
 * their tables directly. Public chat lives in three fixed channels and private chat in a map by
 * partner, with the unread counts in a second map that is changed separately.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <utility>

#include "data/ConfigManager.h"
#include "data/VipUtil.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

namespace {

// The key member comes from the table's type, so one template serves tables keyed by `id` and by
// `qid`. A known record is updated whatever `add` says, and the result is then false.
template <class Record, auto kKey, class Update>
bool updateOrAdd(RecordTable<Record, kKey>& queues, const Record& queue, bool add, Update update) {
    Record* stored = queues.find(queue.*kKey);
    if (stored) update(*stored);
    return !stored && add && queues.add(queue);
}

template <class Record, auto kKey>
bool replaceOrAdd(RecordTable<Record, kKey>& queues, const Record& queue, bool add) {
    return updateOrAdd(queues, queue, add, [&](Record& stored) { stored = queue; });
}

/// Takes the soldiers of the queue off `total`, which stays at 0 or above, and forgets the queue.
template <class Table>
bool removeWithSoldiers(Table& queues, int qid, int& total) {
    const auto* queue = queues.find(qid);
    if (!queue) return false;
    // The sum runs in double, so large counts cannot overflow an int. A total of 50 less soldiers
    // of 30 and 40 gives -20, which is stored as 0.
    double left = total;
    for (const auto& [sid, count] : StringUtil::splitStringToHashmap(queue->soldiers)) left -= count;
    total = std::max(saturatedInt(left), 0);
    // The removal comes last because `queue` points to the table's own record, whose soldiers are
    // read above.
    return queues.remove(qid);
}

/// `count` more of a kind that the city lists; `count` may be negative.
template <class Table>
void addCount(Table& owned, int kind, int count) {
    if (auto* record = owned.find(kind)) record->count = saturatedSum(record->count, count);
}

template <class Table, class Member>
bool beginsWith(const Table& queues, Member member, int id) {
    // The cast lets an enum such as the building kind be compared with the plain number that a
    // task carries. Only the first queue of the table is looked at.
    return !queues.empty() && static_cast<int>(*queues.begin().*member) == id;
}

}  // namespace

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

int DataManager::alertThreshold(StartTroopOrder task) const {
    constexpr int kAlwaysAlert = 0;
    switch (task) {
        case StartTroopOrder::Scout: return patrolAlertThreshold;
        case StartTroopOrder::Plunder: return plunderAlertThreshold;
        case StartTroopOrder::Occupy: return invadeAlertThreshold;
        default: return kAlwaysAlert;
    }
}

bool DataManager::raisesAlert(const MemTroopSimpleInfo& troop) const {
    // The threshold itself counts: with 500 set, a march of 500 raises the alert and one of 499
    // does not. Tasks without a setting have the threshold 0, which any count from 0 up reaches.
    return troop.soldierCount >= alertThreshold(troop.task);
}

int DataManager::getVipValueByType(int type) const {
    // VIP still counts during the second in which it ends.
    return vipEndTime < serverSeconds() ? 0 : ConfigManager::getInstance().getVipValue(type, vipLevel);
}

bool DataManager::isFirstInItsQueue(const MemTaskItemInfo& task) const {
    switch (task.sort) {
        case TaskKind::TrainSoldiers: return beginsWith(barrackQueues, &MemBarrackQueue::sid, task.sepcailParam);
        case TaskKind::BuildDefences: return beginsWith(defenceQueues, &MemDefenceQueue::did, task.sepcailParam);
        case TaskKind::Construct: return beginsWith(buildingQueues, &MemBuilding::bid, task.sepcailParam);
        case TaskKind::Research: return beginsWith(technicQueues, &MemTechnicQueue::tid, task.sepcailParam);
        default: return false;
    }
}

MemTaskItemInfo DataManager::getRecommendTaskItem() const {
    if (!taskInfos) return {};
    const MemTaskItemInfo* best = nullptr;
    for (const MemTaskGroupInfo& group : taskInfos->taskInfos) {
        if (group.id == MemTaskGroupInfo::kApartId || group.taskDetailList.empty()) continue;
        // Only the first task of a group competes, and a tie keeps the earlier group: first tasks
        // with scores 40, 70 and 70 give the second one.
        if (!best || group.taskDetailList.front().score > best->score) best = &group.taskDetailList.front();
    }
    if (!best) return {};
    // Once the work that the best task asks for heads its queue, the task that follows it is
    // offered instead. If that one is not found, the best task itself is returned.
    const bool followsOn = best->recommendTid > 0 && isFirstInItsQueue(*best);
    const MemTaskItemInfo* next = followsOn ? taskInfos->findTask(best->recommendTid) : nullptr;
    return next ? *next : *best;
}

MemBuilding* DataManager::getHighLevelBarrack() {
    MemBuilding* highest = nullptr;
    for (MemBuilding& building : buildings) {
        // Of several barracks at the highest level, the first in the table is returned.
        if (building.bid == BuildingKind::Barrack && (!highest || building.level > highest->level)) highest = &building;
    }
    return highest;
}

void DataManager::addSoldiers(int sid, int count) {
    addCount(soldierOwneds, sid, count);
}

void DataManager::addDefences(int did, int count) {
    addCount(defenceOwneds, did, count);
}

void DataManager::refreshSoldierOwneds(const std::vector<MemSoldierOwned>& owned) {
    // All counts go to 0 before the new ones are put in, or a kind missing from `owned` would keep
    // its old number.
    for (MemSoldierOwned& soldiers : soldierOwneds) soldiers.count = 0;
    for (const MemSoldierOwned& soldiers : owned) soldierOwneds.put(soldiers);
}

void DataManager::refreshSysTech(const std::vector<MemSysTechnic>& technics) {
    for (const MemSysTechnic& technic : technics) {
        if (MemSysTechnic* stored = getSysTechnisById(technic.tid)) {
            stored->cid = technic.cid;
            stored->level = technic.level;
        } else {
            sysTechnics.add(technic);
        }
    }
}

void DataManager::refreshSysTech(int cid, int id, int level, int tid) {
    // Adding leaves a known technology as it is, so the look-up below finds a record in both cases
    // and needs no test for null. The other fields are then set for new and known alike.
    sysTechnics.add({.tid = tid});
    MemSysTechnic& stored = *getSysTechnisById(tid);
    stored.cid = cid;
    stored.id = id;
    stored.level = level;
}

void DataManager::clearQueues() {
    buildingQueues.clear();
    defenceQueues.clear();
    barrackQueues.clear();
    escapeQueues.clear();
    woundedQueues.clear();
    technicQueues.clear();
    troopQueues.clear();
}

int DataManager::getTechQueueIdByTid(int tid) {
    const MemTechnicQueue* queue = getTechnicQueueByTid(tid);
    return queue ? queue->id : 0;
}

int DataManager::getTroopQueueCountByState(TroopState state) const {
    return static_cast<int>(std::count_if(troopQueues.begin(), troopQueues.end(),
                                          [state](const MemTroop& troop) { return troop.state == state; }));
}

int DataManager::getTotalBuildingQueue() const {
    // The rented queue counts up to and including its last second. With 2 default queues, a
    // running rent and a VIP value of 1 the total is 4.
    const int rented = buildingQueueEndtime >= serverSeconds() ? 1 : 0;
    return saturatedSum(saturatedSum(defaultBuildingQueue, rented), getVipValueByType(VipPrivilege::BuildingQueues));
}

bool DataManager::refreshBuildingQueue(const MemBuilding& building, bool add) {
    return updateOrAdd(buildingQueues, building, add, [&](MemBuilding& stored) {
        // The help id has to be saved first, because the assignment overwrites the whole record.
        const int helpId = stored.helpId;
        stored = building;
        stored.helpId = helpId;
    });
}

bool DataManager::refreshDefenceQueue(const MemDefenceQueue& queue, bool add) {
    return replaceOrAdd(defenceQueues, queue, add);
}

bool DataManager::refreshBarrackQueue(const MemBarrackQueue& queue, bool add) {
    return replaceOrAdd(barrackQueues, queue, add);
}

bool DataManager::refreshEscapeQueue(const MemEscapeQueue& queue, bool add) {
    return replaceOrAdd(escapeQueues, queue, add);
}

bool DataManager::refreshWoundedQueue(const MemWoundedQueue& queue, bool add) {
    return replaceOrAdd(woundedQueues, queue, add);
}

bool DataManager::refreshTechnicQueue(const MemTechnicQueue& queue, bool add) {
    return replaceOrAdd(technicQueues, queue, add);
}

bool DataManager::refreshTroopQueue(const MemReportTroop& troop, bool add) {
    return updateOrAdd(troopQueues, troop, add, [&](MemReportTroop& stored) { stored.refreshBackQueue(troop); });
}

bool DataManager::removeWoundedQueue(int qid) {
    return removeWithSoldiers(woundedQueues, qid, buildingStateInfo.woundedNum);
}

bool DataManager::removeEscapeQueue(int qid) {
    return removeWithSoldiers(escapeQueues, qid, buildingStateInfo.escapedNum);
}

ChatChannel* DataManager::getChatChannel(ChatChannelType type) {
    switch (type) {
        case ChatChannelType::World: return &globalChat;
        case ChatChannelType::Union: return &unionChat;
        case ChatChannelType::CrossServer: return &crossServerChat;
        default: return nullptr;
    }
}

void DataManager::pushFrontChatItem(MemChatMessageItem item) {
    // A private message has no public channel, so it is dropped here.
    if (ChatChannel* channel = getChatChannel(item.channel)) channel->messages.push_front(std::move(item));
}

ChatList* DataManager::getChatList(ChatChannelType type, std::string_view partner) {
    if (type == ChatChannelType::Private) return getPrivateChatListByName(partner);
    ChatChannel* channel = getChatChannel(type);
    return channel ? &channel->messages : nullptr;
}

void DataManager::messageSendSuccess(const MemChatMessageItem& echo) {
    ChatList* list = getChatList(echo.channel, echo.targetName);
    if (!list) return;
    // A refused message is never echoed, so only the same text confirms a pending one.
    const auto sent = std::find_if(list->begin(), list->end(), [&](const MemChatMessageItem& item) {
        // The search starts at the oldest message and skips those already confirmed. When the
        // player sends the same text twice, the first echo confirms the earlier message and the
        // second echo the later one.
        return !item.sendSuccess && item.id.empty() && item.userName == user.name &&
               item.chatMessage == echo.chatMessage;
    });
    if (sent == list->end()) return;
    // The flag and the id take the message out of later searches, so one message is not confirmed
    // twice.
    sent->sendSuccess = true;
    sent->id = echo.id;
    sent->targetName = echo.targetName;
    sent->targetUid = echo.targetUid;
    sent->unionFlag = echo.unionFlag;
}

void DataManager::addPrivateChatItem(MemChatMessageItem item, bool noUnread) {
    const bool isOwn = item.userName == user.name;
    // The name is copied, not referenced, because `item` is moved into the list below while the
    // name is still needed as the key.
    const std::string partner = isOwn ? item.targetName : item.userName;
    // The player's own message adds 0 but still creates the partner's entry, and
    // `addUnreadMessage` counts only for partners who have one.
    if (!noUnread) privateUnreadMap[partner] += isOwn ? 0 : 1;
    privateChatMap[partner].push_back(std::move(item));
}

ChatList* DataManager::getPrivateChatListByName(std::string_view name) {
    // Using `find` instead of the index operator keeps a mere question from creating an empty
    // talk.
    const auto talk = privateChatMap.find(name);
    return talk == privateChatMap.end() ? nullptr : &talk->second;
}

void DataManager::readMessage(std::string_view name) {
    // The entry stays at 0 instead of being erased, so that `addUnreadMessage` can go on counting
    // for this partner.
    if (const auto unread = privateUnreadMap.find(name); unread != privateUnreadMap.end()) unread->second = 0;
}

void DataManager::addUnreadMessage(std::string_view name) {
    if (const auto unread = privateUnreadMap.find(name); unread != privateUnreadMap.end()) ++unread->second;
}

int DataManager::getUnreadNumberByName(std::string_view name) const {
    const auto unread = privateUnreadMap.find(name);
    return unread == privateUnreadMap.end() ? 0 : unread->second;
}

int DataManager::getUnreadPrivateMessageCount() const {
    int total = 0;
    // Partners whose messages have been cleared are still included, since the counts outlive the
    // talks.
    for (const auto& [partner, count] : privateUnreadMap) total += count;
    return total;
}
