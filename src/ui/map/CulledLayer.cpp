/*
 * Keeps a list of the children that meet the given area and draws from that list alone. A new area
 * or a change of children only marks the list stale; it is rebuilt once, at the next visit or
 * query, however many changes came before.
 */
#include "ui/map/CulledLayer.h"

using namespace engine;

void CulledLayer::cullTo(const Rect& area) {
    area_ = area;
    stale_ = true;
}

std::size_t CulledLayer::shownCount() {
    if (stale_) cull();
    return shown_.size();
}

const std::vector<Node*>& CulledLayer::shownChildren() {
    if (stale_) cull();
    return shown_;
}

void CulledLayer::addChild(Node* child, std::optional<int> z, std::optional<int> tag) {
    BatchNode::addChild(child, z, tag);
    stale_ = true;
}

void CulledLayer::removeChild(Node* child, bool cleanup) {
    BatchNode::removeChild(child, cleanup);
    // The list holds plain pointers, so it must not be read again before it is rebuilt.
    stale_ = true;
}

void CulledLayer::removeAllChildren(bool cleanup) {
    BatchNode::removeAllChildren(cleanup);
    stale_ = true;
}

void CulledLayer::cull() {
    // Cleared before onCulled, which may ask for shownChildren; a flag still set would start the
    // cull again without end.
    stale_ = false;
    shown_.clear();
    for (const Ref<Node>& child : children()) {
        if (child->boundingBox().intersects(area_)) shown_.push_back(&*child);
    }
    onCulled();
}

void CulledLayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform toWorld = parentToWorld * toParent();
    // A layer scaled to nothing has nothing to draw.
    if (toWorld.determinant() == 0) return;
    if (stale_) cull();
    // By index: a child's visit may not change the layer, but a stale list is never walked.
    for (std::size_t i = 0; i < shown_.size() && !stale_; ++i) shown_[i]->visit(renderer, toWorld);
}
