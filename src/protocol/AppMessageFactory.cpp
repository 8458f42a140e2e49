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
#include "util/json/ScalarObject.h"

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

// The envelope and the body are read alike from a parsed object and from an object of scalars, whose values are made
// in `value` as they are asked for.

const Json::Value& memberOf(const Json::Value& reply, std::string_view key, Json::Value&) {
    return json::member(reply, key);
}

const Json::Value& memberOf(const json::ScalarObject& reply, std::string_view key, Json::Value& value) {
    const json::ScalarObject::Member* member = reply.find(key);
    if (!member) return Json::Value::nullSingleton();
    value = json::ScalarObject::valueOf(*member);
    return value;
}

/// A string value as it stands in the text, or what `json::toString` makes of any other.
std::string_view textOf(const json::ScalarObject& reply, std::string_view key, std::string& converted) {
    const json::ScalarObject::Member* member = reply.find(key);
    if (member && member->type == Json::stringValue) return member->text();
    Json::Value value;
    return textOf(memberOf(reply, key, value), converted);
}

std::string_view textOf(const Json::Value& reply, std::string_view key, std::string& converted) {
    return textOf(json::member(reply, key), converted);
}

AppMessagePtr build(const ReplyClass& entry, Json::Value& reply) {
    return entry.build(std::move(reply));
}

AppMessagePtr build(const ReplyClass& entry, const json::ScalarObject& reply) {
    if (entry.buildFromScalars) {
        if (AppMessagePtr message = entry.buildFromScalars(reply)) return message;
    }
    return entry.build(reply.tree());
}

Json::Value&& takeTree(Json::Value& reply) {
    return std::move(reply);
}

Json::Value takeTree(const json::ScalarObject& reply) {
    return reply.tree();
}

/// The message that `reply` stands for, which it may take over: a parsed object or an object of scalars.
template <class Reply>
AppMessagePtr messageOf(Reply& reply) {
    // The envelope is read where it stands in the reply, which is not moved until the message is built.
    std::string typeText;
    std::string actionText;
    Json::Value value;
    const std::string_view type = textOf(reply, "type", typeText);
    const std::string_view action = textOf(reply, "action", actionText);
    if (json::toInt(memberOf(reply, "ret", value)) != 0) {
        return std::make_shared<VTProtocol::ErrorResponse>(std::string(type), std::string(action), takeTree(reply));
    }

    static const ClassIndex index;
    const bool isPush = type == NotifyResponse::kType && action == NotifyResponse::kAction;
    const ReplyClass* entry =
        isPush ? index.findPush(json::toInt(memberOf(reply, "notifyType", value))) : index.findReply(type, action);
    return entry ? build(*entry, reply) : nullptr;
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
    const std::string_view text{reinterpret_cast<const char*>(bytes.data()) + offset, bytes.size() - offset};
    // Many pushes are flat objects, which are read without a tree; the parser judges all else.
    if (json::ScalarObject scalars; scalars.read(text)) return messageOf(scalars);
    Json::Value reply;
    if (!json::parse(text, reply)) return nullptr;
    return messageOf(reply);
}

AppMessagePtr AppMessageFactory::createFromJson(Json::Value reply) {
    return messageOf(reply);
}
