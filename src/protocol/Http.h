#pragma once

#include <vector>

#include "data/records/Chat.h"
#include "data/records/User.h"
#include "protocol/Message.h"

/// The answers of the server-list and translation services. The HTTP client picks the class by the path it asked
/// for, and builds it with `buildReply` (ReplyClass.h).
namespace VTProtocol::Http {

struct GetServerListResponse : Response<"Http", "getServerList"> {
    ServerItem curServer;
    std::vector<ServerItem> lastLoginServers;
    std::vector<ServerItem> list;
    VT_FIELDS(curServer, lastLoginServers, list);
};

struct GetServerListOldResponse : Response<"Http", "getServerListOld"> {
    std::vector<ServerItem> list;

    /// The body is the array itself.
    void onDecode(const Json::Value& body);
};

struct GetGroupListResponse : Response<"Http", "getGroupList"> {
    int group = 0;
    std::vector<ServerItem> list;
    VT_FIELDS(group, list);
};

struct GetSeasonListResponse : Response<"Http", "getSeasonList"> {
    int season = 0;
    int group = 0;
    std::vector<GroupItem> groupList;
    std::vector<ServerItem> list;
    VT_FIELDS(season, group, groupList, list);
};

struct GetDefaultServerResponse : Response<"Http", "getDefaultServer"> {
    ServerItem server;
    VT_FIELDS(json::whole(server));
};

struct GetServerByIdResponse : Response<"Http", "getServerById"> {
    ServerItem server;
    VT_FIELDS(json::whole(server));
};

struct GetServerLastLoginResponse : Response<"Http", "getServerLastLogin"> {
    ServerItem server;
    VT_FIELDS(json::whole(server));
};

struct GetTranslateRespons : Response<"Http", "getTranslate"> {
    ChatTranslateItem translation;
    VT_FIELDS(json::whole(translation));
};

}  // namespace VTProtocol::Http
