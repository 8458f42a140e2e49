/*
 * Feeds made-up SDL events to an InputMapper and calls the shell's services directly, then looks
 * at what the running game and its views make of them. The fixture launches the game, closes its
 * dialogs and only then attaches the mapper. Keys, clicks and wheel turns go through the mapper,
 * while game.tap and game.type drive the game without it. Tests that read the edit box's shown
 * text, or edit through the clipboard, first call needGraphics.
 */
#include <SDL_clipboard.h>

#include "app/Subscriber.h"
#include "app/events/App.h"
#include "app/settings/Settings.h"
#include "engine/text/TextNode.h"
#include "platform/EditTextManager.h"
#include "platform/SupportPlatform.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/InputMapper.h"
#include "shell/desktop/views/ShellViews.h"
#include "support/EngineTest.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The logon scene with nothing open, and a window's events going to it.
class DesktopShellTest : public JourneyTest {
protected:
    DesktopShellTest() {
        game.launch();
        // Leaving the login unanswered keeps the game at the logon scene.
        game.shell().publisher().answersLogin = false;
        ViewController::getInstance().removeAllDialogs();
        input.emplace(game.game());
    }

    void key(SDL_Keycode code, Uint16 modifiers = 0) {
        input->handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}});
    }

    void window(Uint8 event) { input->handle({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

    // Goes the opposite way to the mapper: design point to frame pixels, then divided by the
    // density, as SDL reports the mouse in window units. At density 2, frame pixel (1200, 800) is
    // sent as (600, 400).
    void click(Vec2 designPoint, float density) {
        const Vec2 at = Director::get().designToFrame(designPoint) / density;
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            input->handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = int(at.x), .y = int(at.y)}});
        }
    }

    // Opens a box at a fixed place and hands back the view made for it. The reference is good only
    // while that box is open.
    EditBox& edit(const std::string& text, EditStyle style) {
        game.shell().editBox().showEditText({.area = {100, 500, 300, 90}, .text = text, .style = style});
        return *game.views().editBox();
    }

    // Optional because it needs the launched game, which exists only once the constructor's body
    // has run.
    std::optional<InputMapper> input;
};

// Collects the texts of a node and all its descendants, parents before children, with a space
// after each.
std::string wordsOf(const Node& node) {
    const auto* word = dynamic_cast<const TextNode*>(&node);
    std::string words = word ? word->text() + " " : "";
    for (const Node* child : node.children()) words += wordsOf(*child);
    return words;
}

TEST_F(DesktopShellTest, TheNextLaunchFollowsTheStoredSettings) {
    EXPECT_DOUBLE_EQ(Director::get().frameInterval(), 1.0 / 60);
    // The settings are stored while the game runs and are looked at after a second launch, which
    // is when they take effect.
    Settings::kLowFrameRate.set(true);
    Settings::kLanguage.set(LocalizationManager::getLocaleString(LanguageZoneType::German));
    game.launch();
    EXPECT_DOUBLE_EQ(Director::get().frameInterval(), 1.0 / 30);
    EXPECT_EQ(LocalizationManager::getInstance().getLocale(), LanguageZoneType::German);
}

TEST_F(DesktopShellTest, OnlyMinimisingIsGoingToTheBackground) {
    std::vector<std::string> heard;
    Subscriber subscriber;
    subscriber.listen<LogicTriggerEvent::EnteredBackground>([&] { heard.push_back("away"); });
    subscriber.listen<LogicTriggerEvent::EnteredForeground>([&] { heard.push_back("back"); });
    // Neither losing the focus nor a restore without a minimise before it may be heard; either
    // would add an entry to the list compared at the end.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Director::get().isPaused());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Director::get().isPaused());
    EXPECT_THAT(heard, ElementsAre("away", "back"));
}

