/*
 * Draws both armies, the wall and its defences on a ground seen in perspective, and plays recorded
 * rounds on them. Header data fills count and position maps, from which the units are built and
 * then laid out in rows. A round runs as a chain: the banner ends, startNextStep takes a step, the
 * actor walks, strikes and is perhaps struck back, and the last animation's continuation calls
 * startNextStep again. Positions live in a flat space shared by the rows, and each row stretches
 * it to its own width. The bind and configure steps must precede a layout, which needs the nodes
 * and the view borders.
 */
#include "features/battle/field/BattleStrategyField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/audio/AudioManager.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/AtlasTextNode.h"

using namespace engine;

namespace {

constexpr std::string_view kRoundDigits = "Images/battlereplay_ui_round_digits.png";
constexpr Size kRoundDigitCell{30, 31};
constexpr int kTopZ = 10000;
// Units have their soldier id as z order, so this lift has to stay larger than the ids for the
// acting side to be drawn in front as a whole.
constexpr int kActingSideZ = 500;
constexpr float kShadowMargin = 192;
constexpr float kLineHeightShare = 0.8f;
constexpr float kLineWidthScale = 0.7272727f;
constexpr float kDeathLineSeconds = 0.2f;
constexpr float kDeathLineGap = 4;
constexpr float kCrowdedScale = 0.8f;
// Seven groups on a side still stand at full size; the eighth shrinks both sides, so that the
// armies keep one scale.
constexpr std::size_t kCrowdedGroups = 7;
// Kinds of a step's actor and target. As a target, a kind that is neither of these means the wall.
constexpr int kSoldier = 1, kDefence = 2;
// Directions of a step; with another value the group holds its ground.
constexpr int kForward = 1, kBackward = 3;

BaseReplaySoldier* unitOf(const std::map<int, BaseReplaySoldier*>& units, int id) {
    const auto found = units.find(id);
    return found == units.end() ? nullptr : found->second;
}

ActionManager& actions() {
    return Director::get().service<ActionManager>();
}

BattleReplaySide sideOf(int side) {
    return side == 1 ? BattleReplaySide::Attack : BattleReplaySide::Resist;
}

}  // namespace

// The round banner.

bool RoundCountTip::init() {
    label_ = Sprite::withFrameName("battlereplay_label_round.png");
    label_->setOpacity(0);
    addChild(label_);
    digits_ = create<AtlasTextNode>("0", kRoundDigits, kRoundDigitCell, U'0');
    digits_->setAnchorPoint({0.5f, 0.5f});
    digits_->setPositionY(-kRoundDigitCell.height / 2);
    digits_->setOpacity(0);
    addChild(digits_);
    setVisible(false);
    return true;
}

const std::string& RoundCountTip::digits() const {
    return digits_->text();
}

// The caption comes from the left and the number from the right. Each starts 360 plus half its own
// width away and moves by 360, so they end edge to edge at the banner's origin. The number's text
// is set first, because its width goes into its start. The end callback comes after 0.15 + 0.35 +
// 0.25 = 0.75 seconds.
void RoundCountTip::showRoundCountAnimation(int round, std::function<void()> onEnd) {
    constexpr float kTravel = 360, kIn = 0.15f, kHold = 0.35f, kOut = 0.25f;
    digits_->setText(std::to_string(round));
    // Drops a run that is still going, together with its end callback, so a banner shown again
    // early calls just the newer one.
    label_->stopAllActions();
    digits_->stopAllActions();
    label_->setOpacity(255);
    digits_->setOpacity(255);
    setVisible(true);
    label_->setPositionX(-kTravel - label_->contentSize().width / 2);
    digits_->setPositionX(kTravel + digits_->contentSize().width / 2);
    label_->runAction(sequence(moveBy(kIn, {kTravel, 0}), delay(kHold), fadeOut(kOut)));
    // Faded out, the banner is hidden, so that it is not drawn unseen until the next round.
    std::vector<Action*> steps{moveBy(kIn, {-kTravel, 0}), delay(kHold), fadeOut(kOut),
                               call([this] { setVisible(false); })};
    // Comes after the hiding step, so a callback that shows the banner again is not undone by it.
    if (onEnd) steps.push_back(call(std::move(onEnd)));
    digits_->runAction(sequence(steps));
    AudioManager::getInstance().playEffect("music/battle_round_start.ogg");
}

// The field.

