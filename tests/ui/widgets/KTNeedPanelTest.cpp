/*
 * Checks a panel of needs against the city's stock: what a row shows as owned, whether it is met,
 * and whether it offers to get more. The fixture keeps a reference into the writable city store,
 * so a test assigns new amounts directly and then lets an event or passing time bring the panel up
 * to date.
 */
#include "app/events/City.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "support/game/UiTest.h"
#include "ui/widgets/KTNeedPanel.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class KTNeedPanelTest : public UiTest {
protected:
    KTNeedItem& row(int index) { return *panel->rows().at(index); }
    std::string owned(int index) { return row(index).find<Label>("lbl_own")->text(); }
    bool offersMore(int index) { return row(index).childByName("pnl_lackRes")->isTouchEnabled(); }

    MemCityResource& city = writableCity().cityResource;
    KTNeedPanel* panel = addWidget<KTNeedPanel>();
};

TEST_F(KTNeedPanelTest, AmountsFollowTheCity) {
    city.food = 1499.9f;
    city.peopleWorking = 7;
    // 1499.9 is cut to 1,499 and not rounded up, so one is still lacking.
    panel->refreshItems({{"Food", 1500, 0, NeedKind::Food}, {"Idle", 5, 0, NeedKind::FreePeople}});
    EXPECT_EQ(owned(0), "1,499");
    EXPECT_EQ(owned(1), "0");
    EXPECT_EQ(row(0).getLackNumber(), 1);
    EXPECT_EQ(row(1).getLackNumber(), 5);
    EXPECT_TRUE(offersMore(0));

    city.food = 1500;
    trigger<LogicTriggerEvent::NeedsChanged>();
    EXPECT_TRUE(row(0).isMet());
    EXPECT_FALSE(offersMore(0));
    EXPECT_FALSE(panel->isMeet());

    advance(2);
    // No event follows this change: the panel looks again by itself as time passes, and 12 people
    // less 7 at work meet the 5 asked for.
    city.people = 12;
    advance(9);
    EXPECT_TRUE(panel->isMeet());
}

TEST_F(KTNeedPanelTest, ARowInWordsForgetsTheAmountThatItShowedBefore) {
    panel->refreshItems({{"Food", 0, 0, NeedKind::Food}});
    panel->refreshItems({}, {{"Food", "Plenty", "Little", false, NeedKind::Food},
                             {"Wall", "Level 2", "Level 1", false, NeedKind::Building}});
    // Time passes here so that a refresh still working from the old amount would show itself by
    // replacing the words.
    advance(2);
    EXPECT_EQ(owned(0), "Little");
    EXPECT_FALSE(row(0).isMet());
    EXPECT_FALSE(offersMore(1));
}

TEST_F(KTNeedPanelTest, RefillingKeepsTheFirstRowAndShadesTheLast) {
    const auto shading = [&] {
        std::vector<bool> shaded;
        for (KTNeedItem* item : panel->rows()) shaded.push_back(item->childByName("img_back")->isVisible());
        return shaded;
    };
    const MemKTNeedItem lacking{"Paper", 2, 1, NeedKind::Paper};
    panel->refreshItems(KTNeedPanel::Amounts(3, lacking));
    EXPECT_THAT(shading(), ElementsAre(true, false, true));

    panel->setAlwaysOk(true);
    // The first row was filled before the switch and is not filled again, so it stays unmet, while
    // the shading is worked out afresh for two rows.
    panel->refreshItemsFromOne({lacking}, {});
    EXPECT_THAT(shading(), ElementsAre(false, true));
    EXPECT_FALSE(row(0).isMet());
    EXPECT_TRUE(row(1).isMet());
}

}  // namespace
