#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/BatchNode.h"

/// A layer of many pictures of a map, of which it visits only those whose box meets an area that the map gives it: the
/// others cost a frame nothing at all. A child added or removed since is placed at the next frame.
class CulledLayer : public engine::BatchNode {
public:
    explicit CulledLayer(std::string_view picturePath) : BatchNode(picturePath) {}

    /// From now on only the children that reach into `area`, in the layer's own points, are drawn.
    void cullTo(const engine::Rect& area);
    std::size_t shownCount();
    /// The children that reach into the area, in drawing order.
    const std::vector<engine::Node*>& shownChildren();

    void addChild(engine::Node* child, std::optional<int> z = {}, std::optional<int> tag = {}) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

protected:
    /// Called each time the children in the area have been found anew.
    virtual void onCulled() {}

private:
    void cull();

    engine::Rect area_;
    bool stale_ = true;
    /// In drawing order.
    std::vector<engine::Node*> shown_;
};