BattleStrategyField* BattleStrategyField::createWithConfig(Size size, float left, float right, float top,
                                                           float bottom) {
    auto* field = create<BattleStrategyField>();
    if (field) field->configure(size, left, right, top, bottom);
    return field;
}

// Stretches the ground to the field and sets the front lines to 80% of its height: a field 600
// high and a line image 240 high give 480 / 240 = 2. The lower bound of 1 on image sizes keeps an
// empty image from dividing by zero.
void BattleStrategyField::configure(Size size, float left, float right, float top, float bottom) {
    setSize(size);
    setTouchEnabled(true);
    ground_->setScaleX(size.width / std::max(ground_->contentSize().width, 1.0f));
    ground_->setScaleY(size.height / std::max(ground_->contentSize().height, 1.0f));
    const float shadowY = ground_->contentSize().height / 2;
    leftShadow_->setPositionY(shadowY);
    rightShadow_->setPositionY(shadowY);
    for (Sprite* line : {attackLine_, resistLine_}) {
        line->setPositionY(size.height / 2);
        line->setScaleY(size.height * kLineHeightShare / std::max(line->contentSize().height, 1.0f));
        line->setScaleX(kLineWidthScale);
    }
    setViewFieldBorder(left, right, top, bottom);
}

void BattleStrategyField::bind() {
    ground_ = require<Sprite>("Images/battlereplay_wild_ground.jpg");
    ground_->setAnchorPoint({0, 0});
    addNode(ground_, -10);
    leftShadow_ = Sprite::withFrameName("battlereplay_ground_shadow.png");
    leftShadow_->setAnchorPoint({0, 0.5f});
    addNode(leftShadow_, -5);
    rightShadow_ = Sprite::withFrameName("battlereplay_ground_shadow.png");
    rightShadow_->setFlipX(true);
    rightShadow_->setAnchorPoint({1, 0.5f});
    addNode(rightShadow_, -5);
    fromCircle_ = Sprite::withFrameName("battlereplay_my_select_circle.png");
    targetCircle_ = Sprite::withFrameName("battlereplay_target_select_circle.png");
    for (Sprite* circle : {fromCircle_, targetCircle_}) {
        circle->setVisible(false);
        // The circles are children of the ground, so their positions have to be given in its
        // space, not in the field's.
        ground_->addChild(circle, 2);
    }
    attackLine_ = Sprite::withFrameName("battlereplay_attack_line.png");
    resistLine_ = Sprite::withFrameName("battlereplay_resist_line.png");
    addNode(attackLine_, -1);
    addNode(resistLine_, -1);
    roundTip_ = require<RoundCountTip>();
    roundTip_->setPosition({670, 380});
    addNode(roundTip_, kTopZ);
    effectClips_ = loadReplayEffectClips();
}

// Pausing is held by the action manager for each unit, so it is lifted here before the field
// leaves the scene.
void BattleStrategyField::onExit() {
    resumeReplay();
    GameWidget::onExit();
}

void BattleStrategyField::setViewFieldBorder(float left, float right, float top, float bottom) {
    left_ = left;
    right_ = right;
    top_ = top;
    bottom_ = bottom;
}

// Geometry.

float BattleStrategyField::rowY(int index, int count) const {
    return static_cast<float>(count - index) * (top_ - bottom_) / static_cast<float>(count + 1) + bottom_;
}

// Rows widen from top to bottom, as the field is a trapezium whose sides lean by
// kPerspectiveAngle. The width halfway down equals right_ - left_, so a single row, or the middle
// one of an odd number, is not stretched at all.
float BattleStrategyField::rowWidth(int index, int count) const {
    const float h = top_ - bottom_;
    const float t = std::tan(kPerspectiveAngle * std::numbers::pi_v<float> / 180);
    return (right_ - left_) - h * t + static_cast<float>(index + 1) * 2 * h * t / static_cast<float>(count + 1);
}

// Scales about the middle of the field, which stays in place. With left 0, a flat width of 1000
// and a row of 900, flat 0 becomes 50 and flat 1000 becomes 950.
float BattleStrategyField::toRowX(float flatX, int index, int count) const {
    const float width = right_ - left_;
    if (width <= 0) return flatX;
    const float r = rowWidth(index, count);
    return r / width * (flatX - left_) + (width - r) * 0.5f + left_;
}

