/*
 * Checks the nobility screen from its look rules up to its traffic with the server. The rule tests
 * call the nobility functions directly; the dialog tests go through open, feed a reply built by
 * info into receive, and then read the widgets, the player store and the list of requests. That
 * list is shared by the steps of a test, so forget is called between them to let each check see
 * only the requests of its own step.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/events/Shop.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/player/nobility/NobilityDialog.h"
#include "features/player/nobility/NobilityRules.h"
#include "routes/Player.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr auto kInfo = "User/getNobilityInfo";

// Holds what the dialog tests share: opening the dialog, building its server reply and reading the
// server's time.
class NobilityTest : public HandlerTest {
protected:
    /// Opens the dialog and lets it slide in, which sends its first request.
    NobilityDialog* open() {
        routes::showNobility();
        auto* dialog = view().getDialog<NobilityDialog>();
        if (!dialog) return nullptr;
        // This needs an empty request list on entry, so a test that opens the dialog again must
        // call forget first.
        EXPECT_THAT(requests, ElementsAre()) << "nothing is asked before the dialog has slid in";
        advance(0.6f);
        EXPECT_THAT(requests, ElementsAre(kInfo));
        forget();
        return dialog;
    }
    /// A reply for a player of rank `level`, the next rank one higher, and a medal's buff ending at `buffEnd` if set.
    static std::string info(int level, int real, std::optional<std::int64_t> buffEnd = {},
                            std::string_view rewards = R"([{"type": 5, "count": 4000}])") {
        // Doubled braces are fmt's way of writing a literal brace in the JSON.
        const auto rank = [](int id) {
            return fmt::format(R"({{"id": {}, "name": "{}", "cityCount": {}}})", id, "Rank" + std::to_string(id),
                               id + 1);
        };
        // The object is left open here so that the buff can be appended as one more field; the
        // closing brace comes with the return. The next rank stops at 11, so a player of rank 11
        // gets that rank again.
        std::string body =
            fmt::format(R"({{"nobilityInfo": {}, "realNobilityInfo": {}, "nextNobility": {}, "rewardList": {},
                          "nextRewardList": [], "kingRewardList": [{{"type": 7, "count": 200}}],
                          "requireList": [{{"name": "Prestige", "goalCount": 45000, "ownerCount": 1200}}],
                          "couldGetReward": true)",
                        rank(level), rank(real), rank(std::min(level + 1, 11)), rewards);
        if (buffEnd) body += fmt::format(R"(, "nobilityBuffer": {{"gid": 124, "endtime": {}}})", *buffEnd);
        return body + "}";
    }
    // Cutting to whole seconds means that now() + 2 lies more than one and at most two seconds
    // ahead.
    static std::int64_t now() { return static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds()); }
};

TEST_F(NobilityTest, RewardsShowTheirIconAndNameAndTheSalaryToastPutsTwoToALine) {
    const struct {
        int type;
        const char* icon;
        const char* name;
    } cases[] = {
        {1, "KarthaneUI/common_ui/common_resource_food.png", "resource_name_food"},
        {3, "KarthaneUI/common_ui/common_resource_rock.png", "resource_name_stone"},
        {5, "KarthaneUI/common_ui/common_resource_gold.png", "resource_name_gold"},
        {7, "KarthaneUI/common_ui/common_icon_buy_now.png", "resource_name_money"},
        {999900, "KarthaneUI/lottery_ui/lottery_ui_chip_icon.png", "resource_name_casino_chip"},
    };
    for (const auto& c : cases) {
        const nobility::RewardLook look = nobility::rewardLook(c.type);
        EXPECT_EQ(look.icon, c.icon) << c.type;
        EXPECT_EQ(look.name, tr(c.name)) << c.type;
    }
    // A type without a look gets an empty icon and name instead of an error, and the toast below
    // relies on that.
    for (const int other : {0, 6, 8}) {
        EXPECT_TRUE(nobility::rewardLook(other).icon.empty()) << other;
        EXPECT_TRUE(nobility::rewardLook(other).name.empty()) << other;
    }

    // Two spaces join the first pair and a line break comes before the third entry. Type 6 has no
    // name, so only its count x3 is left.
    const std::vector<MemNobilityRewardInfo> three{{5, 4000}, {1, 12000}, {6, 3}};
    EXPECT_EQ(nobility::salaryToast(three), tr("toast_get_goods_start") + tr("resource_name_gold") + "x4000  " +
                                                tr("resource_name_food") + "x12000\nx3");
    // Ranks outside 0 to 11 fall back to the icon of rank 0.
    EXPECT_EQ(nobility::rankIcon(12), nobility::rankIcon(0));
    EXPECT_EQ(nobility::rankIcon(-1), nobility::rankIcon(0));

    // Four rewards fill a row, so index 4 starts the second one at x = 0. Rows are placed from the
    // top: 100 - 2 × 50 = 0.
    const nobility::GridPlace fifth = nobility::rewardPlace(4, 100, 50, 100);
    EXPECT_EQ(fifth.x, 0);
    EXPECT_EQ(fifth.y, 0);
    // Index 3 is the last place of the first row: 3 × 100 = 300.
    EXPECT_EQ(nobility::rewardPlace(3, 100, 50, 100).x, 300);
}

// The first argument is the tile's rank and the second the player's. Rank 11 is exempt from the
// comparison and is not greyed even for a player of rank 0.
TEST_F(NobilityTest, TilesAreLockedAboveTheRankLitAtItAndTheKingsHasItsOwnBack) {
    EXPECT_TRUE(nobility::tileLook(5, 4).grey);
    EXPECT_TRUE(nobility::tileLook(5, 4).iconBack.empty());
    EXPECT_EQ(nobility::tileLook(4, 4).iconBack, "KarthaneUI/nobility_ui/nobility_ui_current_back.png");
    EXPECT_EQ(nobility::tileLook(3, 4).iconBack, "KarthaneUI/nobility_ui/nobility_ui_unlock_back.png");
    const nobility::TileLook king = nobility::tileLook(11, 0);
    EXPECT_FALSE(king.grey);
    EXPECT_EQ(king.iconBack, "KarthaneUI/nobility_ui/nobility_ui_king_back.jpg");
    EXPECT_TRUE(king.nameBack.empty());
    EXPECT_EQ(king.nameY, 19);
}

// Ranks up to 9 see the next rank, rank 10 sees the king's panel because only the king is above
// it, and rank 11 sees neither. The list holds twelve tiles, 0 to 11, with the highest first.
TEST_F(NobilityTest, TheRankDecidesBetweenTheNextRankAndTheKingsPanel) {
    const struct {
        int level;
        bool next;
        bool king;
    } cases[] = {{0, true, false}, {9, true, false}, {10, false, true}, {11, false, false}};
    for (const auto& c : cases) {
        // The previous round's dialog and requests have to go first, since open expects a new
        // dialog and an empty list.
        view().removeAllDialogs();
        forget();
        NobilityDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        receive(kInfo, info(c.level, c.level));
        EXPECT_EQ(shown(*dialog, "pnl_next"), c.next) << c.level;
        EXPECT_EQ(dialog->isKingPanelShown(), c.king) << c.level;
        ASSERT_EQ(dialog->levelItems().size(), 12u);
        EXPECT_EQ(dialog->levelItems().front()->level(), 11);
        // At rank 10 the king's panel is the regular content and not a detour from the next rank,
        // so its close button is scaled away.
        if (c.king) EXPECT_EQ(dialog->find<engine::Widget>("pnl_king/btn_close")->scale(), 0) << "no way to close it";
    }

    // Below rank 10 the king's tile shows the king's panel, and the own rank's tile brings the next rank back.
    view().removeAllDialogs();
    forget();
    NobilityDialog* dialog = open();
    receive(kInfo, info(4, 4));
    tapOn(dialog->levelItems().front());
    EXPECT_TRUE(dialog->isKingPanelShown());
    EXPECT_FALSE(shown(*dialog, "pnl_next"));
    // Here the panel was opened by a tap, so its close button works and leads back to the next
    // rank.
    tapOn(dialog, "pnl_king/btn_close");
    EXPECT_FALSE(dialog->isKingPanelShown());
    EXPECT_TRUE(shown(*dialog, "pnl_next"));
    auto* needs = dialog->find<engine::ListView>("pnl_next/list_need");
    ASSERT_EQ(needs->itemCount(), 1);
    EXPECT_EQ(text(*needs->itemAt(0), "lbl_own"), "1,200");
}

TEST_F(NobilityTest, AMedalsRankCountsDownAndTheDialogAsksAgainWhenItRunsOut) {
    NobilityDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The real rank 6 differs from the own rank 4, which is what a medal does; the label shows the
    // real one while the buff lasts.
    receive(kInfo, info(4, 6, now() + 2));
    EXPECT_EQ(text(*dialog, "pnl_info/lbl_tmp_nobility"), "Rank6");
    // After 0.9 seconds the buff still runs, as its end is more than one second away.
    advance(0.9f);
    EXPECT_EQ(text(*dialog, "pnl_info/lbl_time_left").front(), '(');
    EXPECT_THAT(requests, ElementsAre());
    // In total 3.4 seconds have passed, well beyond the end. Exactly one request is expected, so
    // the dialog must not ask again at each further tick while the reply is pending.
    advance(2.5f);
    EXPECT_THAT(requests, ElementsAre(kInfo));
    EXPECT_EQ(text(*dialog, "pnl_info/lbl_tmp_nobility"), "--");
    receive(kInfo, info(4, 4));
    forget();
    advance(2);
    EXPECT_THAT(requests, ElementsAre()) << "without a buff the countdown stops";

    // A medal used anywhere while the dialog is open reloads it; other goods do not.
    MemGood medal;
    // The same gid as the buff in info, which marks the good as a nobility medal.
    medal.gid = 124;
    trigger<LogicTriggerEvent::GoodsUsed>(&medal);
    EXPECT_THAT(requests, ElementsAre(kInfo));
    forget();
    medal.gid = 12;
    trigger<LogicTriggerEvent::GoodsUsed>(&medal);
    EXPECT_THAT(requests, ElementsAre());
}

TEST_F(NobilityTest, CollectingAddsTheGemsOnceAndToastsTheSalary) {
    NobilityDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    receive(kInfo,
            info(4, 4, {}, R"([{"type": 5, "count": 4000}, {"type": 7, "count": 20}, {"type": 1, "count": 9}])"));
    // Set just before the tap so that the sum is known: only the 20 of type 7 are added, 100 + 20
    // = 120, and gold and food leave this balance alone.
    writablePlayer().user.money = 100;
    tapOn(dialog, "pnl_current_reward/btn_reward");
    EXPECT_THAT(requests, ElementsAre("User/getNobilityReward"));
    forget();
    // No body is given, so the amounts come from the reward list that the earlier info reply
    // loaded.
    receive("User/getNobilityReward");
    EXPECT_EQ(writablePlayer().user.money, 120);
    EXPECT_FALSE(writablePlayer().couldGetNobilityReward);
    EXPECT_THAT(requests, Contains(kInfo));
    ASSERT_EQ(toasts().size(), 1u);
    // The toast names the whole salary, including the gems already added to the balance.
    EXPECT_EQ(toasts().front(), nobility::salaryToast({{5, 4000}, {7, 20}, {1, 9}}));

    // Answers the reload that followed the collection, so the upgrade starts from a fresh state
    // and an empty request list.
    receive(kInfo, info(4, 4));
    forget();
    tapOn(dialog, "pnl_next/btn_upgrade");
    EXPECT_THAT(requests, ElementsAre("User/levelUpNobility"));
    forget();
    // The reply carries little more than the new ids. The store takes the rank from it at once,
    // and the dialog asks for the full info again to fill in the rest.
    receive("User/levelUpNobility", R"({"nobilityInfo": {"id": 5}, "realNobilityInfo": {"id": 5}})");
    EXPECT_EQ(writablePlayer().nobilityInfo->id, 5);
    EXPECT_THAT(requests, ElementsAre(kInfo));
}

}  // namespace
