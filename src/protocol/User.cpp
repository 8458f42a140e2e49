#include "protocol/User.h"

#include <spdlog/spdlog.h>

#include "protocol/ReplyClass.h"
#include "util/json/Parse.h"

namespace VTProtocol::User {
namespace {

/// The publisher's answer, which the server passes on as a text. Empty unless it is JSON and has a balance.
std::optional<Json::Value> midasAnswer(const std::string& text) {
    auto answer = json::parse(text);
    if (answer && !json::has(*answer, "balance")) answer.reset();
    return answer;
}

}  // namespace

void MidasBalanceRespons::onDecode(const Json::Value& object) {
    const auto text = json::get<std::string>(object, "getResp");
    // A balance and a return code: nothing that would be secret.
    spdlog::debug("xxxpppxxx getResp: {}", text);
    if (const auto answer = midasAnswer(text)) balance = json::get<int>(*answer, "balance");
}

void MidasPayRespons::onDecode(const Json::Value& object) {
    if (const auto answer = midasAnswer(json::get<std::string>(object, "getResp"))) {
        balance = json::get<int>(*answer, "balance");
        retCode = json::get<int>(*answer, "ret");
    }
}

void GetNobilityInfoRespons::onDecode(const Json::Value& object) {
    if (!json::has(object, "nextNobility")) nextNobility = nobilityInfo;
    hasNobilityBuffer = json::has(object, "nobilityBuffer");
    if (!hasNobilityBuffer) {
        nobilityBuffer.endtime = kNoBuffer;
        nobilityBuffer.gid = kNoBuffer;
    }
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::User
