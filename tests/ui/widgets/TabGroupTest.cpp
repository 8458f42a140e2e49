/*
 * Taps and direct calls drive a row of tabs and the page holder tied to it, and the recorded
 * events and child widgets show what came of them. The tests hang listeners that append to a local
 * list and then compare the list as a whole, so order and silence are checked as well as content.
 * setPages ties a TabbedPages to a tab group: from then on a page shown by call selects its tab,
 * and a tapped tab shows its page.
 */
#include "engine/widgets/ImageView.h"
#include "support/game/Overlaps.h"
#include "support/game/UiTest.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using TabGroupTest = UiTest;

TEST_F(TabGroupTest, OnlyATapOnAnotherUnlockedTabSwitches) {
    auto* tabs = addWidget<General4TabGroup>();
    std::vector<std::pair<int, int>> switches;
    std::vector<int> refused;
    tabs->addSwitchTabEventLisntener([&](int previous, int index) { switches.emplace_back(previous, index); });
    tabs->addSwitchLockTabEventLisntener([&](int index) { refused.push_back(index); });
    // The group already holds this button, so the count has to stay at four.
    tabs->addButton(tabs->getButtonAt(0));
    ASSERT_EQ(tabs->getButtonsCount(), 4);

    // Neither call may report a switch: tab 0 is selected from the start, and 5 lies beyond the
    // last index, 3.
    tabs->selectButton(0);
    tabs->selectButton(5);
    // A lock covers the given tab and those after it, so tab 3 is locked too. Locking twice must
    // not leave a padlock behind after unlockTab, which the empty child list of tab 3 shows below.
    tabs->lockTab(2);
    tabs->lockTab(2);
    // Tab 0 is already selected and stays silent, tab 1 gives the pair (0, 1), and locked tab 3
    // goes to the refused list while 1 stays selected.
    for (const int index : {0, 1, 3}) tapOn(tabs->getButtonAt(index));
    tabs->unlockTab();
    tapOn(tabs->getButtonAt(3));

    EXPECT_THAT(switches, ElementsAre(Pair(0, 1), Pair(1, 3)));
    EXPECT_THAT(refused, ElementsAre(3));
    EXPECT_TRUE(tabs->getButtonAt(3)->widgetChildren().empty());
    // The title colour follows the selection: tab 3 now has the selected colour, and tab 1 is back
    // to the plain one.
    EXPECT_EQ(tabs->getButtonAt(3)->titleLabel()->color(), Color3(247, 243, 239));
    EXPECT_EQ(tabs->getButtonAt(1)->titleLabel()->color(), Color3(199, 98, 9));
}

TEST_F(TabGroupTest, ALockedTabCarriesItsPadlockOnItsLowerLeftCorner) {
    auto* tabs = addWidget<General4TabGroup>();
    tabs->setText({"Upgrade", "Recruit", "Star Hero", "Legend"});
    tabs->lockTab(2);
    for (const int index : {2, 3}) {
        Button* button = tabs->getButtonAt(index);
        const auto* lock = button->find<ImageView>("img_tab_lock");
        ASSERT_TRUE(lock) << index;
        // It stands at the tab's (0, 0), inside the tab: over a neighbour it would seem to lock that one.
        const Vec2 corner = button->convertToWorldSpace(button->localBounds().origin());
        // Both corners are taken to world space because each widget's bounds are in its own
        // coordinates.
        const Vec2 its = lock->convertToWorldSpace(lock->localBounds().origin());
        EXPECT_NEAR(its.x, corner.x, 0.5f) << index;
        EXPECT_NEAR(its.y, corner.y, 0.5f) << index;
    }
    EXPECT_FALSE(tabs->getButtonAt(1)->childByName("img_tab_lock"));
    EXPECT_THAT(overlapFaults(Screen()), IsEmpty());
}

TEST_F(TabGroupTest, PagesAndTabsKeepInStep) {
    auto* tabs = addWidget<General2TabGroup>();
    auto* pages = addWidget<TabbedPages>();
    pages->setPages(tabs, {[] { return create<Label>(); }, [] { return create<Button>(); }});
    pages->showPage(1);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    const Widget* page = pages->current();
    // Showing the current page again keeps the same widget, and index 2 has no maker, so neither
    // call changes anything.
    pages->showPage(1);
    pages->showPage(2);
    EXPECT_EQ(pages->current<Button>(), page);

    tapOn(tabs->getButtonAt(0));
    EXPECT_THAT(pages->widgetChildren(), ElementsAre(pages->current<Label>()));
}

