/*
 * Shows the units of a battle and turns each order given to them into a timed sequence that ends
 * by calling a continuation. An attack, hit, walk or death replaces the unit's one main sequence,
 * while the idle loop and the selection flash run under tags of their own. A hit by a defence
 * first plays that defence's strike on the effect sprite, and only then the unit's own reaction.
 * Soldier figures change through the bulk setters, which also discard what the formation's batch
 * has worked out about drawing them as one picture. Subclasses must fill in the formation before
 * init(), which copies it into the batch.
 */
#include "features/battle/field/ReplayUnits.h"

#include <array>
#include <cmath>
#include <vector>

#include <spdlog/spdlog.h>

#include "app/audio/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/BatchNode.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/AtlasTextNode.h"
#include "engine/text/TextNode.h"
#include "features/battle/field/BulkActions.h"
#include "ui/GraphicsUtil.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr std::string_view kSoldierSheet = "Images/battlereplay_soldier_animation.png";
constexpr std::string_view kAttackTipBack = "battlereplay_attack_troop_count_bg.png";
constexpr std::string_view kResistTipBack = "battlereplay_resist_troop_count_bg.png";
constexpr std::string_view kDamageDigits = "Images/battlereplay_ui_damage_digits.png";
constexpr Size kDamageDigitCell{23, 32};
constexpr float kTipY = 20;
constexpr float kTipFontSize = 15;
constexpr Size kTipTextArea{45, 17};
constexpr float kDieFade = 0.5f;
constexpr float kWallX = -57, kWallDestroyedX = -89;
// The attackerKind that marks a defence as the attacker; attackerId is then read as the defence's
// type.
constexpr int kDefenceAttacker = 2;

constexpr std::string_view kBloodClip = "underattack", kWallHitClip = "bg";

std::string clipFile(std::string_view name, std::string_view extension) {
    return "Animation/" + std::string(name) + std::string(extension);
}

/// A clip of the effects' skeletons, played once.
SkeletonNode* playClip(Node* parent, std::string_view name, std::function<void()> onEnd = {}) {
    // The clip stays under its parent after it has played: nothing here removes it, so whoever
    // calls this has to clear the parent or act in onEnd.
    auto* clip = create<SkeletonNode>(clipFile(name, ".json"), clipFile(name, ".atlas"));
    clip->setSkin("default");
    clip->setAnimation(0, "animation", false);
    if (onEnd) clip->setEndCallback([onEnd = std::move(onEnd)](int) { onEnd(); });
    parent->addChild(clip);
    return clip;
}

/// How a defence's strike shows on the soldier group it hits.
struct DefenceEffect {
    /// What the field calls the defence.
    std::string_view name;
    // Decides which half of the entry counts: with a pattern, the frame count, delay, loops and
    // andBack are used; without one, clip and pause are.
    std::string_view frames;  ///< a frame pattern, or empty for a skeleton's clip
    int frameCount;
    float frameDelay;
    int loops;
    bool andBack;
    std::string_view clip;
    // Seconds to wait for the clip before the unit reacts; the clip's own end is not listened for.
    float pause;
    Vec2 offset;
    std::string_view sound;
};

// Indexed by the defence's type minus 1, so the order of the entries is part of their meaning. The
// trap shows 4 frames of 0.08 s and then the same backwards, 0.64 s in all; the barricade shows 2
// frames of 0.05 s six times, 0.6 s.
constexpr std::array<DefenceEffect, kReplayDefenceTypeCount> kDefenceEffects{{
    {"ReplayTrap", "trap_trigger_{}.png", 4, 0.08f, 1, true, {}, 0, {0, 10}, "music/battle_attack_trap.ogg"},
    {"ReplayBarricade",
     "defence_barricade_{}.png",
     2,
     0.05f,
     6,
     false,
     {},
     0,
     {0, 10},
     "music/battle_attack_barricade.ogg"},
    {"ReplayTower", {}, 0, 0, 0, false, "jian", 1.2f, {}, "music/battle_attack_tower.ogg"},
    {"ReplayRollingLog", {}, 0, 0, 0, false, "gummu", 1.0f, {}, "music/battle_attack_rollinglog.ogg"},
    {"ReplayStone", {}, 0, 0, 0, false, "leishi", 1.0f, {}, "music/battle_attack_stone.ogg"},
}};

bool isDefenceType(int type) {
    // Types count from 1. This has to hold before type - 1 is used as an index into
    // kDefenceEffects.
    return type >= 1 && type <= kReplayDefenceTypeCount;
}

/// Whether a figure would draw the very quad of another, only elsewhere.
bool looksAlike(const Sprite& one, const Sprite& other) {
    // Position, scale and visibility are left out, so callers must check those themselves.
    // Children and clipping are tested on `one` only, because it is the figure that would lose
    // them by being drawn as a copy of the other's quad.
    return one.frame() == other.frame() && one.isFlippedX() == other.isFlippedX() &&
           one.isFlippedY() == other.isFlippedY() && one.anchorPoint() == other.anchorPoint() &&
           one.contentSize() == other.contentSize() && one.color() == other.color() &&
           one.opacity() == other.opacity() && one.children().empty() && !one.isClipping();
}

/// Where the figure of a formation's `index` stands: column `index / rows`, row `index % rows`; `sign` is -1 for a
/// formation that faces left.
Vec2 placeInFormation(const BaseReplayUnit::Formation& f, int index, float sign) {
    // With 3 rows, index 4 stands in column 1, row 1: sign * (rowShift - columnSpacing) across and
    // rowSpacing up. Later columns thus lie behind the first, to the left for attackers and to the
    // right for defenders. The max keeps a formation without rows from dividing by zero.
    const int i = index / std::max(f.rows, 1);
    const int j = index % std::max(f.rows, 1);
    return {sign * (j * f.rowShift - i * f.columnSpacing), j * f.rowSpacing};
}

