#include "app/assets/ResourceManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/Director.h"

namespace {

bool isInItems(const BaseResource& resource, const ResourceSetting& setting) {
    return std::ranges::find(setting, resource) != setting.end();
}

}  // namespace

BaseResource PlistImageRes(std::string plist, std::string image) {
    if (image.empty()) image = std::filesystem::path(plist).replace_extension(".png");
    return {BaseResource::Type::PlistImage, std::move(plist), std::move(image)};
}

BaseResource SoundRes(std::string path) {
    return {BaseResource::Type::Sound, std::move(path)};
}

BaseResource MusicRes(std::string path) {
    return {BaseResource::Type::Music, std::move(path)};
}

ResourceSetting getMoreItems(const ResourceSetting& setting, const ResourceSetting& other) {
    ResourceSetting more;
    for (const auto& resource : setting) {
        if (!isInItems(resource, other) && !isInItems(resource, more)) more.push_back(resource);
    }
    return more;
}

// Sounds are only noted: the mixer reads each when it first plays.
void ResourceManager::load(const BaseResource& resource) {
    if (resource.type == BaseResource::Type::PlistImage)
        engine::Director::get().spriteFrames().loadSheet(resource.path);
    if (!isInItems(resource, loaded_)) loaded_.push_back(resource);
}

void ResourceManager::unload(BaseResource resource) {
    if (resource.type == BaseResource::Type::PlistImage) {
        engine::Director::get().spriteFrames().unloadSheet(resource.path);
        engine::Director::get().textures().remove(resource.image);
    }
    std::erase(loaded_, resource);
}

void ResourceManager::loadResource(const ResourceSetting& setting) {
    for (const auto& resource : setting) load(resource);
}

void ResourceManager::unloadResource(ResourceSetting setting) {
    for (auto& resource : setting) unload(std::move(resource));
}