/// A page that reads where it stands while it fills.
struct PlacedPage : Widget {
    // The flag stays false if the filling runs before the page has a parent, or does not run at
    // all.
    void prepareShow() { placedWhenFilled = parent() != nullptr; }
    bool placedWhenFilled = false;
};

TEST_F(TabGroupTest, APageIsFilledInPlaceAndAMakerThatGivesNothingLeavesThePlaceEmpty) {
    auto* tabs = addWidget<General2TabGroup>();
    auto* place = addWidget<Widget>();
    place->setSize({300, 200});
    TabbedPages* pages = TabbedPages::placeIn(*place);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->size(), place->size());
    // The second maker returns null. Its tab can still be chosen: the index moves to 1, the old
    // page goes and nothing takes its place.
    pages->setPages(tabs, {pages->filledInPlace<PlacedPage>(), [] { return nullptr; }});
    pages->showPage(0);
    ASSERT_TRUE(pages->current<PlacedPage>());
    EXPECT_TRUE(pages->current<PlacedPage>()->placedWhenFilled);
    EXPECT_EQ(pages->widgetChildren().size(), 1u);

    tapOn(tabs->getButtonAt(1));
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_TRUE(pages->widgetChildren().empty());
}

TEST_F(TabGroupTest, APageMadeAfreshReplacesTheOneShowingAndATapIsHeardBeforeItsPage) {
    auto* tabs = addWidget<General2TabGroup>();
    auto* pages = addWidget<TabbedPages>();
    std::vector<std::string> heard;
    pages->setPages(tabs, {[&] {
                               heard.push_back("made 0");
                               return create<Label>();
                           },
                           [&] {
                               heard.push_back("made 1");
                               return create<Button>();
                           }});
    pages->setTabTapListener([&](int index) { heard.push_back("tapped " + std::to_string(index)); });
    pages->setPageListener([&](int index) { heard.push_back("shown " + std::to_string(index)); });
    pages->showPage(0);
    // Kept only to compare addresses, since the page it points to may be gone after
    // showPageAfresh.
    const Widget* first = pages->current();
    pages->showPageAfresh(0);
    EXPECT_NE(pages->current(), first);
    EXPECT_EQ(pages->widgetChildren().size(), 1u);
    // There is no page 2, so nothing is made or reported.
    pages->showPageAfresh(2);
    tapOn(tabs->getButtonAt(1));
    // Tab 1 is already selected, so this second tap adds nothing to the list, not even a tapped
    // entry.
    tapOn(tabs->getButtonAt(1));

    EXPECT_THAT(heard, ElementsAre("made 0", "shown 0", "made 0", "shown 0", "tapped 1", "made 1", "shown 1"));
}

TEST_F(TabGroupTest, APageMadeAtOnceStandsForItsTabAndTheShownTabChosenAgainRefreshesIt) {
    auto* pages = addWidget<TabbedPages>();
    auto* first = create<Label>();
    // This page is handed over before any makers are known. The later setPages has to keep it, or
    // showPage(0) would call the maker instead of refreshing it.
    pages->showMadePage(0, first);
    EXPECT_EQ(pages->current(), first);
    EXPECT_EQ(pages->currentIndex(), 0);

    auto* tabs = addWidget<General2TabGroup>();
    std::vector<std::string> heard;
    pages->setPages(tabs, {[&] {
                               heard.push_back("made 0");
                               return create<Label>();
                           },
                           [&] {
                               heard.push_back("made 1");
                               return create<Button>();
                           }});
    pages->setShownAgain([&](Widget& page) { heard.push_back(&page == first ? "again first" : "again other"); });
    pages->showPage(0);
    EXPECT_EQ(pages->current(), first);
    // Removing the page leaves the index at 0, so the next showPage(0) finds no page to refresh
    // and has to call the maker.
    pages->removePage();
    EXPECT_TRUE(pages->widgetChildren().empty());
    EXPECT_EQ(pages->currentIndex(), 0);
    pages->showPage(0);
    tapOn(tabs->getButtonAt(1));
    pages->showPage(1);

    EXPECT_THAT(heard, ElementsAre("again first", "made 0", "made 1", "again other"));
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

}  // namespace
