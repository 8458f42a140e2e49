/*
 * Drives the event lists by touch as a player would and compares what the pages show with the
 * goods and claims kept in the sandbox. Each journey opens the city's list or the festival's own,
 * drags to a row by its event's name, and waits for a block of the detail page before reading it.
 * That wait has to come first, because the lookup of a block gives null until the page's data has
 * built it. Trades are checked on both sides: the sandbox's player holds the true amounts, and the
 * client's labels and buttons follow. Pages may change under a journey, so blocks and rows are
 * mostly looked up again at each use.
 */
#include <algorithm>

#include <boost/core/demangle.hpp>

#include "data/OneYearEventDataManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/events/components/EventComponentRankReward.h"
#include "features/events/components/EventInfoBlocks.h"
#include "features/events/components/EventRankPanels.h"
#include "features/events/detail/EventBaseDetailDialog.h"
#include "features/events/festival/MidAutumnAccumulate.h"
#include "features/events/festival/ShareAndReceiveRank.h"
#include "features/events/festival/TreasureGoods.h"
#include "features/events/list/EventDialog.h"
#include "features/events/list/OneYearEventDialog.h"
#include "features/events/sign/SignDialog.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"

namespace {

// The helpers keep nothing between calls: each asks the ViewController for the open dialog by its
// type, so the dialog must be open when openRow or blockOf runs.
class EventListJourneyTest : public CityJourneyTest {
protected:
    // Waits for a row and not just for the dialog, because openRow reads the rows at once and
    // fails when the name is missing.
    void openList() {
        game.tap("CityTopBar/pnl_event_scale_pnl/pnl_event");
        game.wait("EventDialog/EventItem");
    }

    /// Drags the list until the event's row stands well inside it, then taps its details button.
    template <class List = EventDialog>
    void openRow(const std::string& name) {
        // Kept for the failure message alone: where the row stood when last measured, before the
        // final drag.
        float lastY = 0;
        // At most twenty drags. The row is looked up and measured again on each pass, since its
        // place changes with every drag.
        for (int drag = 0; drag < 20; ++drag) {
            EventItem* row = nullptr;
            // The loop does not stop at a match, so of two rows with the same name the last one is
            // taken.
            for (EventItem* each : ViewController::getInstance().getDialog<List>()->rows()) {
                if (each->event().eventName == name) row = each;
            }
            // The row is dereferenced right below, so this counts on fail not returning.
            if (!row) game.fail("No row for " + name);
            const float y = journeys::centreOf(*row).y;
            lastY = y;
            // Both bounds are exclusive, which keeps the tap off rows that are cut by the list's
            // edges.
            if (y > 60 && y < 1080) {
                game.tap(*row->find<engine::Widget>("img_back/btn_check"));
                return;
            }
            // The finger moves the way the row has to go. A row at 1200 gives -300 and lands near
            // 900, inside the band; one at 60 or lower is pushed up by 300.
            const float by = y <= 60 ? 300.f : -300.f;
            game.drag({360, 600}, {360, 600 + by});
            game.sleep(1);
        }
        game.fail("The row of " + name + " never came into view: " + std::to_string(lastY));
    }

    // The first component that is a Block or derives from it, or null when the page has none. A
    // detail must already be open.
    template <class Block>
    static Block* blockOf() {
        for (engine::Widget* component :
             ViewController::getInstance().getDialog<EventBaseDetailDialog>()->components()) {
            if (auto* block = dynamic_cast<Block*>(component)) return block;
        }
        return nullptr;
    }

