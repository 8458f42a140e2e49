/*
 * Decodes the event fields that need more than a plain copy, and lists the reply types for the
 * factory.
 */
#include "protocol/Event.h"

#include <cstddef>

#include "protocol/ReplyClass.h"
#include "util/StringUtil.h"

namespace VTProtocol::Event {
namespace {

std::string pairText(const std::string& list) {
    const auto pieces = StringUtil::splitStringToStringList(list);
    std::string text;
    // Testing i + 1 keeps the loop inside the list when it is empty or has an odd last piece,
    // which is dropped.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) text += pieces[i] + '*' + pieces[i + 1] + ' ';
    return text;
}

}  // namespace

void GetOneYearEventListRespons::onDecode(const Json::Value& object) {
    oneValue = pairText(json::get<std::string>(object, "oneValue"));
    yearValue = pairText(json::get<std::string>(object, "yearValue"));
}

void GetLoginShowInfoResponse::onDecode(const Json::Value& object) {
    // Needs oneYearEventIsShow to be decoded already.
    if (oneYearEventIsShow) oneYearEventType = json::get<int>(object, "oneYearEventType");
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Event
