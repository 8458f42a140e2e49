/*
 * Drives the chat's screens as a player of alliance 1: the main dialog with its channels, the
 * private talks, the writing dialog and the bar at the bottom of the main screen. Tests put
 * messages into the chat store or deliver them with receive(), open a tab, let time pass until the
 * rows exist, and then read entries, labels, positions and requests. A message the player sends
 * appears at once and is confirmed later by an echo with the same text. The pure rules in the chat
 * namespace, such as the button's title or a notice's words, are checked directly next to the
 * widgets that use them. The order of steps matters throughout: forget() comes before the tap
 * whose requests are counted, and advance() before a created row is asked for.
 */
#include "app/ChatEmotionManager.h"
#include "app/events/Chat.h"
#include "app/settings/Settings.h"
#include "data/EquipmentUtil.h"
#include "data/PacketGoodsManager.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChannelPanel.h"
#include "features/chat/ChatMessageInputPanel.h"
#include "features/chat/ChatMessageListView.h"
#include "features/chat/ChatMessagePanel.h"
#include "features/chat/ChatRules.h"
#include "features/chat/MainChatBar.h"
#include "features/chat/MainChatDialog.h"
#include "features/chat/private/MainChatPrivatePanel.h"
#include "features/chat/private/PrivateChatDialog.h"
#include "features/chat/private/PrivateChatSendDialog.h"
#include "features/chat/share/MainPacketDetailDialog.h"
#include "routes/Chat.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/types/Battle.h"
#include "ui/dialog/types/Chat.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

constexpr auto kSend = "img_back/btn_send";

/// The player Aldric of the first alliance, "TWR", with the chat dialog to open.
class ChatViewsTest : public HandlerTest {
protected:
    ChatViewsTest() {
        // The city loads the emotions' sheet before any of its screens.
        director.spriteFrames().loadSheet(ChatEmotionManager::kSheet);
        // Alliance 1 is the player's own. Messages from alliance 2, the default of line(),
        // therefore come from strangers, which decides the colour of the name in the bar.
        writablePlayer().user.unionId = 1;
        writableAlliance().unionInfo.tag = "TWR";
    }
    ~ChatViewsTest() override { PacketGoodsManager::getInstance().clear(); }

    /// A notice of the alliance's, of the kind and id, as the server tells it in the speaker's name.
    static MemChatMessageItem noticeBy(const std::string& name, ChatShareType type, const char* id) {
        // The text stays empty, as a notice's words are made from its kind and data. The id that
        // line() derives is replaced, because name and empty text would give several notices of
        // one speaker the same id.
        MemChatMessageItem message = line(name, "", 1);
        message.shareType = type;
        message.id = id;
        return message;
    }

    // A received message that is already confirmed, written by uid 50, who is not the player. Its
    // id is name plus text, so a test that needs two alike messages told apart has to set the ids
    // itself.
    static MemChatMessageItem line(const std::string& name, const std::string& text, int unionId = 2) {
        MemChatMessageItem message{.chatMessage = text,
                                   .chatTime = static_cast<int>(serverSeconds()),
                                   .userName = name,
                                   .id = name + text,
                                   .uid = 50,
                                   .unionId = unionId};
        message.sendSuccess = true;
        return message;
    }

    MainChatDialog* openChat(ChatTabIndex tab) {
        auto* dialog = openDialog<MainChatDialog>(tab);
        // Gives the dialog time to open. Rows may need longer, which is why many tests advance
        // once more before asking for one.
        advance(0.6f);
        return dialog;
    }
    static ChatDialogBase* panelOf(MainChatDialog* dialog) { return dialog->channelPanel(); }

    void send(ChatMessageInputPanel* input, const std::string& text) {
        // Goes through the field and the button as a player would, so the checks on bans, alliance
        // and pace apply.
        input->find<EditText>("img_back/pnl_input_size/edit")->setText(text);
        tapOn(input, kSend);
    }
    /// The next send comes in a second of its own.
    static void waitASecond() {
        constexpr int kLater = 2;
        // Shifts the server's clock two seconds on from its present reading without running any
        // frames, so nothing on the screen moves.
        ServerClock::getInstance().calibrateTimeOffset(serverSeconds() + kLater, serverSeconds() + kLater);
    }
    /// The widgets of a kind below a widget, in drawing order.
    template <class T>
    static std::vector<T*> below(engine::Widget& widget) {
        // A match is listed before the matches inside it, and the search goes on below a match as
        // well. The order lets a test compare what is drawn from first to last.
        std::vector<T*> found;
        for (engine::Widget* child : widget.widgetChildren()) {
            if (auto* each = dynamic_cast<T*>(child)) found.push_back(each);
            for (T* deeper : below<T>(*child)) found.push_back(deeper);
        }
        return found;
    }
    // Reads the entries that the list holds, whether or not a row has been created for them.
    static std::vector<std::string> texts(const ChatMessageListView& list) {
        std::vector<std::string> shown;
        for (int i = 0; i < list.count(); ++i) shown.push_back(list.entry(i).message.chatMessage);
        return shown;
    }
};

TEST_F(ChatViewsTest, AChannelOpensOnItsNewestTwelveAndEachPullAddsSixOlder) {
    for (int i = 0; i < 30; ++i) writableChat().globalChat.messages.push_back(line("Bea", std::to_string(i)));
    writableChat().globalChat.unreadCount = 30;
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    ASSERT_TRUE(world);
    // Of the messages "0" to "29" the newest twelve are "18" to "29", so the first entry reads
    // "18". Opening the channel also sets its unread count to zero.
    EXPECT_EQ(world->list()->count(), 12);
    EXPECT_EQ(world->list()->entry(0).message.chatMessage, "18");
    EXPECT_EQ(writableChat().globalChat.unreadCount, 0);
    // Each pull adds six until the thirty are there. The fourth pull finds nothing older and must
    // leave the count at 30.
    for (const int shown : {18, 24, 30, 30}) {
        world->pullOlder();
        EXPECT_EQ(world->list()->count(), shown);
    }
    EXPECT_EQ(world->list()->entry(0).message.chatMessage, "0");
}

TEST_F(ChatViewsTest, OlderRowsComeInAboveWithoutMovingTheNewest) {
    for (int i = 0; i < 30; ++i) writableChat().globalChat.messages.push_back(line("Bea", std::to_string(i)));
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    // Where the bottom of the newest row stands on the screen, or -1 while that row has not been
    // created. The index is worked out on each call, as the older rows push the newest one further
    // down the list.
    const auto newestAt = [&] {
        engine::Widget* row = world->list()->list()->getCreatedWidgetAt(world->list()->count() - 1);
        return row ? row->convertToWorldSpace({0, 0}).y : -1.f;
    };
    const float before = newestAt();
    // Without this a row missing before and after would compare -1 with -1 and pass.
    ASSERT_GT(before, 0);
    world->pullOlder();
    advance(1);
    EXPECT_FLOAT_EQ(newestAt(), before);
}

