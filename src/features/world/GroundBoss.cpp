/*
 * Draws the event's bosses and their gate on the world map. A GroundBoss shows one figure or a
 * mirrored pair, animated from a configuration chosen by face; GroundBossDoor shows the gate with
 * its effects, a state text and a countdown. In both, refreshBossInfo() stores new data, abandons
 * a running tap and redraws. bossGateLabel() turns the boss and the event's state into a text key
 * and a kind of countdown, which refreshLabel() puts on screen. start() and stop() switch the
 * gate's effects on and off.
 */
#include "features/world/GroundBoss.h"

#include <fmt/format.h>

#include "data/BossEventDataManager.h"
#include "data/stores/WorldStore.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Label.h"
#include "features/world/GroundMonster.h"
#include "routes/World.h"
#include "ui/GameWidget.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr const char* kFallbackFrame = "world_monster_1001_1.png";
constexpr int kAnimationTag = 1;
/// Two small bosses stand side by side; a great one stands alone in the middle.
constexpr Vec2 kLeftFigure{-100, -100};
constexpr Vec2 kRightFigure{100, -100};

constexpr const char* kNoTime = "-- : -- : --";
constexpr const char* kGateState = "img_back/lbl_state";
constexpr const char* kGateCountdown = "img_back/lbl_count_down";
constexpr float kAttackTextSize = 24;
constexpr float kCountdownSeconds = 0.5f;
constexpr float kRollSeconds = 2;
constexpr int kRollTag = 2;
constexpr float kFlameRate = 12;
constexpr float kFlameScale = 2;
constexpr Vec2 kFlamesAt[] = {{-90, -6}, {12, -60}};
constexpr Vec2 kFlameUpAt{-40, -25};
constexpr Vec2 kCountdownAt{-100, -170};
/// The great boss of the event, which draws alone; the small ones of a wave come in pairs.
constexpr int kSmallBoss = 0;
constexpr int kGreatBoss = 1;

std::string bossFrame(int face, int number) {
    return fmt::format("world_boss_{}_{}.png", face, number);
}

}  // namespace

// ---- The boss

GroundBoss::GroundBoss(const MemBoss& boss) : boss_(boss) {}

bool GroundBoss::init() {
    if (!Node::init()) return false;
    auto* back = create<Sprite>();
    back->setPicture("KarthaneUI/world_ui/world_boss_bg.png");
    addChild(back);
    const std::string first = bossFrame(boss_.face, 1);
    // A face without a first frame falls back to a monster frame for both sprites. The conditional
    // yields a new string, which the reference keeps alive to the end of init().
    const std::string& shown = Director::get().spriteFrames().hasFrame(first) ? first : kFallbackFrame;
    figure_ = Sprite::withFrameName(shown);
    second_ = Sprite::withFrameName(shown);
    namePanel_ = create<GameWidget>("KarthaneUI/boss_event_ui_map_boss_name_pnl.json");
    if (!figure_ || !second_ || !namePanel_) return false;
    figure_->setName("img_figure");
    second_->setName("img_second_figure");
    second_->setFlipX(true);
    addChild(figure_);
    addChild(second_);
    addChild(namePanel_);
    // Comes last, as it uses both figures and the name panel.
    refreshBossInfo(boss_);
    return true;
}

void GroundBoss::animate(Sprite& figure, bool fromTheMiddle) {
    const MemMonsterAnimateConfig entry = GroundMonsterManager::getInstance().getBossConfigByFaceId(boss_.face);
    SpriteFrameCache& frames = Director::get().spriteFrames();
    std::vector<int> order = entry.frameArray;
    // Starts the second figure half a cycle on, so the pair does not move in step: 1 2 3 4 becomes
    // 3 4 1 2. An empty or single-frame list is left as it is.
    if (fromTheMiddle) std::rotate(order.begin(), order.begin() + static_cast<long>(order.size() / 2), order.end());
    Animation animation{.frameDelay = entry.interval};
    for (const int number : order) {
        // Numbers without a frame are left out, which shortens the loop. If none is found, the
        // figure keeps its present frame and stands still.
        if (const std::string name = bossFrame(boss_.face, number); frames.hasFrame(name)) {
            animation.frames.emplace_back(frames.frame(name));
        }
    }
    // The tag lets a refresh replace the old loop; without this, two loops would set frames on the
    // same sprite.
    figure.stopActionByTag(kAnimationTag);
    if (!animation.frames.empty()) {
        figure.setFrame(animation.frames.front());
        figure.runAction(repeatForever(engine::animate(std::move(animation))), kAnimationTag);
    }
    figure.setAnchorPoint({entry.anchorX, entry.anchorY});
    namePanel_->setPosition({entry.uiPositionX, entry.uiPositionY});
}

