#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

/// A bare pop-up outside the dialog stack: it takes every touch while it is on stage, grows in and shrinks out.
class KTDialog : public engine::Node, public engine::TouchReceiver {
public:
    void onShow();
    void onClose();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

protected:
    virtual void onShowDone() {}
    virtual void onCloseDone();
};