// The inverse of toRowX for the same index and count: in a row of 900 on a width of 1000, 50 goes
// back to 0. A change to one formula has to be made in the other, or the front lines drift from
// the groups.
float BattleStrategyField::toFlatX(float rowX, int index, int count) const {
    const float width = right_ - left_, r = rowWidth(index, count);
    if (width <= 0 || r <= 0) return rowX;
    return width * (rowX - left_) / r - (width - r) * width * 0.5f / r + left_;
}

float BattleStrategyField::flatXOfPosition(int position) const {
    // A battle without a length puts everyone at the edge he comes from.
    if (fieldRange_ <= 0) return position > 0 ? left_ : right_;
    // Positions count from the defenders' edge on the right. With borders 0 and 1000 and a length
    // of 50, position 0 is at 1000, 10 at 800 and 50 at 0.
    return right_ - static_cast<float>(position) * (right_ - left_) / static_cast<float>(fieldRange_);
}

// Leans a front line like the field's sides: the full angle at the left border, none in the
// middle, the full angle the other way at the right border.
float BattleStrategyField::tiltAt(float flatX) const {
    const float width = right_ - left_;
    return width <= 0 ? 0 : kPerspectiveAngle * (1 - 2 * (flatX - left_) / width);
}

int BattleStrategyField::countOnSide(BattleReplaySide side) const {
    return static_cast<int>((side == BattleReplaySide::Attack ? attackUnits_ : resistUnits_).size());
}

// Relies on the row index given at the last layout and on the size of the side's map. Dead groups
// stay in the map, so the rows keep their widths while the replay runs.
float BattleStrategyField::flatXOf(const BaseReplaySoldier& unit) const {
    return toFlatX(unit.position().x, unit.getViewLayoutIndex(), countOnSide(unit.getSide()));
}

// Units.

void BattleStrategyField::copyHeader(const MemBattleMainInfo& mainInfo) {
    wallLevel_ = mainInfo.walllevel;
    fieldRange_ = mainInfo.fieldrange;
    wallHp_ = mainInfo.wallhp;
    attackCounts_ = mainInfo.attacksoldiers;
    attackPositions_ = mainInfo.attackpos;
    resistCounts_ = mainInfo.resistsoldiers;
    resistPositions_ = mainInfo.resistpos;
    defenceCounts_ = mainInfo.resistdefence;
}

void BattleStrategyField::prepareShow(const MemBattleMainInfo& mainInfo) {
    copyHeader(mainInfo);
    currentRound_ = 0;
    currentStep_ = -1;
    playing_ = false;
    addReplayUnits();
    layoutReplayUnits();
}

// Joins a battle under way: the header gives the starting state and updateSoldiers lays the
// current counts and positions over it. This has to happen before the units are built, as they
// take their numbers from the maps.
void BattleStrategyField::prepareShow(const MemBattleMainInfo& mainInfo, int round,
                                      const std::vector<MemBattleSoldier>& attackSoldiers,
                                      const std::vector<MemBattleSoldier>& resistSoldiers,
                                      const std::vector<MemBattleSoldier>& defences, int wallHp) {
    copyHeader(mainInfo);
    currentRound_ = -1;
    currentStep_ = -1;
    playing_ = false;
    updateSoldiers(round, attackSoldiers, resistSoldiers, defences, wallHp);
    addReplayUnits();
    layoutReplayUnits();
}

// Changes the stored numbers and leaves the units on screen as they are; addReplayUnits or
// resetReplay brings the counts to them. Ids missing from the lists keep their earlier values. The
// given round counts as played, so after 4 the next one to start is 5.
void BattleStrategyField::updateSoldiers(int round, const std::vector<MemBattleSoldier>& attackSoldiers,
                                         const std::vector<MemBattleSoldier>& resistSoldiers,
                                         const std::vector<MemBattleSoldier>& defences, int wallHp) {
    for (const MemBattleSoldier& s : attackSoldiers) {
        attackCounts_[s.sid] = s.count;
        attackPositions_[s.sid] = s.position;
    }
    for (const MemBattleSoldier& s : resistSoldiers) {
        resistCounts_[s.sid] = s.count;
        resistPositions_[s.sid] = s.position;
    }
    for (const MemBattleSoldier& d : defences) defenceCounts_[d.sid] = d.count;
    currentRound_ = round;
    wallHp_ = wallHp;
}