TEST_F(ChatViewsTest, AnOwnMessageWaitsForTheEchoOfItsTextAndGoesOutOnceASecond) {
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    forget();
    // The sequence "]]>" is broken up by a space in both places before it goes out, and the row
    // holds the altered text too. The echo is compared with that form, not with what was typed.
    send(world->input(), "a ]]> b ]]>");
    EXPECT_THAT(requests, ElementsAre("Chat/GlobalChat"));
    EXPECT_EQ(lastRequest["message"], "a ] ]> b ] ]>");
    // A second message within the same second is dropped altogether: no request and no row.
    send(world->input(), "too soon");
    EXPECT_THAT(requests, SizeIs(1));
    ASSERT_EQ(world->list()->count(), 1);
    EXPECT_FALSE(world->list()->entry(0).message.sendSuccess);

    // A refused message is never echoed: another text of the player's confirms nothing.
    receive("Chat/GlobalChat", R"({"userName": "Aldric", "chatMessage": "other", "id": "8"})");
    EXPECT_FALSE(world->list()->entry(0).message.sendSuccess);
    // The right text confirms the waiting row, which takes over the id that the server gave the
    // message.
    receive("Chat/GlobalChat", R"({"userName": "Aldric", "chatMessage": "a ] ]> b ] ]>", "id": "9"})");
    EXPECT_TRUE(world->list()->entry(0).message.sendSuccess);
    EXPECT_EQ(world->list()->entry(0).message.id, "9");

    // The clock moves on first, or "again" would be held back like "too soon" above.
    waitASecond();
    receive("Chat/GlobalChat", R"({"userName": "Bea", "chatMessage": "<b>hi</b>"})");
    send(world->input(), "again");
    // The echo confirmed the row that was there and added no second one. The player's other text,
    // which matched no waiting row, has left none either.
    EXPECT_THAT(texts(*world->list()), ElementsAre("a ] ]> b ] ]>", "<b>hi</b>", "again"));
}

TEST_F(ChatViewsTest, ARowShowsTheTextAndACommentAsWrittenAndASystemNoticeItsMessage) {
    MemChatMessageItem notice = line("System", "The realm rests at midnight.");
    notice.shareType = chat::kSystemShare;
    // A comment comes as it went out, escaped once.
    MemChatMessageItem shared = line("Isolde", "");
    shared.shareType = ChatShareType::UnionIntro;
    shared.unionIntro.name = "Wolves";
    shared.inviteContent = "Fish &amp; &lt;chips&gt;";
    writableChat().globalChat.messages = {line("Mal", "<font color='red'>bold</font>"), notice, shared};
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    std::vector<std::string> shown;
    // Labels are read from the created rows and not from the entries, since the escaping happens
    // on the way into the label.
    for (int i = 0; i < 3; ++i) {
        engine::Widget* row = world->list()->list()->getCreatedWidgetAt(i);
        ASSERT_TRUE(row);
        shown.push_back(row->find<engine::Label>("img_back/lbl_content")->text());
    }
    // What a player wrote is escaped when shown, so his tags appear as letters. The comment came
    // escaped already and must pass as it is; escaping it again would show the player "&amp;"
    // instead of "&".
    EXPECT_THAT(shown,
                ElementsAre("&lt;font color=&apos;red&apos;&gt;bold&lt;/font&gt;", "The realm rests at midnight.",
                            chat::shareSummary(shared) + "\n\nFish &amp; &lt;chips&gt;"));
}

TEST_F(ChatViewsTest, ARowsOptionFitsItsShareAndAPacketIsOpenedOnceThenShowsWhoOpenedIt) {
    // Whether a message is the player's own is decided by name in the cases below, so the name has
    // to be known first.
    writablePlayer().user.name = "Aldric";
    const auto shared = [](const std::string& name, ChatShareType type, const std::string& id) {
        MemChatMessageItem message = line(name, "");
        message.shareType = type;
        message.id = id;
        if (type == ChatShareType::RedPacket) message.packetGood.gid = 200;  // a packet that has a picture
        return message;
    };
    MemChatMessageItem askedForTroops = shared("Isolde", ChatShareType::UnionRequest, "h1");
    askedForTroops.unionRequest.helpType = ReinforcementNeed::Troops;
    // The two calls for help differ in what they ask for and in nothing else, so that alone must
    // change the button from dispatch to transport.
    MemChatMessageItem askedForGoods = askedForTroops;
    askedForGoods.unionRequest.helpType = ReinforcementNeed::Resources;
    struct Case {
        MemChatMessageItem message;
        std::string title;
    };
    // An empty title stands for no button. Plain text and goods have none, and neither does the
    // player's own call for help, though another's call has one.
    for (const Case& c :
         {Case{line("Mal", "hello"), ""},
          Case{shared("Mal", ChatShareType::Report, "r1"), tr("chat_item_option_btn_check")},
          Case{shared("Mal", ChatShareType::Position, "t1"), tr("chat_item_option_btn_jump")},
          Case{askedForTroops, tr("chat_item_option_btn_dispatch")},
          Case{askedForGoods, tr("chat_item_option_btn_transport")},
          Case{shared("Aldric", ChatShareType::UnionRequest, "h2"), ""},
          Case{shared("Mal", ChatShareType::RedPacket, "p0"), tr("chat_item_option_btn_get")},
          Case{shared("Mal", ChatShareType::Battle, "b1"), tr("chat_item_option_btn_view_battle")},
          Case{shared("Mal", ChatShareType::NationalWarBattle, "b2"), tr("chat_item_option_btn_view_battle")},
          Case{shared("Mal", ChatShareType::UnionArmor, "e1"), tr("chat_item_option_btn_check")},
          Case{shared("Mal", ChatShareType::Goods, "g1"), ""}}) {
        EXPECT_EQ(chat::optionTitle(c.message, c.message.userName == "Aldric"), c.title) << c.message.id;
    }

    writableChat().globalChat.messages = {shared("Mal", ChatShareType::RedPacket, "p1"),
                                          shared("Mal", ChatShareType::RedPacket, "p2")};
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    // Fetches the button anew on each use and gives null while the row has not been created, which
    // the assertions below catch.
    const auto option = [&](int row) {
        engine::Widget* panel = world->list()->list()->getCreatedWidgetAt(row);
        return panel ? panel->find<engine::Button>("img_back/btn_option") : nullptr;
    };
    ASSERT_NE(option(0), nullptr);
    ASSERT_NE(option(1), nullptr);
    EXPECT_TRUE(option(0)->isEnabled());
    EXPECT_EQ(option(0)->titleText(), tr("chat_item_option_btn_get"));

    forget();
    tapOn(option(0));
    EXPECT_THAT(requests, ElementsAre("Event/receivePacket"));
    EXPECT_EQ(lastRequest["chatId"], "p1");
    // The answer's packetType 1 is worded as flowers, and its count of 1200 is shown with a
    // separator.
    receive("Event/receivePacket", R"({"packetType": 1, "count": 1200, "chatId": "p1"})");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_sign_reward_success") + " " +
                                      tr("chat_ui_packet_content_type_flower") + "x1,200"));
    forget();
    // The packet is now known as received, so the same button leads to the detail. Asking for it
    // again would be the wrong request here.
    tapOn(option(0));
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Event/getPacketInfo")) << "the second tap shows who opened it";
    // The detail must be gone before the second packet is tried, or the check at the end would
    // find this one.
    view().removeDialog(DialogType::MainPacketDetailDialog);
    advance(0.6f);

    forget();
    tapOn(option(1));
    // The refusal 10051 is not treated as a failure: the packet counts as received from then on,
    // and the player gets to see the detail without another tap.
    receive("Event/receivePacket", R"({"ret": 10051, "chatId": "p2"})");
    EXPECT_NE(view().getDialog<MainPacketDetailDialog>(), nullptr) << "a packet already taken shows its detail";
    EXPECT_TRUE(PacketGoodsManager::getInstance().isReceived("p2"));
}

