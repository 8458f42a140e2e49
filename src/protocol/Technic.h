/*
 * Describes the `Technic` exchanges: starting, stopping and finishing research, and reading its
 * levels. Requests name the research by `tid`, mostly together with a city. The replies to
 * starting, stopping and upgrading at once keep their whole body, while the other two read typed
 * fields.
 */
#pragma once

#include <vector>

#include "data/records/Building.h"
#include "data/records/Technic.h"
#include "protocol/Message.h"

/// Research in the college.
namespace VTProtocol::Technic {

struct StartUpgradeTechnicRespons : WholeResponse<"Technic", "startUpgradeTechnic"> {};
struct StartUpgradeTechnicRequest : RequestFor<StartUpgradeTechnicRespons> {
    int cityId = 0;
    int tid = 0;
    VT_FIELDS(cityId, tid);
};

struct StopUpgradeTechnicRespons : WholeResponse<"Technic", "stopUpgradeTechnic"> {};
struct StopUpgradeTechnicRequest : RequestFor<StopUpgradeTechnicRespons> {
    int cityId = 0;
    int tid = 0;
    VT_FIELDS(cityId, tid);
};

struct FinishTechnicResponse : Response<"Technic", "finishTechnic"> {
    // Arrives together with the queue, so the balance and the research can be updated from one
    // reply.
    int userMoney = 0;
    MemTechnicQueue technic;
    VT_FIELDS(userMoney, technic);
};
struct FinishTechnicRequest : RequestFor<FinishTechnicResponse> {
    int cityId = 0;
    int tid = 0;
    VT_FIELDS(cityId, tid);
};

struct GetTechnicDetailInfoRespons : Response<"Technic", "getTechnicDetailInfo"> {
    std::vector<MemBuildingLevel> technicList;
    VT_FIELDS(technicList);
};
// Needs no city, unlike the other requests here: the levels are asked for by `tid` alone.
struct GetTechnicDetailInfoRequest : RequestFor<GetTechnicDetailInfoRespons> {
    int tid = 0;
    VT_FIELDS(tid);
};

struct UpgradeImmediatelyRespons : WholeResponse<"Technic", "upgradeImmediately"> {};
struct UpgradeImmediatelyRequest : RequestFor<UpgradeImmediatelyRespons> {
    // The city is called `cid` in this request and the next, but `cityId` in those above. The
    // names serve as JSON keys, so do not unify them.
    int cid = 0;
    int tid = 0;
    VT_FIELDS(cid, tid);
};

// The action string differs a good deal from the type name; search for the string when matching
// traffic to this type.
struct UpgradeImmediatelyLackResRespons : WholeResponse<"Technic", "upgradeTechnicImmediatelyByGoldWhenLacRes"> {};
struct UpgradeImmediatelyLackResRequest : RequestFor<UpgradeImmediatelyLackResRespons> {
    int cid = 0;
    int tid = 0;
    // A price worked out by the client, which has to be set before sending, since it starts at 0.
    int clientMoneyCost = 0;
    VT_FIELDS(cid, tid, clientMoneyCost);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<StartUpgradeTechnicRespons, StopUpgradeTechnicRespons, FinishTechnicResponse,
                          GetTechnicDetailInfoRespons, UpgradeImmediatelyRespons, UpgradeImmediatelyLackResRespons>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Technic
