/*
 * Opens real dialogs, toasts, waits and the network panel in a test scene and checks how they
 * stack, move, hide what lies behind them and take touches. The fixture opens a page through the
 * view and then lets time pass, since a dialog goes through entering, shown and hiding before it
 * leaves the view. Tests that leave out the settling step do so to look at a dialog in the middle
 * of its motion. A Ref is held where a dialog is still read after the view has dropped it.
 */
#include <algorithm>
#include <functional>
#include <optional>

#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "platform/WebView.h"
#include "support/game/UiTest.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/dialog/types/Common.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/guide/ScoreLayer.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/overlay/Toast.h"
#include "util/LocalizationManager.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr auto kPage = "KarthaneUI/showcase.json";

// The plain page most tests open. Its layout, close button and kind can be replaced, so one class
// also serves for a broken layout, a missing child and two kinds that share a number.
class Page : public BaseDialog {
public:
    explicit Page(DialogTraits traits = {}, std::string layout = kPage, std::string closeButton = "img_back/btn_close",
                  DialogKind kind = DialogType::HelpDialog)
        : BaseDialog(kind, std::move(layout), DialogMotion::slide(), traits), closeButton_(std::move(closeButton)) {}

private:
    void bind() override {
        // The button is looked up while the page binds, so a wrong path fails before the page is
        // shown.
        child(closeButton_)->setTapListener([this] { hideDialog(); });
    }

    std::string closeButton_;
};

/// A page that comes and goes as it is told.
class MovingPage : public BaseDialog {
public:
    explicit MovingPage(DialogMotion motion) : BaseDialog(DialogType::HelpDialog, kPage, motion) {}
};

/// Looks for a child that is not there only when its close button is tapped.
class CarelessPage : public BaseDialog {
public:
    CarelessPage() : BaseDialog(DialogType::HelpDialog, kPage, DialogMotion::slide()) {}

private:
    void bind() override {
        // The missing child is looked up inside the listener, so binding succeeds and the failure
        // comes only with a tap on an open page.
        onTap("img_back/btn_close", [this] { child("img_back/btn_gone")->setVisible(false); });
    }
};

/// A full page that stands above the bottom bar's band, as the task list does.
class PageAboveTheBar : public BaseDialog {
public:
    explicit PageAboveTheBar(std::string layout)
        : BaseDialog(DialogType::HelpDialog, std::move(layout), DialogMotion::slide(), {.needsMask = false}) {}

private:
    // Lifts the page to the top edge of the chat bar's band, which runs from 120 to 220.
    void bind() override { setPositionY(220); }
};

class DialogTest : public UiTest {
protected:
    // Returns a plain pointer that is good while the view keeps the page. With no parent the page
    // stands on its own and does not close along with another.
    Page* open(DialogTraits traits = {}, const BaseDialog* parent = nullptr) {
        auto* page = create<Page>(traits);
        view().showDialog(page, parent);
        return page;
    }
    // Longer than the entering and leaving motions used here, so afterwards a dialog is either at
    // rest or gone.
    void settle() { advance(0.6f); }
    // Asks about the full width from y 220 up to 1280, leaving out the bars at the foot of the
    // screen.
    static bool groundsAreHidden() { return view().isHidden(GraphicsUtil::cornersOf({0, 220, 720, 1060})); }
};

}  // namespace

TEST_F(DialogTest, ChildrenGoWithTheirParentAndTheRestMoveDown) {
    Page* parent = open();
    // Held by a Ref because its state is read after it has left the view with its parent.
    const Ref<Page> child = open({}, parent);
    const Page* other = open();
    settle();
    // Each dialog takes two steps of depth, its mask just below it: masks at 2, 4 and 6, dialogs
    // at 3, 5 and 7. Once the first two have gone, the third moves down to 3 and its mask to 2.
    EXPECT_EQ(other->zOrder(), 7);

    parent->hideDialog();
    // The second call comes while the page is already leaving and must change nothing.
    parent->hideDialog();
    settle();
    EXPECT_EQ(child->getDialogShowState(), DialogShowState::Hidden);
    EXPECT_EQ(view().getDialogCount(), 1);
    EXPECT_EQ(other->zOrder(), 3);
    EXPECT_EQ(view().dialogs()->getMaskOf(other)->zOrder(), 2);
}

