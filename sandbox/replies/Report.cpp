// Reports of battles: the mail window's list of them, their flags, and their detail with the rounds that the replay
// plays.

#include <algorithm>

#include "sandbox/game/AllianceLife.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Hostiles.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

// Searches from start to end, which suits the short lists of read and favoured report ids that the
// handlers below keep.
bool holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The report kinds of each catalogue's sub-types, from the first: battles (scouting, attacks, troops sent), alarms
/// (enemy scouts, plunder, invasion) and trade. The rest are "other".
const std::vector<std::vector<int>> kCatalogues[] = {
    {{5, 6}, {7, 8, 9, 10, 34, 35, 36, 37}, {1, 2, 3, 4}},
    {{11, 12}, {13}, {14}},
    {{20}, {21}, {15}},
};

// A catalogue of 0 or less takes in every kind, 1 to 3 choose a row of the table, and anything
// higher means "other". For example, kind 8 is found under catalogue 1 with sub-type 2, while kind
// 25 stands in no row and so appears only under "other" or everything.
bool inCatalogue(int kind, int catalogue, int subType) {
    if (catalogue <= 0) return true;
    // Within this function the lambda hides the free function of the same name. It has the kind
    // bound already, so it can be handed to any_of as it is.
    const auto holds = [kind](const std::vector<int>& kinds) { return std::ranges::find(kinds, kind) != kinds.end(); };
    if (catalogue > static_cast<int>(std::size(kCatalogues))) {
        for (const auto& subTypes : kCatalogues) {
            // "Other" is whatever no row claims, so adding a kind to the table also takes it out
            // of this catalogue.
            if (std::ranges::any_of(subTypes, holds)) return false;
        }
        return true;
    }
    const auto& subTypes = kCatalogues[catalogue - 1];
    if (subTypes.empty()) return false;
    // Sub-types count from 1, and 0 or less means the whole row. The size is tested before
    // indexing, so a sub-type beyond the row matches nothing instead of reading past its end.
    if (subType > 0) return subType <= static_cast<int>(subTypes.size()) && holds(subTypes[subType - 1]);
    return std::ranges::any_of(subTypes, holds);
}

Json::Value getReport(Call& call) {
    const Player& player = call.player();
    const int catalogue = call.number("reportType", 0);
    const int subType = call.number("subType", 0);
    std::vector<Json::Value> reports;
    const auto& battles = player.parts.battle.battles;
    // Walks the kept battles from the last to the first, and the page positions in the request
    // refer to this reversed, filtered order.
    for (auto battle = battles.rbegin(); battle != battles.rend(); ++battle) {
        if (inCatalogue(reportKind(*battle), catalogue, subType)) reports.push_back(describeReport(player, *battle));
    }
    Json::Value reply = pageOf(reports, call.number("startIndex", 0), call.number("endIndex", 0), "reports");
    // The number of all reports that passed the filter, not of those on this page, so that the
    // client can tell how many more there are.
    reply["thisTypeReportCount"] = static_cast<int>(reports.size());
    return reply;
}

Json::Value delReport(Call& call) {
    Player& player = call.player();
    auto& chat = player.parts.chat;
    std::vector<int> removed;
    for (int id : call.numbers("delIds")) {
        // Favourites are passed over without refusing the rest of the request; they are simply
        // missing from `delIds`.
        if (holds(chat.reportsFavoured, id)) continue;
        // The number erased serves as the test, so an id that is unknown or given twice is not
        // reported again. Asked to delete 4, 4 and 9 with 9 a favourite, the reply names 4 once.
        if (std::erase_if(player.parts.battle.battles, [id](const auto& battle) { return battle.reportId == id; })) {
            removed.push_back(id);
            // The read mark is kept apart from the battle, so it has to be removed with it or the
            // list would keep ids of reports that are gone.
            std::erase(chat.reportsRead, id);
        }
    }
    return object({{"delIds", joined(removed)},
                   {"unDeleteIds", ""},
                   {"totalCount", static_cast<int>(player.parts.battle.battles.size())}});
}

// Looks only among the caller's own reports, by report id and not battle id. The reference points
// into the player's list and holds only until that list changes.
const parts::battle::Fought& reportOf(Call& call, int id) {
    return getBy(call.player().parts.battle.battles, &parts::battle::Fought::reportId, id, "report");
}

Json::Value readReport(Call& call) {
    const int id = call.number("reportId");
    // Found before the mark is set, so an id that the player has no report for is refused and
    // leaves no mark.
    const auto& battle = reportOf(call, id);
    auto& read = call.player().parts.chat.reportsRead;
    if (!holds(read, id)) read.push_back(id);
    return object({{"report", describeReport(call.player(), battle)}});
}

/// The body of a report as the server writes it: who met whom, and what each side lost.
Json::Value getReportHtmlContent(Call& call) {
    // A value of 1 hides the places, and 0 shows them.
    const bool hidePlaces = call.number("viewPlace", 0, 1) == 1;
    // An alliance's report: the members' fights that the alliance keeps, which are not replayed from here.
    constexpr int kAllianceReport = 1;
    // This `reportType` is not the catalogue of getReport: 1 means the alliance's report here, but
    // battles there. The two kinds are looked up in different stores, so the same id can name
    // different reports.
    if (call.number("reportType", 0) == kAllianceReport) {
        const auto* line = allianceReportOf(call.realm, call.player(), call.number("reportId"));
        require(line, Code::NotFound, "There is no such report.");
        return object({{"baseUrl", ""},
                       {"htmlContent", allianceReportHtml(*line, hidePlaces)},
                       {"isDelete", 0},
                       {"battleId", 0}});
    }
    const auto& battle = reportOf(call, call.number("reportId"));
    return object({{"baseUrl", ""},
                   {"htmlContent", reportHtml(battle, hidePlaces)},
                   {"isDelete", 0},
                   {"battleId", battle.battleId}});
}