TEST_F(ChatViewsTest, ASharedBattleIsWatchedWhileItLastsAndItsReportOpensAfterItsEnd) {
    // The sharer's 50 is the uid that line() gives its writer, and the attacker of the shared
    // battle has it as well.
    constexpr int kBattle = 700004, kSharer = 50;
    MemChatMessageItem shared = line("Isolde", "", 1);
    shared.shareType = ChatShareType::Battle;
    shared.inviteContent = "Come and watch!";
    shared.battleShare = {.battleId = kBattle, .attackerUid = kSharer, .attackerName = "Isolde", .resisterName = "Mal"};
    writableChat().unionChat.messages = {shared};
    ChatDialogBase* alliance = panelOf(openChat(ChatTabIndex::Union));
    advance(1);
    engine::Widget* row = alliance->list()->list()->getCreatedWidgetAt(0);
    ASSERT_TRUE(row);
    // Forgets first, so that after each tap the list of requests begins with this one.
    const auto tapRow = [&] {
        forget();
        tapOn(row, "img_back/btn_option");
        EXPECT_THAT(requests, ElementsAre("Battle/enterBattleByObserver"));
        EXPECT_EQ(lastRequest["battleId"].asInt(), kBattle);
    };

    tapRow();
    receive("Battle/enterBattleByObserver", R"({"battleId": 700004, "totalObserver": 3})");
    EXPECT_NE(view().getDialog(DialogType::BattleStrategyControlDialog), nullptr) << "the battle opens to watch";
    // The battle's dialog is closed at once and one step is run, so that the row can be tapped
    // again for the next part.
    view().getDialog(DialogType::BattleStrategyControlDialog)->instantHideDialog();
    step();

    // Over: the sharer's report stands in for it, and a battle that left none says so.
    tapRow();
    // The refusal sets off a second request, for the report of the same battle as the sharer has
    // it. Its uid goes along in "reportUid".
    receive("Battle/enterBattleByObserver", R"({"ret": 1, "msg": "The battle is over."})");
    EXPECT_THAT(requests, ElementsAre("Battle/enterBattleByObserver", "Report/getReportContentByBattleId"));
    EXPECT_EQ(lastRequest["reportUid"].asInt(), kSharer);
    // The answer marks the report as deleted and gives it the id 0. A toast tells the player so,
    // and no empty report opens.
    receive("Report/getReportContentByBattleId",
            R"({"battleId": 700004, "htmlContent": "", "isDelete": 1, "reportContent": {"id": 0}})");
    EXPECT_THAT(toasts(), ElementsAre(tr("chat_ui_share_battle_no_report")));
    EXPECT_EQ(view().getDialog(DialogType::ReportDetailDialog), nullptr);

    tapRow();
    receive("Battle/enterBattleByObserver", R"({"ret": 1, "msg": "The battle is over."})");
    // The same way once more, now with a report that exists, which opens in its dialog.
    receive("Report/getReportContentByBattleId",
            R"({"battleId": 700004, "htmlContent": "<p>Isolde won.</p>", "reportContent": {"id": 12, "uid": 50}})");
    EXPECT_NE(view().getDialog(DialogType::ReportDetailDialog), nullptr);
}

