/*
 * Tests the artifact war dialog and the detail dialog of a single artifact: they are opened, fed
 * server replies as JSON and tapped, and then their labels, colours, requests and events are read
 * back. The shared state is the war's start and end in the writable player store. The fixture sets
 * a running war, and a test that needs another window calls setWar before it opens the dialog.
 * openWar and openDetail let the opening run its course before they deliver the reply. forget
 * clears what was recorded, so that the next expectation covers the last step alone.
 */
#include <fmt/format.h>

#include "app/Subscriber.h"
#include "app/events/World.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/events/artifact/ArtifactDetailDialog.h"
#include "features/events/artifact/ArtifactEventDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace testing;

namespace {

constexpr std::int64_t kHour = 3600;

class ArtifactEventTest : public HandlerTest {
protected:
    ArtifactEventTest() { setWar(-kHour, 10 * kHour); }

    static std::int64_t now() { return serverSeconds(); }
    // Both offsets are seconds from the server's present time, negative for the past: setWar(-10 *
    // kHour, -kHour) is a war that ended an hour ago. Only the store is written, so tests open a
    // fresh dialog afterwards to see the new window.
    static void setWar(std::int64_t start, std::int64_t end) {
        writablePlayer().artifactEventStartTime = static_cast<int>(now() + start);
        writablePlayer().artifactEventEndTime = static_cast<int>(now() + end);
    }
    static std::string textOf(engine::Widget* widget, std::string_view path) {
        return widget->find<engine::Label>(path)->text();
    }
    // The 0.6 seconds carry the dialog past its opening, in which it sends its request, and only
    // then comes the reply. It holds one artifact with its holder and one recipe. The recipe's
    // first ingredient has gid 0, which means no goods, and the second has 43, so a test can tap
    // one of each kind.
    ArtifactEventDialog* openWar() {
        auto* dialog = openDialog<ArtifactEventDialog>();
        advance(0.6f);
        receive("Event/getArtifactEventInfo",
                R"({"goodsList": [{"gid": 60001, "name": "Crown", "userName": "Aldric", "cid": 244236}],
                    "artifactMergeList": [{"targetGoods": {"gid": 60001, "name": "Crown"},
                                           "needGoods": {"gid": 0}, "needOtherGoods": {"gid": 43}}]})");
        advance(0.1f);
        return dialog;
    }
    // Walks the panel on show depth first, parents before children, so the nesting of the rows
    // does not matter. Gives null when the panel holds no widget of this type.
    template <class Row>
    static Row* firstRow(ArtifactEventDialog* dialog) {
        std::vector<Row*> rows;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (auto* row = dynamic_cast<Row*>(node)) rows.push_back(row);
            for (engine::Node* child : node->children()) walk(child);
        };
        walk(dialog->getCurrentPanel());
        return rows.empty() ? nullptr : rows.front();
    }
    /// `goods` is made once the dialog is in, so that its times count from then.
    ArtifactDetailDialog* openDetail(const std::function<std::string()>& goods) {
        view().removeAllDialogs();
        auto* dialog = openDialog<ArtifactDetailDialog>();
        // The dialog is prepared for 60006 in each call, while the reply may carry another gid.
        // What the tests read afterwards comes from the reply.
        dialog->prepareShowGoods(60006);
        advance(0.6f);
        // Drops what the opening recorded, so that a test finds requests empty until the dialog
        // sends something after the reply.
        forget();
        receive("Goods/getSingleGoods", fmt::format(R"({{"goods": {}}})", goods()));
        return dialog;
    }
    // Builds goods that belong to the player, since uid is kUserId. changesIn is the number of
    // seconds until stateEndtime, negative once that time is past. fmt writes a bool as true or
    // false, which is valid JSON without quotes, and the doubled braces come out single.
    static std::string own(int state, std::int64_t changesIn, bool canOpen, int gid = 60003) {
        return fmt::format(
            R"({{"gid": {}, "name": "Horn", "uid": {}, "state": {}, "stateEndtime": {}, "canOpen": {}}})", gid, kUserId,
            state, now() + changesIn, canOpen);
    }
};