// Lifts a pause from each unit before it is removed, then empties the maps and the wall pointer,
// so that no pointer to a removed unit stays behind.
void BattleStrategyField::clearUnits() {
    for (BaseReplayUnit* unit : allUnits()) {
        actions().resumeTarget(unit);
        unit->removeFromParent();
    }
    attackUnits_.clear();
    resistUnits_.clear();
    defenceUnits_.clear();
    wall_ = nullptr;
    paused_ = false;
}

void BattleStrategyField::addReplayUnits() {
    clearUnits();
    const auto addSide = [this](const std::map<int, int>& counts, BattleReplaySide side, Units& units) {
        for (const auto& [sid, count] : counts) {
            auto* unit = create<BaseReplaySoldier>(sid);
            unit->prepareShow(count, side);
            addNode(unit, sid);
            units[sid] = unit;
        }
    };
    addSide(attackCounts_, BattleReplaySide::Attack, attackUnits_);
    addSide(resistCounts_, BattleReplaySide::Resist, resistUnits_);
    // Defences stand on the wall, so without a wall level neither is built, even when defence
    // counts were sent.
    if (wallLevel_ <= 0) return;
    wall_ = create<ReplayWall>();
    wall_->prepareShow(wallHp_, BattleReplaySide::Resist);
    ground_->addChild(wall_, 1);
    for (const auto& [type, count] : defenceCounts_) {
        // A type for which no defence can be made is left out of the map, and steps that name it
        // find no unit.
        if (auto* defence = BaseReplayDefence::create(type, wall_)) {
            defence->prepareShow(count, BattleReplaySide::Resist);
            wall_->addDefence(defence);
            defenceUnits_[type] = defence;
        }
    }
}

// Sorts a side into rows and places each group by its stored position. The sort is stable, so
// groups the comparator holds equal stay in the order of their ids. A group without a position
// goes to missingPosition, which is its own side's edge.
void BattleStrategyField::layoutSide(Units& units, const std::map<int, int>& positions, int missingPosition,
                                     float scale) {
    std::vector<BaseReplaySoldier*> ordered;
    for (const auto& [sid, unit] : units) ordered.push_back(unit);
    std::ranges::stable_sort(ordered, BaseReplaySoldierComparator{});
    const int count = static_cast<int>(ordered.size());
    for (int i = 0; i < count; ++i) {
        BaseReplaySoldier* unit = ordered[static_cast<std::size_t>(i)];
        const auto at = positions.find(unit->getSoldierId());
        const int position = at == positions.end() ? missingPosition : at->second;
        // Ends a walk or blow in progress, which would otherwise go on moving the group away from
        // its new place.
        unit->stopActionByTag(kMainSequence);
        unit->setScale(scale);
        unit->countTip()->setShownScale(scale);
        unit->setViewLayoutIndex(i);
        unit->setPosition({toRowX(flatXOfPosition(position), i, count), rowY(i, count)});
        unit->startIdle();
    }
}

void BattleStrategyField::layoutReplayUnits() {
    const bool crowded = attackUnits_.size() > kCrowdedGroups || resistUnits_.size() > kCrowdedGroups;
    const float scale = crowded ? kCrowdedScale : 1.0f;
    layoutSide(attackUnits_, attackPositions_, fieldRange_, scale);
    layoutSide(resistUnits_, resistPositions_, 0, scale);
    if (wall_) {
        // The wall is a child of the scaled ground, so its place goes from the field's space
        // through world space into the ground's.
        const Vec2 world = convertToWorldSpace({flatXOfPosition(kWallPosition), 0});
        wall_->setPosition(ground_->convertToNodeSpace(world));
    }
    // Has to follow layoutSide, since the fronts are worked out from the groups' new places and
    // row indices.
    frontAttack_ = frontOf(BattleReplaySide::Attack, nullptr, 0, false);
    frontResist_ = frontOf(BattleReplaySide::Resist, nullptr, 0, false);
    for (auto [line, x] : {std::pair{attackLine_, frontAttack_}, std::pair{resistLine_, frontResist_}}) {
        line->stopAllActions();
        line->setPositionX(x);
        line->setRotation(tiltAt(x));
    }
    leftShadow_->setPositionX(left_ - kShadowMargin);
    rightShadow_->setPositionX(right_ + kShadowMargin);
    fromCircle_->setVisible(false);
    targetCircle_->setVisible(false);
}