TEST_F(ChatViewsTest, NoticesLieAcrossTheListWithTheirTextAndAWarsBattleEndsInAToast) {
    // The speaker's name holds tags on purpose. It must come out escaped in each notice that names
    // him.
    const auto notice = [](ChatShareType type, const char* id) { return noticeBy("<b>Mal</b>", type, id); };
    MemChatMessageItem event = notice(ChatShareType::Text, "n5");
    event.shareText = "Wolves & Co. took a <field>";
    MemChatMessageItem forged = notice(ChatShareType::UnionArmor, "n9");
    forged.armor = {.name = "Helm", .type = 3};
    MemChatMessageItem gold = notice(ChatShareType::Goods, "n11");
    // A notice about goods with the gid 0 is worded as gold, with the count as its amount.
    gold.good = {.gid = 0, .count = 1500};
    MemChatMessageItem rare = notice(ChatShareType::GoodsList, "n12");
    rare.goodsList = {{.name = "Rune", .count = 2}, {.name = "Seal", .count = 1}};
    MemChatMessageItem war = notice(ChatShareType::NationalWarBattle, "n13");
    war.nationalWarBattle = {.unionName = "Wolves", .battleId = 800001};
    // The order counts below: the forged piece at index 1 and the battle at index 4 are the two
    // notices with a button.
    writableChat().unionChat.messages = {event, forged, gold, rare, war};

    const std::string name = "&lt;b&gt;Mal&lt;/b&gt;";
    // The event's own words are escaped and wrapped in one colour. They name no speaker, unlike
    // the notices checked next.
    EXPECT_EQ(chat::noticeText(event), "<font color='#c8c8c8'>Wolves &amp; Co. took a &lt;field&gt;</font>");
    EXPECT_EQ(chat::noticeText(forged),
              tr("chat_share_detail_synth_equipment", name, EquipmentUtil::getColorHexByColorType(3), "Helm"));
    EXPECT_EQ(chat::noticeText(gold),
              tr("chat_share_detail_receive_packet", name, tr("chat_ui_packet_content_type_gold"), "1,500"));
    // Several goods are joined by commas, each as its name and its count, after the sentence that
    // names the finder.
    EXPECT_EQ(chat::noticeText(rare), tr("chat_share_detail_get_rare_good", name) + " Rune x 2, Seal x 1");
    EXPECT_EQ(chat::noticeText(war), tr("chat_share_detail_national_war_battle", "Wolves"));

    ChatDialogBase* alliance = panelOf(openChat(ChatTabIndex::Union));
    advance(1);
    for (int i = 0; i < 5; ++i) {
        engine::Widget* row = alliance->list()->list()->getCreatedWidgetAt(i);
        ASSERT_TRUE(row);
        // Each kind of notice gets the same height of 106, however much it says. There is no
        // writer to tap and nothing to translate.
        EXPECT_EQ(row->size().height, 106) << i;
        EXPECT_FALSE(row->find<engine::Widget>("pnl_user_avatar")->isEnabled()) << "a notice names no writer";
        EXPECT_FALSE(row->find<engine::Widget>("img_back/btn_translate")->isEnabled());
        const bool option = i == 1 || i == 4;
        EXPECT_EQ(row->find<engine::Widget>("img_back/btn_option")->isEnabled(), option) << i;
    }

    // A battle of the national war names no sharer, so once it is over there is no report to fall back on.
    forget();
    tapOn(alliance->list()->list()->getCreatedWidgetAt(4), "img_back/btn_option");
    EXPECT_THAT(requests, ElementsAre("Battle/enterBattleByObserver"));
    EXPECT_EQ(lastRequest["battleId"].asInt(), 800001);
    receive("Battle/enterBattleByObserver", R"({"ret": 1, "msg": "The battle is over."})");
    // Still the one request: a war's battle that is over leads to no question for a report, just
    // to the toast.
    EXPECT_THAT(requests, ElementsAre("Battle/enterBattleByObserver"));
    EXPECT_THAT(toasts(), Contains(tr("chat_ui_share_national_war_battle_ended")));
}

TEST_F(ChatViewsTest, ACallForResourcesDrawsWhatItAsksForInTheOrderWritten) {
    struct Case {
        const char* resNeed;
        std::vector<std::pair<ResourceType, int>> drawn;
    };
    // The text begins with the number of pairs, followed by a code and an amount for each. In the
    // first case the five pairs are 5 and 300, 1 and 0, 2 and 120, 3 and 0, 4 and 7. The two
    // amounts of 0 are left out, the other three stay in the order written.
    for (const Case& c : {Case{"5,5,300,1,0,2,120,3,0,4,7",
                               {{ResourceType::Gold, 300}, {ResourceType::Wood, 120}, {ResourceType::Iron, 7}}},
                          Case{"", {}},
                          // A count beyond the pairs written, an unknown code and a negative amount.
                          Case{"99,1,50,9,40,2,-3", {{ResourceType::Food, 50}}}, Case{"-1,1,50", {}}}) {
        std::vector<std::pair<ResourceType, int>> drawn;
        // Reading stops where the pairs end, so the promised 99 does no harm, and with a count of
        // -1 nothing is read at all.
        for (const chat::RequestedResource& each : chat::requestedResources(c.resNeed))
            drawn.emplace_back(each.type, each.amount);
        EXPECT_EQ(drawn, c.drawn) << c.resNeed;
    }

    MemChatMessageItem help = line("Isolde", "", 1);
    help.shareType = ChatShareType::UnionRequest;
    help.unionRequest = {
        .cityId = 236240, .resNeed = "5,5,300,1,0,2,120,3,0,4,7", .helpType = ReinforcementNeed::Resources};
    writableChat().unionChat.messages = {help};
    ChatDialogBase* alliance = panelOf(openChat(ChatTabIndex::Union));
    advance(1);
    engine::Widget* row = alliance->list()->list()->getCreatedWidgetAt(0);
    ASSERT_TRUE(row);
    std::vector<std::string> counts;
    // The same text as in the first case, now through the row. The widgets come in drawing order,
    // so the amounts also prove the order on the screen.
    for (ChatUnionRequestResourceItem* item : below<ChatUnionRequestResourceItem>(*row))
        counts.push_back(item->find<engine::Label>("lbl_count")->text());
    EXPECT_THAT(counts, ElementsAre("300", "120", "7"));
}

TEST_F(ChatViewsTest, APacketsCardTakesItsTranslationAndGivesItBackButNotAFailedOne) {
    MemChatMessageItem packet = line("Mal", "", 1);
    packet.shareType = ChatShareType::RedPacket;
    packet.id = "p7";
    packet.inviteContent = "Buena suerte";
    packet.packetGood = {.name = "Gold Red Packet", .gid = 200};
    // A copy with the same packet but another id and no words, so that a translation sent to one
    // must not reach the other.
    MemChatMessageItem plain = packet;
    plain.id = "p8";
    plain.inviteContent = "";
    writableChat().globalChat.messages = {packet, plain};
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    // The label of a row's packet card, or null while there is no row or no card in it.
    const auto card = [&](int index) {
        engine::Widget* row = world->list()->list()->getCreatedWidgetAt(index);
        const auto cards = row ? below<ChatPacketContentPanel>(*row) : std::vector<ChatPacketContentPanel*>();
        return cards.empty() ? nullptr : cards.front()->find<engine::Label>("lbl_content");
    };
    ASSERT_NE(card(0), nullptr);
    EXPECT_EQ(card(0)->text(), "Buena suerte");
    ASSERT_NE(card(1), nullptr);
    EXPECT_EQ(card(1)->text(), "Gold Red Packet") << "a packet without words shows its name";

    // A translation with a return code other than the default has failed. Its text is an error
    // message and must not replace the player's words.
    trigger<LogicTriggerEvent::TranslationChanged>(ChatTranslateItem{.retCode = 3, .id = "p7", .text = "error"});
    EXPECT_EQ(card(0)->text(), "Buena suerte");
    trigger<LogicTriggerEvent::TranslationChanged>(ChatTranslateItem{.id = "p7", .text = "Good luck"});
    // This packet shows its own name for want of words. There was nothing to translate, so the
    // name stays although the id fits.
    trigger<LogicTriggerEvent::TranslationChanged>(ChatTranslateItem{.id = "p8", .text = "Good luck"});
    EXPECT_EQ(card(0)->text(), "Good luck");
    EXPECT_EQ(card(1)->text(), "Gold Red Packet");
    // Hiding brings the first words back. The card must therefore still know them after the
    // translation took their place.
    trigger<LogicTriggerEvent::TranslationHidden>(ChatTranslateItem{.id = "p7", .text = "Good luck"});
    EXPECT_EQ(card(0)->text(), "Buena suerte");
}

