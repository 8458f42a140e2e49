/*
 * Compares the loaded resources with the wanted ones once, on construction, and works through the
 * two differences one step at a time. The owner calls step until isLoaded, then finish, which
 * registers the sheets.
 */
#include "features/login/Preloader.h"

#include <spdlog/spdlog.h>

#include "engine/scene/Director.h"

Preloader::Preloader(const ResourceSetting& wanted)
    : toUnload_(getMoreItems(ResourceManager::getInstance().getLoadedResourceSetting(), wanted)),
      toLoad_(getMoreItems(wanted, ResourceManager::getInstance().getLoadedResourceSetting())) {}

void Preloader::step() {
    // With nothing to unload, the first step already starts to load.
    if (!std::exchange(unloaded_, true) && !toUnload_.empty()) {
        ResourceManager::getInstance().unloadResource(toUnload_);
    } else if (started_ < toLoad_.size()) {
        startLoading(toLoad_[started_++]);
    }
}

void Preloader::startLoading(const BaseResource& resource) {
    if (resource.type != BaseResource::Type::PlistImage) {
        ResourceManager::getInstance().load(resource);
        ++loaded_;
        return;
    }
    // The callback refers to an element of toLoad_, so that list must not change once loading has
    // begun.
    engine::Director::get().textures().loadAsync(
        resource.image, lifetime_, [this, &resource](engine::Texture* texture) {
            // A failed texture still counts as loaded; otherwise isLoaded would never become true.
            if (!texture) spdlog::warn("Going on without the texture {}", resource.image);
            ++loaded_;
        });
}

float Preloader::progress() const {
    const std::size_t total = toUnload_.size() + toLoad_.size();
    const std::size_t done = (unloaded_ ? toUnload_.size() : 0) + loaded_;
    // With nothing to change the answer is 1, which also avoids dividing by zero.
    return total == 0 ? 1 : static_cast<float>(done) / static_cast<float>(total);
}

void Preloader::finish() {
    for (const BaseResource& resource : toLoad_) {
        if (resource.type == BaseResource::Type::PlistImage) ResourceManager::getInstance().load(resource);
    }
}
