#include "ui/map/TroopPath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "ui/GraphicsUtil.h"

using namespace engine;

namespace {

constexpr int kFigureTag = 1;
/// Under the figure.
constexpr int kHaloZ = -1;
constexpr int kFigureFrames = 6;
constexpr int kHalfOfPartial = GroundTroopPath::kPartialCount / 2;

/// The pictures of several dashes, the longest first. A driver's cost goes with the quads more than with their length,
/// so a long line is drawn in as few pictures as it can; but a line turned across the screen costs the driver for each
/// tile of the screen that its quads' bounds reach as well, and those grow as the square of a picture's length: longer
/// pictures than sixteen dashes cost more than the quads they save.
constexpr std::array<std::pair<std::size_t, const char*>, 2> kDashGroups{
    {{16, "world_troop_path_seg_16.png"}, {8, "world_troop_path_seg_8.png"}}};

/// `count` dashes from the first one's place on, in its colour.
std::optional<Quad> dashGroup(const SpriteFrame& group, std::size_t count, const Quad& dash) {
    const Vec2 low = dash.bottomLeft.position;
    const Vec2 high = dash.topRight.position;
    const float spread = GroundTroopPath::kSpacing * static_cast<float>(count - 1);
    auto quad = group.quad({low, Size{high.x - low.x + spread, high.y - low.y}});
    if (quad) quad->setColor(dash.topLeft.color);
    return quad;
}

bool isShownState(TroopState state) {
    return state < TroopState::WaitBattle;
}

/// Light added to what lies beneath it. Its colour keeps its red, green and blue, premultiplied, and covers nothing, so
/// the sheet's usual blending adds it to the pixels beneath, as blending it additively would: it is drawn in the run of
/// the rest of its sheet rather than in a call of its own between the lines and the figures.
class Glow : public Sprite {
public:
    using Sprite::Sprite;

    void draw(Renderer& renderer, const Transform& toWorld) override {
        if (opacity() == 0 || !renderer.isVisible({{}, contentSize()}, toWorld)) return;
        auto shown = quad();
        if (!shown || shown->topLeft.color.a == 0) return;
        for (Vertex* corner : {&shown->topLeft, &shown->bottomLeft, &shown->topRight, &shown->bottomRight})
            corner->color.a = 0;
        renderer.drawQuad(material(texture()), *shown, toWorld);
    }
};

}  // namespace

// The path

void DashStrip::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform toWorld = parentToWorld * toParent();
    const auto toLocal = toWorld.inverse();
    if (!inOrder_ || !toLocal) return Node::visit(renderer, parentToWorld);
    // The screen seen along the strip: its corners' reach along x, and a dash's length more on either side.
    const Size screen = Director::get().designSize();
    float from = INFINITY;
    float to = -INFINITY;
    for (const Vec2 corner :
         {Vec2{0, 0}, Vec2{screen.width, 0}, Vec2{0, screen.height}, Vec2{screen.width, screen.height}}) {
        const float x = toLocal->apply(corner).x;
        from = std::min(from, x);
        to = std::max(to, x);
    }
    from -= GroundTroopPath::kSpacing;
    to += GroundTroopPath::kSpacing;
    const auto first = static_cast<std::size_t>(std::ranges::lower_bound(places_, from) - places_.begin());
    if (first == places_.size() || places_[first] > to) return;
    const auto end = static_cast<std::size_t>(std::ranges::upper_bound(places_, to) - places_.begin());
    if (!laidOut_ || first != laidFirst_ || end != laidEnd_) layOut(first, end);
    if (!quads_.empty()) renderer.drawQuads(material_, quads_, toWorld);
}

