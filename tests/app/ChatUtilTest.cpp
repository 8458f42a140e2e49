/*
 * Checks how private talks are saved to `PrivateMessage.json` in a temporary folder and read back,
 * and how unsent drafts are kept. Lines go in through `ChatUtil::addMessage`, which writes the
 * file; `loadMessages` then fills the chat store from it, as a new login would. Tests therefore
 * look at three places: the store (`textsWith`), the store after a load (`savedWith`) and the raw
 * JSON (`file`). The file holds the `uid` of its owner and a list `msg`, and `clock` gives the
 * lines rising times, on which the trimming depends.
 */
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "app/ChatUtil.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/files/Files.h"
#include "platform/StorageNotices.h"
#include "support/game/HandlerTest.h"
#include "util/json/Parse.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The player of `HandlerTest` talks to others; each message is one second newer than the last.
class ChatUtilTest : public HandlerTest {
protected:
    ChatUtilTest() {
        std::string pattern = testing::TempDir() + "valtorre-chat-XXXXXX";
        folder = mkdtemp(pattern.data());
        // The tests look for `PrivateMessage.json` in this folder, so the path has to be set
        // before anything is added or loaded.
        director.files().setWritablePath(folder.string());
    }
    ~ChatUtilTest() override { fs::remove_all(folder); }

    // A line that the partner sent to the player. `targetUid` stays at its default; tests that
    // need the player's id there set it themselves.
    MemChatMessageItem from(const std::string& partner, const std::string& text) {
        return {.chatMessage = text, .chatTime = ++clock, .userName = partner, .targetName = "Aldric", .uid = 50};
    }
    // The mirror of `from`: the player sends, so `uid` is the player's and the partner is the
    // target.
    MemChatMessageItem to(const std::string& partner, const std::string& text) {
        return {.chatMessage = text, .chatTime = ++clock, .userName = "Aldric", .targetName = partner, .uid = kUserId};
    }
    // Adds the line as one that the server has confirmed, since an unconfirmed one is not saved.
    // The flag is set on a copy, so the caller's message stays as it was.
    static void add(MemChatMessageItem message) {
        message.sendSuccess = true;
        ChatUtil::addMessage(message);
    }

    // Reads the store as it is, without a load. A partner with no talk gives an empty list.
    static std::vector<std::string> textsWith(const std::string& partner) {
        std::vector<std::string> texts;
        if (const ChatList* talk = writableChat().getPrivateChatListByName(partner)) {
            for (const MemChatMessageItem& message : *talk) texts.push_back(message.chatMessage);
        }
        return texts;
    }
    /// What the file holds, read back as at the next login.
    static std::vector<std::string> savedWith(const std::string& partner) {
        // The load changes the store too: talks that the file no longer has are gone from it
        // afterwards.
        ChatUtil::loadMessages();
        return textsWith(partner);
    }

    // Gives a null value if the file is missing or is not valid JSON; its `msg` then has size 0,
    // so checks on its content fail without a crash.
    Json::Value file() const {
        std::ifstream in(folder / "PrivateMessage.json");
        return json::parse(std::string(std::istreambuf_iterator<char>(in), {})).value_or(Json::Value());
    }

    fs::path folder;
    // Shared by `from` and `to`, so the order in which lines are made is their order in time; the
    // first gets 101.
    int clock = 100;
};

TEST_F(ChatUtilTest, ATalkKeepsItsTenNewestAndTheQuietestOfElevenPartnersGoes) {
    for (int i = 0; i < 11; ++i) add(from("Bea", std::to_string(i)));
    EXPECT_EQ(savedWith("Bea").size(), 10);
    // The lines were "0" to "10", and the eleventh pushed out "0".
    EXPECT_EQ(savedWith("Bea").front(), "1");

    // The clock stands at 111, so this is 61, before the first line of all at 101.
    const int oldest = clock - 50;
    // With Bea these make ten partners, the most that are kept.
    for (int i = 0; i < 9; ++i) add(from("P" + std::to_string(i), "hi"));
    MemChatMessageItem late = from("Late", "old news");
    late.chatTime = oldest;
    add(late);
    // The new partner is the eleventh and also the quietest, so it is the one that goes.
    EXPECT_THAT(savedWith("Late"), IsEmpty());
    // Bea's newest line is from 111 and P0's from 112, so this time Bea makes room.
    add(to("Cid", "hello"));
    EXPECT_THAT(savedWith("Cid"), ElementsAre("hello"));
    EXPECT_THAT(savedWith("Bea"), IsEmpty()) << "its newest message was the oldest";
    EXPECT_EQ(writableChat().privateChatMap.size(), 10);
}