TEST_F(DesktopShellTest, TheQuitPromptTakesEscapeAndClicksOnAWideDenseDisplay) {
    // With density 2 this frame belongs to a window of 1200 x 800 units, so a click that ignored
    // the density would miss the button.
    Director::get().setFrameSize({2400, 1600});
    input->setPixelDensity(2);
    game.shell().device().showQuitConfirmDialog();
    key(SDLK_ESCAPE);
    EXPECT_FALSE(game.isShown("btn_quit"));

    game.shell().device().showQuitConfirmDialog();
    const Screen shown;
    const Vec2 button = shown.findAll("btn_quit").at(0)->area.center();
    // Moving the mouse and turning the wheel must not count as a press; the game ends only at the
    // click that follows.
    input->handle({.motion = {.type = SDL_MOUSEMOTION, .x = 520, .y = 460}});
    input->handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}});
    EXPECT_FALSE(Director::get().hasEnded());
    click(button, 2);
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(DesktopShellTest, TheWheelPinches) {
    struct Ground : MultiTouchReceiver {
        void onTouchesMoved(Touches fingers) override {
            // A wheel turn arrives as two fingers. The zoom is their distance now over their
            // distance at the start: 100 apart at first and 110 now gives 1.1.
            ASSERT_EQ(fingers.size(), 2u);
            zoom = distance(fingers[0]->location, fingers[1]->location) /
                   distance(fingers[0]->startLocation, fingers[1]->startLocation);
        }
        float zoom = 1;
        Lifetime lifetime;
    } ground;
    Director::get().touches().addMulti(&ground, ground.lifetime);
    input->handle({.motion = {.type = SDL_MOUSEMOTION, .x = 360, .y = 500}});
    input->handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}});
    EXPECT_GT(ground.zoom, 1.05f);
    input->handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1}});
    EXPECT_LT(ground.zoom, 0.95f);
}

TEST_F(DesktopShellTest, TheEditBoxEditsWholeCharacters) {
    needGraphics();
    // The three characters take one, two and three bytes in UTF-8, so an edit that worked on bytes
    // would break them.
    const EditBox& box = edit("añ城", {.maxLength = 6});
    // Left steps over the last character, and Backspace then removes the one in the middle.
    key(SDLK_LEFT);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(box.text(), "a城");

    // Unfinished input is shown at the cursor without being part of the text. Backspace belongs to
    // the input method meanwhile, so the "a" before the cursor stays.
    input->handle({.edit = {.type = SDL_TEXTEDITING, .text = "wang"}});
    key(SDLK_BACKSPACE);
    EXPECT_EQ(box.shownText(), "awang城");
    // The finished character takes the place of the whole composition.
    input->handle({.text = {.type = SDL_TEXTINPUT, .text = "王"}});
    EXPECT_EQ(box.shownText(), "a王城");

    // The cursor stands after the new character, so Shift+Home selects the two before it, and the
    // cut leaves one.
    key(SDLK_HOME, KMOD_SHIFT);
    key(SDLK_x, KMOD_CTRL);
    key(SDLK_END);
    // Three pastes of two characters after the one left would make 7. The limit of 6 counts
    // characters, not bytes, and cuts off the last.
    for (int times = 0; times < 3; ++times) key(SDLK_v, KMOD_CTRL);
    EXPECT_EQ(box.text(), "城a王a王a");

    key(SDLK_RETURN);
    EXPECT_EQ(game.views().editBox(), nullptr);
}

TEST_F(DesktopShellTest, WhatIsTypedReachesTheGamesField) {
    struct Field : EditTarget {
        void setShownWhileTyping(bool) override {}
        // Receives the whole text each time, not just what was added, hence "Old town" below.
        void onTyped(const std::string& typed) override { text = typed; }
        void setTypeEnd() override { ended = true; }
        std::string text;
        bool ended = false;
    } field;
    EditTextManager::getInstance().showEditText(field, {100, 200, 300, 50}, "Old", {});
    EXPECT_EQ(game.views().editBox()->boundingBox(), Rect(100, 200, 300, 50));
    // The line break acts as Return and ends the typing.
    game.type(" town\n");
    EXPECT_EQ(field.text, "Old town");
    EXPECT_TRUE(field.ended);
    // The manager is shared and outlives this local field, so the field is taken out before it is
    // destroyed.
    EditTextManager::getInstance().removeTarget(field);
}

TEST_F(DesktopShellTest, APasswordIsNeitherShownNorCopied) {
    needGraphics();
    // Known clipboard contents show whether the copy below did anything.
    game.shell().editBox().copyStringToClipBoard("one\ntwo");
    const EditBox& box = edit("pä", {.filter = EditStyle::kPasswordFilter});
    EXPECT_EQ(box.shownText(), "••");
    key(SDLK_a, KMOD_CTRL);
    // The copy must do nothing. If it worked, the paste over the selection would bring back the
    // password; instead it brings the earlier text, with its line break turned into a space.
    key(SDLK_c, KMOD_CTRL);
    key(SDLK_v, KMOD_CTRL);
    EXPECT_EQ(box.text(), "one two");
}

