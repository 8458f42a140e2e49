/*
 * Fills the chat stores with fixed messages and opens the chat's windows on them, one tour scene
 * at a time. fillChannels() lays down the world and private lines; showShares() and showNotices()
 * call it too, then put their own list into one channel. The stores are filled before the dialog
 * opens, so that it starts on these lines. The scenes for sharing, packets and flowers open their
 * dialogs directly, with goods and places made up here.
 */
#include <tuple>

#include "data/PacketGoodsManager.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/chat/ChannelPanel.h"
#include "features/chat/ChatEmotionPanel.h"
#include "features/chat/ChatMessageInputPanel.h"
#include "features/chat/ChatRules.h"
#include "features/chat/MainChatDialog.h"
#include "features/chat/group/GroupCreateDialog.h"
#include "features/chat/private/MainChatPrivatePanel.h"
#include "features/chat/private/PrivateChatSendDialog.h"
#include "features/chat/reinforce/RequestReinforceDialog.h"
#include "features/chat/share/ChatSharePrivateDialog.h"
#include "features/chat/share/MainChatShareDialog.h"
#include "features/chat/share/MainPacketDetailDialog.h"
#include "features/chat/share/MainSendFlowerToFriendDialog.h"
#include "features/chat/share/MainSharePacketDialog.h"
#include "tour/Tour.h"
#include "util/ServerClock.h"

