/*
 * Writes and reads the chat messages whose JSON depends on their content, and lists the reply
 * classes.
 */
#include "protocol/Chat.h"

#include "protocol/ReplyClass.h"
#include "util/StringUtil.h"

namespace VTProtocol::Chat {

// A call for reinforcement writes its own record and returns early, so none of the later keys are
// sent. For the rest, one shareId member goes out under either of two keys.
void ShareEthRequest::onEncode(Json::Value& object) const {
    json::set(object, "shareType", shareType);
    if (shareType == ChatShareType::UnionRequest) {
        json::encode(MemChatUnionRequestItem{cityId, cityName, soldierNeed, resNeed, helpType}, object);
        return;
    }
    json::set(object, shareType == ChatShareType::RedPacket ? "redGid" : "shareId", shareId);
    json::set(object, "inviteContent", StringUtil::xmlEscape(inviteContent));
    json::set(object, "channel", channel);
    json::set(object, "targetName", targetName);
}

// Records the missing key itself, since an empty userName could also have been sent.
void CrossServerChatResponse::onDecode(const Json::Value& object) {
    lacksUserName = !json::has(object, "userName");
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Chat