TEST_F(DesktopShellTest, ABoxForANumberTakesOnlyWhatMakesOne) {
    needGraphics();
    game.shell().editBox().copyStringToClipBoard("1.5 kg");
    EditBox& digits = edit("", {.filter = EditStyle::kDigitsFilter});
    // Unfit characters are dropped one by one rather than the input refused: "abc99" leaves 99,
    // and the pasted "1.5 kg" adds 15. The decimal box below keeps the point as well.
    input->handle({.text = {.type = SDL_TEXTINPUT, .text = "abc99"}});
    key(SDLK_v, KMOD_CTRL);
    EXPECT_EQ(digits.text(), "9915");
    EditBox& decimal = edit("", {.filter = EditStyle::kDecimalFilter});
    key(SDLK_v, KMOD_CTRL);
    EXPECT_EQ(decimal.text(), "1.5");
}

TEST_F(DesktopShellTest, TheWebViewFollowsOnlyWebLinks) {
    // The links are tall blocks so that a tap at a fixed point hits them. The first leads to a
    // local file, the second to a page beside this one.
    game.sandbox().serveFile("/a/first.html", R"(<script>hidden()</script><a style="display: block; height: 100px"
        href="file:///etc/passwd">Local</a><a style="display: block; height: 100px" href="next.html">Onward</a>)");
    game.sandbox().serveFile("/a/next.html",
                             "<p>Second</p><a href='gone.html' style='display: block; height: 300px'>x</a>");
    WebViewShell& web = game.shell().webView();
    web.displayWebView({0, 0, 720, 1280}, true);
    web.updateURL(game.sandbox().url("/a/first.html"));
    game.step();
    // Asks for the web view afresh on each call, so it reads the page of the moment.
    const auto page = [this] { return wordsOf(*game.views().webView()); };
    EXPECT_THAT(page(), testing::AllOf(HasSubstr("Onward"), testing::Not(HasSubstr("hidden"))));

    // Heights count from the bottom, so the upper link has the larger y.
    const Vec2 firstLink{100, 1200};
    const Vec2 secondLink{100, 1050};
    // The file link is not followed, and a hidden view takes no taps, so the first page must still
    // be there on resuming.
    game.tap(firstLink);
    web.hideWebView();
    EXPECT_FALSE(web.isWebViewShown());
    game.tap(secondLink);
    web.resumeWebView();
    EXPECT_THAT(page(), HasSubstr("Onward"));

    // The same point is tapped twice: first it follows the relative link to the second page, then
    // it hits that page's tall link to a file that is not served, which shows an error text.
    for (const char* expected : {"Second", "cannot"}) {
        game.tap(secondLink);
        EXPECT_THAT(page(), HasSubstr(expected));
    }
}

TEST_F(DesktopShellTest, OnlyWebLinksReachTheBrowser) {
    // The scheme is matched whatever its case, and a link with a space is refused. The one that
    // passes arrives unchanged, shell characters included.
    for (const char* link : {"file:///etc/passwd", "-help", "javascript:x", "http://a b", "HTTPS://a.test/?x=$(y)"}) {
        SupportPlatform::openLinkInBrowser(link);
    }
    EXPECT_THAT(game.openedLinks(), ElementsAre("HTTPS://a.test/?x=$(y)"));
}

TEST_F(DesktopShellTest, TheDriverTapsNothingThatIsCoveredAndSeesBadTexts) {
    const Node& scene = *ViewController::getInstance().getCurrentSubScene();
    int confirmed = 0;
    showWarning(scene, {.content = "???key", .onConfirm = [&] { ++confirmed; }});
    game.sleep(1);
    EXPECT_THAT(Screen().textFaults(), ElementsAre(HasSubstr("???key")));
    // Two hundred line breaks make the text far taller than its label. The earlier fault goes with
    // the old text, so just one remains.
    game.find<Label>("text=???key").setText(std::string(200, '\n') + "long");
    EXPECT_THAT(Screen().textFaults(), ElementsAre(HasSubstr("overflows")));

    game.shell().device().showQuitConfirmDialog();
    // The driver refuses to tap a button that lies under another dialog and names what covers it.
    // The final count of 1 proves that this attempt did not reach the button.
    EXPECT_THAT([&] { game.tap("CommonWarningDialog/btn_ok"); },
                testing::ThrowsMessage<DriverError>(HasSubstr("covered by QuitPrompt")));
    game.tap("text=Stay");
    game.tap("CommonWarningDialog/btn_ok");
    game.waitGone("CommonWarningDialog");
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
