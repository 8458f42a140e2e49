#pragma once

#include "ui/GameWidget.h"

namespace engine {
class ImageView;
}

/// The wall or one defence in the battle screen's defence list: its card and how many are left. It flashes while a
/// group aims at it and reddens when it is hit.
class BattleStrategyDefenceItem : public GameWidget {
public:
    BattleStrategyDefenceItem();

    /// The defence's number (1..5, the wall 0) and its count, the wall's being its health.
    void prepareShow(int number, int count);
    int number() const { return number_; }

    void showFlashEffect();
    void hideFlashEffect();
    bool isFlashing() const;
    void showHitEffect();

protected:
    void bind() override;

private:
    engine::ImageView* icon_ = nullptr;
    int number_ = 0;
};