TEST_F(ChatUtilTest, DeletingAPartnerKeepsTheOthersAndWhatThisRunBrought) {
    // Ten partners; P0 and P1 get two lines each, so P1 has "1" and "11".
    for (int i = 0; i < 12; ++i) add(from("P" + std::to_string(i % 10), std::to_string(i)));
    ChatUtil::loadMessages();
    // Goes into the store only. If the delete reloaded the store from the file, this line would be
    // lost.
    writableChat().addPrivateChatItem(from("P1", "unsaved"));
    ChatUtil::deleteMessagesByName("P2");
    EXPECT_FALSE(writableChat().getPrivateChatListByName("P2"));
    EXPECT_THAT(textsWith("P1"), ElementsAre("1", "11", "unsaved"));
    EXPECT_EQ(writableChat().getUnreadNumberByName("P2"), 0);
    EXPECT_THAT(savedWith("P2"), IsEmpty());
    // Counted after the load in `savedWith`, so it shows that the file keeps the nine others.
    EXPECT_EQ(writableChat().privateChatMap.size(), 9);
}

TEST_F(ChatUtilTest, SharesAreSavedWholeAndComeBackAsTheyWere) {
    MemChatMessageItem packet = from("Bea", "");
    packet.shareType = ChatShareType::RedPacket;
    packet.packetGood = {.gid = 201, .count = 3};
    packet.inviteContent = "Good luck";
    MemChatMessageItem help = from("Bea", "");
    help.shareType = ChatShareType::UnionRequest;
    help.unionRequest = {.cityId = 9, .cityName = "Fen", .resNeed = "1,500"};
    MemChatMessageItem plain = from("Bea", "plain");
    plain.channel = ChatChannelType::Private;
    plain.serverId = 7;
    // The office and the server are set here but are not among the keys expected in the file
    // below.
    plain.officepos = 3;
    for (const auto& message : {packet, help, plain}) add(message);

    ChatUtil::loadMessages();
    // Refers into the store, so it holds only until the next load; `file` does not touch the
    // store.
    const ChatList& saved = *writableChat().getPrivateChatListByName("Bea");
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved.front().packetGood.gid, 201);
    EXPECT_EQ(saved.front().packetGood.count, 3);
    EXPECT_EQ(saved.front().inviteContent, "Good luck");
    EXPECT_EQ(std::next(saved.begin())->unionRequest.cityName, "Fen");
    EXPECT_EQ(std::next(saved.begin())->unionRequest.resNeed, "1,500");
    EXPECT_EQ(saved.back().channel, ChatChannelType::Private);
    // The third line is the plain one: having no share, it is saved without `data`.
    EXPECT_FALSE(file()["msg"][2].isMember("data"));
    EXPECT_THAT(file()["msg"][2].getMemberNames(),
                testing::UnorderedElementsAre("chatMessage", "chatTime", "userName", "targetName", "targetUid",
                                              "unionTag", "face", "id", "uid", "unionId", "shareType", "unionFlag",
                                              "unionPos", "vipLevel", "channel"));
}

/// Whether `saved` has every value of `sent`, at the same places; it may have more keys, and an empty list may be left
/// out.
bool holds(const Json::Value& saved, const Json::Value& sent) {
    if (sent.isObject()) {
        for (const std::string& key : sent.getMemberNames()) {
            // An empty list is excused only when its key is absent; if the key is there, its value
            // has to match like any other. `damageHateList` in the armor case is such a list.
            const bool leftOut = sent[key].isArray() && sent[key].empty() && !saved.isMember(key);
            // Keys are taken from `sent`, so additional ones in `saved` go unnoticed. A missing
            // key reads as null and fails against any real value.
            if (!leftOut && !holds(saved[key], sent[key])) return false;
        }
        // Needed when the loop had nothing to compare, as with an empty object: a null `saved`
        // would otherwise pass.
        return saved.isObject();
    }
    if (sent.isArray()) {
        // Lists are stricter than objects: an element more or less is a difference, and so is
        // another order.
        if (!saved.isArray() || saved.size() != sent.size()) return false;
        for (Json::ArrayIndex i = 0; i < sent.size(); ++i) {
            if (!holds(saved[i], sent[i])) return false;
        }
        return true;
    }
    // The type counts as well, so the number 1 does not match the text "1".
    return saved == sent;
}

