#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "engine/files/ContentJson.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using content::require;

constexpr std::pair<const char*, float Placement::*> kPlacementKeys[] = {{"x", &Placement::x},
                                                                         {"y", &Placement::y},
                                                                         {"rotation", &Placement::rotation},
                                                                         {"scaleX", &Placement::scaleX},
                                                                         {"scaleY", &Placement::scaleY}};
constexpr std::pair<const char*, float SlotPose::*> kColorKeys[] = {
    {"red", &SlotPose::red}, {"green", &SlotPose::green}, {"blue", &SlotPose::blue}, {"opacity", &SlotPose::opacity}};
constexpr std::pair<const char*, Clip::Curve> kCurves[] = {{"linear", Clip::Curve::Linear},
                                                           {"smooth", Clip::Curve::Smooth},
                                                           {"in", Clip::Curve::In},
                                                           {"out", Clip::Curve::Out},
                                                           {"step", Clip::Curve::Step}};

template <class Table>
auto lookUp(const Table& table, const std::string& name) {
    const auto found =
        std::find_if(std::begin(table), std::end(table), [&](const auto& entry) { return name == entry.first; });
    require(found != std::end(table));
    return found->second;
}

template <class Target, size_t count>
Target readNumbers(const Json::Value& object, const std::pair<const char*, float Target::*> (&keys)[count]) {
    Target target;
    for (const auto& [key, member] : keys) target.*member = content::numberOr(object, key, target.*member);
    return target;
}

template <class Visit>
void forEachMember(const Json::Value& object, Visit visit) {
    for (const std::string& name : object.getMemberNames()) visit(name, object[name]);
}

float cross(Vec2 origin, Vec2 one, Vec2 other) {
    return (one.x - origin.x) * (other.y - origin.y) - (one.y - origin.y) * (other.x - origin.x);
}

float areaOf(std::span<const Vec2> corners) {
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 one = corners[i];
        const Vec2 other = corners[(i + 1) % corners.size()];
        twice += one.x * other.y - other.x * one.y;
    }
    return std::abs(twice) / 2;
}

/// The triangles between a region of `size` and a convex hole within it, in the hole's pixels from the region's top
/// left. Each side of the hole faces one side of the region and takes the band between them, straight across; the
/// corners of the region that no band reaches are the rectangles between them and the hole's corners where its sides
/// turn from one side of the region to the next. Null where the hole is not convex or reaches the region's edge.
std::shared_ptr<const SkeletonData::Ring> ringAround(std::vector<Vec2> hole, Size size) {
    constexpr size_t kMostCorners = 32;
    if (hole.size() < 3 || hole.size() > kMostCorners || size.width <= 0 || size.height <= 0) return nullptr;
    // Clockwise as shown, y down: along the top, then down the right.
    float twice = 0;
    for (size_t i = 0; i < hole.size(); ++i) twice += cross({}, hole[i], hole[(i + 1) % hole.size()]);
    if (twice < 0) std::reverse(hole.begin(), hole.end());
    const size_t count = hole.size();
    enum Side { Top, Right, Bottom, Left };
    std::vector<Side> faces(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = hole[i];
        if (corner.x <= 0 || corner.y <= 0 || corner.x >= size.width || corner.y >= size.height) return nullptr;
        if (cross(corner, hole[(i + 1) % count], hole[(i + 2) % count]) <= 0) return nullptr;
        // The side's normal, outwards.
        const Vec2 along = hole[(i + 1) % count] - corner;
        const Vec2 out{along.y, -along.x};
        const float leans[] = {-out.y, out.x, out.y, -out.x};
        faces[i] = static_cast<Side>(std::max_element(std::begin(leans), std::end(leans)) - std::begin(leans));
    }
    auto ring = std::make_shared<SkeletonData::Ring>();
    float tiled = 0;
    const auto addPiece = [&](std::initializer_list<Vec2> corners) {
        const std::vector<Vec2> piece(corners);
        const float area = areaOf(piece);
        if (area <= 0) return;
        tiled += area;
        const auto first = static_cast<std::uint16_t>(ring->corners.size());
        for (const Vec2 corner : piece) ring->corners.push_back({corner.x / size.width, corner.y / size.height});
        for (std::uint16_t i = 1; i + 1 < piece.size(); ++i) {
            ring->indices.insert(ring->indices.end(), {first, static_cast<std::uint16_t>(first + i),
                                                       static_cast<std::uint16_t>(first + i + 1)});
        }
    };
    const float right = size.width;
    const float bottom = size.height;
    bool cornerTaken[4] = {};
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = hole[i];
        const Vec2 b = hole[(i + 1) % count];
        switch (faces[i]) {
            case Top: addPiece({a, b, {b.x, 0}, {a.x, 0}}); break;
            case Right: addPiece({a, b, {right, b.y}, {right, a.y}}); break;
            case Bottom: addPiece({a, b, {b.x, bottom}, {a.x, bottom}}); break;
            case Left: addPiece({a, b, {0, b.y}, {0, a.y}}); break;
        }
        // Where the sides turn, the corners of the region passed on the way: the one after the top is its right.
        for (int side = faces[i]; side != faces[(i + 1) % count]; side = (side + 1) % 4) {
            if (cornerTaken[side]) return nullptr;
            cornerTaken[side] = true;
            switch (side) {
                case Top: addPiece({{b.x, 0}, {right, 0}, {right, b.y}, b}); break;
                case Right: addPiece({b, {right, b.y}, {right, bottom}, {b.x, bottom}}); break;
                case Bottom: addPiece({{0, b.y}, b, {b.x, bottom}, {0, bottom}}); break;
                case Left: addPiece({{0, 0}, {b.x, 0}, b, {0, b.y}}); break;
            }
        }
    }
    const float ringArea = size.width * size.height - areaOf(hole);
    if (!std::all_of(std::begin(cornerTaken), std::end(cornerTaken), [](bool taken) { return taken; }) ||
        std::abs(tiled - ringArea) > 1e-3f * size.width * size.height) {
        return nullptr;
    }
    return ring;
}

