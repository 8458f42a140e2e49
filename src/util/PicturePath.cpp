/*
 * Looks picture paths up in the director's sprite frame cache and replaces an unknown path with
 * the caller's fallback.
 */
#include "util/PicturePath.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

bool pictureExists(std::string_view path) {
    return engine::Director::get().spriteFrames().hasPicture(path);
}

std::string pictureOr(std::string path, std::string_view fallback) {
    return pictureExists(path) ? std::move(path) : std::string(fallback);
}
