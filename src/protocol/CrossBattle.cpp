/*
 * Escapes the invitation text of a share request as it is encoded, and hands the factory this
 * namespace's reply types.
 */
#include "protocol/CrossBattle.h"

#include "protocol/ReplyClass.h"
#include "util/StringUtil.h"

namespace VTProtocol::CrossBattle {

void CrossServerShareEthRequest::onEncode(Json::Value& object) const {
    json::set(object, "inviteContent", StringUtil::xmlEscape(inviteContent));
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::CrossBattle
