#pragma once

#include "ui/widgets/input/EditText.h"

/// A field that shows dots in place of its value.
class PasswordEditText : public EditText {
public:
    static constexpr int kMaxLength = 50;

    PasswordEditText() {
        setAttr(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Center, false, kMaxLength,
                EditTextFilterType::Password);
    }

protected:
    std::string shownValue() const override {
        std::string dots;
        for (std::size_t i = 0; i < getStringValue().size(); ++i) dots += ". ";
        return dots;
    }
};