namespace {

/// `unionId` -1 sends it to the player.
MemChatMessageItem said(const char* name, const char* text, int minutesAgo, int unionId = 0) {
    // The union id decides where a line goes: -1 makes it Private and addressed to the player, 0
    // makes it World without a tag, and 1 makes it World with the tag TWR. The minutes also feed
    // the identity: "Wynn" at 12 gets a time 720 seconds back, face 2, id "Wynn12" and uid 912.
    // Two lines with the same name and minute would therefore share an id, and two people at the
    // same minute would share a uid.
    constexpr int kMinute = 60;
    MemChatMessageItem message{.chatMessage = text,
                               .chatTime = static_cast<int>(serverSeconds()) - minutesAgo * kMinute,
                               .userName = name,
                               .targetName = unionId < 0 ? writablePlayer().user.name : std::string(),
                               .unionTag = unionId > 0 ? "TWR" : "",
                               .face = minutesAgo % 10,
                               .id = std::string(name) + std::to_string(minutesAgo),
                               .uid = 900 + minutesAgo,
                               .unionId = std::max(unionId, 0),
                               .channel = unionId < 0 ? ChatChannelType::Private : ChatChannelType::World};
    message.sendSuccess = true;
    return message;
}

/// The same lines each time, whatever an earlier round left.
void fillChannels() {
    // Assigned rather than appended, which drops whatever was sent in an earlier scene. The lines
    // run from the oldest, 42 minutes ago, to the newest, and the player's own line follows at the
    // end.
    writableChat().globalChat.messages = {
        said("Hrothgar", "Who trades iron for stone? I have plenty of iron to spare.", 42),
        said("Godric", "Fair weather to all the lords of Valtorre!", 30, 1),
        said("Wynn", "The roads to the east are safe again.", 12),
        said("Wynn", "[emoji_laugh]", 11),
        said("Sibyl", "Build farms early. An army eats a lot, and a hungry army deserts.", 5, 1),
    };
    writableChat().globalChat.messages.push_back(
        chat::createMyMessage("I have stone to trade for iron.", ChatChannelType::World, ""));
    // Conversations and unread marks are cleared together, so that neither outlives the other
    // before the three talks are added again.
    writableChat().privateChatMap.clear();
    writableChat().privateUnreadMap.clear();
    for (const auto& [name, text, minutes] : {std::tuple{"Sibyl", "Will you join us at the tower tonight?", 3},
                                              std::tuple{"Godric", "Thank you for the help with the walls.", 50},
                                              std::tuple{"Morwen", "Are the roads to Briarholt safe?", 240}}) {
        writableChat().addPrivateChatItem(said(name, text, minutes, -1));
    }
}

/// The sandbox's realm begins with a bot's red packet, which the other bots have opened.
constexpr auto kSeededPacket = "1";
// A place is packed as y * 1000 + x: 236 * 1000 + 240 = 236240 is the cell (240, 236).
constexpr int kThornfield = 236 * 1000 + 240;

MemGood goodsOf(int gid, const char* name, const char* description, int count) {
    return {.name = name, .description = description, .gid = gid, .count = count};
}

/// The picker of the tab's input, open.
ChatEmotionPanel* showPicker(ChatTabIndex tab) {
    // The goods are set before the dialog opens: one kind of packet in stock and one with a count
    // of 0. Unlike showChat(), this leaves the channels' messages as they are.
    PacketGoodsManager::getInstance().refreshAllGoods(
        {goodsOf(200, "Gold Red Packet", "", 3), goodsOf(302, "Beer Red Packet", "", 0)});
    MainChatDialog* dialog = openDialog<MainChatDialog>(tab);
    ChannelPanel* panel = dialog ? dialog->channelPanel() : nullptr;
    // The dialog, its panel or the input may be missing. The result is then null and nothing is
    // shown, so callers must test it before narrowing the picker.
    ChatEmotionPanel* picker = panel && panel->input() ? panel->input()->emotionPanel() : nullptr;
    if (picker) picker->show();
    return picker;
}

MainChatDialog* showChat(ChatTabIndex tab) {
    fillChannels();
    return openDialog<MainChatDialog>(tab);
}

/// The world's channel with a red packet, a call for troops and a place shared in it.
MainChatDialog* showShares() {
    // Needed for the private chats; the world's lines it writes are replaced as a whole at the
    // end.
    fillChannels();
    MemChatMessageItem packet = said("Godric", "", 20, 1);
    packet.shareType = ChatShareType::RedPacket;
    // Replaces the id "Godric20" from said(), so that the line refers to the packet that the
    // sandbox holds.
    packet.id = kSeededPacket;
    // The ampersand is stored as an entity, so the scene also shows what the chat does with
    // escaped text.
    packet.inviteContent = "Gold for the bold &amp; the brave!";
    packet.packetGood = goodsOf(200, "Gold Red Packet", "", 1);
    MemChatMessageItem help = said("Sibyl", "", 8, 1);
    help.shareType = ChatShareType::UnionRequest;
    help.unionRequest = {.cityId = kThornfield, .cityName = "Thornfield", .helpType = ReinforcementNeed::Troops};
    MemChatMessageItem place = said("Wynn", "", 4);
    place.shareType = ChatShareType::Position;
    // The same place is given packed here and split in shareX and shareY; a new place must change
    // all three.
    place.data = kThornfield;
    place.shareX = 240;
    place.shareY = 236;
    place.inviteContent = "Iron here";
    writableChat().globalChat.messages = {packet, help, place};
    return openDialog<MainChatDialog>(ChatTabIndex::World);
}

/// The alliance's channel with the server's notices, a call for resources and a battle shared in it.
MainChatDialog* showNotices() {
    // This leaves the alliance's channel untouched. What clears old lines there is the assignment
    // at the end.
    fillChannels();
    MemChatMessageItem event = said("Godric", "", 50, 1);
    event.shareType = ChatShareType::Text;
    event.shareText = "Sibyl has joined the alliance.";
    MemChatMessageItem forged = said("Wynn", "", 40, 1);
    forged.shareType = ChatShareType::UnionArmor;
    forged.armor = {.name = "Helm of the North", .type = 3};
    MemChatMessageItem opened = said("Hrothgar", "", 30, 1);
    opened.shareType = ChatShareType::Goods;
    opened.good = goodsOf(0, "Gold", "", 500);
    MemChatMessageItem rare = said("Sibyl", "", 25, 1);
    rare.shareType = ChatShareType::GoodsList;
    rare.goodsList = {goodsOf(1, "Rune of Haste", "", 2), goodsOf(2, "Royal Seal", "", 1)};
    MemChatMessageItem war = said("Godric", "", 20, 1);
    war.shareType = ChatShareType::NationalWarBattle;
    war.nationalWarBattle = {.unionName = "The Tower", .battleId = 1};
    MemChatMessageItem help = said("Sibyl", "", 8, 1);
    help.shareType = ChatShareType::UnionRequest;
    // The leading 5 equals the number of pairs after it, so the two must stay in step when a pair
    // is added or dropped.
    help.unionRequest = {.cityId = kThornfield,
                         .cityName = "Thornfield",
                         .resNeed = "5,1,20000,2,15000,3,0,4,5000,5,8000",
                         .helpType = ReinforcementNeed::Resources};
    help.inviteContent = "The walls need stone and iron";
    MemChatMessageItem battle = said("Wynn", "", 3, 1);
    battle.shareType = ChatShareType::Battle;
    // The attacker's uid is the message's own, 900 + 3 = 903, which makes Wynn both the one who
    // shares the battle and its attacker. The resister's cell is packed like Thornfield's: 240 *
    // 1000 + 236 is (236, 240).
    battle.battleShare = {.battleId = 1,
                          .attackerUid = battle.uid,
                          .attackerCid = kThornfield,
                          .attackerName = "Wynn",
                          .resisterCid = 240 * 1000 + 236,
                          .resisterName = "Morwen"};
    battle.officepos = 13;
    // With a union id of 1, said() still chooses the World channel, so each message is moved to
    // Union here. The loop holds pointers in order to change the originals, and it must come
    // before the list below, which copies them.
    for (MemChatMessageItem* message : {&event, &forged, &opened, &rare, &war, &help, &battle}) {
        message->channel = ChatChannelType::Union;
    }
    writableChat().unionChat.messages = {event, forged, opened, rare, war, help, battle};
    return openDialog<MainChatDialog>(ChatTabIndex::Union);
}

}  // namespace

