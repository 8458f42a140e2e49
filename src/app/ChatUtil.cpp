#include "app/ChatUtil.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include <spdlog/spdlog.h>

#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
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
    /// What the last load read, newest first.
    std::vector<MemChatMessageItem> loaded;
};

struct Drafts : Singleton<Drafts> {
    int owner = 0;
    std::string world;
    std::string alliance;
    std::map<std::string, std::string> byPartner;
    std::map<int, std::string> byRoom;
};

/// The drafts of `uid`, the others' forgotten.
Drafts& draftsOf(int uid) {
    Drafts& drafts = Drafts::getInstance();
    if (drafts.owner != uid) {
        ChatUtil::clearDraft();
        drafts.owner = uid;
    }
    return drafts;
}

template <class Key>
void keepOrErase(std::map<Key, std::string>& drafts, const Key& key, const std::string& text) {
    if (text.empty()) {
        drafts.erase(key);
    } else {
        drafts[key] = text;
    }
}

template <class Key>
std::string draftAt(const std::map<Key, std::string>& drafts, const Key& key) {
    const auto draft = drafts.find(key);
    return draft == drafts.end() ? std::string() : draft->second;
}

bool isNewer(const MemChatMessageItem& a, const MemChatMessageItem& b) {
    return a.chatTime > b.chatTime;
}

auto& talks() {
    return SavedTalks::getInstance().byPartner;
}

int playerId() {
    return playerStore().user.uid;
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

/// A piece with the names of its suit's pieces, which the reader takes from a list of their own.
void encodeArmor(const MemUserArmorInfo& armor, Json::Value& data) {
    json::encode(armor, data);
    Json::Value& names = data["suitArmorNameList"] = Json::Value(Json::arrayValue);
    for (const auto& [cfgId, name] : armor.suitArmorNames) {
        Json::Value piece;
        piece["cfgId"] = cfgId;
        piece["name"] = name;
        names.append(piece);
    }
}

/// Writes what the message shares under "data", as the server sends it, so that the reader takes it back whole.
void encodeShare(const MemChatMessageItem& message, Json::Value& object) {
    Json::Value& data = object["data"];
    switch (message.shareType) {
        case ChatShareType::None: object.removeMember("data"); return;
        case ChatShareType::Report:
            json::encode(message.report, data);
            data["type"] = std::to_string(message.report.type);
            json::set(data, "favourite", message.report.favourite);
            break;
        case ChatShareType::Hero: json::encode(message.hero, data); break;
        case ChatShareType::UnionIntro: json::encode(message.unionIntro, data); break;
        case ChatShareType::Position: data = message.data; break;
        case ChatShareType::Text: data = message.shareText; break;
        case ChatShareType::UnionRequest: json::encode(message.unionRequest, data); break;
        case ChatShareType::Battle: json::encode(message.battleShare, data); break;
        case ChatShareType::Armor:
        case ChatShareType::UnionArmor: encodeArmor(message.armor, data); break;
        case ChatShareType::RedPacket:
            json::encode(message.packetGood, data);
            data["redGid"] = message.packetGood.gid;
            break;
        case ChatShareType::Goods: json::encode(message.good, data); break;
        case ChatShareType::GoodsList: json::set(object, "data", message.goodsList); break;
        case ChatShareType::NationalWarBattle: json::encode(message.nationalWarBattle, data); break;
    }
    object["inviteContent"] = message.inviteContent;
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
    ChatStore& data = writableChat();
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

void ChatUtil::deleteMessagesByName(const std::string& partner) {
    if (talks().erase(partner) == 0) return;
    saveMessage();
    ChatStore& data = writableChat();
    data.privateChatMap.erase(partner);
    data.privateUnreadMap.erase(partner);
}

std::vector<MemChatMessageItem> ChatUtil::getInitMainBottomMessage() {
    constexpr std::size_t kBarLines = 2;
    if (talks().empty()) return {};
    const auto& loaded = SavedTalks::getInstance().loaded;
    return {loaded.begin(), loaded.begin() + static_cast<std::ptrdiff_t>(std::min(kBarLines, loaded.size()))};
}

void ChatUtil::sortMessages(std::list<MemChatMessageItem>& messages) {
    messages.sort(isNewer);
}

std::string ChatUtil::getChatDraft(int uid, ChatChannelType channel, int roomId, const std::string& partner) {
    const Drafts& drafts = draftsOf(uid);
    switch (channel) {
        case ChatChannelType::World: return drafts.world;
        case ChatChannelType::Union: return drafts.alliance;
        case ChatChannelType::Private: return draftAt(drafts.byPartner, partner);
        case ChatChannelType::Group: return draftAt(drafts.byRoom, roomId);
        default: return {};
    }
}

void ChatUtil::setChatDraft(int uid, ChatChannelType channel, int roomId, const std::string& partner,
                            const std::string& text) {
    Drafts& drafts = draftsOf(uid);
    switch (channel) {
        case ChatChannelType::World: drafts.world = text; break;
        case ChatChannelType::Union: drafts.alliance = text; break;
        case ChatChannelType::Private: keepOrErase(drafts.byPartner, partner, text); break;
        case ChatChannelType::Group: keepOrErase(drafts.byRoom, roomId, text); break;
        default: break;
    }
}

void ChatUtil::clearDraft() {
    Drafts& drafts = Drafts::getInstance();
    drafts.world.clear();
    drafts.alliance.clear();
    drafts.byPartner.clear();
    drafts.byRoom.clear();
}

void ChatUtil::loadLocalMessage() {
    talks().clear();
    SavedTalks::getInstance().loaded.clear();
    const auto root = json::parse(engine::readFile(filePath()).value_or(""));
    if (!root || json::tryRead<int>(json::member(*root, "uid"), "the owner of the saved chats") != playerId()) return;
    auto messages = json::tryRead<std::vector<MemChatMessageItem>>(json::member(*root, "msg"), "the saved chats");
    if (!messages) return;
    // Newest first; of lines of the same second, such as a question and its answer, the later in the file first, so
    // that each talk is rebuilt in the order in which it was written.
    std::reverse(messages->begin(), messages->end());
    std::stable_sort(messages->begin(), messages->end(), isNewer);
    for (auto message = messages->rbegin(); message != messages->rend(); ++message) {
        if (namesBothSides(*message)) appendToTalk(*message);
    }
    SavedTalks::getInstance().loaded = std::move(*messages);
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
    // The server's office and home server of the sender belong to the live message; the file keeps neither (and an
    // old file that has them is read as before).
    object.removeMember("serverId");
    object.removeMember("officepos");
    encodeShare(message, object);
    return object;
}