TEST_F(ChatViewsTest, ABanOrNoAllianceKeepsTheMessageHome) {
    writableChat().forbidInfo.public1 = 1;
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    forget();
    // A banned player gets a toast, and nothing reaches the server.
    send(world->input(), "hello");
    EXPECT_THAT(toasts(), ElementsAre(tr("chat_ui_forbidden_msg")));
    EXPECT_THAT(requests, IsEmpty());
    view().removeAllDialogs();

    // Unlike the other tests this player has no alliance. The alliance tab opens all the same,
    // with a notice where the rows would be.
    writablePlayer().user.unionId = 0;
    ChatDialogBase* alliance = panelOf(openChat(ChatTabIndex::Union));
    forget();
    send(alliance->input(), "anyone?");
    EXPECT_THAT(toasts(), ElementsAre(tr("chat_ui_nounion_toast_msg")));
    EXPECT_THAT(requests, IsEmpty());
    // The refused text must not be left standing as a row that waits for an echo.
    EXPECT_EQ(alliance->list()->count(), 0);
    // Once an alliance speaks to a player who joined it meanwhile, its notice goes.
    ASSERT_EQ(below<EmptyListViewPanel>(*alliance).size(), 1u);
    // The player has joined alliance 2 while the tab is open. The first message of that alliance
    // must take the notice away and appear as a row, without the tab being opened again.
    writablePlayer().user.unionId = 2;
    receive("Chat/UnionChat", R"({"userName": "Isolde", "chatMessage": "welcome", "channel": 1, "unionId": 2})");
    EXPECT_TRUE(below<EmptyListViewPanel>(*alliance).empty());
    EXPECT_THAT(texts(*alliance->list()), ElementsAre("welcome"));
}

TEST_F(ChatViewsTest, RowsOutliveTheChannelThatTheAllianceTakesAway) {
    for (const char* text : {"one", "two", "three"})
        writableChat().unionChat.messages.push_back(line("Isolde", text, 1));
    ChatDialogBase* alliance = panelOf(openChat(ChatTabIndex::Union));
    // Empties the store while the channel is on show. The list must go on with entries of its own,
    // as rows are still created and drawn from them afterwards.
    writableChat().clearUnionChatItems();
    advance(1);
    EXPECT_THAT(texts(*alliance->list()), ElementsAre("one", "two", "three"));
}

TEST_F(ChatViewsTest, AnUnsentTextWaitsInItsChannel) {
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    world->input()->find<EditText>("img_back/pnl_input_size/edit")->setText("half a thought");
    // The draft has to survive the closing of the dialog, since the next check opens a new one. It
    // belongs to its channel: the alliance's field is still empty.
    view().removeAllDialogs();
    advance(1);
    EXPECT_EQ(panelOf(openChat(ChatTabIndex::World))->input()->text(), "half a thought");
    view().removeAllDialogs();
    advance(1);
    EXPECT_EQ(panelOf(openChat(ChatTabIndex::Union))->input()->text(), "");
}

TEST_F(ChatViewsTest, ThePrivateTabListsPartnersAndTalksWithOne) {
    writableChat().addPrivateChatItem(line("Bea", "hello"));
    // A message of the player's own that no echo has confirmed. It makes no partner in the tab,
    // and by the time the tab is open the store has no talk with "Ghost" any more.
    MemChatMessageItem refused = chat::createMyMessage("never echoed", ChatChannelType::Private, "Ghost");
    writableChat().addPrivateChatItem(refused);
    MainChatPrivatePanel* tab = openChat(ChatTabIndex::Private)->privatePanel();
    ASSERT_TRUE(tab);
    EXPECT_THAT(tab->partners(), ElementsAre("Bea"));
    EXPECT_FALSE(writableChat().getPrivateChatListByName("Ghost"));

    // A message from someone new adds him after the partners already there and counts as unread,
    // as his talk is not open.
    receive("Chat/PrivateChat", R"({"userName": "Cid", "targetName": "Aldric", "chatMessage": "hi", "id": "c1"})");
    EXPECT_THAT(tab->partners(), ElementsAre("Bea", "Cid"));
    EXPECT_EQ(writableChat().getUnreadNumberByName("Cid"), 1);

    // Opening the talk counts as reading it, so the unread number falls to zero.
    tab->openTalk("Cid");
    PrivateChatDialog* talk = tab->conversation();
    ASSERT_TRUE(talk);
    EXPECT_EQ(writableChat().getUnreadNumberByName("Cid"), 0);
    // Bea's message arrives while the talk with Cid is open. It must not slip into his list,
    // whereas the next one, from Cid, has to appear there.
    receive("Chat/PrivateChat", R"({"userName": "Bea", "targetName": "Aldric", "chatMessage": "not here"})");
    receive("Chat/PrivateChat", R"({"userName": "Cid", "targetName": "Aldric", "chatMessage": "and again"})");
    EXPECT_THAT(texts(*talk->list()), ElementsAre("hi", "and again"));
    forget();
    send(talk->input(), "Well met");
    EXPECT_THAT(requests, ElementsAre("Chat/PrivateChat"));
    EXPECT_EQ(lastRequest["targetName"], "Cid");
    // The player's own message is filed under its receiver and not under the player's name, so
    // both sides of a talk share one list.
    EXPECT_EQ(writableChat().getPrivateChatListByName("Cid")->back().chatMessage, "Well met");
}

TEST_F(ChatViewsTest, TheWritingDialogClosesOnTheEchoOfItsOwnMessage) {
    // Opened with an empty receiver, so the first press has to ask for a name.
    auto* dialog = openDialog<PrivateChatSendDialog>(std::string());
    advance(0.6f);
    forget();
    tapOn(dialog, kSend);
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_chat_insert_name")));
    // The receiver may be picked among the player's relations.
    tapOn(dialog, "img_back/btn_choose");
    EXPECT_THAT(requests, ElementsAre("Friend/getUserRelation"));
    ASSERT_NE(view().getDialog(DialogType::SelectMailTargetsDialog), nullptr);
    // The choice comes back as an event and not as a result of the dialog, which is why the dialog
    // for choosing can be closed separately afterwards.
    trigger<LogicTriggerEvent::RecipientsChosen>(std::vector<std::string>{"Bea"});
    EXPECT_EQ(dialog->find<EditText>("img_back/img_name_back/pnl_name/edit")->getStringValue(), "Bea");
    view().removeDialog(view().getDialog(DialogType::SelectMailTargetsDialog));
    forget();
    dialog->find<EditText>("img_back/img_message_back/pnl_msg_size/edit")->setText("A word, friend");
    tapOn(dialog, kSend);
    EXPECT_THAT(requests, ElementsAre("Chat/PrivateChat"));
    // The button is locked from the sending to the echo, so a second tap cannot send the text
    // twice.
    EXPECT_FALSE(dialog->find<engine::Widget>(kSend)->isTouchEnabled());

    // A private message of somebody else's arrives first. It must not be taken for the echo, or
    // the dialog would close before its own message is confirmed.
    receive("Chat/PrivateChat", R"({"userName": "Cid", "targetName": "Aldric", "chatMessage": "meanwhile"})");
    advance(0.6f);
    EXPECT_TRUE(view().getDialog<PrivateChatSendDialog>());
    // The echo carries the player's own name, the receiver and the same text, and that closes the
    // dialog.
    receive("Chat/PrivateChat", R"({"userName": "Aldric", "targetName": "Bea", "chatMessage": "A word, friend"})");
    advance(0.6f);
    EXPECT_FALSE(view().getDialog<PrivateChatSendDialog>());
}