void GroundBoss::refreshBossInfo(const MemBoss& boss) {
    boss_ = boss;
    namePanel_->setText("img_back/lbl_name", boss_.name);
    // The callback of an earlier tap holds the id of the boss shown before this refresh, so that
    // tap is dropped.
    tap_.abandon();
    animate(*figure_, false);
    const bool alone = boss_.type > kSmallBoss;
    second_->setVisible(!alone);
    if (alone) {
        figure_->setPosition({});
        second_->stopActionByTag(kAnimationTag);
        return;
    }
    figure_->setPosition(kLeftFigure);
    second_->setPosition(kRightFigure);
    animate(*second_, true);
}

std::string GroundBoss::name() const {
    const auto* label = namePanel_->find<Label>("img_back/lbl_name");
    return label ? label->text() : std::string();
}

void GroundBoss::onClick() {
    tap_.run(*figure_, [wid = boss_.wid] { routes::showBossInfo(wid); });
}

void GroundBoss::onExit() {
    tap_.abandon();
    Node::onExit();
}

// ---- The gate

BossGateLabel bossGateLabel(const MemBoss& boss, BossEventState state) {
    constexpr const char* kEnded = "boss_event_ui_lbl_boss_state_end";
    constexpr const char* kKilled = "boss_event_ui_lbl_boss_state_killed";
    using enum BossGateLabel::Countdown;
    // A negative id means ended whatever the state says, so it is tested before the switch.
    if (boss.wid < 0) return {kEnded, None};
    switch (state) {
        case BossEventState::Over: return {kEnded, None};
        case BossEventState::SmallBosses:
            // While the small bosses are out, the gate of the great boss shows the text about
            // attacking them in place of a time; with any other type it reads as killed.
            return boss.type == kGreatBoss ? BossGateLabel{"boss_event_ui_lbl_boss_gate", SmallBossesAttack}
                                           : BossGateLabel{kKilled, None};
        case BossEventState::BigBoss: return {boss.hp <= 0 ? kKilled : kEnded, None};
        case BossEventState::NotBegun:
        case BossEventState::AwaitingNextWave: return {"boss_event_ui_lbl_boss_state_wait_next_wave", NextWave};
    }
    // A state outside the cases gives an empty key, on which refreshLabel() leaves the text as it
    // was.
    return {};
}

bool GroundBossDoor::init() {
    if (!Node::init()) return false;
    door_ = create<SkeletonNode>("Animation/door.json", "Animation/door.atlas");
    roll_ = create<Sprite>();
    doorUp_ = create<SkeletonNode>("Animation/door_up.json", "Animation/door_up.atlas");
    flameUp_ = create<Sprite>();
    countdown_ = create<GameWidget>("KarthaneUI/boss_event_ui_map_count_down_pnl.json");
    if (!door_ || !roll_ || !doorUp_ || !flameUp_ || !countdown_) return false;
    door_->setName("door");
    roll_->setPicture("Images/boss_door_roll.png");
    roll_->setBlendFunc(kAdditiveBlend);
    // Children are added from back to front: door, roll, upper door, flames, upper flame, and the
    // countdown on top.
    addChild(door_);
    addChild(roll_);
    addChild(doorUp_);
    for (std::size_t i = 0; i < std::size(flames_); ++i) {
        flames_[i] = create<ParticleEmitter>("Images/Particles/huopen2.plist");
        if (!flames_[i]) return false;
        flames_[i]->settings().positionType = ParticlePositionType::Grouped;
        // The flames are made at rate 0 and emit nothing until start() raises it to 12.
        flames_[i]->settings().rate = 0;
        flames_[i]->setScale(kFlameScale);
        flames_[i]->setPosition(kFlamesAt[i]);
        addChild(flames_[i]);
    }
    flameUp_->setPicture("Images/boss_door_huopen_up.png");
    flameUp_->setPosition(kFlameUpAt);
    addChild(flameUp_);
    countdown_->setPosition(kCountdownAt);
    addChild(countdown_);
    return true;
}

