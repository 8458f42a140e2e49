#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace engine {
class BitmapTextNode;
struct BitmapFont;
}  // namespace engine

/// The coordinates of the tiles in view as one node: each label's letters are laid out once, where the label stands,
/// and a frame draws the letters of the labels that reach into the screen, each row of them straight from where they
/// are kept.
class CrossBattleCoordinates : public engine::Node {
public:
    explicit CrossBattleCoordinates(std::string_view fontFile);

    /// A label of `text` centred on `centre`, unless the tile has one already.
    void add(int tileId, std::string_view text, engine::Vec2 centre);
    void remove(int tileId);
    void clear();
    bool contains(int tileId) const { return labels_.contains(tileId); }
    std::size_t size() const { return labels_.size(); }
    /// Removes the labels of the tiles for which `keep` is false.
    template <class Keep>
    void keepOnly(Keep keep) {
        if (std::erase_if(labels_, [&](const auto& entry) { return !keep(entry.first); }) > 0) stale_ = true;
    }

    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    struct Label {
        engine::Rect box;
        std::vector<engine::Quad> quads;
    };
    /// A label's place among the letters drawn.
    struct Placed {
        engine::Rect box;
        std::size_t end;
    };

    /// Lays the labels' letters end to end in the labels' order, in `color`.
    void place(engine::Color4 color);

    std::shared_ptr<const engine::BitmapFont> font_;
    /// Lays out each new label's letters.
    engine::Ref<engine::BitmapTextNode> layout_;
    std::map<int, Label> labels_;
    std::vector<engine::Quad> letters_;
    std::vector<Placed> placed_;
    engine::Color4 placedColor_;
    /// Whether the labels have changed since they were placed.
    bool stale_ = true;
};
