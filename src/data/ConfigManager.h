#pragma once

#include <string>
#include <vector>

#include "data/Kinds.h"
#include "data/RecordTable.h"
#include "data/records/Building.h"
#include "data/records/Hero.h"
#include "data/records/Nobility.h"
#include "data/records/Troop.h"
#include "data/records/World.h"
#include "util/Singleton.h"

/// The balance tables that the server sends with a login. Look-ups give null for an unknown id. Main thread only.
class ConfigManager : public Singleton<ConfigManager> {
public:
    /// `defaultReportUrl` is a setting of the deployment, and holds until a reply names another.
    void init(std::string defaultReportUrl = {}) { reportUrl_ = std::move(defaultReportUrl); }
    /// Replaces the tables with the reply's. False when it lacks the table of buildings, hero levels or stratagems:
    /// the required tables before the missing one are then taken, and all others but the barracks limits and the
    /// report address are left empty. A reply that cannot be read changes nothing and gives false.
    bool refresh(const Json::Value& reply);
    /// The barracks limits and the report address stay.
    void clear();

    bool hasCfgBuilding(BuildingKind kind) const { return buildings_.contains(kind); }
    const CfgBuilding* getCfgBuilding(BuildingKind kind) const { return buildings_.find(kind); }
    const MemTrickInfo* getCfgTrick(int id) const { return tricks_.find(id); }
    const CfgHeroLevel* getCfgHeroLevel(int level) const { return heroLevels_.find(level); }
    int getCfgHeroLevelCount() const { return heroLevels_.size(); }
    const MemCfgTalentInfo* getCfgHeroSkill(int id) const { return talents_.find(id); }
    const MemCfgMonsterInfo* getCfgMonsterInfo(int level) const { return monsters_.find(level); }
    int getBarracksLimitByLevel(int level) const;
    const std::vector<MemVipDetailItem>& getVipPrivilegeList() const { return vipPrivileges_; }
    /// 0 when that VIP level has no such privilege.
    int getVipValue(int type, int level) const;
    const std::string& getReportUrl() const { return reportUrl_; }

private:
    struct BarracksLimit {
        int level = 0;
        int soldierLimit = 0;
        VT_FIELDS(level, soldierLimit);
    };
    struct Reply;

    RecordTable<CfgBuilding, &CfgBuilding::bid> buildings_;
    RecordTable<CfgHeroLevel, &CfgHeroLevel::level> heroLevels_;
    RecordTable<MemTrickInfo, &MemTrickInfo::id> tricks_;
    RecordTable<MemCfgTalentInfo, &MemCfgTalentInfo::id> talents_;
    RecordTable<MemCfgMonsterInfo, &MemCfgMonsterInfo::level> monsters_;
    RecordTable<BarracksLimit, &BarracksLimit::level> barracksLimits_;
    std::vector<MemVipDetailItem> vipPrivileges_;
    std::string reportUrl_;
};