TEST_F(DialogTest, AnOwnerIsReachedWhileItIsOpenAndNeverAfter) {
    Page* window = open();
    settle();
    // An Owner may be made before its dialog is shown; not being in the view yet does not count as
    // being closed.
    Owner<Page> before(create<Page>());
    Owner<Page> held(window);
    Owner<Page> none;
    EXPECT_EQ(held.get(), window);
    EXPECT_EQ(none.get(), nullptr);
    view().showDialog(before.get());
    settle();
    EXPECT_NE(before.get(), nullptr) << "held before it was shown, and alive once it is";

    // Removal takes effect without any time passing, so the owner must be empty on the very next
    // line.
    view().removeDialog(window);
    EXPECT_EQ(held.get(), nullptr);
    // A second window of the same kind is not the one that was held.
    Page* again = open();
    settle();
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_EQ(view().getDialog(DialogType::HelpDialog), again);
}

TEST_F(DialogTest, KindsThatShareANumberAreFoundAndHiddenApart) {
    // The test proves something only while both kinds have the same number. If one is renumbered,
    // the build stops here instead of the test passing for no reason.
    static_assert(static_cast<int>(DialogType::CitySummaryInfoDialog) ==
                  static_cast<int>(DialogType::HeroDetailDialog));
    auto* summary = create<Page>(DialogTraits{}, kPage, "img_back/btn_close", DialogType::CitySummaryInfoDialog);
    view().showDialog(summary);
    auto* hero = create<Page>(DialogTraits{}, kPage, "img_back/btn_close", DialogType::HeroDetailDialog);
    view().showDialog(hero);
    settle();
    EXPECT_EQ(view().getDialog(DialogType::CitySummaryInfoDialog), summary);
    EXPECT_EQ(view().getDialog(DialogType::HeroDetailDialog), hero);

    // Looking up or hiding by the bare number could hit the hero's window, which is on top; the
    // checks below make sure it stays.
    view().hideDialog(DialogType::CitySummaryInfoDialog);
    settle();
    EXPECT_EQ(view().getDialogCount(), 1);
    EXPECT_EQ(view().getDialog(DialogType::HeroDetailDialog), hero);
    EXPECT_EQ(view().getDialog(DialogType::CitySummaryInfoDialog), nullptr);
}

TEST_F(DialogTest, TheBackKeyClosesOnlyATopDialogThatIsShownAndBackable) {
    open();
    // No time has passed since the page was opened, so it is still entering and the key must be
    // ignored.
    director.backKey().press();
    settle();
    ASSERT_EQ(view().getDialogCount(), 1);

    Page* stubborn = open({.backable = false});
    settle();
    // The page on top refuses the key, and the key must not fall through to the backable page
    // beneath it.
    director.backKey().press();
    settle();
    ASSERT_EQ(view().getDialogCount(), 2);

    // Leaves without a motion, so the lower page is on top at once and the next press reaches it
    // with no settling between.
    stubborn->instantHideDialog();
    director.backKey().press();
    settle();
    EXPECT_EQ(view().getDialogCount(), 0);
}

TEST_F(DialogTest, TheBackKeyLeavesARatingPromptAndWhatIsOverIt) {
    // The prompt is put up before the page, so the page lies over it. The key must leave both,
    // though the page alone would have closed.
    addWidget<ScoreConfirmLayer>()->prepareShow(2);
    open();
    settle();
    director.backKey().press();
    settle();
    EXPECT_EQ(view().getDialogCount(), 1);
    EXPECT_TRUE(isAnyScoreLayerExist()) << "the prompt waits for its own buttons";
}

TEST_F(DialogTest, ADialogWithoutAMaskBlocksOnlyWhileItEnters) {
    const Page* page = open({.needsMask = false});
    advance(0.3f);
    // Partway through the slide the mask exists but is fully clear: it is there to stop touches,
    // not to dim. Once the page is at rest the mask is removed altogether.
    EXPECT_EQ(view().dialogs()->getMaskOf(page)->opacity(), 0);
    settle();
    EXPECT_EQ(view().dialogs()->getMaskOf(page), nullptr);
}

