#pragma once

#include <optional>

#include "data/ScrollNewsManager.h"
#include "ui/GameWidget.h"

namespace engine {
class Button;
class ImageView;
class Label;
class LabelAtlas;
}  // namespace engine

/// The news line under the city top bar. It scrolls the waiting announcements across, the server's first, each for
/// its number of rounds, and beside them shows the server's clock and a warning about the city's mood.
class ScrollNewsTopBar : public GameWidget {
public:
    ScrollNewsTopBar();

    /// Takes the next announcement, if one waits; otherwise the line falls idle.
    void showNextScrollNews();
    bool isShowing() const { return showing_; }
    const std::optional<AnnounceData>& shownNews() const { return shown_; }

protected:
    void bind() override;

private:
    void startScrollNews();
    void updatePerSecond();
    void setGlowing(bool glowing);

    engine::Widget* view_ = nullptr;
    engine::Label* news_ = nullptr;
    engine::ImageView* loudspeaker_ = nullptr;
    engine::Button* summary_ = nullptr;
    engine::ImageView* summaryIcon_ = nullptr;
    engine::Label* summaryText_ = nullptr;
    engine::LabelAtlas* clock_ = nullptr;
    std::optional<AnnounceData> shown_;
    bool showing_ = false;
    bool glowing_ = false;
};