/// An upright quad that shows its texels one to a pixel, moved by less than a pixel so that its corners fall on whole
/// pixels: there the nearest texel and filtering give the same colours, so the figures look alike in a call that
/// filters (where a hit's splash or loss, which scale, join them) and in one that does not. Any other quad as it is.
Quad onWholePixels(Quad quad, Vec2 pixelsPerPoint) {
    constexpr float kTolerance = 0.004f;
    const Vec2 corner = quad.topLeft.position;
    const float across = (quad.topRight.position.x - corner.x) * pixelsPerPoint.x;
    const float up = (quad.bottomLeft.position.y - corner.y) * pixelsPerPoint.y;
    // Tilted quads, and quads whose size is not a whole number of pixels, are returned unchanged,
    // since no single shift could put all their corners on whole pixels.
    if (quad.topRight.position.y != corner.y || quad.bottomLeft.position.x != corner.x ||
        std::abs(across - std::round(across)) > kTolerance || std::abs(up - std::round(up)) > kTolerance)
        return quad;
    // At 2 pixels to a point, a corner at 10.3 lies at pixel 20.6, which rounds to 21, so the
    // shift is 0.2 points and the corner lands at 10.5. All four corners take the same shift,
    // which leaves the size as it was.
    const Vec2 shift{(std::round(corner.x * pixelsPerPoint.x) - corner.x * pixelsPerPoint.x) / pixelsPerPoint.x,
                     (std::round(corner.y * pixelsPerPoint.y) - corner.y * pixelsPerPoint.y) / pixelsPerPoint.y};
    for (Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
        vertex->position = vertex->position + shift;
    return quad;
}

/// The figures of a formation. They show one picture with one look, so the quad of the first, worked out once a frame,
/// is placed at each figure and the lot goes to the renderer in one call; a figure that looks otherwise draws itself,
/// after the figures before it. What is off screen the renderer drops. A frame that has a picture of the whole
/// formation (its ranks) is drawn as that one quad while every figure shows it whole, in its place: the picture holds
/// the figures as they would be drawn one over another. Whether they do is found again only after the unit has changed
/// its figures, which it does through its bulk setters alone, and not every frame.
class FormationBatch : public BatchNode {
public:
    using BatchNode::BatchNode;

    // Takes a copy, so a formation changed in the unit afterwards does not reach the batch unless
    // it is set again.
    void setFormation(const BaseReplayUnit::Formation& formation) {
        formation_ = formation;
        figuresChanged();
    }
    /// `whole` shows the formation's figures all showing `figure`, the first figure's picture at its lower edge and
    /// (columns - 1) column spacings from its left.
    void addRanks(SpriteFrame* figure, SpriteFrame* whole) { ranks_.push_back({figure, whole}); }
    /// The unit calls this whenever it changes a figure's frame, look or place, or adds figures.
    void figuresChanged() { ranksInPlace_.reset(); }

    void visit(Renderer& renderer, const Transform& parentToWorld) override {
        const auto& figures = children();
        // With clipping or without figures there is nothing to gain from batching, and the base
        // class does the work.
        if (!isVisible() || isClipping() || figures.empty()) return BatchNode::visit(renderer, parentToWorld);
        const Transform toWorld = parentToWorld * toParent();
        // A node scaled to nothing has no area to draw.
        if (toWorld.determinant() == 0) return;
        const auto& first = static_cast<const Sprite&>(*figures.front());
        const Material material = first.material(first.texture());
        // Tried first, as it replaces the whole loop below with a single quad.
        if (drawRanks(renderer, toWorld, first, material)) return;
        const std::optional<Quad> quad = first.quad();
        // Placed in the world, so that each corner lands where a quad drawn at the figure's own place would.
        placed_.clear();
        const Vec2 perPixel = renderer.pixelsPerPoint();
        const auto drawPlaced = [&] {
            renderer.drawQuads(material, placed_);
            placed_.clear();
        };
        for (const Ref<Node>& node : figures) {
            auto& figure = static_cast<Sprite&>(*node);
            if (!looksAlike(figure, first)) {
                // Flushes the figures gathered so far before one that draws itself; without this
                // it would end up beneath figures that belong behind it.
                drawPlaced();
                figure.visit(renderer, toWorld);
            } else if (figure.isVisible() && quad && quad->topLeft.color.a > 0) {
                const Transform place = toWorld * figure.toParent();
                // The quad is in the figure's own space, so it needs the figure's place as well as
                // the batch's. Figures scaled to nothing are skipped.
                if (place.determinant() != 0) placed_.push_back(onWholePixels(quad->transformed(place), perPixel));
            }
        }
        drawPlaced();
    }

private:
    struct Ranks {
        // Compared by address with the frame the figures show and not held by a reference of its
        // own, unlike the picture of the whole.
        SpriteFrame* figure;
        Ref<SpriteFrame> whole;
    };

    /// Draws the formation as the picture of its ranks, if it has one for what its figures show and they show it
    /// whole, unscaled, unfaded and each in its place. A fading or brightened formation is drawn figure by figure,
    /// since the figures behind show through those in front as they fade or overflow as they brighten.
    bool drawRanks(Renderer& renderer, const Transform& toWorld, const Sprite& first, const Material& material) {
        // Brightness and opacity are read on each draw and not cached, so a flash or a fade
        // switches to separate figures at once, without a call to figuresChanged().
        if (ranks_.empty() || !first.frame() || material.brightness != 1) return false;
        const Color4 color = first.displayedColor().premultiplied();
        if (color.a != 255) return false;
        // The answer is in the formation's own space, so it stays good while the unit moves or is
        // scaled; only figuresChanged() makes it be worked out again.
        if (!ranksInPlace_) ranksInPlace_ = placedRanks(first);
        if (!ranksInPlace_->inPlace) return false;
        // In place but without a quad means that the picture shows nothing, so the drawing is
        // done; returning false would send the figures through the loop for no result.
        if (!ranksInPlace_->quad) return true;
        Quad whole = *ranksInPlace_->quad;
        // The cached quad carries no colour, so the figures' current one is put on the copy.
        whole.setColor(color);
        renderer.drawQuad(material, onWholePixels(whole.transformed(toWorld), renderer.pixelsPerPoint()));
        return true;
    }

    /// Whether the figures stand in place for a picture of their ranks, and its quad there, in the formation's own
    /// space and without colour; no quad where the picture shows nothing.
    struct PlacedRanks {
        bool inPlace = false;
        std::optional<Quad> quad;
    };

    PlacedRanks placedRanks(const Sprite& first) {
        const auto ranks = std::ranges::find(ranks_, first.frame(), &Ranks::figure);
        if (ranks == ranks_.end()) return {};
        const Sprite* frontFigure = frontInPlace(first);
        if (!frontFigure) return {};
        const Transform& front = frontFigure->toParent();
        const Formation& f = formation_;
        const float sign = first.isFlippedX() ? -1.0f : 1.0f;
        if (!ranksSprite_) {
            ranksSprite_ = makeRef<Sprite>();
            ranksSprite_->setAnchorPoint({0, 0});
        }
        if (ranksSprite_->frame() != ranks->whole.get()) ranksSprite_->setFrame(ranks->whole.get());
        // The picture exists facing one way only and is mirrored for a formation that faces left.
        ranksSprite_->setFlipX(first.isFlippedX());
        const std::optional<Quad> whole = ranksSprite_->quad();
        if (!whole) return {.inPlace = true};
        // The first figure's picture lies (columns - 1) column spacings from the left of the ranks, or from their
        // right when they face left.
        const float behind = static_cast<float>(f.columns - 1) * f.columnSpacing;
        // With 3 columns 20 apart and a front figure 30 wide at x = 0, `behind` is 40. Facing
        // right, the picture starts at -40. Facing left, with one row and a picture 70 wide, it
        // starts at 0 + 30 + 40 - 70 = 0, as the other columns lie to the right.
        const float left =
            sign > 0 ? front.tx - behind : front.tx + first.contentSize().width + behind - ranks->whole->size().width;
        return {.inPlace = true, .quad = whole->transformed(Transform::translation({left, front.ty}))};
    }

    /// The front figure, if every figure shows what the first does, unscaled, each in its place; else null.
    const Sprite* frontInPlace(const Sprite& first) const {
        const Formation& f = formation_;
        // A figure count other than columns times rows cannot match a picture of the full
        // formation. The caller has already made sure that the first figure has a frame, which is
        // dereferenced here.
        if (first.isFlippedY() || first.contentSize() != first.frame()->size() ||
            children().size() != static_cast<std::size_t>(f.columns * f.rows))
            return nullptr;
        const float sign = first.isFlippedX() ? -1.0f : 1.0f;
        const Sprite* front = nullptr;
        for (const Ref<Node>& node : children()) {
            const auto& figure = static_cast<const Sprite&>(*node);
            const Transform& place = figure.toParent();
            // Relies on layoutAnimUnits(), which gives each figure the negative of its index as z
            // order, so the index can be read back here. Positions are compared exactly, which
            // works because both sides come from placeInFormation(). The sign is taken from the
            // flip, so a formation flipped without being laid out again fails the test and is
            // drawn figure by figure.
            if (!figure.isVisible() || !looksAlike(figure, first) || place.a != 1 || place.b != 0 || place.c != 0 ||
                place.d != 1 || figure.position() != placeInFormation(f, -figure.zOrder(), sign))
                return nullptr;
            if (figure.zOrder() == 0) front = &figure;
        }
        return front;
    }

    using Formation = BaseReplayUnit::Formation;
    Formation formation_;
    std::vector<Ranks> ranks_;
    Ref<Sprite> ranksSprite_;
    std::vector<Quad> placed_;
    /// What `placedRanks` found since the figures last changed, if it was asked.
    std::optional<PlacedRanks> ranksInPlace_;
};

}  // namespace