// The attackers' front is their largest flat x, the defenders' their smallest, counting groups
// with men left. The offset is added for the moving group alone, so the line can aim at where that
// group will stand. A side without living groups gets its own edge, and a front never lies behind
// that edge.
float BattleStrategyField::frontOf(BattleReplaySide side, const BaseReplaySoldier* moving, float offset,
                                   bool skipMoving) const {
    const bool attack = side == BattleReplaySide::Attack;
    std::optional<float> front;
    for (const auto& [sid, unit] : attack ? attackUnits_ : resistUnits_) {
        if (unit->getCount() <= 0 || (skipMoving && unit == moving)) continue;
        const float x = flatXOf(*unit) + (unit == moving ? offset : 0);
        front = !front ? x : attack ? std::max(*front, x) : std::min(*front, x);
    }
    if (attack) return std::max(front.value_or(left_), left_);
    return std::min(front.value_or(right_), right_);
}

void BattleStrategyField::moveFrontLine(BattleReplaySide side, float flatX, float seconds) {
    Sprite* line = side == BattleReplaySide::Attack ? attackLine_ : resistLine_;
    (side == BattleReplaySide::Attack ? frontAttack_ : frontResist_) = flatX;
    line->stopAllActions();
    line->runAction(spawn(moveTo(seconds, {flatX, line->position().y}), rotateTo(seconds, tiltAt(flatX))));
}

// Draws the line back 4 behind the foremost survivor: with attackers at flat 300 and 450, the fall
// of the second sends it to 296. The fallen group is skipped by its address, whatever count it
// still shows. When the last defending group falls, the line goes to the wall; the attackers' line
// then stays where it is.
void BattleStrategyField::moveFrontAfterDeath(const BaseReplaySoldier& dead) {
    const bool attack = dead.getSide() == BattleReplaySide::Attack;
    bool anyLeft = false;
    for (const auto& [sid, unit] : attack ? attackUnits_ : resistUnits_)
        anyLeft |= unit != &dead && unit->getCount() > 0;
    if (!anyLeft) {
        if (!attack) moveFrontLine(dead.getSide(), flatXOfPosition(kWallPosition) + kDeathLineGap, kDeathLineSeconds);
        return;
    }
    const float front = frontOf(dead.getSide(), &dead, 0, true);
    moveFrontLine(dead.getSide(), attack ? front - kDeathLineGap : front + kDeathLineGap, kDeathLineSeconds);
}

std::vector<BaseReplayUnit*> BattleStrategyField::allUnits() const {
    std::vector<BaseReplayUnit*> units;
    for (const auto& [sid, unit] : attackUnits_) units.push_back(unit);
    for (const auto& [sid, unit] : resistUnits_) units.push_back(unit);
    for (const auto& [type, unit] : defenceUnits_) units.push_back(unit);
    if (wall_) units.push_back(wall_);
    return units;
}

// Playing.

void BattleStrategyField::playFullReplay(const BattleReplayInfo& info) {
    replay_ = info;
    checkNeedPlayRound();
}

// A round that comes while another is playing is just stored; checkNeedPlayRound has to be called
// once that one has ended.
void BattleStrategyField::feedReplayRound(int round, std::string_view text) {
    replay_.addRound(round, text);
    checkNeedPlayRound();
}

void BattleStrategyField::checkNeedPlayRound() {
    if (!playing_) startNextRound();
}

// Raises the round by one until the replay's last: from 0 with an end round of 3 it starts 1, and
// at 3 it does nothing. Listeners hear of the round before the banner, and the steps wait until
// the banner is gone.
void BattleStrategyField::startNextRound() {
    if (currentRound_ >= replay_.getEndRound()) return;
    currentStep_ = -1;
    ++currentRound_;
    playing_ = true;
    if (listeners_.roundStart) listeners_.roundStart(currentRound_);
    roundTip_->showRoundCountAnimation(currentRound_, [this] { startNextStep(); });
}

void BattleStrategyField::startNextStep() {
    // Steps that end at once come back here before they return; they are taken in turn, not by going deeper.
    if (stepping_) {
        // Noted for the loop below. Three steps in a row whose actors are not on the field thus
        // take three turns of the loop, not three nested calls.
        stepAgain_ = true;
        return;
    }
    stepping_ = true;
    do {
        stepAgain_ = false;
        const int index = replay_.getRoundCorrespondingIndex(currentRound_);
        // The replay holds no such round: playing stops, and roundEnd is not called.
        if (index < 0) {
            playing_ = false;
            break;
        }
        const BattleReplayRoundInfo& round = replay_.getRoundAtIndex(index);
        if (currentStep_ + 1 >= round.getStepCount()) {
            // Both flags are cleared before the listener is called, so that it can feed or start
            // the next round from inside the call.
            playing_ = false;
            stepping_ = false;
            if (listeners_.roundEnd) listeners_.roundEnd(currentRound_);
            return;
        }
        ++currentStep_;
        if (listeners_.stepStart) listeners_.stepStart(currentRound_, currentStep_);
        animateStep(round.getStep(currentStep_));
    } while (stepAgain_);
    stepping_ = false;
}

