/*
 * Reads the table of emotions from a JSON file and turns a chat text such as "[name]" into an
 * animated sprite. Control runs from createEmotionSprite through isMatchEmotion, which finds the
 * entry, to getEmotionAnimation, which expands its steps into frames of the shared sheet. The
 * table is filled by init through load, and until then no text matches. Frames are looked up by
 * name in the director's cache, so loadSheet has to run before a lookup.
 */
#include "app/ChatEmotionManager.h"

#include <fmt/format.h>

#include "app/assets/ResourceManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"

void MemChatEmotionFrameConfig::decode(const Json::Value& value) {
    frameId = value.get("frameId", 0).asInt();
    repeat = value.get("repeat", 0).asInt();
}

void MemChatEmotionConfig::decode(const Json::Value& value) {
    name = value.get("name", "").asString();
    staticFace = value.get("staticFace", 0).asInt();
    timePerFrame = value.get("timePerFrame", 0.0).asFloat();
    // Without this, decoding into an entry that already has steps would append to them.
    frameList.clear();
    for (const Json::Value& step : value["frameList"]) frameList.emplace_back().decode(step);
}

ChatEmotionManager* ChatEmotionManager::getInstance() {
    static ChatEmotionManager instance;
    return &instance;
}

bool ChatEmotionManager::init() {
    // A file that gives no JSON becomes a null value, which load treats as an empty table.
    load(engine::Director::get().files().readJson(kFile).value_or(Json::Value()));
    return true;
}

void ChatEmotionManager::load(const Json::Value& root) {
    // Cleared before the check, so that a root of the wrong shape leaves no emotions of the
    // previous table behind.
    emotions_.clear();
    if (!root.isObject() || !root["emotions"].isArray()) return;
    for (const Json::Value& emotion : root["emotions"]) {
        if (emotion.isObject()) emotions_.emplace_back().decode(emotion);
    }
}

void ChatEmotionManager::loadSheet() {
    ResourceManager::getInstance().load(PlistImageRes(kSheet));
}

std::string ChatEmotionManager::getFrameName(const std::string& name, int n) {
    return fmt::format("{}_{}.png", name, n);
}

std::string ChatEmotionManager::getStaticFrameName(const MemChatEmotionConfig& emotion) {
    return getFrameName(emotion.name, emotion.staticFace);
}

std::string ChatEmotionManager::getStaticFrameName(const std::string& name) const {
    const MemChatEmotionConfig* emotion = find(name);
    return emotion ? getStaticFrameName(*emotion) : std::string();
}

std::optional<engine::Animation> ChatEmotionManager::getEmotionAnimation(const MemChatEmotionConfig& emotion) {
    if (emotion.frameList.empty()) return std::nullopt;
    // Must come before the lookups: with the sheet not loaded, hasFrame would fail and the steps
    // would be skipped.
    loadSheet();
    const engine::SpriteFrameCache& cache = engine::Director::get().spriteFrames();
    engine::Animation animation;
    animation.frameDelay = emotion.timePerFrame;
    for (const MemChatEmotionFrameConfig& step : emotion.frameList) {
        const std::string frame = getFrameName(emotion.name, step.frameId);
        if (!cache.hasFrame(frame)) continue;
        // A step is held by repeating its frame: repeat 3 with a timePerFrame of 0.1 gives three
        // entries and 0.3 seconds. A repeat of 0 adds nothing.
        for (int i = 0; i < step.repeat; ++i) animation.frames.emplace_back(cache.frame(frame));
    }
    return animation;
}

std::optional<engine::Animation> ChatEmotionManager::getEmotionAnimation(const std::string& name) const {
    const MemChatEmotionConfig* emotion = find(name);
    return emotion ? getEmotionAnimation(*emotion) : std::nullopt;
}

bool ChatEmotionManager::isMatchEmotion(const std::string& text, MemChatEmotionConfig& out) const {
    // Ordinary text leaves here, before a string is formatted for each emotion.
    if (text.empty() || text.front() != '[') return false;
    for (const MemChatEmotionConfig& emotion : emotions_) {
        if (text == fmt::format("[{}]", emotion.name)) {
            out = emotion;
            return true;
        }
    }
    return false;
}

bool ChatEmotionManager::isMatchEmotion(const std::string& text) const {
    MemChatEmotionConfig ignored;
    return isMatchEmotion(text, ignored);
}

engine::Sprite* ChatEmotionManager::createEmotionSprite(const std::string& text) const {
    MemChatEmotionConfig emotion;
    if (!isMatchEmotion(text, emotion)) return nullptr;
    loadSheet();
    engine::Sprite* sprite = engine::Sprite::withFrameName(getStaticFrameName(emotion));
    std::optional<engine::Animation> animation = getEmotionAnimation(emotion);
    // An emotion without steps, with no frame found or with no time per frame stays a still
    // sprite.
    if (sprite && animation && !animation->frames.empty() && animation->frameDelay > 0)
        sprite->runAction(engine::repeatForever(engine::animate(std::move(*animation))));
    return sprite;
}

// The pointer leads into emotions_ and is valid until the next load. Of two emotions with one
// name, the first wins.
const MemChatEmotionConfig* ChatEmotionManager::find(const std::string& name) const {
    for (const MemChatEmotionConfig& emotion : emotions_) {
        if (emotion.name == name) return &emotion;
    }
    return nullptr;
}