// Gathers the blood and wall clips and those of the defences that strike with a clip. One that
// fails to load is left out, so the list can be shorter than the set of names and its indices
// carry no meaning. The caller has to keep the list for as long as the data should stay loaded.
std::vector<std::shared_ptr<const SkeletonData>> loadReplayEffectClips() {
    std::vector<std::shared_ptr<const SkeletonData>> clips;
    const auto keep = [&clips](std::string_view name) {
        if (auto data = SkeletonData::load(clipFile(name, ".json"), clipFile(name, ".atlas"))) clips.push_back(data);
    };
    keep(kBloodClip);
    keep(kWallHitClip);
    for (const DefenceEffect& effect : kDefenceEffects) {
        if (!effect.clip.empty()) keep(effect.clip);
    }
    return clips;
}

// The count tip.

bool UnitCountTip::init() {
    if (!Sprite::init()) return false;
    setFrameName(kAttackTipBack);
    TextFormat format{.fontSize = kTipFontSize,
                      .horizontal = HorizontalAlignment::Center,
                      .vertical = VerticalAlignment::Center,
                      .area = kTipTextArea,
                      .wrap = false};
    label_ = create<TextNode>("0", format);
    label_->setAnchorPoint({0.5f, 0.5f});
    label_->setPositionY(2 + contentSize().height / 2);
    addChild(label_);
    // Lets the number fade together with its background when the tip's opacity changes.
    setCascadeOpacity(true);
    return true;
}

void UnitCountTip::setCount(int count) {
    count_ = count;
    label_->setText(StringUtil::intToFormatString(count, 1));
    // Undoes an earlier fade or hideText(), so a tip that should be hidden has to be hidden after
    // the count is set, not before.
    setOpacity(255);
    label_->setVisible(true);
}

void UnitCountTip::setShownScale(float scale) {
    // Written as a negation so that NaN falls back to 1 along with zero and negative scales.
    if (!(scale > 0)) scale = 1;
    TextFormat format = label_->format();
    // Lays the text out at the size at which it will appear and shrinks the label by the same
    // factor. At scale 2 the font is 30 in an area of 90 x 34, and the label is scaled by 0.5, so
    // it fills the same space in the tip while its glyphs are made at the shown size.
    format.fontSize = kTipFontSize * scale;
    format.area = {kTipTextArea.width * scale, kTipTextArea.height * scale};
    label_->setFormat(format);
    label_->setScale(1 / scale);
}

const std::string& UnitCountTip::text() const {
    return label_->text();
}