bool readAtlas(const Json::Value& root, std::string_view path, SkeletonData& data) {
    data.picture = content::image(root, path);
    data.pixelsPerPoint = content::imageScale(root);
    forEachMember(root["regions"], [&](const std::string& name, const Json::Value& rect) {
        data.defaultSkin[name].region = content::rectIn(*data.picture, rect);
    });
    forEachMember(root["holes"], [&](const std::string& name, const Json::Value& flat) {
        require(flat.isArray() && flat.size() % 2 == 0);
        std::vector<Vec2> hole;
        for (Json::ArrayIndex i = 0; i + 1 < flat.size(); i += 2) {
            hole.push_back({content::number(flat[i]), content::number(flat[i + 1])});
        }
        const auto region = data.defaultSkin.find(name);
        require(region != data.defaultSkin.end());
        // A hole that cannot be cut out leaves its region drawn whole, which shows the same.
        region->second.ring = ringAround(std::move(hole), region->second.region.size());
    });
    return true;
}

class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : data_(data), regions_(data.defaultSkin) {}

    bool read(const Json::Value& root) {
        require(root["slots"].isArray());
        const Vec2 size = content::pairOr0(root["size"]);
        data_.size = {size.x, size.y};
        for (const Json::Value& bone : root["bones"]) readBone(bone);
        for (const Json::Value& slot : root["slots"]) readSlot(slot);
        forEachMember(root["skins"], [this](const auto& name, const auto& skin) { readSkin(name, skin); });
        forEachMember(root["clips"],
                      [this](const auto& name, const auto& clip) { data_.clips[name] = readClip(clip); });
        return true;
    }