TEST_F(ChatUtilTest, EveryKindOfShareIsSavedWithAllThatTheServerSentOfIt) {
    // What the server sends under "data" for each kind; the file must give the same back after a relaunch.
    const struct {
        ChatShareType type;
        std::string_view data;
    } cases[] = {
        {ChatShareType::Text, R"("Meet at the ford")"},
        {ChatShareType::UnionRequest,
         R"({"cityId": 9, "cityName": "Fen", "soldierNeed": "1,20", "resNeed": "1,500", "helpType": 1})"},
        {ChatShareType::Battle, R"({"battleId": 5, "attackerUid": 50, "attackerCid": 120034, "attackerName": "Bea",
                                    "resisterUid": 7, "resisterCid": 130040, "resisterName": "Aldric"})"},
        {ChatShareType::Armor, R"({"aid": 3, "cfgId": 10101, "name": "Iron Helm", "part": 1, "type": 2,
                                   "attribute": "1,20", "soldiers": "1,2", "hid": 4, "equipHeroName": "Isolde",
                                   "suitName": "Iron", "suitEffectList": [{"id": 1, "group": 1, "trigCount": 2,
                                   "attribute": "1,5", "soldiers": "1", "type": 1, "damageHateList": []}],
                                   "suitArmorNameList": [{"cfgId": 10101, "name": "Iron Helm"},
                                                         {"cfgId": 10102, "name": "Iron Mail"}],
                                   "quality": 1, "state": 0})"},
        {ChatShareType::UnionArmor, R"({"aid": 8, "cfgId": 20101, "name": "Oak Bow", "part": 2, "type": 1,
                                        "suitArmorNameList": [{"cfgId": 20101, "name": "Oak Bow"}]})"},
        {ChatShareType::RedPacket, R"({"gid": 201, "name": "Red Packet", "count": 1, "redGid": 201})"},
        {ChatShareType::Goods, R"({"gid": 39, "name": "Hero Summons", "count": 2, "type": 3})"},
        {ChatShareType::GoodsList, R"([{"gid": 1, "name": "Wood", "count": 500}, {"gid": 2, "name": "Food",
                                       "count": 900}])"},
        {ChatShareType::NationalWarBattle, R"({"union": "Iron Wolves", "battleId": 12})"},
    };
    // Each kind goes through the same round: decode the line as sent, save it, compare the file
    // with `sent`, then load and save it again and compare the file with itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const Json::Value sent = *json::parse(c.data);
        Json::Value line;
        line["chatMessage"] = "";
        line["chatTime"] = ++clock;
        line["userName"] = "Bea";
        line["targetName"] = "Aldric";
        line["uid"] = 50;
        line["shareType"] = static_cast<int>(c.type);
        line["inviteContent"] = "Look";
        line["data"] = sent;
        MemChatMessageItem message;
        // Decoding goes by the whole line, so `shareType` and `data` have to be in it together.
        // The rest of the round has no meaning if this fails.
        ASSERT_TRUE(json::decode(line, message));
        // Clears the line of the previous case, so that the new one is at `msg[0]`.
        ChatUtil::deleteMessagesByName("Bea");
        add(message);

        EXPECT_TRUE(holds(file()["msg"][0]["data"], sent)) << file()["msg"][0]["data"] << "\nlacks what was sent:\n"
                                                           << sent;
        // And what is read back is written again the same, as after another relaunch.
        const Json::Value first = file()["msg"][0];
        ChatUtil::loadMessages();
        // The name is the one the player already has, so the call only writes the file again from
        // what was loaded. A field lost on loading would show up in the next comparison.
        ChatUtil::onChangeUserName("Aldric");
        EXPECT_EQ(file()["msg"][0], first);
        const MemChatMessageItem& back = writableChat().getPrivateChatListByName("Bea")->back();
        EXPECT_EQ(back.armor.suitArmorNames, message.armor.suitArmorNames);
        EXPECT_EQ(back.inviteContent, message.inviteContent);
    }
}

