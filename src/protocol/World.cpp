#include "protocol/World.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::World {

void GetUnionPowersResponse::onDecode(const Json::Value& object) {
    // Splitting drops an empty piece at the very end; the added comma saves a last tag that is empty.
    const std::string text = json::get<std::string>(object, "cid2UnionTag") + ',';
    cid2UnionTag = StringUtil::splitStringToHashmap<int, std::string>(text);
}

void SetFavouritesLabelsRequest::onEncode(Json::Value& object) const {
    std::vector<int> ids;
    std::vector<std::string> comments;
    for (const auto& [id, comment] : labels) {
        ids.push_back(id);
        comments.push_back(comment);
    }
    object["favourIds"] = StringUtil::getConcatString(ids);
    object["commentsStr"] = StringUtil::getConcatString(comments);
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::World
