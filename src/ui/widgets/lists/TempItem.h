#pragma once

#include <string_view>

#include "ui/GameWidget.h"

namespace engine {
class Label;
}

/// A plain numbered cell for trying out a list: a red square with a picture and a number.
class TempItem : public GameWidget {
public:
    static constexpr float kSide = 100;

    void setLabel(std::string_view text);
    std::string_view label() const;

protected:
    void bind() override;

private:
    engine::Label* label_ = nullptr;
};
