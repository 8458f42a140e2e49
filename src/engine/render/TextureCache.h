#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/StringMap.h"
#include "engine/render/Texture.h"

namespace engine {

class Files;

/// A process that launches the game again and again (the tour, the rounds of screens) keeps each picture that it
/// decodes from a file, up to `budgetBytes` in all (the file's bytes and its pixels), and hands out copies of it in
/// place of decoding it anew, since decoding the sheets is most of what a launch costs. The game keeps none: the budget
/// is 0 unless this is called.
void keepDecodedPictures(std::size_t budgetBytes);

/// Textures by the path that they were asked for. One whose `referenceCount()` is 1 is held by the cache alone.
class TextureCache {
public:
    explicit TextureCache(const Files& files) : files_(files) {}

    /// Null, and reported as missing, when the file is absent or damaged.
    Texture* load(std::string_view path);
    /// Decodes on another thread. Calls back on a later frame while `lifetime` lasts, with null on failure.
    void loadAsync(std::string_view path, const Lifetime& lifetime, std::function<void(Texture*)> callback);
    /// Null unless it is in the cache.
    Texture* find(std::string_view path) const;
    /// Caches an image that comes from no file, in place of whatever had that key.
    Texture* add(std::string_view key, Image image);

    /// Those who use the texture keep it.
    void remove(std::string_view path);
    void removeUnused();
    std::size_t byteSize() const;
    std::size_t count() const { return textures_.size(); }
    void logContents() const;

    /// Calls back for the loads that have finished. The director does so every frame.
    void deliverLoaded();
    /// Blocks until every load has finished, so that the next frame delivers them.
    void waitForLoads() const;

private:
    struct Load {
        std::string path;
        std::future<std::optional<Image>> image;  ///< Not valid when the texture was cached already.
        std::function<void(Texture*)> callback;
    };

    Texture* adopt(std::string_view path, std::optional<Image> image);

    const Files& files_;
    StringMap<Ref<Texture>> textures_;
    std::vector<Load> loads_;
};

}  // namespace engine
