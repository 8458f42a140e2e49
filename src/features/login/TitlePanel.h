#pragma once

#include "ui/GameWidget.h"

/// What every scene before the game proper wears: the title, the client's version, and the way to the support.
class TitlePanel : public GameWidget {
public:
    TitlePanel();

    void setContactShown(bool shown) { contact_->setEnabled(shown); }

protected:
    void bind() override;

private:
    engine::Widget* contact_ = nullptr;
};
