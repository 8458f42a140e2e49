/*
 * Sets up a drop-down from plain widgets and checks where its rows hang, what a tap chooses and
 * how a long list scrolls. A test calls make to wire the parts and the listener, then name to
 * create or refill the rows, and after that reads positions or taps. Taps on rows end up in the
 * chosen list, which shows both the index and how often the listener ran.
 */
#include "engine/widgets/Label.h"
#include "features/nationalwar/DropDown.h"
#include "support/game/UiTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr auto kRow = "KarthaneUI/national_war_choose_city_item.json";
// Has to equal the height of the row layout above, as the expected positions are multiples of it.
constexpr float kRowHeight = 60;

/// A chooser across the middle of the screen, its arrow, and the panel that it drops, side by side in one holder.
class DropDownTest : public UiTest {
protected:
    // The chooser is centred on y 900 and 64 high, so its lower edge is at 868, where the panel's
    // top must meet it. The panel is anchored at its lower left, so its top is its y plus its
    // height.
    DropDownTest() {
        holder->setSize({720, 1280});
        chooser->setSize({400, 64});
        chooser->setAnchorPoint({0.5f, 0.5f});
        chooser->setPosition({360, 900});
        toggle->setSize({64, 64});
        toggle->setPosition({600, 900});
        panel->setSize({400, 10});
        panel->setAnchorPoint({0, 0});
        panel->setPosition({160, 0});
        // The cast gives the braced list one element type; a Widget* beside a Button* would not
        // let it be deduced.
        for (Widget* part : {chooser, static_cast<Widget*>(toggle), panel}) holder->addChild(part);
    }

    // The layout is filled in here, so a test names just the parts of the look that it cares
    // about.
    DropDown& make(DropDown::Look look, ScrollView* scroll = nullptr) {
        look.layout = kRow;
        dropDown.setUp({.chooser = chooser, .toggle = toggle, .panel = panel, .scroll = scroll}, look);
        dropDown.onChoose([this](int index) { chosen.push_back(index); });
        return dropDown;
    }

    static void name(DropDown& dropDown, const std::vector<std::string>& names) {
        // The filler borrows names by reference, so it may be used only while this call runs.
        dropDown.setRows(static_cast<int>(names.size()),
                         [&](GameWidget& row, int index) { row.setText("lbl_city", names[index]); });
    }

    static std::string textOf(GameWidget* row) { return row->find<Label>("lbl_city")->text(); }

    Widget* holder = addWidget<Widget>();
    Widget* chooser = create<Widget>();
    Button* toggle = create<Button>();
    Widget* panel = create<Widget>();
    std::vector<int> chosen;
    DropDown dropDown;
};

TEST_F(DropDownTest, RowsHangBelowTheChooserTopDownAndATapChoosesOneAndCloses) {
    DropDown& cities = make({});
    name(cities, {"Highgarth", "Thornwick", "Ashford"});
    EXPECT_FALSE(cities.isOpen());
    // Three rows make 180, which puts the panel's y at 868 - 180 = 688. Inside it the rows stand
    // at 120, 60 and 0.
    EXPECT_FLOAT_EQ(panel->size().height, 3 * kRowHeight);
    EXPECT_FLOAT_EQ(panel->position().y + panel->size().height, 900 - 32) << "its top meets the chooser's lower edge";
    EXPECT_GT(cities.row(0)->position().y, cities.row(2)->position().y) << "the first row is uppermost";
    EXPECT_FLOAT_EQ(cities.row(0)->position().y, 2 * kRowHeight);

    tapOn(toggle);
    EXPECT_TRUE(cities.isOpen());
    tapOn(cities.row(1));
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_FALSE(cities.isOpen());
    tapOn(cities.row(1));
    EXPECT_THAT(chosen, ElementsAre(1)) << "a closed panel takes no touch";
}

TEST_F(DropDownTest, AShorterListKeepsTheFirstRowsAndRemovesTheRest) {
    DropDown& cities = make({});
    name(cities, {"Highgarth", "Thornwick", "Ashford"});
    // Kept to compare pointers: the shorter list must refill this same row, not build another one
    // in its place.
    GameWidget* first = cities.row(0);
    name(cities, {"Ravensholm"});
    EXPECT_EQ(cities.row(0), first);
    EXPECT_EQ(textOf(first), "Ravensholm");
    EXPECT_EQ(panel->widgetChildren().size(), 1U);
    EXPECT_FLOAT_EQ(panel->position().y + panel->size().height, 868) << "hung again at its new height";

    name(cities, {});
    EXPECT_EQ(cities.rowCount(), 0);
    EXPECT_TRUE(panel->widgetChildren().empty());
    EXPECT_FLOAT_EQ(panel->size().height, 0);
}

TEST_F(DropDownTest, ALongListScrollsWithinItsHeightAndSmallerRowsTakeLessRoom) {
    auto* scroll = create<ScrollView>();
    scroll->setSize({400, 10});
    panel->addChild(scroll);
    DropDown& heroes = make({.rowScale = 0.5f, .maxHeight = 100}, scroll);
    name(heroes, {"Aldric Lv.12", "Berin Lv.8", "Cadoc Lv.30", "Dunstan Lv.3", "Edric Lv.1"});
    // Five rows of 60 at half scale take 150. The panel and the scroll view stop at the limit of
    // 100 while the inner area keeps all 150, so the first row sits at 150 - 30 = 120.
    EXPECT_FLOAT_EQ(heroes.rowsHeight(), 5 * kRowHeight / 2);
    EXPECT_FLOAT_EQ(panel->size().height, 100);
    EXPECT_FLOAT_EQ(scroll->size().height, 100);
    EXPECT_FLOAT_EQ(scroll->innerSize().height, 150);
    EXPECT_FLOAT_EQ(heroes.row(0)->position().y, 120) << "stacked from the top of what scrolls";
    EXPECT_EQ(heroes.row(4)->parent(), scroll->innerContainer());
}

}  // namespace
