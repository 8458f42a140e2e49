/*
 * Tests the dialogs that send things from the chat: a share to a channel or to one player, a red
 * packet, flowers, and the detail of who opened a packet. Most tests open a dialog, type into its
 * fields, tap its button and read the request that went out; a made-up answer from the server then
 * shows whether the dialog closes or the goods are counted off. The rules behind the dialogs, such
 * as the best luck and the number of flowers, are also called directly with edge cases.
 * PacketGoodsManager is shared between tests, so the fixture clears it at the end.
 */
#include <fmt/format.h>

#include "data/PacketGoodsManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "features/chat/EmotionPickerRules.h"
#include "features/chat/share/ChatSharePrivateDialog.h"
#include "features/chat/share/MainChatShareDialog.h"
#include "features/chat/share/MainPacketDetailDialog.h"
#include "features/chat/share/MainSendFlowerToFriendDialog.h"
#include "features/chat/share/MainSharePacketDialog.h"
#include "features/chat/share/PacketRules.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

// A tile's number is its y times 1000 plus its x. 123 * 1000 + 45 gives 123045, which the dialogs
// show as x 45, y 123.
constexpr int kTile = 123 * 1000 + 45;
constexpr auto kGlobal = "img_back/chk_global";
constexpr auto kUnion = "img_back/chk_union";
constexpr auto kPerson = "img_back/chk_person";

/// A player without an alliance until a test gives him one.
class ChatShareTest : public HandlerTest {
protected:
    // The goods live in a shared manager, so the packets one test puts there would otherwise be
    // held in the next.
    ~ChatShareTest() override { PacketGoodsManager::getInstance().clear(); }

    template <class Dialog, class... Args>
    Dialog* open(Args&&... args) {
        // Waits until the dialog has opened and then drops the requests made so far. A test that
        // checks what a dialog asks for on opening must therefore use openDialog instead.
        auto* dialog = openDialog<Dialog>(std::forward<Args>(args)...);
        advance(0.6f);
        forget();
        return dialog;
    }
    static void type(BaseDialog* dialog, const char* path, const std::string& text) {
        // Sets the text directly on the field, without a tap or a keyboard.
        dialog->find<EditText>(path)->setText(text);
    }
    static bool ticked(BaseDialog* dialog, const char* path) {
        return dialog->find<engine::CheckBox>(path)->isSelected();
    }
};

TEST_F(ChatShareTest, ASharePostsToTheChosenChannelAndTheAllianceNeedsOne) {
    auto* dialog =
        open<MainChatShareDialog>(ChatShareType::Position, kTile, std::string("<b>Fenwick</b> at (45, 123)"));
    EXPECT_EQ(dialog->find<engine::Label>("img_back/lbl_share")->text(), "<b>Fenwick</b> at (45, 123)");
    // The world is ticked from the start, so a share can be sent without choosing a channel.
    EXPECT_TRUE(ticked(dialog, kGlobal));
    // The ornaments flank the title's words, 10 from either end.
    auto* title = dialog->find<engine::Label>("img_back/lbl_title_share");
    // The measure is the width of the drawn words and not of the label's box, so the ornaments
    // must follow a longer or shorter title.
    const float middle = title->boundingBox().center().x, half = title->textSize().width / 2;
    EXPECT_NEAR(dialog->find<engine::Widget>("img_back/img_left")->boundingBox().maxX(), middle - half - 10, 0.5f);
    EXPECT_NEAR(dialog->find<engine::Widget>("img_back/img_right")->boundingBox().minX(), middle + half + 10, 0.5f);

    // Without an alliance the tap is refused with a toast, and the tick stays on the world. The
    // two boxes are checked together, as a refused choice must not leave both or neither ticked.
    tapOn(dialog, kUnion);
    EXPECT_THAT(toasts(), ElementsAre(tr("chat_ui_nounion_toast_msg")));
    EXPECT_TRUE(ticked(dialog, kGlobal));
    EXPECT_FALSE(ticked(dialog, kUnion));

    writablePlayer().user.unionId = 4;
    tapOn(dialog, kUnion);
    EXPECT_TRUE(ticked(dialog, kUnion));
    EXPECT_FALSE(ticked(dialog, kGlobal));
    // The typed text goes out escaped: "&" becomes "&amp;" and the angle brackets "&lt;" and
    // "&gt;". Who shows it later must not escape it again.
    type(dialog, "img_back/img_extra_back/pnl_extra_size/edit", "Fish & <chips>");
    tapOn(dialog, "img_back/btn_send");
    EXPECT_THAT(requests, ElementsAre("Chat/ShareSth"));
    EXPECT_EQ(lastRequest["shareType"], 4);
    EXPECT_EQ(lastRequest["shareId"], kTile);
    // The channel goes out as a number. In this file's requests 0 is the world, 1 the alliance and
    // 2 a single player.
    EXPECT_EQ(lastRequest["channel"], 1);
    EXPECT_EQ(lastRequest["targetName"], "");
    EXPECT_EQ(lastRequest["inviteContent"], "Fish &amp; &lt;chips&gt;");

    // A refusal leaves the dialog open with its text, so the player can press the button again.
    // The second press is answered without an error, and that answer is what closes it.
    receive("Chat/ShareSth", R"({"ret": 102, "msg": "No."})");
    advance(0.6f);
    EXPECT_TRUE(view().getDialog<MainChatShareDialog>());
    tapOn(dialog, "img_back/btn_send");
    receive("Chat/ShareSth", R"({"id": "9", "userName": "Aldric", "shareType": 4, "data": 123045, "channel": 1})");
    advance(0.6f);
    EXPECT_FALSE(view().getDialog<MainChatShareDialog>());
}

