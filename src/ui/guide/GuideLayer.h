#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "ui/GameWidget.h"
#include "ui/guide/GuideScript.h"

/// Shows one sub-step of a tutorial: the adviser with her words, and an arrow at a rectangle of the screen. It blocks
/// every touch except those inside that rectangle.
class GuideLayer : public GameWidget {
public:
    GuideLayer();

    /// The battle screen is drawn sideways, and there the words come without the adviser.
    void setLandscape(bool landscape);
    void show(const MemGuideSubStep& subStep);
    void hideArrow();
    /// Moves the rectangle of the sub-step shown, and its arrow, to where the script's target has come to lie.
    void moveTouchRect(const MemGuideSubStep& subStep);

    bool hitTest(engine::Vec2 world) const override;
    void onEnter() override;
    void onExit() override;

protected:
    void bind() override;

private:
    /// Sees every finger come down, and takes none.
    struct TouchSpy : engine::TouchReceiver {
        bool onTouchBegan(const engine::Touch& touch) override;
        GuideLayer* layer = nullptr;
    };

    void showWords(bool shown);
    void showArrow();
    void keepAdviserClear();
    void setWaiting(bool waiting);
    bool letsThrough(engine::Vec2 world) const;
    void playVoice();

    TouchSpy spy_;
    MemGuideSubStep subStep_;
    bool landscape_ = false;
    bool waiting_ = false;
    int voice_ = 0;

    engine::Widget* adviser_ = nullptr;
    engine::Vec2 adviserPosition_;
    engine::Widget* shadow_ = nullptr;
    engine::Widget* frame_ = nullptr;
    engine::ImageView* arrow_ = nullptr;
    engine::ImageView* bubble_ = nullptr;
    engine::Widget* taskIcon_ = nullptr;
    engine::Label* words_ = nullptr;
    engine::Button* next_ = nullptr;
    engine::Button* replay_ = nullptr;
};
