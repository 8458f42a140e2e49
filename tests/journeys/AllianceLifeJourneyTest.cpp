// The alliance's life with real touches against the sandbox: its gifts, its calls for help, its diplomacy, its
// chronicle and reports, and its shop.

#include <algorithm>

#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/alliance/AllianceRules.h"
#include "features/alliance/ChangeUnionRelationDialog.h"
#include "features/alliance/ChooseFlagDialog.h"
#include "features/alliance/UnionEventDialog.h"
#include "features/alliance/UnionGiftDialog.h"
#include "features/alliance/UnionInfoPanel.h"
#include "features/alliance/UnionRelationPanel.h"
#include "features/alliance/UnionShopPanel.h"
#include "journeys/AllianceTouches.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/AllianceLife.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "ui/GameWidget.h"
#include "ui/widgets/lists/DynamicCycleListView.h"
#include "util/LocalizationManager.h"

namespace {

/// The player's alliance, and the alliance that has asked it for friendship.
constexpr int kOurAlliance = 1;
// Its request is waiting from the start; the diplomacy test allows it.
constexpr int kAskingAlliance = 4;
// Must be the id of the alliance that the search for "Stonewardens" finds, as the relation is then
// read by this id.
constexpr int kStonewardens = 12;
/// The distance between two icons of the flag chooser's strip.
constexpr float kIconPitch = 150;

// Actions go through touches, and results are read from the sandbox with fromPlayer and fromRealm
// or from the open panel. Comparing the two catches a window that shows something other than what
// was stored.
class AllianceLifeJourneyTest : public CityJourneyTest {
protected:
    /// The alliance window, on its hall.
    void openWindow() { journeys::openAllianceHall(game); }

    void openEntry(const std::string& title) { journeys::openHallEntry(game, title); }