    /// Until the page of the detail on top holds a block of the class, which only its data builds.
    void waitForBlock(const std::string& block) {
        game.waitUntil(block, [&] {
            const auto* detail = ViewController::getInstance().getDialog<EventBaseDetailDialog>();
            // No detail yet counts as not ready, so the wait may start right after the tap that
            // opens one.
            if (!detail) return false;
            return std::ranges::any_of(detail->components(), [&](const engine::Widget* component) {
                // Compares the whole name of the object's actual class. A derived class does not
                // match here, though blockOf would accept it, and a class in a namespace would
                // have to be given with it.
                return boost::core::demangle(typeid(*component).name()) == block;
            });
        });
    }
};

TEST_F(EventListJourneyTest, TheTopBarOpensTheListWithTheRunningEventsFirstAndTheirCount) {
    openList();
    EXPECT_TRUE(writablePlayer().eventListOpened);
    const std::string count = game.text("EventDialog/img_count_back/lbl_processing_title");
    // Only the two ends of the label are checked; the number of running events between them is
    // left open.
    EXPECT_THAT(count, testing::StartsWith(tr("event_ui_processing_count_title")));
    EXPECT_THAT(count, testing::EndsWith("/22"));
    EXPECT_TRUE(game.isShown("EventDialog/EventItem/img_on")) << "a running event marks its row";
    game.back();
    game.waitGone("EventDialog");
}

TEST_F(EventListJourneyTest, TheFestivalsButtonOpensItsOwnEventsWithThePlayersTicketsAndTheirDetails) {
    // Set before the festival's list opens, so that its ticket label, read below, shows this
    // amount.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.goods[506] = 1250; });
    // The entry is tapped only once the client has learnt that the festival is on.
    game.waitUntil("the festival's button", [] { return writablePlayer().oneYearEventIsShow; });
    hudJourney::tapLeftEntry(game, "CityTopBar/pnl_oneyear_event_scale_pnl/pnl_event");
    game.wait("OneYearEventDialog/OneYearEventItem");
    game.waitUntil("the festival's events",
                   [] { return !ViewController::getInstance().getDialog<OneYearEventDialog>()->events().empty(); });
    const auto& events = ViewController::getInstance().getDialog<OneYearEventDialog>()->events();
    EXPECT_TRUE(std::ranges::all_of(events, [](const MemEventItem& event) {
        return static_cast<int>(event.type) > 1100;
    })) << "the festival's own events only";
    EXPECT_EQ(game.text("OneYearEventDialog/img_title_back/img_ticket_back/lbl_ticket"), "1250");
    EXPECT_THAT(game.text("OneYearEventDialog/img_count_back/lbl_processing_title"),
                testing::EndsWith("/" + std::to_string(events.size())));

    // The first row is the first running event; its details open above the festival's list.
    const std::string first = events.front().eventName;
    game.tap("OneYearEventDialog/OneYearEventItem/img_back/btn_check");
    game.waitUntil("the detail",
                   [] { return ViewController::getInstance().getDialog<EventBaseDetailDialog>() != nullptr; });
    waitForBlock("EventComponentRule");
    EventBaseDetailDialog* detail = ViewController::getInstance().getDialog<EventBaseDetailDialog>();
    EXPECT_EQ(detail->find<engine::Label>("lbl_title")->text(), first);
    game.back();
    game.waitUntil("the detail closed",
                   [] { return ViewController::getInstance().getDialog<EventBaseDetailDialog>() == nullptr; });
    game.back();
    game.waitGone("OneYearEventDialog");
}

TEST_F(EventListJourneyTest, EveryKindOfEventOpensItsDetailFromItsRow) {
    struct Kind {
        const char* event;
        const char* detail;
        /// A block of its page that only its data builds.
        const char* block;
    };
    // The 22 entries match the "/22" at the end of the list's count. An event added to the list
    // changes that number, and is opened here only if it gets an entry.
    const Kind kinds[] = {
        {"Boss of the Marches", "EventDetailBoss", "EventComponentMyRank"},
        {"Soldiers' Glory", "EventDetailSoldierKill", "EventComponentTarget"},
        {"The New King", "EventDetailNewKing", "EventComponentRankReward"},
        {"The Kingdom's Road", "EventDetailKingdomRoadPanel", "EventComponentScoreReward"},
        {"Harvest Road", "EventDetailKingdomRoadPanel", "EventComponentTarget"},
        {"Gifts of the Season", "EventDetailGift", "EventComponentScoreReward"},
        {"Alliance Slaughter", "EventDetailSoldierKillUnion", "EventComponentSoldierKillUnionRankPanel"},
        {"Nobility", "EventDetailNobility", "EventComponentScoreReward"},
        {"Might of the Realm", "EventDetailForceRank", "EventComponentRankReward"},
        {"War Prestige", "EventDetailWarPrestigeRank", "EventComponentMyRank"},
        {"Capture a Hero", "EventDetailCaptureHero", "EventComponentCaptureHeroPanel"},
        {"Capture a Legend", "EventDetailCaptureHero", "EventComponentCaptureRewardPanel"},
        {"Alliance Battles", "EventDetailPvpUnionRank", "EventComponentSoldierKillUnionRankPanel"},
        {"Top-up Rewards", "EventDetailPayDialog", "EventComponentRule"},
        {"Collect the Letters", "EventDetailColletLetterDialog", "EventComponentRule"},
        {"The Treasure", "EventDetailTreasureDialog", "EventComponentRule"},
        {"The Beer Festival", "EventDetailBeerDialog", "EventComponentRule"},
        {"The Black Market", "EventDetailBlackExchangeDialog", "EventComponentRule"},
        {"Mid-autumn Exchange", "EventDetailMidAutumnExchange", "EventComponentRule"},
        {"Daily Achievements", "EventDetailHalloweenAchieveDaily", "EventComponentRule"},
        {"Festival Achievements", "EventDetailHalloweenAchieveWorld", "EventComponentRule"},
        {"Share and Receive", "EventDetailShareAndReceive", "EventComponentRule"},
    };
    openList();
    // The list stays open throughout, and openRow drags either way from where the last row left
    // it, so the entries need not follow the list's order.
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.event);
        openRow(kind.event);
        game.wait(kind.detail);
        waitForBlock(kind.block);
        EXPECT_EQ(game.text(std::string(kind.detail) + "/lbl_title"), kind.event);
        game.back();
        // Neighbouring entries can share a detail, as the two captures do. Were the old page still
        // there, the next wait for the same name would be met by it at once.
        game.waitGone(kind.detail);
    }
}