void UnitCountTip::look(BattleReplaySide side, bool toTheLeft, bool mirrored) {
    setFrameName(side == BattleReplaySide::Attack ? kAttackTipBack : kResistTipBack);
    // Anchoring the right edge makes the tip extend to the left of its position, anchoring the
    // left edge to the right. The label's x differs between the two backgrounds' layouts, 23
    // against 27.
    setAnchorPoint({toTheLeft ? 1.0f : 0.0f, 0.5f});
    label_->setPositionX(toTheLeft ? 23 : 27);
    setFlipX(mirrored);
}

void UnitCountTip::setSide(BattleReplaySide side) {
    const bool resist = side == BattleReplaySide::Resist;
    look(side, resist, false);
}

void UnitCountTip::setSideAndLR(BattleReplaySide side, Placement placement) {
    const bool behind = placement == Placement::Behind;
    // Each side's background is drawn unmirrored for the placement that setSide() gives it:
    // attackers' to the right, defenders' to the left. The other placement needs the mirror image,
    // hence the opposite tests.
    look(side, behind, side == BattleReplaySide::Attack ? behind : !behind);
}

void UnitCountTip::startFadeOut(float seconds) {
    // Ends any fade still running, so two fades never work on the opacity at once.
    stopAllActions();
    runAction(sequence(fadeOut(seconds), call([this] { hideText(); })));
}

void UnitCountTip::hideText() {
    label_->setVisible(false);
}

// The unit.

bool BaseReplayUnit::init() {
    if (!Sprite::init()) return false;
    auto* batch = create<FormationBatch>(kSoldierSheet);
    batch->setFormation(formation_);
    container_ = batch;
    container_->setShaderByName("ShaderPositionTextureColorBrightnessChange");
    addChild(container_);
    countTip_ = create<UnitCountTip>();
    countTip_->setPositionY(kTipY);
    addChild(countTip_, 10);
    effect_ = create<Sprite>();
    effect_->setVisible(false);
    addChild(effect_, 20);
    attackAnimation_ = createAttackAnimation();
    hitAnimation_ = createHitAnimation();
    dieAnimation_ = createDieAnimation();
    return true;
}

void BaseReplayUnit::addAnimUnits(int columns, int rows) {
    const std::string frame = getNormalFrameName();
    // Starts from the figures already there, so calling it again adds only what is missing; it
    // never removes any.
    for (int i = static_cast<int>(figures_.size()); i < columns * rows; ++i) {
        auto* figure = Sprite::withFrameName(frame);
        // Lets the figures take the container's shader and brightness, on which
        // setBulkBrightness() depends.
        figure->setInheritsMaterial(true);
        figure->setAnchorPoint(formation_.anchor);
        container_->addChild(figure);
        figures_.push_back(figure);
    }
    figuresChanged();
}

void BaseReplayUnit::addRanks(SpriteFrame* figure, SpriteFrame* whole) {
    const Formation& f = formation_;
    if (!figure || !whole || whole->texture() != figure->texture() || f.columns < 1 || f.rows < 1) return;
    // In the figures' texture, it joins their draw call; drawn for another formation, it would put the figures
    // elsewhere, and is left unused.
    const Size expected{figure->size().width + static_cast<float>(f.columns - 1) * f.columnSpacing +
                            static_cast<float>(f.rows - 1) * f.rowShift,
                        figure->size().height + static_cast<float>(f.rows - 1) * f.rowSpacing};
    if (whole->size() != expected) {
        spdlog::warn("The ranks of a formation are {} x {} where its figures take {} x {}", whole->size().width,
                     whole->size().height, expected.width, expected.height);
        return;
    }
    static_cast<FormationBatch*>(container_)->addRanks(figure, whole);
}

void BaseReplayUnit::layoutAnimUnits() {
    const Formation& f = formation_;
    const float sign = side_ == BattleReplaySide::Attack ? 1.0f : -1.0f;
    for (int i = 0; i < f.columns; ++i) {
        for (int j = 0; j < f.rows; ++j) {
            const auto index = static_cast<std::size_t>(j + i * f.rows);
            if (index >= figures_.size()) continue;
            Sprite* figure = figures_[index];
            figure->setPosition(placeInFormation(f, static_cast<int>(index), sign));
            // Later figures get lower z orders, so the front one, index 0, is drawn over the rest.
            // The batch reads the index back from this number.
            figure->setZOrder(-(f.rows * i + j));
        }
    }
    figuresChanged();
}

void BaseReplayUnit::prepareShow(int count, BattleReplaySide side) {
    // The figures must exist before setSide(), which flips, anchors and places those it finds. The
    // opacity comes last, because setCount() makes the tip opaque again and shows its text; an
    // empty group would otherwise keep a visible 0.
    addAnimUnits(formation_.columns, formation_.rows);
    setCount(count);
    setSide(side);
    const int opacity = count > 0 ? 255 : 0;
    setBulkOpacity(opacity);
    countTip_->setOpacity(opacity);
    if (count <= 0) countTip_->hideText();
}

void BaseReplayUnit::setSide(BattleReplaySide side) {
    side_ = side;
    const bool resist = side == BattleReplaySide::Resist;
    setBulkFlipX(resist);
    // Mirrors the anchor with the picture, so a figure that faces left still stands on the same
    // point of its drawing: an anchor x of 0.3 becomes 0.7.
    setBulkAnchorPoint(resist ? Vec2{1 - formation_.anchor.x, formation_.anchor.y} : formation_.anchor);
    countTip_->setPositionX(0);
    layoutAnimUnits();
    countTip_->setSide(side);
}

void BaseReplayUnit::setCount(int count) {
    count_ = count;
    countTip_->setCount(count);
}

