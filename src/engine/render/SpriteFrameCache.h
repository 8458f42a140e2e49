#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/StringMap.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Files;
class TextureCache;

/// The frames of the loaded sheets by name, and pictures by path.
class SpriteFrameCache {
public:
    SpriteFrameCache(const Files& files, TextureCache& textures) : files_(files), textures_(textures) {}

    /// Loads a `.plist` sheet and its texture, unless it is loaded. False when either is absent or damaged.
    bool loadSheet(std::string_view path);
    /// Forgets the sheet's frames. Sprites keep theirs, and the texture stays in its cache.
    void unloadSheet(std::string_view path);
    bool isSheetLoaded(std::string_view path) const { return sheets_.contains(path); }

    /// Null, and reported as missing, when no loaded sheet has it.
    SpriteFrame* frame(std::string_view name) const;
    bool hasFrame(std::string_view name) const { return frames_.contains(name); }
    void addFrame(std::string_view name, SpriteFrame* frame);

    /// The picture of a path: its frame when "atlas/index.json" says that it is packed, else the whole file. Null, and
    /// reported as missing, when there is neither. The empty path is null without a report.
    Ref<SpriteFrame> picture(std::string_view path);
    bool hasPicture(std::string_view path);

private:
    using Sheet = StringMap<Ref<SpriteFrame>>;

    std::optional<Sheet> readSheet(std::string_view path);
    const StringMap<std::string>& packedPictures();

    const Files& files_;
    TextureCache& textures_;
    StringMap<Sheet> sheets_;
    StringMap<Ref<SpriteFrame>> frames_;
    std::optional<StringMap<std::string>> packedPictures_;
};

}  // namespace engine