void DashStrip::layOut(std::size_t first, std::size_t end) {
    quads_.clear();
    laidFirst_ = first;
    laidEnd_ = end;
    laidOut_ = true;
    const Sprite& lead = *dashes_[first];
    if (!lead.isVisible()) return;
    const auto look = lead.quad();
    if (!look || look->topLeft.color.a == 0) return;
    const Quad one = look->transformed(lead.toParent());
    if (!std::exchange(groupsLooked_, true)) {
        SpriteFrameCache& frames = Director::get().spriteFrames();
        for (std::size_t i = 0; i < kDashGroups.size(); ++i) {
            if (frames.hasFrame(kDashGroups[i].second)) groups_[i] = frames.frame(kDashGroups[i].second);
        }
    }
    std::array<std::optional<Quad>, kDashGroups.size()> looks;
    std::size_t step = 1;
    for (std::size_t i = 0; i < kDashGroups.size(); ++i) {
        if (!groups_[i] || groups_[i]->texture() != lead.texture()) continue;
        looks[i] = dashGroup(*groups_[i], kDashGroups[i].first, one);
        if (looks[i]) step = std::max(step, kDashGroups[i].first);
    }
    // Each group stands a whole number of its length from the line's first dash, so that it keeps its dashes as the
    // view moves; a line's last dashes that fill no group go in shorter ones, or one by one.
    auto index = first / step * step;
    while (index < end) {
        const Quad* shown = &one;
        std::size_t count = 1;
        for (std::size_t i = 0; i < kDashGroups.size(); ++i) {
            const std::size_t length = kDashGroups[i].first;
            if (looks[i] && index % length == 0 && index + length <= places_.size()) {
                shown = &*looks[i];
                count = length;
                break;
            }
        }
        const Transform along = Transform::translation({places_[index] - places_[first], 0});
        quads_.push_back(shown->transformed(along));
        index += count;
    }
    material_ = lead.material(lead.texture());
}

void DashStrip::notePlaces() {
    places_.clear();
    for (const Sprite* dash : dashes_) places_.push_back(dash->position().x);
    laidOut_ = false;
}

bool GroundTroopPath::init() {
    if (!Sprite::init()) return false;
    setFrameName("world_troop_path_seg.png");
    setOpacity(0);
    setAnchorPoint({0, 0});
    holder_ = create<Node>();
    addChild(holder_);
    strip_ = create<DashStrip>(segments_, inOrder_);
    holder_->addChild(strip_);
    return true;
}

void GroundTroopPath::prepareShow(Vec2 start, Vec2 end, const MemTroopInWorld& troop, bool allFeet, Color3 colour) {
    start_ = start;
    end_ = end;
    setPosition(start);
    length_ = distance(start, end);
    fullCount_ = static_cast<int>(std::floor(length_ / kSpacing));
    partial_ = !allFeet && fullCount_ > kPartialCount;
    inOrder_ = !partial_;
    flow_ = 0;
    strip_->setPosition({});
    resizePathSegs(static_cast<std::size_t>(partial_ ? kPartialCount : fullCount_));
    holder_->setRotation(-GraphicsUtil::calculateAngle(start, end));
    setVisible(isShownState(troop.state));
    for (Sprite* segment : segments_) segment->setColor(colour);
    strip_->notePlaces();
}

void GroundTroopPath::resizePathSegs(std::size_t count) {
    while (segments_.size() > count) {
        segments_.back()->removeFromParent();
        segments_.pop_back();
    }
    while (segments_.size() < count) {
        Sprite* segment = Sprite::withFrameName("world_troop_path_seg.png");
        if (!segment) segment = create<Sprite>();
        strip_->addChild(segment);
        segments_.push_back(segment);
    }
    const float first = segments_.empty() ? 0 : segments_.front()->position().x;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const bool arriving = partial_ && i >= kHalfOfPartial;
        const float index =
            arriving ? static_cast<float>(fullCount_ + static_cast<int>(i) - kPartialCount) : static_cast<float>(i);
        segments_[i]->setPosition({first + kSpacing * index, 0});
    }
    updateSegsOpacity();
}

