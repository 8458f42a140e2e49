/*
 * Looks the frame up first, so that an unknown name gives null and no half-made sprite.
 */
#include "features/city/ground/IsometrySprite.h"

#include "engine/scene/Director.h"

using namespace engine;

IsometrySprite* IsometrySprite::createWithSpriteFrameName(std::string_view name) {
    SpriteFrame* frame = Director::get().spriteFrames().frame(name);
    return frame ? create<IsometrySprite>(frame) : nullptr;
}
