/*
 * Turns a skeleton file and its atlas into one shared, read-only `SkeletonData`. The atlas is read
 * first and fills the default skin with its regions; the skeleton reader then resolves every name
 * in bones, slots, skins and clips to an index or a copied region, so that playing a clip needs no
 * lookup of bones or properties. Bad input fails a `require`, and `parseOrReport` around each file
 * turns that into a null result. `load` remembers its results by weak pointers, which lets holders
 * share the data without keeping it alive for them.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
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

// Serves the constant arrays and the string maps alike, since both hold pairs with the name first.
// The result is a copy. An unknown name must not get past the `require`, because the iterator is
// dereferenced right after it.
template <class Table>
auto lookUp(const Table& table, const std::string& name) {
    const auto found =
        std::find_if(std::begin(table), std::end(table), [&](const auto& entry) { return name == entry.first; });
    require(found != std::end(table));
    return found->second;
}

// Begins with the target's own defaults and replaces only what the object gives: a bone with just
// `"x": 5` keeps a scale of 1 and a rotation of 0.
template <class Target, size_t count>
Target readNumbers(const Json::Value& object, const std::pair<const char*, float Target::*> (&keys)[count]) {
    Target target;
    for (const auto& [key, member] : keys) target.*member = content::numberOr(object, key, target.*member);
    return target;
}

// An absent section reads as a null value, which has no member names, so it is simply skipped.
template <class Visit>
void forEachMember(const Json::Value& object, Visit visit) {
    for (const std::string& name : object.getMemberNames()) visit(name, object[name]);
}

/// Reads the mesh of colours that a region is painted in, in the region's pixels from its top left.
std::shared_ptr<const SkeletonData::Shade> readShade(const Json::Value& shade, Size size) {
    const Json::Value& corners = shade["corners"];
    const Json::Value& colours = shade["colours"];
    const Json::Value& triangles = shade["triangles"];
    constexpr Json::ArrayIndex kMostCorners = 4096;
    // A corner takes two numbers and a colour four: three corners are 6 numbers and need 12 for
    // their colours. The limit on corners keeps every index within 16 bits, and the size check
    // guards the divisions below.
    require(corners.isArray() && colours.isArray() && triangles.isArray() && corners.size() % 2 == 0 &&
            corners.size() / 2 <= kMostCorners && colours.size() == corners.size() * 2 && triangles.size() % 3 == 0 &&
            size.width > 0 && size.height > 0);
    auto painted = std::make_shared<SkeletonData::Shade>();
    for (Json::ArrayIndex i = 0; i < corners.size(); i += 2) {
        // A corner 50 pixels into a region 200 pixels wide becomes the share 0.25.
        const Vec2 share{content::number(corners[i]) / size.width, content::number(corners[i + 1]) / size.height};
        require(share.x >= 0 && share.x <= 1 && share.y >= 0 && share.y <= 1);
        painted->corners.push_back(share);
    }
    const auto channel = [&](Json::ArrayIndex at) {
        const float value = content::number(colours[at]);
        require(value >= 0 && value <= 1);
        return static_cast<int>(std::lround(value * 255));
    };
    for (Json::ArrayIndex i = 0; i < colours.size(); i += 4) {
        painted->colours.push_back({channel(i), channel(i + 1), channel(i + 2), channel(i + 3)});
    }
    for (const Json::Value& corner : triangles) {
        // The bound is checked before the cast, which would otherwise wrap a large index round to
        // a valid one.
        require(corner.isUInt() && corner.asUInt() < painted->corners.size());
        painted->indices.push_back(static_cast<std::uint16_t>(corner.asUInt()));
    }
    return painted;
}

// The picture has to come first, because each region's rectangle is read against it.
bool readAtlas(const Json::Value& root, std::string_view path, SkeletonData& data) {
    data.picture = content::image(root, path);
    data.pixelsPerPoint = content::imageScale(root);
    forEachMember(root["regions"], [&](const std::string& name, const Json::Value& rect) {
        data.defaultSkin[name].region = content::rectIn(*data.picture, rect);
    });
    // Shades come after the regions, since each one attaches to the region of its name and needs
    // that region's size to turn pixels into shares.
    forEachMember(root["shades"], [&](const std::string& name, const Json::Value& shade) {
        const auto region = data.defaultSkin.find(name);
        require(region != data.defaultSkin.end());
        region->second.shade = readShade(shade, region->second.region.size());
    });
    return true;
}

// Reads the skeleton file into data whose atlas has already been read. Names are kept here only
// while reading; the result refers to bones and slots by their position.
class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : data_(data), regions_(data.defaultSkin) {}

    bool read(const Json::Value& root) {
        require(root["slots"].isArray());
        const Vec2 size = content::pairOr0(root["size"]);
        data_.size = {size.x, size.y};
        // The order matters: a slot names its bone, and clips name both bones and slots, so those
        // maps must be filled before they are looked up.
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
        // The parent is looked up before this bone's own name is added, so only an earlier bone
        // can be a parent, and neither a cycle nor a bone that is its own parent gets through.
        // Drawing relies on this order.
        data_.boneParents.push_back(boneNamed(bone["parent"]));
        // The index is the number of bones so far, taken before the push below. A repeated name
        // makes `emplace` give false and is refused.
        require(bones_.emplace(bone["name"].asString(), data_.setupPose.bones.size()).second);
        data_.setupPose.bones.push_back(readNumbers(bone, kPlacementKeys));
    }

    void readSlot(const Json::Value& slot) {
        // `slots` and `setupPose.slots` grow together, so one index serves both.
        require(slots_.emplace(slot["name"].asString(), data_.slots.size()).second);
        data_.slots.push_back({slot["name"].asString(), boneNamed(slot["bone"]), slot["additive"].asBool()});
        data_.setupPose.slots.push_back(readNumbers(slot, kColorKeys));
        data_.setupPose.slots.back().attachment = slot["attachment"].asString();
    }

    void readSkin(const std::string& skinName, const Json::Value& entries) {
        // The default skin already holds the atlas regions, so an entry here replaces the plain
        // region of the same name. Regions without an entry keep their default placement.
        SkeletonData::Skin& skin = skinName == "default" ? data_.defaultSkin : data_.skins[skinName];
        forEachMember(entries, [&](const std::string& name, const Json::Value& entry) {
            // An entry without a `region` uses the region of its own name. The reference holds a
            // copy returned by `lookUp`, which lives until the end of this call.
            const SkeletonData::Attachment& region = lookUp(regions_, entry.get("region", name).asString());
            skin[name] = {region.region, readNumbers(entry, kPlacementKeys), region.shade};
        });
    }

    // A key is an array of time, value and an optional curve: `[0.5, 30, "in"]` eases in from 30,
    // and `[0.5, 30]` is linear. Two keys may share a time, which makes the value jump there.
    template <class ReadValue>
    auto readKeys(const Json::Value& list, ReadValue readValue) {
        std::vector<Clip::Key<decltype(readValue(list))>> keys;
        for (const Json::Value& key : list) {
            const float time = content::number(key[0]);
            require(keys.empty() || keys.back().time <= time);
            keys.push_back({time, readValue(key[1]), lookUp(kCurves, key.get(2, "linear").asString())});
        }
        // `Clip::apply` looks from the second key on without checking, so an empty timeline must
        // not get through.
        require(!keys.empty());
        lastKeyTime_ = std::max(lastKeyTime_, keys.back().time);
        return keys;
    }

    Clip readClip(const Json::Value& source) {
        Clip clip;
        // `readKeys` raises this over all timelines of one clip. Without the reset, a short clip
        // would inherit the length of a longer one read before it.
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
        // Without a stated duration the clip lasts until its latest key: with a bone's last key at
        // 1.2 and a slot's at 0.8, that is 1.2.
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
    // A copy of the atlas regions, because `readSkin` overwrites entries of the default skin. If
    // `arm` there is changed to show `leg`, a later entry that asks for region `arm` still gets
    // the one from the atlas.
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
    // The atlas must be read first, since the reader copies its regions when it is made. If the
    // atlas fails, `&&` leaves the skeleton unread.
    const bool read =
        content::parseOrReport("atlas", atlasPath, [&] { return readAtlas(*atlas, atlasPath, *data); }) &&
        content::parseOrReport("skeleton", skeletonPath, [&] { return SkeletonReader(*data).read(*skeleton); });
    return read ? data : nullptr;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view skeletonPath, std::string_view atlasPath) {
    auto& inUse = Director::get().service<SkeletonsInUse>().byFiles;
    // The line break keeps pairs apart that would join to the same text, such as `a` with `bc` and
    // `ab` with `c`.
    std::string files = std::string(skeletonPath) + '\n' + std::string(atlasPath);
    if (const auto known = inUse.find(files); known != inUse.end()) {
        if (auto held = known->second.lock()) return held;
    }
    auto data = readFiles(skeletonPath, atlasPath);
    // This must precede the `emplace`, which leaves an existing key as it is: an expired entry for
    // these same files would stay, and the new data would never be found.
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    if (data) inUse.emplace(std::move(files), data);
    return data;
}

// `skin` may be null, which leaves only the default skin. The pointer leads into this data and is
// valid only as long as it.
const SkeletonData::Attachment* SkeletonData::attachment(const Skin* skin, std::string_view name) const {
    for (const Skin* each : {skin, &defaultSkin}) {
        if (!each) continue;
        if (const auto found = each->find(name); found != each->end()) return &found->second;
    }
    return nullptr;
}

}  // namespace engine
