// Reports of battles: their detail, with the rounds that the replay plays.

#include "sandbox/game/Battles.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value getReportDetail(Call& call) {
    const int reportId = call.number("reportId");
    const auto& battles = call.player().parts.battle.battles;
    const auto& battle = getBy(battles, &parts::battle::Fought::reportId, reportId, "report");
    return describeBattleDetail(battle);
}

/// The allies' troops that stay in the player's city.
Json::Value getUnionTroops(Call& call) {
    return object({{"troops", describeMarches(call.city().guests)}});
}

}  // namespace

Replies repliesOfReport() {
    return {
        {"getReportDetail", getReportDetail},
        {"getUnionTroops", getUnionTroops},
    };
}

}  // namespace sandbox
