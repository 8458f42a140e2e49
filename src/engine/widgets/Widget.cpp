/*
 * Keeps a box's size, look, children and touches in step. Private renderers live among the
 * ordinary children under a reserved tag, which look-ups by name and bulk removal skip; attached
 * nodes are listed in `attached_` as well. Size changes run through `resize`, which lays the
 * renderers out again. Each step of a touch goes up the parents through `checkChildInfo` before it
 * reaches the listeners, so an ancestor can take a tap away first.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <limits>

#include "engine/render/NineSlice.h"

namespace engine {
namespace {

// Reserved: a child given this tag would count as a renderer.
constexpr int kRendererTag = std::numeric_limits<int>::min();

}  // namespace

bool Widget::isRenderer(const Node* node) {
    return node->tag() == kRendererTag;
}

Widget::Widget() {
    setOriginAtAnchor(true);
    // The base version, since the override would lay out renderers, and a virtual call from here
    // cannot reach a subclass.
    Node::setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void Widget::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    naturalSizeChanged();
}

void Widget::setContentSize(Size size) {
    autoSize_ = false;
    resize(size);
}

void Widget::setAnchorPoint(Vec2 anchor) {
    Node::setAnchorPoint(anchor);
    layoutRenderers();
}

void Widget::naturalSizeChanged() {
    // A fixed size is passed on unchanged, because the renderers still need a new layout when the
    // picture or text changes.
    resize(autoSize_ ? naturalSize() : size());
}

void Widget::resize(Size size) {
    const bool changed = size != contentSize();
    // Not the override, which would turn `autoSize_` off. `onSizeChanged` comes last, so it finds
    // the renderers already fitted.
    Node::setContentSize(size);
    layoutRenderers();
    if (changed) onSizeChanged();
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Overwrites the children's own flags: one that was disabled by itself comes back on with its
    // parent.
    for (Widget* child : widgetChildren()) child->setEnabled(enabled);
}

void Widget::setBright(bool bright) {
    if (std::exchange(bright_, bright) != bright) refreshLook();
}

void Widget::setFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) refreshLook();
}

void Widget::refreshLook() {
    for (Node* child : children()) {
        if (isRenderer(child)) child->setShader(bright_ ? Shader::Plain : Shader::Gray);
    }
}

void Widget::setFlipX(bool flipped) {
    flippedX_ = flipped;
    flipRenderers();
}

void Widget::setFlipY(bool flipped) {
    flippedY_ = flipped;
    flipRenderers();
}

void Widget::flipRenderers() {
    for (Node* child : children()) {
        auto* sprite = isRenderer(child) ? dynamic_cast<Sprite*>(child) : nullptr;
        if (!sprite) continue;
        sprite->setFlipX(flippedX_);
        sprite->setFlipY(flippedY_);
    }
}

std::vector<Widget*> Widget::widgetChildren() const {
    std::vector<Widget*> widgets;
    for (Node* child : container().children()) {
        // A renderer can be a widget itself, as a scroll view's inner container is, so the type
        // alone does not tell.
        if (auto* widget = dynamic_cast<Widget*>(child); widget && !isRenderer(child)) widgets.push_back(widget);
    }
    return widgets;
}

Widget* Widget::childByName(std::string_view name) const {
    for (Node* child : container().children()) {
        if (child->name() != name || isRenderer(child)) continue;
        if (auto* widget = dynamic_cast<Widget*>(child)) return widget;
    }
    return nullptr;
}

Widget* Widget::childByPath(std::string_view path) {
    if (path.empty()) return this;
    // Names are cut at slashes, with the blanks around them: "a//b" and " a / b " are "a/b".
    Widget* widget = this;
    bool named = false;
    while (widget && !path.empty()) {
        std::string_view name = path.substr(0, path.find('/'));
        // Takes the slash too, and `min` covers the last name, which has none. "a//b" leaves "/b",
        // then "b"; the empty name between is skipped.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (name.empty()) continue;
        widget = widget->childByName(name);
        named = true;
    }
    // A path of only slashes or blanks has named nothing, so it gives null, unlike the empty path.
    return named ? widget : nullptr;
}

Widget* Widget::parentWidget() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

void Widget::removeAllChildren(bool cleanup) {
    // Walks a copy, because `removeChild` changes the list.
    for (Node* child : std::vector(children())) {
        const bool attached = std::find(attached_.begin(), attached_.end(), child) != attached_.end();
        if (!attached && !isRenderer(child)) removeChild(child, cleanup);
    }
}

void Widget::removeChild(Node* child, bool cleanup) {
    Node::removeChild(child, cleanup);
    std::erase(attached_, child);
}

void Widget::addNode(Node* node, std::optional<int> z, std::optional<int> tag) {
    if (!node) return;
    // The base call keeps the node on this widget even where a subclass sends `addChild`
    // elsewhere.
    Node::addChild(node, z, tag);
    attached_.emplace_back(node);
}

Node* Widget::nodeByTag(int tag) const {
    return Node::childByTag(tag);
}

void Widget::removeAllNodes() {
    for (Node* node : std::exchange(attached_, {})) Node::removeChild(node);
}

void Widget::adoptRenderer(Node* renderer, std::string_view role, int z) {
    renderer->setName(role);
    renderer->setInheritsMaterial(true);
    Node::addChild(renderer, z, kRendererTag);
}

NineSlice* Widget::addPicture(std::string_view role, int z) {
    auto* picture = addRenderer(create<NineSlice>(), role, z);
    picture->setInsets({});
    // Flips set before the picture existed still apply to it.
    picture->setFlipX(flippedX_);
    picture->setFlipY(flippedY_);
    return picture;
}

void Widget::setTouchListener(TouchListener listener) {
    touchListener_ = std::move(listener);
    if (touchListener_) setTouchEnabled(true);
}

void Widget::setTapListener(std::function<void()> listener) {
    tapListener_ = std::move(listener);
    if (tapListener_) setTouchEnabled(true);
}

bool Widget::isShown() const {
    for (const Widget* widget = this; widget; widget = widget->parentWidget()) {
        if (!widget->enabled_) return false;
    }
    return isRunning();
}

void Widget::onTouchBegan(const Touch& touch) {
    lastTouch_ = touch;
    setFocused(true);
    checkChildInfo(TouchEvent::Began, this, touch);
    fireTouchEvent(TouchEvent::Began);
}

void Widget::onTouchMoved(const Touch& touch) {
    lastTouch_ = touch;
    // Sliding off drops the focus and sliding back restores it, so an ancestor that claims the
    // touch must unfocus the widget again at each later move.
    setFocused(hitTest(touch.location));
    checkChildInfo(TouchEvent::Moved, this, touch);
    fireTouchEvent(TouchEvent::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    lastTouch_ = touch;
    checkChildInfo(TouchEvent::Ended, this, touch);
    // Read after `checkChildInfo`, where an ancestor may have unfocused the widget, and before the
    // focus is cleared.
    const bool tapped = focused_;
    setFocused(false);
    fireTouchEvent(tapped ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void Widget::onTouchCancelled(const Touch& touch) {
    lastTouch_ = touch;
    checkChildInfo(TouchEvent::Cancelled, this, touch);
    setFocused(false);
    fireTouchEvent(TouchEvent::Cancelled);
}

void Widget::checkChildInfo(TouchEvent event, Widget* sender, const Touch& touch) {
    if (Widget* above = parentWidget()) above->checkChildInfo(event, sender, touch);
}

void Widget::fireTouchEvent(TouchEvent event) {
    // Copies, since a listener may replace itself.
    if (const auto listener = touchListener_) listener(this, event);
    if (event != TouchEvent::Ended) return;
    if (const auto listener = tapListener_) listener();
}

void Widget::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (enabled_) Node::visit(renderer, parentToWorld);
}

// Listeners, attached nodes, the focus and the last touch are not taken over here.
void Widget::copyFrom(const Node& source) {
    Node::copyFrom(source);
    const auto& other = static_cast<const Widget&>(source);
    autoSize_ = other.autoSize_;
    enabled_ = other.enabled_;
    touchEnabled_ = other.touchEnabled_;
    bright_ = other.bright_;
    flippedX_ = other.flippedX_;
    flippedY_ = other.flippedY_;
}

}  // namespace engine
