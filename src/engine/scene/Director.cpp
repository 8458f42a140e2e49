/*
 * Holds the scene, the overlay and the engine's services, and carries each frame through them. A
 * step changes the scene first, then runs posted calls, finished texture loads, actions and
 * timers, and lets go of the frame's objects; drawing comes after it. Calls from other threads
 * enter through a posted list with its own mutex. The screen part maps design points to frame
 * pixels by way of a viewport and, when turned, a quarter turn.
 */
#include "engine/scene/Director.h"

#include <cassert>

#include "engine/actions/ActionManager.h"
#include "engine/base/Memory.h"
#include "engine/base/Missing.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

Director* current = nullptr;

}  // namespace

Director::Director() {
    assert(!current);
    current = this;
    returnLargeBuffersToTheSystem();
    clearMissingThings();
}

Director::~Director() {
    // Nodes go first, because their destructors may use any service.
    clearStage();
    while (!services_.empty()) {
        // Moved out and popped first, so that the list is whole when the service is destroyed at
        // the end of the pass; its destructor may still ask for older services.
        const ServiceSlot newest = std::move(services_.back());
        services_.pop_back();
    }
    releaseFrameObjects();
    current = nullptr;
    returnFreeMemory();
}

Director& Director::get() {
    assert(current);
    return *current;
}

bool Director::exists() {
    return current != nullptr;
}

Renderer& Director::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

void* Director::findService(std::type_index type) const {
    for (const ServiceSlot& slot : services_) {
        if (slot.type == type) return slot.instance.get();
    }
    return nullptr;
}

void Director::step(float dt) {
    if (paused_) return;
    time_ += dt;
    // Comes first, so that this frame's calls, actions and timers already meet the new scene.
    if (nextScene_) enterNextScene();
    runPostedCalls();
    textures_.deliverLoaded();
    service<ActionManager>().step(dt);
    scheduler_.step(dt);
    releaseFrameObjects();
    // Comes last, since nodes of the scene that left may be held until the release above.
    if (std::exchange(leftScene_, false)) returnFreeMemory();
}

void Director::enterNextScene() {
    // The request is cleared before the hooks run, so that a scene may ask for another in
    // `onEnter`; that one waits for the next frame.
    const Ref<Scene> next = std::exchange(nextScene_, nullptr);
    if (next.get() == scene_.get()) return;
    leftScene_ = scene_ != nullptr;
    leaveScene();
    scene_ = next;
    scene_->onEnter();
}

void Director::leaveScene() {
    if (!scene_) return;
    scene_->onExit();
    scene_->cleanup();
    scene_ = nullptr;
}

void Director::clearStage() {
    leaveScene();
    nextScene_ = nullptr;
    setOverlay(nullptr);
    releaseFrameObjects();
    returnFreeMemory();
}

void Director::setOverlay(Node* overlay) {
    if (overlay_) {
        overlay_->onExit();
        overlay_->cleanup();
    }
    overlay_ = overlay;
    if (overlay_) overlay_->onEnter();
}

void Director::post(std::function<void()> call) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(call));
}

void Director::runPostedCalls() {
    std::vector<std::function<void()>> calls;
    {
        const std::scoped_lock lock(postedMutex_);
        // Swapped out under the lock and run without it, so that a call may post another without a
        // deadlock; that one runs in the next frame.
        calls.swap(posted_);
    }
    for (const auto& call : calls) passOverMissing(call);
}

bool Director::runFrame() {
    if (paused_) return false;
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> dt = now - lastFrame_.value_or(now);
    lastFrame_ = now;
    step(dt.count());
    draw();
    return true;
}

void Director::pause() {
    touches_.cancelAll();
    paused_ = true;
    lastFrame_.reset();
}

