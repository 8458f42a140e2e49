/*
 * Tests the chat's emotions from their table to the widgets that play them. Some tests load the
 * shipped table with init(), others put a small fixture into the same manager with load(), which
 * replaces what was there. A message is an emotion when its whole text is a bracketed name of the
 * table; a row, the bar and the partner line then play a sprite in place of that text. As the
 * manager is shared by the whole process, the fixture loads the shipped table again when a test
 * ends.
 */
#include <gtest/gtest.h>

#include "app/ChatEmotionManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChatMessagePanel.h"
#include "features/chat/ChatRules.h"
#include "features/chat/EmotionItem.h"
#include "features/chat/EmotionTail.h"
#include "features/crossbattle/troops/CrossShareDialogs.h"
#include "support/game/UiTest.h"

namespace {

/// Two emotions of the real sheet, one of them with a step shown thrice, and one without steps.
Json::Value fixture() {
    Json::Value root;
    // The entries are picked for their edges. The step with repeat 0 must add no frame, the second
    // emotion has a still picture but no steps, and the nameless last one is what a bare "[]"
    // matches.
    Json::Reader().parse(R"({"emotions": [
        {"name": "emoji_laugh", "staticFace": 3, "timePerFrame": 0.1,
         "frameList": [{"frameId": 1, "repeat": 3}, {"frameId": 2, "repeat": 1}, {"frameId": 4, "repeat": 0}]},
        {"name": "emoji_mm", "staticFace": 2},
        {"name": ""}
    ]})",
                         root);
    return root;
}

class ChatEmotionTest : public UiTest {
protected:
    // Pictures are looked up by name in the director's sprite cache, so the sheet has to be there
    // before a test asks for a frame.
    ChatEmotionTest() { director.spriteFrames().loadSheet(ChatEmotionManager::kSheet); }
    // The manager outlives the test. Loading the shipped table again keeps a fixture or an emptied
    // table from reaching the next test.
    ~ChatEmotionTest() override { emotions().init(); }

    // Looks at direct children and takes the first one with the name. The result is null when
    // there is none, or when the child so named is not a sprite.
    static engine::Sprite* emotionOf(const engine::Node* content) {
        for (const auto& child : content->children()) {
            if (child->name() == "img_emotion") return dynamic_cast<engine::Sprite*>(child.get());
        }
        return nullptr;
    }
    static ChatEmotionManager& emotions() { return *ChatEmotionManager::getInstance(); }
};

TEST_F(ChatEmotionTest, TheShippedTableHasEveryEmotionAndEveryFrameIsInTheSheet) {
    ASSERT_TRUE(emotions().init());
    const std::vector<MemChatEmotionConfig> list = emotions().getEmotionList();
    // An assertion rather than an expectation, as front() on the next line needs a list that is
    // not empty.
    ASSERT_EQ(list.size(), 35u);
    EXPECT_EQ(list.front().name, "emoji_angry");
    for (const MemChatEmotionConfig& emotion : list) {
        SCOPED_TRACE(emotion.name);
        EXPECT_TRUE(director.spriteFrames().hasFrame(ChatEmotionManager::getStaticFrameName(emotion)));
        // A step names its picture by emotion and frame id, as in "emoji_laugh_1.png". A wrong id
        // in the table or a picture left out of the sheet shows up here under the emotion's name,
        // thanks to the trace.
        for (const MemChatEmotionFrameConfig& step : emotion.frameList)
            EXPECT_TRUE(director.spriteFrames().hasFrame(ChatEmotionManager::getFrameName(emotion.name, step.frameId)));
    }
}