TEST_F(ChatUtilTest, TheFileServesOnlyItsOwnerAndOnlyConfirmedMessages) {
    add(from("Bea", "mine"));
    // Without `sendSuccess` the line does not reach the file, which is why the count below is 1.
    ChatUtil::addMessage(to("Bea", "pending"));
    EXPECT_EQ(file()["uid"].asInt(), kUserId);
    EXPECT_EQ(file()["msg"].size(), 1);

    // Another account on the same device: the file still carries the old `uid`, so nothing of it
    // may be shown, neither as a talk nor in the bar.
    writablePlayer().user.uid = kUserId + 1;
    EXPECT_THAT(savedWith("Bea"), IsEmpty());
    EXPECT_THAT(ChatUtil::getInitMainBottomMessage(), IsEmpty());
    add(from("Cid", "other account"));
    EXPECT_EQ(file()["uid"].asInt(), kUserId + 1);
    // The first line of the new account takes the file over; "mine" is not carried along.
    EXPECT_EQ(file()["msg"].size(), 1);

    // A file of before, whose messages had the sender's office and server, is still read.
    std::ofstream(folder / "PrivateMessage.json")
        << fmt::format(R"({{"uid": {}, "msg": [{{"chatMessage": "old", "chatTime": 5, "userName": "Bea",
                           "targetName": "Aldric", "uid": 50, "officepos": 2, "serverId": 3}}]}})",
                       kUserId + 1);
    // Keys that are no longer written do not hinder the reading.
    EXPECT_THAT(savedWith("Bea"), ElementsAre("old"));

    // Empty, cut short, without an owner, with an object in place of the list, and with a list at
    // the top: each must load as no messages.
    for (const char* broken : {"", "{", R"({"msg": []})", R"({"uid": 8, "msg": {}})", R"([1])"}) {
        std::ofstream(folder / "PrivateMessage.json") << broken;
        EXPECT_THAT(savedWith("Cid"), IsEmpty()) << broken;
    }
    // The 0 is the number of messages that could be kept. This settles the kind of the notices,
    // not how many there are.
    EXPECT_THAT(takeStorageNotices(), testing::Each(StorageNotice{StorageNotice::Kind::PrivateChatsDamaged, 0}));
}

TEST_F(ChatUtilTest, ADamagedFileIsSetAsideTheWholeMessagesInItAreKeptAndThePlayerIsTold) {
    const auto toMe = [&](const std::string& partner, const std::string& text) {
        MemChatMessageItem message = from(partner, text);
        message.targetUid = kUserId;
        return message;
    };
    // Brackets and braces within quoted text must not be taken for the end of a message when the
    // whole ones are picked out of a damaged file. The hero's name below has one too.
    MemChatMessageItem shared = toMe("Bea", "my {hero} [here]");
    shared.shareType = ChatShareType::Hero;
    shared.hero.name = "Oswin }";
    for (const MemChatMessageItem& message : {shared, to("Bea", "second"), toMe("Cid", "third")}) add(message);
    std::string written = engine::readFile((folder / "PrivateMessage.json").string()).value();
    // Cut inside the last message, as a full disk or a kill in the middle of a write leaves it.
    written.resize(written.rfind("third"));
    std::ofstream(folder / "PrivateMessage.json") << written;

    ChatUtil::loadMessages();
    ASSERT_THAT(textsWith("Bea"), ElementsAre("my {hero} [here]", "second"));
    EXPECT_EQ(writableChat().getPrivateChatListByName("Bea")->front().hero.name, "Oswin }");
    EXPECT_THAT(textsWith("Cid"), IsEmpty());
    // Two messages were kept. Taking the notices also empties them, so the check at the end sees
    // only new ones.
    EXPECT_THAT(takeStorageNotices(), ElementsAre(StorageNotice{StorageNotice::Kind::PrivateChatsDamaged, 2}));
    // The copy set aside is the damaged text byte for byte, with the broken third message still in
    // it.
    EXPECT_EQ(engine::readFile((folder / "PrivateMessage.json.damaged").string()), written);

    // What was kept is written again, and the next line joins it.
    add(toMe("Cid", "fourth"));
    EXPECT_THAT(savedWith("Bea"), ElementsAre("my {hero} [here]", "second"));
    EXPECT_THAT(savedWith("Cid"), ElementsAre("fourth"));
    // The file is whole again after the added line, so loading it twice more raises no notice.
    EXPECT_THAT(takeStorageNotices(), IsEmpty());
}