void GroundBossDoor::refreshBossInfo(const MemBoss& boss) {
    boss_ = boss;
    tap_.abandon();
    refreshLabel();
}

void GroundBossDoor::refreshLabel() {
    const BossGateLabel label = bossGateLabel(boss_, worldStore().bosses().curState);
    if (label.stateKey.empty()) return;
    countdown_->setShown(kGateState, true);
    countdown_->setText(kGateState, tr(label.stateKey));
    // An earlier countdown would go on writing over the text set below, so it is stopped whichever
    // kind follows.
    unschedule("countdown");
    switch (label.countdown) {
        case BossGateLabel::Countdown::None: countdown_->setText(kGateCountdown, kNoTime); break;
        case BossGateLabel::Countdown::SmallBossesAttack:
            countdown_->setText(kGateCountdown, tr("boss_event_progress_attack_small"));
            if (auto* text = countdown_->find<Label>(kGateCountdown)) text->setFontSize(kAttackTextSize);
            break;
        case BossGateLabel::Countdown::NextWave:
            // Shown at once, since the first tick comes half a second later.
            showNextWave();
            schedule("countdown", kCountdownSeconds, [this](float) { showNextWave(); });
            break;
    }
}

void GroundBossDoor::showNextWave() {
    const std::int64_t left = worldStore().bosses().nextBossFreshTime - serverSeconds();
    // Once the time is reached the ticking ends, and the text is held at zero: 3 seconds late
    // still shows 0, not -3.
    if (left <= 0) unschedule("countdown");
    countdown_->setText(kGateCountdown, TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(left, 0)));
}

void GroundBossDoor::start() {
    for (SkeletonNode* skeleton : {door_, doorUp_}) skeleton->setAnimation(0, "animation", true);
    // A second start() would otherwise add another turn to the running one and double the speed.
    roll_->stopActionByTag(kRollTag);
    roll_->runAction(repeatForever(rotateBy(kRollSeconds, 360)), kRollTag);
    for (ParticleEmitter* flame : flames_) flame->settings().rate = kFlameRate;
}

void GroundBossDoor::stop() {
    door_->clearTracks();
    doorUp_->clearTracks();
    roll_->stopActionByTag(kRollTag);
    // Particles already out live on to their end; only new ones stop.
    for (ParticleEmitter* flame : flames_) flame->settings().rate = 0;
    // start() does not bring the countdown back; refreshLabel() schedules it.
    unschedule("countdown");
}

bool GroundBossDoor::isBurning() const {
    // The door's skeleton stands for all the effects, since start() and stop() switch them
    // together.
    return door_->isPlaying();
}

std::string GroundBossDoor::stateText() const {
    const auto* label = countdown_->find<Label>(kGateState);
    return label ? label->text() : std::string();
}

std::string GroundBossDoor::countdownText() const {
    const auto* label = countdown_->find<Label>(kGateCountdown);
    return label ? label->text() : std::string();
}

void GroundBossDoor::onClick() {
    // Unlike the tap on a boss, which copies the id, this one reads boss_ when the callback runs,
    // so a refresh has to abandon it before the gate goes on with other data.
    tap_.run(*door_, [this] { routes::showBossKillDetail(boss_); });
}

void GroundBossDoor::onExit() {
    tap_.abandon();
    Node::onExit();
}
