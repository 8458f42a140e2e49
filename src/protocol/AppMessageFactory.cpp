#include "protocol/AppMessageFactory.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "protocol/ErrorResponse.h"
#include "protocol/OutgoingMessage.h"
#include "protocol/ReplyClass.h"
#include "util/json/Convert.h"
#include "util/json/JsonPlainWriter.h"
#include "util/json/Parse.h"

using VTProtocol::ReplyClass;
using VTProtocol::Notify::NotifyResponse;

namespace {

template <class Map, class Key>
const ReplyClass* lookUp(const Map& classes, const Key& key) {
    const auto found = classes.find(key);
    return found == classes.end() ? nullptr : found->second;
}

class ClassIndex {
public:
    ClassIndex() {
        for (const ReplyClass& entry : VTProtocol::allReplyClasses()) {
            if (entry.notifyType) {
                pushes_.emplace(*entry.notifyType, &entry);
            } else {
                replies_.emplace(Pair{entry.type, entry.action}, &entry);
            }
        }
    }

    const ReplyClass* findReply(std::string_view type, std::string_view action) const {
        return lookUp(replies_, Pair{type, action});
    }
    const ReplyClass* findPush(int notifyType) const { return lookUp(pushes_, notifyType); }

private:
    using Pair = std::pair<std::string_view, std::string_view>;
    /// Few actions occur in two types, so the action alone spreads the pairs well.
    struct PairHash {
        std::size_t operator()(const Pair& pair) const { return std::hash<std::string_view>{}(pair.second); }
    };

    std::unordered_map<Pair, const ReplyClass*, PairHash> replies_;
    std::unordered_map<int, const ReplyClass*> pushes_;
};

/// A string value as it stands in the reply, or what `json::toString` makes of any other.
std::string_view textOf(const Json::Value& value, std::string& converted) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (value.getString(&begin, &end)) return {begin, end};
    converted = json::toString(value);
    return converted;
}

/// The message that `reply` stands for, which it may take over.
AppMessagePtr messageOf(Json::Value& reply) {
    // The envelope is read where it stands in the reply, which is not moved until the message is built.
    std::string typeText;
    std::string actionText;
    const std::string_view type = textOf(json::member(reply, "type"), typeText);
    const std::string_view action = textOf(json::member(reply, "action"), actionText);
    if (json::toInt(json::member(reply, "ret")) != 0) {
        return std::make_shared<VTProtocol::ErrorResponse>(std::string(type), std::string(action), std::move(reply));
    }

    static const ClassIndex index;
    const bool isPush = type == NotifyResponse::kType && action == NotifyResponse::kAction;
    const ReplyClass* entry =
        isPush ? index.findPush(json::toInt(json::member(reply, "notifyType"))) : index.findReply(type, action);
    return entry ? entry->build(std::move(reply)) : nullptr;
}

}  // namespace

std::size_t AppMessageFactory::serialize(const OutgoingMessage& message, std::vector<std::uint8_t>& out,
                                         std::size_t offset) {
    const std::string text = JsonPlainWriter::write(message.getObject());
    out.resize(offset);
    out.insert(out.end(), text.begin(), text.end());
    return text.size();
}

AppMessagePtr AppMessageFactory::create(std::span<const std::uint8_t> bytes, std::size_t offset) {
    if (offset >= bytes.size()) return nullptr;
    Json::Value reply;
    if (!json::parse({reinterpret_cast<const char*>(bytes.data()) + offset, bytes.size() - offset}, reply))
        return nullptr;
    return messageOf(reply);
}

AppMessagePtr AppMessageFactory::createFromJson(Json::Value reply) {
    return messageOf(reply);
}
