/*
 * Checks the native edit box and web view that the shell lays over the game's own scene. Positions
 * are given in design units of a 720 by 1280 area, measured from the bottom, and must reach the
 * shell in pixels measured from the top. The remaining tests cover when these views open, hide and
 * close as taps, keys, dialogs and time go by.
 */
#include "engine/widgets/Layout.h"
#include "platform/EditTextManager.h"
#include "platform/ShellCallbacks.h"
#include "platform/SupportPlatform.h"
#include "platform/WebView.h"
#include "routes/Toast.h"
#include "support/game/UiTest.h"
#include "ui/dialog/types/Common.h"
#include "ui/dialog/types/Login.h"
#include "ui/overlay/Toast.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Field : EditTarget {
    void setShownWhileTyping(bool show) override { shown = show; }
    void onTyped(const std::string& typed) override { text = typed; }
    void setTypeEnd() override {}
    bool isChatInput() const override { return chat; }
    void onTypedHeight(float points) override { height = points; }

    bool chat = false;
    bool shown = true;
    std::string text;
    float height = 0;
};

class ShellViewsTest : public UiTest {
protected:
    // The edit manager is a singleton that outlives the fixture, so both fields are taken from it
    // before they are destroyed.
    ~ShellViewsTest() override {
        edits.removeTarget(first);
        edits.removeTarget(second);
    }

    void edit(Field& field) { edits.showEditText(field, {100, 200, 300, 50}, "", {}); }

    EditTextManager& edits = EditTextManager::getInstance();
    Field first;
    Field second;
};

TEST_F(ShellViewsTest, TheBoxIsPlacedInPixelsAndItsTextIsFiltered) {
    // 1080 / 720 gives a scale of 1.5, and the 200 pixels of height left over form strips of 100
    // above and below. The field's 300 by 50 units are 450 by 75 pixels, and the box is made
    // somewhat larger. A typed height of 60 pixels comes back as 40 units.
    director.setFrameSize({1080, 2120});
    first.chat = true;
    edit(first);
    ASSERT_TRUE(shell.openEditBox);
    EXPECT_EQ(shell.openEditBox->area, (PixelRect{120, 1630, 510, 135}));
    EXPECT_EQ(shell.openEditBox->chatMaxHeight, 450);

    shellCallbacks::onEditTextChanged("a</font>b]]></p>", 60);
    // Each "</" loses its slash, and "]]>" gets a space before the ">".
    EXPECT_EQ(first.text, "a<font>b]] ><p>");
    EXPECT_EQ(first.height, 40);
}

TEST_F(ShellViewsTest, ASecondFieldTakesOverTheOneMask) {
    const Node* top = view().getRunningScene()->topLayer();
    const size_t idle = top->children().size();
    edit(first);
    // The mask stays for a while after the box closes. The second field opens within that time,
    // and the advance lets it run out: the first field's closing must neither close the new box
    // nor leave a second mask.
    shellCallbacks::onEditBoxClosed();
    edit(second);
    advance(1.5f);
    EXPECT_TRUE(first.shown && !second.shown && shell.openEditBox);
    EXPECT_EQ(top->children().size(), idle + 1);

    tap({10, 10});
    EXPECT_TRUE(second.shown && !shell.openEditBox);
    EXPECT_EQ(top->children().size(), idle);
}

TEST_F(ShellViewsTest, TheChatsSendButtonKeepsTheBoxOpen) {
    auto* send = addWidget<Layout>();
    send->setSize({100, 100});
    send->setTouchEnabled(true);
    send->setTouchListener([&](auto&&...) { edits.setChatMaskOn(false); });
    first.chat = true;
    edit(first);
    // This tap hits the button, whose listener turns the chat mask off, so it does not close the
    // box. The later one at 500 misses it and does.
    tap({50, 50});
    step(2);
    EXPECT_TRUE(shell.openEditBox);
    tap({500, 500});
    step(2);
    EXPECT_FALSE(shell.openEditBox);
}