void GroundTroopPath::moveSegs(float dt) {
    if (!partial_) {
        // Every dash shows, fully opaque, so the flow is the strip's alone: the dash that passes the end comes back a
        // dash's length behind the first, which is the same picture as the whole strip stepping back by that length.
        // A lone dash steps back too, so that it stays on its line.
        flow_ += kSpeed * dt;
        if (!segments_.empty()) {
            while (segments_.back()->position().x + flow_ > length_) flow_ -= kSpacing;
        }
        strip_->setPositionX(flow_);
        return;
    }
    for (Sprite* segment : segments_) segment->setPositionX(segment->position().x + kSpeed * dt);
    if (segments_.size() >= 2) {
        while (segments_.back()->position().x > length_) {
            Sprite* last = segments_.back();
            segments_.pop_back();
            last->setPositionX(segments_.front()->position().x - kSpacing);
            segments_.insert(segments_.begin(), last);
            if (partial_) {
                // Each group keeps its four: the dash that now leads the arriving group jumps there.
                segments_[kHalfOfPartial]->setPositionX(segments_[kHalfOfPartial + 1]->position().x - kSpacing);
            }
        }
    }
    updateSegsOpacity();
}

void GroundTroopPath::updateSegsOpacity() {
    for (Sprite* segment : segments_) {
        const float x = segment->position().x;
        const float fade = partial_ ? 255 - 2 * std::min(x, length_ - x) : 255;
        segment->setOpacity(static_cast<int>(std::clamp(fade, 0.0f, 255.0f)));
    }
}

std::vector<float> GroundTroopPath::dashPlaces() const {
    std::vector<float> places;
    for (const Sprite* segment : segments_) places.push_back(segment->position().x + strip_->position().x);
    return places;
}

std::vector<int> GroundTroopPath::dashOpacities() const {
    std::vector<int> opacities;
    for (const Sprite* segment : segments_) opacities.push_back(segment->opacity());
    return opacities;
}

void GroundTroopPath::updatePerFrame(float dt) {
    moveSegs(dt);
}

// The figure

bool GroundTroopIcon::init() {
    if (!Sprite::init()) return false;
    setFrameName("world_troop_path_seg.png");
    setOpacity(0);
    setAnchorPoint({0, 0});
    figure_ = Sprite::withFrameName("world_troop_icon_attack_south_1.png");
    if (!figure_) figure_ = create<Sprite>();
    addChild(figure_);
    halo_ = create<Glow>(Director::get().spriteFrames().frame("world_troop_halo.png"));
    addChild(halo_, kHaloZ);
    return true;
}

void GroundTroopIcon::prepareShow(Vec2 start, Vec2 end, const MemTroopInWorld& troop, Color3 colour) {
    start_ = start;
    end_ = end;
    setPosition(start);
    halo_->setColor(colour);
    if (halo_->parent() != this) halo_->setPosition(start);
    const march_rules::Figure look = march_rules::figureOf(troop.task, GraphicsUtil::calculateAngle(start, end));
    if (!animated_ || look.kind != look_.kind || look.frameSet != look_.frameSet) {
        const std::string pattern = look.framePattern();
        Animation walk = GraphicsUtil::createAnimation({pattern, kFigureFrames, look.firstFrame()}, look.frameDelay());
        figure_->stopActionByTag(kFigureTag);
        if (!walk.frames.empty()) {
            figure_->setFrame(walk.frames.front());
            figure_->runAction(repeatForever(animate(std::move(walk))), kFigureTag);
        }
        animated_ = true;
    }
    look_ = look;
    figure_->setFlipX(look.mirrored);
    figure_->setScale(look.scale);
    figure_->setAnchorPoint(look.anchor);
    setVisible(isShownState(troop.state));
    halo_->setVisible(isVisible());
}

void GroundTroopIcon::updatePerFrame(float travelled) {
    figure_->setPosition((end_ - start_) * travelled);
    halo_->setPosition(figure_->position() + (halo_->parent() == this ? Vec2{} : position()));
}

void GroundTroopIcon::placeHaloIn(Node& layer) {
    const Vec2 at = halo_->position() + position();
    const Ref<Sprite> kept = halo_;
    halo_->removeFromParent(false);
    layer.addChild(halo_);
    halo_->setPosition(at);
}

void GroundTroopIcon::removeWithHalo() {
    halo_->removeFromParent();
    removeFromParent();
}
