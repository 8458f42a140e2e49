/*
 * Checks two overlays of the game: the guide's layer, which blocks the screen except for one
 * rectangle, and the prompts that ask for a rating. The guide tests pass a sub-step to show() and
 * then read the named parts or probe points with blocks(). The rating tests tap a prompt's buttons
 * and follow the effects in the settings, the calls made to the shell, the open dialogs and the
 * requests sent.
 */
#include "app/settings/Settings.h"
#include "support/game/HandlerTest.h"
#include "ui/guide/GuideLayer.h"
#include "ui/guide/ScoreLayer.h"

using namespace testing;

namespace {

class GuideLayerTest : public UiTest {
protected:
    GuideLayerTest() {
        layer = addWidget<GuideLayer>();
        layer->setLandscape(false);
    }

    /// Whether a touch at this point of the screen stays on the overlay.
    bool blocks(engine::Vec2 point) const { return layer->hitTest(point); }
    engine::Widget* part(std::string_view path) const { return layer->find<engine::Widget>(path); }

    // A sub-step with words and an arrow and nothing else special, so a test changes just the
    // field it is about. The rectangle is kept in whole numbers, and fractions are cut off.
    static MemGuideSubStep pointingAt(engine::Rect rect) {
        return {.id = 1,
                .content = "guide_house_2",
                .showWords = true,
                .showArrow = true,
                .touchRectX = static_cast<int>(rect.x),
                .touchRectY = static_cast<int>(rect.y),
                .touchRectW = static_cast<int>(rect.width),
                .touchRectH = static_cast<int>(rect.height)};
    }