TEST_F(ShellViewsTest, TheBackKeyAsksToQuitOnlyOnceTheMaskHasGone) {
    edit(first);
    shellCallbacks::onEditBoxClosed();
    // Ignored, since the mask is still there just after the box has closed.
    director.backKey().press();
    EXPECT_THAT(shell.calls, IsEmpty());
    advance(1.1f);
    director.backKey().press();
    EXPECT_THAT(shell.calls, ElementsAre("showQuitConfirmDialog()"));
}

TEST_F(ShellViewsTest, TheWebViewIsPlacedOverTheDesignAreaInPixelsFromTheTop) {
    // In the second case 1280 - 300 - 600 = 380 units lie above the area, so its top is at 380 *
    // 1.5 + 100 = 670. In the last one 100.5 * 1.5 = 150.75 is cut to 150.
    const struct {
        const char* name;
        Size frame;
        Rect area;
        PixelRect pixels;
    } cases[] = {
        {"the design size", {720, 1280}, {0, 300, 720, 600}, {0, 380, 720, 600}},
        {"taller: strips above and below", {1080, 2120}, {0, 300, 720, 600}, {0, 670, 1080, 900}},
        {"wider: strips at the sides", {1200, 1920}, {0, 300, 720, 600}, {60, 570, 1080, 900}},
        {"a part of the width", {1080, 2120}, {100.5f, 0, 300, 400}, {150, 1420, 450, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        director.setFrameSize(c.frame);
        EXPECT_EQ(WebView::convertDesignCoordinatesToAndroid(c.area), c.pixels);
        WebView::showUrl("https://example.org/help", c.area, true);
        EXPECT_EQ(shell.webViewArea, c.pixels);
    }
}

TEST_F(ShellViewsTest, TheWebViewIsPlacedThenGivenItsPageAndKeepsItsAreaOnceRemoved) {
    WebView::showUrl("https://example.org/rules", {0, 300, 720, 600}, true);
    EXPECT_TRUE(shell.webViewDocument);
    EXPECT_THAT(shell.takeCalls(), ElementsAre("updateURL(https://example.org/rules)"));
    WebView::showData("<p>report</p>", {10, 20, 300, 400}, false);
    EXPECT_FALSE(shell.webViewDocument);
    EXPECT_THAT(shell.takeCalls(), ElementsAre("updateHtml(, <p>report</p>)"));
    WebView::showDataWithBaseUrl("https://example.org/", "<p>notice</p>", {0, 0, 720, 1280}, false);
    EXPECT_THAT(shell.takeCalls(), ElementsAre("updateHtml(https://example.org/, <p>notice</p>)"));
    WebView::updateURL("https://example.org/terms");
    EXPECT_THAT(shell.takeCalls(), ElementsAre("updateURL(https://example.org/terms)"));

    EXPECT_TRUE(WebView::isShown());
    WebView::hide();
    EXPECT_FALSE(WebView::isShown());
    WebView::resume();
    EXPECT_TRUE(WebView::isShown());
    WebView::remove();
    EXPECT_FALSE(WebView::isShown());
    // The area of the last page shown, which neither updateURL() nor remove() has changed.
    EXPECT_EQ(WebView::getShowRect(), (Rect{0, 0, 720, 1280}));
}

TEST_F(ShellViewsTest, TheWebViewGivesWayToWhatOpensAboveIt) {
    view().showDialog(create<BaseDialog>(DialogType::ServerInMaintenanceDialog, "KarthaneUI/game_toast_pnl.json",
                                         DialogMotion::none(), DialogTraits{.containsWebView = true}));
    WebView::showData("<p>", {0, 300, 720, 600}, false);

    SupportPlatform::sendReportEMail();
    EXPECT_FALSE(shell.webViewShown);
    view().showRequesting();
    view().hideRequesting();
    // The request has ended, but the warning dialog opened by the report still covers the page.
    EXPECT_FALSE(shell.webViewShown);
    view().removeDialog(DialogType::CommonWarningDialog);
    EXPECT_TRUE(shell.webViewShown);

    view().showRequesting();
    EXPECT_FALSE(shell.webViewShown);
    view().hideRequesting();
    EXPECT_TRUE(shell.webViewShown);

    showToast(ToastType::Alert, "Low");
    advance(1);
    // Below the web view, whose lower edge is at 300.
    EXPECT_EQ(view().toastManager().toasts().back()->position().y, 150);
}

}  // namespace
