#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A parent for many sprites of one texture, which it keeps loaded. The renderer batches by itself, so descendants
/// may be nested freely, and one of another texture costs a draw call and no more.
class BatchNode : public Node {
public:
    explicit BatchNode(Texture* texture = nullptr) : texture_(texture) {}
    explicit BatchNode(std::string_view picturePath);

    Texture* texture() const { return texture_; }

protected:
    void copyFrom(const Node& source) override;

private:
    Ref<Texture> texture_;
};

}  // namespace engine
