#pragma once

#include <functional>

#include "routes/City.h"
#include "ui/GameWidget.h"

namespace engine {
class Label;
}

/// The banner that names the ground which the player has just switched to, and fades away.
class CitySceneSwitchBanner : public GameWidget {
public:
    static constexpr float kStaySeconds = 1;
    static constexpr float kFadeSeconds = 1.5f;

    CitySceneSwitchBanner();

    /// `onFaded` runs once the banner has faded out.
    void prepareShow(CitySceneType ground, std::function<void()> onFaded);

    std::string regionText() const;
    std::string messageText() const;

protected:
    void bind() override;

private:
    engine::Label* region_ = nullptr;
    engine::Label* message_ = nullptr;
    engine::Widget* back_ = nullptr;
};
