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
/// and a frame draws the letters of the labels that reach into the screen with one call.
class CrossBattleCoordinates : public engine::Node {
public:
    explicit CrossBattleCoordinates(std::string_view fontFile);

    /// A label of `text` centred on `centre`, unless the tile has one already.
    void add(int tileId, std::string_view text, engine::Vec2 centre);
    void remove(int tileId);
    void clear() { labels_.clear(); }
    bool contains(int tileId) const { return labels_.contains(tileId); }
    std::size_t size() const { return labels_.size(); }
    /// Removes the labels of the tiles for which `keep` is false.
    template <class Keep>
    void keepOnly(Keep keep) {
        std::erase_if(labels_, [&](const auto& entry) { return !keep(entry.first); });
    }

    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    struct Label {
        engine::Rect box;
        std::vector<engine::Quad> quads;
    };

    std::shared_ptr<const engine::BitmapFont> font_;
    /// Lays out each new label's letters.
    engine::Ref<engine::BitmapTextNode> layout_;
    std::map<int, Label> labels_;
    std::vector<engine::Quad> shown_;
};
