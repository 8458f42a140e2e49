#pragma once

#include <optional>
#include <string>

#include "data/BossEventDataManager.h"
#include "data/TilePosition.h"
#include "data/records/World.h"
#include "engine/scene/Node.h"
#include "ui/widgets/world/MapTap.h"

class GameWidget;
namespace engine {
class ParticleEmitter;
class SkeletonNode;
class Sprite;
}  // namespace engine

/// The boss of the event on its square of four tiles: one great figure, or two small ones facing each other, with its
/// name. A tap opens its blood and the attack.
class GroundBoss : public engine::Node {
public:
    explicit GroundBoss(const MemBoss& boss);
    bool init() override;

    void refreshBossInfo(const MemBoss& boss);
    const MemBoss& boss() const { return boss_; }
    int getWid() const { return boss_.wid; }
    int getTileId() const { return widToTileId(boss_.wid); }
    int getFace() const { return boss_.face; }
    TilePosition getTilePosition() const { return TilePosition::fromGridId(boss_.wid); }
    engine::Sprite* getAnimation() const { return figure_; }
    engine::Sprite* getSecondAnimation() const { return second_; }
    std::string name() const;

    void onClick();
    void onExit() override;

private:
    void animate(engine::Sprite& figure, bool fromTheMiddle);

    MemBoss boss_;
    engine::Sprite* figure_ = nullptr;
    engine::Sprite* second_ = nullptr;
    GameWidget* namePanel_ = nullptr;
    MapTap tap_;
};

/// What the burning gate of a boss that is gone says: the state of the event and the time to the next wave.
struct BossGateLabel {
    /// Empty for a state that leaves the labels as they were.
    std::string stateKey;
    enum class Countdown { None, NextWave, SmallBossesAttack } countdown = Countdown::None;
};
BossGateLabel bossGateLabel(const MemBoss& boss, BossEventState state);

/// The gate that burns where a boss stood, with the countdown to the next wave. A tap opens who fought the boss.
class GroundBossDoor : public engine::Node {
public:
    bool init() override;

    void refreshBossInfo(const MemBoss& boss);
    void refreshLabel();
    void start();
    void stop();
    const MemBoss& boss() const { return boss_; }
    bool isBurning() const;
    std::string stateText() const;
    std::string countdownText() const;

    void onClick();
    void onExit() override;

private:
    void showNextWave();

    MemBoss boss_{.wid = -1};
    engine::SkeletonNode* door_ = nullptr;
    engine::Sprite* roll_ = nullptr;
    engine::SkeletonNode* doorUp_ = nullptr;
    engine::ParticleEmitter* flames_[2] = {};
    engine::Sprite* flameUp_ = nullptr;
    GameWidget* countdown_ = nullptr;
    MapTap tap_;
};