// Stands outside the unnamed namespace, yet a const at namespace scope has internal linkage, so it
// does not clash with the `feature` of the other tour files. The entries are positional: a name,
// an opener, the widgets to tap after it, and the state to start from.
const tour::Feature feature(
    "chat",
    {
        {"world", [] { showChat(ChatTabIndex::World); }},
        {"world-shares", showShares},
        {"alliance", [] { showChat(ChatTabIndex::Union); }},
        {"alliance-notices", showNotices},
        {"private", [] { showChat(ChatTabIndex::Private); }},
        {"conversation",
         [] {
             // The name must be one that fillChannels() adds, or the conversation has no line from
             // that person to show.
             if (MainChatPrivatePanel* tab = showChat(ChatTabIndex::Private)->privatePanel()) {
                 tab->openTalk("Sibyl");
             }
         }},
        {"write", [] { openDialog<PrivateChatSendDialog>(std::string("Sibyl")); }},
        {"share",
         [] {
             openDialog<MainChatShareDialog>(ChatShareType::Position, kThornfield,
                                             std::string("Thornfield at (240, 236)"));
         }},
        {"share-person",
         [] {
             openDialog<ChatSharePrivateDialog>(ShareTarget::Person, ChatShareType::Position, kThornfield,
                                                std::string("Meet me there."));
         }},
        {"share-mail",
         [] {
             openDialog<ChatSharePrivateDialog>(ShareTarget::Mail, ChatShareType::Report, 3,
                                                std::string("We won at the river."));
         }},
        {"share-packet",
         [] {
             openDialog<MainSharePacketDialog>(
                 goodsOf(200, "Gold Red Packet", "Shared in chat: the first five to open it share 500 gold.", 3),
                 ChatChannelType::World);
         }},
        {"packet-detail", [] { openDialog<MainPacketDetailDialog>(std::string(kSeededPacket)); }},
        {"groups", [] { showChat(ChatTabIndex::Group); }},
        {"group-room", [] { showChat(ChatTabIndex::Group); }, {"GroupChatItem/btn_check"}},
        {"group-members",
         [] { showChat(ChatTabIndex::Group); },
         {"GroupChatItem/btn_check", "GroupChatRoomContent/btn_manage"}},
        {"group-create", [] { openDialog<GroupCreateDialog>(); }},
        {"groups-long-name",
         [](GameDriver& game) {
             // The group is made through the real dialog instead of being written to a store, so
             // this opener has to log in before it can do anything else.
             game.launchAndLogIn();
             openDialog<GroupCreateDialog>();
             game.fill("GroupCreateDialog/edit", "The Wardens of the Far Northern Marches and Fells");
             game.tap("GroupCreateDialog/btn_send");
             // The dialog must be gone before the list opens; a list opened sooner might not have
             // the new group yet.
             game.waitGone("GroupCreateDialog");
             // Whatever else is still open is closed too, so that the Group tab comes up in a
             // fresh chat dialog.
             ViewController::getInstance().removeAllDialogs();
             showChat(ChatTabIndex::Group);
         },
         {},
         tour::From::Nothing},
        {"picker-world", [] { showPicker(ChatTabIndex::World); }},
        {"picker-alliance", [] { showPicker(ChatTabIndex::Union); }},
        {"picker-emotions",
         [] {
             // The picker is already showing in full here and is then narrowed to one kind.
             if (ChatEmotionPanel* picker = showPicker(ChatTabIndex::World)) picker->showEmojiOnly();
         }},
        {"picker-packets",
         [] {
             if (ChatEmotionPanel* picker = showPicker(ChatTabIndex::World)) picker->showPacketOnly();
         }},
        {"ask-help", [] { openDialog<RequestReinforceDialog>(); }},
        {"ask-help-troops",
         [] {
             // The plain "ask-help" scene keeps the type that the dialog starts with; this one
             // changes it after opening.
             if (auto* dialog = openDialog<RequestReinforceDialog>()) dialog->switchTo(RequestReinforceType::Troop);
         }},
        {"flowers",
         [] {
             openDialog<MainSendFlowerToFriendDialog>(
                 goodsOf(401, "Bunch of Roses", "Sent to a lord with a few words, to show your esteem.", 3));
         }},
    });
