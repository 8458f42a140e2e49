#pragma once

#include "ui/GameWidget.h"

/// The corner button that leads to the support, and above it the advice to play in moderation.
class ContactUsPanel : public GameWidget {
public:
    ContactUsPanel();

protected:
    void bind() override;
};
