#include "app/ChatUtil.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include <spdlog/spdlog.h>

#include "data/DataManager.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "util/Singleton.h"
#include "util/json/Parse.h"
#include "util/json/TryRead.h"

namespace {

constexpr std::size_t kMostPartners = 10;
constexpr std::size_t kMostMessagesInTalk = 10;

/// Oldest first, and never empty.
using Talk = std::deque<MemChatMessageItem>;

struct SavedTalks : Singleton<SavedTalks> {
    std::map<std::string, Talk> byPartner;
};

auto& talks() {
    return SavedTalks::getInstance().byPartner;
}

int playerId() {
    return DataManager::getInstance().user.uid;
}

std::string filePath() {
    return engine::Director::get().files().writablePath() + "PrivateMessage.json";
}

bool namesBothSides(const MemChatMessageItem& message) {
    return !message.userName.empty() && !message.targetName.empty();
}

Talk& appendToTalk(const MemChatMessageItem& message) {
    Talk& talk = talks()[message.uid == playerId() ? message.targetName : message.userName];
    talk.push_back(message);
    return talk;
}

void forgetQuietestPartner() {
    talks().erase(std::min_element(talks().begin(), talks().end(), [](const auto& a, const auto& b) {
        return a.second.back().chatTime < b.second.back().chatTime;
    }));
}

/// Null for the kinds that are saved without what they share.
Json::Value encodeShare(const MemChatMessageItem& message) {
    Json::Value data;
    switch (message.shareType) {
        case ChatShareType::Report:
            json::encode(message.report, data);
            data["type"] = std::to_string(message.report.type);
            json::set(data, "favourite", message.report.favourite);
            break;
        case ChatShareType::Hero: json::encode(message.hero, data); break;
        case ChatShareType::UnionIntro: json::encode(message.unionIntro, data); break;
        case ChatShareType::Position: data = message.data; break;
        default: break;
    }
    return data;
}

/// Through a second file, so that a write which is cut short loses nothing.
void replaceFile(const std::string& path, const std::string& text) {
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(draft, path, error);
    if (!file || error) spdlog::warn("Cannot write {}", path);
}

}  // namespace

void ChatUtil::addMessage(const MemChatMessageItem& message) {
    if (!namesBothSides(message)) return;
    Talk& talk = appendToTalk(message);
    if (talk.size() > kMostMessagesInTalk) talk.pop_front();
    if (talk.size() == 1 && talks().size() > kMostPartners) forgetQuietestPartner();
    saveMessage();
}

void ChatUtil::loadMessages() {
    loadLocalMessage();
    DataManager& data = DataManager::getInstance();
    data.clearPrivateChatItems();
    for (const auto& [partner, talk] : talks()) {
        for (const MemChatMessageItem& message : talk) data.addPrivateChatItem(message, true);
    }
}

void ChatUtil::onChangeUserName(const std::string& name) {
    for (auto& [partner, talk] : talks()) {
        for (MemChatMessageItem& message : talk) {
            if (message.uid == playerId()) message.userName = name;
            if (message.targetUid == playerId()) message.targetName = name;
        }
    }
    saveMessage();
}

void ChatUtil::loadLocalMessage() {
    talks().clear();
    const auto root = json::parse(engine::readFile(filePath()).value_or(""));
    if (!root || json::tryRead<int>(json::member(*root, "uid"), "the owner of the saved chats") != playerId()) return;
    auto messages = json::tryRead<std::vector<MemChatMessageItem>>(json::member(*root, "msg"), "the saved chats");
    if (!messages) return;
    std::stable_sort(messages->begin(), messages->end(),
                     [](const auto& a, const auto& b) { return a.chatTime < b.chatTime; });
    for (const MemChatMessageItem& message : *messages) {
        if (namesBothSides(message)) appendToTalk(message);
    }
}

void ChatUtil::saveMessage() {
    // Before a login the file has not been read, and writing would wipe it.
    if (playerId() == 0) return;
    Json::Value root;
    root["uid"] = playerId();
    Json::Value& messages = root["msg"] = Json::Value(Json::arrayValue);
    for (const auto& [partner, talk] : talks()) {
        for (const MemChatMessageItem& message : talk) {
            if (message.sendSuccess) messages.append(encodeMessage(message));
        }
    }
    replaceFile(filePath(), root.toStyledString());
}

Json::Value ChatUtil::encodeMessage(const MemChatMessageItem& message) {
    Json::Value object;
    json::encode(message, object);
    if (Json::Value share = encodeShare(message); !share.isNull()) {
        object["data"] = std::move(share);
        object["inviteContent"] = message.inviteContent;
    }
    return object;
}
