/*
 * Puts widgets on a stage, drives them with setters, touches and typed text, and checks their
 * sizes, pixels and reports. Sizes are asked for right after a change, with no frame drawn
 * between, while a pixel is read only after a draw. Touch and pixel positions follow from the
 * rectangle a widget was put into.
 */
#include "WidgetFixture.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using ControlsTest = WidgetFixture;

TEST_F(ControlsTest, AnImageTakesItsPicturesSizeUntilItIsGivenOne) {
    addPicture("small", 10, 20);
    addPicture("large", 30, 40);
    auto* image = create<ImageView>("small");
    EXPECT_EQ(image->size(), Size(10, 20));
    image->loadTexture("large");
    EXPECT_EQ(image->size(), Size(30, 40));
    // Setting a size ends the automatic one, so the next picture leaves it alone until auto size
    // is turned on again, which takes effect at once.
    image->setSize({5, 5});
    image->loadTexture("small");
    EXPECT_EQ(image->size(), Size(5, 5));
    image->setAutoSize(true);
    EXPECT_EQ(image->size(), Size(10, 20));
    image->loadTexture("absent.png");
    EXPECT_EQ(image->size(), Size());
}

TEST_F(ControlsTest, ALabelIsMeasuredAtOnceAndWrapsOrShrinksInItsArea) {
    auto* label = create<Label>("Not enough stone for the wall");
    const Size line = label->size();

    // A height of 0 lets the label grow with its lines; at four fifths of its width the text needs
    // two.
    label->setSize({line.width * 0.8f, 0});
    EXPECT_NEAR(label->size().height, 2 * line.height, 1);
    EXPECT_FALSE(label->overflows());
    // Now the height is fixed at one line while the text still wraps into two.
    label->setHeight(line.height);
    EXPECT_TRUE(label->overflows());

    // Without wrapping the text shrinks to fit the width instead, so it ends up lower than a full
    // line.
    label->setWrap(false);
    EXPECT_FALSE(label->overflows());
    EXPECT_LT(label->textSize().height, line.height);
    // A short text goes back to full size: shrinking is worked out anew for each text.
    label->setText("Stone");
    EXPECT_EQ(label->textSize().height, line.height);
    // Shrinking has a limit, and this width lies beyond it.
    label->setWidth(10);
    EXPECT_TRUE(label->overflows());
}

TEST_F(ControlsTest, ALineTooLongEvenShrunkIsCutShortAndComesBackWholeWhenThereIsRoom) {
    auto* label = create<Label>("<font color='#ff0000'>Wilhelmina Aurelia of the Northern Marches</font>: hail");
    label->setMarkupEnabled(true);
    const float whole = label->textSize().width;
    label->setWrap(false);
    // A third of the width is more than shrinking can make up for, so the end is cut off as well.
    label->setSize({whole / 3, 0});
    EXPECT_FALSE(label->overflows());
    EXPECT_LE(label->textNode()->shownTextSize().width, whole / 3);
    EXPECT_TRUE(label->textNode()->isElided());
    EXPECT_GT(label->textSize().width, whole / 3) << "measured, it is the whole text still";
    EXPECT_THAT(label->text(), testing::EndsWith(": hail")) << "the text itself is kept";

    label->setSize({whole * 2, 0});
    EXPECT_FALSE(label->textNode()->isElided());
    EXPECT_NEAR(label->textSize().width, whole, 1);
}

TEST_F(ControlsTest, AButtonDarkensUnderAFingerAndGreysWhenDimmed) {
    addPicture("red", 8, 8, kRed);
    auto* button = put<Button>({0, 0, 100, 100});
    button->loadTextureNormal("red");
    // The comma draws a frame before the pixel is read. The point lies in a corner, away from the
    // finger.
    const auto look = [this] { return draw(), pixel({5, 95}); };
    EXPECT_THAT(look(), IsColor(kRed));
    touchDown({50, 50});
    EXPECT_LT(look().r, 220);
    touchUp({50, 50});
    EXPECT_THAT(look(), IsColor(kRed));
    button->setBright(false);
    // Equal red and green mean that the red picture has lost its colour.
    EXPECT_EQ(look().r, look().g);
}

TEST_F(ControlsTest, ABarFillsFromEitherSide) {
    addPicture("red", 8, 8, kRed);
    auto* bar = put<LoadingBar>({0, 0, 200, 20});
    bar->loadTexture("red");
    // A quarter of 200 is 50, so the samples at 48 and 52 lie on either side of the edge.
    bar->setPercent(25);
    draw();
    EXPECT_THAT((std::array{pixel({48, 10}), pixel({52, 10})}), ElementsAre(IsColor(kRed), IsColor(kBlack)));
    // Left is the way the bar grows, from the right end: its edge is now at 200 - 50 = 150.
    bar->setDirection(LoadingBar::Direction::Left);
    draw();
    EXPECT_THAT((std::array{pixel({148, 10}), pixel({152, 10})}), ElementsAre(IsColor(kBlack), IsColor(kRed)));
    bar->setPercent(5);
    draw();
    EXPECT_THAT(pixel({195, 10}), IsColor(kRed));
    // A percentage that is not a number counts as 0.
    bar->setPercent(std::nanf(""));
    EXPECT_EQ(bar->percent(), 0);
}

TEST_F(ControlsTest, OnlyAFingerMakesASliderOrACheckBoxReport) {
    auto* view = put<ScrollView>({0, 0, 400, 400});
    view->setInnerSize({400, 1000});
    view->jumpToBottom();
    auto* slider = put<Slider>({100, 100, 200, 40}, view);
    auto* box = put<CheckBox>({0, 0, 50, 50});
    std::vector<int> reports;
    slider->setChangeListener([&](int percent) { reports.push_back(percent); });
    box->setToggleListener([&](bool selected) { reports.push_back(selected); });

    // Neither this nor the selection below may reach the listeners; the reports start with the
    // drag.
    slider->setPercent(80);
    box->setSelected(true);
    // The slider spans 100 to 300. The finger goes down at 150, a quarter along, passes 250 and
    // ends at 350, beyond the end: 25, 75, and 100 as the limit. It also moves 100 downwards,
    // which must not scroll the view around the slider.
    drag({150, 120}, {350, 20}, 2);
    tap({25, 25});
    EXPECT_THAT(reports, ElementsAre(25, 75, 100, false));
    EXPECT_EQ(view->innerOffset(), Vec2());
}

TEST_F(ControlsTest, ATextFieldTakesWholeCharactersUpToItsLimit) {
    auto* field = put<TextField>({0, 0, 300, 60});
    field->setMaxLength(3);
    field->setPasswordEnabled(true);
    // The tap starts the input; the text inserted below goes to the field that has it.
    tap({50, 30});
    // Four characters are cut to three, then one deletion takes both bytes of the last, leaving
    // two. The line break ends the input, so the word after it is not taken.
    director.textInput().insertText("aяяя");
    director.textInput().deleteBackward();
    director.textInput().insertText("\n");
    director.textInput().insertText("late");
    EXPECT_EQ(field->text(), "aя");
    // The label shows one dot for each character, not each byte, while the field keeps the real
    // text.
    EXPECT_EQ(field->label()->text(), "••");
}

}  // namespace
