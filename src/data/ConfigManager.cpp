/*
 * Holds the balance tables of a login reply and answers look-ups from them. A refresh reads the
 * reply into a temporary record, empties the old tables and then moves the new ones in, the
 * required ones first. The barracks limits and the report address are not emptied, so a reply
 * without them leaves the earlier values in force.
 */
#include "data/ConfigManager.h"

#include <optional>
#include <utility>

#include "util/json/TryRead.h"

// The optional members let `refresh` tell a required table that is missing from one that is merely
// empty.
struct ConfigManager::Reply {
    std::optional<std::vector<CfgBuilding>> cfgBuilding;
    std::optional<std::vector<CfgHeroLevel>> cfgHeroLevel;
    std::optional<std::vector<MemTrickInfo>> cfgTrick;
    std::vector<MemCfgTalentInfo> cfgTalentInfoList;
    std::vector<MemCfgMonsterInfo> cfgMonsterInfoList;
    std::vector<MemVipDetailItem> cfgVipPrivilegeList;
    std::optional<std::string> reportUrl;
    VT_FIELDS(cfgBuilding, cfgHeroLevel, cfgTrick, cfgTalentInfoList, cfgMonsterInfoList, cfgVipPrivilegeList,
              reportUrl);
};

bool ConfigManager::refresh(const Json::Value& reply) {
    auto tables = json::tryRead<Reply>(reply, "the balance tables");
    // Leaving before `clear` keeps the old tables in use after a reply that cannot be read.
    if (!tables) return false;
    // The three required tables are taken in turn, and the first one missing leaves the rest empty.
    clear();
    if (!tables->cfgBuilding) return false;
    buildings_.assign(std::move(*tables->cfgBuilding));
    if (!tables->cfgHeroLevel) return false;
    heroLevels_.assign(std::move(*tables->cfgHeroLevel));
    if (!tables->cfgTrick) return false;
    tricks_.assign(std::move(*tables->cfgTrick));

    talents_.assign(std::move(tables->cfgTalentInfoList));
    monsters_.assign(std::move(tables->cfgMonsterInfoList));
    vipPrivileges_ = std::move(tables->cfgVipPrivilegeList);
    if (tables->reportUrl) reportUrl_ = std::move(*tables->reportUrl);
    if (const Json::Value& limits = json::member(reply, "cfgBarracksLimitList"); limits.isArray()) {
        barracksLimits_.assign(json::read<std::vector<BarracksLimit>>(limits));
    }
    return true;
}

void ConfigManager::clear() {
    buildings_.clear();
    heroLevels_.clear();
    tricks_.clear();
    talents_.clear();
    monsters_.clear();
    vipPrivileges_.clear();
}

int ConfigManager::getBarracksLimitByLevel(int level) const {
    constexpr int kDefaultLimit = 1000;
    const BarracksLimit* limit = barracksLimits_.find(level);
    return limit ? limit->soldierLimit : kDefaultLimit;
}

// The list is searched in order, so the first entry wins should a type and level occur twice.
int ConfigManager::getVipValue(int type, int level) const {
    for (const MemVipDetailItem& privilege : vipPrivileges_) {
        if (privilege.type == type && privilege.level == level) return privilege.effectValue;
    }
    return 0;
}
