/*
 * Keeps the private talks in a map by partner name, mirrors them in one JSON file, and holds
 * unsent texts in memory. Changes go through saveMessage, which writes the whole map anew;
 * loadMessages goes the other way, from the file into the map and then into the chat store. Since
 * a save replaces the file by what the map holds, the load has to come first after a login, or
 * earlier talks are lost. A damaged file is searched for whole messages, set aside and written
 * anew.
 */
#include "app/ChatUtil.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/events/Chat.h"
#include "app/events/LogicMessageController.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "platform/StorageNotices.h"
#include "util/Singleton.h"
#include "util/json/Parse.h"
#include "util/json/TryRead.h"

namespace {

// addMessage applies both limits after it has added, so an eleventh message or partner is there
// for a moment before one is dropped.
constexpr std::size_t kMostPartners = 10;
constexpr std::size_t kMostMessagesInTalk = 10;

/// Oldest first, and never empty.
using Talk = std::deque<MemChatMessageItem>;

// The talks are found by the partner's name, not by uid. The list in loaded is a snapshot for the
// bar at the bottom and does not follow later changes to the map.
struct SavedTalks : Singleton<SavedTalks> {
    std::map<std::string, Talk> byPartner;
    /// What the last load read, newest first.
    std::vector<MemChatMessageItem> loaded;
};

// The owner is the uid that the texts belong to. draftsOf is the place that changes it, so reading
// and writing both go through there.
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
        // clearDraft empties the texts but leaves the owner, which is therefore set afterwards.
        ChatUtil::clearDraft();
        drafts.owner = uid;
    }
    return drafts;
}

template <class Key>
void keepOrErase(std::map<Key, std::string>& drafts, const Key& key, const std::string& text) {
    // Erasing instead of storing an empty text keeps the map from growing with each partner or
    // room ever visited; draftAt gives an empty text for both.
    if (text.empty()) {
        drafts.erase(key);
    } else {
        drafts[key] = text;
    }
}

template <class Key>
std::string draftAt(const std::map<Key, std::string>& drafts, const Key& key) {
    // Uses find, since the index operator would insert an entry and does not work on a const map.
    const auto draft = drafts.find(key);
    return draft == drafts.end() ? std::string() : draft->second;
}

// A strict comparison, as the sorts require: two messages of the same time are newer in neither
// direction, so a stable sort leaves their order alone.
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
    // The key is the other side's name. If the player's uid is 7, a message from 7 to a partner
    // and that partner's reply both land in the same talk. A new partner's talk is created here
    // and gets its first message at once, which keeps talks from being empty.
    Talk& talk = talks()[message.uid == playerId() ? message.targetName : message.userName];
    talk.push_back(message);
    return talk;
}

// Compares the last message of each talk, its newest, and drops the talk whose last one is oldest.
// The map must not be empty, since erasing the end iterator is undefined, and no talk may be
// empty, since back() is read.
void forgetQuietestPartner() {
    talks().erase(std::min_element(talks().begin(), talks().end(), [](const auto& a, const auto& b) {
        return a.second.back().chatTime < b.second.back().chatTime;
    }));
}

/// A piece with the names of its suit's pieces, which the reader takes from a list of their own.
void encodeArmor(const MemUserArmorInfo& armor, Json::Value& data) {
    json::encode(armor, data);
    // Made an array explicitly, so that a suit without names is written as [] and not as null.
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
    // This already creates the member, as null, which is why a message that shares nothing has to
    // remove it again.
    Json::Value& data = object["data"];
    switch (message.shareType) {
        case ChatShareType::None: object.removeMember("data"); return;
        case ChatShareType::Report:
            json::encode(message.report, data);
            // Set after the encoding, so that the text form of the type replaces whatever encode
            // wrote under that name.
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
    // Reached only by messages that share something; the case for None has returned before.
    object["inviteContent"] = message.inviteContent;
}

/// Through a second file, so that a write which is cut short loses nothing.
void replaceFile(const std::string& path, const std::string& text) {
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    // Closed before the check, because buffered text may reach the disk only now, and a failure
    // then shows in the stream's state.
    file.close();
    std::error_code error;
    // The rename happens only after a complete write. On failure the previous file stays in place
    // and the loss is logged, not reported to the caller.
    if (file) std::filesystem::rename(draft, path, error);
    if (!file || error) spdlog::warn("Cannot write {}", path);
}

/// The end of the JSON value that begins at `at` with a brace or bracket, or nothing when the text ends first.
std::optional<std::size_t> endOfValue(std::string_view text, std::size_t at) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the quoted text.
                ++i;
            } else if (c == '"') {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return std::nullopt;
}

/// Every whole message of the player's that a damaged file still holds, wherever the damage lies.
std::vector<MemChatMessageItem> readableMessages(std::string_view text) {
    std::vector<MemChatMessageItem> found;
    // Tries every opening brace in turn. When the outer object fails to parse or is no message,
    // the search moves on to the next brace, which may lie inside it, and so reaches the messages
    // within.
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const auto end = endOfValue(text, at);
        if (!end) continue;
        const auto object = json::parse(text.substr(at, *end - at));
        // The member chatMessage tells a message from the other objects in the file, such as the
        // root or what a message shares.
        if (!object || !object->isObject() || !object->isMember("chatMessage")) continue;
        auto message = json::tryRead<MemChatMessageItem>(*object, "a saved chat");
        // The owner of a damaged file may be unreadable, so each message must name the player as
        // sender or receiver to be taken.
        if (!message || (message->uid != playerId() && message->targetUid != playerId())) continue;
        // saveMessage leaves out messages without this flag, so the rescued ones would be missing
        // from the new file.
        message->sendSuccess = true;
        found.push_back(std::move(*message));
        // Continues behind the message just taken, so that objects nested in it are not tried as
        // messages of their own.
        at = *end - 1;
    }
    return found;
}

