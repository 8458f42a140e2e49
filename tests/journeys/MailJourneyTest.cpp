#include "features/mail/MailRows.h"
#include "features/mail/MainMailDialog.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"

namespace {

class MailJourneyTest : public CityJourneyTest {
protected:
    MainMailDialog& window() { return game.find<MainMailDialog>("MainMailDialog"); }
    int inboxSize() {
        int size = 0;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            for (const auto& player : realm.players) {
                if (!player.bot.isBot && !player.user.name.empty())
                    size = static_cast<int>(player.parts.chat.inbox.size());
            }
        });
        return size;
    }
};

TEST_F(MailJourneyTest, TheBarOpensTheReportsAndTheInboxPagesAndDeletes) {
    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog");
    game.waitUntil("the battle's report", [&] { return window().list().getDataCount() == 1; });
    EXPECT_TRUE(window().list().getDataAt(0)->isReport());

    game.tap("MainMailDialog/text=Inbox");
    game.waitUntil("the first page", [&] { return window().list().getDataCount() == 11; });
    EXPECT_TRUE(window().showsLoadMore());
    // Down to the end of the list, where the footer asks for more.
    for (int swipe = 0; swipe < 4; ++swipe) game.drag({360, 500}, {360, 1100}, 0.2);
    game.sleep(1);
    game.tap("MainMailDialog/btn_load_more");
    game.waitUntil("the second page", [&] { return window().list().getDataCount() == inboxSize(); });
    EXPECT_FALSE(window().showsLoadMore());

    // The newest mail is a plain letter: select it and delete it.
    window().list().scrollToItem(0);
    game.sleep(1);
    const int before = inboxSize();
    game.tap("MainMailDialog/BaseInfoItem/checkbox_select");
    game.tap("MainMailDialog/btn_delete");
    game.waitUntil("the deletion", [&] { return window().list().getDataCount() == before - 1; });
    EXPECT_EQ(inboxSize(), before - 1);
}

}  // namespace
