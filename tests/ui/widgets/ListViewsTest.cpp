/*
 * Scrolls, edits and drags the list widgets and checks what a player would see. The fixture keeps
 * the rows' values in a vector that the fill callback reads by index, so a test changes the vector
 * first and tells the list afterwards. Scrolling, fading and settling take time, and the tests let
 * it pass before they look.
 */
#include <algorithm>
#include <numeric>

#include "support/game/UiTest.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/DynamicCycleListView.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/lists/TempItem.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Row : Widget {
    Row() { setSize({300, 100}); }
    int shows = -1;
};

class ListViewsTest : public UiTest {
protected:
    // At 350 high the list shows three and a half rows of 100, so parts of four are in view at
    // rest. Further arguments go to the list's constructor.
    template <class List, class... Args>
    List* addList(int count, Args... args) {
        data.resize(count);
        std::iota(data.begin(), data.end(), 0);
        auto* list = addWidget<List>(args...);
        list->setSize({300, 350});
        list->template setRows<Row>(count, [this](Row& row, int index) { row.shows = data.at(index); });
        return list;
    }

    /// What a player sees down the list, a hundred points apart; -1 where there is no row.
    static std::vector<int> seen(const Widget* list) {
        std::vector<int> values;
        // In a list of 350 the probes are at 340, 240, 140 and 40, from the top down; a point with
        // no row on it keeps the -1 pushed for it.
        for (float y = list->size().height - 10; y > 0; y -= 100) {
            values.push_back(-1);
            for (Widget* child : list->widgetChildren()) {
                const auto* row = dynamic_cast<Row*>(child);
                if (row && row->containsWorldPoint(list->convertToWorldSpace({150, y}))) values.back() = row->shows;
            }
        }
        return values;
    }

    std::vector<int> data;
};

TEST_F(ListViewsTest, AFewWidgetsServeAThousandRows) {
    auto* list = addList<DynamicVListView>(1000);
    EXPECT_THAT(seen(list), ElementsAre(0, 1, 2, 3));
    list->jumpToBottom();
    EXPECT_THAT(seen(list), ElementsAre(996, 997, 998, 999));
    list->scrollToItem(500, 0.5f);
    advance(0.6f);
    EXPECT_THAT(seen(list), ElementsAre(500, 501, 502, 503));
    // Five is the most rows of 100 that a height of 350 can touch, with a part of one at either
    // end.
    EXPECT_LE(list->widgetChildren().size(), 5u);
}

TEST_F(ListViewsTest, RowsFollowChangesOfTheData) {
    auto* list = addList<DynamicVListView>(20);
    list->scrollToItem(5);
    data.erase(data.begin());
    // Index 5 stays at the top and now holds 6: the list keeps its place, not the value it showed
    // first.
    list->removeItemAt(0);
    EXPECT_THAT(seen(list), ElementsAre(6, 7, 8, 9));
    data.insert(data.begin() + 6, 70);
    list->insertItemAt(6);
    // Places outside the list change nothing. There are 20 rows again, so 20 is one past the end.
    list->insertItemAt(-1);
    list->removeItemAt(20);
    EXPECT_THAT(seen(list), ElementsAre(6, 70, 7, 8));

    data = {40, 41};
    list->setItemCount(data.size());
    EXPECT_THAT(seen(list), ElementsAre(40, 41, -1, -1));
    // The header is a Row that is not filled, so it reads -1 itself and pushes the others down by
    // its 100.
    list->setHeaderView(create<Row>());
    EXPECT_THAT(seen(list), ElementsAre(-1, 40, 41, -1));
    list->removeHeaderView();
    EXPECT_THAT(seen(list), ElementsAre(40, 41, -1, -1));
}