    // Carries a result out of the callback. The type is whatever the look returns, so a lambda
    // that returns player.user.money gives that field's type. It is created empty and then
    // assigned, so it needs a default constructor and cannot be a reference.
    template <class Look>
    auto fromPlayer(Look look) {
        decltype(look(std::declval<sandbox::Player&>())) value{};
        game.sandbox().withPlayer([&](sandbox::Player& player) { value = look(player); });
        return value;
    }
    // The same for the realm. A look should return values and not pointers into the realm, which
    // would be used outside the callback.
    template <class Look>
    auto fromRealm(Look look) {
        decltype(look(std::declval<sandbox::Realm&>())) value{};
        game.sandbox().withRealm([&](sandbox::Realm& realm) { value = look(realm); });
        return value;
    }
    int ownFlag() {
        return fromRealm([](sandbox::Realm& realm) { return sandbox::findAlliance(realm, kOurAlliance)->flag; });
    }
    // A pair is stored once, with either alliance first, so both orders are compared. A pair with
    // no entry counts as 1. In the tests below, friendship reads as 0 and hostility as 2.
    int relationWith(int other) {
        return fromRealm([other](sandbox::Realm& realm) {
            for (const auto& relation : realm.parts.alliance.relations) {
                if ((relation.first == kOurAlliance && relation.second == other) ||
                    (relation.first == other && relation.second == kOurAlliance))
                    return relation.relation;
            }
            return 1;
        });
    }
};

TEST_F(AllianceLifeJourneyTest, TheNewFlagCostsGoldAndTheGoldDialogOpensWhenShort) {
    // One short of the price, the closest amount that must still be refused.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.user.money = ChooseFlagDialog::kPrice - 1; });
    const int before = ownFlag();
    openWindow();
    openEntry(tr("union_info_txt_change_flag"));
    game.wait("ChooseFlagDialog/img_choose/pnl_scr/ChooseFlagPanel");
    game.sleep(1);
    // The icon beside the middle one comes to the middle when tapped.
    game.tap("ChooseFlagDialog/img_choose/btn_choose_icon");
    game.sleep(1);
    auto& icons = game.find<DynamicCycleListView>("ChooseFlagPanel/DynamicCycleListView");
    // A flag id packs several parts; only the icon is of interest here, as the strip changes
    // nothing else.
    const int icon = UnionFlagParts::of(before).icon;
    // One pitch to the right of the list's centre is the middle of the neighbouring icon. The
    // point is converted because the tap takes world coordinates.
    game.tap(icons.convertToWorldSpace(icons.size().center() + engine::Vec2{kIconPitch, 0}));
    game.sleep(1);
    const int chosen = game.find<ChooseFlagDialog>("ChooseFlagDialog").flagId();
    // The strip is a ring: the neighbour of the last icon is icon 0, hence the remainder.
    EXPECT_EQ(UnionFlagParts::of(chosen).icon, (icon + 1) % UnionUtil::kFlagIconCount);

    game.tap("ChooseFlagDialog/img_btn_back/btn_ok");
    game.wait("NoEnoughGoldDialog");
    // The refusal must leave the flag as it was, and the chooser open with its choice for the
    // second try.
    EXPECT_EQ(ownFlag(), before);
    game.sleep(1);
    game.tap("NoEnoughGoldDialog/btn_close");
    game.waitGone("NoEnoughGoldDialog");

    // Changed in the sandbox alone, without a new login, while the chooser is still open.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.user.money = 5000; });
    game.tap("ChooseFlagDialog/img_btn_back/btn_ok");
    game.waitGone("ChooseFlagDialog");
    EXPECT_EQ(ownFlag(), chosen);
    // The price is taken exactly once, so the refused try cost nothing.
    EXPECT_EQ(fromPlayer([](sandbox::Player& player) { return player.user.money; }), 5000 - ChooseFlagDialog::kPrice);
    // The hall behind the chooser must show the new flag without being opened again.
    EXPECT_EQ(game.find<UnionInfoPanel>("UnionInfoPanel").shown().flag, chosen);
}

TEST_F(AllianceLifeJourneyTest, TheAllianceIsSharedToTheWorldAndThenLockedForAWhile) {
    openWindow();
    openEntry(tr("union_info_txt_share"));
    game.wait("ShareUnionDialog/btn_save");
    game.sleep(1);
    // The ampersand is there on purpose: it is the character that shows whether the text is
    // escaped on its way.
    game.fill("ShareUnionDialog/pnl_info/img_edit_back/pnl_edit", "Bread & shields for all");
    game.tap("ShareUnionDialog/btn_save");
    game.waitGone("ShareUnionDialog");
    // Takes the first chat line with share type 3, the alliance's invitation. If there is none,
    // "(none)" makes the failed comparison readable.
    const auto shared = fromRealm([](sandbox::Realm& realm) {
        const auto& lines = realm.parts.chat.lines;
        const auto line = std::ranges::find(lines, 3, &sandbox::parts::chat::Line::shareType);
        return line == lines.end() ? std::string("(none)") : line->share["inviteContent"].asString();
    });
    EXPECT_EQ(shared, "Bread &amp; shields for all") << "the comment travels escaped";
    // The stored time of sharing is what the lock on the entry is based on; 0 would mean that it
    // was not noted.
    EXPECT_GT(fromRealm([](sandbox::Realm& realm) { return sandbox::findAlliance(realm, kOurAlliance)->shareTime; }),
              0);

    // The hall has reloaded: its share entry counts down and only says so when tapped.
    game.sleep(1);
    openEntry(tr("union_info_txt_share"));
    EXPECT_FALSE(game.isShown("ShareUnionDialog"));
    // Exactly one toast, from the tap just made, in place of the dialog.
    EXPECT_EQ(std::ranges::count(journeys::toastTexts(), tr("union_info_share_limited_warning")), 1);
}

TEST_F(AllianceLifeJourneyTest, GiftsOpenOneAndAllThenDeleteOneAndAll) {
    openWindow();
    openEntry(tr("union_info_txt_check_gift"));
    game.wait("UnionGiftDialog/UnionGiftItem");
    game.sleep(1);
    auto& window = game.find<UnionGiftDialog>("UnionGiftDialog");
    // Reads the window's list anew at each call, so the same lambda serves before and after each
    // tap.
    const auto count = [&window](alliance::UnionGiftState state) {
        return std::count_if(window.gifts().begin(), window.gifts().end(),
                             [state](const UnionGiftStruct& gift) { return gift.state == state; });
    };
    // The other side of the comparison: the number of gifts the sandbox holds for the player,
    // whatever their state.
    const auto gifts = [this] { return fromPlayer([](sandbox::Player& p) { return p.parts.alliance.gifts.size(); }); };
    const auto closed = count(alliance::UnionGiftState::Closed);
    // At least two are needed: one for the single opening, and one more so that opening all still
    // has work to do.
    ASSERT_GT(closed, 1);
    game.tap("UnionGiftDialog/UnionGiftItem/img_back/btn_open");
    game.sleep(1);
    EXPECT_EQ(count(alliance::UnionGiftState::Closed), closed - 1);
    game.tap("UnionGiftDialog/img_button_back/btn_open_all");
    game.sleep(1);
    EXPECT_EQ(count(alliance::UnionGiftState::Closed), 0);

    // Opening gifts changes their state and does not remove them from the count; deleting, which
    // starts here, does.
    const std::size_t all = gifts();
    game.tap("UnionGiftDialog/UnionGiftItem/img_back/btn_delete");
    game.sleep(1);
    EXPECT_EQ(gifts(), all - 1);
    game.tap("UnionGiftDialog/img_button_back/btn_delete_all");
    game.sleep(1);
    // After the single deletion the number is all - 1, so it must drop further. It need not reach
    // 0.
    EXPECT_LT(gifts(), all - 1);
    // The window must have followed the deletions and not merely sent them.
    EXPECT_EQ(window.gifts().size(), gifts());
}

TEST_F(AllianceLifeJourneyTest, HelpingAllAddsToTodaysScoreUpToItsCap) {
    // A bot's building is under way and calls for help; the player is one point short of the day's cap.
    game.sandbox().withPlayer(
        [](sandbox::Player& player) { player.parts.alliance.todayHelpScore = sandbox::kDailyHelpScore - 1; });
    openWindow();
    openEntry(tr("union_info_txt_check_help"));
    // A longer wait than elsewhere, since the call for help comes only once the bot has started to
    // build.
    game.wait("UnionHelpDialog/UnionHelpItem", 120);
    game.sleep(1);
    game.tap("UnionHelpDialog/btn_help_all");
    game.sleep(1);
    // From one point below, the score must stop at the cap, even if the help given would have been
    // worth more.
    EXPECT_EQ(fromPlayer([](sandbox::Player& player) { return player.parts.alliance.todayHelpScore; }),
              sandbox::kDailyHelpScore);
    EXPECT_NE(game.text("UnionHelpDialog/lbl_today_score").find(std::to_string(sandbox::kDailyHelpScore)),
              std::string::npos);
    // Calls that have been helped leave the list, so none may remain after helping all.
    EXPECT_FALSE(game.isShown("UnionHelpDialog/UnionHelpItem"));
}

TEST_F(AllianceLifeJourneyTest, DiplomacyAllowsARequestSetsRelationsAndTheRelationsTabShowsThem) {
    openWindow();
    openEntry(tr("union_info_txt_change_relation"));
    game.wait("ChangeUnionRelationDialog/ChangeUnionRelationItem/pnl_deal_apply/btn_allow");
    game.sleep(1);
    // The lances asked for friendship: allowed, it holds at once.
    game.tap("ChangeUnionRelationDialog/ChangeUnionRelationItem/pnl_deal_apply/btn_allow");
    game.sleep(1);
    // 0 is friendship. No further consent is needed, as the other side had asked.
    EXPECT_EQ(relationWith(kAskingAlliance), 0);

    // A search, and hostility declared at once.
    game.fill("ChangeUnionRelationDialog/img_input_back/pnl_input_size", "Stonewardens");
    game.tap("ChangeUnionRelationDialog/btn_search");
    game.sleep(1);
    game.tap("ChangeUnionRelationItem/pnl_normal/img_select_back/lbl_show");
    game.sleep(1);
    game.tap("ChangeUnionRelationItem/pnl_normal/pnl_combo/pnl_jostile");
    game.sleep(1);
    // Hostility is one-sided and so takes effect without an answer.
    EXPECT_EQ(relationWith(kStonewardens), 2);

    // Making peace again waits for their consent, and shows as asked.
    game.tap("ChangeUnionRelationItem/pnl_normal/img_select_back/lbl_show");
    game.sleep(1);
    game.tap("ChangeUnionRelationItem/pnl_normal/pnl_combo/pnl_friend");
    game.sleep(1);
    // Asking for friendship changes nothing yet: the hostility stays until the other side agrees.
    EXPECT_EQ(relationWith(kStonewardens), 2);
    game.wait("ChangeUnionRelationItem/pnl_apply/img_relation_back/lbl_cancel");
    // Counts the requests of the whole realm, which may hold others, so it is compared only with
    // its own earlier value.
    const auto proposals = [this] {
        return fromRealm([](sandbox::Realm& realm) { return realm.parts.alliance.relationRequests.size(); });
    };
    // Taken with the new request already in it. Withdrawing must therefore give asked - 1, and
    // asking again asked.
    const std::size_t asked = proposals();
    game.sleep(1);
    game.tap("ChangeUnionRelationItem/pnl_apply/img_relation_back/lbl_cancel");
    game.sleep(1);
    EXPECT_EQ(proposals(), asked - 1);
    game.wait("ChangeUnionRelationItem/pnl_normal/img_select_back/lbl_show");
    game.tap("ChangeUnionRelationItem/pnl_normal/img_select_back/lbl_show");
    game.sleep(1);
    // Asked a second time so that a request is open when the relations tab is checked at the end.
    game.tap("ChangeUnionRelationItem/pnl_normal/pnl_combo/pnl_friend");
    game.sleep(1);
    EXPECT_EQ(proposals(), asked);
    game.back();
    game.waitGone("ChangeUnionRelationDialog");

    game.tap("UnionDialog/btn_tab_3");
    game.wait("UnionRelationPanel/UnionRelationItem");
    game.tap("UnionRelationPanel/btn_hostile");
    game.sleep(1);
    // Made after the filter has settled, as it is to hold the rows of the hostile list.
    const Screen screen;
    const auto rows = screen.findAll("UnionRelationPanel/UnionRelationItem/lbl_name");
    // Some row has to match, not the first one, as there may be other hostile alliances. An item
    // without text is passed over.
    const bool listed = std::any_of(rows.begin(), rows.end(), [](const Screen::Item* row) {
        return row->text && row->text->find("Stonewardens") != std::string::npos;
    });
    EXPECT_TRUE(listed);
    game.fill("UnionRelationPanel/img_input_back/pnl_input_size", "Stonewardens");
    game.tap("UnionRelationPanel/btn_search");
    game.sleep(1);
    // The row has both facts at once: the relation is still hostile, while the relation asked for
    // is 0, friendship.
    EXPECT_EQ(game.find<UnionRelationItem>("UnionRelationPanel/UnionRelationItem").askedRelation(), 0);
    EXPECT_TRUE(game.isShown("UnionRelationItem/lbl_apply_relation"));
}

TEST_F(AllianceLifeJourneyTest, TheChronicleFiltersAndPagesAndTheReportsList) {
    openWindow();
    openEntry(tr("union_tab_txt_event"));
    game.wait("UnionEventEventPanel/UnionEventItem");
    game.tap("UnionEventEventPanel/img_top/chk_relation");
    game.sleep(1);
    auto& log = game.find<UnionEventEventPanel>("UnionEventEventPanel");
    // all_of is true for an empty list, so without this the filter check could pass on nothing.
    ASSERT_FALSE(log.shown().empty());
    EXPECT_TRUE(std::all_of(log.shown().begin(), log.shown().end(), [](const MemUnionEventListItem& line) {
        return line.type == alliance::kRelationEventType;
    }));
    game.tap("UnionEventDialog/btn_report");
    game.wait("UnionEventReportPanel/UnionReportItem");
    game.drag({360, 400}, {360, 1000});
    game.sleep(1);
    // The drag moves the list on, and more than ten lines must be loaded after it.
    EXPECT_GT(game.find<UnionEventReportPanel>("UnionEventReportPanel").lines().size(), 10u);
}

TEST_F(AllianceLifeJourneyTest, TheShopIsStockedBoughtFromClearedAndLogged) {
    openWindow();
    game.tap("UnionDialog/btn_tab_4");
    game.wait("UnionShopPanel/UnionShopGoodItem");
    game.sleep(1);
    // Read before stocking, to compare with afterwards. It is the alliance's score, which stocking
    // uses, not the player's own.
    const int unionScore = fromRealm([](sandbox::Realm& realm) {
        for (const auto& alliance : realm.parts.alliance.alliances) {
            if (alliance.id == kOurAlliance) return alliance.helpScore;
        }
        return 0;
    });
    game.tap("UnionShopGoodItem/img_back/btn_stock");
    game.wait("StockMultiGoodsDialog/btn_buy");
    game.sleep(1);
    game.tap("StockMultiGoodsDialog/btn_buy");
    game.waitGone("StockMultiGoodsDialog");
    auto& shop = game.find<UnionShopPanel>("UnionShopPanel");
    EXPECT_LT(shop.unionScore(), unionScore);
    // Read from the sandbox again: the panel's lowered score must be the stored one and not just
    // its own reckoning.
    EXPECT_EQ(fromRealm([](sandbox::Realm& realm) {
                  for (const auto& alliance : realm.parts.alliance.alliances) {
                      if (alliance.id == kOurAlliance) return alliance.helpScore;
                  }
                  return 0;
              }),
              shop.unionScore());

    // Read after the stocking, so the fall below is due to the purchase. Buying is paid from the
    // player's score.
    const long long score = shop.myScore();
    game.tap("UnionShopGoodItem/img_back/btn_buy");
    game.sleep(1);
    EXPECT_LT(shop.myScore(), score);

    game.tap("UnionShopPanel/img_title_back/btn_info");
    game.wait("CommonWarningDialog/img_back/btn_ok");
    game.sleep(1);
    game.tap("CommonWarningDialog/img_back/btn_ok");
    game.sleep(1);
    // Confirming the warning clears the bookings: every record must be back at 0.
    EXPECT_TRUE(std::all_of(shop.records().begin(), shop.records().end(),
                            [](const MemUnionShopGoodsItem& item) { return item.reserveCount == 0; }));

    game.tap("UnionShopPanel/btn_check_log");
    game.wait("UnionShopLogDialog/UnionShopLogItem");
    game.sleep(1);
    // The newest line first: the player's purchase.
    const auto& lines = game.find<UnionShopLogDialog>("UnionShopLogDialog").lines();
    ASSERT_FALSE(lines.empty());
    // The stocking came earlier, so if the log ran oldest first, the front line would not be the
    // purchase, which has type 1.
    EXPECT_EQ(lines.front().name, writablePlayer().user.name);
    EXPECT_EQ(lines.front().type, 1);
}

TEST_F(AllianceLifeJourneyTest, AnOfficerReservesWhatOnlyHisSeniorsMayStock) {
    // Position 4 is an officer. The login that follows lets the client learn of it, as the buttons
    // shown depend on it.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.user.unionPos = 4; });
    game.launchAndLogIn();
    openWindow();
    game.tap("UnionDialog/btn_tab_4");
    game.wait("UnionShopPanel/UnionShopGoodItem");
    game.sleep(1);
    // Neither stocking nor clearing the bookings is open to an officer, so both buttons must be
    // hidden; booking is what remains.
    EXPECT_FALSE(game.isShown("UnionShopGoodItem/img_back/btn_stock"));
    EXPECT_FALSE(game.isShown("UnionShopPanel/img_title_back/btn_info"));
    auto& shop = game.find<UnionShopPanel>("UnionShopPanel");
    // Finds the first record of type 1 each time, as the list may be replaced by the reply. The
    // result is dereferenced, so there must be such a record.
    const auto reserved = [&shop] {
        return std::ranges::find_if(shop.records(), [](const MemUnionShopGoodsItem& item) { return item.type == 1; })
            ->reserveCount;
    };
    const int before = reserved();
    game.tap("UnionShopGoodItem/img_back/btn_book");
    game.sleep(1);
    // Compared with the earlier count, because others may have booked the same goods already.
    EXPECT_EQ(reserved(), before + 1);
}

}  // namespace