TEST_F(EventListJourneyTest, ARankingShowsItsPodiumAndScrollsItsOtherPlacesAndTheRewardsOpenInFull) {
    openList();
    openRow("Soldiers' Glory");
    waitForBlock("EventComponentTarget");
    // The wait above was for another block, so this one is checked for null before it is used.
    auto* own = blockOf<EventComponentMyRank>();
    ASSERT_NE(own, nullptr);
    // 8,578,000,000 is past the 4,294,967,295 that an unsigned 32-bit number can hold; cut to 32
    // bits it would read 4,283,032,704.
    EXPECT_EQ(own->find<engine::Label>("img_back/lbl_rank_2")->text(), "8,578,000,000")
        << "the player's score, whole beyond 32 bits";

    // Every band behind the more button.
    auto& rewards = *blockOf<EventComponentRankReward>();
    // Strokes of 500, ended once the button stands at 200 or higher. From -900 it would pass -400
    // and 100 and stop near 600.
    for (int drag = 0; drag < 6 && journeys::centreOf(*rewards.find<engine::Widget>("btn_more")).y < 200; ++drag) {
        game.drag({360, 400}, {360, 900});
        game.sleep(1);
    }
    // Six more tries with a shorter stroke that starts lower; skipped when the first loop has
    // reached its goal.
    for (int drag = 0; drag < 6 && journeys::centreOf(*rewards.find<engine::Widget>("btn_more")).y < 200; ++drag) {
        game.drag({360, 300}, {360, 700});
        game.sleep(1);
    }
    // The upward strokes can carry the button too far, so strokes of 400 the other way bring it
    // back to 1000 or lower, as from 1100 to about 700.
    for (int drag = 0; drag < 6 && journeys::centreOf(*rewards.find<engine::Widget>("btn_more")).y > 1000; ++drag) {
        game.drag({360, 900}, {360, 500});
        game.sleep(1);
    }
    game.tap("EventDetailSoldierKill/EventComponentRankReward/btn_more");
    auto& all = game.find<engine::Widget>("EventComponentRankRewardDetailDialog/img_back/pnl_list_back/list");
    // The cast is to a reference, so a list of another class throws std::bad_cast here instead of
    // giving a null.
    EXPECT_EQ(dynamic_cast<DynamicAnimateVListView&>(all).getItemCount(), 8) << "more than the six shown";
    game.tap("EventComponentRankRewardDetailDialog/img_back/btn_close");
    game.waitGone("EventComponentRankRewardDetailDialog");

    // The ranking tab: the podium, and the places from 4 in a list that scrolls by itself.
    game.tap("EventDetailSoldierKill/pnl_tabs/btn_rank");
    auto& ranking =
        game.find<EventComponentSoldierKillUserRank>("EventDetailSoldierKill/EventComponentSoldierKillUserRank");
    EXPECT_EQ(ranking.rankList()->getItemCount(), 42) << "45 places, three on the podium";
    game.drag({360, 700}, {360, 250});
    game.drag({360, 700}, {360, 250});
    game.sleep(1);
    // The podium takes three places, so the seventh is the fourth row of this list. It is found by
    // the player's name.
    EXPECT_TRUE(game.isShown("EventDetailSoldierKill/EventSoldierKillLowRankItem/text=" + writablePlayer().user.name))
        << "the player's own row, seventh";
    game.back();
    game.waitGone("EventDetailSoldierKill");
}

