#pragma once

/// Timed events and their rewards.

#include <cstdint>
#include <string>
#include <vector>

#include "data/kinds/Events.h"
#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "util/json/Fields.h"

/// One event of the event list.
struct MemEventItem {
    int dayOfWeek = 0;
    std::string description;
    int endtime = 0;
    std::string eventName;
    int everyDay = 0;
    int id = 0;
    int starttime = 0;
    EventType type = EventType{};
    int valid = 0;
    std::string rules;
    VT_FIELDS(dayOfWeek, description, endtime, eventName, everyDay, id, starttime, type, valid, rules);
};

/// The start and end of an event shown at login.
struct MemMainEventStartEndInfo {
    int starttime = 0;
    int endtime = 0;
    VT_FIELDS(starttime, endtime);
};

/// The events of one day.
struct MemEventLog {
    std::int64_t date = 0;
    std::vector<std::string> eventList;
    VT_FIELDS(date, eventList);
};

/// A quest of the whole server.
struct MemServerQuestItem {
    std::string questId;
    std::string eventId;
    int curCount = 0;
    int targetCount = 0;
    int startTime = 0;
    int endTime = 0;
    VT_FIELDS(questId, eventId, curCount, targetCount, startTime, endTime);
};

/// A goods item offered by an event.
struct MemEventGoodInfoItem {
    int count = 0;
    std::string description;
    int directUse = 0;
    int endtime = 0;
    int gid = 0;
    std::string name;
    int resourceType = 0;
    int subType = 0;
    std::string subTypeDes;
    int type = 0;
    VT_FIELDS(count, description, directUse, endtime, gid, name, resourceType, subType, subTypeDes, type);
};

/// The reward of a band of ranks.
struct MemRankRewardItem {
    std::vector<MemEventGoodInfoItem> goodsList;
    std::vector<MemArmorInfo> armorList;
    std::vector<MemStuff> armorStuffList;
    int id = 0;
    int money = 0;
    int maxRank = 0;
    int minRank = 0;
    VT_FIELDS(goodsList, armorList, armorStuffList, id, money, maxRank, minRank);
};

/// What a score buys in an event.
struct MemEventExchangeScoreItem {
    std::vector<MemEventGoodInfoItem> goodsList;
    std::vector<MemArmorInfo> armorList;
    std::vector<MemStuff> armorStuffList;
    std::vector<MemOneYearHero> heroList;
    int score = 0;
    VT_FIELDS(goodsList, armorList, armorStuffList, heroList, score);
};

/// A collection event.
struct MemCollectEventsInfo {
    std::string name;
    std::string description;
    std::int64_t starttime = 0;
    std::int64_t endtime = 0;
    std::vector<MemGood> rewardList;
    std::vector<MemArmorInfo> rewardArmorList;
    std::vector<MemThing> thingsList;
    VT_FIELDS(name, description, starttime, endtime, rewardList, rewardArmorList, thingsList);
};

/// The reward of a hero capture event by stars.
struct MemCaptureEventRewardDetail {
    int star = 0;
    std::vector<MemGood> goodsList;
    VT_FIELDS(star, goodsList);
};

/// A reward for an accumulated count.
struct MemAccumulateReward {
    int counts = 0;
    std::vector<MemGood> goodsList;
    std::vector<MemUserArmorInfo> armorList;
    std::vector<MemStuff> armorStuffList;
    std::vector<MemHero> heroList;
    VT_FIELDS(counts, goodsList, armorList, armorStuffList, heroList);
};

/// An achievement.
struct MemAchieveMent {
    int tid = 0;
    std::string name;
    std::string description;
    int finishCount = 0;
    int count = 0;
    int countType = 0;
    int daily = 0;
    int getReward = 0;
    std::vector<MemGood> goodsList;
    std::vector<MemUserArmorInfo> armorList;
    std::vector<MemStuff> armorStuffList;
    std::vector<MemHero> heroList;
    VT_FIELDS(tid, name, description, finishCount, count, countType, daily, getReward, goodsList, armorList,
              armorStuffList, heroList);
};

/// A scoring rule of the kill and kingdom-road events.
struct MemKingdomRoalEvent {
    std::string description;
    int score = 0;
    VT_FIELDS(description, score);
};
