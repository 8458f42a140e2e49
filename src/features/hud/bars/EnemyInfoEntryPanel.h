#pragma once

#include "features/hud/bars/BarRules.h"
#include "ui/GameWidget.h"

namespace engine {
class SkeletonNode;
}  // namespace engine

class SpineButton;

/// The alarm button of both top bars: it fights while hostile marches come, glows red while the player is at war and
/// has not looked, and opens the intelligence on the enemy.
class EnemyInfoEntryPanel : public GameWidget {
public:
    void prepareShow();
    bars::EnemyAlarmLook look() const { return look_; }

protected:
    void bind() override;

private:
    void judgePlayAnimation();
    void play(bars::EnemyAlarmLook look);

    SpineButton* battle_ = nullptr;
    engine::SkeletonNode* spark_ = nullptr;
    bool enemiesComing_ = false;
    bool atWar_ = false;
    bars::EnemyAlarmLook look_ = bars::EnemyAlarmLook::Quiet;
};