TEST_F(ChatShareTest, OnePlayerGetsTheShareInChatOrByMailOnceNamed) {
    auto* share = open<MainChatShareDialog>(ChatShareType::Position, kTile, std::string("Fenwick"));
    type(share, "img_back/img_extra_back/pnl_extra_size/edit", "Come and see");
    tapOn(share, kPerson);
    // With one player ticked the button sends nothing yet. It swaps this dialog for the one that
    // asks for a name and takes the typed words along.
    tapOn(share, "img_back/btn_send");
    EXPECT_THAT(requests, IsEmpty());
    advance(0.6f);
    auto* person = view().getDialog<ChatSharePrivateDialog>();
    ASSERT_TRUE(person);
    EXPECT_FALSE(view().getDialog<MainChatShareDialog>());
    EXPECT_EQ(person->find<EditText>("panel_content/imageview_content_bg/panel_content_input/edit")->getStringValue(),
              "Come and see");
    // The second dialog makes its own line out of the tile's number: 123045 gives 45 and 123. The
    // text "Fenwick" that the first dialog was opened with does not appear.
    EXPECT_EQ(person->find<engine::Label>("panel_content/imageview_content_bg/img_share_back/lbl_share")->text(),
              tr("chat_share_detail_city", 45, 123));
    // A place cannot go by mail, so that choice is disabled here; for the report further down it
    // is enabled.
    EXPECT_FALSE(person->find<engine::Widget>("panel_header/pnl_mail_back")->isEnabled());

    // Without a receiver's name the press does nothing, and the dialog stays ready for the name
    // typed next.
    tapOn(person, "panel_content/btn_send");
    EXPECT_THAT(requests, IsEmpty());
    type(person, "panel_header/imageview_target_bg/panel_target_input/edit", "Bea");
    tapOn(person, "panel_content/btn_send");
    EXPECT_THAT(requests, ElementsAre("Chat/ShareSth"));
    EXPECT_EQ(lastRequest["channel"], 2);
    EXPECT_EQ(lastRequest["targetName"], "Bea");
    receive("Chat/ShareSth", R"({"id": "9", "userName": "Aldric", "targetName": "Bea", "shareType": 4, "channel": 2})");
    advance(0.6f);
    EXPECT_FALSE(view().getDialog<ChatSharePrivateDialog>());

    // By mail the same dialog uses another request with other field names: "toname" and "content"
    // where the chat has "targetName" and "inviteContent". Changing one of the two paths does not
    // change the other.
    auto* mail = open<ChatSharePrivateDialog>(ShareTarget::Mail, ChatShareType::Report, 7, std::string("We won"));
    EXPECT_TRUE(mail->find<engine::Widget>("panel_header/pnl_mail_back")->isEnabled());
    type(mail, "panel_header/imageview_target_bg/panel_target_input/edit", "Bea");
    tapOn(mail, "panel_content/btn_send");
    EXPECT_THAT(requests, ElementsAre("Mail/shareSth2PersonMail"));
    EXPECT_EQ(lastRequest["toname"], "Bea");
    EXPECT_EQ(lastRequest["content"], "We won");
    EXPECT_EQ(lastRequest["shareType"], 1);
    EXPECT_EQ(lastRequest["shareId"], 7);
}