TEST_F(ArtifactEventTest, TheWarOpensOnItsArtifactsAndEachButtonOnItsOwnPanel) {
    auto* dialog = openWar();
    auto* artifacts = dialog->getCurrentPanel();
    ASSERT_NE(artifacts, nullptr);
    EXPECT_EQ(textOf(dialog, "img_title_back/img_title/lbl_title"), tr("artifact_war_event_title"));
    auto* row = firstRow<ArtifactEventDialogArtifactItem>(dialog);
    ASSERT_NE(row, nullptr);
    // Decoded from the cid 244236 in openWar's reply: the thousands, 244, are the second
    // coordinate and the remainder, 236, is the first.
    EXPECT_EQ(textOf(row, "lbl_pos"), "(236, 244)");
    EXPECT_EQ(textOf(artifacts, "lbl_state"), tr("artifact_war_event_during_war"));

    tapOn(dialog, "pnl_btn/btn_artifact");
    EXPECT_EQ(dialog->getCurrentPanel(), artifacts) << "the panel on show stays";
    tapOn(dialog, "pnl_btn/btn_fuse");
    EXPECT_EQ(textOf(dialog, "img_title_back/img_title/lbl_title"), tr("artifact_war_event_btn_fuse"));
    advance(0.1f);
    auto* recipe = firstRow<ArtifactEventDialogFuseItem>(dialog);
    ASSERT_NE(recipe, nullptr);
    // Counted before the tap, as the war dialog itself is already included.
    const int dialogs = view().getDialogCount();
    tapOn(recipe, "pnl_icon_1");
    EXPECT_EQ(view().getDialogCount(), dialogs) << "goods without an id open nothing";
    forget();
    tapOn(recipe, "pnl_icon_2");
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 43);
}

TEST_F(ArtifactEventTest, TheTimeLineAndTheWayToAHolderFollowTheWarsWindow) {
    auto* dialog = openWar();
    // record keeps an event's number but not its tile; the tile is checked in
    // AHoldersRowTakesTheMapToItsTile.
    record<LogicTriggerEvent::WorldMovedToTile>();
    tapOn(firstRow<ArtifactEventDialogArtifactItem>(dialog));
    EXPECT_THAT(events, ElementsAre(LogicTriggerEvent::WorldMovedToTile::kNumber));

    setWar(kHour, 10 * kHour);
    dialog = openWar();
    auto* panel = dialog->getCurrentPanel();
    EXPECT_EQ(textOf(panel, "lbl_state"), tr("main_ui_event_time_event_will_start"));
    EXPECT_EQ(panel->find<engine::Label>("lbl_time")->color(), engine::Color3(255, 255, 255));

    setWar(-10 * kHour, -kHour);
    dialog = openWar();
    panel = dialog->getCurrentPanel();
    EXPECT_EQ(textOf(panel, "lbl_state"), tr("crossserver_ui_lbl_ended_title"));
    EXPECT_FALSE(panel->find<engine::Widget>("lbl_time")->isEnabled());
    auto* row = firstRow<ArtifactEventDialogArtifactItem>(dialog);
    EXPECT_FALSE(row->find<engine::Widget>("lbl_pos")->isEnabled());
    // The tap during the running war left an event behind, which would spoil the check for none
    // below.
    forget();
    tapOn(row);
    EXPECT_THAT(events, IsEmpty()) << "the war is over";
    tapOn(row, "pnl_icon");
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods")) << "the icon still opens the detail";
}

TEST_F(ArtifactEventTest, AnotherLordsArtifactHasNoActionsAndAnOpenOneShowsItsTimeWithinTheDay) {
    auto* dialog =
        openDetail([] { return R"({"gid": 60001, "name": "Crown", "uid": 99, "state": 1, "stateEndtime": 0})"; });
    EXPECT_FALSE(dialog->find<engine::Widget>("panel_artifact")->isEnabled());
    EXPECT_EQ(dialog->find<engine::Widget>("img_bg")->contentSize(), engine::Size(610, 540));
    EXPECT_FALSE(dialog->find<engine::Widget>("lbl_count_down")->isEnabled());

    // The state ends in 25 hours, yet the label reads 01:00:00: the whole day drops out and 25 -
    // 24 = 1 hour is left. Because the artifact is the player's own, the action panel is on and
    // the background is 740 high instead of 540.
    dialog = openDetail([] { return own(1, 25 * kHour, false); });
    EXPECT_TRUE(dialog->find<engine::Widget>("panel_artifact")->isEnabled());
    EXPECT_EQ(dialog->find<engine::Widget>("img_bg")->contentSize(), engine::Size(610, 740));
    EXPECT_EQ(textOf(dialog, "panel_artifact/lbl_time"), tr("goods_special_nowar_txt_cd") + ": 01:00:00");
    // A time already past is held at zero instead of turning negative.
    EXPECT_EQ(artifact::getCDString(-5), "00:00:00");
}