TEST_F(ChatViewsTest, TheBarEscapesWhatPlayersWriteAndMarksTheChannelsWithNews) {
    // The bar reads its channel from the settings when it is made, so this has to come first. The
    // value 1 is the alliance.
    Settings::kChatBarChannel.set(1);
    writableChat().globalChat.messages = {line("Bea", "\n  first\nline"), line("Isolde", "ours", 1)};
    auto* bar = static_cast<MainChatBar*>(routes::createMainChatBar());
    view().getCurrentSubScene()->getUILayer()->addChild(bar);
    EXPECT_EQ(bar->channel(), MainChatBar::Slot::Union);
    const auto& world = bar->lines(MainChatBar::Slot::World);
    // Line breaks and the spaces around them shrink to a single space, and those at the start go,
    // so that the message fits on one line. The two colours tell a stranger from a member of the
    // player's own alliance.
    EXPECT_EQ(world[0], "<font color='#cca87a'>Bea</font>: first line");
    EXPECT_EQ(world[1], "<font color='#93e3f7'>Isolde</font>: ours");

    receive("Chat/GlobalChat", R"({"userName": "Mal", "chatMessage": "<b a='1'>]]>&</b>"})");
    // The quotes and the bracket of "]]>" are escaped along with the tags, as the whole line is
    // read as markup. The newest message stands at index 1.
    EXPECT_EQ(bar->lines(MainChatBar::Slot::World)[1],
              "<font color='#cca87a'>Mal</font>: &lt;b a=&apos;1&apos;&gt;]]&gt;&amp;&lt;/b&gt;");
    // The bar is showing the alliance, so a message to the world leaves a mark there.
    EXPECT_TRUE(bar->hasNews(MainChatBar::Slot::World));
    EXPECT_FALSE(bar->hasNews(MainChatBar::Slot::Union));

    // Each tap moves to the next channel and stores it: from 1 to 2 and then round to 0. Reaching
    // the world in this way clears its mark.
    for (const int expected : {2, 0}) {
        tapOn(bar, "btn_switch_channel");
        EXPECT_EQ(Settings::kChatBarChannel.get(), expected);
    }
    EXPECT_FALSE(bar->hasNews(MainChatBar::Slot::World));
}

TEST_F(ChatViewsTest, ThePrivateOrTheGroupTabReadsTheBarsPrivateSlot) {
    auto* bar = static_cast<MainChatBar*>(routes::createMainChatBar());
    view().getCurrentSubScene()->getUILayer()->addChild(bar);
    for (const ChatTabIndex tab : {ChatTabIndex::Private, ChatTabIndex::Group}) {
        // Sent anew on each pass, as the first tab has already cleared the mark. The assertion
        // makes sure there is something to clear.
        receive("Chat/PrivateChat", R"({"userName": "Cid", "targetName": "Aldric", "chatMessage": "hi"})");
        ASSERT_TRUE(bar->hasNews(MainChatBar::Slot::Private));
        auto* dialog = openChat(tab);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(bar->hasNews(MainChatBar::Slot::Private)) << static_cast<int>(tab);
        // Closes the dialog before the next pass, while the bar stays the same one throughout.
        dialog->instantHideDialog();
        advance(0.1f);
    }
}

TEST_F(ChatViewsTest, TheBarNamesTheWriterWithHisAlliancesTagInEveryChannel) {
    auto* bar = static_cast<MainChatBar*>(routes::createMainChatBar());
    view().getCurrentSubScene()->getUILayer()->addChild(bar);
    MemChatMessageItem tagged = line("Isolde", "ours", 1);
    tagged.unionTag = "WLF";
    // Slot and channel are separate here because private talks and group rooms share one slot of
    // the bar. The channel decides the form: a group's line has the room in front and leaves out
    // the writer's tag.
    const struct {
        MainChatBar::Slot slot;
        ChatChannelType channel;
        std::string_view line;
    } kCases[] = {
        {MainChatBar::Slot::World, ChatChannelType::World, "<font color='#93e3f7'>[WLF] Isolde</font>: ours"},
        {MainChatBar::Slot::Union, ChatChannelType::Union, "<font color='#93e3f7'>[WLF] Isolde</font>: ours"},
        {MainChatBar::Slot::Private, ChatChannelType::Private, "<font color='#93e3f7'>[WLF] Isolde</font>: ours"},
        {MainChatBar::Slot::Private, ChatChannelType::Group, "</font><font color='#93e3f7'>Isolde</font>: ours"},
    };
    for (const auto& each : kCases) {
        tagged.channel = each.channel;
        // The newest line takes index 1, so each pass reads its own message even where two cases
        // push into the same slot.
        bar->push(each.slot, tagged);
        EXPECT_THAT(bar->lines(each.slot)[1], testing::EndsWith(std::string(each.line)))
            << static_cast<int>(each.channel);
    }
    // The last case pushed was the group's, so this reads its line again, now from the front.
    EXPECT_THAT(bar->lines(MainChatBar::Slot::Private)[1], testing::StartsWith("<font color='#ff8040'>["))
        << "a group room's line is marked with the room";

    // Without a tag the brackets are left out as well.
    MemChatMessageItem untagged = line("Bea", "hello");
    bar->push(MainChatBar::Slot::World, untagged);
    EXPECT_EQ(bar->lines(MainChatBar::Slot::World)[1], "<font color='#cca87a'>Bea</font>: hello");
}