TEST_F(EventListJourneyTest, TheMidAutumnExchangeTradesMoonPointsForTreasureMapsInNumbers) {
    openList();
    openRow("Mid-autumn Exchange");
    waitForBlock("EventComponentMidAutumnExchangeList");
    // Null both while the page has no exchange list and when no row bears the name.
    const auto mapRow = []() -> EventComponentTreasureGoodItem* {
        auto* list = blockOf<EventComponentMidAutumnExchangeList>();
        if (!list) return nullptr;
        for (EventComponentTreasureGoodItem* row : list->rows()) {
            auto* name = row->find<engine::Label>("img_back/lbl_name");
            if (name && name->text() == "Treasure Map") return row;
        }
        return nullptr;
    };
    // A missing row ends the loop at once, and the assertion after it reports it.
    for (int drag = 0; drag < 10 && mapRow() && journeys::centreOf(*mapRow()).y < 200; ++drag) {
        game.drag({360, 300}, {360, 700});
        game.sleep(1);
    }
    ASSERT_NE(mapRow(), nullptr);
    game.tap(*mapRow()->find<engine::Widget>("img_back/btn_exchange"));
    game.wait("EventComponentTreasureExchangeDialog/btn_exchange");
    game.sleep(0.6);
    game.fill("EventComponentTreasureExchangeDialog/img_inpit_back/pnl_input", "3");
    game.tap("EventComponentTreasureExchangeDialog/btn_exchange");
    // The goods are read just once below, so the journey counts on the dialog closing only after
    // the trade is booked.
    game.waitGone("EventComponentTreasureExchangeDialog/btn_exchange");
    int points = 0;
    int maps = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        points = player.goods[519];
        maps = player.goods[517];
    });
    // Three maps at 20 points each take 60 of the 65 points and leave 5, and the 3 maps held
    // become 6. The starting amounts come from the sandbox and are not set here, so changing them
    // there changes these numbers.
    EXPECT_EQ(points, 65 - 60);
    EXPECT_EQ(maps, 3 + 3);
}

