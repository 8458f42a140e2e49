#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/render/Sprite.h"
#include "features/battle/field/SoldierKinds.h"
#include "features/battle/replay/BattleReplayInfo.h"

namespace engine {
class BatchNode;
class TextNode;
struct SkeletonData;
}  // namespace engine

/// Tags of a unit's actions: its main sequence (move, attack, hit, death), its idle loop and the selection flash.
enum ReplayActionTag { kMainSequence = 0, kIdleLoop = 1, kSelectFlash = 3 };

/// The count beside a soldier group, on a plate of its side's colour.
class UnitCountTip : public engine::Sprite {
public:
    /// Where the tip stands against the formation: behind it (1) or in front of it (2).
    enum class Placement { Behind = 1, Front = 2 };

    void setCount(int count);
    int getCount() const { return count_; }
    void setSide(BattleReplaySide side);
    void setSideAndLR(BattleReplaySide side, Placement placement);
    /// The scale that the tip's unit is shown at. The count is laid out at the size that it shows there and drawn
    /// unscaled, so that on a crowded side, too, it lands pixel on pixel and settles into one picture.
    void setShownScale(float scale);
    void startFadeOut(float seconds);
    void hideText();
    const std::string& text() const;

protected:
    bool init() override;

private:
    void look(BattleReplaySide side, bool toTheLeft, bool mirrored);

    engine::TextNode* label_ = nullptr;
    int count_ = 0;
};

/// A pending hit: how it ends for the unit, and what runs after it has played.
struct HitDataHolder {
    int value = 0, before = 0, lost = 0, left = 0;
    std::function<void()> continuation;
};

/// Anything that stands on the battle field: a soldier group, the wall or a defence. A soldier group is a formation of
/// identical figures in one batch, all showing the same frame; the unit node shows no picture of its own.
class BaseReplayUnit : public engine::Sprite {
public:
    using Continuation = std::function<void()>;

    struct Formation {
        int columns = 0, rows = 0;
        float columnSpacing = 0, rowSpacing = 0, rowShift = 0;
        engine::Vec2 anchor{0.62f, 0.45f};
    };

    virtual void prepareShow(int count, BattleReplaySide side);
    virtual void setSide(BattleReplaySide side);
    virtual void setCount(int count);
    int getCount() const { return count_; }
    BattleReplaySide getSide() const { return side_; }
    const Formation& formation() const { return formation_; }

    virtual void attack(Continuation continuation);
    virtual void hit(int attackerKind, int attackerId, int value, int before, int lost, int left, Continuation next);
    virtual void hitToDeath(int attackerKind, int attackerId, int value, int before, int lost, int left,
                            Continuation next);
    virtual void startIdle() {}
    virtual void stopIdle() {}
    virtual void startSpillBlood();
    virtual void stopSpillBlood();

    /// The mark point, for blood, effects and the selection circles.
    virtual engine::Vec2 getSpillBloodPos() const;

    /// A figure changes only through these, which tell the formation to look at its figures again.
    void setBulkFlipX(bool flipped);
    void setBulkFlipY(bool flipped);
    void setBulkAnchorPoint(engine::Vec2 anchor);
    void setBulkDisplayFrame(engine::SpriteFrame* frame);
    void setBulkOpacity(int opacity);
    void setBulkBrightness(float brightness);
    engine::SpriteFrame* getUnitDisplayFrame() const;
    const std::vector<engine::Sprite*>& figures() const { return figures_; }
    UnitCountTip* countTip() const { return countTip_; }

    void showTargetSelectFlashEffect();
    void stopTargetSelectFlashEffect();
    bool isFlashing() const;

protected:
    bool init() override;

    virtual std::string getNormalFrameName() const { return {}; }
    virtual std::optional<engine::Animation> createAttackAnimation() { return {}; }
    virtual std::optional<engine::Animation> createHitAnimation() { return {}; }
    virtual std::optional<engine::Animation> createDieAnimation() { return {}; }
    virtual std::string getAttackSound() const { return {}; }

    void addAnimUnits(int columns, int rows);
    /// Gives the formation a picture of all its figures showing `figure`, laid out as they stand, which it draws in
    /// their place while they show that frame alike.
    void addRanks(engine::SpriteFrame* figure, engine::SpriteFrame* whole);
    void layoutAnimUnits();
    virtual void playHit(HitDataHolder holder);
    virtual void playHitToDeath(HitDataHolder holder);
    /// Plays the effect of a defence on this unit before the hit itself, when a defence struck.
    virtual void checkPlayDefenceHit(bool death, int attackerKind, int attackerId, HitDataHolder holder);
    void stopDefenceHit();
    void lostCount(int lost);
    void startDieFadeout();
    void figuresChanged();
    /// Runs a main sequence, after stopping the one that ran.
    void runMain(std::vector<engine::Action*> steps);

