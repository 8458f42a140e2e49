#pragma once

#include "ui/GameWidget.h"

/// What every scene before the game proper wears: the title, the client's version, and the way to the support.
class TitlePanel : public GameWidget {
public:
    TitlePanel();

    void setContactShown(bool shown) { contact_->setEnabled(shown); }

protected:
    void bind() override;
    /// No screen of the game proper shows the title, so the cache lets its picture go as a panel leaves.
    void onExit() override;

private:
    engine::Widget* contact_ = nullptr;
};