TEST_F(ListViewsTest, TheEmptyNoticeNeedsNoRowsAndEnoughRoom) {
    auto* list = addList<DynamicVListView>(1);
    list->setEmptyPanelEnabled(true);
    const Widget* notice = list->getEmptyPanel();
    EXPECT_FALSE(notice->isVisible());
    list->removeAllItems();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_NEAR(notice->boundingBox().width, 300, 0.01);
    list->setSize({720, 900});
    EXPECT_FLOAT_EQ(notice->scale(), 1.05f);
    EXPECT_THAT(notice->boundingBox().center(), IsNear({360, 450}));
    list->setSize({150, 900});
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(ListViewsTest, TheAnimatedListFillsOneRowATickAndCanStickToTheBottom) {
    auto* list =
        addList<DynamicAnimateVListView>(2, DynamicAnimateVListView::Config{0, 0.5f, 0.1f, DAVListStickType::Bottom});
    step();
    // Stuck to the bottom, the two rows belong at 100 to 200 and at 0 to 100. After one tick just
    // the upper one is there, and hardly visible yet.
    EXPECT_THAT(seen(list), ElementsAre(-1, -1, 0, -1));
    EXPECT_LT(list->getCreatedWidgetAt(0)->opacity(), 10);
    data.push_back(2);
    list->pushBackItem();
    advance(1);
    EXPECT_THAT(seen(list), ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(list->getCreatedWidgetAt(2)->opacity(), 255);
}

TEST_F(ListViewsTest, TheAnimatedListReachesItsEndThoughRowsGrowOnTheWay) {
    auto* list = addList<DynamicAnimateVListView>(30, DynamicAnimateVListView::kImmediate);
    // A row doubles its height as it is filled, so the end moves away while the list is heading
    // for it. At rest the last two rows are 200 high and take two probes each.
    list->setRows<Row>(30, [list](Row& row, int index) {
        row.shows = index;
        row.setHeight(200);
        list->notifyItemHeightChange(index, 200);
    });
    list->scrollToBottom(0);
    step(20);
    EXPECT_THAT(seen(list), ElementsAre(28, 28, 29, 29));

    // A second of scrolling with 50 moves the content by 50 points, and the second after
    // stopScroll() adds nothing.
    list->scrollToTop(50);
    advance(1);
    list->stopScroll();
    advance(1);
    EXPECT_NEAR(list->innerOffset().y, -50, 0.1);
}

TEST_F(ListViewsTest, TheChooserWrapsAndComesToRestOnAChoice) {
    auto* strip = addWidget<DynamicCycleListView>();
    strip->setSize({600, 144});
    auto* model = create<Row>();
    model->setSize({144, 144});
    std::vector<int> reports;
    strip->addSelectEventListener([&](int choice) { reports.push_back(choice); });
    strip->setChoices(model, 10, [](Widget& cell, int choice) { static_cast<Row&>(cell).shows = choice; });
    step();
    EXPECT_EQ(strip->getAllItems().size(), 6u);

    strip->setChooseIndex(-1);
    strip->setChooseIndex(10);
    step();
    // One cell left of the middle is choice 9, the wrap from 0. The two indices out of range
    // before it left no report.
    tap({300 - 144, 72});
    advance(0.5f);
    EXPECT_THAT(reports, ElementsAre(0, 9));

    drag({550, 72}, {50, 72});
    advance(4);
    int centred = -1;
    for (Widget* cell : strip->getAllItems()) {
        // The cell at rest in the middle has full scale and its anchor at 300, half of the strip's
        // 600.
        if (cell->scale() == 1 && cell->convertToWorldSpace({}).x == 300) centred = static_cast<Row*>(cell)->shows;
    }
    EXPECT_GT(reports.size(), 4u);
    EXPECT_EQ(centred, reports.back());
}

TEST_F(ListViewsTest, AChooserOfFewChoicesShowsEachOnceAsItWraps) {
    auto* strip = addWidget<DynamicCycleListView>();
    strip->setSize({600, 144});
    strip->setChoices(create<TempItem>(), 3,
                      [](Widget& cell, int choice) { static_cast<TempItem&>(cell).setLabel(std::to_string(choice)); });
    const auto shown = [strip] {
        std::vector<std::string> labels;
        for (Widget* cell : strip->getAllItems()) labels.emplace_back(static_cast<TempItem*>(cell)->label());
        // Wrapping can move cells about, so the labels are sorted to compare which ones are there
        // and not their order.
        std::ranges::sort(labels);
        return labels;
    };
    step();
    EXPECT_THAT(shown(), ElementsAre("0", "1", "2"));
    drag({550, 72}, {250, 72});
    advance(2);
    EXPECT_THAT(shown(), ElementsAre("0", "1", "2"));
}

}  // namespace