/// Moved out of the way beside the file, so that what is in it is never written over.
void setAside() {
    const std::string path = filePath();
    std::string aside = path + ".damaged";
    // Looks for a free name: .damaged first, then .damaged-2, .damaged-3 and so on, so that
    // earlier damaged files are kept too.
    for (int number = 2; std::filesystem::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        spdlog::error("{} is damaged and cannot be set aside: {}", path, error.message());
    } else {
        spdlog::error("{} is damaged and was set aside as {}", path, aside);
    }
}

}  // namespace

void ChatUtil::addMessage(const MemChatMessageItem& message) {
    // The names are the keys of the talks; an empty one would gather unrelated messages under one
    // entry.
    if (!namesBothSides(message)) return;
    Talk& talk = appendToTalk(message);
    if (talk.size() > kMostMessagesInTalk) talk.pop_front();
    // A size of 1 means that this message opened the talk, the one case in which the number of
    // partners can have grown. The new talk takes part in the comparison and can itself be the one
    // dropped. The reference talk must not be used after this.
    if (talk.size() == 1 && talks().size() > kMostPartners) forgetQuietestPartner();
    saveMessage();
}

void ChatUtil::loadMessages() {
    loadLocalMessage();
    ChatStore& data = writableChat();
    // The store is emptied first, since the saved messages are added to what it holds and would
    // otherwise appear twice.
    data.clearPrivateChatItems();
    for (const auto& [partner, talk] : talks()) {
        for (const MemChatMessageItem& message : talk) data.addPrivateChatItem(message, true);
    }
}

void ChatUtil::onChangeUserName(const std::string& name) {
    for (auto& [partner, talk] : talks()) {
        for (MemChatMessageItem& message : talk) {
            // Both sides are checked by uid, which does not change with the name. The keys of the
            // map are the partners' names and need no change.
            if (message.uid == playerId()) message.userName = name;
            if (message.targetUid == playerId()) message.targetName = name;
        }
    }
    saveMessage();
}

void ChatUtil::deleteMessagesByName(const std::string& partner) {
    // With no saved talk under that name, neither the file nor the chat store is touched.
    if (talks().erase(partner) == 0) return;
    saveMessage();
    ChatStore& data = writableChat();
    // Asked before the erasures below, which take away the count. The event then goes out only if
    // there were unread messages to lose.
    const bool unread = data.getUnreadNumberByName(partner) > 0;
    data.privateChatMap.erase(partner);
    data.privateUnreadMap.erase(partner);
    if (unread) trigger<LogicTriggerEvent::ChatUnreadChanged>();
}

std::vector<MemChatMessageItem> ChatUtil::getInitMainBottomMessage() {
    constexpr std::size_t kBarLines = 2;
    if (talks().empty()) return {};
    const auto& loaded = SavedTalks::getInstance().loaded;
    // The smaller of the two numbers keeps the end iterator within the list when the load found
    // one message or none.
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
        // Private and group drafts need their partner or room; the other channels ignore both
        // arguments, and a channel without drafts gives an empty text.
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
    // Emptied before anything is read, so that a missing file or one of another account leaves no
    // talks of the previous player in memory.
    talks().clear();
    SavedTalks::getInstance().loaded.clear();
    const auto text = engine::readFile(filePath());
    if (!text) return;
    const auto root = json::parse(*text);
    // The owner is read only from an object that also has "msg". Anything else leaves it empty,
    // which counts as damage below and not as another account's file.
    const auto owner = root && root->isObject() && root->isMember("msg")
                           ? json::tryRead<int>(json::member(*root, "uid"), "the owner of the saved chats")
                           : std::nullopt;
    // Another account's file is not this one's to read; the next line of this account replaces it.
    if (owner && *owner != playerId()) return;
    auto messages = owner
                        ? json::tryRead<std::vector<MemChatMessageItem>>(json::member(*root, "msg"), "the saved chats")
                        : std::nullopt;
    // True when the root, the owner or the list of messages could not be read; a single bad part
    // is enough to start the rescue.
    const bool damaged = !messages;
    if (damaged) {
        // Works on the text already in memory, so moving the file away afterwards costs nothing.
        messages = readableMessages(*text);
        setAside();
        tellStorageNotice({StorageNotice::Kind::PrivateChatsDamaged, static_cast<int>(messages->size())});
    }
    // Newest first; of lines of the same second, such as a question and its answer, the later in the file first, so
    // that each talk is rebuilt in the order in which it was written.
    std::reverse(messages->begin(), messages->end());
    std::stable_sort(messages->begin(), messages->end(), isNewer);
    for (auto message = messages->rbegin(); message != messages->rend(); ++message) {
        if (namesBothSides(*message)) appendToTalk(*message);
    }
    // Moved only after the loop, which copies the messages into the talks.
    SavedTalks::getInstance().loaded = std::move(*messages);
    // Writes the rescued messages to a new file, so that the next load finds a readable one.
    if (damaged) saveMessage();
}

void ChatUtil::saveMessage() {
    // Before a login the file has not been read, and writing would wipe it.
    if (playerId() == 0) return;
    Json::Value root;
    root["uid"] = playerId();
    Json::Value& messages = root["msg"] = Json::Value(Json::arrayValue);
    for (const auto& [partner, talk] : talks()) {
        for (const MemChatMessageItem& message : talk) {
            // Messages that were not sent stay in memory for this run and are gone after the next
            // load.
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
    // Comes after the plain fields, because it sets "data" and "inviteContent" on the same object.
    encodeShare(message, object);
    return object;
}