    Formation formation_;
    engine::Sprite* effect_ = nullptr;
    engine::Node* bloodHolder_ = nullptr;
    std::optional<engine::Animation> attackAnimation_, hitAnimation_, dieAnimation_;

private:
    int count_ = 0;
    BattleReplaySide side_ = BattleReplaySide::Attack;
    engine::BatchNode* container_ = nullptr;
    std::vector<engine::Sprite*> figures_;
    UnitCountTip* countTip_ = nullptr;
};

/// A soldier group. The twelve kinds differ only in the values of their row in the table of kinds.
class BaseReplaySoldier : public BaseReplayUnit {
public:
    static constexpr float kSpeed = 2000;

    explicit BaseReplaySoldier(int soldierId = 0);

    int getSoldierType() const { return kind_.kind; }
    int getSoldierId() const { return soldierId_; }
    const ReplaySoldierKind& kind() const { return kind_; }
    int getViewLayoutIndex() const { return layoutIndex_; }
    void setViewLayoutIndex(int index) { layoutIndex_ = index; }

    void forward(float duration, float offset, Continuation next);
    void backward(float duration, float offset, Continuation next);
    void defend(Continuation next);
    void startIdle() override;
    void stopIdle() override;
    float getSpeed() const { return kSpeed; }
    /// One display frame for each frame of the walk.
    float getMinWalkDuration() const;
    /// Relative to the unit's position.
    engine::Rect getTouchRect() const;
    void refreshCountPosition();

protected:
    bool init() override;
    std::string getNormalFrameName() const override;
    std::optional<engine::Animation> createAttackAnimation() override;
    std::optional<engine::Animation> createHitAnimation() override;
    std::optional<engine::Animation> createDieAnimation() override;
    std::string getAttackSound() const override { return std::string(kind_.attackSound); }

private:
    engine::Animation animationOf(ReplayAction action) const;
    void walk(float duration, float offset, bool towardsTheEnemy, Continuation next);

    int soldierId_;
    const ReplaySoldierKind& kind_;
    int layoutIndex_ = 0;
    engine::Animation walkAnimation_, idleAnimation_;
    int moveSound_ = -1;
};

class BaseReplayDefence;

/// The defending city's wall: a drawn body whose count is its health, and the defences that belong to it.
class ReplayWall : public BaseReplayUnit {
public:
    void prepareShow(int count, BattleReplaySide side) override;
    void setCount(int count) override;
    void addDefence(BaseReplayDefence* defence);
    const std::vector<BaseReplayDefence*>& defences() const { return defences_; }
    void changeToDestroyState();
    void changeToNormalState();
    bool isDestroyed() const { return destroyed_; }
    engine::Sprite* body() const { return body_; }

    void hit(int attackerKind, int attackerId, int value, int before, int lost, int left, Continuation next) override;
    void hitToDeath(int attackerKind, int attackerId, int value, int before, int lost, int left,
                    Continuation next) override;
    void startSpillBlood() override;
    void stopSpillBlood() override;

protected:
    bool init() override;

private:
    engine::Sprite* base_ = nullptr;
    engine::Sprite* body_ = nullptr;
    std::vector<BaseReplayDefence*> defences_;
    bool destroyed_ = false;
};

/// A defence of the wall. It draws nothing: it only takes its time in the steps, and its strike shows as an effect on
/// the soldier group that it hits.
class BaseReplayDefence : public BaseReplayUnit {
public:
    explicit BaseReplayDefence(int type = 1) : type_(type) {}
    /// Null for a type outside 1 to 5.
    static BaseReplayDefence* create(int type, ReplayWall* wall);

    int getDefenceType() const { return type_; }
    void setHostWall(ReplayWall* wall) { wall_ = wall; }

    void attack(Continuation continuation) override;
    void hit(int attackerKind, int attackerId, int value, int before, int lost, int left, Continuation next) override;
    void hitToDeath(int attackerKind, int attackerId, int value, int before, int lost, int left,
                    Continuation next) override;
    void startSpillBlood() override;
    void stopSpillBlood() override;

protected:
    bool init() override;

private:
    void pauseThen(float seconds, Continuation next);

    int type_;
    ReplayWall* wall_ = nullptr;
};

/// The skeletons of the clips that the units play on their hits and strikes, read once: while they are held, each
/// clip played shares them.
std::vector<std::shared_ptr<const engine::SkeletonData>> loadReplayEffectClips();

/// The defence types that the field knows.
inline constexpr int kReplayDefenceTypeCount = 5;
inline constexpr int kReplayTowerType = 3;