TEST_F(ArtifactEventTest, ALockThatRanOutIsAskedForOnceAtATimeAndAfterAPause) {
    // stateEndtime lies one second back while state is still 0, so the dialog has a reason to ask
    // again. The steps below pin the pause down: it is longer than 0.6 seconds and over by 3.6.
    openDetail([] { return own(0, -1, false); });
    advance(0.6f);
    EXPECT_THAT(requests, IsEmpty()) << "a pause after an answer that did not move the lock";
    advance(3.0f);
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods"));
    advance(5.0f);
    EXPECT_THAT(requests, SizeIs(1)) << "not again while the answer is on its way";
    // The requests are not cleared here, so the size of 1 further down still counts the earlier
    // one. State 1 with an hour to go ends the asking.
    receive("Goods/getSingleGoods", fmt::format(R"({{"goods": {}}})", own(1, kHour, true)));
    advance(5.0f);
    EXPECT_THAT(requests, SizeIs(1)) << "the lock is off";
}

TEST_F(ArtifactEventTest, OpeningASummonerSaysItIsSummonedAndDiscardingAsksFirst) {
    auto* dialog = openDetail([] { return own(1, kHour, true, 60011); });
    // The pointer is kept across the reply, because the same button changes its title and is
    // switched off in place.
    auto* open = dialog->find<engine::Button>("panel_artifact/btn_open");
    EXPECT_EQ(open->titleText(), tr("artifact_war_event_btn_summon"));
    tapOn(dialog, "panel_artifact/btn_open");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    receive("Goods/useGoods", R"({"goodsList": [{"gid": 43, "name": "Golden Gem Box", "count": 2}]})");
    EXPECT_EQ(open->titleText(), tr("artifact_war_event_btn_summoned"));
    EXPECT_FALSE(open->isTouchEnabled());

    dialog = openDetail([] { return own(0, kHour, false, 60006); });
    tapOn(dialog, "panel_artifact/btn_discard");
    advance(0.4f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_THAT(requests, IsEmpty());
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Goods/throwArtifact"));
    // The reply names the artifact on show, and the dialog then closes by itself; the 0.6 seconds
    // give it time to go.
    receive("Goods/throwArtifact", R"({"gid": 60006})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<ArtifactDetailDialog>(), nullptr) << "the artifact is gone";
}

TEST_F(ArtifactEventTest, TheWarAsksOnceInAndItsTimeLineStandsAndColoursAsTheWindowSays) {
    // openWar would skip the moment under test, so the dialog is opened directly: nothing is sent
    // at 0.1 seconds, and one request is out by 0.3.
    auto* opened = openDialog<ArtifactEventDialog>();
    advance(0.1f);
    EXPECT_THAT(requests, IsEmpty()) << "still popping up";
    advance(0.2f);
    EXPECT_THAT(requests, ElementsAre("Event/getArtifactEventInfo"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    opened->hideDialog();
    advance(0.6f);

    // One entry for each phase of the war. Beside a time, the state label is anchored at its right
    // edge at x 290; standing alone, it is centred at 333. left matters by its sign only, as the
    // expected time is worked out from target.
    struct Case {
        std::int64_t start, end;
        const char* state;
        engine::Color3 stateColour;
        engine::Vec2 anchor;
        float x;
        std::int64_t left;  // -1: no time shown
        engine::Color3 timeColour;
    };
    const Case cases[] = {
        {kHour,
         10 * kHour,
         "main_ui_event_time_event_will_start",
         {255, 255, 255},
         {1, 0.5f},
         290,
         kHour,
         {255, 255, 255}},
        {-kHour, 2 * kHour, "artifact_war_event_during_war", {255, 255, 255}, {1, 0.5f}, 290, 2 * kHour, {13, 207, 22}},
        {-10 * kHour, -kHour, "crossserver_ui_lbl_ended_title", {255, 0, 0}, {0.5f, 0.5f}, 333, -1, {}},
    };
    for (const Case& each : cases) {
        setWar(each.start, each.end);
        // Before the war the countdown runs to its start, otherwise to its end. Offsets of +1 and
        // +10 hours give a target one hour away, -1 and +2 give two hours. An ended war shows no
        // time, so its target is not read.
        const std::int64_t target = now() + (each.start > 0 ? each.start : each.end);
        ArtifactEventDialog* dialog = openWar();
        for (const char* button : {"pnl_btn/btn_artifact", "pnl_btn/btn_fuse", "pnl_btn/btn_detail"}) {
            tapOn(dialog, button);
            advance(0.6f);
            engine::Widget* panel = dialog->getCurrentPanel();
            ASSERT_NE(panel, nullptr) << button;
            auto* state = panel->find<engine::Label>("lbl_state");
            EXPECT_EQ(state->text(), tr(each.state)) << each.state << " " << button;
            EXPECT_TRUE(state->isEnabled());
            if (each.left < 0) EXPECT_EQ(state->color(), each.stateColour) << each.state;
            EXPECT_EQ(state->anchorPoint(), each.anchor) << each.state << " " << button;
            EXPECT_FLOAT_EQ(state->position().x, each.x) << each.state << " " << button;
            auto* time = panel->find<engine::Label>("lbl_time");
            EXPECT_EQ(time->isEnabled(), each.left >= 0) << each.state;
            if (each.left >= 0) {
                // The label may have been written a second before this check, so a time one second
                // longer passes too.
                EXPECT_THAT(time->text(), AnyOf(TimeUtil::getDurationStringSeconds(target - now()),
                                                TimeUtil::getDurationStringSeconds(target - now() + 1)))
                    << each.state;
                EXPECT_EQ(time->color(), each.timeColour) << each.state;
            }
            const std::string selected = "KarthaneUI/nationalwar_ui/national_war_roma_btn_blue_selected.png";
            // Checks that the selected picture moves with the tap and that the other two buttons
            // go back to the common one. Both names are char pointers; the string_view makes the
            // comparison go by their characters instead of their addresses.
            for (const char* other : {"pnl_btn/btn_artifact", "pnl_btn/btn_fuse", "pnl_btn/btn_detail"}) {
                EXPECT_EQ(dialog->find<engine::Button>(other)->normalPictureName(),
                          other == std::string_view(button) ? selected
                                                            : "KarthaneUI/common_ui/common_ui_button_scale9_blue.png")
                    << button << " " << other;
            }
        }
        view().removeAllDialogs();
        advance(0.1f);
    }
}

TEST_F(ArtifactEventTest, AHoldersRowTakesTheMapToItsTile) {
    auto* dialog = openWar();
    // Declared before the subscriber, so that it outlives the callback that refers to it.
    std::vector<int> tiles;
    Subscriber heard;
    heard.listen<LogicTriggerEvent::WorldMovedToTile>([&](int tile) { tiles.push_back(tile); });
    tapOn(firstRow<ArtifactEventDialogArtifactItem>(dialog));
    EXPECT_THAT(tiles, ElementsAre(244236));
    EXPECT_EQ(view().getDialogCount(), 0);
}

TEST_F(ArtifactEventTest, TheLockCountdownSaysWhenTheArtifactLocksOrUnlocksInFull) {
    struct Case {
        int state;
        bool canOpen;
        int gid;
        const char* countdown;
        bool lockTime;
        bool opens, discards;
        const char* title;  // null: the layout's
    };
    // State 1 counts down to the next lock, state 0 to the unlocking. The open button follows
    // canOpen, and discarding is possible in the state 0 entry alone. With canOpen false, 60003
    // shows the lock time, while 60006 shows none and has its button titled as summoned.
    const Case cases[] = {
        {1, true, 60003, "artifact_war_event_next_lock", false, true, false, nullptr},
        {1, false, 60003, "artifact_war_event_next_lock", true, false, false, nullptr},
        {1, true, 60011, "artifact_war_event_next_lock", false, true, false, "artifact_war_event_btn_summon"},
        {1, false, 60006, "artifact_war_event_next_lock", false, false, false, "artifact_war_event_btn_summoned"},
        {0, false, 60003, "artifact_war_event_unlock", false, false, true, nullptr},
    };
    for (const Case& each : cases) {
        std::int64_t endsAt = 0;
        auto* dialog = openDetail([&] {
            // Taken inside the callback, because openDetail lets 0.6 seconds pass before it makes
            // the goods. The callback has run by the time openDetail returns, so endsAt is set
            // when it is read below.
            endsAt = now() + 2 * kHour;
            return own(each.state, 2 * kHour, each.canOpen, each.gid);
        });
        const std::string left = TimeUtil::getDurationFullStringSeconds(endsAt - now());
        EXPECT_EQ(textOf(dialog, "lbl_count_down"), tr(each.countdown) + " " + left) << each.gid << " " << each.state;
        EXPECT_EQ(shown(dialog, "panel_artifact/lbl_time"), each.lockTime) << each.gid << " " << each.state;
        if (each.state == 0) EXPECT_EQ(textOf(dialog, "panel_artifact/lbl_time"), "");
        EXPECT_EQ(usable(dialog, "panel_artifact/btn_open"), each.opens) << each.gid << " " << each.state;
        EXPECT_EQ(usable(dialog, "panel_artifact/btn_discard"), each.discards) << each.gid << " " << each.state;
        if (each.title) EXPECT_EQ(text(dialog, "panel_artifact/btn_open"), tr(each.title)) << each.gid;
    }
}

}  // namespace