// Null when the group or defence is not on the field, or when the attackers' side names a defence;
// animateStep then passes over the step.
BaseReplayUnit* BattleStrategyField::actorOf(const BattleReplayStepInfo& step) const {
    const BattleReplaySide side = sideOf(step.side);
    if (step.actorKind == kSoldier)
        return unitOf(side == BattleReplaySide::Attack ? attackUnits_ : resistUnits_, step.actorId);
    if (step.actorKind == kDefence && side == BattleReplaySide::Resist) {
        const auto found = defenceUnits_.find(step.actorId);
        return found == defenceUnits_.end() ? nullptr : found->second;
    }
    return nullptr;
}

// The defenders can strike nothing but attacking groups, so the target kind is read for the
// attackers' steps alone. The wall is null in a battle without one, and attackStep allows for
// that.
BaseReplayUnit* BattleStrategyField::targetOf(const BattleReplayStepInfo& step) const {
    if (sideOf(step.side) == BattleReplaySide::Resist) return unitOf(attackUnits_, step.targetId);
    if (step.targetKind == kSoldier) return unitOf(resistUnits_, step.targetId);
    if (step.targetKind == kDefence) {
        const auto found = defenceUnits_.find(step.targetId);
        return found == defenceUnits_.end() ? nullptr : found->second;
    }
    return wall_;
}

void BattleStrategyField::animateStep(const BattleReplayStepInfo& step) {
    BaseReplayUnit* actor = actorOf(step);
    if (!actor) return startNextStep();
    // Groups go through moveStep even when they hold still, as their line and stance are set
    // there. Defences never walk: they strike or the step ends.
    if (auto* soldier = dynamic_cast<BaseReplaySoldier*>(actor); soldier && step.actorKind == kSoldier)
        return moveStep(step, *soldier);
    if (step.attacks) return attackStep(step, *actor);
    startNextStep();
}

// Turns the distance into two lengths: a flat one for the front line and one scaled to the row for
// the group itself. With a length of 50 and a flat width of 1000, a distance of 10 is 200 for the
// line and, in a row 900 wide, 180 for the group.
void BattleStrategyField::moveStep(const BattleReplayStepInfo& step, BaseReplaySoldier& actor) {
    const float width = right_ - left_;
    const int count = countOnSide(actor.getSide());
    const float flat =
        fieldRange_ > 0 ? static_cast<float>(step.distance) * width / static_cast<float>(fieldRange_) : 0.0f;
    const float onScreen = width > 0 ? flat * rowWidth(actor.getViewLayoutIndex(), count) / width : 0.0f;
    float duration = static_cast<float>(step.distance) / actor.getSpeed();
    // Keeps a short walk from being over too quickly to see. A distance of 0 keeps its zero
    // duration.
    if (step.distance > 0) duration = std::max(duration, actor.getMinWalkDuration());

    const bool attack = actor.getSide() == BattleReplaySide::Attack;
    // Forward is to the right for the attackers and to the left for the defenders, so the sign
    // changes with the side.
    const float forwardFlat = attack ? flat : -flat;
    const float lineOffset = step.direction == kForward ? forwardFlat : step.direction == kBackward ? -forwardFlat : 0;
    // A group that holds still draws its line back to its side's front (a death may have left it short).
    moveFrontLine(actor.getSide(), frontOf(actor.getSide(), &actor, lineOffset, false), duration);

    // The step is copied because it lies inside replay_, which a newly fed round may change while
    // the group is still walking.
    auto next = [this, step, &actor] {
        if (step.attacks)
            attackStep(step, actor);
        else
            startNextStep();
    };
    if (step.direction == kForward)
        actor.forward(duration, onScreen, next);
    else if (step.direction == kBackward)
        actor.backward(duration, onScreen, next);
    else
        actor.defend(next);
}

