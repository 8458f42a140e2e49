#pragma once

#include <stdexcept>
#include <string_view>

#include <json/value.h>

#include "engine/base/Geometry.h"
#include "engine/base/Missing.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

/// Strict reading of the engine's own file formats. A reader is written for the good case; whatever is wrong with the
/// file ends it, and `parseOrReport` turns that into one log line and an empty result.
namespace engine::content {

struct Damaged : std::exception {};
/// A file that this one names is missing, and has been reported under its own name.
struct Incomplete : std::exception {};

inline void require(bool condition) {
    if (!condition) throw Damaged();
}

float number(const Json::Value& value);
float numberOr(const Json::Value& object, const char* key, float fallback);
/// `[x, y]`, or (0, 0) when absent.
Vec2 pairOr0(const Json::Value& value);
/// `[x, y, width, height]`, which must lie within the picture.
Rect rectIn(const SpriteFrame& picture, const Json::Value& value);
/// The picture that the key "image" of the file at `path` names.
Ref<SpriteFrame> image(const Json::Value& root, std::string_view path);
/// The key "scale": that picture's pixels for each point.
float imageScale(const Json::Value& root);

template <class Parse>
auto parseOrReport(std::string_view kind, std::string_view path, Parse parse) -> decltype(parse()) {
    try {
        return parse();
    } catch (const Incomplete&) {
        return {};
    } catch (const Damaged&) {
        reportMissing(kind, path);
    } catch (const Json::Exception&) {
        reportMissing(kind, path);
    }
    return {};
}

}  // namespace engine::content