TEST_F(ChatShareTest, ARedPacketGoesOutWithTheUsualWordsAndIsCountedOff) {
    // Two packets are held, so that one is left to find in the list after the sending.
    PacketGoodsManager::getInstance().refreshAllGoods({{.gid = 200, .count = 2}});
    auto* dialog = open<MainSharePacketDialog>(MemGood{.gid = 200, .count = 2}, ChatChannelType::Union);
    // The dialog was opened for the alliance channel, but this player has no alliance, and the
    // tick is on the world. Tapping the alliance box brings a toast.
    EXPECT_TRUE(ticked(dialog, "img_back/chk_share_world"));
    tapOn(dialog, "img_back/chk_share_union");
    EXPECT_THAT(toasts(), ElementsAre(tr("ui_common_txt_nounion")));
    tapOn(dialog, "img_back/btn_send");
    EXPECT_THAT(requests, ElementsAre("Chat/ShareSth"));
    EXPECT_EQ(lastRequest["redGid"], 200);
    // A packet is named by "redGid" and the request has no "shareId" at all, which is not the same
    // as sending it as 0.
    EXPECT_FALSE(lastRequest.isMember("shareId"));
    EXPECT_EQ(lastRequest["channel"], 0);
    // Nothing was typed, so the usual words stand in for the player's own.
    EXPECT_EQ(lastRequest["inviteContent"], tr("chat_ui_share_packet_default_content"));
    // The packet is counted off with the server's answer, which names it in "data". Two less one
    // leaves one.
    receive("Chat/ShareSth", R"({"id": "5", "userName": "Aldric", "shareType": 10, "data": {"gid": 200}})");
    EXPECT_EQ(PacketGoodsManager::getInstance().getGoods().front().count, 1);
}

TEST_F(ChatShareTest, TheBestLuckIsMarkedOnlyOnceEveryPartIsTaken) {
    // Builds a packet from the amounts taken, in the order of taking, and from the number of parts
    // it was split into.
    const auto packet = [](std::vector<int> counts, int parts) {
        MemPacketInfo info{.maxReceivedCount = parts};
        for (const int count : counts) info.receivedUsers.push_back({.name = "x", .count = count});
        return info;
    };
    struct Case {
        std::vector<int> counts;
        int parts;
        std::optional<std::size_t> best;
    };
    // In the first case 40 appears twice and the earlier one wins, index 1. With four of five
    // parts taken nobody is marked yet, and neither is anyone when the highest amount is 0 or
    // nobody took a part. Three receivers of two parts still count as all taken, so index 0 is
    // marked for its 3.
    for (const Case& c : {Case{{10, 40, 20, 40, 5}, 5, 1}, Case{{10, 40, 20, 5}, 5, std::nullopt},
                          Case{{0, 0}, 2, std::nullopt}, Case{{}, 0, std::nullopt}, Case{{3, 1, 2}, 2, 0}}) {
        EXPECT_EQ(packets::bestLuck(packet(c.counts, c.parts)), c.best) << c.counts.size() << "/" << c.parts;
    }
    // The words for a finished packet are added once the last part is gone; at four of five the
    // bare count stands.
    EXPECT_EQ(packets::takenText(packet({1, 2, 3, 4, 5}, 5)), "5/5(" + tr("chat_ui_packet_receive_over") + ")");
    EXPECT_EQ(packets::takenText(packet({1, 2, 3, 4}, 5)), "4/5");
}

