/*
 * Keeps one list of artifacts for the whole realm and answers what players see of it and do with
 * it. The list is dealt on the first request of any kind, because the lookups pass through
 * `artifactOf` or `dealt`, so even a call that only describes may fill it. Locks are plain end
 * times compared with `now`, and nothing has to run when one expires. Opening and throwing away
 * both change the shared entry in place, after checking that the player holds it.
 */
#include "sandbox/game/Artifacts.h"

#include <algorithm>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Bag.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

using parts::events::Artifact;

/// An artifact that changes hands is locked this long, and then stays open for a day.
constexpr Time kLockSeconds = 5 * 60;
// Counted from the end of the lock, and used for the end time that `describe` reports.
constexpr Time kOpenSeconds = kDay;
/// The gems that opening an artifact gives, and their count.
constexpr int kOpeningGid = 43;
constexpr int kOpeningCount = 2;

// What is fixed about an artifact; its holder, lock and opened mark are in the realm's `Artifact`.
// A gid counts as an artifact when it has a row in `kKinds`.
struct ArtifactKind {
    int gid;
    const char* name;
    const char* description;
    const char* special;
};

constexpr ArtifactKind kKinds[] = {
    {60001, "Crown of Embers", "A crown forged in the wyrm's fire. Its holder's marches strike harder.", "Attack +5%"},
    {60002, "Tidestone Orb", "An orb that holds the sea's patience.", "Defence +5%"},
    {60003, "Warden's Horn", "The horn of the old wardens of the marches.", ""},
    {60006, "Banner of the Host", "Raised, it calls a host of veterans to its holder.", "Summons a host"},
    {60011, "Drake Egg", "Warm to the touch. Something stirs inside.", "Summons a drake"},
};

/// Who holds what when the war begins: a uid of 0 stands for the first player who asks.
struct Holding {
    int gid;
    int uid;
    const char* userName;
    int cid;
    // Added to the time of dealing. A negative value is a lock that has already run out, and 0 is
    // open at once, since a lock holds only while `now` is before its end.
    Time lockedFor;
};
constexpr Holding kHoldings[] = {
    {60001, 100'011, "Aldric", 244'236, 0}, {60002, 100'012, "Berenice", 271'310, 0}, {60003, 0, "", 0, -kLockSeconds},
    {60006, 0, "", 0, kLockSeconds},        {60011, 100'013, "Corwin", 198'402, 0},
};

/// What the fusion makes, from two of the artifacts or goods of the bag.
struct Recipe {
    // The target and both ingredients are gids, and each may be an artifact or ordinary goods: the
    // second recipe takes artifact 60006 and the goods of `kOpeningGid`.
    int target;
    int need;
    int otherNeed;
};
constexpr Recipe kRecipes[] = {{60001, 60002, 60003}, {60011, 60006, kOpeningGid}};

const ArtifactKind* kindOf(int gid) {
    const auto* kind =
        std::find_if(std::begin(kKinds), std::end(kKinds), [gid](const auto& k) { return k.gid == gid; });
    return kind == std::end(kKinds) ? nullptr : kind;
}

// An empty list means that nothing has been dealt yet, so entries must stay in it even when nobody
// holds them. The player who asks first receives both holdings with a uid of 0, 60003 and 60006,
// with his own name and city; later callers get the list as it stands.
std::vector<Artifact>& dealt(Realm& realm, const Player& player, Time now) {
    auto& artifacts = realm.parts.events.artifacts;
    if (!artifacts.empty()) return artifacts;
    for (const Holding& holding : kHoldings) {
        const bool own = holding.uid == 0;
        artifacts.push_back({.gid = holding.gid,
                             .uid = own ? player.user.uid : holding.uid,
                             .userName = own ? player.user.name : holding.userName,
                             .cid = own ? player.city.cid : holding.cid,
                             .lockedUntil = now + holding.lockedFor});
    }
    return artifacts;
}

// The reference points into the realm's list, so what a caller changes through it is kept.
Artifact& artifactOf(Realm& realm, const Player& player, int gid, Time now) {
    auto& artifacts = dealt(realm, player, now);
    const auto found =
        std::find_if(artifacts.begin(), artifacts.end(), [gid](const Artifact& a) { return a.gid == gid; });
    require(found != artifacts.end(), Code::NotFound, "There is no such artifact.");
    return *found;
}

