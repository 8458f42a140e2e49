/*
 * Hands out one shared texture for each path, reading and decoding the picture file when the path
 * is not there yet. A blocking load does all of it on the caller's thread; an asynchronous one
 * reads and decodes on a worker and touches the map of textures only when it is delivered. Both
 * ways end in the same adoption step, so whichever load of a path comes first supplies the texture
 * and later ones get that one. Beneath lies an optional store of decoded pictures for the whole
 * process, shared by the workers and so guarded by a mutex.
 */
#include "engine/render/TextureCache.h"

#include <mutex>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/base/Missing.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

/// The pictures kept by `keepDecodedPictures`, by their file's bytes, so that a file written anew is decoded anew.
class KeptPictures {
public:
    static KeptPictures& instance() {
        static KeptPictures kept;
        return kept;
    }

    // Zero drops what was kept; a smaller budget above zero evicts nothing and only stops further
    // keeping.
    void setBudget(std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        budget_ = bytes;
        if (budget_ == 0) {
            pictures_.clear();
            used_ = 0;
        }
    }

    std::optional<Image> decode(const std::string& bytes) {
        {
            const std::lock_guard lock(mutex_);
            if (budget_ == 0) return Image::decode(bytes);
            if (const auto kept = pictures_.find(bytes); kept != pictures_.end()) return kept->second;
        }
        // Decoded outside the lock, so that workers need not wait for each other. Two may decode
        // the same bytes at once, and `keep` then drops the second.
        std::optional<Image> image = Image::decode(bytes);
        if (image) keep(bytes, *image);
        return image;
    }

private:
    void keep(const std::string& bytes, const Image& image) {
        const std::size_t size = bytes.size() + image.pixels().size_bytes();
        const std::lock_guard lock(mutex_);
        if (used_ + size > budget_ || pictures_.contains(bytes)) return;
        pictures_.emplace(bytes, image);
        used_ += size;
    }

    std::mutex mutex_;
    std::size_t budget_ = 0;
    std::size_t used_ = 0;
    std::unordered_map<std::string, Image> pictures_;
};

std::optional<Image> readImage(const std::string& fullPath) {
    const auto bytes = readFile(fullPath);
    return bytes ? KeptPictures::instance().decode(*bytes) : std::nullopt;
}

}  // namespace

void keepDecodedPictures(std::size_t budgetBytes) {
    KeptPictures::instance().setBudget(budgetBytes);
}

Texture* TextureCache::load(std::string_view path) {
    if (Texture* cached = find(path)) return cached;
    return adopt(path, readImage(files_.fullPath(path)));
}

void TextureCache::loadAsync(std::string_view path, const Lifetime& lifetime, std::function<void(Texture*)> callback) {
    Load load{std::string(path), {}, lifetime.guard(std::move(callback))};
    if (!find(path)) load.image = std::async(std::launch::async, readImage, files_.fullPath(path));
    loads_.push_back(std::move(load));
}

void TextureCache::deliverLoaded() {
    // The list is taken out first, since a callback may start a new load, which would otherwise
    // grow the vector being walked.
    for (Load& job : std::exchange(loads_, {})) {
        if (!job.image.valid()) {
            // Looked up anew, as the texture may have been removed since it was asked for.
            job.callback(load(job.path));
        } else if (job.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            job.callback(adopt(job.path, job.image.get()));
        } else {
            loads_.push_back(std::move(job));
        }
    }
}

void TextureCache::waitForLoads() const {
    for (const Load& job : loads_) {
        if (job.image.valid()) job.image.wait();
    }
}

Texture* TextureCache::adopt(std::string_view path, std::optional<Image> image) {
    // Another load of the path may have come first; its texture stays, so that its users share
    // one.
    if (Texture* cached = find(path)) return cached;
    if (image) return add(path, std::move(*image));
    reportMissing("picture", path);
    return nullptr;
}

Texture* TextureCache::find(std::string_view path) const {
    const auto entry = textures_.find(path);
    return entry == textures_.end() ? nullptr : entry->second.get();
}

Texture* TextureCache::add(std::string_view key, Image image) {
    Ref<Texture> texture = makeRef<Texture>(std::move(image));
    texture->setName(std::string(key));
    // A texture replaced here loses just the cache's reference.
    return textures_[std::string(key)] = std::move(texture);
}

void TextureCache::remove(std::string_view path) {
    textures_.erase(std::string(path));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

std::size_t TextureCache::byteSize() const {
    std::size_t total = 0;
    for (const auto& [path, texture] : textures_) total += texture->byteSize();
    return total;
}

void TextureCache::logContents() const {
    for (const auto& [path, texture] : textures_) {
        // One reference is the cache's own and is not counted as a user.
        spdlog::info("{}: {} x {}, {} users", path, texture->width(), texture->height(), texture->referenceCount() - 1);
    }
    spdlog::info("{} textures, {} KiB", textures_.size(), byteSize() / 1024);
}

}  // namespace engine
