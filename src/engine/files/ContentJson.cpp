/*
 * Reads values out of a content file's JSON and throws at the first that does not fit, so a parser
 * built from these needs no error paths of its own.
 */
#include "engine/files/ContentJson.h"

#include <cmath>

#include "engine/scene/Director.h"

namespace engine::content {

float number(const Json::Value& value) {
    // Far beyond any sensible value, and small enough that products of a few stay finite.
    constexpr double kLargest = 1e6;
    // The range is tested as a double, before narrowing to float.
    require(value.isNumeric() && std::abs(value.asDouble()) <= kLargest);
    return value.asFloat();
}

float numberOr(const Json::Value& object, const char* key, float fallback) {
    // The fallback serves an absent key only; one that is present but null or not a number still
    // throws.
    return object.isMember(key) ? number(object[key]) : fallback;
}

Vec2 pairOr0(const Json::Value& value) {
    // An array that is too short reads as null past its end, which `number` refuses.
    return value.isNull() ? Vec2{} : Vec2{number(value[0]), number(value[1])};
}

Rect rectIn(const SpriteFrame& picture, const Json::Value& value) {
    const Rect rect{number(value[0]), number(value[1]), number(value[2]), number(value[3])};
    const Rect whole{{}, picture.size()};
    // The corner tests below would let a negative size through: x 10 with width -5 has both
    // corners inside.
    require(rect.width >= 0 && rect.height >= 0);
    require(whole.contains(rect.origin()) && whole.contains({rect.maxX(), rect.maxY()}));
    return rect;
}

Ref<SpriteFrame> image(const Json::Value& root, std::string_view path) {
    const std::string name = root["image"].asString();
    require(!name.empty());
    Ref<SpriteFrame> picture = Director::get().spriteFrames().picture(siblingPath(path, name));
    // Not `Damaged`, since this file is sound and should not be reported for the picture's
    // absence.
    if (!picture) throw Incomplete();
    return picture;
}

float imageScale(const Json::Value& root) {
    constexpr float kSmallest = 0.01f;
    const float scale = numberOr(root, "scale", 1);
    require(scale >= kSmallest);
    return scale;
}

}  // namespace engine::content