bool isLocked(const Artifact& artifact, Time now) {
    return now < artifact.lockedUntil;
}

Json::Value describe(const Artifact& artifact, const Player& player, Time now) {
    // Relies on each gid in `kHoldings` having a row in `kKinds`; a new holding needs its kind as
    // well.
    const ArtifactKind& kind = *kindOf(artifact.gid);
    const bool own = artifact.uid == player.user.uid;
    const bool locked = isLocked(artifact, now);
    return object({{"gid", kind.gid},
                   {"id", kind.gid},
                   {"name", kind.name},
                   {"description", kind.description},
                   {"special", kind.special},
                   {"count", own ? 1 : 0},
                   {"artifact", true},
                   {"uid", artifact.uid},
                   {"userName", artifact.userName},
                   {"cid", artifact.cid},
                   {"state", locked ? 0 : 1},
                   {"stateEndtime", own ? (locked ? artifact.lockedUntil : artifact.lockedUntil + kOpenSeconds) : 0},
                   {"canOpen", own && !locked && !artifact.opened}});
}

// Artifacts are described from the realm's list, other goods from the player's bag.
Json::Value describeGid(Realm& realm, const Player& player, int gid, Time now) {
    if (isArtifact(gid)) return describe(artifactOf(realm, player, gid, now), player, now);
    return describeOwned(player, goodsKind(gid));
}

}  // namespace

bool isArtifact(int gid) {
    return kindOf(gid) != nullptr;
}

// The period moves with `now`, which always lies inside it: at any time on day 10 it runs from the
// start of day 9 to the start of day 13.
Json::Value artifactEventPeriod(Time now) {
    const Time dayStart = now / kDay * kDay;
    return object({{"starttime", dayStart - kDay}, {"endtime", dayStart + 3 * kDay}});
}

// The realm is not const here because this may be the request that deals the artifacts.
Json::Value artifactEventInfo(Realm& realm, const Player& player, Time now) {
    Json::Value goods = array();
    for (const Artifact& artifact : dealt(realm, player, now)) goods.append(describe(artifact, player, now));
    Json::Value recipes = array();
    for (const Recipe& recipe : kRecipes) {
        recipes.append(object({{"targetGoods", describeGid(realm, player, recipe.target, now)},
                               {"needGoods", describeGid(realm, player, recipe.need, now)},
                               {"needOtherGoods", describeGid(realm, player, recipe.otherNeed, now)}}));
    }
    return object({{"goodsList", goods}, {"artifactMergeList", recipes}});
}

Json::Value describeArtifact(Realm& realm, const Player& player, int gid, Time now) {
    return describe(artifactOf(realm, player, gid, now), player, now);
}

Json::Value openArtifact(Realm& realm, Player& player, int gid, Time now) {
    Artifact& artifact = artifactOf(realm, player, gid, now);
    require(artifact.uid == player.user.uid, Code::NotAllowed, "You do not hold this artifact.");
    require(!isLocked(artifact, now), Code::NotAllowed, "The artifact is still locked.");
    require(!artifact.opened, Code::NotAllowed, "The artifact has been opened already.");
    // The mark and the gems come after all the checks, so a refusal changes neither. The mark
    // allows one opening per holding, and it is set before the reply is built, so the reply
    // already shows `canOpen` as false.
    artifact.opened = true;
    player.goods[kOpeningGid] += kOpeningCount;
    return object({{"goodsList", array({describeGoods(player, goodsKind(kOpeningGid), kOpeningCount)})},
                   {"armorList", array()},
                   {"armorStuffList", array()},
                   {"heroList", array()},
                   {"goods", describe(artifact, player, now)}});
}

Json::Value throwArtifact(Realm& realm, const Player& player, int gid, Time now) {
    Artifact& artifact = artifactOf(realm, player, gid, now);
    require(artifact.uid == player.user.uid, Code::NotAllowed, "You do not hold this artifact.");
    // The entry stays in the list with only its gid, so the artifact can still be found and is not
    // dealt again. Its holder, lock and opened mark go back to their defaults.
    artifact = {.gid = gid};
    return object({{"gid", gid}});
}

}  // namespace sandbox
