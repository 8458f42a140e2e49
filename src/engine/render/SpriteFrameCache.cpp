#include "engine/render/SpriteFrameCache.h"

#include <array>
#include <sstream>

#include "engine/base/Missing.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr std::string_view kAtlasIndex = "atlas/index.json";

/// Reads a string of numbers separated by spaces. An absent value leaves `numbers` as they are.
template <std::size_t Count>
bool readNumbers(const Json::Value& value, std::array<float, Count>& numbers) {
    if (!value.isString()) return value.isNull();
    std::istringstream stream(value.asString());
    for (float& number : numbers) stream >> number;
    return !stream.fail();
}

Ref<SpriteFrame> readFrame(const Json::Value& entry, Texture* texture) {
    std::array<float, 4> numbers{};
    if (!entry.isObject() || !entry.isMember("rect") || !readNumbers(entry["rect"], numbers)) return nullptr;
    const Rect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
    const Rect whole{{}, texture->size()};
    if (!whole.contains(rect.origin()) || !whole.contains({rect.maxX(), rect.maxY()})) return nullptr;

    std::array trim{0.f, 0.f};
    std::array size{rect.width, rect.height};
    if (!readNumbers(entry["trim"], trim) || !readNumbers(entry["size"], size)) return nullptr;
    return makeRef<SpriteFrame>(texture, rect, Vec2{trim[0], trim[1]}, Size{size[0], size[1]});
}

}  // namespace

bool SpriteFrameCache::loadSheet(std::string_view path) {
    if (isSheetLoaded(path)) return true;
    auto sheet = readSheet(path);
    if (!sheet) return false;
    for (const auto& [name, frame] : *sheet) frames_[name] = frame;
    sheets_.emplace(path, std::move(*sheet));
    return true;
}

std::optional<SpriteFrameCache::Sheet> SpriteFrameCache::readSheet(std::string_view path) {
    const auto plist = files_.readPlist(path);
    if (!plist) return std::nullopt;
    const auto damaged = [path] {
        reportMissing("sheet", path);
        return std::nullopt;
    };
    if (!plist->isObject() || !(*plist)["texture"].isString() || !(*plist)["frames"].isObject()) return damaged();
    Texture* texture = textures_.load(siblingPath(path, (*plist)["texture"].asString()));
    if (!texture) return std::nullopt;

    Sheet sheet;
    const Json::Value& entries = (*plist)["frames"];
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (!(sheet[entry.name()] = readFrame(*entry, texture))) return damaged();
    }
    return sheet;
}

void SpriteFrameCache::unloadSheet(std::string_view path) {
    const auto unloaded = sheets_.extract(std::string(path));
    if (!unloaded) return;
    for (const auto& [name, frame] : unloaded.mapped()) {
        frames_.erase(name);
        // Another sheet may have a frame of the same name.
        for (const auto& [otherPath, other] : sheets_) {
            if (const auto twin = other.find(name); twin != other.end()) frames_.insert(*twin);
        }
    }
}

SpriteFrame* SpriteFrameCache::frame(std::string_view name) const {
    if (const auto entry = frames_.find(name); entry != frames_.end()) return entry->second;
    reportMissing("frame", name);
    return nullptr;
}

void SpriteFrameCache::addFrame(std::string_view name, SpriteFrame* frame) {
    frames_[std::string(name)] = frame;
}

Ref<SpriteFrame> SpriteFrameCache::picture(std::string_view path) {
    if (path.empty()) return nullptr;
    if (const auto packed = packedPictures().find(path); packed != packedPictures().end()) {
        return loadSheet(packed->second) ? frame(path) : nullptr;
    }
    Texture* texture = textures_.load(path);
    return texture ? makeRef<SpriteFrame>(texture) : nullptr;
}

bool SpriteFrameCache::hasPicture(std::string_view path) {
    return packedPictures().contains(path) || textures_.find(path) || files_.exists(path);
}

const StringMap<std::string>& SpriteFrameCache::packedPictures() {
    if (packedPictures_) return *packedPictures_;
    packedPictures_.emplace();
    if (const auto index = files_.exists(kAtlasIndex) ? files_.readJson(kAtlasIndex) : std::nullopt) {
        for (auto entry = index->begin(); entry != index->end(); ++entry) {
            if (entry->isString()) packedPictures_->emplace(entry.name(), entry->asString());
        }
    }
    return *packedPictures_;
}

}  // namespace engine