Vec2 BaseReplayUnit::getSpillBloodPos() const {
    const Formation& f = formation_;
    // The middle of the formation, with small corrections for three layouts. For 2 x 2 figures
    // spaced 30 and 20 it is {30, 20}, corrected to {35, 15}; attackers then get {-35, 15},
    // because their columns extend to the left. The correction has to come before the mirroring to
    // be mirrored too.
    Vec2 mark{f.columns * f.columnSpacing * 0.5f, f.rows * f.rowSpacing * 0.5f};
    if (f.columns == 2 && f.rows == 2) mark += Vec2{5, -5};
    if (f.columns == 3 && f.rows == 3) mark += Vec2{5, 0};
    if (f.columns == 1 && f.rows == 2) mark += Vec2{0, -5};
    if (side_ == BattleReplaySide::Attack) mark.x = -mark.x;
    return mark;
}

void BaseReplayUnit::runMain(std::vector<Action*> steps) {
    // A unit has one main sequence at a time. Replacing it also discards the continuation still
    // waiting at its end, so a caller that depends on that continuation must let the sequence
    // finish.
    stopActionByTag(kMainSequence);
    runAction(sequence(steps), kMainSequence);
}

void BaseReplayUnit::attack(Continuation continuation) {
    if (continuation) stopActionByTag(kMainSequence);
    // The idle loop sets the figures' frames too and would overwrite those of the attack. It is
    // not started again here; that is left to whatever the unit does next.
    stopIdle();
    std::vector<Action*> steps;
    if (attackAnimation_) steps.push_back(create<ReplayBulkAnimate>(*attackAnimation_));
    if (continuation) steps.push_back(call(std::move(continuation)));
    // Without an attack animation the continuation still runs, as the only step; with neither, no
    // empty sequence is started.
    if (!steps.empty()) runMain(std::move(steps));
    if (const std::string sound = getAttackSound(); !sound.empty()) AudioManager::getInstance().playEffect(sound);
}

void BaseReplayUnit::hit(int attackerKind, int attackerId, int value, int before, int lost, int left,
                         Continuation next) {
    checkPlayDefenceHit(false, attackerKind, attackerId, {value, before, lost, left, std::move(next)});
}

void BaseReplayUnit::hitToDeath(int attackerKind, int attackerId, int value, int before, int lost, int left,
                                Continuation next) {
    checkPlayDefenceHit(true, attackerKind, attackerId, {value, before, lost, left, std::move(next)});
}

// Decides whether a strike effect comes before the unit's reaction. For soldiers as attackers, or
// a defence type out of range, the reaction starts at once; otherwise the count, the blood and the
// lost number all wait until the strike is over.
void BaseReplayUnit::checkPlayDefenceHit(bool death, int attackerKind, int attackerId, HitDataHolder holder) {
    auto playOwn = [this, death](HitDataHolder pending) {
        death ? playHitToDeath(std::move(pending)) : playHit(std::move(pending));
    };
    if (attackerKind != kDefenceAttacker || !isDefenceType(attackerId)) return playOwn(std::move(holder));

    const DefenceEffect& effect = kDefenceEffects[static_cast<std::size_t>(attackerId) - 1];
    // Clears any strike still showing, and with it the hit that was waiting behind it, so the
    // sprite starts empty.
    stopDefenceHit();
    effect_->setPosition(getSpillBloodPos() + effect.offset);
    effect_->setVisible(true);
    std::vector<Action*> steps;
    if (!effect.frames.empty()) {
        Animation frames = GraphicsUtil::createAnimation({effect.frames, effect.frameCount}, effect.frameDelay);
        frames.loops = effect.loops;
        steps.push_back(animate(frames));
        if (effect.andBack) steps.push_back(animate(frames.reversed()));
    } else {
        playClip(effect_, effect.clip);
        steps.push_back(delay(effect.pause));
    }
    // The lambda is not mutable, so it could not move out of a holder captured by value; through
    // the shared pointer it can hand the continuation on without copying it.
    auto pending = std::make_shared<HitDataHolder>(std::move(holder));
    steps.push_back(call([this, pending, playOwn] {
        stopDefenceHit();
        playOwn(std::move(*pending));
    }));
    effect_->runAction(sequence(steps));
    AudioManager::getInstance().playEffect(std::string(effect.sound));
}

void BaseReplayUnit::stopDefenceHit() {
    effect_->stopAllActions();
    // Removes the skeleton clips that playClip() left under the effect sprite.
    effect_->removeAllChildren();
    effect_->setVisible(false);
    effect_->setPosition(getSpillBloodPos());
    effect_->setFrame(nullptr);
}

void BaseReplayUnit::playHit(HitDataHolder holder) {
    if (holder.continuation) stopActionByTag(kMainSequence);
    stopIdle();
    std::vector<Action*> steps;
    if (hitAnimation_) steps.push_back(create<ReplayBulkAnimate>(*hitAnimation_));
    // Idling starts before the continuation, so that a continuation which makes this unit act can
    // stop the loop again. The other way round, the idle frames would run over the new action.
    steps.push_back(call([this] { startIdle(); }));
    if (holder.continuation) steps.push_back(call(std::move(holder.continuation)));
    startSpillBlood();
    // The new count and the lost number appear at once, along with the blood, and not after the
    // hit animation.
    setCount(holder.left);
    lostCount(holder.lost);
    runMain(std::move(steps));
}

void BaseReplayUnit::playHitToDeath(HitDataHolder holder) {
    // Also puts the brightness back to 1, so the group does not die in the middle of a flash.
    stopTargetSelectFlashEffect();
    if (holder.continuation) stopActionByTag(kMainSequence);
    stopIdle();
    std::vector<Action*> steps;
    if (dieAnimation_) steps.push_back(create<ReplayBulkAnimate>(*dieAnimation_));
    // The figures fade only after the death frames. No idle step follows, so the group stays faded
    // out when the continuation runs.
    steps.push_back(create<ReplayBulkFadeOut>(kDieFade));
    if (holder.continuation) steps.push_back(call(std::move(holder.continuation)));
    startSpillBlood();
    setCount(holder.left);
    lostCount(holder.lost);
    runMain(std::move(steps));
    // Has to follow setCount(), which makes the tip opaque again. The tip fades from the start of
    // the death animation, ahead of the figures.
    startDieFadeout();
}

void BaseReplayUnit::startDieFadeout() {
    countTip_->startFadeOut(kDieFade);
}