TEST_F(EventListJourneyTest, TheMidAutumnStagesFollowTheMapsExchangedAndEachIsClaimedOnce) {
    openList();
    openRow("Mid-autumn Exchange");
    waitForBlock("EventComponentMidAutumnAccumulate");
    const auto item = [] { return blockOf<EventComponentMidAutumnAccumulate>()->item(); };
    const auto button = [&] { return item()->find<engine::Button>("img_bottom/img_gift_list/btn_get"); };
    for (int drag = 0; drag < 10 && journeys::centreOf(*button()).y < 150; ++drag) {
        game.drag({360, 300}, {360, 800});
        game.sleep(1);
    }
    // Twelve maps count as exchanged, which decides the rest: the stages at 5 and 10 are reached,
    // the one at 20 is not.
    EXPECT_EQ(game.text("EventComponentMidAutumnAccumulateItem/img_bottom/lbl_rebate_title"),
              tr("event_treasure_map_rebate_content", 12));
    EXPECT_EQ(item()->selectedStage(), 5) << "the first stage not claimed";

    // Reads the claims from the sandbox, so the waits below see what was booked and not merely
    // what the page shows.
    const auto claimed = [&] {
        std::vector<int> stages;
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            for (const auto& [counts, one] : player.parts.events.claimedStages) stages.push_back(counts);
        });
        return stages;
    };
    game.tap(*button());
    game.waitUntil("the first stage claimed", [&] { return claimed() == std::vector<int>{5}; });
    // The button serves the selected stage, so the second tap must wait until the selection has
    // moved from 5 to 10.
    game.waitUntil("the next stage selected", [&] { return item()->selectedStage() == 10; });
    game.sleep(0.6);
    game.tap(*button());
    game.waitUntil("the second stage claimed", [&] { return claimed() == std::vector<int>{5, 10}; });
    game.waitUntil("the third stage selected", [&] { return item()->selectedStage() == 20; });
    EXPECT_FALSE(button()->isTouchEnabled()) << "twenty maps are not reached";
    std::vector<SignDayItemState> states;
    for (const SignDayItem* mark : item()->marks()) states.push_back(mark->getState());
    // The matcher also fixes the number of marks at four.
    EXPECT_THAT(states, testing::ElementsAre(SignDayItemState::Collected, SignDayItemState::Collected,
                                             SignDayItemState::NotReached, SignDayItemState::NotReached));

    // A claimed stage, tapped again, offers nothing more.
    game.tap(*item()->marks()[0]);
    game.sleep(0.3);
    EXPECT_FALSE(button()->isTouchEnabled());
    // The button is disabled for a stage not reached as well; its title is what tells a claimed
    // one apart.
    EXPECT_EQ(button()->titleText(), tr("sign_btn_already"));
}

TEST_F(EventListJourneyTest, ABeerRowTradesTheBeerThatTheFestivalAsksForALetterAndTheBeerPageCountsWhatIsLeft) {
    // Static, so that the lambda without captures below can name it even where the key is taken by
    // reference.
    static constexpr int kBeer = 302;
    static constexpr int kLetter = 501;
    const auto held = [&](int gid) {
        int count = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { count = player.goods[gid]; });
        return count;
    };
    game.sandbox().withPlayer([](sandbox::Player& player) { player.goods[kBeer] = 12; });
    const int letters = held(kLetter);

    // The festival's list tells the price; its beer festival shows the beer held.
    game.waitUntil("the festival's button", [] { return writablePlayer().oneYearEventIsShow; });
    hudJourney::tapLeftEntry(game, "CityTopBar/pnl_oneyear_event_scale_pnl/pnl_event");
    game.wait("OneYearEventDialog/OneYearEventItem");
    // The price is zero until the festival's data has arrived.
    game.waitUntil("the festival's prices",
                   [] { return OneYearEventDataManager::getInstance().getLetterNeedBeer() > 0; });
    // The checks below follow from this price: at 5, say, 7 of the 12 beers would be left.
    const int price = OneYearEventDataManager::getInstance().getLetterNeedBeer();
    openRow<OneYearEventDialog>("The Beer Festival");
    waitForBlock("EventComponentTreasureGoods");
    const auto rowOf = [](const std::string& name) -> EventComponentTreasureGoodItem* {
        auto* list = blockOf<EventComponentTreasureGoods>();
        if (!list) return nullptr;
        for (EventComponentTreasureGoodItem* row : list->rows()) {
            auto* label = row->find<engine::Label>("img_back/lbl_name");
            if (label && label->text() == name) return row;
        }
        return nullptr;
    };
    // An empty text stands for a missing row, so a wait on it goes on while the page has no such
    // row.
    const auto beerShown = [&] {
        auto* row = rowOf("Beer Red Packet");
        return row ? row->find<engine::Label>("img_back/img_count_back/lbl_count")->text() : std::string();
    };
    EXPECT_EQ(beerShown(), "12");

    // No page of the festival lists its letters as rows, so the beer page's list is given one.
    MemGood letter;
    letter.gid = kLetter;
    letter.count = letters;
    // rowOf finds the row by this name, so the lookups below must use the same one.
    letter.name = "Letter F";
    blockOf<EventComponentTreasureGoods>()->prepareShow({letter}, {});
    for (int drag = 0; drag < 10 && journeys::centreOf(*rowOf("Letter F")).y < 200; ++drag) {
        game.drag({360, 300}, {360, 700});
        game.sleep(1);
    }
    auto* letterRow = rowOf("Letter F");
    ASSERT_NE(letterRow, nullptr);
    EXPECT_EQ(letterRow->find<engine::Label>("img_back/btn_exchange/pnl_content/lbl_cost_count")->text(),
              std::to_string(price));
    game.tap(*letterRow->find<engine::Widget>("img_back/btn_exchange"));
    game.waitUntil("the exchange's toast", [] {
        // Exactly one such toast is wanted; a second would keep the condition from being met.
        return std::ranges::count(journeys::toastTexts(), tr("event_oneyear_exchenge_map_success_toast")) == 1;
    });
    game.waitUntil("the page asked again", [&] { return beerShown() == std::to_string(12 - price); });
    EXPECT_EQ(held(kBeer), 12 - price);
    EXPECT_EQ(held(kLetter), letters + 1);
    game.back();
    game.waitUntil("the detail closed",
                   [] { return ViewController::getInstance().getDialog<EventBaseDetailDialog>() == nullptr; });
}