    GuideLayer* layer = nullptr;
};

TEST_F(GuideLayerTest, OnlyTheRectangleLetsTouchesThroughEdgesIncluded) {
    // The rectangle covers x from 100 to 400 and y from 200 to 300. So 400 still lets a touch
    // through, while 401 and, below it, 199 do not.
    layer->show(pointingAt({100, 200, 300, 100}));
    step();
    EXPECT_FALSE(blocks({250, 250}));
    EXPECT_FALSE(blocks({400, 250}));
    EXPECT_FALSE(blocks({100, 200}));
    EXPECT_TRUE(blocks({401, 250}));
    EXPECT_TRUE(blocks({250, 199}));
    EXPECT_TRUE(blocks({600, 1000}));
}

TEST_F(GuideLayerTest, TheWordsRiseAboveALowRectangleAndTheHeadingOfItsPanel) {
    // The lower edge of the words on the screen, where y grows upwards.
    const auto wordsBottom = [this] {
        const engine::Widget* words = part("img_word_back");
        return words->toWorld().bounds(words->localBounds()).y;
    };
    layer->show(pointingAt({0, 600, 150, 80}));
    const float usual = wordsBottom();
    // The queue panel's row, under its count of free builders.
    layer->show(pointingAt({0, 215, 410, 118}));
    // The rectangle ends at 215 + 118 = 333; another 40 points leave room for the heading, so the
    // words start at 373 or higher.
    EXPECT_GE(wordsBottom(), 215 + 118 + 40);
    layer->show(pointingAt({0, 600, 150, 80}));
    // The raised place must not stick: a later sub-step gets the usual one back.
    EXPECT_EQ(wordsBottom(), usual);
}

TEST_F(GuideLayerTest, TheSwitchCityEffectShowsTheRectangleButNoArrowAndLetsNothingThrough) {
    MemGuideSubStep subStep = pointingAt({100, 200, 300, 100});
    subStep.extraOption = GuideExtraOption::SwitchCityEffect;
    layer->show(subStep);
    step();
    EXPECT_TRUE(part("pbl_touch_rect")->isShown());
    EXPECT_FALSE(part("img_arrow")->isShown());
    // The middle of the rectangle, which lets touches through in an ordinary sub-step.
    EXPECT_TRUE(blocks({250, 250}));
}

TEST_F(GuideLayerTest, ADelayedSubStepWaitsOneTickForItsNextButtonAndRectangle) {
    MemGuideSubStep subStep = pointingAt({100, 200, 300, 100});
    // Any wait here is one tick, not 2.5 s: 0.15 s later the button is shown and the rectangle is
    // open. Until then the arrow is dimmed and touches inside the rectangle are blocked too.
    subStep.showNextDelay = 2.5f;
    layer->show(subStep);
    step();
    EXPECT_FALSE(part("img_word_back/btn_next")->isShown());
    EXPECT_FALSE(part("img_arrow")->isBright());
    EXPECT_TRUE(blocks({250, 250}));
    advance(0.15f);
    EXPECT_TRUE(part("img_word_back/btn_next")->isShown());
    EXPECT_TRUE(part("img_arrow")->isBright());
    EXPECT_FALSE(blocks({250, 250}));
}

TEST_F(GuideLayerTest, TheArrowStandsOnTheSideThatItsRotationNames) {
    struct Case {
        int rotation;
        engine::Vec2 rest;
    };
    // The arrow rests on the middle of a side: 0 is the top, 90 the right, 180 the bottom and 270
    // the left. Another angle, such as 45, falls back to the top.
    for (const Case c :
         {Case{0, {250, 300}}, {90, {400, 250}}, {180, {250, 200}}, {270, {100, 250}}, {45, {250, 300}}}) {
        MemGuideSubStep subStep = pointingAt({100, 200, 300, 100});
        subStep.arrowRotation = c.rotation;
        layer->show(subStep);
        EXPECT_EQ(part("img_arrow")->position(), c.rest) << c.rotation;
    }
}

TEST_F(GuideLayerTest, TheBattleScreensTurnTheOverlaySideways) {
    layer->setLandscape(true);
    EXPECT_FLOAT_EQ(layer->rotation(), -90);
    // Turned by a quarter, the 1280 by 720 layer fits a screen 720 wide and 1280 high; the shift
    // of 720 brings it back over that screen.
    EXPECT_EQ(layer->position(), (engine::Vec2{720, 0}));
    EXPECT_EQ(layer->size(), (engine::Size{1280, 720}));
}

// ---- The rating prompts

using ScoreLayerTest = HandlerTest;

TEST_F(ScoreLayerTest, FewStarsLeadToTheContactNoticeAndManyToTheStore) {
    // Three stars come first because they leave kScoreFirstStepValue false, as the check below
    // expects when the second prompt opens; four stars set it to true.
    for (const auto& [stars, toTheStore] : {std::pair{3, false}, {4, true}}) {
        auto* prompt = addWidget<ScoreLayer>();
        EXPECT_TRUE(Settings::kScoreFirstStep.get());
        EXPECT_FALSE(Settings::kScoreFirstStepValue.get());
        // Next stays disabled until a star has been chosen.
        EXPECT_FALSE(prompt->find<engine::Widget>("pnl_first/img_word_back/btn_next")->isTouchEnabled());
        EXPECT_TRUE(isAnyScoreLayerExist());

        tapOn(prompt, "pnl_first/img_word_back/img_star_total/btn_star_" + std::to_string(stars));
        EXPECT_EQ(prompt->stars(), stars);
        tapOn(prompt, "pnl_first/img_word_back/btn_next");
        step();
        // Drops what was recorded so far, so that the count below covers the yes button alone.
        shell.takeCalls();
        tapOn(prompt, "pnl_second/img_word_back/btn_yes");
        step();
        EXPECT_EQ(Settings::kScoreFirstStepValue.get(), toTheStore) << stars;
        EXPECT_EQ(view().getDialogCount(), toTheStore ? 0 : 1) << "the contact notice";
        const std::vector<std::string> calls = shell.takeCalls();
        EXPECT_EQ(std::ranges::count(calls, "openMarketLink()"), toTheStore ? 1 : 0) << stars;
        EXPECT_FALSE(isAnyScoreLayerExist());
        // Closes the contact notice, so the next round counts its dialogs from zero.
        view().removeAllDialogs();
    }
}

TEST_F(ScoreLayerTest, TheBackKeyLeavesAPromptToItsButtons) {
    auto* prompt = addWidget<ScoreConfirmLayer>();
    prompt->prepareShow(2);
    shell.takeCalls();
    director.backKey().press();
    EXPECT_THAT(shell.takeCalls(), testing::IsEmpty());
    prompt->removeFromParent();
    // The same key asks to quit once the prompt is gone, which shows that it was the prompt that
    // held it back.
    director.backKey().press();
    EXPECT_THAT(shell.takeCalls(), testing::ElementsAre("showQuitConfirmDialog()"));
}

TEST_F(ScoreLayerTest, OnlyTheSecondConfirmationAsksForGold) {
    // The request needs both kind 3 and a yes: a no to kind 3 and a yes to kind 2 send nothing.
    for (const auto& [kind, yes, request] :
         {std::tuple{3, false, ""}, {3, true, "Event/addGoldByGooglePlayScore"}, {2, true, ""}}) {
        requests.clear();
        auto* prompt = addWidget<ScoreConfirmLayer>();
        prompt->prepareShow(kind);
        tapOn(prompt, yes ? "img_word_back/btn_yes" : "img_word_back/btn_no");
        step();
        EXPECT_EQ(requests.empty() ? "" : requests.front(), request) << kind << yes;
        EXPECT_FALSE(isAnyScoreLayerExist());
    }
    // Read after all three prompts, since the settings outlive the layers that wrote them.
    EXPECT_TRUE(Settings::kScoreThirdStep.get());
    EXPECT_TRUE(Settings::kScoreSecondStepValue.get());
}

}  // namespace