void BaseReplayUnit::startSpillBlood() {
    // One holder serves all clips that overlap, and keeps the position it was given when created.
    // The first clip to end removes it together with whatever else it holds.
    if (!bloodHolder_) {
        bloodHolder_ = create<Node>();
        bloodHolder_->setPosition(getSpillBloodPos());
        addChild(bloodHolder_, 30);
    }
    playClip(bloodHolder_, kBloodClip, [this] { stopSpillBlood(); });
}

void BaseReplayUnit::stopSpillBlood() {
    if (!bloodHolder_) return;
    bloodHolder_->removeFromParent();
    bloodHolder_ = nullptr;
}

void BaseReplayUnit::lostCount(int lost) {
    const float unitScale = scale() > 0 ? scale() : 1;
    // In ASCII '/' comes directly before '0', so the leading mark and the ten digits form one
    // unbroken run of characters in the atlas.
    auto* digits = create<AtlasTextNode>("/" + std::to_string(lost), kDamageDigits, kDamageDigitCell, U'/');
    // Cancels the unit's own scale, so the digits are equally large on all groups. With a unit at
    // 0.5, the steps below go to 2.8 and then 2.2, which show as 1.4 and 1.1.
    digits->setScale(1 / unitScale);
    const Formation& f = formation_;
    const float sign = side_ == BattleReplaySide::Attack ? -1.0f : 1.0f;
    const Vec2 start = Vec2{sign * f.columns * f.columnSpacing * 0.5f, f.rows * f.rowSpacing * 0.5f} -
                       Vec2{digits->contentSize().width / 2, -10};
    digits->setPosition(start);
    digits->setOpacity(0);
    addChild(digits, 40);
    const float drift = side_ == BattleReplaySide::Attack ? -34.0f : 34.0f;
    // The fades and the pause take 0.1 + 0.47 + 0.33 = 0.9 s, the same as the two moves, 2/15 +
    // 23/30. The node removes itself at the end of this sequence, so a longer move would be cut
    // short.
    digits->runAction(sequence(fadeIn(0.1f), delay(0.47f), fadeOut(0.33f), removeSelf()));
    digits->runAction(sequence(scaleTo(0.1f, 1.4f / unitScale), scaleTo(0.08f, 1.1f / unitScale)));
    digits->runAction(
        sequence(moveTo(2.0f / 15, start + Vec2{drift, 24}), moveTo(23.0f / 30, start + Vec2{drift, 44})));
}

void BaseReplayUnit::setBulkFlipX(bool flipped) {
    for (Sprite* figure : figures_) figure->setFlipX(flipped);
    figuresChanged();
}

void BaseReplayUnit::setBulkFlipY(bool flipped) {
    for (Sprite* figure : figures_) figure->setFlipY(flipped);
    figuresChanged();
}

void BaseReplayUnit::setBulkAnchorPoint(Vec2 anchor) {
    for (Sprite* figure : figures_) figure->setAnchorPoint(anchor);
    figuresChanged();
}

void BaseReplayUnit::setBulkDisplayFrame(SpriteFrame* frame) {
    for (Sprite* figure : figures_) figure->setFrame(frame);
    figuresChanged();
}

void BaseReplayUnit::setBulkOpacity(int opacity) {
    for (Sprite* figure : figures_) figure->setOpacity(opacity);
    figuresChanged();
}

void BaseReplayUnit::figuresChanged() {
    // The container is null until init() has created it, and a bulk setter may be called before
    // that.
    if (container_) static_cast<FormationBatch*>(container_)->figuresChanged();
}

void BaseReplayUnit::setBulkBrightness(float brightness) {
    // Set on the container and inherited by the figures. The batch checks the brightness each time
    // it draws, so figuresChanged() is not needed.
    container_->setBrightness(brightness);
}

SpriteFrame* BaseReplayUnit::getUnitDisplayFrame() const {
    // The bulk setters give all figures the same frame, so the first speaks for the formation.
    // ReplayBulkAnimate uses this to put the frame back when it stops.
    return figures_.empty() ? nullptr : figures_.front()->frame();
}

void BaseReplayUnit::showTargetSelectFlashEffect() {
    setBulkBrightness(1);
    // Replaces a flash already running instead of adding a second one. A cycle takes 0.5 s, up to
    // double brightness and back; under its own tag it goes on while the group attacks or is hit.
    stopActionByTag(kSelectFlash);
    runAction(repeatForever(sequence(create<ReplayBulkChangeBrightness>(0.25f, 1.0f, 2.0f),
                                     create<ReplayBulkChangeBrightness>(0.25f, 2.0f, 1.0f))),
              kSelectFlash);
}

void BaseReplayUnit::stopTargetSelectFlashEffect() {
    stopActionByTag(kSelectFlash);
    // The flash may be stopped halfway, so the brightness has to be put back by hand.
    setBulkBrightness(1);
}

bool BaseReplayUnit::isFlashing() const {
    return actionByTag(kSelectFlash) != nullptr;
}

// Soldier groups.

BaseReplaySoldier::BaseReplaySoldier(int soldierId)
    : soldierId_(soldierId), kind_(replaySoldierKind(replaySoldierKindOf(soldierId))) {
    setName(std::string(kind_.name));
    // Has to be set here, as init() passes the formation on to the batch.
    formation_ = {kind_.columns, kind_.rows, kind_.columnSpacing, kind_.rowSpacing, kind_.rowShift, kind_.anchor};
}

bool BaseReplaySoldier::init() {
    if (!BaseReplayUnit::init()) return false;
    walkAnimation_ = animationOf(ReplayAction::Walk);
    idleAnimation_ = animationOf(ReplayAction::Idle);
    // The idle frames come with pictures of the whole formation showing them.
    const std::string idle = replayFramePattern(kind_, ReplayAction::Idle);
    // Puts "_ranks" before the extension: "idle_{}.png" becomes "idle_{}_ranks.png". This expects
    // the pattern to end in ".png".
    const std::string ranks = idle.substr(0, idle.size() - std::string_view(".png").size()) + "_ranks.png";
    const int frames = replayFrameCount(kind_, ReplayAction::Idle);
    const SpriteFrameCache& cache = Director::get().spriteFrames();
    for (int i = 0; i < frames; ++i) {
        const std::string figure = FrameSeries{idle, frames}.nameAt(i);
        const std::string whole = FrameSeries{ranks, frames}.nameAt(i);
        // Pictures of the ranks are optional: where either frame is missing, the figures are
        // simply drawn one by one.
        if (cache.hasFrame(figure) && cache.hasFrame(whole)) addRanks(cache.frame(figure), cache.frame(whole));
    }
    return true;
}