TEST_F(ChatShareTest, TheDetailListsWhoOpenedThePacket) {
    // Opened with openDialog and not with the fixture's open(), which would drop the very request
    // that is checked next.
    auto* dialog = openDialog<MainPacketDetailDialog>(std::string("12"));
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Event/getPacketInfo"));
    EXPECT_EQ(lastRequest["chatId"], "12");
    // The expiry of 0 lies in the past, so the label says that the time is over instead of
    // counting down. The sender's name is shown with its brackets as the server wrote it.
    receive("Event/getPacketInfo", R"({"fromName": "<Godric>", "goods": {"gid": 200, "name": "Gold Red Packet"},
        "expiredTime": 0, "maxReceivedCount": 2,
        "receivedUsers": [{"uid": 1, "name": "Bea", "count": 30}, {"uid": 2, "name": "Cid", "count": 70}]})");
    ASSERT_EQ(dialog->packet().receivedUsers.size(), 2u);
    EXPECT_EQ(dialog->find<engine::Label>("img_back/lbl_sender")->text(), tr("chat_ui_packet_from_title") + "<Godric>");
    EXPECT_EQ(dialog->find<engine::Label>("img_back/img_close_back/img_time_back/lbl_time")->text(),
              tr("main_ui_event_time_event_ended"));
}

TEST_F(ChatShareTest, TheDetailAsksOnceInAndShowsEachKindsPictureAndReceiversRows) {
    struct Case {
        int gid;
        std::string content;
    };
    // One pass for each kind of packet. The key names the words that stand before the amounts in
    // the rows, and the pairs 200 and 201 as well as 300 and 301 share theirs.
    for (const Case& c :
         {Case{200, "chat_ui_packet_content_type_gold"}, Case{201, "chat_ui_packet_content_type_gold"},
          Case{300, "chat_ui_packet_content_type_flower"}, Case{301, "chat_ui_packet_content_type_flower"},
          Case{302, "chat_ui_packet_content_type_beer"}, Case{303, "chat_ui_packet_content_type_fire"},
          Case{304, "chat_ui_packet_content_type_mooncake"}}) {
        forget();
        auto* dialog = openDialog<MainPacketDetailDialog>(std::string("12"));
        // Before the answer there is no packet to show, so the picture is hidden. The request
        // itself waits until the dialog has finished growing, and the mask then covers the screen
        // until the answer comes.
        EXPECT_FALSE(shown(dialog, "img_back/img_icon"));
        EXPECT_THAT(requests, IsEmpty()) << "nothing is asked while the detail grows";
        advance(0.6f);
        EXPECT_THAT(requests, ElementsAre("Event/getPacketInfo"));
        EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
        // The doubled braces are how fmt writes a single one. The expiry is set 3725 seconds
        // ahead: one hour, two minutes and five seconds, which the label shows as "01:02:05".
        receive(
            "Event/getPacketInfo",
            fmt::format(R"({{"fromName": "Godric", "goods": {{"gid": {}, "name": "Packet", "description": "Shared."}},
                    "expiredTime": {}, "maxReceivedCount": 3, "receivedUsers": [{{"uid": 1, "name": "Bea", "count": 10}},
                    {{"uid": 2, "name": "Cid", "count": 1500}}, {{"uid": 3, "name": "Dag", "count": 1500}}]}})",
                        c.gid, static_cast<long long>(serverSeconds()) + 3725));
        const std::string icon = fmt::format("KarthaneUI/chat_ui/chat_ui_packet_icon_{}.png", c.gid);
        EXPECT_TRUE(shown(dialog, "img_back/img_icon"));
        EXPECT_EQ(dialog->find<engine::ImageView>("img_back/img_icon")->pictureName(), icon);
        // The name alone would pass the check above even if no such picture existed, so the
        // picture itself is looked up too.
        EXPECT_NE(engine::findPicture(icon), nullptr) << "each kind of packet has its picture";
        EXPECT_EQ(text(dialog, "img_back/img_close_back/lbl_title"), "Packet");
        EXPECT_EQ(text(dialog, "img_back/lbl_des"), "Shared.");
        EXPECT_EQ(text(dialog, "img_back/lbl_count_title"), "3/3(" + tr("chat_ui_packet_receive_over") + ")");
        EXPECT_EQ(text(dialog, "img_back/img_close_back/img_time_back/lbl_time"), "01:02:05");

        auto* list = dialog->find<RecyclingListView>("img_back/list_user");
        // The list needs a moment after the answer before its rows exist.
        advance(0.1f);
        const std::string kind = tr(c.content);
        // Cid and Dag took the same 1,500, and the mark goes to Cid, who comes first. The
        // background lies behind every other row, beginning with the first.
        const struct {
            const char* name;
            std::string count;
            bool best, back;
        } rows[] = {{"Bea", kind + " x 10", false, true},
                    {"Cid", kind + " x 1,500", true, false},
                    {"Dag", kind + " x 1,500", false, true}};
        for (int i = 0; i < 3; ++i) {
            engine::Widget* row = list->getCreatedWidgetAt(i);
            ASSERT_NE(row, nullptr) << i;
            EXPECT_EQ(text(row, "lbl_name"), rows[i].name) << c.gid;
            EXPECT_EQ(text(row, "lbl_count"), rows[i].count) << c.gid;
            EXPECT_EQ(shown(row, "img_best"), rows[i].best) << c.gid << " row " << i;
            EXPECT_EQ(shown(row, "img_back"), rows[i].back) << c.gid << " row " << i;
        }
        // Removes the dialog at once, so that the next pass opens a fresh one that has to ask
        // again.
        dialog->instantHideDialog();
    }
    EXPECT_EQ(packets::contentKey(399), nullptr) << "another kind names no content";
}

