// The bots on their pace, as the player meets them: their words in the chat, their comings and goings in his
// alliance, and their raids on his city with the report that each leaves in his mail.

#include <algorithm>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/chat/ChatMessageListView.h"
#include "features/mail/ReportDetailDialog.h"
#include "journeys/MarchTouches.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"
#include "ui/GameWidget.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

/// The kind of the report of a plunder of the player's city.
constexpr int kDefenceReport = 13;
/// Godric's turns so far: his next is one on which a plain member leaves his alliance.
constexpr int kLeavingTurn = 18;

class BotsJourneyTest : public CityJourneyTest {
protected:
    void openChatOn(const char* tab) {
        game.tap("MainChatBar/btn_chat");
        game.wait("MainChatDialog");
        game.tap(std::string("MainChatDialog/text=") + tab);
        game.sleep(1);
    }
    /// Taps the alliance hall's entry of that title, scrolling the hall until it is in view.
    void openEntry(const std::string& title) {
        constexpr float kScreenBottom = 240;
        constexpr float kScreenTop = 1000;
        for (int tries = 0; tries < 4; ++tries) {
            const float y = game.wait("UnionInfoPanel/text=" + title).convertToWorldSpace({0, 0}).y;
            if (y > kScreenBottom && y < kScreenTop) break;
            game.drag({360, 500}, {360, y < kScreenBottom ? 700.f : 300.f});
            game.sleep(1);
        }
        auto* entry = dynamic_cast<GameWidget*>(game.wait("UnionInfoPanel/text=" + title).parent());
        ASSERT_NE(entry, nullptr);
        game.tap(*entry->find<engine::Widget>("btn_change_leader"));
        game.sleep(1);
    }
    /// Whether the chat on show has a row of the lord's that begins with those words.
    bool says(const std::string& speaker, const std::string& words) {
        auto& list = game.find<ChatMessageListView>("MainChatDialog/ChatMessageListView");
        for (int i = 0; i < list.count(); ++i) {
            const auto& message = list.entry(i).message;
            if (message.userName == speaker && message.chatMessage.starts_with(words)) return true;
        }
        return false;
    }
    /// Whether the chat on show has the lord's row of that text.
    bool shows(const std::string& speaker, const std::string& text) {
        auto& list = game.find<ChatMessageListView>("MainChatDialog/ChatMessageListView");
        for (int i = 0; i < list.count(); ++i) {
            const auto& message = list.entry(i).message;
            if (message.userName == speaker && message.chatMessage == text) return true;
        }
        return false;
    }
};

TEST_F(BotsJourneyTest, OnTheirPaceTheBotsTalkLeaveTheAllianceAndRaidThePlayer) {
    game.sandbox().withRealm([](sandbox::Realm& realm) {
        sandbox::Player& godric = *realm.findByName("Godric");
        godric.bot.turns = kLeavingTurn;
        godric.bot.nextTurn = 0;
    });
    game.sandbox().setSwitches({.botPaceSeconds = 20});

    // Godric takes his leave of the alliance in its channel.
    openChatOn("Alliance");
    game.waitUntil("Godric's farewell", [&] { return shows("Godric", "My road leads elsewhere now. Fare you well."); });
    game.back();
    game.waitGone("MainChatDialog");

    // The chronicle tells of it.
    game.tap("MainBottomBar/btn_btm_league");
    game.wait("UnionDialog/UnionInfoPanel");
    game.sleep(1);
    openEntry(tr("union_tab_txt_event"));
    game.wait("UnionEventEventPanel/text=Godric left the alliance.");
    game.back();
    game.waitGone("UnionEventDialog");
    game.sleep(1);
    game.back();
    game.waitGone("UnionDialog");

    // A raider sets out against the city, and the alarm goes up.
    game.sandbox().setSwitches({.botPaceSeconds = 20, .botRaidSeconds = 30});
    game.waitUntil(
        "the alarm", [] { return !writablePlayer().attackTroopList.empty(); }, 90);
    game.wait("CityTopBar/btn_enemy");
    game.sandbox().setSwitches({.botPaceSeconds = 0});

    // The raiders come on at once, and the player reads of their plunder in his mail.
    int raiders = 0;
    std::string raider;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        const int home = realm.find(realm.lastLoginUid)->city.cid;
        for (sandbox::Player& lord : realm.players) {
            for (sandbox::March& march : lord.marches) {
                if (!lord.bot.isBot || march.targetcid != home || march.task != sandbox::March::Task::Plunder) continue;
                march.work = sandbox::Work::lasting(lord.now, 2);
                ++raiders;
                raider = lord.user.name;
            }
        }
    });
    ASSERT_EQ(raiders, 1);
    game.waitUntil("the defence report", [&] {
        bool arrived = false;
        game.sandbox().withPlayer([&](sandbox::Player& me) {
            arrived = !me.parts.battle.battles.empty() && me.parts.battle.battles.back().kind == kDefenceReport;
        });
        return arrived;
    });
    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog/BaseInfoItem");
    game.sleep(0.6);
    game.tap("MainMailDialog/BaseInfoItem/btn_view_detail_bg");
    game.wait("ReportDetailDialog");
    EXPECT_EQ(game.find<ReportDetailDialog>("ReportDetailDialog").report().title, kDefenceReport);
    EXPECT_EQ(game.text("ReportDetailDialog/panel_content/text_title"), "Defence against plunder");

    // The raider tells the realm how its raid ended.
    bool held = false;
    game.sandbox().withPlayer([&](sandbox::Player& me) { held = me.parts.battle.battles.back().result == 0; });
    ViewController::getInstance().removeAllDialogs();
    game.waitGone("ReportDetailDialog");
    openChatOn("World");
    const std::string told =
        held ? "My troop was beaten at Highgarth, and turns home." : "My troop won at Highgarth and carries home ";
    game.waitUntil("the raider's word", [&] { return says(raider, told); });
    journeys::picture(game, "bots-raid-told");
}

}  // namespace