Animation BaseReplaySoldier::animationOf(ReplayAction action) const {
    const std::string pattern = replayFramePattern(kind_, action);
    return GraphicsUtil::createAnimation({pattern, replayFrameCount(kind_, action)}, replayFrameDelay(action));
}

std::string BaseReplaySoldier::getNormalFrameName() const {
    // The first idle frame, so new figures look at rest before any animation has run.
    return FrameSeries{replayFramePattern(kind_, ReplayAction::Idle), 1}.nameAt(0);
}

std::optional<Animation> BaseReplaySoldier::createAttackAnimation() {
    return animationOf(ReplayAction::Attack);
}

std::optional<Animation> BaseReplaySoldier::createHitAnimation() {
    return animationOf(ReplayAction::Hit);
}

std::optional<Animation> BaseReplaySoldier::createDieAnimation() {
    return animationOf(ReplayAction::Die);
}

float BaseReplaySoldier::getMinWalkDuration() const {
    // Long enough to give each walk frame one frame of the screen: 8 frames at 60 per second take
    // about 0.13 s.
    return static_cast<float>(Director::get().frameInterval()) * static_cast<float>(kind_.frames.walk);
}

Rect BaseReplaySoldier::getTouchRect() const {
    const float width = formation_.columns * formation_.columnSpacing;
    // Follows the direction in which the columns extend, with a margin of 10 on each side. For a
    // formation 60 wide, attackers are touched from -70 to 10 and defenders from -10 to 70.
    const float left = getSide() == BattleReplaySide::Resist ? -10 : -width - 10;
    return {{left, -10}, {20 + width, 20 + formation_.rows * formation_.rowSpacing}};
}

void BaseReplaySoldier::forward(float duration, float offset, Continuation next) {
    walk(duration, offset, true, std::move(next));
}

void BaseReplaySoldier::backward(float duration, float offset, Continuation next) {
    walk(duration, offset, false, std::move(next));
}

void BaseReplaySoldier::walk(float duration, float offset, bool towardsTheEnemy, Continuation next) {
    // A move of less than one unit, or one without a positive duration, calls `next` before this
    // method returns. Callers must therefore be ready for the following step to begin inside their
    // own call.
    if (std::abs(std::trunc(offset)) < 1 || !(duration > 0)) {
        stopActionByTag(kMainSequence);
        if (next) next();
        return;
    }
    // One cycle of the walk fills a forward move; a retreat keeps the pace and repeats it.
    const float frames = static_cast<float>(std::max<std::size_t>(walkAnimation_.frames.size(), 1));
    Animation walking = walkAnimation_;
    if (towardsTheEnemy) walking.frameDelay = duration / frames;
    // For a retreat of 2.2 s with a walk of 8 frames at 0.1 s, 2.2 / 0.8 rounds to 3 cycles, and
    // the delay becomes 2.2 / 24, about 0.092 s. The legs thus stop exactly when the movement
    // does. The lower bounds rule out a division by zero and a walk without loops.
    walking.loops = std::max(1, static_cast<int>(std::lround(duration / std::max(walking.duration(), 1e-3f))));
    walking.frameDelay = duration / (frames * static_cast<float>(walking.loops));

    auto& audio = AudioManager::getInstance();
    moveSound_ = audio.playEffect(std::string(kReplayMoveSound));
    stopIdle();
    // Attackers advance to the right and defenders to the left; a retreat reverses both.
    const bool rightwards = towardsTheEnemy == (getSide() == BattleReplaySide::Attack);
    // Animation and movement run together. Then the sound stops and idling begins, and the
    // continuation comes last, so that it finds the group at its destination and can start another
    // action over the idle loop.
    std::vector<Action*> steps{
        spawn(create<ReplayBulkAnimate>(walking), moveBy(duration, {rightwards ? offset : -offset, 0})), call([this] {
            AudioManager::getInstance().stopAudio(moveSound_);
            moveSound_ = -1;
        }),
        call([this] { startIdle(); })};
    if (next) steps.push_back(call(std::move(next)));
    runMain(std::move(steps));
}

void BaseReplaySoldier::defend(Continuation next) {
    stopActionByTag(kMainSequence);
    // There is no animation for defending, so the continuation runs at once, inside the call, and
    // the idle loop is left alone.
    if (next) next();
}

void BaseReplaySoldier::startIdle() {
    // Leaves a running loop as it is, so repeated calls do not throw the figures back to the first
    // idle frame.
    if (!actionByTag(kIdleLoop) && !idleAnimation_.frames.empty())
        runAction(repeatForever(create<ReplayBulkAnimate>(idleAnimation_)), kIdleLoop);
    // Done on each call, even if the loop was already running, as the group may have crossed the
    // line where its tip changes ends.
    refreshCountPosition();
}

void BaseReplaySoldier::stopIdle() {
    stopActionByTag(kIdleLoop);
}

void BaseReplaySoldier::refreshCountPosition() {
    constexpr float kAttackTurn = 270, kResistTurn = 1020;
    const float width = formation_.columns * formation_.columnSpacing;
    using enum UnitCountTip::Placement;
    UnitCountTip* tip = countTip();
    if (getSide() == BattleReplaySide::Attack) {
        // Attackers beyond x = 270 carry the tip at their rear: a group 60 wide at x = 300 has it
        // at -60, extending to the left. Up to 270 it sits at the front and extends to the right.
        const bool behind = position().x > kAttackTurn;
        tip->setPositionX(behind ? -width : 0);
        tip->setSideAndLR(getSide(), behind ? Behind : Front);
    } else {
        const bool behind = position().x > kResistTurn;
        // For defenders too, Behind means that the tip extends to the left. As they face left,
        // that puts it at their front end, x = 0, once they stand beyond 1020, and at their rear,
        // x = width, before that.
        tip->setPositionX(behind ? 0 : width);
        tip->setSideAndLR(getSide(), behind ? Behind : Front);
    }
}

