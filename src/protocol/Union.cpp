/*
 * Completes two replies after decoding and lists the module's reply types.
 */
#include "protocol/Union.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Union {

void AllowTroopsResponse::onDecode(const Json::Value& object) {
    // Only the integer counts: true and 1.0 do not.
    constexpr int kAllowed = 1;
    // jsoncpp compares types before values, so 1 gives true, while 2 and the text "1" give false.
    allowTroops = json::member(object, "allowTroops") == Json::Value(kAllowed);
}

void GetUnionRelationRespons::onDecode(const Json::Value&) {
    // With type 2 and three entries, all three get 2. The loop takes references, as copies would
    // leave the list unchanged.
    for (MemUnionRelationItem& item : relationList) item.relationType = relationType;
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Union
