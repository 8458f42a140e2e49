/*
 * Reads sheets of frames and finds a frame by its name or a picture by its path. A sheet is read
 * into a map of its own and copied to the shared names only when all of it is sound, so a damaged
 * one changes none of them. The sheets are kept beside the shared names, so that unloading one can
 * bring back a frame that it had hidden. A picture's path goes through the atlas index first,
 * which may load a sheet on the way.
 */
#include "engine/render/SpriteFrameCache.h"

#include <array>
#include <sstream>
#include <vector>

#include "engine/base/Missing.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr std::string_view kAtlasIndex = "atlas/index.json";

/// Reads a string of numbers separated by spaces. An absent value leaves `numbers` as they are.
template <std::size_t Count>
bool readNumbers(const Json::Value& value, std::array<float, Count>& numbers) {
    // Null is what a lookup gives for an absent key, so it counts as success and the caller's
    // defaults stand.
    if (!value.isString()) return value.isNull();
    std::istringstream stream(value.asString());
    for (float& number : numbers) stream >> number;
    // Too few numbers fail, while any left over are ignored: "1 2 3" read into two gives 1 and 2.
    return !stream.fail();
}

/// The corners of a frame's outline, which must lie within the part of the picture that was kept, or the frame would
/// show its neighbours in the sheet. Without a sound outline the frame is drawn whole, which shows the same.
std::vector<Vec2> readOutline(const Json::Value& value, const Rect& kept) {
    constexpr std::size_t kMostCorners = 12;
    if (!value.isString()) return {};
    std::istringstream stream(value.asString());
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // A stray character stops the loop before the end of the text, as the comma does in "0 0, 8
    // 0". Six numbers make a triangle, the least that has an area.
    if (!stream.eof() || numbers.size() % 2 != 0 || numbers.size() < 6 || numbers.size() > 2 * kMostCorners) return {};
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        const Vec2 corner{numbers[i], numbers[i + 1]};
        if (corner.x < kept.x || corner.x > kept.maxX() || corner.y < kept.y || corner.y > kept.maxY()) return {};
        corners.push_back(corner);
    }
    return corners;
}

/// A frame, and the same picture drawn at other densities in the same texture, each with where it lies in the first
/// one's points.
Ref<SpriteFrame> readFrame(const Json::Value& entry, Texture* texture) {
    std::array<float, 4> numbers{};
    // "rect" is asked for by name because `readNumbers` accepts an absent value, which would leave
    // an empty rect at the origin.
    if (!entry.isObject() || !entry.isMember("rect") || !readNumbers(entry["rect"], numbers)) return nullptr;
    const Rect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
    const Rect whole{{}, texture->size()};
    if (!whole.contains(rect.origin()) || !whole.contains({rect.maxX(), rect.maxY()})) return nullptr;

    std::array trim{0.f, 0.f};
    std::array size{rect.width, rect.height};
    std::array density{1.f};
    // Written as a negation so that a density that is not a number is refused too. `SpriteFrame`
    // divides by it.
    if (!readNumbers(entry["trim"], trim) || !readNumbers(entry["size"], size) ||
        !readNumbers(entry["density"], density) || !(density[0] > 0))
        return nullptr;
    const Vec2 trimmed{trim[0], trim[1]};
    auto frame = makeRef<SpriteFrame>(texture, rect, trimmed, Size{size[0], size[1]}, density[0]);
    // Corners count from the untrimmed picture, so the kept part starts at `trimmed` and not at
    // the rect's place in the texture.
    frame->setOutline(readOutline(entry["outline"], {trimmed, rect.size()}));

    const Json::Value& drawings = entry["drawings"];
    if (!drawings.isNull() && !drawings.isArray()) return nullptr;
    for (const Json::Value& other : drawings) {
        std::array offset{0.f, 0.f};
        auto drawing = readFrame(other, texture);
        // The null test comes first, as only a frame that was read proves `other` to be an object
        // with keys. Drawings go one level deep.
        if (!drawing || !other["drawings"].isNull() || !readNumbers(other["offset"], offset)) return nullptr;
        frame->addDrawing(std::move(drawing), {offset[0], offset[1]});
    }
    return frame;
}

}  // namespace

bool SpriteFrameCache::loadSheet(std::string_view path) {
    if (isSheetLoaded(path)) return true;
    auto sheet = readSheet(path);
    if (!sheet) return false;
    // A later sheet takes over the names it shares with earlier ones. The copy must come before
    // the sheet is moved from.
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
        // One bad frame refuses the whole sheet.
        if (!(sheet[entry.name()] = readFrame(*entry, texture))) return damaged();
    }
    return sheet;
}

void SpriteFrameCache::unloadSheet(std::string_view path) {
    // Taken out first, so that the search below does not find this sheet again, while its names
    // and frames live on until the end.
    const auto unloaded = sheets_.extract(std::string(path));
    if (!unloaded) return;
    for (const auto& [name, frame] : unloaded.mapped()) {
        frames_.erase(name);
        // Another sheet may have a frame of the same name.
        for (const auto& [otherPath, other] : sheets_) {
            // `insert` leaves a name that is already there, so the first sheet found with the name
            // wins.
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
        // A packed picture is a frame named by its own path. If its sheet fails to load, the path
        // is not tried as a file.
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
    // Set before reading, so an absent or unreadable index leaves an empty map and is not looked
    // for again.
    packedPictures_.emplace();
    if (const auto index = files_.exists(kAtlasIndex) ? files_.readJson(kAtlasIndex) : std::nullopt) {
        for (auto entry = index->begin(); entry != index->end(); ++entry) {
            if (entry->isString()) packedPictures_->emplace(entry.name(), entry->asString());
        }
    }
    return *packedPictures_;
}

}  // namespace engine