// The wall.

bool ReplayWall::init() {
    if (!BaseReplayUnit::init()) return false;
    base_ = Sprite::withFrameName("battlereplay_wall_base.png");
    base_->setScale(1.5f);
    base_->setAnchorPoint({0, 0});
    base_->setPosition({kWallX, 0});
    addChild(base_, -1);
    body_ = Sprite::withFrameName("battlereplay_wall_body.png");
    body_->setAnchorPoint({0, 0});
    body_->setPosition({kWallX, 0});
    addChild(body_);
    countTip()->setVisible(false);
    return true;
}

void ReplayWall::prepareShow(int count, BattleReplaySide side) {
    // The base goes first, since it sets the count, and through it the defences'; the wall then
    // takes the picture that fits.
    BaseReplayUnit::prepareShow(count, side);
    countTip()->setVisible(false);
    count < 1 ? changeToDestroyState() : changeToNormalState();
}

void ReplayWall::setCount(int count) {
    BaseReplayUnit::setCount(count);
    // A wall at 0 takes its defences with it. Only those added by addDefence() before this call
    // are reached.
    if (count == 0) {
        for (BaseReplayDefence* defence : defences_) defence->setCount(0);
    }
}

void ReplayWall::addDefence(BaseReplayDefence* defence) {
    // The wall node has no size of its own, so that its pictures stand from its position; the body's middle is its.
    const Size body = body_->contentSize();
    // A body 100 wide runs from -57 to 43, so its middle is at -7.
    defence->setPosition({kWallX + body.width / 2, body.height / 2});
    addChild(defence);
    defences_.push_back(defence);
}

void ReplayWall::changeToDestroyState() {
    destroyed_ = true;
    body_->setFrameName("battlereplay_wall_body_destroy.png");
    // The ruined picture needs an x of its own, so the frame and the position have to be changed
    // together, here and in changeToNormalState().
    body_->setPositionX(kWallDestroyedX);
}

void ReplayWall::changeToNormalState() {
    destroyed_ = false;
    body_->setFrameName("battlereplay_wall_body.png");
    body_->setPositionX(kWallX);
}

// Uses only the remaining count: the attacker and the damage are ignored, so defences cause no
// strike effect on the wall and no lost number rises from it.
void ReplayWall::hit(int, int, int, int, int, int left, Continuation next) {
    stopIdle();
    std::vector<Action*> steps{call([this] { startIdle(); })};
    if (next) steps.push_back(call(std::move(next)));
    runMain(std::move(steps));
    startSpillBlood();
    setCount(left);
}

void ReplayWall::hitToDeath(int, int, int, int, int, int left, Continuation next) {
    stopIdle();
    // The picture changes at once, but the clip started below hides the body, so the ruin appears
    // when the clip ends. The delay of 0.5 s stands in for a death animation.
    changeToDestroyState();
    std::vector<Action*> steps{delay(0.5f)};
    if (next) steps.push_back(call(std::move(next)));
    runMain(std::move(steps));
    startSpillBlood();
    setCount(left);
}

void ReplayWall::startSpillBlood() {
    if (!bloodHolder_) {
        bloodHolder_ = create<Node>();
        bloodHolder_->setPosition({kWallX, 0});
        addChild(bloodHolder_, 30);
    }
    // The clip is shown in place of the body. Only stopSpillBlood(), called when the clip ends,
    // makes the body visible again, so whoever stops the clip early has to go through that method.
    body_->setVisible(false);
    playClip(bloodHolder_, kWallHitClip, [this] { stopSpillBlood(); });
}

void ReplayWall::stopSpillBlood() {
    BaseReplayUnit::stopSpillBlood();
    body_->setVisible(true);
}

// Defences.

BaseReplayDefence* BaseReplayDefence::create(int type, ReplayWall* wall) {
    // Returns null for a type outside the range, so callers must check the result before adding it
    // to a wall.
    if (!isDefenceType(type)) return nullptr;
    // Needs its namespace, because inside this class a plain `create` would find the member
    // function itself.
    auto* defence = engine::create<BaseReplayDefence>(type);
    defence->setHostWall(wall);
    return defence;
}

bool BaseReplayDefence::init() {
    if (!BaseReplayUnit::init()) return false;
    if (isDefenceType(type_)) setName(std::string(kDefenceEffects[static_cast<std::size_t>(type_) - 1].name));
    countTip()->setVisible(false);
    return true;
}

void BaseReplayDefence::pauseThen(float seconds, Continuation next) {
    stopActionByTag(kMainSequence);
    stopIdle();
    // Without a continuation there is nothing to wait for, and the unit is merely stopped.
    if (next) runMain({delay(seconds), call(std::move(next))});
}

void BaseReplayDefence::attack(Continuation continuation) {
    pauseThen(0.2f, std::move(continuation));
}

// Overrides the base's handling entirely: a defence shows no hit animation, blood or lost number,
// and only holds the next step back for 1.5 s. Its destruction, below, waits just 0.2 s.
void BaseReplayDefence::hit(int, int, int, int, int, int left, Continuation next) {
    setCount(left);
    pauseThen(1.5f, std::move(next));
}

void BaseReplayDefence::hitToDeath(int, int, int, int, int, int left, Continuation next) {
    setCount(left);
    pauseThen(0.2f, std::move(next));
}

void BaseReplayDefence::startSpillBlood() {
    // The tower shows no blood; the matching test in stopSpillBlood() keeps the pair symmetrical.
    if (type_ != kReplayTowerType) BaseReplayUnit::startSpillBlood();
}

void BaseReplayDefence::stopSpillBlood() {
    if (type_ != kReplayTowerType) BaseReplayUnit::stopSpillBlood();
}