private:
    std::optional<size_t> boneNamed(const Json::Value& name) const {
        return name.isNull() ? std::nullopt : std::optional(lookUp(bones_, name.asString()));
    }

    void readBone(const Json::Value& bone) {
        data_.boneParents.push_back(boneNamed(bone["parent"]));
        require(bones_.emplace(bone["name"].asString(), data_.setupPose.bones.size()).second);
        data_.setupPose.bones.push_back(readNumbers(bone, kPlacementKeys));
    }

    void readSlot(const Json::Value& slot) {
        require(slots_.emplace(slot["name"].asString(), data_.slots.size()).second);
        data_.slots.push_back({slot["name"].asString(), boneNamed(slot["bone"]), slot["additive"].asBool()});
        data_.setupPose.slots.push_back(readNumbers(slot, kColorKeys));
        data_.setupPose.slots.back().attachment = slot["attachment"].asString();
    }

    void readSkin(const std::string& skinName, const Json::Value& entries) {
        SkeletonData::Skin& skin = skinName == "default" ? data_.defaultSkin : data_.skins[skinName];
        forEachMember(entries, [&](const std::string& name, const Json::Value& entry) {
            const SkeletonData::Attachment& region = lookUp(regions_, entry.get("region", name).asString());
            skin[name] = {region.region, readNumbers(entry, kPlacementKeys), region.ring};
        });
    }

    template <class ReadValue>
    auto readKeys(const Json::Value& list, ReadValue readValue) {
        std::vector<Clip::Key<decltype(readValue(list))>> keys;
        for (const Json::Value& key : list) {
            const float time = content::number(key[0]);
            require(keys.empty() || keys.back().time <= time);
            keys.push_back({time, readValue(key[1]), lookUp(kCurves, key.get(2, "linear").asString())});
        }
        require(!keys.empty());
        lastKeyTime_ = std::max(lastKeyTime_, keys.back().time);
        return keys;
    }

    Clip readClip(const Json::Value& source) {
        Clip clip;
        lastKeyTime_ = 0;
        forEachMember(source["bones"], [&](const std::string& bone, const Json::Value& timelines) {
            forEachMember(timelines, [&](const std::string& property, const Json::Value& keys) {
                clip.bones.push_back(
                    {lookUp(bones_, bone), lookUp(kPlacementKeys, property), readKeys(keys, content::number)});
            });
        });
        forEachMember(source["slots"], [&](const std::string& slot, const Json::Value& timelines) {
            forEachMember(timelines, [&](const std::string& property, const Json::Value& keys) {
                readSlotTimeline(clip, lookUp(slots_, slot), property, keys);
            });
        });
        clip.duration = content::numberOr(source, "duration", lastKeyTime_);
        require(clip.duration >= 0);
        return clip;
    }

    void readSlotTimeline(Clip& clip, size_t slot, const std::string& property, const Json::Value& keys) {
        if (property == "attachment") {
            const auto readName = [](const Json::Value& name) { return name.asString(); };
            clip.attachments.push_back({slot, &SlotPose::attachment, readKeys(keys, readName)});
        } else {
            clip.colors.push_back({slot, lookUp(kColorKeys, property), readKeys(keys, content::number)});
        }
    }

    SkeletonData& data_;
    const SkeletonData::Skin regions_;
    StringMap<size_t> bones_;
    StringMap<size_t> slots_;
    float lastKeyTime_ = 0;
};

/// The skeletons in use, by their two files: a clip played on every hit is read once while anybody holds it.
struct SkeletonsInUse {
    StringMap<std::weak_ptr<const SkeletonData>> byFiles;
};

std::shared_ptr<const SkeletonData> readFiles(std::string_view skeletonPath, std::string_view atlasPath) {
    const Files& files = Director::get().files();
    const auto skeleton = files.readJson(skeletonPath);
    const auto atlas = skeleton ? files.readJson(atlasPath) : std::nullopt;
    if (!atlas) return nullptr;

    auto data = std::make_shared<SkeletonData>();
    data->path = skeletonPath;
    const bool read =
        content::parseOrReport("atlas", atlasPath, [&] { return readAtlas(*atlas, atlasPath, *data); }) &&
        content::parseOrReport("skeleton", skeletonPath, [&] { return SkeletonReader(*data).read(*skeleton); });
    return read ? data : nullptr;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view skeletonPath, std::string_view atlasPath) {
    auto& inUse = Director::get().service<SkeletonsInUse>().byFiles;
    std::string files = std::string(skeletonPath) + '\n' + std::string(atlasPath);
    if (const auto known = inUse.find(files); known != inUse.end()) {
        if (auto held = known->second.lock()) return held;
    }
    auto data = readFiles(skeletonPath, atlasPath);
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    if (data) inUse.emplace(std::move(files), data);
    return data;
}

const SkeletonData::Attachment* SkeletonData::attachment(const Skin* skin, std::string_view name) const {
    for (const Skin* each : {skin, &defaultSkin}) {
        if (!each) continue;
        if (const auto found = each->find(name); found != each->end()) return &found->second;
    }
    return nullptr;
}

}  // namespace engine