TEST_F(ChatViewsTest, TheBarWearsTheFestivalsBandInItsSkinAndShortensACallForResources) {
    for (const int skin : {0, 1}) {
        // The skin is read when the bar is made, hence a new bar for each value. It is set back to
        // 0 below, as the setting outlasts this test.
        Settings::kSpecialUi.set(skin);
        auto* bar = static_cast<MainChatBar*>(routes::createMainChatBar());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->find<engine::ImageView>("imageview_bg")->pictureName(),
                  skin ? "KarthaneUI/special_ui/special_main_ui_bottom_chat_back.jpg"
                       : "KarthaneUI/main_ui/main_ui_bottom_chat_back.png");
    }
    Settings::kSpecialUi.set(0);

    MemChatMessageItem help = line("Isolde", "", 1);
    help.shareType = ChatShareType::UnionRequest;
    help.unionRequest.helpType = ReinforcementNeed::Resources;
    // Here an empty tag does leave its brackets, unlike a plain message, which shows the bare
    // name. The colour is again that of the player's own alliance.
    EXPECT_EQ(chat::barLine(help, writablePlayer().user),
              "<font color='#93e3f7'>[] Isolde</font>: " + tr("chat_ui_union_request_resource_main_bottom"))
        << "a call for help is named in the tagged form, an empty tag too";
    MemChatMessageItem war = line("Isolde", "", 1);
    war.shareType = ChatShareType::NationalWarBattle;
    war.nationalWarBattle.unionName = "Wolves";
    EXPECT_EQ(chat::barLine(war, writablePlayer().user), chat::noticeText(war)) << "a notice names no writer";
}

TEST_F(ChatViewsTest, APartnerRowNamesWhoSharedWhat) {
    MemChatMessageItem report = line("Isolde", "");
    report.shareType = ChatShareType::Report;
    // The title 100 has a text of its own, whereas the 9999 set further down has none and is shown
    // as "Unknown".
    report.report.title = 100;
    MemChatMessageItem place = line("Isolde", "");
    place.shareType = ChatShareType::Position;
    place.shareX = 12;
    place.shareY = 34;
    MemChatMessageItem packet = line("Isolde", "");
    packet.shareType = ChatShareType::RedPacket;
    packet.packetGood.name = "Gold Red Packet";
    EXPECT_EQ(chat::partnerLine(report), tr("chat_private_share_report", "Isolde", tr("national_war_report_title")));
    EXPECT_EQ(chat::partnerLine(place), tr("chat_private_share_city", "Isolde", 12, 34));
    // A packet has no sentence of its own here. It falls back on the name in brackets followed by
    // the summary that the rows use as well.
    EXPECT_EQ(chat::partnerLine(packet), "[Isolde]: " + chat::shareSummary(packet));
    report.report.title = 9999;
    EXPECT_EQ(chat::shareSummary(report), tr("chat_share_detail_report", "Unknown"));
}

/// Where a widget's anchor stands in the row that holds it.
engine::Vec2 inRowOf(const engine::Widget& row, const engine::Node& widget) {
    // A position is measured in the widget's parent, so it goes through the parent to the screen
    // and from there into the row. The widget must have a parent. The result is the anchor's
    // place, not a corner.
    return row.convertToNodeSpace(widget.parent()->convertToWorldSpace(widget.position()));
}

TEST_F(ChatViewsTest, ARowIsAsHighAsItsBubbleAtLeastAndStandsOnTheSideOfItsWriter) {
    writablePlayer().user.name = "Aldric";
    MemChatMessageItem mine = line("Aldric", "hi");
    // With the player's uid and name this message is his own, which puts it on the right side.
    mine.uid = kUserId;
    MemChatMessageItem report = line("Mal", "");
    report.shareType = ChatShareType::Report;
    report.inviteContent = "Look at this.";
    writableChat().globalChat.messages = {mine, line("Mal", "hi"), report};
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    // The least heights depend on the content: 136 for plain text and 186 for a share with a
    // comment.
    const struct {
        float avatarX, leastBubble, leastRow;
        bool own;
    } rows[] = {{24, 136, 150, true}, {24, 136, 150, false}, {24, 186, 200, false}};
    for (int i = 0; i < 3; ++i) {
        engine::Widget* row = world->list()->list()->getCreatedWidgetAt(i);
        ASSERT_TRUE(row);
        const auto* avatar = row->find<engine::Widget>("pnl_user_avatar");
        const auto* bubble = row->find<engine::Widget>("img_back");
        // The player's own avatar stands as far from the right edge as another's from the left: ours is wider than
        // one at 632 would allow.
        if (rows[i].own)
            EXPECT_FLOAT_EQ(avatar->boundingBox().maxX(), 720 - rows[i].avatarX) << i;
        else
            EXPECT_FLOAT_EQ(avatar->position().x, rows[i].avatarX) << i;
        EXPECT_GE(bubble->contentSize().height, rows[i].leastBubble) << i;
        // A bubble takes four more for its row, but the row has a least height too. For the short
        // text 136 + 4 = 140 is below 150, so the row is 150 high.
        EXPECT_FLOAT_EQ(row->size().height, std::max(bubble->contentSize().height + 4, rows[i].leastRow)) << i;
        // Between avatar and bubble lie 20 on either side, measured from the edges that face each
        // other: the bubble's right one for the player, its left one for others.
        if (rows[i].own)
            EXPECT_FLOAT_EQ(bubble->boundingBox().maxX() + 20, avatar->boundingBox().minX()) << i;
        else
            EXPECT_FLOAT_EQ(bubble->boundingBox().minX(), avatar->boundingBox().maxX() + 20) << i;
    }
    // A short text is as high as the least bubble allows.
    EXPECT_FLOAT_EQ(
        world->list()->list()->getCreatedWidgetAt(1)->find<engine::Widget>("img_back")->contentSize().height, 136);
    EXPECT_FLOAT_EQ(world->list()->list()->getCreatedWidgetAt(1)->size().height, 150);
}