/// A battle shared in chat, once it is over: the sharer's report of it, or a report of id 0 when he has none.
Json::Value getReportContentByBattleId(Call& call) {
    // Both numbers are needed: the battle id is searched for among the reports of the player named
    // by `reportUid`, not among the caller's.
    const int battleId = call.number("battleId");
    const Player* sharer = call.realm.find(call.number("reportUid"));
    const parts::battle::Fought* battle = nullptr;
    if (sharer) {
        const auto& battles = sharer->parts.battle.battles;
        const auto found = std::find_if(battles.begin(), battles.end(),
                                        [battleId](const auto& fought) { return fought.battleId == battleId; });
        if (found != battles.end()) battle = &*found;
    }
    // A missing sharer and a missing report end alike, in an ordinary reply marked as deleted and
    // not in a refusal. Past this point `sharer` cannot be null, since a battle is found only
    // through him.
    if (!battle)
        return object({{"baseUrl", ""},
                       {"htmlContent", ""},
                       {"isDelete", 1},
                       {"battleId", battleId},
                       {"reportContent", object({{"id", 0}})}});
    return object({{"baseUrl", ""},
                   {"htmlContent", reportHtml(*battle, false)},
                   {"isDelete", 0},
                   {"battleId", battleId},
                   {"reportContent", describeReport(*sharer, *battle)}});
}

Json::Value readReportInBatch(Call& call) {
    auto& read = call.player().parts.chat.reportsRead;
    const std::vector<int> ids = call.numbers("reportIds");
    for (int id : ids) {
        // Ids already marked, or repeated in the request, are stored once. The reply still gives
        // back the whole list as it was asked for.
        if (!holds(read, id)) read.push_back(id);
    }
    return object({{"reportIds", joined(ids)}});
}

Json::Value addFavouriteReport(Call& call) {
    Player& player = call.player();
    const int id = call.number("reportId");
    // The result is not used; the lookup is there to refuse an id that is not among the player's
    // reports before it can take up a favourite's place.
    getBy(player.parts.battle.battles, &parts::battle::Fought::reportId, id, "report");
    auto& favoured = player.parts.chat.reportsFavoured;
    // Tested before the limit, so marking a favourite again succeeds even when the favourites are
    // full, and never stores it twice.
    if (holds(favoured, id)) return object();
    require(favouriteCount(player) < kMostFavourites, Code::NotAllowed, "The favourites are full.");
    favoured.push_back(id);
    return object();
}

Json::Value getReportDetail(Call& call) {
    const int reportId = call.number("reportId");
    const auto& battles = call.player().parts.battle.battles;
    const auto& battle = getBy(battles, &parts::battle::Fought::reportId, reportId, "report");
    return describeBattleDetail(battle);
}

Json::Value getEnemyTroops(Call& call) {
    return object({{"troops", describeHostiles(call.player())}});
}

/// Wars whose time is over are no longer listed.
Json::Value getUserInWar(Call& call) {
    const Player& player = call.player();
    Json::Value wars = array();
    for (const auto& kept : player.parts.troops.wars) {
        // The war is looked up afresh for the present moment, and one that is over yields nothing.
        // The player is const here, so ended wars are left out of the reply but not removed from
        // the store.
        if (const auto war = warWith(player, kept.otherUid, player.now)) wars.append(describeWar(player, *war));
    }
    return object({{"warList", wars}});
}

Json::Value getGuideBattleReport(Call& call) {
    call.city();
    return describeGuideBattle(call.player());
}

/// The allies' troops that stay in the player's city.
Json::Value getUnionTroops(Call& call) {
    return object({{"troops", describeMarches(call.city().guests)}});
}

/// One of the player's troops, or an ally's that stays in his city, with its hero.
Json::Value getTroopDetail(Call& call) {
    const int id = call.number("troopId");
    Player& player = call.player();
    // The player's own marches are searched first, so the guests matter only when none of his has
    // that id.
    if (const March* march = findBy(player.marches, &March::id, id)) {
        Json::Value reply = object({{"troop", describe(*march)}});
        // A `hid` of 0 means the troop marches without a hero. The reply then has no `hero` entry,
        // as also when the hero is no longer in the player's list.
        if (const Hero* hero = march->hid == 0 ? nullptr : findBy(player.heroes, &Hero::hid, march->hid)) {
            reply["hero"] = describeHero(player, *hero);
        }
        return reply;
    }
    // An ally's troop is described without a `hero` entry. An id found in neither list is refused
    // here.
    const March& guest = getBy(call.city().guests, &March::id, id, "troop");
    return object({{"troop", describe(guest)}});
}

}  // namespace

// The strings are the names that requests use. The handlers sit in an unnamed namespace, so this
// table is their only way out of here, and a new one stays unreachable until it is listed.
Replies repliesOfReport() {
    return {
        {"getTroopDetail", getTroopDetail},
        {"getReportDetail", getReportDetail},
        {"getGuideBattleReport", getGuideBattleReport},
        {"getReport", getReport},
        {"delReport", delReport},
        {"readReportInBatch", readReportInBatch},
        {"readReport", readReport},
        {"getReportHtmlContent", getReportHtmlContent},
        {"getReportContentByBattleId", getReportContentByBattleId},
        {"addFavouriteReport", addFavouriteReport},
        {"getUnionTroops", getUnionTroops},
        {"getEnemyTroops", getEnemyTroops},
        {"getUserInWar", getUserInWar},
    };
}

}  // namespace sandbox