TEST_F(ChatUtilTest, ALoadKeepsAnOverfullFileWholeAndEachLaterLineTrimsByOne) {
    // Twelve partners of one line each, and Bea with twelve lines: more than a live talk would keep.
    Json::Value messages(Json::arrayValue);
    // Builds the JSON by hand, since `addMessage` would trim the talks and the file could not
    // become overfull.
    const auto line = [&](const std::string& partner, const std::string& text) {
        Json::Value message;
        message["chatMessage"] = text;
        message["chatTime"] = ++clock;
        message["userName"] = partner;
        message["targetName"] = "Aldric";
        message["uid"] = 50;
        messages.append(message);
    };
    for (int i = 0; i < 12; ++i) line("P" + std::to_string(i), "hi");
    for (int i = 0; i < 12; ++i) line("Bea", std::to_string(i));
    Json::Value root;
    root["uid"] = kUserId;
    root["msg"] = messages;
    std::ofstream(folder / "PrivateMessage.json") << root.toStyledString();
    // The limit of ten lines is not applied by a load.
    EXPECT_EQ(savedWith("Bea").size(), 12);
    // The twelve P partners and Bea; the limit of ten partners is not applied either.
    EXPECT_EQ(writableChat().privateChatMap.size(), 13);

    add(from("Bea", "live"));
    EXPECT_EQ(savedWith("Bea").size(), 12) << "one line in, one out";
    EXPECT_EQ(savedWith("Bea").back(), "live");
    add(from("Newcomer", "hello"));
    EXPECT_THAT(savedWith("Newcomer"), ElementsAre("hello"));
    EXPECT_EQ(writableChat().privateChatMap.size(), 13) << "one partner in, one out";
    // Its single line was the first one written, at time 101.
    EXPECT_THAT(savedWith("P0"), IsEmpty()) << "the quietest went";

    // A plain line of no channel is saved without one and comes back with none.
    MemChatMessageItem plain = from("Cid", "plain");
    // -1 stands for no channel, and is also what a line saved without the key gets when it is
    // loaded.
    plain.channel = static_cast<ChatChannelType>(-1);
    add(plain);
    for (const Json::Value& message : file()["msg"]) {
        if (message["chatMessage"] == "plain") EXPECT_FALSE(message.isMember("channel")) << message;
    }
    ChatUtil::loadMessages();
    ASSERT_TRUE(writableChat().getPrivateChatListByName("Cid"));
    EXPECT_EQ(static_cast<int>(writableChat().getPrivateChatListByName("Cid")->back().channel), -1);
}

TEST_F(ChatUtilTest, TheBarTakesTheTwoNewestOfTheLastLoad) {
    add(from("Bea", "first"));
    ChatUtil::loadMessages();
    EXPECT_THAT(ChatUtil::getInitMainBottomMessage(),
                ElementsAre(testing::Field(&MemChatMessageItem::chatMessage, "first")));
    add(to("Cid", "second"));
    add(from("Bea", "third"));
    ChatUtil::loadMessages();
    // Newest first, and across partners: "third" is from Bea, "second" went to Cid, and "first" no
    // longer fits.
    const auto lines = ChatUtil::getInitMainBottomMessage();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].chatMessage, "third");
    EXPECT_EQ(lines[1].chatMessage, "second");
}

TEST_F(ChatUtilTest, LinesOfTheSameSecondComeBackInTheOrderInWhichTheyWereSaid) {
    // A question and the answer that came at once, then two more in one second.
    MemChatMessageItem asked = to("Bea", "Trade stone?");
    MemChatMessageItem answered = from("Bea", "Gladly.");
    // Overrides the later time that `from` gave, so that time alone cannot order the two.
    answered.chatTime = asked.chatTime;
    MemChatMessageItem thanked = to("Bea", "Thanks.");
    MemChatMessageItem welcomed = from("Bea", "Welcome.");
    welcomed.chatTime = thanked.chatTime;
    for (const MemChatMessageItem& message : {asked, answered, thanked, welcomed}) add(message);
    // With equal times, the place in the file has to decide; otherwise an answer could come before
    // its question.
    EXPECT_THAT(savedWith("Bea"), ElementsAre("Trade stone?", "Gladly.", "Thanks.", "Welcome."));
    const auto lines = ChatUtil::getInitMainBottomMessage();
    ASSERT_EQ(lines.size(), 2);
    // The bar goes backwards, also within one second: "Thanks." and "Welcome." have the same time,
    // yet the later one leads.
    EXPECT_EQ(lines[0].chatMessage, "Welcome.");
    EXPECT_EQ(lines[1].chatMessage, "Thanks.");
}

