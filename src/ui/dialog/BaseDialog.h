#pragma once

#include <string>
#include <string_view>

#include "ui/dialog/DialogType.h"
#include "ui/dialog/UnvisitableWidget.h"

enum class DialogShowState { Entering, Shown, Hiding, Hidden };

/// What sets a kind of dialog apart, besides its layout.
struct DialogTraits {
    /// Whether the back key closes it.
    bool backable = true;
    /// Whether the screen behind it darkens. Without a mask, that screen takes touches once the dialog is shown.
    bool needsMask = true;
    bool containsWebView = false;
};

/// A window on the current scene's dialog stack, which appears and goes at once; `PopupDialog` and `SlideDialog` add
/// motion. Open one with `openDialog` (ViewController.h).
class BaseDialog : public UnvisitableWidget {
public:
    BaseDialog(DialogKind type, std::string layoutFile, DialogTraits traits = {});

    DialogKind getDialogType() const { return type_; }
    DialogShowState getDialogShowState() const { return state_; }
    virtual bool isBackable() const { return traits_.backable; }
    bool isNeedMask() const { return traits_.needsMask; }
    bool isContainWebView() const { return traits_.containsWebView; }
    bool isOpaque() const override { return opaque_; }

    /// Plays the hide animation and then goes. Asking again meanwhile changes nothing.
    void hideDialog();
    /// Goes at once, after the dialogs that were opened as its children.
    void instantHideDialog();

    void checkChildInfo(engine::TouchEvent event, engine::Widget* sender, const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    bool init() override;
    /// Makes a child close the dialog.
    void closeOn(std::string_view path);

    /// The dialog is fully shown: the time for its first request.
    virtual void onShowDidEnd() {}
    /// The dialog starts to hide.
    virtual void onHideWillBegin() {}
    /// The hide animation has ended, and the dialog is about to go.
    virtual void onHideDidEnd() {}

    bool closeForMissingPart() override;

    /// Each puts the dialog where its motion starts and gives that motion, or null for none.
    virtual engine::Action* showAnimation() { return nullptr; }
    virtual engine::Action* hideAnimation() { return nullptr; }

private:
    friend class DialogStack;

    void onShowAnimate();
    void play(engine::Action* animation, std::function<void()> then);

    DialogKind type_;
    DialogTraits traits_;
    DialogShowState state_ = DialogShowState::Hidden;
    bool opaque_ = false;
};
