/*
 * Lists this namespace's replies for the factory and writes the one request field that needs a
 * form of its own.
 */
#include "protocol/School.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::School {

void StartTroopRequest::onEncode(Json::Value& object) const {
    constexpr int kResourceTypes = 5;
    std::vector<int> amounts;
    for (int type = 0; type < kResourceTypes; ++type) {
        const auto amount = takeResouces.find(type);
        // A missing type is written as 0 so that position still tells the type: {1: 50, 3: 20}
        // gives 0, 50, 0, 20, 0. Keys outside 0 to 4 are not sent.
        amounts.push_back(amount == takeResouces.end() ? 0 : amount->second);
    }
    object["takeResouces"] = StringUtil::getConcatString(amounts);
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::School
