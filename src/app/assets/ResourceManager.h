#pragma once

#include <string>
#include <vector>

#include "util/Singleton.h"

/// A sprite sheet or a sound that a scene wants in memory.
struct BaseResource {
    enum class Type { PlistImage, Sound, Music };

    Type type;
    std::string path;
    /// A sheet's texture, which can be decoded ahead on another thread.
    std::string image;

    bool operator==(const BaseResource& other) const { return type == other.type && path == other.path; }
};

/// Without `image`, the PNG of the same name.
BaseResource PlistImageRes(std::string plist, std::string image = {});
BaseResource SoundRes(std::string path);
BaseResource MusicRes(std::string path);

using ResourceSetting = std::vector<BaseResource>;

/// The entries of `setting` that `other` lacks, in order and each once.
ResourceSetting getMoreItems(const ResourceSetting& setting, const ResourceSetting& other);

/// Loads and unloads resources, and remembers which are loaded.
class ResourceManager : public Singleton<ResourceManager> {
public:
    void load(const BaseResource& resource);
    void unload(BaseResource resource);
    void loadResource(const ResourceSetting& setting);
    void unloadResource(ResourceSetting setting);

    const ResourceSetting& getLoadedResourceSetting() const { return loaded_; }

private:
    ResourceSetting loaded_;
};
