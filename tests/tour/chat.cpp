#include <tuple>

#include "data/DataManager.h"
#include "features/chat/ChatRules.h"
#include "features/chat/MainChatDialog.h"
#include "features/chat/private/MainChatPrivatePanel.h"
#include "features/chat/private/PrivateChatSendDialog.h"
#include "tour/Tour.h"
#include "util/ServerClock.h"

namespace {

/// `unionId` -1 sends it to the player.
MemChatMessageItem said(const char* name, const char* text, int minutesAgo, int unionId = 0) {
    constexpr int kMinute = 60;
    MemChatMessageItem message{.chatMessage = text,
                               .chatTime = static_cast<int>(serverSeconds()) - minutesAgo * kMinute,
                               .userName = name,
                               .targetName = unionId < 0 ? data().user.name : std::string(),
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
    data().globalChat.messages = {
        said("Hrothgar", "Who trades iron for stone? I have plenty of iron to spare.", 42),
        said("Godric", "Fair weather to all the lords of Valtorre!", 30, 1),
        said("Wynn", "The roads to the east are safe again.", 12),
        said("Wynn", "[emoji_laugh]", 11),
        said("Sibyl", "Build farms early. An army eats a lot, and a hungry army deserts.", 5, 1),
    };
    data().globalChat.messages.push_back(
        chat::createMyMessage("I have stone to trade for iron.", ChatChannelType::World, ""));
    data().privateChatMap.clear();
    data().privateUnreadMap.clear();
    for (const auto& [name, text, minutes] : {std::tuple{"Sibyl", "Will you join us at the tower tonight?", 3},
                                              std::tuple{"Godric", "Thank you for the help with the walls.", 50},
                                              std::tuple{"Morwen", "Are the roads to Briarholt safe?", 240}}) {
        data().addPrivateChatItem(said(name, text, minutes, -1));
    }
}

MainChatDialog* showChat(ChatTabIndex tab) {
    fillChannels();
    return openDialog<MainChatDialog>(tab);
}

}  // namespace

const tour::Feature feature("chat",
                            {
                                {"world", [] { showChat(ChatTabIndex::World); }},
                                {"alliance", [] { showChat(ChatTabIndex::Union); }},
                                {"private", [] { showChat(ChatTabIndex::Private); }},
                                {"conversation",
                                 [] {
                                     if (MainChatPrivatePanel* tab = showChat(ChatTabIndex::Private)->privatePanel()) {
                                         tab->openTalk("Sibyl");
                                     }
                                 }},
                                {"write", [] { openDialog<PrivateChatSendDialog>(std::string("Sibyl")); }},
                            });