void BattleStrategyField::attackStep(const BattleReplayStepInfo& step, BaseReplayUnit& actor) {
    BaseReplayUnit* target = targetOf(step);
    if (!target) {
        actor.startIdle();
        return startNextStep();
    }
    // Raises the acting side's groups over the other side's for the blow. The order stays until
    // another group strikes; defences leave it as it is.
    if (step.actorKind == kSoldier) {
        const BattleReplaySide acting = actor.getSide();
        for (const auto* units : {&attackUnits_, &resistUnits_}) {
            for (const auto& [sid, unit] : *units)
                unit->setZOrder(sid + (unit->getSide() == acting ? kActingSideZ : 0));
        }
    }
    // Keeps the target alive until the blow lands, even if it is taken off the field in the
    // meantime.
    Ref<BaseReplayUnit> held(target);
    actor.attack([this, step, &actor, held] { applyHits(step, actor, *held); });
}

// Shows the blow and, if the step has one, the answer to it. Just one of the two animations may
// carry the call to startNextStep: the target's when there is no answer, the actor's when there
// is. With both, two steps would be played at once.
void BattleStrategyField::applyHits(const BattleReplayStepInfo& step, BaseReplayUnit& actor, BaseReplayUnit& target) {
    auto next = [this] { startNextStep(); };
    const BattleReplaySide actorSide = actor.getSide(), targetSide = target.getSide();
    const auto kindOf = [](int kind) {
        return kind == kSoldier ? BattleReplaySoldierOrDefence::Soldier : BattleReplaySoldierOrDefence::Defence;
    };
    // The attackers have groups alone, so a target on their side is a soldier whatever the step
    // says.
    const int targetKind = targetSide == BattleReplaySide::Attack ? kSoldier : step.targetKind;
    auto* targetSoldier = dynamic_cast<BaseReplaySoldier*>(&target);

    // A count below 0 is read as none left, so that the step still ends.
    BaseReplayUnit::Continuation targetNext = step.fightBack ? BaseReplayUnit::Continuation{} : next;
    if (step.targetLeft <= 0)
        target.hitToDeath(step.actorKind, step.actorId, step.attackValue, step.targetBefore, step.targetLost, 0,
                          std::move(targetNext));
    else
        target.hit(step.actorKind, step.actorId, step.attackValue, step.targetBefore, step.targetLost, step.targetLeft,
                   std::move(targetNext));
    if (listeners_.unitHit)
        listeners_.unitHit(targetSide, kindOf(targetKind), step.targetId, step.attackValue, step.targetBefore,
                           step.targetLost);
    // Applies to groups only: a fallen defence or wall moves no front line.
    if (targetSoldier && step.targetLeft <= 0) moveFrontAfterDeath(*targetSoldier);

    if (!step.fightBack) {
        actor.startIdle();
        return;
    }
    if (step.actorLeft <= 0)
        actor.hitToDeath(targetKind, step.targetId, step.fightBackValue, step.actorBefore, step.actorLost, 0, next);
    else
        actor.hit(targetKind, step.targetId, step.fightBackValue, step.actorBefore, step.actorLost, step.actorLeft,
                  next);
    if (listeners_.unitHit)
        listeners_.unitHit(actorSide, kindOf(step.actorKind), step.actorId, step.fightBackValue, step.actorBefore,
                           step.actorLost);
    if (auto* soldier = dynamic_cast<BaseReplaySoldier*>(&actor); soldier && step.actorLeft <= 0)
        moveFrontAfterDeath(*soldier);
}

// Puts the units already on the field back to the stored counts and positions without building new
// ones; an id without a count gets 0. The counts come before the layout, as the front lines leave
// out empty groups. The rounds in replay_ stay, so the next start plays round 1.
void BattleStrategyField::resetReplay() {
    for (BaseReplayUnit* unit : allUnits()) {
        unit->stopActionByTag(kMainSequence);
        actions().resumeTarget(unit);
    }
    paused_ = false;
    const auto reset = [](Units& units, const std::map<int, int>& counts, BattleReplaySide side) {
        for (const auto& [sid, unit] : units) {
            const auto at = counts.find(sid);
            unit->prepareShow(at == counts.end() ? 0 : at->second, side);
        }
    };
    reset(attackUnits_, attackCounts_, BattleReplaySide::Attack);
    reset(resistUnits_, resistCounts_, BattleReplaySide::Resist);
    if (wall_) wall_->prepareShow(wallHp_, BattleReplaySide::Resist);
    for (const auto& [type, defence] : defenceUnits_) {
        const auto at = defenceCounts_.find(type);
        defence->prepareShow(at == defenceCounts_.end() ? 0 : at->second, BattleReplaySide::Resist);
    }
    layoutReplayUnits();
    currentRound_ = 0;
    currentStep_ = -1;
    playing_ = false;
}