TEST_F(ChatEmotionTest, OnlyTheWholeBracketedNameIsAnEmotion) {
    emotions().load(fixture());
    struct Case {
        const char* text;
        const char* emotion;
    };
    // A null emotion means no match, while an empty string is a match with the nameless entry.
    // That is why the checks below compare with nullptr and do not ask whether the name is empty.
    // A space before, words after, a second emotion or another case of a letter each spoil the
    // match.
    for (const Case& c :
         {Case{"[emoji_laugh]", "emoji_laugh"}, Case{"[emoji_mm]", "emoji_mm"}, Case{"[]", ""},
          Case{" [emoji_laugh]", nullptr}, Case{"[emoji_laugh] ha", nullptr}, Case{"[Emoji_laugh]", nullptr},
          Case{"[emoji_laugh][emoji_mm]", nullptr}, Case{"emoji_laugh", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(c.text);
        MemChatEmotionConfig found;
        EXPECT_EQ(emotions().isMatchEmotion(c.text, found), c.emotion != nullptr);
        if (c.emotion) EXPECT_EQ(found.name, c.emotion);
    }
}

TEST_F(ChatEmotionTest, StepsRepeatAndAnEmotionWithoutStepsHasOnlyItsStillPicture) {
    // The steps of emoji_laugh repeat 3, 1 and 0 times, which makes four frames. At 0.1 seconds
    // each the animation lasts 0.4 seconds.
    emotions().load(fixture());
    const std::optional<engine::Animation> laugh = emotions().getEmotionAnimation("emoji_laugh");
    ASSERT_TRUE(laugh);
    engine::SpriteFrameCache& frames = director.spriteFrames();
    const std::vector<engine::Ref<engine::SpriteFrame>> expected{
        frames.frame("emoji_laugh_1.png"), frames.frame("emoji_laugh_1.png"), frames.frame("emoji_laugh_1.png"),
        frames.frame("emoji_laugh_2.png")};
    EXPECT_EQ(laugh->frames, expected);
    EXPECT_FLOAT_EQ(laugh->duration(), 0.4f);

    // An emotion without steps and a name the table lacks give the same empty result, so a caller
    // needs one check for both. For the still picture an unknown name gives an empty string
    // instead.
    EXPECT_FALSE(emotions().getEmotionAnimation("emoji_mm"));
    EXPECT_FALSE(emotions().getEmotionAnimation("emoji_none"));
    EXPECT_EQ(emotions().getStaticFrameName("emoji_laugh"), "emoji_laugh_3.png");
    EXPECT_EQ(emotions().getStaticFrameName("emoji_none"), "");

    auto* tile = engine::create<EmotionItem>();
    // Index 1 is emoji_mm, whose staticFace is 2, hence the picture "emoji_mm_2.png".
    tile->prepareShow(emotions().getEmotionList()[1]);
    EXPECT_EQ(tile->pictureName(), "emoji_mm_2.png");
    EXPECT_EQ(tile->getConfig().name, "emoji_mm");
}

TEST_F(ChatEmotionTest, AMissingOrDamagedTableLeavesNoEmotions) {
    for (const char* text : {"", "{", R"({"emotions": 3})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        // The table is filled on each pass before the damaged one is loaded. An empty list
        // afterwards then proves that load() dropped the old entries, not that there were none.
        emotions().load(fixture());
        Json::Value root;
        // The parser's result is left aside on purpose of the test: load() gets whatever root
        // holds, be it nothing, an object whose "emotions" is a number, or an array at the top.
        Json::Reader().parse(text, root);
        emotions().load(root);
        EXPECT_TRUE(emotions().getEmotionList().empty());
        EXPECT_FALSE(emotions().isMatchEmotion("[emoji_laugh]"));
    }
}

TEST_F(ChatEmotionTest, ARowPlaysTheEmotionInPlaceOfItsText) {
    // The shipped table is used here, so the picture seen after 0.3 seconds follows its steps and
    // not those of the fixture.
    emotions().init();
    auto* row = addWidget<ChatMessagePanel>();
    ChatEntry laugh{.message = {.chatMessage = "[emoji_laugh]", .userName = "Brenna"}};
    ChatEntry text{.message = {.chatMessage = "[emoji_laugh] ha", .userName = "Brenna"}};
    const float emotionRow = row->prepareShow(laugh);
    auto* label = row->find<engine::Label>("img_back/lbl_content");
    engine::Sprite* sprite = emotionOf(label);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(label->text(), "");
    advance(0.3f);
    EXPECT_EQ(sprite->frame(), director.spriteFrames().frame("emoji_laugh_2.png"));
    EXPECT_GT(emotionRow, 0);

    // The same row is filled a second time, as a list does with its rows. The sprite of the first
    // message must go and the label must get its text back, or the emotion would lie over the
    // words of another message.
    row->prepareShow(text);
    EXPECT_FALSE(emotionOf(label));
    EXPECT_EQ(label->text(), "[emoji_laugh] ha");
}

TEST_F(ChatEmotionTest, ASendersFaceOpensTheCrossServerCardOnTheCrossServerChannel) {
    auto* row = addWidget<ChatMessagePanel>();
    ChatEntry cross{
        .message = {.userName = "Bea", .uid = 42, .channel = ChatChannelType::CrossServer, .serverId = 10003}};
    row->prepareShow(cross);
    advance(0.1f);
    tapOn(row, "pnl_user_avatar/face");
    EXPECT_TRUE(view().getDialog<CrossBattleUserInfoDialog>());
    ChatEntry huge{.message = {.uid = 2'147'484, .channel = ChatChannelType::CrossServer, .serverId = 10003}};
    // The first card is closed and given time to go, or the last check would find it still open
    // and blame the second tap.
    view().removeAllDialogs();
    advance(0.6f);
    row->prepareShow(huge);
    tapOn(row, "pnl_user_avatar/face");
    EXPECT_FALSE(view().getDialog<CrossBattleUserInfoDialog>()) << "an id that cannot be written opens nothing";
}

TEST_F(ChatEmotionTest, TheBarAndThePartnerRowPlayAnEmotionAfterTheName) {
    emotions().load(fixture());
    const MemChatMessageItem emotion{.chatMessage = "[emoji_laugh]", .userName = "<Bea>"};
    // Both lines end right after the name and the colon. The bracketed code is left out, since the
    // sprite is drawn in its place, and the name is escaped because the line is markup.
    EXPECT_THAT(chat::barLine(emotion, MemUser{}), testing::EndsWith("&lt;Bea&gt;</font>: "));
    EXPECT_EQ(chat::partnerLine(emotion), "[&lt;Bea&gt;]: ");
    engine::Label label("[Bea]: ");
    // The label may have children of its own, so the count is taken before the emotion is added
    // and compared with at the end.
    const std::size_t parts = label.children().size();
    // The third argument is the sprite played before, null the first time. The call returns the
    // new sprite, which hangs from the label.
    engine::Sprite* played = chat::playEmotionAfter(label, emotion.chatMessage, nullptr, 1);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->parent(), &label);
    // Plain words give no sprite, but the earlier one is still removed. After this call played
    // must not be used again.
    EXPECT_FALSE(chat::playEmotionAfter(label, "plain words", played, 1)) << "and the earlier one goes";
    EXPECT_EQ(label.children().size(), parts);
}

}  // namespace
