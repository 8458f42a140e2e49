#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

class NineSlice;

enum class TouchEvent {
    Began = 0,
    Moved = 1,
    Ended = 2,      ///< Released on the widget: a tap.
    Cancelled = 3,  ///< Released elsewhere, or after the focus was lost.
};

/// Base of everything that screens are made of: a named box that can take touches from a `WidgetGroup` above it. Its
/// children are placed from its anchor point. Clones (`cloneOf`) have no listeners but those that their `init` sets.
class Widget : public Node {
public:
    using TouchListener = std::function<void(Widget* sender, TouchEvent event)>;

    Widget();

    // Size

    Size size() const { return contentSize(); }
    /// Fixes the size: from now on it does not follow the picture or text.
    void setSize(Size size) { setContentSize(size); }
    void setWidth(float width) { setSize({width, size().height}); }
    void setHeight(float height) { setSize({size().width, height}); }
    /// Whether the widget takes the size of its picture or text. On until a size is set.
    virtual bool isAutoSize() const { return autoSize_; }
    virtual void setAutoSize(bool autoSize);
    /// The size of the picture or text.
    virtual Size naturalSize() const { return size(); }
    void setContentSize(Size size) override;
    void setAnchorPoint(Vec2 anchor) override;

    // Flags

    /// Off: neither drawn nor touchable, nor are the descendants. Setting it sets theirs too.
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    /// A touchable widget swallows touches even when it is invisible or has no listener.
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Off: the dimmed look. It still takes taps.
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    /// Whether a finger is pressing it. Without the focus, the release is no tap.
    bool isFocused() const { return focused_; }
    void setFocused(bool focused);
    /// Flips mirror the widget's own pictures, not its children.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlipX(bool flipped);
    void setFlipY(bool flipped);

    // Children

    /// The node that holds the children: this one, or a scroll view's inner container.
    virtual const Widget& container() const { return *this; }
    /// Whether a node is a private part of its parent, which no look-up finds.
    static bool isRenderer(const Node* node);
    /// The children that are widgets, in drawing order.
    std::vector<Widget*> widgetChildren() const;
    Widget* childByName(std::string_view name) const;
    /// The descendant at a path of names such as "img_back/btn_close", or null. The empty path is this widget.
    Widget* childByPath(std::string_view path);
    /// The same, and null also when it is not a `T`.
    template <std::derived_from<Widget> T>
    T* find(std::string_view path) {
        return dynamic_cast<T*>(childByPath(path));
    }
    /// The nearest ancestor that is a widget.
    Widget* parentWidget() const;
    /// Leaves the attached nodes and the renderers.
    void removeAllChildren(bool cleanup = true) override;
    void removeChild(Node* child, bool cleanup = true) override;

    /// Attaches a node that outlasts `removeAllChildren` and, on a scroll view, does not scroll.
    void addNode(Node* node, std::optional<int> z = {}, std::optional<int> tag = {});
    Node* nodeByTag(int tag) const;
    void removeAllNodes();

    // Touch

    /// Each replaces the earlier listener of its kind, and turns touches on.
    void setTouchListener(TouchListener listener);
    void setTapListener(std::function<void()> listener);
    /// The current or latest touch on this widget, in world points.
    const Touch& lastTouch() const { return lastTouch_; }
    virtual bool hitTest(Vec2 world) const { return containsWorldPoint(world); }
    /// Whether it is on stage and it and all the widgets above it are enabled.
    bool isShown() const;

    /// The widget group calls these.
    virtual void onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// Hears of each step of a touch on `sender`, which is this widget or a descendant, before the listeners do, and
    /// passes it to the parent. Unfocusing `sender` here takes its tap away.
    virtual void checkChildInfo(TouchEvent event, Widget* sender, const Touch& touch);
    /// Calls the listeners. An override sees every event first: the place for a click sound.
    virtual void fireTouchEvent(TouchEvent event);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    /// Called after the size has changed. Overrides need not call the base.
    virtual void onSizeChanged() {}
    /// Fits the renderers to `localBounds()`. Called after the size or the anchor has changed.
    virtual void layoutRenderers() {}
    /// Shows the bright and focused flags. The base greys the renderers when not bright.
    virtual void refreshLook();

    /// Adds a private child that paints part of this widget and that no look-up finds. `role` tells it from the others.
    template <class T>
    T* addRenderer(T* renderer, std::string_view role, int z = 0) {
        adoptRenderer(renderer, role, z);
        return renderer;
    }
    /// A renderer for a picture, which stretches whole until it is given insets.
    NineSlice* addPicture(std::string_view role, int z = 0);
    /// To be called when `naturalSize` may have changed.
    void naturalSizeChanged();
    /// Changes the size without fixing it.
    void resize(Size size);

    void copyFrom(const Node& source) override;

private:
    void adoptRenderer(Node* renderer, std::string_view role, int z);
    void flipRenderers();

    TouchListener touchListener_;
    std::function<void()> tapListener_;
    std::vector<Ref<Node>> attached_;
    Touch lastTouch_;
    bool autoSize_ = true;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool bright_ = true;
    bool focused_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