void Director::draw() {
    // The texts move into the room that a sheet keeps for them once it is loaded.
    if (spriteFrames_.hasFrame(GlyphAtlas::kRoomFrame))
        service<GlyphAtlas>().moveInto(*spriteFrames_.frame(GlyphAtlas::kRoomFrame));
    renderer().beginFrame(frameSize_);
    drawBorders();
    renderer_->setView(viewport(), shownSize());
    const Transform toShown = designToShown();
    if (scene_) scene_->visit(*renderer_, toShown);
    if (overlay_) overlay_->visit(*renderer_, toShown);
    renderer_->flush();
}

Image Director::capture() {
    draw();
    Image image = renderer_->readPixels(static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height));
    for (Color4& pixel : image.pixels()) pixel.a = 255;
    return image;
}

void Director::setBorderStrip(Border border, std::string_view picture, bool mirrored) {
    const auto strip = makeRef<Sprite>(picture);
    strip->setAnchorPoint({0, 0});
    strip->setFlipX(mirrored);
    borderStrips_[static_cast<std::size_t>(border)] = strip;
}

void Director::drawBorders() {
    const Rect view = viewport();
    // There are strips for the sides only: when the borders are above and below, x is 0 and
    // nothing is drawn.
    if (view.x <= 0) return;
    renderer_->setView({{}, frameSize_}, frameSize_);
    const std::array<Rect, 2> areas{Rect{0, 0, view.x, view.height},
                                    Rect{view.maxX(), 0, frameSize_.width - view.maxX(), view.height}};
    for (std::size_t side = 0; side < areas.size(); ++side) {
        Sprite* strip = borderStrips_[side];
        if (!strip) continue;
        strip->setPosition(areas[side].origin());
        strip->setContentSize(areas[side].size());
        strip->visit(*renderer_, {});
    }
}

void Director::setDesignResolution(Size size, ResolutionPolicy policy) {
    designSize_ = size;
    policy_ = policy;
}

void Director::setFrameSize(Size pixels) {
    // A minimised window may report no size at all.
    if (!pixels.empty()) frameSize_ = pixels;
}

void Director::setTurned(bool turned) {
    if (turned == turned_) return;
    turned_ = turned;
    // Traded at once, so that `viewport` and the touch mapping fit before the shell reports the
    // new size.
    frameSize_ = {frameSize_.height, frameSize_.width};
}

Transform Director::designToShown() const {
    // Clockwise: the design area's left edge comes to the top.
    if (!turned_) return {};
    // With a design area 720 wide, (x, y) goes to (y, 720 - x): the corner (0, 0) lands at (0,
    // 720), the top left.
    return Transform::translation({0, designSize_.width}) * Transform::rotation(90);
}

Rect Director::viewport() const {
    if (policy_ == ResolutionPolicy::ExactFit) return {{}, frameSize_};
    const Size design = shownSize();
    // The smaller ratio lets the whole area fit. For 720 x 1280 in a frame of 1000 x 1280 the
    // ratios are 1.39 and 1, so it is shown at its own size with 140 pixels on each side.
    const float scale = std::min(frameSize_.width / design.width, frameSize_.height / design.height);
    const Size shown{std::round(design.width * scale), std::round(design.height * scale)};
    const Vec2 margin = (frameSize_ - shown).center();
    return {{std::floor(margin.x), std::floor(margin.y)}, shown};
}

Vec2 Director::frameToDesign(Vec2 pixel) const {
    const Rect view = viewport();
    const Size design = shownSize();
    // Pixels count y downwards and design points upwards, hence the subtraction from the height.
    // In an upright frame of 1000 x 1280, pixel (500, 0) gives (360, 1280), the middle of the top
    // edge.
    const Vec2 shown{(pixel.x - view.x) * design.width / view.width,
                     (frameSize_.height - pixel.y - view.y) * design.height / view.height};
    return turned_ ? designToShown().inverse().value().apply(shown) : shown;
}

Vec2 Director::designToFrame(Vec2 point) const {
    const Rect view = viewport();
    const Size design = shownSize();
    const Vec2 shown = designToShown().apply(point);
    return {view.x + shown.x * view.width / design.width,
            frameSize_.height - view.y - shown.y * view.height / design.height};
}

}  // namespace engine
