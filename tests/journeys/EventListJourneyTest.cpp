#include <algorithm>

#include <boost/core/demangle.hpp>

#include "data/DataManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/events/components/EventComponentRankReward.h"
#include "features/events/components/EventInfoBlocks.h"
#include "features/events/components/EventRankPanels.h"
#include "features/events/detail/EventBaseDetailDialog.h"
#include "features/events/list/EventDialog.h"
#include "journeys/CityTouches.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"

namespace {

class EventListJourneyTest : public CityJourneyTest {
protected:
    void openList() {
        game.tap("CityTopBar/pnl_event_scale_pnl/pnl_event");
        game.wait("EventDialog/EventItem");
    }

    /// Drags the list until the event's row stands well inside it, then taps its details button.
    void openRow(const std::string& name) {
        float lastY = 0;
        for (int drag = 0; drag < 20; ++drag) {
            EventItem* row = nullptr;
            for (EventItem* each : ViewController::getInstance().getDialog<EventDialog>()->rows()) {
                if (each->event().eventName == name) row = each;
            }
            if (!row) game.fail("No row for " + name);
            const float y = journeys::centreOf(*row).y;
            lastY = y;
            if (y > 60 && y < 1080) {
                game.tap(*row->find<engine::Widget>("img_back/btn_check"));
                return;
            }
            const float by = y <= 60 ? 300.f : -300.f;
            game.drag({360, 600}, {360, 600 + by});
            game.sleep(1);
        }
        game.fail("The row of " + name + " never came into view: " + std::to_string(lastY));
    }

    template <class Block>
    static Block* blockOf() {
        for (engine::Widget* component : EventBaseDetailDialog::openDetail()->components()) {
            if (auto* block = dynamic_cast<Block*>(component)) return block;
        }
        return nullptr;
    }

    /// Until the page of the detail on top holds a block of the class, which only its data builds.
    void waitForBlock(const std::string& block) {
        game.waitUntil(block, [&] {
            const auto* detail = EventBaseDetailDialog::openDetail();
            if (!detail) return false;
            return std::ranges::any_of(detail->components(), [&](const engine::Widget* component) {
                return boost::core::demangle(typeid(*component).name()) == block;
            });
        });
    }
};

TEST_F(EventListJourneyTest, TheTopBarOpensTheListWithTheRunningEventsFirstAndTheirCount) {
    openList();
    EXPECT_TRUE(data().eventListOpened);
    const std::string count = game.text("EventDialog/img_count_back/lbl_processing_title");
    EXPECT_THAT(count, testing::StartsWith(tr("event_ui_processing_count_title")));
    EXPECT_THAT(count, testing::EndsWith("/22"));
    EXPECT_TRUE(game.isShown("EventDialog/EventItem/img_on")) << "a running event marks its row";
    game.back();
    game.waitGone("EventDialog");
}

TEST_F(EventListJourneyTest, EveryKindOfEventOpensItsDetailFromItsRow) {
    struct Kind {
        const char* event;
        const char* detail;
        /// A block of its page that only its data builds.
        const char* block;
    };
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
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.event);
        openRow(kind.event);
        game.wait(kind.detail);
        waitForBlock(kind.block);
        EXPECT_EQ(game.text(std::string(kind.detail) + "/lbl_title"), kind.event);
        game.back();
        game.waitGone(kind.detail);
    }
}

TEST_F(EventListJourneyTest, ARankingShowsItsPodiumAndScrollsItsOtherPlacesAndTheRewardsOpenInFull) {
    openList();
    openRow("Soldiers' Glory");
    waitForBlock("EventComponentTarget");
    auto* own = blockOf<EventComponentMyRank>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->find<engine::Label>("img_back/lbl_rank_2")->text(), "8,578,000,000")
        << "the player's score, whole beyond 32 bits";

    // Every band behind the more button.
    auto& rewards = *blockOf<EventComponentRankReward>();
    for (int drag = 0; drag < 6 && journeys::centreOf(*rewards.find<engine::Widget>("btn_more")).y < 200; ++drag) {
        game.drag({360, 400}, {360, 900});
        game.sleep(1);
    }
    for (int drag = 0; drag < 6 && journeys::centreOf(*rewards.find<engine::Widget>("btn_more")).y < 200; ++drag) {
        game.drag({360, 300}, {360, 700});
        game.sleep(1);
    }
    for (int drag = 0; drag < 6 && journeys::centreOf(*rewards.find<engine::Widget>("btn_more")).y > 1000; ++drag) {
        game.drag({360, 900}, {360, 500});
        game.sleep(1);
    }
    game.tap("EventDetailSoldierKill/EventComponentRankReward/btn_more");
    auto& all = game.find<engine::Widget>("EventComponentRankRewardDetailDialog/img_back/pnl_list_back/list");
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
    EXPECT_TRUE(game.isShown("EventDetailSoldierKill/EventSoldierKillLowRankItem/text=" + data().user.name))
        << "the player's own row, seventh";
    game.back();
    game.waitGone("EventDetailSoldierKill");
}

}  // namespace