TEST_F(ChatViewsTest, ANoticeIsABarAcrossTheRowWithItsTextAndButtonWhereTheyBelong) {
    const auto notice = [](ChatShareType type, const char* id) { return noticeBy("Mal", type, id); };
    MemChatMessageItem event = notice(ChatShareType::Text, "n5");
    event.shareText = "Wolves took a field";
    MemChatMessageItem forged = notice(ChatShareType::UnionArmor, "n9");
    forged.armor = {.name = "Helm", .type = 3};
    writableChat().unionChat.messages = {event, forged};
    ChatDialogBase* alliance = panelOf(openChat(ChatTabIndex::Union));
    advance(1);
    // The forged piece has a button, so its text is centred further left, at 300 instead of 360.
    // Both stand at 53, the middle of a bar that begins at 20 and is 66 high.
    const struct {
        engine::Vec2 content;
        float width;
    } notices[] = {{{360, 53}, 480}, {{300, 53}, 400}};
    for (int i = 0; i < 2; ++i) {
        engine::Widget* row = alliance->list()->list()->getCreatedWidgetAt(i);
        ASSERT_TRUE(row);
        const auto* bubble = row->find<engine::Widget>("img_back");
        EXPECT_EQ(bubble->contentSize(), (engine::Size{564, 66})) << i;
        // Centred on x 360 and standing at y 20, whatever its anchor.
        EXPECT_FLOAT_EQ(bubble->boundingBox().minX() + bubble->contentSize().width / 2, 360) << i;
        EXPECT_FLOAT_EQ(bubble->boundingBox().minY(), 20) << i;
        const auto* content = row->find<engine::Label>("img_back/lbl_content");
        // Compared in the row's space, since the label's own position is relative to the bubble.
        EXPECT_EQ(inRowOf(*row, *content), notices[i].content) << i;
        EXPECT_EQ(content->anchorPoint(), (engine::Vec2{0.5f, 0.5f})) << i;
    }
    const auto* option = alliance->list()->list()->getCreatedWidgetAt(1)->find<engine::Widget>("img_back/btn_option");
    EXPECT_EQ(inRowOf(*alliance->list()->list()->getCreatedWidgetAt(1), *option), (engine::Vec2{570, 53}));
}

TEST_F(ChatViewsTest, TheResourcesOfACallCloseUpAndThePacketCardLiesOverTheBubble) {
    MemChatMessageItem help = line("Isolde", "", 1);
    help.shareType = ChatShareType::UnionRequest;
    // Three pairs, the first with an amount of 0, which leaves two resources to draw.
    help.unionRequest = {.cityId = 236240, .resNeed = "3,1,0,2,120,4,7", .helpType = ReinforcementNeed::Resources};
    MemChatMessageItem packet = line("Mal", "", 1);
    packet.shareType = ChatShareType::RedPacket;
    packet.id = "p1";
    packet.packetGood.gid = 200;
    writableChat().unionChat.messages = {help, packet};
    ChatDialogBase* alliance = panelOf(openChat(ChatTabIndex::Union));
    advance(1);
    engine::Widget* row = alliance->list()->list()->getCreatedWidgetAt(0);
    ASSERT_TRUE(row);
    const auto items = below<ChatUnionRequestResourceItem>(*row);
    ASSERT_EQ(items.size(), 2u);
    // Where the line begins follows our bubble; the drawn ones stand a scaled width apart, the one of 0 left out.
    for (const ChatUnionRequestResourceItem* item : items) EXPECT_FLOAT_EQ(item->scale(), 0.8f);
    const engine::Vec2 first = inRowOf(*row, *items[0]);
    // The content size does not include the scale, so the step from one to the next is the width
    // times 0.8. A gap for the resource left out would make it twice as long.
    EXPECT_EQ(inRowOf(*row, *items[1]), (engine::Vec2{first.x + items[0]->contentSize().width * 0.8f, first.y}));
    EXPECT_EQ(text(*items[0], "lbl_count"), "120");

    engine::Widget* packetRow = alliance->list()->list()->getCreatedWidgetAt(1);
    ASSERT_TRUE(packetRow);
    const auto cards = below<ChatPacketContentPanel>(*packetRow);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->zOrder(), 3);
}

TEST_F(ChatViewsTest, TheChatAsksItsBansWithoutAWaitAndCountsTheUnreadUpTo99) {
    writableChat().globalChat.unreadCount = 100;
    // Opened without openChat(), which would let time pass before the mask is checked.
    auto* dialog = openDialog<MainChatDialog>(ChatTabIndex::Union);
    EXPECT_THAT(requests, IsSupersetOf({"Chat/getForbidInfo", "Goods/getRedPacketGoods"}));
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown()) << "the bans are not awaited";
    advance(0.6f);
    EXPECT_TRUE(shown(*dialog, "img_new_global_back"));
    // At 100 unread messages the badge stops counting and shows "99+". The alliance's own badge
    // stays hidden, as its channel is the one being read.
    EXPECT_EQ(text(*dialog, "img_new_global_back/lbl_new_global"), "99+");
    EXPECT_FALSE(shown(*dialog, "img_new_union_back")) << "the channel on show";
}

TEST_F(ChatViewsTest, AFewRowsHangFromTheTopOfTheListOldestFirst) {
    writableChat().globalChat.messages = {line("Bea", "first"), line("Bea", "second")};
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1);
    DynamicAnimateVListView* list = world->list()->list();
    engine::Widget* oldest = list->getCreatedWidgetAt(0);
    engine::Widget* newest = list->getCreatedWidgetAt(1);
    ASSERT_TRUE(oldest && newest);
    // The list's upper edge on the screen: y grows upwards, so the top lies at the content's
    // height. With two short rows the list is not full, and they must hang from this edge instead
    // of resting on the lower one.
    const float listTop = list->convertToWorldSpace({0, list->contentSize().height}).y;
    EXPECT_FLOAT_EQ(oldest->convertToWorldSpace({0, oldest->contentSize().height}).y, listTop);
    // The top of the second row meets the bottom of the first, without a gap or an overlap.
    EXPECT_FLOAT_EQ(newest->convertToWorldSpace({0, newest->contentSize().height}).y,
                    oldest->convertToWorldSpace({0, 0}).y)
        << "the next row directly below";
}

TEST_F(ChatViewsTest, AnOwnMessageAwaitingItsEchoSpinsOverTheMiddleOfItsBubble) {
    writablePlayer().user.name = "Aldric";
    MemChatMessageItem mine = line("Aldric", "On my way");
    mine.uid = kUserId;
    // Undoes the confirmation that line() gives its messages. The spinner stands for exactly this
    // state.
    mine.sendSuccess = false;
    writableChat().globalChat.messages = {mine};
    ChatDialogBase* world = panelOf(openChat(ChatTabIndex::World));
    advance(1.1f);
    engine::Widget* row = world->list()->list()->getCreatedWidgetAt(0);
    ASSERT_TRUE(row);
    const auto* bubble = row->find<engine::Widget>("img_back");
    const auto* spinner = row->find<engine::Widget>("img_back/img_loading");
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_FLOAT_EQ(spinner->scale(), 0.5f);
    EXPECT_EQ(spinner->zOrder(), 100);
    // The box is taken after the scale of 0.5 and in the bubble's space, so its middle can be
    // compared with half of the bubble's size, whatever the spinner's anchor is.
    const engine::Rect box = spinner->boundingBox();
    EXPECT_EQ((engine::Vec2{box.minX() + box.width / 2, box.minY() + box.height / 2}),
              (engine::Vec2{bubble->contentSize().width / 2, bubble->contentSize().height / 2}));
}

}  // namespace