TEST_F(ChatShareTest, FlowersNeedANameAndACountThatThePlayerHolds) {
    struct Case {
        const char* typed;
        int held;
        int count;
    };
    // The count is held between 1 and what the player has: "0" and "abc" give 1, "99999999" of 5
    // gives 5. Digits are read up to the first other character, so "3x" is 3. With none held the
    // lower bound wins and "7" gives 1.
    for (const Case& c : {Case{"0", 5, 1}, Case{"abc", 5, 1}, Case{"3x", 5, 3}, Case{"99999999", 5, 5}, Case{"", 5, 1},
                          Case{"7", 0, 1}}) {
        EXPECT_EQ(packets::flowerCount(c.typed, c.held), c.count) << c.typed << " of " << c.held;
    }
    auto* dialog = open<MainSendFlowerToFriendDialog>(MemGood{.gid = 401, .count = 4});
    // The name is asked for before anything is sent, so the first press ends in a toast and no
    // request.
    tapOn(dialog, "img_back/btn_send");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_chat_insert_name")));
    EXPECT_THAT(requests, IsEmpty());
    type(dialog, "img_back/img_input_name/pnl_input_name/edit", "Bea");
    type(dialog, "img_back/img_input_count/pnl_input_count/edit", "3");
    tapOn(dialog, "img_back/btn_send");
    EXPECT_THAT(requests, ElementsAre("Event/sendFlower"));
    EXPECT_EQ(lastRequest["toname"], "Bea");
    EXPECT_EQ(lastRequest["count"], 3);
    EXPECT_EQ(lastRequest["gid"], 401);
    EXPECT_EQ(lastRequest["content"], tr("chat_ui_share_packet_default_content_mail"));
}

TEST_F(ChatShareTest, ThePickerHugsTheRightEdgeAndKeepsEveryRowOfPacketsInItsContainer) {
    // Emotions fill the picker from the top right to the bottom left: the first stands at x 458, y
    // 245, the last of 35 at x 38, y 25, within a width of 490.
    EXPECT_EQ(picker::emotionWidth(35), 490);
    EXPECT_EQ(picker::emotionAt(0, 35), (engine::Vec2{458, 245}));
    EXPECT_EQ(picker::emotionAt(34, 35), (engine::Vec2{38, 25}));
    // The inner height does not fall below the 300 of the view. Eleven packets need three rows and
    // get 450, and the eleventh, index 10, then lands at the very bottom left.
    EXPECT_EQ(picker::packetInnerHeight(3, 300), 300);
    EXPECT_EQ(picker::packetInnerHeight(11, 300), 450);
    EXPECT_EQ(picker::packetAt(10, 450), (engine::Vec2{0, 0})) << "the third row stays within the container";
}

}  // namespace