TEST_F(DialogTest, APageHidesWhatIsBehindItButAPopUpDoesNot) {
    showWarning(*scene, {.content = "Sure?"});
    settle();
    EXPECT_FALSE(groundsAreHidden());
    open();
    // A page that is still sliding in leaves part of the ground in view, so it counts as cover
    // only after it has come to rest.
    EXPECT_FALSE(groundsAreHidden());
    settle();
    EXPECT_TRUE(groundsAreHidden());
}

TEST_F(DialogTest, EachMotionStartsWhereItSaysComesHomeAndGoesBackTheWayItCame) {
    using enum DialogSlideDirection;
    const Size screen = Director::get().designSize();
    // A null away marks the case without motion, where the dialog is shown and removed in the same
    // call. The other checks use world points with y growing upwards, so "from the top" begins at
    // or above the screen's height.
    struct Case {
        const char* name;
        DialogMotion motion;
        /// Of the dialog's bounds in world points, as it starts to come and once it has gone.
        std::function<bool(const Rect&)> away;
    };
    const Case cases[] = {
        {"none", DialogMotion::none(), nullptr},
        {"from the right", DialogMotion::slide(Right), [&](const Rect& box) { return box.minX() >= screen.width; }},
        {"from the left", DialogMotion::slide(Left), [](const Rect& box) { return box.maxX() <= 0; }},
        {"from the top", DialogMotion::slide(Top), [&](const Rect& box) { return box.minY() >= screen.height; }},
        {"from the bottom", DialogMotion::slide(), [](const Rect& box) { return box.maxY() <= 0; }},
        {"popping up", DialogMotion::popUp(), [](const Rect& box) { return box.width == 0; }},
    };
    // Takes the smallest box around the four world corners, which includes the node's scale. A
    // pop-up at scale zero therefore gives a box of no width.
    const auto worldBox = [](const Node& node) {
        const auto corners = GraphicsUtil::worldCorners(node);
        Vec2 low = corners[0];
        Vec2 high = corners[0];
        for (const Vec2 corner : corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is measured once more after the page has left the view, so the test has to keep
        // it alive.
        const Ref<MovingPage> page = create<MovingPage>(c.motion);
        // Read before the page is shown, because showing it moves it to the start of its motion.
        const Vec2 home = page->position();
        view().showDialog(page.get());
        if (!c.away) {
            EXPECT_EQ(page->getDialogShowState(), DialogShowState::Shown);
        } else {
            EXPECT_TRUE(c.away(worldBox(*page))) << "it starts away";
            EXPECT_EQ(page->getDialogShowState(), DialogShowState::Entering);
        }
        settle();
        EXPECT_EQ(page->position(), home);
        EXPECT_EQ(page->scale(), 1);

        page->hideDialog();
        if (c.away) {
            // A tenth of a second into leaving, the dialog must still be counted; without a motion
            // it would be gone already.
            advance(0.1f);
            EXPECT_EQ(view().getDialogCount(), 1) << "it goes with its motion";
            settle();
            EXPECT_TRUE(c.away(worldBox(*page))) << "it goes back where it came from";
        }
        EXPECT_EQ(view().getDialogCount(), 0);
    }
}

TEST_F(DialogTest, APageHidesTheDialogsAndWidgetsBelowItButNotThoseAbove) {
    auto* widget = addWidget<Widget>();
    widget->setSize({100, 100});
    widget->setPosition({300, 600});
    const Page* lower = open();
    settle();
    // The widget lies wholly inside the area the page covers, so nothing of it can be seen.
    EXPECT_TRUE(view().isHidden(*widget));
    const Page* upper = open();
    settle();
    EXPECT_TRUE(view().isHidden(*lower));
    EXPECT_FALSE(view().isHidden(*upper));

    const BaseDialog* warning = showWarning(*scene, {.content = "Sure?"});
    settle();
    // Only an opaque dialog hides those below it. A warning is not opaque, so the page under it
    // must go on being drawn.
    EXPECT_FALSE(warning->isOpaque());
    EXPECT_FALSE(view().isHidden(*upper)) << "a pop-up is mostly air";
    EXPECT_FALSE(view().isHidden(*warning));
}

TEST_F(DialogTest, APageAboveTheBottomBarCoversTheBandOfTheChatBarAndTakesItsTouches) {
    auto* chat = addWidget<Button>();
    chat->setSize({700, 90});
    // Positions are centres, so the button spans y 125 to 215 and fits inside the band from 120 to
    // 220.
    chat->setPosition({360, 170});
    int taps = 0;
    chat->setTapListener([&] { ++taps; });
    // The task list has no strip of its own below it, and the leaderboards' tabs bring their own backgrounds; a
    // building's window brings a strip.
    for (const char* layout : {"KarthaneUI/task_dialog.json", "KarthaneUI/game_main_ui_rank_dialog.json",
                               "KarthaneUI/city_building_function_dlg.json"}) {
        SCOPED_TRACE(layout);
        auto* page = create<PageAboveTheBar>(layout);
        view().showDialog(page);
        settle();
        const auto bands = std::ranges::count_if(page->widgetChildren(),
                                                 [](const Widget* child) { return child->name() == "img_below"; });
        // Exactly one strip, whether the layout brings its own or the view adds it; two would mean
        // the view had not noticed the layout's.
        EXPECT_EQ(bands, 1);
        const Widget* band = page->childByName("img_below");
        ASSERT_TRUE(band);
        // Measured in world points, because the page itself has been moved up and the strip's own
        // coordinates are relative to it.
        const Rect box = band->toWorld().bounds(band->localBounds());
        EXPECT_EQ(box, Rect(0, 120, 720, 100));
        tapOn(chat);
        EXPECT_EQ(taps, 0);
        // Clears the screen before the next layout, and after the last one leaves the chat bar
        // free to take the tap below.
        page->instantHideDialog();
    }
    tapOn(chat);
    EXPECT_EQ(taps, 1);

    // A page that reaches the foot of the screen leaves the band alone.
    view().showDialog(create<Page>());
    settle();
    EXPECT_FALSE(view().getDialog(DialogType::HelpDialog)->childByName("img_below"));
}

TEST_F(DialogTest, ABrokenLayoutOrAMissingChildShowsNothingAndIsNamed) {
    view().showDialog(create<Page>(DialogTraits{}, "KarthaneUI/no_such.json"));
    view().showDialog(create<Page>(DialogTraits{}, kPage, "img_back/btn_none"));
    // Both failures come before the dialog is shown, so neither leaves an empty window behind.
    EXPECT_EQ(view().getDialogCount(), 0);
    EXPECT_THAT(takeMissing(), AllOf(Contains(HasSubstr("no_such.json")),
                                     Contains(HasSubstr("img_back/btn_none in KarthaneUI/showcase.json"))));
}

TEST_F(DialogTest, AChildMissingAfterBindingClosesItsScreenAloneWithItsLogLine) {
    Page* other = open();
    auto* careless = create<CarelessPage>();
    view().showDialog(careless);
    settle();
    // The tap itself runs the failing lookup. Only the page it belongs to may close; the one
    // beneath stays open and becomes the top dialog.
    tapOn(careless, "img_back/btn_close");
    settle();
    EXPECT_EQ(view().getDialogCount(), 1);
    EXPECT_EQ(view().getTopDialog(), other);
    EXPECT_THAT(takeMissing(), Contains(HasSubstr("img_back/btn_gone in KarthaneUI/showcase.json")));
}

TEST_F(DialogTest, AWarningAnswersOnceAndNeverAfterItsOwnerHasGone) {
    int answers = 0;
    auto* owner = addWidget<GameWidget>();
    auto* warning = showWarning(*owner, {.onConfirm = [&] { ++answers; }});
    settle();
    tapOn(warning, "img_back/btn_ok");
    // This tap comes while the warning is already closing, so it must not answer a second time.
    tapOn(warning, "img_back/btn_ok");
    settle();
    EXPECT_EQ(answers, 1);

    warning = showWarning(*owner, {.onConfirm = [&] { ++answers; }});
    settle();
    // The warning's answer is tied to the owner's life. With the owner gone, a tap on the open
    // window must not run the callback, and the window itself is gone one step later.
    owner->removeFromParent();
    tapOn(warning, "img_back/btn_ok");
    step();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(view().getDialogCount(), 0);
}

TEST_F(DialogTest, AWarningLaysOutItsButtonsAndAnswersCancelForItsCloseButtonToo) {
    // With both buttons the ok button sits left of the middle at -148; alone it moves to 0. A
    // warning without a title gets the localized one in red.
    const struct {
        Warning warning;
        const char* tapped;
        const char* answer;
        const char* title;
        bool cancelShown;
        float okX;
    } cases[] = {
        {{.content = "Sure?"}, "img_back/btn_close", "cancel", "union_warning_lbl_title", true, -148},
        {{.content = "Sure?"}, "img_back/btn_cancel", "cancel", "union_warning_lbl_title", true, -148},
        {{.title = "Notice", .content = "Done.", .showCancel = false}, "img_back/btn_ok", "ok", nullptr, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        std::vector<std::string> answers;
        // A copy, since the callbacks differ for each run and the warning is moved away, while the
        // title of the case is still compared below.
        Warning warning = c.warning;
        warning.onConfirm = [&] { answers.emplace_back("ok"); };
        warning.onCancel = [&] { answers.emplace_back("cancel"); };
        auto* dialog = showWarning(*scene, std::move(warning));
        settle();
        if (c.title) {
            EXPECT_EQ(text(dialog, "img_back/lbl_title"), tr(c.title));
            EXPECT_EQ(dialog->find<Label>("img_back/lbl_title")->color(), Color3(143, 12, 12));
        } else {
            EXPECT_EQ(text(dialog, "img_back/lbl_title"), c.warning.title);
        }
        EXPECT_EQ(shown(dialog, "img_back/btn_cancel"), c.cancelShown);
        EXPECT_EQ(dialog->find<Widget>("img_back/btn_ok")->position().x, c.okX);
        tapOn(dialog, c.tapped);
        settle();
        EXPECT_THAT(answers, testing::ElementsAre(c.answer));
        EXPECT_EQ(view().getDialogCount(), 0);
    }
}

TEST_F(DialogTest, AWaitBlocksTouchesAtOnce) {
    Page* page = open();
    settle();
    view().showRequesting();
    // No frame has run since the wait began, so the block must work before anything of it is
    // drawn. The same tap goes through once the wait is over.
    tapOn(page, "img_back/btn_close");
    EXPECT_EQ(page->getDialogShowState(), DialogShowState::Shown);
    view().hideRequesting();
    tapOn(page, "img_back/btn_close");
    EXPECT_EQ(page->getDialogShowState(), DialogShowState::Hiding);
}

TEST_F(DialogTest, AToastGrowsWithItsTextAndGoesByItself) {
    showToast(ToastType::Fail, "one\ntwo\nthree\nfour\nfive");
    // A toast of one line is 150 high, so five lines have to stretch it past 200.
    EXPECT_GT(view().toastManager().toasts().at(0)->size().height, 200);
    advance(1.8f);
    EXPECT_EQ(toasts().size(), 1u);
    advance(0.3f);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(DialogTest, AToastRisesAtItsPaceStaysAMomentAndStopsBelowAWebView) {
    // A toast rises to 220 unless a web view is in the way; then its 150 points of height must end
    // below it. From 300 up, that leaves 300 - 150 = 150. From 500 up there would be room to 350,
    // so the usual 220 holds.
    const struct {
        const char* name;
        std::optional<Rect> webView;
        float rise;
    } cases[] = {
        {"no web view", std::nullopt, 220},
        {"a web view from 300 up", Rect{0, 300, 720, 700}, 150},
        {"a web view from 500 up", Rect{0, 500, 720, 500}, 220},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.webView) WebView::showUrl("https://example.org", *c.webView, false);
        showToast(ToastType::Success, "One line");
        const Toast* toast = view().toastManager().toasts().back();
        EXPECT_EQ(toast->size(), Size(720, 150));
        EXPECT_EQ(toast->position(), Vec2());
        advance(0.1f);
        // After 0.1 s at 1,100 points a second it is at 110. The full 220 takes 0.2 s, so the next
        // check finds it at rest.
        EXPECT_NEAR(toast->position().y, std::min(110.f, c.rise), 1) << "1100 points a second";
        advance(0.2f);
        EXPECT_EQ(toast->position().y, c.rise);
        advance(1.5f);
        EXPECT_EQ(toasts().size(), 1u);
        advance(0.25f);
        EXPECT_TRUE(toasts().empty()) << "gone about 1.95 s after it came";
        // Takes the web view away so that it cannot limit the next case's toast.
        WebView::remove();
    }
}

TEST_F(DialogTest, AShortWaitIsNeverSeenAndALongOneDimsTheScreenByHalf) {
    const Page* page = open();
    advance(0.5f);
    EXPECT_EQ(view().dialogs()->getMaskOf(page)->opacity(), 128) << "a dialog's veil, after half a second";

    GlobalMaskLayer& mask = *view().getRunningScene()->globalMask();
    view().showRequesting();
    // The mask is in place but clear at first, so a quick answer from the server causes no
    // flicker. At 1.05 s the veil has reached 128 of 255, about half.
    advance(0.45f);
    EXPECT_EQ(mask.childByName("veil")->opacity(), 0);
    EXPECT_EQ(mask.childByName("imageview_loading")->opacity(), 0);
    advance(0.6f);
    EXPECT_EQ(mask.childByName("veil")->opacity(), 128);
    EXPECT_EQ(mask.childByName("imageview_loading")->opacity(), 255);
    view().hideRequesting();
}

TEST_F(DialogTest, ALostConnectionIsRetriedSilentlyOnceAndThenOffersARetryThatNeedsANetwork) {
    GlobalMaskLayer& mask = *view().getRunningScene()->globalMask();
    view().showNetworkDialog();
    step();
    // The first loss only starts a retry; no panel may appear yet.
    EXPECT_FALSE(mask.isNetworkDialogShown());

    // Lost again soon after: the player is asked, and the grounds need not draw under the black veil.
    view().showNetworkDialog();
    settle();
    auto* panel = mask.childByName("connect_abort");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(groundsAreHidden());

    shell.networkAvailable = false;
    // Without a network the tap gives a toast and leaves the panel up, so the player can try
    // again.
    tapOn(panel, "btn_retry");
    EXPECT_THAT(toasts(), Contains(tr("toast_message_network_unavailable")));
    EXPECT_TRUE(mask.isNetworkDialogShown());

    shell.networkAvailable = true;
    tapOn(panel, "btn_retry");
    EXPECT_FALSE(mask.isNetworkDialogShown());
    EXPECT_FALSE(groundsAreHidden());

    // The server is still down: the panel comes back, saying so.
    view().showNetworkDialog();
    settle();
    // Looked up afresh, because the panel was closed in between and the old pointer may no longer
    // be good.
    panel = mask.childByName("connect_abort");
    ASSERT_NE(panel, nullptr);
    EXPECT_THAT(toasts(), Contains(tr("network_server_unreachable")));

    // Once connected, a later loss is no failed retry.
    tapOn(panel, "btn_retry");
    view().hideConnecting();
    // Three seconds outlast a toast, so the earlier message is gone and the last check sees only
    // what this new loss brings up.
    advance(3);
    view().showNetworkDialog();
    settle();
    EXPECT_THAT(toasts(), testing::Not(Contains(tr("network_server_unreachable"))));
}

TEST_F(DialogTest, APopUpGrowsOutOfTheCornerOfWhatWasTappedAndShrinksBackIntoIt) {
    auto* button = addWidget<Button>();
    button->setSize({100, 60});
    button->setPosition({300, 400});
    // The button's lower left corner: half its size off its centre, 300 - 50 and 400 - 30.
    const Vec2 corner{250, 370};
    auto* warning = prepareDialog<CommonWarningDialog>(*scene, Warning{.content = "Sure?"});
    view().showPopupDialogWithOrigin(warning, *button);
    EXPECT_EQ(warning->position(), corner);
    settle();
    // The resting place is read only after settling, because the pop-up begins at the button's
    // corner.
    const Vec2 home = warning->position();
    EXPECT_NE(home, corner);

    warning->hideDialog();
    // Just short of the end of the shrinking, while the dialog can still be measured. It must have
    // covered more than nine tenths of the way back.
    advance(0.19f);
    EXPECT_LT((warning->position() - corner).length(), (home - corner).length() / 10);
}
