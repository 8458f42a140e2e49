// A name from the server of any length stays in the chat bar's line, clear of the channel and chat buttons.

#include "data/stores/ChatStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/chat/MainChatBar.h"
#include "routes/Chat.h"
#include "support/game/HandlerTest.h"
#include "util/ServerClock.h"

namespace {

using ChatBarNamesTest = HandlerTest;

TEST_F(ChatBarNamesTest, ALongNameIsCutLikeTheWordsAndTheLineStaysInItsBox) {
    // Sixty of a wide letter is far beyond the fifteen that the bar keeps.
    const std::string name(60, 'W');
    writableChat().globalChat.messages = {MemChatMessageItem{.chatMessage = "Hold the ford until dawn, all of you",
                                                             .chatTime = static_cast<int>(serverSeconds()),
                                                             .userName = name,
                                                             .id = "long",
                                                             .uid = 50,
                                                             .unionId = 2}};
    writableChat().globalChat.messages.back().sendSuccess = true;
    auto* bar = static_cast<MainChatBar*>(routes::createMainChatBar());
    view().getCurrentSubScene()->getUILayer()->addChild(bar);
    bar->switchToChannel(MainChatBar::Slot::World);
    advance(0.1f);

    // The message stands at index 1, the place of the newest line, though it is the only one.
    const std::string& line = bar->lines(MainChatBar::Slot::World)[1];
    EXPECT_THAT(line, testing::HasSubstr(std::string(15, 'W') + "…</font>"));
    // Both checks are needed. Sixty letters followed by the ellipsis would also contain fifteen
    // and the ellipsis, so the first alone would accept a name that was not cut; a run of sixteen
    // rules that out.
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(std::string(16, 'W'))));
    // The cut bounds the name, but the words after it count too, so the finished line is also
    // measured against the label's own box.
    const auto* label = bar->find<engine::Label>("scr_msg/text_chat_bottom");
    EXPECT_FALSE(label->overflows());
}

}  // namespace
