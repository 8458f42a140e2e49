#pragma once

#include <cstddef>

#include "app/assets/ResourceManager.h"
#include "engine/base/Lifetime.h"

/// Changes what is in memory to what a scene wants, in steps that are small enough to animate between.
class Preloader {
public:
    explicit Preloader(const ResourceSetting& wanted);

    /// Leaves in memory what the scene does not want. To be called before the first step.
    void skipUnloading() { toUnload_.clear(); }
    /// The first step unloads all that is not wanted, when there is any. Each step after that starts to load one
    /// resource: a sound at once, a sheet's texture on another thread.
    void step();
    /// From 0 to 1.
    float progress() const;
    bool isLoaded() const { return unloaded_ && loaded_ == toLoad_.size(); }
    /// Adds the frames of the sheets, whose textures are in the cache once all is loaded.
    void finish();

private:
    void startLoading(const BaseResource& resource);

    ResourceSetting toUnload_;
    ResourceSetting toLoad_;
    bool unloaded_ = false;
    std::size_t started_ = 0;
    std::size_t loaded_ = 0;
    engine::Lifetime lifetime_;
};