TEST_F(ChatUtilTest, ARenameChangesOnlyThePlayersSide) {
    // The player is the sender here, so `userName` has to change.
    MemChatMessageItem mine = to("Bea", "a");
    MemChatMessageItem theirs = from("Bea", "b");
    // Here the player is the target, so `targetName` has to change and the sender's name must
    // stay.
    theirs.targetUid = kUserId;
    MemChatMessageItem aside = from("Cid", "c");
    // Neither name nor id on either side is the player's, so the rename has to leave this line
    // alone.
    aside.targetName = "Someone";
    aside.targetUid = 77;
    for (const auto& message : {mine, theirs, aside}) add(message);
    ChatUtil::onChangeUserName("Aldo");
    const Json::Value saved = file()["msg"];
    std::vector<std::pair<std::string, std::string>> names;
    for (const Json::Value& message : saved)
        names.emplace_back(message["userName"].asString(), message["targetName"].asString());
    // The order of the saved lines does not matter here, only the pairs of sender and target.
    EXPECT_THAT(names, testing::UnorderedElementsAre(std::pair<std::string, std::string>("Aldo", "Bea"),
                                                     std::pair<std::string, std::string>("Bea", "Aldo"),
                                                     std::pair<std::string, std::string>("Cid", "Someone")));
}

// A draft belongs to one player at a time: reading or writing with another `uid` drops all that
// was kept for the one before. Within a player, private drafts differ by partner and group drafts
// by room.
TEST_F(ChatUtilTest, DraftsAreKeptByChannelPartnerAndRoomForOnePlayer) {
    using enum ChatChannelType;
    ChatUtil::setChatDraft(kUserId, World, 0, "", "w");
    ChatUtil::setChatDraft(kUserId, Private, 0, "Bea", "to Bea");
    ChatUtil::setChatDraft(kUserId, Group, 4, "", "room 4");
    // This channel and `GroupInput` keep no drafts: the text is dropped, and reading it back gives
    // an empty one.
    ChatUtil::setChatDraft(kUserId, CrossServer, 0, "", "lost");
    ChatUtil::setChatDraft(kUserId, GroupInput, 4, "", "lost");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId, World, 0, ""), "w");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId, Union, 0, ""), "");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId, Private, 0, "Bea"), "to Bea");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId, Private, 0, "Cid"), "");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId, Group, 4, ""), "room 4");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId, CrossServer, 0, ""), "");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId, GroupInput, 4, ""), "");

    // Setting an empty text takes the draft away.
    ChatUtil::setChatDraft(kUserId, Private, 0, "Bea", "");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId, Private, 0, "Bea"), "");
    // This read is not free of effects: it makes the other player the current one, which the next
    // line relies on.
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId + 1, World, 0, ""), "");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId, World, 0, ""), "") << "another player's turn forgot them";

    ChatUtil::setChatDraft(kUserId, Group, 4, "", "room 4");
    // A write changes the player just as a read does, so "room 4" is gone, and the new text is
    // kept for its writer.
    ChatUtil::setChatDraft(kUserId + 1, Union, 0, "", "theirs");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId + 1, Union, 0, ""), "theirs") << "kept for the one who wrote it";
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId + 1, Group, 4, ""), "") << "writing as another player forgot the rest";
    ChatUtil::setChatDraft(kUserId + 1, Union, 0, "", "");
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId + 1, Union, 0, ""), "");
    ChatUtil::setChatDraft(kUserId + 1, Private, 0, "Bea", "to Bea");
    ChatUtil::clearDraft();
    EXPECT_EQ(ChatUtil::getChatDraft(kUserId + 1, Private, 0, "Bea"), "");
}

}  // namespace
