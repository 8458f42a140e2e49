/*
 * Drives the chat, its bar, private talks and the mail through the running game, while a sandbox
 * plays the server and its bots speak. A line typed in the game travels to the sandbox's realm and
 * comes back as an echo, so the tests look at both ends: `saidIn` reads what the realm keeps,
 * `listHolds` and `shownAmong` what the list on screen holds. Translations, relaunches, the black
 * list and a second client are tried on top of this. Answers arrive with a delay, so a step that
 * depends on one waits for it first.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <unistd.h>

#include "data/stores/ChatStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/text/Font.h"
#include "engine/text/TextNode.h"
#include "engine/text/Utf8.h"
#include "features/chat/ChatMessageListView.h"
#include "features/chat/MainChatBar.h"
#include "features/chat/MainChatDialog.h"
#include "features/mail/MailDetailDialog.h"
#include "protocol/User.h"
#include "sandbox/game/Chat.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Realm.h"
#include "support/game/Ask.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "support/game/SecondClient.h"
#include "ui/ViewController.h"

namespace {

using sandbox::parts::chat::Channel;

/// A pictograph, or a part of one: a joiner, a picture selector.
bool isPictograph(char32_t character) {
    // The shield U+1F6E1 falls under the first range and the crossed swords U+2694 under the
    // second. The joiner U+200D and the selector U+FE0F lie outside both and are named singly, or
    // they would be left behind in the text once their pictograph is taken out.
    return character >= 0x1F000 || (character >= 0x2600 && character <= 0x27BF) || character == 0x200D ||
           character == 0xFE0F;
}

// Gives the text without its pictographs and leaves the rest as it is, spaces included: a name, a
// space and a shield becomes the name and the space. Comparing the result with the input therefore
// tells whether the text held a pictograph at all.
std::string withoutPictographs(std::string_view text) {
    std::string kept;
    // The loop has no step of its own, because `next` decodes one character and moves `at` past
    // it.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = engine::utf8::next(text, at);
        if (!isPictograph(character)) engine::utf8::append(kept, character);
    }
    return kept;
}

/// Each text on screen that holds a pictograph must draw its letters in the same room as it would without them: a
/// pictograph that no typeface has shows as nothing, neither as a box nor by cutting its neighbours short. Counts the
/// texts in `seen`.
std::vector<std::string> pictographFaults(int& seen) {
    std::vector<std::string> faults;
    const Screen screen;
    // The same text node can come up twice, once as the child of its label and once as an item
    // itself. Remembering the nodes keeps a text from being counted or reported again.
    std::set<const engine::TextNode*> checked;
    const auto textsOf = [](const engine::Node& node) {
        // A label draws its text with a node of its own, which has no name.
        std::vector<const engine::TextNode*> texts;
        if (const auto* text = dynamic_cast<const engine::TextNode*>(&node)) texts.push_back(text);
        for (const auto& child : node.children()) {
            if (const auto* text = dynamic_cast<const engine::TextNode*>(child.get())) texts.push_back(text);
        }
        return texts;
    };
    for (const Screen::Item& item : screen.items()) {
        for (const engine::TextNode* node : textsOf(*item.node)) {
            // The insertion comes first in the condition, so a node without pictographs is
            // remembered too and is not examined a second time.
            if (!checked.insert(node).second || withoutPictographs(node->text()) == node->text()) continue;
            ++seen;
            // The measure to compare with: a loose node with the same format and markup setting,
            // so that the missing pictographs are the one difference in its text.
            engine::TextNode plain({}, node->format());
            plain.setMarkupEnabled(node->isMarkupEnabled());
            plain.setText(withoutPictographs(node->text()));
            const auto& drawn = node->layout().glyphs();
            // The three checks are independent, so one bad text may be reported up to three times,
            // each time with its path and its words.
            if (node->isElided()) faults.push_back(item.path() + " is cut short: " + node->text());
            if (std::ranges::any_of(drawn, [](const auto& glyph) { return glyph.index == engine::kNoGlyph; }))
                faults.push_back(item.path() + " draws a box: " + node->text());
            // A joiner or a picture selector may stand as a blank glyph of no width.
            if (drawn.size() < plain.layout().glyphs().size() ||
                std::abs(node->shownTextSize().width - plain.shownTextSize().width) > 1)
                faults.push_back(
                    item.path() +
                    fmt::format(" is not drawn as its letters alone ({} glyphs and {:.1f} wide, not {} and {:.1f}): ",
                                drawn.size(), node->shownTextSize().width, plain.layout().glyphs().size(),
                                plain.shownTextSize().width) +
                    node->text());
        }
    }
    return faults;
}

// Gives the chat tests their shorthand for speaking, for bots that speak, and for reading the
// realm and the list on show. The helpers that read the list need a chat dialog that is open on a
// message list.
class ChatJourneyTest : public CityJourneyTest {
protected:
    // Most tests never make this folder; `remove_all` on a path that does not exist does nothing.
    // The destructor's body runs before the members are destroyed, so the path is still valid
    // here.
    ~ChatJourneyTest() override { std::filesystem::remove_all(otherFolder); }

    void openChat() {
        game.tap("MainChatBar/btn_chat");
        game.wait("MainChatDialog");
        // The dialog is up before its content has settled, so typing at once could come too early.
        game.sleep(1);
    }
    /// Types into the input of the panel on show and sends.
    void say(std::string_view text) {
        game.fill("MainChatDialog/ChatMessageInputPanel/edit", text);
        game.tap("MainChatDialog/ChatMessageInputPanel/btn_send");
    }
    /// The texts that the sandbox keeps of that channel, oldest first.
    std::vector<std::string> saidIn(Channel channel) {
        std::vector<std::string> texts;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const auto& line : realm.parts.chat.lines) {
                if (line.channel == channel) texts.push_back(line.userName + ": " + line.text);
            }
        });
        return texts;
    }
    /// As `Isolde` of the player's alliance, or another bot.
    void botSays(const char* bot, Channel channel, const char* text) {
        game.sandbox().withRealm(
            [&](sandbox::Realm& realm) { sandbox::say(realm, *realm.findByName(bot), channel, text); });
    }
    ChatMessageListView& shownList() { return game.find<ChatMessageListView>("MainChatDialog/ChatMessageListView"); }
    // True once the line is in the list and marked as sent. A line of the player's that still
    // waits for its echo gives false, so this can be polled until the echo is there. The first row
    // with that text decides, so a test should use words that appear once.
    bool listHolds(const std::string& text) {
        ChatMessageListView& list = shownList();
        for (int i = 0; i < list.count(); ++i) {
            if (list.entry(i).message.chatMessage == text) return list.entry(i).message.sendSuccess;
        }
        return false;
    }

    /// The texts of the list on show, as its rows stand, oldest first, of those that are among `wanted`.
    std::vector<std::string> shownAmong(const std::vector<std::string>& wanted) {
        std::vector<std::string> shown;
        ChatMessageListView& list = shownList();
        for (int i = 0; i < list.count(); ++i) {
            const std::string& text = list.entry(i).message.chatMessage;
            if (std::find(wanted.begin(), wanted.end(), text) != wanted.end()) shown.push_back(text);
        }
        return shown;
    }
    /// The game quits, and the sandbox starts again from what it saved.
    void relaunch() {
        game.shutDown();
        game.sandbox().withRealm([](sandbox::Realm& realm) { realm = sandbox::readRealm(sandbox::toJson(realm)); });
        game.launchAndLogIn();
    }

    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path otherFolder = testing::TempDir() + "valtorre-chat-second-" + std::to_string(::getpid());
};

TEST_F(ChatJourneyTest, TheWorldAndTheAllianceHearEachOtherAndTheBarFollows) {
    openChat();
    // The angle brackets are there on purpose: they must reach the realm and the list just as
    // typed.
    say("Hail, <lords> of the valley!");
    game.waitUntil("the echo", [&] { return listHolds("Hail, <lords> of the valley!"); });
    EXPECT_THAT(saidIn(Channel::World), testing::Contains("Edmund: Hail, <lords> of the valley!"));

    botSays("Wynn", Channel::World, "Well said, Edmund.");
    game.waitUntil("the answer", [&] { return listHolds("Well said, Edmund."); });
    game.tap("MainChatDialog/text=Alliance");
    game.sleep(1);
    say("Tower, to arms!");
    game.waitUntil("the alliance's echo", [&] { return listHolds("Tower, to arms!"); });
    EXPECT_THAT(saidIn(Channel::Alliance), testing::Contains("Edmund: Tower, to arms!"));

    // A ban closes the channel, which the dialog learns as it opens.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.parts.chat.union1 = 1; });
    game.back();
    game.waitGone("MainChatDialog");
    auto& bar = game.find<MainChatBar>("MainChatBar");
    // The alliance's tab was the last one open, yet the bar stands on the world. The steps below
    // rely on that: a line in the alliance can count as news only while the bar shows another
    // channel.
    EXPECT_EQ(bar.channel(), MainChatBar::Slot::World);
    EXPECT_THAT(bar.lines(MainChatBar::Slot::World)[1], testing::HasSubstr("Well said, Edmund."));
    botSays("Isolde", Channel::Alliance, "Ready at the gate.");
    game.sleep(1);
    EXPECT_TRUE(bar.hasNews(MainChatBar::Slot::Union));
    game.tap("MainChatBar/btn_switch_channel");
    EXPECT_THAT(bar.lines(MainChatBar::Slot::Union)[1], testing::HasSubstr("Ready at the gate."));
    game.tap("MainChatBar/btn_chat");
    game.wait("MainChatDialog");
    // The dialog opens on the alliance this time, following the bar's channel, so the next line
    // goes to the closed channel without a tap on a tab.
    game.sleep(1.5);
    say("Can anyone hear me?");
    game.wait("text=You may not speak in this channel for now.");
    // The notice on screen is not enough: the realm must not have kept the line either.
    EXPECT_THAT(saidIn(Channel::Alliance), testing::Not(testing::Contains("Edmund: Can anyone hear me?")));
}

TEST_F(ChatJourneyTest, PictographsInNamesChatAndMailShowAsNothingAndTheWordsAroundThemStayWhole) {
    // A shield followed by the selector that asks for its picture form, so the name covers a
    // pictograph made of two characters.
    const std::string name = "Isolde \U0001F6E1\uFE0F";
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        // The renaming comes first, because the mail's sender is then looked up by the new name.
        // It is done before the chat opens, so that the lines and the mail carry it.
        realm.findByName("Isolde")->user.name = name;
        sandbox::deliverMail(
            *realm.findByName("Edmund"), realm.findByName(name),
            {.title = "News \U0001F4DC", .content = "The river \U0001F30A is ours \U0001F468\u200D\U0001F469"},
            realm.findByName("Edmund")->now);
    });
    // One counter runs through the whole test. Faults alone prove little, since a screen without
    // pictographs has none, so the count shows that there was something to check.
    int seen = 0;
    openChat();
    say("Onward \u2694\uFE0F\U0001F3F0 to the ford");
    game.waitUntil("the echo", [&] { return listHolds("Onward \u2694\uFE0F\U0001F3F0 to the ford"); });
    game.tap("MainChatDialog/text=Alliance");
    game.sleep(1);
    botSays(name.c_str(), Channel::Alliance, "Ready \U0001F600 at the gate");
    game.waitUntil("the bot's line", [&] { return listHolds("Ready \U0001F600 at the gate"); });
    EXPECT_THAT(pictographFaults(seen), testing::IsEmpty());
    // The bot's line and its name are two texts, each with a pictograph of its own.
    EXPECT_GE(seen, 2) << "the line and its speaker's name";

    game.back();
    game.waitGone("MainChatDialog");
    game.sleep(1);
    // As `seen` only grows, the count from before is kept, and the check asks for more than that.
    const int beforeBar = seen;
    EXPECT_THAT(pictographFaults(seen), testing::IsEmpty());
    EXPECT_GT(seen, beforeBar) << "the chat bar's lines";

    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog");
    game.tap("MainMailDialog/text=Inbox");
    game.wait("MainMailDialog/text=News \U0001F4DC");
    EXPECT_THAT(pictographFaults(seen), testing::IsEmpty());
    game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    game.wait("MailDetailDialog/text=News \U0001F4DC");
    const int beforeDetail = seen;
    EXPECT_THAT(pictographFaults(seen), testing::IsEmpty());
    EXPECT_GE(seen, beforeDetail + 2) << "the mail's title, text and sender";
}

TEST_F(ChatJourneyTest, WhatWasSaidInTheWorldAndTheAllianceIsThereInOrderAfterARelaunch) {
    // Three lines for the world and two for the alliance, spoken in turn by the player and a bot.
    // Each is waited for before the next is said, so their order is fixed and can be compared
    // afterwards.
    const std::vector<std::string> world{"Who rides east tonight?", "The east road is clear.", "Then I ride."};
    const std::vector<std::string> alliance{"Tower, to the gate.", "The gate is held."};
    openChat();
    say(world[0]);
    game.waitUntil("the echo", [&] { return listHolds(world[0]); });
    botSays("Wynn", Channel::World, world[1].c_str());
    game.waitUntil("Wynn's answer", [&] { return listHolds(world[1]); });
    game.sleep(2);  // the input takes a line every two seconds
    say(world[2]);
    game.waitUntil("the second echo", [&] { return listHolds(world[2]); });
    game.tap("MainChatDialog/text=Alliance");
    game.sleep(1);
    say(alliance[0]);
    game.waitUntil("the alliance's echo", [&] { return listHolds(alliance[0]); });
    botSays("Godric", Channel::Alliance, alliance[1].c_str());
    game.waitUntil("Godric's answer", [&] { return listHolds(alliance[1]); });

    // From here on whatever the lists show was loaded anew, as both the client and the realm have
    // been rebuilt.
    relaunch();
    openChat();
    // Waits for the number of lines first, so that the comparison of the order does not run on a
    // list that is half filled.
    game.waitUntil("the world's lines", [&] { return shownAmong(world).size() == world.size(); });
    EXPECT_EQ(shownAmong(world), world);
    EXPECT_TRUE(listHolds(world[0])) << "the player's own line, as sent";
    game.tap("MainChatDialog/text=Alliance");
    game.waitUntil("the alliance's lines", [&] { return shownAmong(alliance).size() == alliance.size(); });
    EXPECT_EQ(shownAmong(alliance), alliance);

    // The city's state, as a change of city asks for it, brings no line twice.
    ask(game, VTProtocol::User::GetCityInfoRequest{.cityId = writableCity().getCurrentCityId()});
    // Counts in the client's store and not on screen, so a line stored twice is found even if the
    // list were to show it once.
    EXPECT_EQ(std::count_if(writableChat().globalChat.messages.begin(), writableChat().globalChat.messages.end(),
                            [&](const MemChatMessageItem& line) { return line.chatMessage == world[1]; }),
              1);
}

TEST_F(ChatJourneyTest, ABlackListedBotIsNotHeardInPrivateAndItsWorldLinesAreHidden) {
    // Empties the client's store of the lines that were there at the start, so that the counts
    // below mean the lines of this test: one row is Wynn's.
    writableChat().globalChat.messages.clear();
    openChat();
    botSays("Wynn", Channel::World, "Buy my stone!");
    game.waitUntil("Wynn's line", [&] { return shownList().count() == 1; });
    // With a single row in the list, the face that this path finds is Wynn's.
    game.tap("MainChatDialog/ChatMessagePanel/pnl_user_avatar/face");
    game.wait("UserRankInfoDialog/text=Wynn");
    game.tap("UserRankInfoDialog/btn_blacklist");
    game.sleep(1);
    game.tap("UserRankInfoDialog/btn_close");
    game.waitGone("UserRankInfoDialog");
    game.tap("MainChatDialog/btn_black");
    game.wait("BlackListDialog/text=Wynn");
    EXPECT_TRUE(game.isShown("BlackListDialog/text=Ravens of the North")) << "his alliance, by its name";
    game.tap("BlackListDialog/img_title_bg/btn_close");
    game.waitGone("BlackListDialog");

    botSays("Wynn", Channel::World, "Buy my stone, I said!");
    // Sibyl speaks after Wynn, so once her line is shown, his has had its chance to appear and its
    // absence means something.
    botSays("Sibyl", Channel::World, "Stone is cheap this week.");
    game.waitUntil("Sibyl's line", [&] { return listHolds("Stone is cheap this week."); });
    // Wynn's first line and Sibyl's make 2; with his second line shown it would be 3.
    EXPECT_EQ(shownList().count(), 2) << "Wynn's second line is not shown";

    game.tap("MainChatDialog/text=Private");
    game.tap("MainChatPrivatePanel/pnl_header/btn_back");
    game.fill("PrivateChatSendDialog/img_name_back/edit", "Wynn");
    game.fill("PrivateChatSendDialog/img_message_back/edit", "Stone, then?");
    game.tap("PrivateChatSendDialog/btn_send");
    game.waitGone("PrivateChatSendDialog");
    // The test expects that nothing arrives, and there is no sign of that to wait for, so it gives
    // the answer time to come.
    game.sleep(2);
    // The bot's answer is in the realm, so the checks below show that it was held back from the
    // player and not that it was never given.
    EXPECT_THAT(saidIn(Channel::Private), testing::Contains(testing::StartsWith("Wynn: "))) << "he did answer";
    EXPECT_EQ(writableChat().getUnreadNumberByName("Wynn"), 0);
    const ChatList* talk = writableChat().getPrivateChatListByName("Wynn");
    // Ends the test here if there is no talk, since the next line reads through the pointer.
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->size(), 1u) << "the player's own line alone";
}

TEST_F(ChatJourneyTest, APrivateTalkWithABotIsKeptAcrossARestart) {
    openChat();
    game.tap("MainChatDialog/text=Private");
    game.tap("MainChatPrivatePanel/pnl_header/btn_back");
    game.fill("PrivateChatSendDialog/img_name_back/edit", "Godric");
    game.fill("PrivateChatSendDialog/img_message_back/edit", "Will you trade stone?");
    game.tap("PrivateChatSendDialog/btn_send");
    game.waitGone("PrivateChatSendDialog");
    // Sending leaves no unread line of one's own, so a count of 1 is the bot's answer.
    game.waitUntil("Godric's answer", [] { return writableChat().getUnreadNumberByName("Godric") == 1; });
    game.tap("MainChatPrivatePanel/PrivatePanelItem/btn_check");
    game.wait("PrivateChatDialog");
    game.sleep(1);
    // Opening the talk marks it as read: the count falls from 1 to 0.
    EXPECT_EQ(writableChat().getUnreadNumberByName("Godric"), 0);
    ChatMessageListView& talk = game.find<ChatMessageListView>("PrivateChatDialog/ChatMessageListView");
    ASSERT_EQ(talk.count(), 2);
    EXPECT_EQ(talk.entry(0).message.chatMessage, "Will you trade stone?");
    // The bot addresses the player by name, which tells its answer from the player's own question.
    EXPECT_THAT(talk.entry(1).message.chatMessage, testing::HasSubstr("Edmund"));

    // Unlike `relaunch`, this leaves the sandbox's realm as it is and starts the client again.
    game.launchAndLogIn();
    const ChatList* kept = writableChat().getPrivateChatListByName("Godric");
    // Both assertions guard the read of `front()` below: the talk must exist and hold the question
    // and its answer.
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->size(), 2u);
    EXPECT_EQ(kept->front().chatMessage, "Will you trade stone?") << "the question before its answer";
    openChat();
    game.tap("MainChatDialog/text=Private");
    game.wait("MainChatPrivatePanel/PrivatePanelItem/text=Godric");
    game.tap("MainChatPrivatePanel/PrivatePanelItem/btn_delete");
    game.sleep(1);
    EXPECT_FALSE(game.isShown("MainChatPrivatePanel/PrivatePanelItem/text=Godric"));
    // The row's removal must reach the store as well, not just the panel.
    EXPECT_FALSE(writableChat().getPrivateChatListByName("Godric"));
}

TEST_F(ChatJourneyTest, AFailedTranslationKeepsTheTextAndMayBeAskedForAgain) {
    writableChat().globalChat.messages.clear();
    openChat();
    botSays("Wynn", Channel::World, "Bonjour, seigneurs");
    game.waitUntil("the line", [&] { return shownList().count() == 1; });
    // A reference into the list on show, so the checks below follow the row as it changes. It may
    // be used only as long as this list lives, which is why the steps after the change of tab ask
    // `shownList()` again.
    const ChatEntry& entry = shownList().entry(0);

    game.sandbox().setSwitches({.translatorFails = true});
    game.tap("MainChatDialog/ChatMessagePanel/btn_translate");
    // The tap sets the row to translating; the wait ends when the failed answer has cleared that
    // mark. After this the row must look as if nothing had been asked, so that a new tap asks
    // again.
    game.waitUntil("the refusal", [&] { return !entry.translating; });
    EXPECT_FALSE(entry.translated);
    EXPECT_EQ(entry.message.translateText, "");
    EXPECT_TRUE(game.isShown("MainChatDialog/ChatMessagePanel/text=Bonjour, seigneurs"));

    // The default switches bring the translation service back.
    game.sandbox().setSwitches({});
    game.tap("MainChatDialog/ChatMessagePanel/btn_translate");
    game.waitUntil("the translation", [&] { return entry.translated; });
    // The sandbox's translation contains the original words, so the test looks for them inside it
    // instead of comparing the whole.
    EXPECT_THAT(entry.message.translateText, testing::HasSubstr("Bonjour, seigneurs"));
    // A tap on a translated row turns it back. Nothing is asked of the service for this, so the
    // check follows without a wait.
    game.tap("MainChatDialog/ChatMessagePanel/btn_translate");
    EXPECT_FALSE(entry.translated);

    // The message keeps its translation: its row in a new view switches at once, with the service down.
    const std::string translation = entry.message.translateText;
    game.sandbox().setSwitches({.translatorFails = true});
    game.tap("MainChatDialog/text=Alliance");
    game.tap("MainChatDialog/text=World");
    game.waitUntil("the line again", [&] { return shownList().count() == 1; });
    game.tap("MainChatDialog/ChatMessagePanel/btn_translate");
    game.wait("MainChatDialog/ChatMessagePanel/text=" + translation);
    EXPECT_TRUE(shownList().entry(0).translated);
}

TEST_F(ChatJourneyTest, APacketsCardIsTranslatedInItsRowAndGivenBack) {
    writableChat().globalChat.messages.clear();
    openChat();
    constexpr int kGoldPacket = 200;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& wynn = *realm.findByName("Wynn");
        // Wynn is given one packet of this kind first, so that he has the one he shares.
        ++wynn.goods[kGoldPacket];
        sandbox::sharePacket(realm, wynn, Channel::World, kGoldPacket, "Bonne chance");
    });
    game.waitUntil("the packet", [&] { return shownList().count() == 1; });
    // Reads the label anew at each call, so it can be polled and compared before and after the
    // translation.
    const auto card = [&] { return game.text("MainChatDialog/ChatMessagePanel/ChatPacketContentPanel/lbl_content"); };
    EXPECT_EQ(card(), "Bonne chance");
    game.tap("MainChatDialog/ChatMessagePanel/btn_translate");
    game.waitUntil("the translation", [&] { return shownList().entry(0).translated; });
    // Different from the original and yet containing it: this shows that the card itself, and not
    // just the row's mark, took the translation.
    EXPECT_NE(card(), "Bonne chance");
    EXPECT_THAT(card(), testing::HasSubstr("Bonne chance"));
    game.tap("MainChatDialog/ChatMessagePanel/btn_translate");
    game.waitUntil("the original", [&] { return card() == "Bonne chance"; });
}

TEST_F(ChatJourneyTest, AMailsTranslationIsKeptForTheNextReading) {
    // The accented letters take more than one byte each in UTF-8, so the mail also checks that
    // such text comes through whole.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::deliverMail(*realm.findByName("Edmund"), realm.findByName("Sibyl"),
                             {.title = "Des nouvelles", .content = "La rivière est à nous"},
                             realm.findByName("Edmund")->now);
    });
    // Called twice, before and after the service goes down. It starts from the bottom bar, so no
    // dialog may be open over the city.
    const auto openNewest = [&] {
        game.tap("MainBottomBar/btn_btm_mail");
        game.wait("MainMailDialog");
        game.tap("MainMailDialog/text=Inbox");
        game.wait("MainMailDialog/text=Des nouvelles");
        // The newest comes first.
        game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
        game.wait("MailDetailDialog/text=Des nouvelles");
    };
    const auto content = [&] { return game.text("MailDetailDialog/text_content"); };
    openNewest();
    EXPECT_EQ(content(), "La rivière est à nous");
    game.tap("MailDetailDialog/btn_translate");
    game.waitUntil("the translation", [&] { return content() != "La rivière est à nous"; });
    // Kept to compare with the second reading, which must show the very same words.
    const std::string translated = content();
    // Closes the mail and the list behind it in one step, so that `openNewest` can start from the
    // bottom bar again.
    ViewController::getInstance().removeAllDialogs();
    game.waitGone("MailDetailDialog");

    // The service is down now, but the mail's translation was kept.
    game.sandbox().setSwitches({.translatorFails = true});
    openNewest();
    EXPECT_EQ(content(), "La rivière est à nous") << "a mail opens on its own words";
    game.tap("MailDetailDialog/btn_translate");
    game.waitUntil("the kept translation", [&] { return content() == translated; });
}

TEST_F(ChatJourneyTest, TwoRealPlayersReadWhatTheOtherWrites) {
    // Connects a second game to the same sandbox, with a folder of its own so that the two do not
    // share saved files.
    SecondClient other(game.sandbox(), otherFolder);
    other.logIn();
    // The second player opens the chat on the world, writes, and reads. The second game takes touches by the design
    // points of the chat bar's open key, and of the input line's field and send button above the bottom bar.
    other.run("tap 554 172");
    other.run("sleep 1");
    other.run("tap 284 266");
    other.run("type Greetings from the second lord");
    other.run("tap 636 266");
    other.run("sleep 1");
    openChat();
    game.waitUntil("the second player's line",
                   [&] { return game.isShown("MainChatDialog/text=Greetings from the second lord"); });

    say("Welcome, neighbour!");
    game.waitUntil("the echo", [&] { return listHolds("Welcome, neighbour!"); });
    // Looks for the words in the printed tree of the second game's screen. They are plain ASCII
    // without quotes or backslashes, so they stand in that print unchanged.
    const auto readsWelcome = [&] {
        other.run("sleep 1");
        return other.read("tree").toStyledString().find("Welcome, neighbour!") != std::string::npos;
    };
    bool read = false;
    // Up to ten tries with a second's pause in each, so the line has about ten seconds to arrive;
    // the loop stops at the first success.
    for (int tries = 0; tries < 10 && !read; ++tries) read = readsWelcome();
    EXPECT_TRUE(read);
}

}  // namespace
