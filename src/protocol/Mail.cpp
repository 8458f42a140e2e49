/*
 * Codes the batch removal of favourites by hand, since its pairs travel as two parallel texts, and
 * lists the mail replies for the factory.
 */
#include "protocol/Mail.h"

#include <cstddef>

#include "protocol/ReplyClass.h"

namespace VTProtocol::Mail {

bool DelFavouriteMailInBatchResponse::onDecode(const Json::Value& object) {
    const auto ids = StringUtil::splitStringToIntList(json::get<std::string>(object, "favourIds"));
    const auto types = StringUtil::splitStringToIntList(json::get<std::string>(object, "favourTypes"));
    // The loop below indexes both lists by the size of `ids`, so unequal sizes would read past the
    // end of `types`.
    if (ids.size() != types.size()) return false;
    for (std::size_t i = 0; i < ids.size(); ++i) favourites.emplace_back(ids[i], types[i]);
    return true;
}

void DelFavouriteMailInBatchRequest::onEncode(Json::Value& object) const {
    std::vector<int> ids;
    std::vector<int> types;
    // One pass fills both lists, so a position means the same favourite in each: (7, 2), (9, 0)
    // gives ids 7, 9 and types 2, 0.
    for (const auto& [id, type] : favourites) {
        ids.push_back(id);
        types.push_back(type);
    }
    json::set(object, "favourIds", StringUtil::getConcatString(ids));
    json::set(object, "favourTypes", StringUtil::getConcatString(types));
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Mail
