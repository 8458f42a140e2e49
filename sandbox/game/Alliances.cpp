#include "sandbox/game/Alliances.h"

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Queues.h"

namespace sandbox {
namespace {

constexpr int kSecondsUntilHelp = 4;
constexpr int kMemberPosition = 4;

}  // namespace

parts::alliance::Alliance* findAlliance(Realm& realm, int id) {
    return findBy(realm.parts.alliance.alliances, &parts::alliance::Alliance::id, id);
}

void applyTo(Realm& realm, const Player& player, int unionId) {
    require(findAlliance(realm, unionId), Code::NotFound, "There is no such alliance.");
    require(player.user.unionId == 0, Code::NotAllowed, "You are in an alliance already.");
    auto& applications = realm.parts.alliance.applications;
    for (const auto& application : applications) {
        require(application.uid != player.user.uid || application.unionId != unionId, Code::NotAllowed,
                "You have applied already.");
    }
    applications.push_back({.uid = player.user.uid, .unionId = unionId, .time = player.now});
}

void accept(Realm& realm, const Player& leader, Player& applicant) {
    const parts::alliance::Alliance* alliance = findAlliance(realm, leader.user.unionId);
    require(alliance && alliance->leaderUid == leader.user.uid, Code::NotAllowed, "Only the leader takes members in.");
    auto& applications = realm.parts.alliance.applications;
    const auto applied = std::erase_if(applications, [&](const auto& application) {
        return application.uid == applicant.user.uid && application.unionId == alliance->id;
    });
    require(applied > 0, Code::NotFound, "There is no such application.");
    require(applicant.user.unionId == 0, Code::NotAllowed, "That lord is in an alliance already.");
    applicant.user.unionId = alliance->id;
    applicant.user.unionPos = kMemberPosition;
    std::erase_if(applications, [&](const auto& application) { return application.uid == applicant.user.uid; });
}

Json::Value askForHelp(Player& player, int helpType, int queueId) {
    require(player.user.unionId != 0, Code::NotAllowed, "You are not in an alliance.");
    City& city = player.city;
    Work& work = helpType == kResearchHelp ? orderOf(city, QueueKind::Research, queueId).work
                                           : getBy(city.buildings, &Building::id, queueId, "building").work;
    require(work.end != 0, Code::NotAllowed, "That work has already ended.");
    require(work.helpId == 0, Code::NotAllowed, "You have already asked for help.");
    work.helpId = player.nextId();
    work.helpTime = player.now + kSecondsUntilHelp;
    return object({{"helpId", work.helpId}, {"helpType", helpType}, {"queueId", queueId}});
}

}  // namespace sandbox
