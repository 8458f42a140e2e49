#pragma once

#include "data/records/City.h"
#include "protocol/Message.h"

/// Cheats for testers. The client understands the replies but sends none of the requests.
namespace VTProtocol::Qa {

struct AddResourceResponse : Response<"Qa", "addResource"> {
    MemCityResource resource;
    VT_FIELDS(resource);
};
struct AddResourceRequest : RequestFor<AddResourceResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct AddAllGoodsResponse : Response<"Qa", "addAllGoods"> {};
struct AddAllGoodsRequest : RequestFor<AddAllGoodsResponse> {};

struct CompleteTaskRespons : WholeResponse<"Qa", "completeTask"> {};
struct CompleteTaskRequest : RequestFor<CompleteTaskRespons> {
    int tid = 0;
    VT_FIELDS(tid);
};

struct AddSoldierResponse : Response<"Qa", "addSoldier"> {};
struct AddSoldierRequest : RequestFor<AddSoldierResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<AddResourceResponse, AddAllGoodsResponse, CompleteTaskRespons, AddSoldierResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Qa
