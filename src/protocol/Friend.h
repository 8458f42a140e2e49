/*
 * Declares the calls that fetch, add, remove and search the player's relations. A request type
 * names its reply through RequestFor, and the reply carries the module and action strings, so the
 * two stay paired by type. Replies gathers the reply types for replyClasses.
 */
#pragma once

#include <string>
#include <vector>

#include "data/kinds/Chat.h"
#include "data/records/Chat.h"
#include "protocol/Message.h"

/// The player's friends and black list.
namespace VTProtocol::Friend {

struct GetUserRelationRespons : Response<"Friend", "getUserRelation"> {
    std::vector<MemFriendInfo> realtionList;
    VT_FIELDS(realtionList);
};
struct GetUserRelationRequest : RequestFor<GetUserRelationRespons> {};

struct AddUserRelationRespons : Response<"Friend", "addUserRelation"> {
    MemFriendInfo friendInfo;
    // `friend` is a C++ keyword and cannot name a member, so the JSON key is given apart from
    // `friendInfo`.
    VT_FIELDS(json::key("friend", friendInfo));
};
struct AddUserRelationRequest : RequestFor<AddUserRelationRespons> {
    std::string tName;
    // The braces value-initialise it, so a request with no list chosen holds no indeterminate
    // value.
    FriendListType friendType{};
    VT_FIELDS(tName, friendType);
};

struct RemoveRelationRespons : Response<"Friend", "removeRelation"> {
    int relationId = 0;
    VT_FIELDS(relationId);
};
struct RemoveRelationRequest : RequestFor<RemoveRelationRespons> {
    int relationId = 0;
    VT_FIELDS(relationId);
};

struct SearchUserRespons : Response<"Friend", "searchUser"> {
    std::vector<MemFriendInfo> candidateList;
    VT_FIELDS(candidateList);
};
struct SearchUserRequest : RequestFor<SearchUserRespons> {
    std::string searchName;
    VT_FIELDS(searchName);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetUserRelationRespons, AddUserRelationRespons, RemoveRelationRespons, SearchUserRespons>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Friend
