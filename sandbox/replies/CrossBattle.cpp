// The battles between servers.

#include "sandbox/game/CrossRealm.h"
#include "sandbox/replies/Call.h"
#include "sandbox/replies/CrossStanding.h"
#include "sandbox/replies/CrossTroops.h"

namespace sandbox {
namespace {

Json::Value enterCrossBattle(Call& call) {
    // This flag is the only state that entering and leaving the map change; both replies are empty
    // objects.
    call.player().parts.crossBattle.onMap = true;
    return object();
}

Json::Value exitBattle(Call& call) {
    call.player().parts.crossBattle.onMap = false;
    return object();
}

Json::Value getMapRawBlockData(Call& call) {
    const Json::Value& asked = call.request["blockData"];
    // The client sends an array, but it must hold exactly one integer; a list of two blocks is
    // refused just as an empty one is.
    require(asked.isArray() && asked.size() == 1 && asked[0].isInt(), Code::BadRequest, "Ask for one block.");
    const int block = asked[0].asInt();
    // A block number holds its row in the hundreds and its column in the last two digits: 203 is
    // column 3, row 2.
    const int bx = block % 100;
    const int by = block / 100;
    // This last index is allowed too, so a block may reach over the edge of the map; isOnMap then
    // leaves out its tiles beyond the edge, and the reply can hold fewer tiles than a full block.
    constexpr int kLastBlock = cross::kMapSize / cross::kBlockSide;
    require(block >= 0 && bx <= kLastBlock && by <= kLastBlock, Code::BadRequest, "No such block.");
    Json::Value blocks(Json::arrayValue);
    for (int dy = 0; dy < cross::kBlockSide; ++dy) {
        for (int dx = 0; dx < cross::kBlockSide; ++dx) {
            const int tile = cross::tileAt(bx * cross::kBlockSide + dx, by * cross::kBlockSide + dy);
            if (cross::isOnMap(tile)) blocks.append(cross::describeGrid(call.realm, tile));
        }
    }
    return object({{"blocks", blocks}});
}

/// The ids of a list written as "1,2,3"; at most ten, as the client asks.
std::vector<int> idsOf(const Call& call, const char* key) {
    constexpr std::size_t kMostIds = 10;
    std::vector<int> ids = call.numbers(key);
    require(ids.size() <= kMostIds, Code::BadRequest, "Ask for ten at most.");
    return ids;
}

Json::Value getMapStrongpointInfo(Call& call) {
    Json::Value points(Json::arrayValue);
    for (const int tile : idsOf(call, "cids")) {
        // A tile without a strong point is left out rather than refused, so the reply may be
        // shorter than the list of ids and must not be matched to it by position.
        if (const auto point = cross::describeStrongPoint(call.realm, tile)) points.append(*point);
    }
    return object({{"strongPointList", points}});
}

Json::Value getMapGridCampInfo(Call& call) {
    Json::Value camps(Json::arrayValue);
    for (const int wid : idsOf(call, "wids")) {
        // A wid holds the same digits as a tile number in another order: the tens digit of the
        // row, two digits for the column's hundreds and tens, then the units of row and column. So
        // 20341 gives 4000 + 20000 + 30 + 1 = 24031, which is column 31, row 24.
        const int tile = wid % 100 / 10 * 1000 + wid / 10000 * 10000 + wid % 10000 / 100 * 10 + wid % 10;
        if (const auto camp = cross::describeCamp(call.realm, tile)) camps.append(*camp);
    }
    return object({{"campList", camps}});
}

Json::Value getTroopsInWorld(Call& call) {
    const int x = call.number("centerX", 1, cross::kMapSize);
    const int y = call.number("centerY", 1, cross::kMapSize);
    const int radius = call.number("radius", 0, cross::kMapSize);
    return object({{"troops", arrayOf(cross::marchesNear(call.now, x, y, radius),
                                      [](const Json::Value& march) { return march; })}});
}

}  // namespace

Replies repliesOfCrossBattle() {
    Replies replies = crossStandingReplies();
    const Replies map{
        {"enterCrossBattle", enterCrossBattle},     {"exitBattle", exitBattle},
        {"getMapRawBlockData", getMapRawBlockData}, {"getMapStrongpointInfo", getMapStrongpointInfo},
        {"getMapGridCampInfo", getMapGridCampInfo}, {"getTroopsInWorld", getTroopsInWorld},
    };
    // The standing's replies come first, then those of the map, then those of the troops.
    replies.insert(replies.end(), map.begin(), map.end());
    for (const Reply& reply : crossTroopReplies()) replies.push_back(reply);
    return replies;
}

}  // namespace sandbox