void BattleStrategyField::pauseReplay() {
    for (BaseReplayUnit* unit : allUnits()) actions().pauseTarget(unit);
    paused_ = true;
}

void BattleStrategyField::resumeReplay() {
    for (BaseReplayUnit* unit : allUnits()) actions().resumeTarget(unit);
    paused_ = false;
}

// Touches and marks.

void BattleStrategyField::onTouchEnded(const Touch& touch) {
    GameWidget::onTouchEnded(touch);
    const Vec2 point = convertToNodeSpace(touch.location);
    const auto pick = [&point](const Units& units) {
        BaseReplaySoldier* chosen = nullptr;
        for (const auto& [sid, unit] : units) {
            const Rect rect = unit->getTouchRect();
            const float s = unit->scale();
            // The touch rectangle is relative to the unit and unscaled. At a scale of 0.8, one
            // from -50 with a width of 100 covers 260 to 340 for a unit at 300.
            const Rect placed{unit->position() + Vec2{rect.x * s, rect.y * s}, Size{rect.width * s, rect.height * s}};
            // Where groups overlap, the one drawn in front wins; at equal z order the first found
            // is kept.
            if (placed.contains(point) && (!chosen || unit->zOrder() > chosen->zOrder())) chosen = unit;
        }
        return chosen;
    };
    // One group is picked from each side, so the listener may get two, one or none, with null for
    // a side that was not touched.
    if (listeners_.soldierTouched) listeners_.soldierTouched(pick(attackUnits_), pick(resistUnits_));
}

// Stops the flashing on the whole side, then marks the first group of that kind. If none fits, the
// circle keeps its place and visibility. Marking a source and a target on the same side leaves
// just the later one flashing.
void BattleStrategyField::markGroup(Sprite* circle, BattleReplaySide side, int soldierKind, bool livingOnly) {
    const Units& units = side == BattleReplaySide::Attack ? attackUnits_ : resistUnits_;
    for (const auto& [sid, unit] : units) unit->stopTargetSelectFlashEffect();
    for (const auto& [sid, unit] : units) {
        if (unit->getSoldierType() != soldierKind || (livingOnly && unit->getCount() <= 0)) continue;
        circle->setPosition(ground_->convertToNodeSpace(unit->convertToWorldSpace(unit->getSpillBloodPos())));
        circle->setVisible(true);
        unit->showTargetSelectFlashEffect();
        return;
    }
}

// An empty group can be marked as the source, whereas showTargetSelectEffect passes over groups
// with nobody left.
void BattleStrategyField::showFromSelectEffect(BattleReplaySide side, int soldierKind) {
    markGroup(fromCircle_, side, soldierKind, false);
}

void BattleStrategyField::showTargetSelectEffect(BattleReplaySide side, int soldierKind) {
    markGroup(targetCircle_, side, soldierKind, true);
}

void BattleStrategyField::hideFromSelectCircle() {
    fromCircle_->setVisible(false);
}

void BattleStrategyField::hideTargetSelectCircle() {
    targetCircle_->setVisible(false);
}

void BattleStrategyField::hideAllSelectFlashEffect() {
    for (const auto* units : {&attackUnits_, &resistUnits_}) {
        for (const auto& [sid, unit] : *units) unit->stopTargetSelectFlashEffect();
    }
}

// Each call adds a node of its own that removes itself at the end. The two sequences run side by
// side: the size settles within 0.5 seconds, while the fading takes 0.4 + 1/3 + 4/15 = 1 second,
// so calls a second apart follow each other without overlapping.
void BattleStrategyField::showSecondCountDownAnimation(int seconds) {
    auto* digits = create<AtlasTextNode>(std::to_string(seconds), kRoundDigits, kRoundDigitCell, U'0');
    digits->setAnchorPoint({0.5f, 0.5f});
    digits->setPosition({640, 560});
    digits->setScale(5);
    digits->setOpacity(0);
    addNode(digits, kTopZ);
    digits->runAction(sequence(scaleTo(0.4f, 0.8f), scaleTo(0.1f, 1.0f)));
    digits->runAction(sequence(fadeIn(0.4f), delay(1.0f / 3), fadeOut(4.0f / 15), removeSelf()));
}