TEST_F(EventListJourneyTest, TheSharingAndReceivingRankingsComeThirtyAtATimeWithThePlayersOwnPlace) {
    openList();
    openRow("Share and Receive");
    waitForBlock("EventComponentShareAndReceiveRank");
    // Looked up at each use, and null when the page has no ranking block, which the wait after the
    // change of tab allows for.
    const auto ranking = [] { return blockOf<EventComponentShareAndReceiveRank>(); };
    game.waitUntil("the first page", [&] { return ranking()->rows().size() == 30; });
    EXPECT_EQ(ranking()->kind(), RankType::Share);
    EXPECT_EQ(game.text("EventComponentShareAndReceiveRank/img_my_rank/lbl_my_rank_count"), "7");
    EXPECT_EQ(game.text("EventComponentShareAndReceiveRank/img_my_rank/lbl_my_score_count"), "8,578,000,000");

    // Scrolling the list to its end brings the rest of the 45 sharers, and no further page.
    const auto scrollToEnd = [&](std::size_t rows) {
        // Stops at the wanted number of rows or after thirty drags. The exact check afterwards
        // catches a list that ends short as well as one that loads too many.
        for (int drag = 0; drag < 30 && ranking()->rows().size() < rows; ++drag) {
            // The stroke is centred on the list and 300 long, so that it scrolls the list and not
            // the page around it.
            const engine::Vec2 middle = journeys::centreOf(*ranking()->list());
            game.drag(middle - engine::Vec2{0, 150}, middle + engine::Vec2{0, 150}, 0.2);
            game.sleep(0.5);
        }
        EXPECT_EQ(ranking()->rows().size(), rows);
    };
    // The second page brings only 15 rows, 30 + 15 = 45, and the list then knows that it is
    // complete.
    scrollToEnd(45);
    EXPECT_TRUE(ranking()->allLoaded());

    // The receiving tab starts again from the top, with the receivers.
    game.tap("EventDetailShareAndReceive/btn_rank");
    game.waitUntil("the receivers", [&] {
        // The kind is checked along with the count, so that a first page of sharers could not pass
        // for the receivers.
        return ranking() && ranking()->kind() == RankType::Receive && ranking()->rows().size() == 30;
    });
    EXPECT_EQ(game.text("EventComponentShareAndReceiveRank/img_my_rank/lbl_my_rank_count"), "12");
    // Takes two more pages: 30 + 30 + 4 = 64.
    scrollToEnd(64);
    game.back();
    game.waitUntil("the detail closed",
                   [] { return ViewController::getInstance().getDialog<EventBaseDetailDialog>() == nullptr; });
}

}  // namespace
