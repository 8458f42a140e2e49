#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "ui/GameWidget.h"

/// Asks the player to rate the game with one to five stars. Fewer than four lead to the contact notice, more to the
/// store page. Creating it counts as having asked.
class ScoreLayer : public GameWidget {
public:
    ScoreLayer();

    void prepareShow(int /*kind*/) {}
    void fullStar(int stars);
    void scrollToSecond();
    int stars() const { return stars_; }

    void onEnter() override;

protected:
    void bind() override;

private:
    void answer(bool yes);

    std::array<engine::Button*, 5> starButtons_{};
    engine::Button* next_ = nullptr;
    int stars_ = 0;
};

/// The later question whether the player would rate the game, of two kinds: the second pays gold for the visit.
class ScoreConfirmLayer : public GameWidget {
public:
    enum class Kind { Ask = 2, AskForGold = 3 };

    ScoreConfirmLayer();

    void prepareShow(int kind);

    void onEnter() override;

protected:
    void bind() override;

private:
    void answer(bool yes);

    int kind_ = 0;
};

/// Whether either prompt is on the screen, which then counts as busy.
bool isAnyScoreLayerExist();
/// Takes both prompts off the screen, as a tutorial does that starts.
void removeScoreLayers();
