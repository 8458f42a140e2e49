#pragma once

#include <string>
#include <string_view>

#include "ui/GameWidget.h"
#include "ui/dialog/DialogMotion.h"
#include "ui/dialog/DialogType.h"

enum class DialogShowState { Entering, Shown, Hiding, Hidden };

/// What sets a kind of dialog apart, besides its layout.
struct DialogTraits {
    /// Whether the back key closes it.
    bool backable = true;
    /// Whether the screen behind it darkens. Without a mask, that screen takes touches once the dialog is shown.
    bool needsMask = true;
    bool containsWebView = false;
};

/// A window on the current scene's dialog stack, which comes and goes with the motion that its constructor gives. It is
/// not drawn while an opaque dialog above covers it. Open one with `openDialog` (ViewController.h).
class BaseDialog : public GameWidget {
public:
    BaseDialog(DialogKind type, std::string layoutFile, DialogMotion motion = {}, DialogTraits traits = {});

    DialogKind getDialogType() const { return type_; }
    DialogShowState getDialogShowState() const { return state_; }
    virtual bool isBackable() const { return traits_.backable; }
    bool isNeedMask() const { return traits_.needsMask; }
    bool isContainWebView() const { return traits_.containsWebView; }
    /// Whether nothing shows through it, so that what it covers need not be drawn.
    bool isOpaque() const { return opaque_; }
    /// The point, in world points, that a pop-up grows out of and shrinks back into. To be set before it is shown.
    void setEnterAnimateOriginPosition(engine::Vec2 origin) { motion_.setOrigin(origin); }

    /// Plays the hide animation and then goes. Asking again meanwhile changes nothing.
    void hideDialog();
    /// Goes at once, after the dialogs that were opened as its children.
    void instantHideDialog();

    void checkChildInfo(engine::TouchEvent event, engine::Widget* sender, const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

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

    /// The dialog's motion, unless it goes in a way of its own.
    virtual engine::Action* hideAnimation() { return motion_.leave(*this); }

private:
    friend class DialogStack;

    void onShowAnimate();
    void coverTheBandBelow();
    void play(engine::Action* animation, std::function<void()> then);

    DialogKind type_;
    DialogMotion motion_;
    DialogTraits traits_;
    DialogShowState state_ = DialogShowState::Hidden;
    bool opaque_ = false;
};
