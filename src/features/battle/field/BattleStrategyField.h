/*
 * Declares the stage of a battle and the small types around it. An owner sizes the field, fills it
 * through one of the two prepareShow overloads or the per-group setters, and then either hands
 * over a whole replay or feeds it round by round. Playback keeps its place in a current round and
 * step, and reports back through four listener slots. The units, the wall, the markers and the
 * shadows are reached by raw pointers, while the replay itself is held by value. The geometry
 * methods are public because the units need the same coordinates as the field.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/records/Battle.h"
#include "features/battle/field/ReplayUnits.h"
#include "features/battle/replay/BattleReplayInfo.h"
#include "ui/GameWidget.h"

namespace engine {
// Only a pointer to the node is kept here, so the declaration is enough and users of this header
// need not include the text code.
class AtlasTextNode;
}

/// The banner that names a round as it begins.
class RoundCountTip : public engine::Node {
public:
    void showRoundCountAnimation(int round, std::function<void()> onEnd);
    const std::string& digits() const;

protected:
    bool init() override;

private:
    engine::Sprite* label_ = nullptr;
    engine::AtlasTextNode* digits_ = nullptr;
};

/// Orders soldier groups by ascending kind; groups of one kind keep no fixed order.
struct BaseReplaySoldierComparator {
    // Kind is the sole key, so two groups of one kind compare equivalent in both directions: a
    // sort keeps both, but a std::set with this comparator would drop the second. Both pointers
    // are dereferenced, so neither may be null.
    bool operator()(const BaseReplaySoldier* a, const BaseReplaySoldier* b) const {
        return a->getSoldierType() < b->getSoldierType();
    }
};

/// What the field tells its owner as it plays. Each slot holds one listener; setting it again replaces it.
struct BattleStrategyCallbackHolder {
    // An unset slot is an empty std::function, and calling one throws std::bad_function_call, so a
    // slot has to be tested before it is called.
    std::function<void(int round, int step)> stepStart;
    std::function<void(int round)> roundStart;
    std::function<void(int round)> roundEnd;
    std::function<void(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int value, int before,
                       int lost)>
        unitHit;
    // Passes the live units and not copies, so a listener that stores the pointers must not use
    // them after the field has dropped those units.
    std::function<void(BaseReplaySoldier* attack, BaseReplaySoldier* resist)> soldierTouched;
};

/// The side view on which a battle plays, round by round and step by step: the attackers on the left, the defenders
/// with their wall and defences on the right. Every step is a chain of the units' actions whose last one starts the
/// next, so pausing the units pauses the battle.
class BattleStrategyField : public GameWidget {
public:
    static constexpr float kPerspectiveAngle = 5.4f;
    /// Where the wall stands, in field units from the defenders' edge.
    static constexpr int kWallPosition = 100;

    static BattleStrategyField* createWithConfig(engine::Size size, float left, float right, float top, float bottom);
    /// Sizes the field and its ground, and sets the borders of the part on which the units stand.
    void configure(engine::Size size, float left, float right, float top, float bottom);

    void setViewFieldBorder(float left, float right, float top, float bottom);
    float getViewFieldLeft() const { return left_; }
    float getViewFieldRight() const { return right_; }
    float getViewFieldTop() const { return top_; }
    float getViewFieldBottom() const { return bottom_; }

    /// For a replay: the units of the battle's header.
    void prepareShow(const MemBattleMainInfo& mainInfo);
    /// For a live battle: the header, then the groups as they stand after `round`.
    void prepareShow(const MemBattleMainInfo& mainInfo, int round, const std::vector<MemBattleSoldier>& attackSoldiers,
                     const std::vector<MemBattleSoldier>& resistSoldiers, const std::vector<MemBattleSoldier>& defences,
                     int wallHp);
    void updateSoldiers(int round, const std::vector<MemBattleSoldier>& attackSoldiers,
                        const std::vector<MemBattleSoldier>& resistSoldiers,
                        const std::vector<MemBattleSoldier>& defences, int wallHp);
    // This and the four setters after it only record a number under its key: no unit changes by
    // the call alone, and a second call for the same key overwrites the first.
    void setAttackSoldierCount(int sid, int count) { attackCounts_[sid] = count; }
    void setAttackSoldierPos(int sid, int position) { attackPositions_[sid] = position; }
    void setResistSoldierCount(int sid, int count) { resistCounts_[sid] = count; }
    void setResistSoldierPos(int sid, int position) { resistPositions_[sid] = position; }
    // Keyed by the defence's type, unlike the soldier setters, which are keyed by sid. Types from
    // 1 to kReplayDefenceTypeCount are the ones for which BaseReplayDefence::create returns a
    // unit.
    void setDefenceCount(int type, int count) { defenceCounts_[type] = count; }

    void playFullReplay(const BattleReplayInfo& info);
    // Stores a copy of the whole replay and does nothing more: the current round, the step and the
    // playing flag stay as they were.
    void setFullReplay(const BattleReplayInfo& info) { replay_ = info; }
    void feedReplayRound(int round, std::string_view text);
    void checkNeedPlayRound();
    void startNextRound();
    bool isPlayingRound() const { return playing_; }
    int getCurrentRound() const { return currentRound_; }
    int getCurrentStep() const { return currentStep_; }
    // Refers to the field's own copy, which the next setFullReplay overwrites; copy what has to
    // outlast that.
    const BattleReplayInfo& getReplayInfo() const { return replay_; }
    void resetReplay();
    void pauseReplay();
    void resumeReplay();
    bool isPaused() const { return paused_; }

    void showFromSelectEffect(BattleReplaySide side, int soldierKind);
    void showTargetSelectEffect(BattleReplaySide side, int soldierKind);
    void hideFromSelectCircle();
    void hideTargetSelectCircle();
    void hideAllSelectFlashEffect();
    void showSecondCountDownAnimation(int seconds);

    void addStepStartListener(std::function<void(int, int)> listener) { listeners_.stepStart = std::move(listener); }
    void addRoundStartListener(std::function<void(int)> listener) { listeners_.roundStart = std::move(listener); }
    void addRoundEndListener(std::function<void(int)> listener) { listeners_.roundEnd = std::move(listener); }
    // The parameter's type is taken from the slot itself, so a change to the slot's signature
    // carries over here without a second edit.
    void addUnitHitListener(decltype(BattleStrategyCallbackHolder::unitHit) listener) {
        listeners_.unitHit = std::move(listener);
    }
    void addSoldierTouchedListener(decltype(BattleStrategyCallbackHolder::soldierTouched) listener) {
        listeners_.soldierTouched = std::move(listener);
    }

    // Geometry, for the units and for tests.
    float rowY(int index, int count) const;
    float rowWidth(int index, int count) const;
    float toRowX(float flatX, int index, int count) const;
    float toFlatX(float rowX, int index, int count) const;
    float flatXOfPosition(int position) const;
    float frontAttackX() const { return frontAttack_; }
    float frontResistX() const { return frontResist_; }

    // A live view of the field's map, not a snapshot. The map cannot be changed through it, but
    // the units can, since the pointers are to non-const units.
    const std::map<int, BaseReplaySoldier*>& attackUnits() const { return attackUnits_; }
    const std::map<int, BaseReplaySoldier*>& resistUnits() const { return resistUnits_; }
    const std::map<int, BaseReplayDefence*>& defenceUnits() const { return defenceUnits_; }
    ReplayWall* wall() const { return wall_; }
    engine::Sprite* ground() const { return ground_; }
    RoundCountTip* roundTip() const { return roundTip_; }
    engine::Sprite* fromCircle() const { return fromCircle_; }
    engine::Sprite* targetCircle() const { return targetCircle_; }

protected:
    void bind() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

private:
    using Units = std::map<int, BaseReplaySoldier*>;

    void copyHeader(const MemBattleMainInfo& mainInfo);
    void addReplayUnits();
    void clearUnits();
    void layoutReplayUnits();
    // Both sides keep their units in the same map type and their positions in a map of the same
    // shape, so one method can serve attackers and defenders alike.
    void layoutSide(Units& units, const std::map<int, int>& positions, int missingPosition, float scale);
    void startNextStep();
    void animateStep(const BattleReplayStepInfo& step);
    // Takes a soldier group and not any unit, because forward() and backward() exist on
    // BaseReplaySoldier alone; the wall and the defences do not walk.
    void moveStep(const BattleReplayStepInfo& step, BaseReplaySoldier& actor);
    void attackStep(const BattleReplayStepInfo& step, BaseReplayUnit& actor);
    void applyHits(const BattleReplayStepInfo& step, BaseReplayUnit& actor, BaseReplayUnit& target);
    // Returns the common base, since soldiers, the wall and defences can all be hit. It is a
    // pointer, while attackStep and applyHits take references, so a caller must have a unit in
    // hand before going on to them.
    BaseReplayUnit* targetOf(const BattleReplayStepInfo& step) const;
    BaseReplayUnit* actorOf(const BattleReplayStepInfo& step) const;

    float flatXOf(const BaseReplaySoldier& unit) const;
    float frontOf(BattleReplaySide side, const BaseReplaySoldier* moving, float offset, bool skipMoving) const;
    void moveFrontLine(BattleReplaySide side, float flatX, float seconds);
    void moveFrontAfterDeath(const BaseReplaySoldier& dead);
    float tiltAt(float flatX) const;
    int countOnSide(BattleReplaySide side) const;
    std::vector<BaseReplayUnit*> allUnits() const;
    void markGroup(engine::Sprite* circle, BattleReplaySide side, int soldierKind, bool livingOnly);

    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    int wallLevel_ = 0, fieldRange_ = 0, wallHp_ = 0;
    std::map<int, int> attackCounts_, attackPositions_, resistCounts_, resistPositions_, defenceCounts_;
    // The pointers do not own the units: an entry must leave the map no later than its unit is
    // destroyed, or the accessors above hand out a dangling pointer.
    Units attackUnits_, resistUnits_;
    std::map<int, BaseReplayDefence*> defenceUnits_;
    ReplayWall* wall_ = nullptr;

    engine::Sprite* ground_ = nullptr;
    engine::Sprite* leftShadow_ = nullptr;
    engine::Sprite* rightShadow_ = nullptr;
    engine::Sprite* fromCircle_ = nullptr;
    engine::Sprite* targetCircle_ = nullptr;
    engine::Sprite* attackLine_ = nullptr;
    engine::Sprite* resistLine_ = nullptr;
    RoundCountTip* roundTip_ = nullptr;
    // Shared handles that keep the effects' skeleton data alive for as long as the field holds
    // them; loadReplayEffectClips() returns a list of this type.
    std::vector<std::shared_ptr<const engine::SkeletonData>> effectClips_;
    float frontAttack_ = 0, frontResist_ = 0;

    BattleReplayInfo replay_;
    // The step starts at -1, which is not a valid index, so getCurrentStep() must not be used to
    // index a round's steps before playback has moved it.
    int currentRound_ = 0, currentStep_ = -1;
    bool playing_ = false, paused_ = false;
    bool stepping_ = false, stepAgain_ = false;
    BattleStrategyCallbackHolder listeners_;
};
